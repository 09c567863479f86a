/// The game modes as a test switches them by hand, for the widgets and the camera that follow the active mode.
#pragma once

#include "game/core/camera/ICameraPeers.h"

namespace Brinmoor {

class CFakeGameModes final : public IGameModeState {
public:
    explicit CFakeGameModes(EGameMode active = EGameMode::City) : active(active) {}

    EGameMode ActiveGameMode() const override { return active; }
    EGameMode LastGameMode() const override { return EGameMode::None; }
    bool ActiveModeShowsATarget() const override { return false; }
    OrvelEngine::CEvent<EGameMode>& GameModeChanged() override { return changed; }

    /// Makes the mode active and tells the listeners.
    void Switch(EGameMode to) {
        active = to;
        changed.Invoke(to);
    }

    EGameMode active;
    OrvelEngine::CEvent<EGameMode> changed;
};

}  // namespace Brinmoor
