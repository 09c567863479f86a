/*
 * Paints a vehicle's wear and leads to its repair dialog. Init wires the buttons and the lock, and
 * must come before Set, which stores the vehicle and then refreshes the bar, the loss per trip,
 * the lock and the repair button. The lock goes before the button because the button's look
 * depends on it. A null vehicle is accepted: the bar then reads full and the loss comes from
 * static config. Closing another menu refreshes only the button and the loss, while closing this
 * one ends the fill and gives the marker back.
 */
#include "game/vehicles/ui/detail/CVehicleDetailReliability.h"

#include "engine/base/CMath.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStaticVehicleReliability;

DEFINE_COMPONENT(CVehicleDetailReliabilityUnlock)
DEFINE_COMPONENT(CVehicleDetailReliability)

namespace {

using OrvelEngine::TextOrEmpty;

// Narrows to float because the formatter is given one; the value is a fraction, so 1 stands for a
// full bar.
std::string Percentage(double value) {
    return CValueFormatter::GetValue(CValueFormatter::EValueType::Percentage, float(value));
}

}  // namespace

// --- the lock

void CVehicleDetailReliabilityUnlock::SetLocked() {
    // The comparison is strict, so reaching the unlock level is enough: with an unlock level of
    // 10, a player at 9 is locked and one at 10 is not. The menu pointer is the one stored by the
    // base's Init, which has to run first.
    isLocked = vehicleDetailMenu->PlayerDataProgressManager().Level() <
               CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel();
}

// --- the panel

void CVehicleDetailReliability::Init(CVehicleDetailMenu& menu) {
    vehicleDetailMenu = &menu;
    if (infoButton)
        infoButton->Init();
    const std::string level = std::to_string(CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel());
    // The single lock text has a condition that is always true, so SetLocalization always picks
    // it. The level is turned into text once, here, and reused whenever the lock text is set.
    unlock->Init(menu, {{.HasAllRequirements = [] { return true; },
                         .LocalizationKey = "Generic.UnlockAt",
                         .OptionalLocalizationParams = {level}}});
    repairButton->Clicked.Add(this, &CVehicleDetailReliability::OpenRepairDialog);
    if (infoButton)
        infoButton->AddListener({this, [this] { OpenVehicleRepairDescription(); }});
    if (reliabilityNameText)
        reliabilityNameText->SetText(TextOrEmpty("VehicleMenu.Reliability"));
    SetTitle();
}

// The handlers registered in Init point at this panel, so they are taken off before it goes. Each
// button is tested first because it may be null here.
void CVehicleDetailReliability::OnDestroy() {
    if (repairButton)
        repairButton->Clicked.RemoveAllOf(*this);
    if (infoButton)
        infoButton->RemoveListener();
}

void CVehicleDetailReliability::SetTitle() {
    if (!titleText)
        return;
    titleText->SetText(TextOrEmpty("VehicleMenu.Reliability"));
    RectTransform& rect = RectTransform::Of(titleText->Owner());
    // Only the width follows the text; the height keeps its laid-out value. The text has to be set
    // first, since the preferred size is measured from it.
    rect.SetSizeDelta(Vec2(titleText->PreferredSize().x, rect.SizeDelta().y));
}

// The vehicle is stored first because the bar, the loss and the button read it from activeVehicle.
// The pointer is kept, not owned, and may be null.
void CVehicleDetailReliability::Set(CPlayerDataVehicleDecorator* vehicle, bool animate) {
    activeVehicle = vehicle;
    SetProgressBar(animate);
    SetDamagePerRide();
    unlock->Set(animate);
    SetButton();
    if (infoButton)
        infoButton->SetActive(true);
}

void CVehicleDetailReliability::SetProgressBar(bool animate) {
    // A missing vehicle counts as 1 and a broken one as 0, whatever its LocalValue says. Otherwise
    // the stored value is used: 0.72 fills 72 hundredths of the bar.
    const double end = !activeVehicle ? 1 : activeVehicle->IsBroken() ? 0 : activeVehicle->Data.Reliability.LocalValue;
    // The text runs on its own tween beside the bar's, so both are stopped before either branch. A
    // leftover step would otherwise write over the value set below.
    progressBarSequence.Kill();
    // A fill under way from an earlier repair gives way to the value shown now.
    Tweens::Kill(*progressBarGradient);
    if (!animate) {
        reliabilityValueText->SetText(Percentage(end));
        progressBarGradient->SetFillAmount(float(end));
        return;
    }
    progressBarGradient->SetFillAmount(0);
    Tweens::FillTo(*progressBarGradient, float(end), FillSeconds);
    progressBarSequence =
        Tweens::Run(*this, FillSeconds, [this](float progress) {
            reliabilityValueText->SetText(fmt::format("{}%", OrvelEngine::CMath::RoundToInt(progress * 100)));
        }).OnComplete({this, [this] {
                           reliabilityValueText->SetText(Percentage(1));
                           progressBarSequence = {};
                       }});
}

// With a vehicle, the loss is asked of its own record, for the region in its data. Without one, it
// is looked up by the region in the inspected vehicle's static config. Both ways pass the same
// false flag and no contract type, so the two figures rest on the same terms.
double CVehicleDetailReliability::DamagePerRide() const {
    if (activeVehicle)
        return activeVehicle->GetDurabilityDecreaseAmount(activeVehicle->Data.GetRegion(), false,
                                                          ServerData::EContractType::None);
    const ServerData::CConfigStaticVehicleItem* vehicle =
        ServerData::CConfigStatic::Vehicles().GetVehicle(vehicleDetailMenu->InspectedVehicle());
    // An id with no static config gives a null item, and the region then falls back to None
    // instead of being read through null.
    return CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(
        vehicle ? vehicle->Region : ServerData::ERegion::None, false, ServerData::EContractType::None);
}

std::string CVehicleDetailReliability::DamagePerRideText(std::string_view caption, double amount) {
    // The amount is a fraction, turned into hundredths before rounding: 0.0123456 becomes 1.23456
    // and is shown as 1.235%.
    return fmt::format("{}: {}%", caption, OrvelEngine::CMath::Round(amount * 100, 3));
}

void CVehicleDetailReliability::SetDamagePerRide() {
    damagePerRideText->SetText(
        DamagePerRideText(TextOrEmpty("VehicleMenu.Reliability.DamagePerRide"), DamagePerRide()));
}

void CVehicleDetailReliability::SetButton() {
    // Below the level at which vehicles wear the button only looks locked: no pulse, no marker.
    if (unlock->IsLocked()) {
        buttonLook = LookLocked;
        repairButtonMI->SetImage(buttonLook);
        return;
    }
    // Being broken is not enough: the manager must also agree that the repair can be done. A
    // vehicle that is whole, missing or refused gets LookCannotRepair.
    const bool repairable = activeVehicle && activeVehicle->IsBroken() &&
                            vehicleDetailMenu->PlayerDataVehiclesManager().CanBeRepaired(activeVehicle->Id());
    buttonLook = repairable ? LookCanRepair : LookCannotRepair;
    repairButtonMI->SetImage(buttonLook);
    // This method runs again whenever another menu closes, so a pulse already going is left alone
    // instead of being started over.
    if (repairButtonTweener) {
        if (!repairable)
            repairButtonTweener->Stop();
        else if (!repairButtonTweener->IsTweening())
            repairButtonTweener->Tween();
    }
    SetButtonMarker();
}

// The marker depends on the vehicle being broken and not on CanBeRepaired, so a broken vehicle can
// carry the mark while its button shows LookCannotRepair. Without a main menu or a holder there is
// nowhere to put it, and nothing happens.
void CVehicleDetailReliability::SetButtonMarker() {
    CMainMenu* hud = vehicleDetailMenu->MainMenu();
    if (!hud || !markerHolder)
        return;
    Ref<CVehicleDetailReliability> self = this;
    // The marker is given a function rather than a number, so the count follows activeVehicle at
    // the time it is asked for. The function tests the panel itself before reading the vehicle.
    hud->MarkerManager().SetMarker(
        [self] { return self && self->activeVehicle && self->activeVehicle->IsBroken() ? 1 : 0; }, marker,
        *markerHolder, EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark);
}

bool CVehicleDetailReliability::IsPulsing() const {
    return repairButtonTweener && repairButtonTweener->IsTweening();
}

bool CVehicleDetailReliability::IsLocked() const {
    return unlock->IsLocked();
}

std::string CVehicleDetailReliability::ValueText() const {
    return reliabilityValueText->GetText();
}

float CVehicleDetailReliability::BarFill() const {
    return progressBarGradient->FillAmount();
}

std::string CVehicleDetailReliability::DamageText() const {
    return damagePerRideText->GetText();
}

// Stops what would go on moving while the menu closes. A running fill is completed rather than
// killed, so that the bar is left at its end value and not part way.
void CVehicleDetailReliability::OnMenuCloseStart() {
    if (repairButtonTweener)
        repairButtonTweener->Stop();
    if (infoButton)
        infoButton->SetActive(false);
    if (progressBarSequence.IsActive()) {
        Tweens::Complete(*progressBarGradient);
        progressBarSequence.Complete();
    }
    progressBarSequence = {};
    if (marker) {
        marker->Recycle();
        // Clearing the pointer keeps a second close from recycling the same marker again.
        marker = nullptr;
    }
}

// The bar is left out on purpose of this refresh: calling SetProgressBar here would cut short a
// fill under way.
void CVehicleDetailReliability::OnOtherMenuClosed() {
    SetButton();
    SetDamagePerRide();
}

void CVehicleDetailReliability::OpenRepairDialog() {
    CAudioController* audio = vehicleDetailMenu->Audio();
    // Only the broken state is asked here, not CanBeRepaired. A broken vehicle whose button shows
    // LookCannotRepair still opens the dialog, where the price rows tell the player what is
    // needed.
    if (activeVehicle && activeVehicle->IsBroken()) {
        vehicleDetailMenu->MenuManagerGlobal().Open<SOpenVehicleRepairMenu>(vehicleDetailMenu->InspectedVehicle());
        if (audio)
            audio->PlayClipOnButtonClick();
        return;
    }
    CUiSimpleTooltip::ShowMain("VehicleDetail.VehicleNotBroken");
    if (audio)
        audio->PlayClipOnFailedButtonClick();
}

void CVehicleDetailReliability::OpenVehicleRepairDescription() {
    vehicleDetailMenu->MenuManagerGlobal().OpenDescriptionMenu(EMenuDescriptionId::VehicleRepair, false);
}

}  // namespace Brinmoor
