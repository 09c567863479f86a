/// The device's back key. The handler activated last is asked first, after the global menu manager, which always has
/// the first word; when none takes the key in the city or on the world map, the exit dialog comes up.
#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

class CUiInputBlocker;

class CEscapeController final : public Platform::Component {
public:
    class IEscapeHandler {
    public:
        virtual ~IEscapeHandler() = default;
        /// True when it used the key.
        virtual bool ProcessEscape() = 0;
        /// The global menu manager, which is asked before every other handler.
        virtual bool IsGlobalMenuManager() const { return false; }
    };

    /// While the HUD's blocker holds a lock (a camera move, a go-to, the tutorial), the key does nothing.
    void Construct(CUiInputBlocker* blocker) { inputBlocker = blocker; }

    void SetActiveEscapeHandler(IEscapeHandler& handler);
    void RemoveHandler(IEscapeHandler& handler);
    /// Asked first to last from the end.
    const std::vector<IEscapeHandler*>& Handlers() const { return listeners; }

    /// The dialog that asks whether to leave the game; a second back key closes it.
    void ShowExitDialog();
    bool IsExitDialogActive() const;

private:
    void OnUpdate() override;
    void OnDestroy() override { listeners.clear(); }
    bool MayTakeTheKey() const;
    void OnBasicMenuCloseStart(OrvelEngine::CMenuBase& menu);

    COMPONENT(CEscapeController, Platform::Component)

    CUiInputBlocker* inputBlocker = nullptr;
    std::vector<IEscapeHandler*> listeners;
    bool exitDialogOpen = false;
};

}  // namespace Brinmoor
