/*
 * Follows the pooled source that the audio controller starts at the end of a load and fades it
 * when the next load begins. Both steps are driven by the loading screen's two events, and Forget
 * keeps the followed source and its stop listener in step: they are dropped together.
 */
#include "game/core/scene/CIntroAmbientSound.h"

#include "engine/core/audio/CAudioSourcePool.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

void CIntroAmbientSound::Construct(IGameModeState& modes) {
    gameModeManager = &modes;
    CUiLoadingScreen& loading = CBaseGame::Instance()->LoadingScreen();
    loading.OnLoadingDone.AddListener(this, &CIntroAmbientSound::OnLoadingDone);
    loading.OnLoadingStart.AddListener(this, &CIntroAmbientSound::OnLoadingStart);
}

void CIntroAmbientSound::OnLoadingDone() {
    OrvelEngine::IAudioSourceHandler* const played =
        CBaseGame::Instance()->AudioController().PlayClipOnGameModeChangedTo(gameModeManager->ActiveGameMode());
    // Only a sound that really plays is followed; a mode without one gives nothing, or a handler that is never heard.
    if (auto* const wrapper = dynamic_cast<OrvelEngine::CAudioSourceWrapper*>(played)) {
        // The earlier source loses its listener first; otherwise its late stop would clear the
        // reference to the new one.
        Forget();
        sound = *wrapper;
        wrapper->OnStoppedPlaying().AddListener(this, [this] { Forget(); });
    }
}

void CIntroAmbientSound::OnLoadingStart() {
    if (!sound)
        return;
    // The fade outlasts this call, and a new load may replace the followed sound meanwhile. The
    // copy lets the callback stop the source only if it is still the followed one.
    const Ref<OrvelEngine::CAudioSourceWrapper> fading = sound;
    fading->FadeOut(fadeOutSeconds, 0, {this, [this, fading] {
                                            if (fading && sound.Get() == fading.Get()) {
                                                // Forget empties the member, so the stop goes
                                                // through the copy.
                                                Forget();
                                                fading->StopPlaying();
                                            }
                                        }});
}

void CIntroAmbientSound::Forget() {
    if (sound)
        sound->OnStoppedPlaying().RemoveListenersOf(*this);
    sound = {};
}

void CIntroAmbientSound::OnDestroy() {
    if (CBaseGame::IsNull())
        return;
    CUiLoadingScreen& loading = CBaseGame::Instance()->LoadingScreen();
    loading.OnLoadingDone.RemoveListenersOf(*this);
    loading.OnLoadingStart.RemoveListenersOf(*this);
    Forget();
}

DEFINE_COMPONENT(CIntroAmbientSound)

}  // namespace Brinmoor
