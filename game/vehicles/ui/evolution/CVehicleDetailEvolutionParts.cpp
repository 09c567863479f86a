/*
 * Reads the star to preview from the panel and turns it into row texts, a button look and a lock
 * state. Each part keeps a pointer to its host from Init, so Init comes before Set, and the
 * panel's star and arrow must be settled before the rows and button are painted. The figures and
 * button states come from CVehicleEvolutionPreview; the code here shows and animates them.
 * Animations that are cut short are completed rather than dropped, because their completion
 * handlers put positions, alpha, colour and scale back.
 */
#include "game/vehicles/ui/evolution/CVehicleDetailEvolutionParts.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/core/tweens/CTweener.h"
#include "game/core/base/CTweenExtensions.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolution.h"
#include "platform/base/Format.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CVehicleDetailEvolutionRowTemplate)
DEFINE_COMPONENT(CVehicleDetailEvolutionRows)
DEFINE_COMPONENT(CVehicleDetailEvolutionButton)
DEFINE_COMPONENT(CVehicleDetailEvolutionUnlock)

namespace {

// Null when there is no panel, no host card or no owned vehicle, so callers treat all three alike.
const CPlayerDataVehicleDecorator* Inspected(const CVehicleDetailEvolution* evolution) {
    const CVehicleDetailMenu* host = evolution ? evolution->VehicleDetailMenu() : nullptr;
    return host ? host->InspectedVehicleDecorator() : nullptr;
}

// Unlike the decorator, the id is there for a vehicle the player does not own, which lets the rows
// and the dialog work for it too.
EVehicleId InspectedId(const CVehicleDetailEvolution* evolution) {
    const CVehicleDetailMenu* host = evolution ? evolution->VehicleDetailMenu() : nullptr;
    return host ? host->InspectedVehicle() : EVehicleId::None;
}

}  // namespace

// --- a row

void CVehicleDetailEvolutionRowTemplate::Init() {
    // Takes the laid-out positions as home, so it must run before a Set or a slide moves the
    // texts; read while the value is centred, the midpoint would become its home.
    anchoredPositions.CurrentValAnchoredPos = RectTransform::Of(actualValue->Owner()).AnchoredPosition();
    anchoredPositions.BonusValAnchoredPos = RectTransform::Of(bonusValue->Owner()).AnchoredPosition();
    // Halfway between the two texts: with the value at x -60 and the bonus at x 40, the lone value
    // stands at -10.
    anchoredPositions.CurrentValCenteredAnchoredPos =
        (anchoredPositions.CurrentValAnchoredPos + anchoredPositions.BonusValAnchoredPos) * 0.5f;
}

// Whole numbers, for capacity. A bonus of 0 or less hides the bonus text and centres the value.
void CVehicleDetailEvolutionRowTemplate::Set(int actual, int bonus) {
    ShowValues(FormatNumber(actual), CVehicleEvolutionPreview::FormatCapacityBonus(bonus));
    OnHasBonus(bonus > 0);
}

void CVehicleDetailEvolutionRowTemplate::Set(double actualInPercent, double bonus) {
    ShowValues(CVehicleEvolutionPreview::FormatPercent(actualInPercent),
               CVehicleEvolutionPreview::FormatPercentBonus(bonus));
    // Tests for near zero rather than above zero, so rounding noise does not count as a bonus
    // while a negative change would still be shown.
    OnHasBonus(!OrvelEngine::CMath::Approx0(bonus));
}

void CVehicleDetailEvolutionRowTemplate::ShowValues(const std::string& actual, const std::string& bonus) {
    actualValue->SetText(actual);
    bonusValue->SetText(bonus);
}

// Visibility, position and size change together; setting one alone would leave a small value in
// the middle or a large one beside the bonus.
void CVehicleDetailEvolutionRowTemplate::OnHasBonus(bool hasBonus) {
    bonusValue->Owner().SetActive(hasBonus);
    SetPositions(hasBonus);
    SetTextSize(hasBonus);
}

void CVehicleDetailEvolutionRowTemplate::SetPositions(bool doNotCenterActualValue) {
    RectTransform::Of(actualValue->Owner())
        .SetAnchoredPosition(doNotCenterActualValue ? anchoredPositions.CurrentValAnchoredPos
                                                    : anchoredPositions.CurrentValCenteredAnchoredPos);
    // A hidden bonus is not moved; it gets its place back here the next time it is shown.
    if (doNotCenterActualValue)
        RectTransform::Of(bonusValue->Owner()).SetAnchoredPosition(anchoredPositions.BonusValAnchoredPos);
}

void CVehicleDetailEvolutionRowTemplate::SetTextSize(bool actualValueNotCentered) {
    const float size = actualValueNotCentered ? defaultActualValueFontSize : centeredActualValueFontSize;
    // The style fields are written directly, so the text has to be marked dirty by hand to be
    // redrawn. By default the size is 40 beside a bonus and 48 alone.
    actualValue->style.size = size;
    actualValue->style.maxSize = size;
    actualValue->SetVerticesDirty();
}

void CVehicleDetailEvolutionRowTemplate::DoFadeOutAndIn(bool leftButtonClicked, std::function<void()> onSetBonusValue) {
    // The slide is relative, so an earlier fade must first end and return the bonus to its home;
    // otherwise quick clicks would add up their offsets.
    CompleteFade();
    RectTransform& bonus = RectTransform::Of(bonusValue->Owner());
    const auto setValues = [this, onSetBonusValue] {
        onSetBonusValue();
        RectTransform::Of(bonusValue->Owner()).SetAnchoredPosition(anchoredPositions.BonusValAnchoredPos);
    };
    // The slide and the fade-out share the first 0.5 s, the values change while the bonus is
    // invisible, and the fade-in takes the next 0.5 s. With the left arrow a bonus at x 100 slides
    // to 50, then jumps back to 100 at alpha 0.
    fadeOutSequence =
        Sequence(*this)
            .Append(Tweens::MoveAnchored(bonus, Vec2(leftButtonClicked ? -BonusSlide : BonusSlide, 0), FadeSeconds)
                        .Relative())
            .Join(Tweens::FadeTo(*bonusValue, 0, FadeSeconds))
            .AppendCallback({this, setValues})
            .Append(Tweens::FadeTo(*bonusValue, 1, FadeSeconds));
    // Sets the same captured values once more, so the final texts, place and alpha do not depend
    // on the middle callback having run when the sequence is completed early.
    fadeOutSequence.OnComplete({this, [this, setValues] {
                                    setValues();
                                    bonusValue->SetAlpha(1);
                                    fadeOutSequence = {};
                                }});
}

void CVehicleDetailEvolutionRowTemplate::CompleteFade() {
    if (fadeOutSequence.IsActive())
        fadeOutSequence.Complete();
    fadeOutSequence = {};
}

const std::string& CVehicleDetailEvolutionRowTemplate::ActualText() const {
    return actualValue->GetText();
}

const std::string& CVehicleDetailEvolutionRowTemplate::BonusText() const {
    return bonusValue->GetText();
}

bool CVehicleDetailEvolutionRowTemplate::BonusShown() const {
    return bonusValue->Owner().IsActiveSelf();
}

// --- the rows

void CVehicleDetailEvolutionRows::Init(CVehicleDetailEvolution& evolution) {
    vehicleDetailEvolution = &evolution;
    InitRows();
}

void CVehicleDetailEvolutionRows::InitRows() {
    for (Ref<CVehicleDetailEvolutionRowTemplate>& row : rows)
        row->Init();
}

// The rows may be painted for a vehicle that is not owned: the id is passed along with the
// decorator, which is then null.
void CVehicleDetailEvolutionRows::Set(bool animateBonusValue) {
    const CPlayerDataVehiclesManager* vehicles = vehicleDetailEvolution->VehiclesManager();
    const CPlayerDataVehicleDecorator* owned = Inspected(vehicleDetailEvolution);
    const EVehicleId id = InspectedId(vehicleDetailEvolution);
    const int toStar = vehicleDetailEvolution->CurrentStarToEvolve();
    const bool leftArrowClicked =
        vehicleDetailEvolution->ButtonClicked() == CVehicleDetailEvolution::EArrowButtonClicked::Left;
    for (Ref<CVehicleDetailEvolutionRowTemplate>& row : rows) {
        std::function<void()> setValues;
        switch (row->RowId()) {
        case ERowId::Capacity: {
            const SEvolutionRowValues values = CVehicleEvolutionPreview::Capacity(id, owned, toStar);
            // Captures the row pointer and the figures by value, since with a fade this runs half
            // a second later, after the loop variables are gone. The casts choose the whole-number
            // overload of Set and cut a fraction toward zero.
            setValues = [row = row.Get(), values] { row->Set(int(values.actual), int(values.bonus)); };
            break;
        }
        case ERowId::DamagePerRide: {
            // The damage preview needs the manager; without one the row is skipped and keeps the
            // texts it has.
            if (!vehicles)
                continue;
            const SEvolutionRowValues values = CVehicleEvolutionPreview::DamagePerRide(*vehicles, id, owned, toStar);
            setValues = [row = row.Get(), values] { row->Set(values.actual, values.bonus); };
            break;
        }
        default:
            OrvelEngine::CDebug::LogError(Format("RowId:{0} is not supported!", EnumName(row->RowId())),
                                          OrvelEngine::ELogCategory::None, row->Owner().Path(), true);
            continue;
        }
        if (animateBonusValue)
            row->DoFadeOutAndIn(leftArrowClicked, std::move(setValues));
        else {
            // A fade still running would write its older figures over the new ones when it ends,
            // so it is finished before the values are set.
            row->CompleteFade();
            setValues();
        }
    }
}

// --- the evolve button

void CVehicleDetailEvolutionButton::Init(CVehicleDetailEvolution& evolution) {
    vehicleDetailEvolution = &evolution;
    buttonMi->Init();
    RegisterButton();
}

void CVehicleDetailEvolutionButton::RegisterButton() {
    // The flag keeps a repeated Init from adding the handler twice, which would open the dialog
    // twice for one click.
    if (std::exchange(registered, true))
        return;
    button->Clicked.Add(this, &CVehicleDetailEvolutionButton::OpenEvolveMenu);
}

void CVehicleDetailEvolutionButton::UnregisterButton() {
    // The flag drops even if the button is already gone, as can happen while the card is being
    // destroyed; only then is the reference tested.
    if (!std::exchange(registered, false) || !button)
        return;
    button->Clicked.Remove(this, &CVehicleDetailEvolutionButton::OpenEvolveMenu);
}

void CVehicleDetailEvolutionButton::Set() {
    const CPlayerDataVehiclesManager* vehicles = vehicleDetailEvolution->VehiclesManager();
    currentState = vehicles ? CVehicleEvolutionPreview::ButtonState(*vehicles, Inspected(vehicleDetailEvolution),
                                                                    vehicleDetailEvolution->CurrentStarToEvolve())
                            : EButtonState::Hidden;
    Owner().SetActive(currentState != EButtonState::Hidden);
    // Only the greyed state refuses clicks. While something is missing the dialog can still be
    // opened, and while a repair is pending the click is needed to show the tooltip.
    button->SetInteractable(currentState != EButtonState::Deactivated);
    switch (currentState) {
    case EButtonState::Deactivated: buttonMi->SetImage(0); break;
    case EButtonState::NotReady:
    case EButtonState::PendingRepair: buttonMi->SetImage(1); break;
    case EButtonState::ReadyToEvolve: buttonMi->SetImage(2); break;
    default: break;
    }
    if (!buttonTweener)
        return;
    // The tween starts only if it is not running, so that a repaint does not throw it back to its
    // beginning.
    if (currentState != EButtonState::ReadyToEvolve)
        buttonTweener->Stop();
    else if (!buttonTweener->IsTweening())
        buttonTweener->Tween();
}

// Acts on the state that the last Set stored, not on a fresh check, so Set must follow a change of
// vehicle or star.
void CVehicleDetailEvolutionButton::OpenEvolveMenu() {
    if (currentState == EButtonState::PendingRepair) {
        CUiSimpleTooltip::ShowMain("VehicleDetail.RepairVehicle");
        return;
    }
    if (currentState == EButtonState::Deactivated || currentState == EButtonState::Hidden)
        return;
    if (CMenuManagerGlobal* menus = vehicleDetailEvolution->MenuManagerGlobal())
        menus->Open<SOpenEvolutionMenu>(InspectedId(vehicleDetailEvolution));
}

void CVehicleDetailEvolutionButton::DoPulse() {
    // Each request pulses anew; the pulse under way ends first, so that the new one starts from the button's size.
    if (pulseSequence.IsActive())
        pulseSequence.Complete();
    CTweenUtilities::CPulseData pulse(std::nullopt, Owner(), PulseScale, PulseSeconds);
    pulse.SetRepetitions(PulseCount);
    pulseSequence = CTweenUtilities::DoPulse(pulse);
}

// The next Set starts the tween again if the star is still ready to be paid.
void CVehicleDetailEvolutionButton::OnDeactivate() {
    if (buttonTweener)
        buttonTweener->Stop();
}

// --- the lock

void CVehicleDetailEvolutionUnlock::Init(CVehicleDetailMenu& vehicleDetailMenu,
                                         std::vector<SLocalizationData> lockTexts) {
    CVehicleDetailUnlockGraphicsBase::Init(vehicleDetailMenu, std::move(lockTexts));
    if (lockAnim)
        lockAnim->Init();
    // Remembered because the unlock fades the overlay to alpha 0 and the lock must look whole when
    // another vehicle needs it.
    if (bgOverlay)
        bgOverlayColor = bgOverlay->GetColor();
}

void CVehicleDetailEvolutionUnlock::SetLocked() {
    isLocked = CVehicleEvolutionPreview::IsLocked(vehicleDetailMenu ? vehicleDetailMenu->InspectedVehicleDecorator()
                                                                    : nullptr);
}

void CVehicleDetailEvolutionUnlock::Set(bool animate) {
    CVehicleDetailUnlockGraphicsBase::Set(animate);
    const bool owned = vehicleDetailMenu && vehicleDetailMenu->InspectedVehicleDecorator();
    // The condition groups as (animate and owned) ? isLocked : true. The still padlock is thus
    // switched off only for an animated repaint of an owned, unlocked vehicle; in the other cases
    // it stays on.
    EnableStaticLockImage(animate && owned ? isLocked : true);
}

void CVehicleDetailEvolutionUnlock::EnableStaticLockImage(bool state) {
    if (staticLock)
        staticLock->SetEnabled(state);
}

// The padlock opens first and the fade follows; without the animation the fade starts at once, so
// onComplete is still reached.
void CVehicleDetailEvolutionUnlock::AnimateUnlock(Action onComplete) {
    if (!lockAnim) {
        FadeOutLock(std::move(onComplete));
        return;
    }
    lockAnim->PlayUnlockAnim({this, [this, onComplete] { FadeOutLock(onComplete); }});
}

void CVehicleDetailEvolutionUnlock::FadeOutLock(Action onComplete) {
    // The overlay fades as the padlock shrinks away.
    lockAnimSequence = Sequence(*this).AppendInterval(0);
    if (bgOverlay)
        lockAnimSequence.Append(Tweens::FadeTo(*bgOverlay, 0, FadeSeconds));
    // Inserted at time 0 rather than appended, so the shrinking runs beside the fade and both end
    // after 0.5 s.
    if (lockGraphics)
        lockAnimSequence.Insert(0, Tweens::Scale(lockGraphics->Owner(), Vec3(0), FadeSeconds));
    // The callback runs before colour and scale are restored, so a callback that hides the lock
    // does so before it is back at full size.
    lockAnimSequence.OnComplete({this, [this, onComplete] {
                                     if (onComplete)
                                         onComplete();
                                     if (bgOverlay)
                                         bgOverlay->SetColor(bgOverlayColor);
                                     if (lockGraphics)
                                         lockGraphics->Owner().SetLocalScale(Vec3(1));
                                     lockAnimSequence = {};
                                 }});
}

void CVehicleDetailEvolutionUnlock::OnDeactivate() {
    CVehicleDetailUnlockGraphicsBase::OnDeactivate();
    if (lockAnim && lockAnim->IsPlaying())
        lockAnim->Rewind();
    // Completing, not killing, runs the handler above, which restores the overlay and the
    // padlock's scale and calls onComplete; a card closed halfway would otherwise reopen with a
    // shrunken lock.
    if (lockAnimSequence.IsActive())
        lockAnimSequence.Complete();
    lockAnimSequence = {};
}

}  // namespace Brinmoor
