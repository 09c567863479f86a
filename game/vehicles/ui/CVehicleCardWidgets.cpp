/*
 * Turns the state of one vehicle into what its card shows: a pulsing sticker while it is broken, a
 * button look, an upgrade arrow, and a toast for lost reliability. The button and the arrow hold
 * no rules of their own about prices; they ask the vehicles manager each time they are set, so a
 * card must set them again after a change. Both need `Init` before they can show a vehicle's
 * state. The toasts run apart from this, as timed routines on pooled objects that go back to the
 * pool when their animation ends.
 */
#include "game/vehicles/ui/CVehicleCardWidgets.h"

#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CVehicleBrokenSticker)
DEFINE_COMPONENT(CVehiclesMenuButtonStateBase)
DEFINE_COMPONENT(CVehiclesMenuButtonStateUpgrade)
DEFINE_COMPONENT(CVehiclesMenuButtonStateInfo)
DEFINE_COMPONENT(CVehiclesMenuButtonStateController)
DEFINE_COMPONENT(CVehicleUpgradeArrow)
DEFINE_COMPONENT(CUiVehicleDurabilityDecreaseManager)
DEFINE_COMPONENT(CUiVehicleDurabilityDecreaseTemplate)

SCENE_OBJECT(World, CUiVehicleDurabilityDecreaseManager);

namespace {

// A missing translation, or no translation object at all, empties the label, so the text of an
// earlier state cannot stay behind.
void SetTranslated(Text* text, std::string_view key) {
    if (!text)
        return;
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    text->SetText(translation ? translation->GetText(key).value_or(std::string()) : std::string());
}

// Asking for a pulse that already runs leaves it running, so a card refreshed repeatedly does not
// restart the motion.
void Pulse(OrvelEngine::CTweener* tweener, bool state) {
    if (!tweener)
        return;
    if (!state)
        tweener->Stop();
    else if (!tweener->IsTweening())
        tweener->Tween();
}

}  // namespace

// --- broken sticker

void CVehicleBrokenSticker::Init() {
    if (!pulseTweener)
        pulseTweener = Owner().Get<OrvelEngine::CTweener>();
}

void CVehicleBrokenSticker::SetActive(bool isBroken) {
    // The pop and its tweens end before the scale is reset; one still running would overwrite the
    // reset. A pop cut short can leave the scale anywhere from 0 to 1.2, which would show on the
    // next broken vehicle.
    onRepairCompleteSequence.Kill();
    onRepairCompleteSequence = {};
    Tweens::Kill(Owner());
    Owner().SetLocalScale(Vec3(1));
    Owner().SetActive(isBroken);
    Pulse(pulseTweener.Get(), isBroken);
}

bool CVehicleBrokenSticker::IsShown() const {
    return Owner().IsActiveSelf();
}

void CVehicleBrokenSticker::AnimateOnRepairComplete() {
    // The pulse stops first so that it does not run against the pop, which takes half a second:
    // 0.2 to grow and 0.3 to shrink.
    Pulse(pulseTweener.Get(), false);
    onRepairCompleteSequence.Kill();
    Node& sticker = Owner();
    // `SetActive(false)` hides the sticker, puts its scale back to one and forgets the sequence.
    onRepairCompleteSequence = Sequence(*this)
                                   .Append(Tweens::Scale(sticker, Vec3(1.2f), 0.2f))
                                   .Append(Tweens::Scale(sticker, Vec3(0), 0.3f))
                                   .AppendCallback({this, [this] { SetActive(false); }});
}

// --- button states

void CVehiclesMenuButtonStateUpgrade::Show(std::string_view key, int icon, bool affordable) {
    SetActive(true);
    SetTranslated(text.Get(), key);
    if (iconMultiImage)
        iconMultiImage->SetImage(icon);
    if (multiImage)
        multiImage->SetImage(affordable ? 1 : 0);
}

RectTransform* CVehiclesMenuButtonStateUpgrade::ArrowTarget() const {
    return arrowTarget ? &RectTransform::Of(*arrowTarget) : nullptr;
}

void CVehiclesMenuButtonStateInfo::Show() {
    SetActive(true);
    SetTranslated(text.Get(), localizationKey);
}

void CVehiclesMenuButtonStateController::Init(CPlayerDataVehiclesManager& vehiclesManager,
                                              CMenuManagerGlobal* menuManagerGlobal) {
    vehicles = &vehiclesManager;
    menus = menuManagerGlobal;
    // `HasOwnButton` reads `menus`, so this test has to follow the assignment above.
    if (HasOwnButton())
        button->Clicked.Add(this, &CVehiclesMenuButtonStateController::OnClick);
}

void CVehiclesMenuButtonStateController::OnClick() {
    if (currentVehicleId == ServerData::EVehicleId::None) {
        clickWithoutVehicle();
        return;
    }
    // The decorator may have gone with the player data; the vehicle is asked for again.
    if (menus && vehicles && vehicles->GetVehicle(currentVehicleId))
        menus->Open<SShowVehicleDetail>(currentVehicleId);
}

void CVehiclesMenuButtonStateController::TargetShownState(Component& state) {
    if (!HasOwnButton())
        return;
    button->targetGraphic = state.Owner().Get<Graphic>();
    // Takes taps when `OnClick` has something to do: a vehicle to open or an action to call. This
    // is decided at each showing, so `SetClickWithoutVehicle` must come before `ShowCorrectButton`
    // to count.
    button->SetInteractable(currentVehicleId != ServerData::EVehicleId::None || clickWithoutVehicle);
}

void CVehiclesMenuButtonStateController::SetTextsScaleStatic(bool) {
    // The text renderer here lays a text out again only when its text or size changes, never for a scale, so there
    // is no per-frame work to switch off.
}

void CVehiclesMenuButtonStateController::SetActive(bool state) {
    // `ShowCorrectButton` checks this flag and drops its call while it is false, so a hidden
    // controller must be activated first and then given its vehicle.
    isActive = state;
    Owner().SetActive(state);
}

bool CVehiclesMenuButtonStateController::IsUpgradeShown() const {
    return upgradeButton->Owner().IsActiveSelf();
}

SVehicleButtonLook CVehiclesMenuButtonStateController::LookFor(const CPlayerDataVehiclesManager& vehicles,
                                                               const CPlayerDataVehicleDecorator* decorator,
                                                               bool isFullyUpgraded) {
    using Upgrade = CVehiclesMenuButtonStateUpgrade;
    // Being broken comes before everything else, so even a fully upgraded vehicle offers its
    // repair here instead of the info look.
    if (decorator && decorator->IsBroken())
        return {.Upgrade = true,
                .Key = Upgrade::localizationKeyRepair,
                .Icon = 0,
                .Background = vehicles.CanBeRepaired(decorator->Id()) ? 1 : 0};
    if (decorator && !isFullyUpgraded) {
        const bool canUpgrade = vehicles.CanBeUpgraded(decorator->Id());
        // A payable upgrade wins over evolution. With evolution unlocked and the upgrade payable,
        // the look is the upgrade text, icon 0 and background 1; if the upgrade is not payable but
        // `CanBeEvolved` holds, it is the evolve text, icon 1 and background 1.
        const bool upgradeText = !decorator->EvolveUnlocked || canUpgrade;
        return {.Upgrade = true,
                .Key = upgradeText ? Upgrade::localizationKeyUpgrade : Upgrade::localizationKeyEvolve,
                .Icon = upgradeText ? 0 : 1,
                .Background = canUpgrade || vehicles.CanBeEvolved(*decorator) ? 1 : 0};
    }
    return {};
}

void CVehiclesMenuButtonStateController::ShowCorrectButton(const CPlayerDataVehicleDecorator* decorator,
                                                           bool isFullyUpgraded) {
    if (!isActive || !vehicles)
        return;
    currentVehicle = decorator;
    // Set before either look is shown, because `TargetShownState` reads the id to decide whether
    // the button takes taps.
    currentVehicleId = decorator ? decorator->Id() : ServerData::EVehicleId::None;
    const SVehicleButtonLook look = LookFor(*vehicles, decorator, isFullyUpgraded);
    if (look.Upgrade) {
        infoButton->SetActive(false);
        upgradeButton->Show(look.Key, look.Icon, look.Background == 1);
        TargetShownState(*upgradeButton);
    } else {
        upgradeButton->SetActive(false);
        infoButton->Show();
        TargetShownState(*infoButton);
    }
}

// --- upgrade arrow

void CVehicleUpgradeArrow::Init(CPlayerDataVehiclesManager& vehiclesManager,
                                CPlayerDataProgressManager& progressManager) {
    vehicles = &vehiclesManager;
    progress = &progressManager;
    Enable(false);
}

bool CVehicleUpgradeArrow::ShouldShow(const CPlayerDataVehiclesManager& vehicles,
                                      const CPlayerDataProgressManager& progress, ServerData::EVehicleId id) {
    const CPlayerDataVehicleDecorator* vehicle = vehicles.GetVehicle(id);
    return vehicle && progress.TutorialStateStateVehicleUpgrade() == ServerData::ETutorialStateVehicleUpgrade::Done &&
           vehicles.CanBeUpgraded(id) && !vehicle->IsBroken() && !vehicles.IsVehicleMaxLevel(id);
}

void CVehicleUpgradeArrow::Set(ServerData::EVehicleId id) {
    // Before `Init` both managers are null, and the arrow is switched off.
    Enable(vehicles && progress && ShouldShow(*vehicles, *progress, id));
}

void CVehicleUpgradeArrow::Enable(bool state) {
    Owner().SetActive(state);
    Pulse(upgradeArrowTweener.Get(), state);
}

void CVehicleUpgradeArrow::Cleanup() {
    // Stops the pulse but leaves the node active, so `IsShown` can still be true after the menu
    // starts to close; `Enable(false)` is what hides the arrow.
    Pulse(upgradeArrowTweener.Get(), false);
}

// --- reliability toast

std::string CUiVehicleDurabilityDecreaseManager::FormatDecrease(double decrease) {
    // Narrowing to float drops the noise of the double product: 0.07 * 100 gives
    // 7.000000000000001, which prints as "7" and yields "-7%". Likewise 0.0125 becomes "1.25" and
    // then "-1,25%".
    std::string number = fmt::format("{}", float(decrease * 100));
    for (char& c : number)
        if (c == '.')
            c = ',';
    return "-" + number + "%";
}

void CUiVehicleDurabilityDecreaseManager::Initialize() {
    // Builds the pool once; later calls do nothing. That lets a toast call this itself, whether or
    // not the installer has run it yet.
    if (!pool)
        pool.emplace(*toastTemplate, PreCreated, &Owner());
}

void CUiVehicleDurabilityDecreaseManager::DoShowDurabilityDecrease(double value, RectTransform& target) {
    Initialize();
    CUiVehicleDurabilityDecreaseTemplate& toast = *pool->Get().item;
    // The toast is returned from its own completion callback, at the end of `Rise`, so it is not
    // handed out again while it is still moving.
    toast.DoShowDurabilityDecrease(target, animationYOffset, value, {this, [this, &toast] { pool->Return(toast); }});
}

void CUiVehicleDurabilityDecreaseTemplate::PoolInit() {
    Owner().SetActive(false);
}

void CUiVehicleDurabilityDecreaseTemplate::Disable(Action onComplete) {
    Owner().SetActive(false);
    onComplete();
}

void CUiVehicleDurabilityDecreaseTemplate::DoFade(float endValue, float duration) {
    // At once means fully on or fully off: an `endValue` of 0.5 with duration 0 gives alpha 1, not
    // 0.5.
    if (duration <= 0.001f)
        canvasGroup->SetAlpha(endValue != 0 ? 1 : 0);
    else
        Tweens::FadeTo(*canvasGroup, endValue, duration);
}

void CUiVehicleDurabilityDecreaseTemplate::DoShowDurabilityDecrease(RectTransform& target, float yOffset,
                                                                    double decrease, Action onComplete) {
    // A reused toast must not carry on its last run. The three kills match the three targets that
    // `Rise` animates: the node's scale, the rect's position and the group's alpha.
    StopAllRoutines();
    Tweens::Kill(Owner());
    Tweens::Kill(RectTransform::Of(Owner()));
    Tweens::Kill(*canvasGroup);
    durabilityDecreaseText->SetText(CUiVehicleDurabilityDecreaseManager::FormatDecrease(decrease));
    // The target's position is read once, so the toast does not follow a card that moves
    // afterwards. It also undoes the rise of the previous use.
    Owner().SetPosition(target.Owner().Position());
    Owner().SetLocalScale(Vec3(0));
    Start(Rise(yOffset, std::move(onComplete)));
}

Routine CUiVehicleDurabilityDecreaseTemplate::Rise(float yOffset, Action onComplete) {
    RectTransform& rect = RectTransform::Of(Owner());
    DoFade(1, 0);
    co_await Tweens::Scale(Owner(), Vec3(1), 0.25f);
    // The end point is measured from where the toast stands now; with the default offset of 50, an
    // anchored y of 120 rises to 170.
    co_await Tweens::MoveAnchored(rect, rect.AnchoredPosition() + Vec2(0, yOffset), 0.25f);
    co_await WaitSeconds(0.5f);
    // Not awaited, so the fade runs alongside the shrink of the same length. The whole toast lasts
    // about 1.25 seconds: 0.25 to grow, 0.25 to rise, 0.5 of rest and 0.25 to vanish.
    DoFade(0, 0.25f);
    co_await Tweens::Scale(Owner(), Vec3(0), 0.25f);
    onComplete();
}

}  // namespace Brinmoor
