/// Switches a canvas's hit testing off while a load runs, and in the game modes that are listed, so that nothing on it
/// takes a touch there.
#pragma once

#include "game/core/base/EGameMode.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class GraphicRaycaster;
}

namespace Brinmoor {

class IGameModeState;
class ILoadingScreenState;

class CGraphicRaycasterActivityHandler : public Platform::Component {
public:
    void Construct(IGameModeState* gameModes, ILoadingScreenState* loadingScreenState) {
        gameModeManager = gameModes;
        loadingScreen = loadingScreenState;
    }
    void HandleActivityInGameMode(EGameMode mode);

    std::vector<EGameMode> gameModesWithDisabledRaycaster;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLoadingStart();
    void OnLoadingDone();

    COMPONENT(CGraphicRaycasterActivityHandler, Component, gameModesWithDisabledRaycaster)

    IGameModeState* gameModeManager = nullptr;
    ILoadingScreenState* loadingScreen = nullptr;
    Platform::Ref<Platform::GraphicRaycaster> raycaster;
};

}  // namespace Brinmoor
