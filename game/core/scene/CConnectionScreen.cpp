/*
 * Switches the start-up screen and its download bar on and off and writes their texts. Init has to
 * come before SetActive, which works through the node that Init stores.
 */
#include "game/core/scene/CConnectionScreen.h"

#include "engine/ui/CTextChanges.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

void CConnectionScreen::Init() {
    self = Owner();
    SetActive(false);
}

void CConnectionScreen::SetActive(bool state) {
    if (self->IsActiveSelf() != state)
        self->SetActive(state);
    // Runs for both states, so showing the screen also hides the bar; turn the bar on after
    // SetActive(true), not before.
    SetActiveDownloadProgress(false);
}

void CConnectionScreen::SetLoadingText(std::string_view text) {
    OrvelEngine::CTextChanges::Write(*loadingText, text);
}

void CConnectionScreen::SetActiveDownloadProgress(bool state) {
    if (downloadProgressWrapper->IsActiveSelf() != state)
        downloadProgressWrapper->SetActive(state);
}

void CConnectionScreen::SetDownloadProgress(std::string_view text, float percentageProgress) {
    OrvelEngine::CTextChanges::Write(*downloadProgressText, text);
    // Moves the bar without calling the slider's change listeners.
    progressSlider->SetValueWithoutNotify(percentageProgress);
}

DEFINE_COMPONENT(CConnectionScreen)

}  // namespace Brinmoor
