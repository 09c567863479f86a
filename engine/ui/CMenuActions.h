/// One queued request of a menu manager: open a menu by id, or close it. When its turn comes an action checks that it
/// still applies, calls its completion with the menu (so that the requester can fill the menu before it animates),
/// and starts the opening or closing. Actions are pooled per type, for every request makes one.
#pragma once

#include "engine/Namespace.h"
#include "engine/base/CEvent.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace OrvelEngine {

class CMenuBase;
class CMenuManagerBase;

class CMenuActionBase {
public:
    virtual ~CMenuActionBase() = default;

    virtual void Reset();
    virtual bool IsValid() const = 0;
    /// False when nothing started: the menu refused, and `onFail` has been raised, or there is no such menu.
    bool Execute();
    /// Back to the pool of its own type.
    virtual void Return(std::unique_ptr<CMenuActionBase> self) = 0;

    int MenuId() const { return menuId; }
    virtual std::string ToString() const { return fmt::format("{0}: {1}", "MenuId", menuId); }

protected:
    void BaseInit(CMenuManagerBase& manager, int id, Callback<CMenuBase&> complete, Action fail);
    virtual bool Accepts(const CMenuBase& menu) const = 0;
    /// Starts the opening or closing.
    virtual void Apply(CMenuBase& menu) = 0;

    CEvent<> onFail;
    CEvent<CMenuBase&> onComplete;
    CMenuManagerBase* menuManager = nullptr;

private:
    int menuId = 0;
    /// Counts the returns to the pool.
    uint32_t uses = 0;
};

template <class T>
class CMenuActionFactory {
public:
    static std::unique_ptr<T> Get() {
        if (unusedActions.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> action = std::move(unusedActions.front());
        unusedActions.pop_front();
        return action;
    }

    static void Return(std::unique_ptr<T> action) {
        action->Reset();
        unusedActions.push_back(std::move(action));
    }

private:
    static inline std::deque<std::unique_ptr<T>> unusedActions;
};

class CMenuOpenAction final : public CMenuActionBase {
public:
    static std::unique_ptr<CMenuOpenAction> Get(CMenuManagerBase& manager, int menuId, Callback<CMenuBase&> onComplete,
                                                Action onFail, std::optional<int> strategyId);

    bool IsValid() const override { return true; }
    void Return(std::unique_ptr<CMenuActionBase> self) override;
    std::string ToString() const override;

private:
    bool Accepts(const CMenuBase& menu) const override;
    void Apply(CMenuBase& menu) override;

    std::optional<int> strategyId;
};

class CMenuCloseAction final : public CMenuActionBase {
public:
    static std::unique_ptr<CMenuCloseAction> Get(CMenuManagerBase& manager, int menuId, Callback<CMenuBase&> onComplete,
                                                 Action onFail);

    /// While the menu is being opened by the action under way, or is open.
    bool IsValid() const override;
    void Return(std::unique_ptr<CMenuActionBase> self) override;

private:
    bool Accepts(const CMenuBase& menu) const override;
    void Apply(CMenuBase& menu) override;
};

}  // namespace OrvelEngine
