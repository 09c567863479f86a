/// Runs the pop-ups that features want to open when the player arrives or comes back (welcome rewards, rate-us, an
/// installed update, an offer...), one at a time, and only while no menu of the game's menu managers is open and the
/// player is free. An immediate action runs as soon as no menu is open; a delayed one waits until the screen has been
/// free and untouched for two seconds, the scene has been there for two, and no level-up waits to be seen. The lowest
/// priority value runs first. It lives with the base scene, and each game mode's menu manager registers with it.
///
///     queue.AddDelayedAction(std::make_shared<CStartupAction>(EStartupActionType::RateUs, open, isAvailable, 1), 2);
#pragma once

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/scene/CStartupAction.h"
#include "platform/scene/Container.h"

#include <concepts>
#include <memory>
#include <vector>

namespace Brinmoor {

class CPlayerDataProgressManager;
class CPlayerStateMonitor;

/// What the queue asks of a registered menu manager.
class IStartupQueueMenus {
public:
    virtual ~IStartupQueueMenus() = default;
    /// True while any of its menus is open or being processed.
    virtual bool IsAnyFullscreenMenuOpened() const = 0;
};

/// The tutorial's highlight, as the queue sees it: while it shows, no pop-up opens over it.
class IStartupQueueHighlight {
public:
    virtual ~IStartupQueueHighlight() = default;
    virtual bool IsActive() const = 0;
};

class CMenuStartupQueue final : public Platform::Tracked,
                                public Platform::IInitializable,
                                public Platform::ITickable,
                                public Platform::IDisposable {
public:
    static constexpr float triggerDelaySeconds = 2;

    /// Without a tutorial highlight (a scene that has none), only the menus hold the pop-ups back.
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerStateMonitor& stateMonitor,
                   IStartupQueueHighlight* tutorialHighlight);
    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    template <class TManager>
        requires std::derived_from<TManager, OrvelEngine::CMenuManagerBase> &&
                 std::derived_from<TManager, IStartupQueueMenus>
    void AddMenuManager(TManager& manager) {
        AddMenuManager(static_cast<OrvelEngine::CMenuManagerBase&>(manager),
                       static_cast<const IStartupQueueMenus&>(manager));
    }
    void RemoveMenuManager(OrvelEngine::CMenuManagerBase& manager);

    void AddDelayedAction(std::shared_ptr<CStartupAction> action, float delay);
    void AddImmediateAction(std::shared_ptr<CStartupAction> action);
    /// At most one action goes: the last such of the immediate list, or else of the delayed list.
    void DiscardAction(const Platform::Guid& guid);
    bool IsActionOfTypeQueued(EStartupActionType type) const;
    /// No delayed action runs before `delay` seconds from now.
    void SetTriggerTime(float delay);
    /// A full-screen menu of a registered manager is open, or the tutorial's highlight shows.
    bool IsAnyFullscreenMenuOpened() const;
    /// Empties the delayed list; immediate actions stay.
    void Clear() { delayedActionsQueue.clear(); }

private:
    struct SMenuManager {
        Platform::Ref<OrvelEngine::CMenuManagerBase> manager;
        const IStartupQueueMenus* menus;
    };
    using Queue = std::vector<std::shared_ptr<CStartupAction>>;

    void AddMenuManager(OrvelEngine::CMenuManagerBase& manager, const IStartupQueueMenus& menus);
    void OnMenuClosed() { Tick(); }
    /// Runs the first available action, from the end of the list sorted highest priority first.
    void Process(Queue& queue);

    std::vector<SMenuManager> menuManagers;
    Queue delayedActionsQueue;
    Queue immediateActionsQueue;
    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    const CPlayerStateMonitor* playerStateMonitor = nullptr;
    const IStartupQueueHighlight* tutorialHighlight = nullptr;
    /// Game time in seconds before which no delayed action runs.
    float nextTriggerTime = 0;
    CStartupActionComparer actionsComparer;
    /// Actions that the player data queues while it is being made wait for the scene's objects, whose menus they
    /// open.
    bool initialized = false;
};

}  // namespace Brinmoor
