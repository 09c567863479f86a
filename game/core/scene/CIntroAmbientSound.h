/// The arrival sound of a game mode: it plays when a load has brought the city or the world map, and fades away when
/// the next load starts.
#pragma once

#include "platform/scene/Component.h"

namespace OrvelEngine {
class CAudioSourceWrapper;
}

namespace Brinmoor {

class IGameModeState;

class CIntroAmbientSound final : public Platform::Component {
public:
    static constexpr float fadeOutSeconds = 0.3f;

    void Construct(IGameModeState& modes);

private:
    void OnLoadingDone();
    void OnLoadingStart();
    void Forget();
    void OnDestroy() override;

    COMPONENT(CIntroAmbientSound, Platform::Component)

    IGameModeState* gameModeManager = nullptr;
    /// The arrival sound while it plays; a pooled source, which may go with its pool.
    Platform::Ref<OrvelEngine::CAudioSourceWrapper> sound;
};

}  // namespace Brinmoor
