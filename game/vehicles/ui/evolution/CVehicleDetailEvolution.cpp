/*
 * Drives the evolution panel, which shows one evolution step of the inspected vehicle and lets the
 * arrows page through the others. The step is held in currentStarToEvolve; SetCurrentStars changes
 * it, and the stars, stats, evolve button and arrows are then refreshed to match. Repaint does the
 * full pass, including the lock, while the two handlers around an evolution do a shorter one. Init
 * must run before any of them, with progressManager already in place.
 */
#include "game/vehicles/ui/evolution/CVehicleDetailEvolution.h"

#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolutionParts.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolutionStars.h"
#include "game/vehicles/ui/evolution/CVehicleEvolutionPreview.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CVehicleDetailEvolution)

void CVehicleDetailEvolution::Init(CVehicleDetailMenu& host) {
    vehicleDetailMenu = &host;
    leftArrowButton->Clicked.Add(this, &CVehicleDetailEvolution::ShowPreviousEvolutionState);
    rightArrowButton->Clicked.Add(this, &CVehicleDetailEvolution::ShowNextEvolutionState);
    if (infoButton) {
        infoButton->Init();
        // The button is initialised before the listener is added, and the listener is taken off
        // again in OnDestroy.
        infoButton->AddListener({this, &CVehicleDetailEvolution::OnInfoButtonClick});
    }
    stars->InitForVehicleDetail(*this);
    stats->Init(*this);
    evolveButton->Init(*this);

    // The progress manager's pointer is copied into the lock texts now, whereas the inspected
    // vehicle is asked for through a function each time a condition is tested. The texts therefore
    // follow a change of vehicle without a new Init.
    unlockGraphics->Init(host,
                         LockTexts(progressManager, [this] { return vehicleDetailMenu->InspectedVehicleDecorator(); }));
}

std::vector<CVehicleDetailUnlockGraphicsBase::SLocalizationData>
CVehicleDetailEvolution::LockTexts(const CPlayerDataProgressManager* progress,
                                   std::function<const CPlayerDataVehicleDecorator*()> inspected) {
    // The first whose condition holds is shown. A vehicle that the player does not own has no lock of its own once
    // the level is reached, so it says what it waits for then: to be owned.
    std::vector<CVehicleDetailUnlockGraphicsBase::SLocalizationData> texts;
    // Without a progress manager this condition is false, and the choice passes to the texts about
    // the vehicle.
    texts.push_back({.HasAllRequirements = [progress] { return progress && progress->LastSeenLevel() < UnlockLevel; },
                     .LocalizationKey = "Generic.UnlockAt",
                     .OptionalLocalizationParams = {std::to_string(UnlockLevel)}});
    texts.push_back({.HasAllRequirements =
                         [inspected] {
                             const CPlayerDataVehicleDecorator* owned = inspected();
                             // The null test leaves a vehicle that is not owned to the next entry.
                             // For an owned vehicle with evolving unlocked and the level reached,
                             // none of the three conditions holds.
                             return owned && !owned->EvolveUnlocked;
                         },
                     .LocalizationKey = "VehicleDetail.Evolution.Locked",
                     .OptionalLocalizationParams = {}});
    texts.push_back({.HasAllRequirements = [inspected] { return inspected() == nullptr; },
                     .LocalizationKey = "VehicleDetail.Evolution.NotOwned",
                     .OptionalLocalizationParams = {}});
    return texts;
}

void CVehicleDetailEvolution::OnDestroy() {
    if (leftArrowButton)
        leftArrowButton->Clicked.RemoveAllOf(*this);
    if (rightArrowButton)
        rightArrowButton->Clicked.RemoveAllOf(*this);
    if (infoButton)
        infoButton->RemoveListener();
}

// Resolves the asked star against the inspected vehicle, which may be null. When there is no
// result it returns false and currentStarToEvolve keeps its earlier value.
bool CVehicleDetailEvolution::SetCurrentStars(int overrideStars) {
    const std::optional<int> star = CVehicleEvolutionPreview::ResolveStar(
        overrideStars, vehicleDetailMenu ? vehicleDetailMenu->InspectedVehicleDecorator() : nullptr);
    if (!star)
        return false;
    currentStarToEvolve = *star;
    return true;
}

// Repaints the whole panel for one step, or leaves it untouched when no star can be resolved. The
// lock has to be set before the arrows and the info button, as both read IsLocked.
void CVehicleDetailEvolution::Repaint(int overrideStars, bool animate, bool animateBonusValue) {
    if (!SetCurrentStars(overrideStars))
        return;
    unlockGraphics->Set(animate);
    // The stars show what comes before the step on view: for a step to star 3, two are passed.
    stars->SetVehicleDetailStars(currentStarToEvolve - 1);
    stats->Set(animateBonusValue);
    evolveButton->Set();
    ShowArrowButtons();
    if (infoButton)
        infoButton->SetActive(!IsLocked());
}

// The arrows depend on the vehicle, the lock and the current step, so this has to follow every
// change of them. The lock is the result of its last Set and is not worked out again here.
void CVehicleDetailEvolution::ShowArrowButtons() {
    const SEvolutionArrows arrows = CVehicleEvolutionPreview::Arrows(
        vehicleDetailMenu ? vehicleDetailMenu->InspectedVehicleDecorator() : nullptr, IsLocked(), currentStarToEvolve);
    SetArrowActive(*leftArrowButton, arrows.left);
    SetArrowActive(*rightArrowButton, arrows.right);
}

void CVehicleDetailEvolution::SetArrowActive(Button& arrow, bool state) {
    arrow.Owner().SetActive(state);
}

void CVehicleDetailEvolution::ShowPreviousEvolutionState() {
    // The side is recorded only for the length of the repaint, so that code called from it can
    // tell an arrow press from any other repaint. It goes back to None afterwards.
    buttonClicked = EArrowButtonClicked::Left;
    Repaint(currentStarToEvolve - 1, false, true);
    buttonClicked = EArrowButtonClicked::None;
}

void CVehicleDetailEvolution::ShowNextEvolutionState() {
    buttonClicked = EArrowButtonClicked::Right;
    Repaint(currentStarToEvolve + 1, false, true);
    buttonClicked = EArrowButtonClicked::None;
}

// Moves the panel on to the next state but only readies the star effects; they play from
// OnOtherMenuClosed. The lock is not set again here.
void CVehicleDetailEvolution::OnVehicleEvolved() {
    // Passes -1 instead of a star chosen by an arrow, leaving ResolveStar to settle the step from
    // the vehicle. A step paged to earlier is not carried over.
    SetCurrentStars(-1);
    stars->SetEvolveEffectsReady();
    stats->Set(false);
    evolveButton->Set();
    ShowArrowButtons();
}

void CVehicleDetailEvolution::OnOtherMenuClosed() {
    // The burst waits for this: the dialog has gone, and the stars now show what was earned.
    stars->AnimateOnEvolve();
    SetCurrentStars(-1);
    stats->Set(false);
    evolveButton->Set();
    ShowArrowButtons();
}

// Passes the deactivation on to the parts that have their own handling of it.
void CVehicleDetailEvolution::OnDeactivate() {
    evolveButton->OnDeactivate();
    stars->OnDeactivate();
    unlockGraphics->OnDeactivate();
}

void CVehicleDetailEvolution::PulseButton() {
    evolveButton->DoPulse();
}

void CVehicleDetailEvolution::OnMenuOpenStart() {
    SetTitle();
}

void CVehicleDetailEvolution::OnMenuCloseStart() {
    if (infoButton)
        infoButton->SetActive(false);
}

void CVehicleDetailEvolution::OnInfoButtonClick() {
    // The global menu manager may be null, and the press then does nothing.
    if (menuManagerGlobal)
        menuManagerGlobal->OpenDescriptionMenu(EMenuDescriptionId::Evolution, false);
}

void CVehicleDetailEvolution::SetTitle() {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    titleText->SetText(translation ? translation->GetText("VehicleDetail.Evolution.Title").value_or(std::string())
                                   : std::string());
    RectTransform& rect = RectTransform::Of(titleText->Owner());
    // Both width and height are taken from the text, so this has to come after the text is set.
    // Without a translation the title is empty and the size is that of an empty text.
    rect.SetSizeDelta(titleText->PreferredSize());
}

bool CVehicleDetailEvolution::IsLocked() const {
    return unlockGraphics->IsLocked();
}

}  // namespace Brinmoor
