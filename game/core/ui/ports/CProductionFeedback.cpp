/*
 * Turns production, city and waste events into sounds, each skipped when there is no audio
 * controller.
 */
#include "game/core/ui/ports/CProductionFeedback.h"

#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"

namespace Brinmoor {

void CProductionFeedback::PlayBucks() {
    if (audio)
        audio->PlayClip(EAudioSound::Bucks);
}

void CProductionFeedback::PlayNewLand() {
    if (audio)
        audio->PlayClip(EAudioSound::NewLand);
}

void CProductionFeedback::PlayCityHallCoins() {
    if (audio)
        audio->PlayClip(EAudioSound::Coins);
}

void CProductionFeedback::ShowWarehouseFull() {
    // Stands outside the audio test, so the player still sees the message when there is no sound.
    CUiSimpleTooltip::ShowMain("Generic.WarehouseFull");
    if (audio)
        audio->PlayClipOnFailedButtonClick();
}

// The currency goes on unchanged, leaving the choice of clip to the controller.
void CProductionFeedback::PlayCurrencySound(ServerData::ECurrency currency) {
    if (audio)
        audio->PlayClipOnCurrencyBought(currency);
}

}  // namespace Brinmoor
