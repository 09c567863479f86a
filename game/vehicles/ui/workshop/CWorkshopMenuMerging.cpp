/*
 * Shows the merge of the selected item: the result with its progress, the required slots, the
 * duration, and one button that merges, speeds up or collects. `Repaint` lays everything out for a
 * selection or a new state of the merge, while `OnUpdate` only moves on what changes with time:
 * the seconds, the progress, the speed-up's price and the button's look. Both read the running
 * merge from the `CWorkshopMenu` given to `Init`, so `Init` has to come first. Taps on the button
 * go back to that menu, which does the checks and the requests and then repaints this view.
 */
#include "game/vehicles/ui/workshop/CWorkshopMenuMerging.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "game/vehicles/ui/workshop/CWorkshopMenu.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::SOrvelTimeSpan;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticMerging;
using ServerData::CConfigStaticMergingBase;
using ServerData::ECurrency;
using ServerData::EMaterialId;
using EMergeState = CPlayerDataEvolutionMergeDecorator::EMergeState;

DEFINE_COMPONENT(CWorkshopMenuMergingItemMain)
DEFINE_COMPONENT(CWorkshopMenuMergingItemRequired)
DEFINE_COMPONENT(CWorkshopMenuMergingDuration)
DEFINE_COMPONENT(CWorkshopMenuMergingButton)
DEFINE_COMPONENT(CWorkshopMenuMerging)

namespace {

constexpr Vec3 pulseStrength{0.1f, 0.1f, 0};
constexpr float pulseSeconds = 0.4f;
/// The punches of the missing slots, and how often the collect button swells.
constexpr int missingPulses = 2;
constexpr float collectPulseSeconds = 0.8f;

std::string Translated(std::string_view key) {
    return OrvelEngine::CTranslation::Instance()->GetText(key).value_or(std::string(key));
}

}  // namespace

// --- the result

float CWorkshopMenuMergingItemMain::MergeProgress(int64_t secondsLeft, int64_t totalSeconds) {
    // With 45 of 60 seconds left the share is 0.75 and the progress 0.25. The clamp keeps the bar
    // between 0 and 1 when the seconds left are negative or exceed the total, and a total of 0
    // counts as finished, which also avoids a division by zero.
    const double share = totalSeconds > 0 ? std::clamp(double(secondsLeft) / double(totalSeconds), 0.0, 1.0) : 0.0;
    return float(1 - share);
}

void CWorkshopMenuMergingItemMain::Init(CWorkshopMenu&) {
    graphics->Init();
    progressBar.Init();
    // The bar starts empty and the finished icon hidden, so nothing left over from the scene shows
    // before the first repaint.
    progressBar.SetFill(0);
    SetFinishedIcon(false);
}

void CWorkshopMenuMergingItemMain::Show(EMaterialId item) {
    graphics->Set(item);
}

void CWorkshopMenuMergingItemMain::SetFillAmount(float value) {
    progressBar.SetFill(value);
}

void CWorkshopMenuMergingItemMain::SetFinishedIcon(bool state) {
    finishedIcon->SetActive(state);
}

RectTransform& CWorkshopMenuMergingItemMain::EvolutionItemIcon() const {
    return graphics->IconRectTransform();
}

// --- a required slot

void CWorkshopMenuMergingItemRequired::Init() {
    icon->Init();
    amount->Init();
    CButtonDebugger::OnClickAddListener(*buttonAction,
                                        {this, &CWorkshopMenuMergingItemRequired::OpenGetMissingMaterialMenu});
    // Hidden until the pool hands the slot out.
    Owner().SetActive(false);
}

void CWorkshopMenuMergingItemRequired::Set(EMaterialId item, int value, bool setVisible, bool haveEnough) {
    evolutionItem = item;
    evolutionItemAmount = value;
    icon->Set(item);
    // `setVisible` only chooses between a full and a faint icon; the slot itself stays active
    // either way.
    iconAlpha = setVisible ? 1.f : notOwnedMaterialAlpha;
    icon->SetAlpha(iconAlpha);
    amount->SetValue(value);
    amount->SetColor(haveEnough);
    // A slot that lacks its item shows a plus and can be tapped to get more; a filled one shows
    // neither the plus nor a reaction.
    plusIcon->SetActive(!haveEnough);
    buttonAction->SetInteractable(!haveEnough);
    // Kept for `PulseMissingMaterials` and for the tap. During a merge it is true for all slots,
    // as their items have already been handed in.
    playerOwns = haveEnough;
}

bool CWorkshopMenuMergingItemRequired::ShowsPlus() const {
    return plusIcon->IsActiveSelf();
}

void CWorkshopMenuMergingItemRequired::SetPosition(Vec2 anchoredPosition) {
    RectTransform::Of(Owner()).SetAnchoredPosition(anchoredPosition);
}

RectTransform& CWorkshopMenuMergingItemRequired::RectTransform() const {
    return Platform::RectTransform::Of(Owner());
}

void CWorkshopMenuMergingItemRequired::DoPulse(int repetitions, Action onComplete) {
    // The callback is queued before the test below, so a call during a running pulse is still told
    // when it ends, though its own number of repetitions is dropped.
    if (onComplete)
        pulseEnds.push_back(std::move(onComplete));
    if (pulseSequence.IsActive())
        return;
    pulseSequence = Sequence(*this);
    pulseSequence.Append(Tweens::PunchScale(Owner(), pulseStrength, pulseSeconds).SetLoops(repetitions));
    pulseSequence.AppendCallback({this, [this] {
                                      // The list is emptied before the callbacks run. One that
                                      // asks for a new pulse then adds to a fresh list and not to
                                      // the one being walked through.
                                      for (Action& end : std::exchange(pulseEnds, {}))
                                          end();
                                  }});
}

void CWorkshopMenuMergingItemRequired::OpenGetMissingMaterialMenu() {
    if (workshopMenu && !playerOwns)
        workshopMenu->GlobalMenus().OpenNeedMoreResources(evolutionItem, evolutionItemAmount);
}

// --- the duration

void CWorkshopMenuMergingDuration::Init() {
    durationText.Init();
    // The position from the layout is remembered before anything can move the node;
    // `RestorePosition` goes back to it.
    centeredPosition = RectTransform::Of(Owner()).AnchoredPosition();
}

void CWorkshopMenuMergingDuration::SetSeconds(int64_t seconds) {
    durationText.SetValue(SOrvelTimeSpan(seconds));
}

void CWorkshopMenuMergingDuration::RestorePosition() {
    RectTransform& rect = RectTransform::Of(Owner());
    // Called on every update of a merge, so the position is written only when x is off zero by
    // more than rounding.
    if (std::abs(rect.AnchoredPosition().x) > 1e-6f)
        rect.SetAnchoredPosition(centeredPosition);
}

// --- the button

void CWorkshopMenuMergingButton::Init(CWorkshopMenu& menu) {
    workshopMenu = &menu;
    buttonText.Init();
    buttonMultiImage->Init();
    CButtonDebugger::OnClickAddListener(*button, {this, &CWorkshopMenuMergingButton::OnClick});
}

void CWorkshopMenuMergingButton::OnDestroy() {
    if (button)
        CButtonDebugger::OnClickRemoveListener(*button, {this, &CWorkshopMenuMergingButton::OnClick});
}

RectTransform& CWorkshopMenuMergingButton::RectTransform() const {
    return Platform::RectTransform::Of(button->Owner());
}

RectTransform& CWorkshopMenuMergingButton::PriceTextRectTransform() const {
    return Platform::RectTransform::Of(price->Owner());
}

bool CWorkshopMenuMergingButton::ShowsPrice() const {
    return priceGraphics->IsActiveSelf();
}

int CWorkshopMenuMergingButton::PriceValue() const {
    return ShowsPrice() ? price->Value() : 0;
}

void CWorkshopMenuMergingButton::Repaint() {
    // The player's amounts may have changed: the price's colour is worked out again.
    priceShown = false;
    // The state comes first because the other steps all switch on it. The label precedes the
    // price, since `SetPrice` ends by fitting the button to the label's width.
    SetState();
    SetButtonGraphics();
    SetLabel();
    SetPulse();
    SetPrice();
}

void CWorkshopMenuMergingButton::Refresh() {
    // The look and the price depend on the seconds left, so both are worked out again on each
    // update of a merge. The state is left alone here: it changes only with a full repaint.
    // Without a merge only the width is kept in step with the text.
    if (workshopMenu->IsMergeInProgress()) {
        SetButtonGraphics();
        SetPrice();
    } else {
        Resize();
    }
}

void CWorkshopMenuMergingButton::SetState() {
    const std::shared_ptr<CPlayerDataEvolutionMergeDecorator>& merge = workshopMenu->RunningMerge;
    if (!merge)
        currentState = EButtonState::Merge;
    else if (merge->CurrentState() == EMergeState::InProgress)
        currentState = EButtonState::Speedup;
    else
        currentState = EButtonState::Collect;
}

void CWorkshopMenuMergingButton::SetButtonGraphics() {
    const CPlayerDataEvolutionManager& evolution = workshopMenu->EvolutionManager();
    // This decides the look alone. A button that looks unavailable still passes its tap on, and
    // the menu then tells the player what is missing. The conditions match the menu's own checks:
    // room in the warehouse, currency for the seconds left, or money, material and no upgrade
    // under way.
    switch (currentState) {
    case EButtonState::Collect: available = !workshopMenu->Materials().WarehouseIsFull(); break;
    case EButtonState::Speedup:
        available = workshopMenu->RunningMerge &&
                    evolution.HaveCurrencyToSpeedupMerge(workshopMenu->RunningMerge->SecondsLeft());
        break;
    case EButtonState::Merge:
        available = evolution.HaveSoftCurrencyToMerge(workshopMenu->SelectedMenuItemStarsCount()) &&
                    evolution.HaveMaterialToMerge(workshopMenu->SelectedItem()) &&
                    !workshopMenu->BuildingDetail().IsUpgradeRunning();
        break;
    default: available = false; break;
    }
    buttonMultiImage->SetImage(available ? availableLook : unavailableLook);
}

void CWorkshopMenuMergingButton::SetLabel() {
    switch (currentState) {
    case EButtonState::Merge: buttonText.SetValue(Translated("Generic.Merge")); break;
    case EButtonState::Speedup: buttonText.SetValue(Translated("Generic.SpeedUp")); break;
    case EButtonState::Collect: buttonText.SetValue(Translated("Generic.Collect")); break;
    default: Log::Error("State not implemented: {0}", EnumName(currentState)); return;
    }
    // The first entry for the state gives the label its size and alignment; a state without an
    // entry keeps those of the state before it.
    for (const STextPositionData& settings : additionalTextSettings)
        if (settings.ButtonState == currentState) {
            if (Platform::RectTransform* rect = buttonText.GetRectTransform())
                rect->SetSizeDelta(settings.SizeDelta);
            if (Platform::Text* label = buttonText.TextElement())
                label->style.horizontal = settings.Alignment;
            break;
        }
}

void CWorkshopMenuMergingButton::SetPulse() {
    if (currentState != EButtonState::Collect) {
        // Killing the tween can stop it in the middle of a swell, so the scale is put back to 1
        // afterwards, not before.
        pulseTween.Kill();
        button->Owner().SetLocalScale(Vec3(1));
        return;
    }
    // Repaints during the collect state leave a running pulse alone; restarting it each time would
    // make the button jerk. The -1 loops it until it is killed.
    if (!pulseTween.IsActive())
        pulseTween = Tweens::PunchScale(button->Owner(), pulseStrength, collectPulseSeconds).SetLoops(-1);
}

void CWorkshopMenuMergingButton::SetPrice() {
    // Collecting costs nothing, so the whole price part is hidden and the method ends there, with
    // no resize.
    priceGraphics->SetActive(currentState != EButtonState::Collect);
    switch (currentState) {
    case EButtonState::Collect: return;
    case EButtonState::Speedup: ShowPrice(ECurrency::HardCurrency, workshopMenu->SpeedupPrice()); break;
    case EButtonState::Merge:
        ShowPrice(ECurrency::SoftCurrency,
                  CConfigStatic::Merging().GetRequiredSoftCurrency(workshopMenu->SelectedMenuItemStarsCount()));
        break;
    default: Log::Error("State: {0} is not implemented!", EnumName(currentState)); return;
    }
    // The price's background is fitted first, because the button's width is measured from it in
    // the next step.
    priceResizeableTextBg->Resize();
    Resize();
}

void CWorkshopMenuMergingButton::ShowPrice(ECurrency currency, int value) {
    // Every frame of a merge asks again, as the speed-up's price falls; the icon is looked up only for a new currency.
    if (currency != price->CurrencyType() || !priceShown)
        price->SetPrice(currency, value);
    else if (value != price->Value())
        price->SetPrice(value);
    priceShown = true;
}

void CWorkshopMenuMergingButton::Resize() {
    if (currentState != EButtonState::Merge && currentState != EButtonState::Speedup)
        return;
    Platform::RectTransform& rect = RectTransform();
    // Label, price part and padding add up: a label of 120 and a price part of 70 give 190 plus
    // the padding. Collect has no price to make room for and returns above.
    const float width =
        buttonText.GetTextSize().x + Platform::RectTransform::Of(*priceGraphics).Size().x + mergeButtonPadding;
    // Differences of up to half a unit are ignored, so the size isn't written, and the layout not
    // disturbed, on every update.
    if (std::abs(rect.SizeDelta().x - width) > 0.5f)
        rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void CWorkshopMenuMergingButton::OnClick() {
    switch (currentState) {
    case EButtonState::Merge: workshopMenu->OnButtonClickMergeEvolutionItems(); break;
    case EButtonState::Speedup: workshopMenu->OnButtonClickSpeedUpEvolution(); break;
    case EButtonState::Collect: workshopMenu->OnButtonClickCollectEvolutionItem(); break;
    default: break;
    }
}

void CWorkshopMenuMergingButton::OnMenuCloseStart() {
    // The collect pulse loops without end, so it has to be stopped when the window closes; the
    // next repaint in that state starts it again.
    pulseTween.Kill();
}

// --- the view

void CWorkshopMenuMerging::Init(CWorkshopMenu& menu, Container& container) {
    workshopMenu = &menu;
    // Hidden before the pool is set up from it, as it is only a pattern for the slots.
    requiredItemTemplate->Owner().SetActive(false);
    requiredItemPool.Init(*requiredItemTemplate, *requiredItemsParent, container, requiredItems);
    mainItem->Init(menu);
    mergingDuration->Init();
    mergingButton->Init(menu);
    mergingAnimationController->Init(menu);
    CButtonDebugger::OnClickAddListener(*infoButton, {this, &CWorkshopMenuMerging::OpenInfo});
    // The mask is wanted only while missing slots pulse, so it starts switched off.
    rectMask->SetEnabled(false);
}

void CWorkshopMenuMerging::OpenInfo() {
    workshopMenu->GlobalMenus().OpenDescriptionMenu(EMenuDescriptionId::Merging, false);
}

void CWorkshopMenuMerging::Repaint(EMaterialId selectedItem) {
    // The slots are taken on the first repaint and reused afterwards. Should the count ever
    // differ, all go back to the pool and a full set is taken, so `activeItems` can be indexed up
    // to `requiredItems` below.
    if (activeItems.size() != requiredItems) {
        for (CWorkshopMenuMergingItemRequired* slot : std::exchange(activeItems, {}))
            requiredItemPool.Return(*slot);
        for (int i = 0; i < requiredItems; ++i) {
            CWorkshopMenuMergingItemRequired& slot = requiredItemPool.Get();
            slot.RegisterWorkshopMenu(*workshopMenu);
            activeItems.push_back(&slot);
        }
    }
    const std::shared_ptr<CPlayerDataEvolutionMergeDecorator>& merge = workshopMenu->RunningMerge;
    const bool merging = merge != nullptr;
    // The selected item is what goes in; the result on show is one tier above it.
    mainItem->Show(CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(selectedItem));
    if (merging) {
        // Kept on the item because `OnUpdate` divides the seconds left by it. It comes from the
        // stars of the selected item, so the menu has to have settled the selection on the merge's
        // ingredient before this runs.
        mainItem->totalMergingDuration = workshopMenu->MergingDuration();
        mainItem->SetFinishedIcon(merge->SecondsLeft() == 0);
    } else {
        mainItem->SetFinishedIcon(false);
    }
    const int owned = workshopMenu->Materials().GetAmount(selectedItem);
    for (int i = 0; i < requiredItems; ++i) {
        CWorkshopMenuMergingItemRequired& slot = *activeItems[size_t(i)];
        // With two of three owned and no merge, the first two slots are full and the third is
        // faint with a plus. During a merge both branches give the same result, a faint icon
        // without a plus, whatever is owned: the items are already in the merge.
        if (i < owned)
            slot.Set(selectedItem, 1, !merging, true);
        else
            slot.Set(selectedItem, 1, false, merging);
        // A slot without a position of its own stays where the pool's parent puts it.
        if (size_t(i) < requiredItemsAnchoredPosition.size())
            slot.SetPosition(requiredItemsAnchoredPosition[size_t(i)]);
    }
    // For a running merge only the visibility is settled here; `OnUpdate` fills in the seconds.
    // Without one the text is the full time that a merge of the selection would take, and nothing
    // would write it later.
    if (merging) {
        mergingDuration->SetActive(merge->CurrentState() != EMergeState::Collect && merge->SecondsLeft() >= 0);
    } else {
        mergingDuration->SetActive(true);
        mergingDuration->SetSeconds(workshopMenu->MergingDuration());
        mergingDuration->RestorePosition();
    }
    // Follows the slots and the duration, and reads the merge's state for itself.
    mergingButton->Repaint();
    if (merging)
        mergingAnimationController->Play();
    else
        mergingAnimationController->Stop();
}

void CWorkshopMenuMerging::OnUpdate() {
    const std::shared_ptr<CPlayerDataEvolutionMergeDecorator>& merge = workshopMenu->RunningMerge;
    if (merge) {
        // A merge that is sped up but not yet claimed keeps both, as they stand at its seconds left.
        const int64_t secondsLeft = merge->SecondsLeft();
        // The time disappears once there is something to collect. The menu isn't told of the
        // passing seconds, so the visibility is decided here again on each update.
        if (merge->CurrentState() != EMergeState::Collect && secondsLeft >= 0) {
            mergingDuration->SetActive(true);
            mergingDuration->SetSeconds(secondsLeft);
            mergingDuration->RestorePosition();
        } else {
            mergingDuration->SetActive(false);
        }
        mainItem->SetFillAmount(
            CWorkshopMenuMergingItemMain::MergeProgress(secondsLeft, mainItem->totalMergingDuration));
    } else {
        // Empties the bar after a claim, when there is no merge left to measure.
        mainItem->SetFillAmount(0);
    }
    // Last, in either case, so the button's price and look belong to the same moment as the time
    // shown above.
    mergingButton->Refresh();
}

void CWorkshopMenuMerging::PulseMissingMaterials() {
    for (CWorkshopMenuMergingItemRequired* slot : activeItems)
        if (!slot->PlayerOwns()) {
            rectMask->SetEnabled(true);
            // All missing slots start together and run two punches of 0.4 seconds, so the mask
            // goes off after 0.8 seconds. Each slot switches it off on its own, and doing so twice
            // is harmless. A further tap during the pulse adds its callback to the one under way.
            slot->DoPulse(missingPulses, {this, [this] { rectMask->SetEnabled(false); }});
        }
}

void CWorkshopMenuMerging::OnMenuOpenEnd() {
    rectMask->SetEnabled(false);
    // The flag keeps the listener single, even if the window reports its opening twice without a
    // close between.
    if (!listeningToTab) {
        workshopMenu->OnTabSetActive.AddListener(this, &CWorkshopMenuMerging::OnTabSetActive);
        listeningToTab = true;
    }
}

void CWorkshopMenuMerging::OnMenuCloseStart() {
    if (listeningToTab) {
        workshopMenu->OnTabSetActive.RemoveListenersOf(*this);
        listeningToTab = false;
    }
}

void CWorkshopMenuMerging::OnTabSetActive(bool state) {
    // Only the stop is handled here: the next repaint with a merge running starts the animation
    // again.
    if (!state)
        mergingAnimationController->Stop();
}

void CWorkshopMenuMerging::OnDestroy() {
    // Needed when the view is destroyed without a close before it, as the tab's event would
    // otherwise keep a listener to an object that is gone. The menu is tested because `Init` may
    // not have run.
    if (listeningToTab && workshopMenu)
        workshopMenu->OnTabSetActive.RemoveListenersOf(*this);
    listeningToTab = false;
    // The button may be destroyed ahead of this view, so its reference is tested before the
    // listener is removed.
    if (infoButton)
        CButtonDebugger::OnClickRemoveListener(*infoButton, {this, &CWorkshopMenuMerging::OpenInfo});
}

}  // namespace Brinmoor
