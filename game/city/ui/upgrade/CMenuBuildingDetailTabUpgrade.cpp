/*
 * Paints the tab where a building's upgrade is started, hurried with hard currency or claimed, and
 * turns taps into calls on the window and the city manager. The tab's Init hands the window to its
 * parts, and its Repaint refreshes the requirement rows before the buttons, because the buttons
 * ask those rows whether an upgrade may start. Between repaints the two buttons poll the building
 * in OnUpdate and rewrite their look when a remembered value differs. A building ready for its
 * level-up hides both buttons and the builders' panel and leaves the claim button in their place.
 */
#include "game/city/ui/upgrade/CMenuBuildingDetailTabUpgrade.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CGoToData.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/events/ui/weekend/CUiWeekendMiniBoost.h"
#include "game/ui/dialogs/CDialogWithRequirementsBase.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/tutorial/CGoToButton.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CMenuBuildingDetailVisualsFillBar)
DEFINE_COMPONENT(CMenuBuildingDetailUpgradeButton)
DEFINE_COMPONENT(CMenuBuildingDetailSpeedupButton)
DEFINE_COMPONENT(CMenuBuildingDetailMaxBuilderLimit)
DEFINE_COMPONENT(CMenuBuildingDetailTabUpgrade)

namespace {

using OrvelEngine::TextOrKey;

// A building with no static config counts as being at its last level, so callers hide their
// buttons rather than offer a level nobody can describe. With a last level of 10, level 9 gives
// false and level 10 gives true.
bool IsAtMaxLevel(const CMenuBuildingDetail& menu, const CPlayerDataBuildingDecorator& building) {
    const CConfigStaticCityBuildingItem* kind = menu.StaticConfig();
    return !kind || building.Building->Level.LocalValue >= kind->MaxLevel();
}

/// A button whose action would be refused shows so by its look and, as the kit's other dimmed buttons do, by fading
/// as a whole; it still takes taps, which say what is missing.
void ShowEnabled(Component& button, Image& face, const std::shared_ptr<Sprite>& sprite, bool enabled) {
    // The sprite is set in every case, while the fade needs a CanvasGroup on the button's own
    // node; without one the sprite alone tells the two states apart.
    face.SetSprite(sprite);
    if (CanvasGroup* group = button.Owner().Get<CanvasGroup>())
        group->SetAlpha(enabled ? 1.f : CDialogWithRequirementsBase::DisabledAlpha);
}

/// Waits half a second, then punches the scale twice; one at a time.
void PulseButton(Component& owner, Tween& pulse) {
    // The half-second wait belongs to the sequence, so a second call during the wait is dropped as
    // well, and the scale is never punched by two sequences at once.
    if (pulse.IsActive())
        return;
    // The whole run lasts 0.5 + 0.4 + 0.4 = 1.3 seconds.
    pulse = Sequence(owner)
                .AppendInterval(0.5f)
                .Append(Tweens::PunchScale(owner.Owner(), Vec3(0.2f, 0.2f, 0), 0.4f, {.vibrato = 0, .elasticity = 0}))
                .Append(Tweens::PunchScale(owner.Owner(), Vec3(0.2f, 0.2f, 0), 0.4f, {.vibrato = 0, .elasticity = 0}));
}

// Audio is an optional service: without a controller the action goes on silently.
void Play(const CMenuBuildingDetail& menu, EAudioSound sound) {
    if (CAudioController* audio = menu.Services().audio)
        audio->PlayClip(sound);
}

}  // namespace

// --- the level bar

void CMenuBuildingDetailVisualsFillBar::Repaint() {
    const CPlayerDataBuildingDecorator* building = detailMenu->DataConfig();
    const CConfigCityBuilding* look = detailMenu->LocalConfig();
    const CConfigStaticCityBuildingItem* kind = detailMenu->StaticConfig();
    // The level and its maximum are both needed for the bar, so without either of them everything
    // stays as last painted. The local look is optional and decides the two pictures only.
    if (!building || !kind)
        return;
    if (look) {
        buildingIconBase->SetSprite(look->UpgradeBuildingBaseImage());
        buildingIconFinal->SetSprite(CImageData::GetImageFromBundleLink(look->BuildingImages(), EImageSize::L_or_Xl));
    }
    // Places one picture for this kind of building. The loop doesn't stop at a match, so of two
    // entries with the same id the later one wins; the fallback applies only when no entry
    // matched.
    const auto place = [kind](Image& image, const SIconResizeData& fallback, std::span<const SIconResizeData> entries) {
        RectTransform& rect = image.Owner().Require<RectTransform>();
        bool matched = false;
        for (const SIconResizeData& entry : entries)
            if (entry.BuildingId == kind->Id) {
                rect.SetAnchoredPosition(entry.AnchoredPosition);
                rect.SetSizeDelta(entry.SizeDelta);
                matched = true;
            }
        if (!matched) {
            rect.SetAnchoredPosition(fallback.AnchoredPosition);
            rect.SetSizeDelta(fallback.SizeDelta);
        }
    };
    place(*buildingIconBase, baseDefaultResizeData, baseResizeData);
    place(*buildingIconFinal, defaultResizeData, resizeData);
    // The floor of 1 keeps the division below from dividing by zero when a kind has no levels.
    // Level 3 of 12 fills the bar to 0.25.
    const int last = std::max(1, kind->MaxLevel());
    fillLine->SetValueWithoutNotify(static_cast<float>(building->Building->Level.LocalValue) /
                                    static_cast<float>(last));
    // The label takes the configured maximum as it is, without the floor used for the bar.
    const std::array<FormatArgument, 1> arguments{FormatArgument(kind->MaxLevel())};
    maxLevel->SetText(TextOrKey("BuildingDetail.Tab.Upgrade.LevelMax", arguments));
    // The delays are 0.07 apart, so first look, arrow and last look appear in turn. Each pop takes
    // 0.2 + 0.1 seconds after its delay, so the last one settles at 0.51 seconds.
    PopIn(buildingIconBase->Owner(), 0.07f, baseTween);
    PopIn(*arrowIconRectTransform, 0.14f, arrowTween);
    PopIn(buildingIconFinal->Owner(), 0.21f, finalTween);
}

void CMenuBuildingDetailVisualsFillBar::PopIn(Node& node, float delay, Tween& tween) {
    // A repaint can come while an earlier pop still runs; unless that one is killed first, two
    // sequences would write the same node's scale.
    tween.Kill();
    // Scaled to nothing before the delay starts, so the picture stays unseen while it waits its
    // turn. From there it overshoots to 1.15 and settles at 1.
    node.SetLocalScale(Vec3(0));
    tween = Sequence(*this)
                .AppendInterval(delay)
                .Append(Tweens::Scale(node, Vec3(1.15f), 0.2f))
                .Append(Tweens::Scale(node, Vec3(1), 0.1f));
}

// A tween killed halfway leaves its node at whatever scale it had reached, even zero, so each node
// is put back to full size after the kill.
void CMenuBuildingDetailVisualsFillBar::KillTweens() {
    baseTween.Kill();
    arrowTween.Kill();
    finalTween.Kill();
    buildingIconBase->Owner().SetLocalScale(Vec3(1));
    arrowIconRectTransform->SetLocalScale(Vec3(1));
    buildingIconFinal->Owner().SetLocalScale(Vec3(1));
}

// --- the upgrade button

void CMenuBuildingDetailUpgradeButton::Init(CMenuBuildingDetail& menu, CMenuBuildingDetailTabUpgrade& tab,
                                            CPlayerDataWeekendMiniEventManager* weekend) {
    // OnUpdate takes a null window as a sign that Init hasn't run yet and does nothing until this
    // is set.
    detailMenu = &menu;
    buildingDetailTabUpgrade = &tab;
    CButtonDebugger::OnClickAddListener(Owner().Require<Button>(),
                                        {this, &CMenuBuildingDetailUpgradeButton::button_Upgrade});
    if (weekendMiniEventTextColor) {
        weekendMiniEventTextColor->Init(weekend, *upgradeDuration);
        weekendMiniEventTextColor->Refresh();
    }
}

// Clears the remembered look, paints the state through OnUpdate, then decides whether the button
// is there at all. Calling OnUpdate directly means the right one of button and countdown stands
// there at once, not a frame later.
void CMenuBuildingDetailUpgradeButton::Repaint() {
    shownSeconds = -1;
    shownEnabled.reset();
    OnUpdate();
    const CPlayerDataBuildingDecorator* building = detailMenu->DataConfig();
    // A running upgrade is not itself a reason to hide, since this component also carries the
    // countdown.
    const bool hidden = !building || IsAtMaxLevel(*detailMenu, *building) || detailMenu->IsMaxBuilderLimitReached() ||
                        building->IsReadyForLevelUp();
    Owner().SetActive(!hidden);
    if (rushBadge) {
        rushBadge->Owner().SetActive(!hidden);
        if (!hidden)
            rushBadge->Refresh();  // which hides it again while no such weekend runs
    }
    if (hidden)
        return;
    // The time asked for is that of the next level. The return above has already dealt with a
    // building at its last level, so no time is asked for a level beyond it.
    const int seconds = detailMenu->Services().city.GetUpgradeTime(building->Building->CityBuildingId,
                                                                   building->Building->Level.LocalValue + 1);
    upgradeDuration->SetText(
        OrvelEngine::SOrvelTimeSpan(seconds, OrvelEngine::SOrvelTimeSpan::FormatWithNoTrailingZeros).GetTime());
}

// Chooses each frame between the idle button and the countdown. It polls because merges,
// requirements and the clock can change without a Repaint.
void CMenuBuildingDetailUpgradeButton::OnUpdate() {
    const CPlayerDataBuildingDecorator* building = detailMenu ? detailMenu->DataConfig() : nullptr;
    if (!building)
        return;
    // No completion time counts as 0, which puts the seconds left far below zero and so selects
    // the idle button. With a completion at 1090 and the clock at 1000, 90 seconds are left and
    // the countdown shows; at exactly 0 it still shows.
    const std::optional<int64_t>& complete = building->Building->UpgradeCompleteTime.LocalValue;
    const int64_t secondsLeft = (complete ? *complete : 0) - detailMenu->Services().city.Now();
    if (secondsLeft < 0 && !building->IsReadyForLevelUp()) {
        const bool enabled = buildingDetailTabUpgrade->AllRequirementsAreCompletable() && !detailMenu->IsMergeRunning();
        // A remembered value of -2 means the idle button is on screen. Coming from the countdown,
        // or from the -1 that Repaint sets, it differs and the button is painted even if its
        // enabled state is the same.
        if (shownEnabled != enabled || shownSeconds != -2) {
            ShowEnabled(*this, *upgradeButton,
                        enabled ? buildingDetailTabUpgrade->EnabledButtonSprite()
                                : buildingDetailTabUpgrade->DisabledButtonSprite(),
                        enabled);
            upgradeButton->Owner().SetActive(true);
            // ShowEnabled has already set the alpha, full or dimmed; this only gives touches back.
            SetTakesPlace(true);
            countdownWrapper->SetActive(false);
            shownEnabled = enabled;
            shownSeconds = -2;
        }
        return;
    }
    // The text and bar are written once for each new number of seconds, not once a frame.
    if (shownSeconds == secondsLeft)
        return;
    shownSeconds = secondsLeft;
    shownEnabled.reset();
    // Must come before SetTakesPlace(false): both write the alpha of the same CanvasGroup, and in
    // the other order this call would bring the hidden button back into sight.
    ShowEnabled(*this, *upgradeButton, buildingDetailTabUpgrade->EnabledButtonSprite(), true);
    upgradeButton->Owner().SetActive(false);
    SetTakesPlace(false);
    countdownWrapper->SetActive(true);
    countdown->SetText(
        OrvelEngine::SOrvelTimeSpan(secondsLeft, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime());
    // The running upgrade leads to the level after the current one, so its whole time is looked up
    // under level + 1.
    const int total = detailMenu->Services().city.GetUpgradeTime(building->Building->CityBuildingId,
                                                                 building->Building->Level.LocalValue + 1);
    // The bar fills as time passes: 90 seconds left of 360 gives 0.75. An upgrade with no duration
    // shows as full instead of dividing by zero.
    fillBar->SetValueWithoutNotify(total > 0 ? 1.f - static_cast<float>(secondsLeft) / static_cast<float>(total) : 1.f);
}

void CMenuBuildingDetailUpgradeButton::SetTakesPlace(bool state) {
    // The countdown shows instead of the button: the button's own plate and lip would stay under the countdown's card,
    // a button that a touch could still find, so while the upgrade runs the whole button goes from sight and touch.
    // Its object stays on, for this component counts the upgrade down.
    if (CanvasGroup* group = Owner().Get<CanvasGroup>()) {
        // Alpha is written only when hiding. Setting it to 1 on the way back would undo the
        // dimming that ShowEnabled chose for a refused upgrade.
        if (!state)
            group->SetAlpha(0);
        group->SetInteractable(state);
        group->SetBlocksRaycasts(state);
    }
}

// Answers from what OnUpdate last set, so it is as fresh as the last frame or Repaint.
bool CMenuBuildingDetailUpgradeButton::IsCountdownShown() const {
    return countdownWrapper->IsActiveSelf();
}

// The state is checked anew at the tap, as a dimmed button still takes taps. Missing requirements
// outrank a running merge: with both, the rows pulse and the tooltip speaks of the requirements.
void CMenuBuildingDetailUpgradeButton::button_Upgrade() {
    const bool completable = buildingDetailTabUpgrade->AllRequirementsAreCompletable();
    if (completable && !detailMenu->IsMergeRunning()) {
        Play(*detailMenu, EAudioSound::BuildingBasicUpgrade);
        // False asks for the ordinary timed upgrade; the speed-up button passes true for the one
        // paid for at once. The particles start from this button.
        detailMenu->UpgradeBuilding(false, CParticleSource(&Owner().Require<RectTransform>()));
        return;
    }
    if (completable) {
        CUiSimpleTooltip::ShowMain("BuildingDetail.Requirements.MergeIsRunning");
        return;
    }
    buildingDetailTabUpgrade->PulseWithNonCompletableRequirementRows();
    CUiSimpleTooltip::ShowMain("BuildingDetail.Requirements.NotCompleted");
}

void CMenuBuildingDetailUpgradeButton::Pulse() {
    PulseButton(*this, pulseTween);
}

// --- the speed-up button

void CMenuBuildingDetailSpeedupButton::Init(CMenuBuildingDetail& menu, CMenuBuildingDetailTabUpgrade& tab,
                                            CInputController& input, CCameraController* camera) {
    detailMenu = &menu;
    upgradeTab = &tab;
    hardCurrencyConfirm->Init(input, camera);
    CButtonDebugger::OnClickAddListener(Owner().Require<Button>(),
                                        {this, &CMenuBuildingDetailSpeedupButton::button_Upgrade});
}

// The seconds that the price is reckoned from. With an upgrade running it is the time left, never
// below 0: completion at 1090 and now 1000 gives 90. Otherwise it is the full time of the next
// level, and 0 without a building.
int CMenuBuildingDetailSpeedupButton::GetUpgradeDuration() const {
    const CPlayerDataBuildingDecorator* building = detailMenu->DataConfig();
    if (!building)
        return 0;
    const std::optional<int64_t>& complete = building->Building->UpgradeCompleteTime.LocalValue;
    const int64_t now = detailMenu->Services().city.Now();
    if (building->IsUpgradeRunning() || (complete && *complete > now))
        return static_cast<int>(std::max<int64_t>(0, (complete ? *complete : now) - now));
    const CConfigStaticCityBuildingItem* kind = detailMenu->StaticConfig();
    // Capped at the last level, so a building at level 10 of 10 asks for level 10 and not 11.
    // Without a static config there is no cap to apply.
    const int level = kind ? std::min(kind->MaxLevel(), building->Building->Level.LocalValue + 1)
                           : building->Building->Level.LocalValue + 1;
    return detailMenu->Services().city.GetUpgradeTime(building->Building->CityBuildingId, level);
}

// Computed anew at each call from the seconds left, so during an upgrade the price follows the
// clock, and a value read earlier may no longer hold.
int CMenuBuildingDetailSpeedupButton::Price() const {
    return CConfigStaticCityBuildingsBase::SpeedupPrice(GetUpgradeDuration());
}

bool CMenuBuildingDetailSpeedupButton::HaveCurrencyForSpeedup() const {
    return detailMenu->Services().currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) >=
           Price();
}

// The last two seconds are not for sale: with 3 seconds left it is true, with 2 it is false. It
// serves the confirmation for a running upgrade only.
bool CMenuBuildingDetailSpeedupButton::SpeedupAvailable() const {
    const CPlayerDataBuildingDecorator* building = detailMenu->DataConfig();
    return building && building->BuildingUpgradeSecondsLeft() > 2;
}

void CMenuBuildingDetailSpeedupButton::Repaint() {
    const CPlayerDataBuildingDecorator* building = detailMenu->DataConfig();
    const bool shown = building && !IsAtMaxLevel(*detailMenu, *building) && !detailMenu->IsMaxBuilderLimitReached() &&
                       !building->IsReadyForLevelUp();
    Owner().SetActive(shown);
    // A repaint closes an open confirmation even if the button stays, since the confirmation was
    // set up for the state before it, such as a start that has since become a running upgrade.
    hardCurrencyConfirm->DisableImmediately();
    if (!shown)
        return;
    // The same button either shortens a running upgrade or buys a whole one outright, and its
    // label tells which.
    speedUpText->SetText(TextOrKey(building->IsUpgradeRunning() ? "Generic.SpeedUp" : "Generic.QuickUpgrade", {}));
    // Forgetting the shown values makes the OnUpdate call below write price, look and colour again
    // in this same frame.
    shownPrice = -1;
    shownEnabled.reset();
    shownAffordable.reset();
    OnUpdate();
}

void CMenuBuildingDetailSpeedupButton::HideConfirmImmediately() {
    hardCurrencyConfirm->DisableImmediately();
}

// Follows price, enabled look and affordability separately, so a price that drops with the clock
// doesn't repaint the button's face.
void CMenuBuildingDetailSpeedupButton::OnUpdate() {
    const CPlayerDataBuildingDecorator* building = detailMenu ? detailMenu->DataConfig() : nullptr;
    if (!building)
        return;
    const int price = Price();
    if (price != shownPrice) {
        shownPrice = price;
        priceText->SetText(std::to_string(price));
    }
    const bool running = building->IsUpgradeRunning();
    // Requirements matter only for a new upgrade; once one runs, the button stays enabled even if
    // the rows are no longer completable. A merge disables it in both cases.
    const bool enabled = !((!upgradeTab->AllRequirementsAreCompletable() && !running) ||
                           building->IsReadyForLevelUp() || detailMenu->IsMergeRunning());
    if (shownEnabled != enabled) {
        shownEnabled = enabled;
        ShowEnabled(*this, *buttonImage,
                    enabled ? upgradeTab->EnabledButtonSprite() : upgradeTab->DisabledButtonSprite(), enabled);
    }
    // Lack of currency changes the look of the price and not that of the button, because a tap is
    // still useful then: it leads to the currency exchange.
    const bool affordable = HaveCurrencyForSpeedup();
    if (shownAffordable != affordable) {
        shownAffordable = affordable;
        priceLook.Show(*priceText, !affordable, CResources::Instance());
    }
}

// Sorts a tap into its cases in order: a merge refuses everything, a running upgrade is offered
// for completion, then a new one is offered for immediate purchase, then missing requirements are
// pointed out. The two purchases go through the confirmation, so nothing is spent by this tap
// alone.
void CMenuBuildingDetailSpeedupButton::button_Upgrade() {
    if (detailMenu->IsMergeRunning()) {
        CUiSimpleTooltip::ShowMain("BuildingDetail.Requirements.MergeIsRunning");
        return;
    }
    const CPlayerDataBuildingDecorator* building = detailMenu->DataConfig();
    if (!building)
        return;
    const bool enough = HaveCurrencyForSpeedup();
    const bool running = building->IsUpgradeRunning();
    // Copied into the callbacks below, which run after this method has returned.
    const CParticleSource source(&textBg->Require<RectTransform>());
    if (enough && running) {
        // Price and availability are passed as functions and not as values, so the overlay can ask
        // again while the countdown goes on.
        hardCurrencyConfirm->Set(
            {this, [this, source] { detailMenu->SpeedupUpgradeBuilding(source); }}, [this] { return Price(); },
            [this] { return SpeedupAvailable(); });
        return;
    }
    const bool completable = upgradeTab->AllRequirementsAreCompletable();
    if (enough && completable && detailMenu->CanBeBuildingUpgraded(true)) {
        // There is no availability check here, as no countdown is running that could end under the
        // open confirmation.
        hardCurrencyConfirm->Set(
            {this,
             [this, source] {
                 // The sounds belong to the confirmed purchase, so they play inside the callback
                 // and not at the first tap.
                 if (CAudioController* audio = detailMenu->Services().audio) {
                     audio->PlayClipOnShopExchange();
                     audio->PlayClip(EAudioSound::BuildingQuickUpgrade);
                 }
                 detailMenu->UpgradeBuilding(true, source);
             }},
            [this] { return Price(); }, nullptr);
        return;
    }
    if (enough && !completable) {
        upgradeTab->PulseWithNonCompletableRequirementRows();
        CUiSimpleTooltip::ShowMain("BuildingDetail.Requirements.NotCompleted");
        return;
    }
    // A tap without enough currency ends here, whether or not the requirements are met. The
    // exchange is given the whole price, not the missing part.
    if (CMenuManagerGlobal* global = detailMenu->Services().globalMenus)
        global->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, Price(), false);
}

void CMenuBuildingDetailSpeedupButton::Pulse() {
    PulseButton(*this, pulseTween);
}

// --- the builders' panel

void CMenuBuildingDetailMaxBuilderLimit::Init(CMenuBuildingDetail& menu) {
    detailMenu = &menu;
    // The go-to service is optional, but the target is set either way.
    if (CGoToController* goTo = menu.Services().goTo)
        goToButton->Init(*goTo);
    goToButton->SetGoTo(ECityBuildingId::BuildingOffice, CGoToBuilding::EBuildingFlag::BasicBuilding);
}

void CMenuBuildingDetailMaxBuilderLimit::Repaint() {
    const CPlayerDataBuildingDecorator* building = detailMenu->DataConfig();
    // Besides the reached limit, this building must have nothing of its own going on: a running
    // upgrade needs its countdown and a finished one its claim button.
    const bool shown = building && detailMenu->IsMaxBuilderLimitReached() && !building->IsReadyForLevelUp() &&
                       !building->IsUpgradeRunning();
    // Only the graphics node is switched, not this component's own node; IsShown reads the same
    // node back.
    maxBuilderLimitReachedGraphics->SetActive(shown);
    if (!shown)
        return;
    SetStaticScaleOnGoToButton(false);
    const std::array<FormatArgument, 1> arguments{FormatArgument(detailMenu->Services().city.GetMaxActiveBuilders())};
    maxBuilderLimitText->SetText(TextOrKey("Buildings.MaxBuilderLimit", arguments));
    // On the office itself there is nowhere to go.
    goToButton->BlockGoTo(building->Building->CityBuildingId == ECityBuildingId::BuildingOffice);
}

void CMenuBuildingDetailMaxBuilderLimit::SetStaticScaleOnGoToButton(bool) {
    // The text renderer here lays a text out again only when its text or size changes, never for a scale, so there is
    // no per-frame work to switch off.
}

bool CMenuBuildingDetailMaxBuilderLimit::IsShown() const {
    return maxBuilderLimitReachedGraphics->IsActiveSelf();
}

// --- the tab

void CMenuBuildingDetailTabUpgrade::Init(CMenuBuildingDetail& menu) {
    // Construct must have run before this: the input controller is dereferenced below. The camera
    // and the weekend manager are handed on as pointers.
    CMenuBuildingDetailTab::Init(menu);
    requiermentRows->Init(menu);
    rewardRows->Init(menu);
    upgradeButton->Init(menu, *this, weekendMiniEventManager);
    speedupButton->Init(menu, *this, *inputController, cameraController);
    visualsFillBar->Init(menu);
    maxBuilderLimitGraphics->Init(menu);
    CButtonDebugger::OnClickAddListener(*claimUpgradeButton,
                                        {this, &CMenuBuildingDetailTabUpgrade::button_ClaimUpgrade});
    RefreshDebugButtonsVisibility();
}

void CMenuBuildingDetailTabUpgrade::RefreshDebugButtonsVisibility() {
    if (debugButtonParent)
        debugButtonParent->SetActive(false);
}

// Repaints every part from the building's present state; without a building all stays as it was.
void CMenuBuildingDetailTabUpgrade::Repaint() {
    const CPlayerDataBuildingDecorator* building = detailMenu ? detailMenu->DataConfig() : nullptr;
    if (!building)
        return;
    // First of all, since the buttons' repaint further down asks these rows through
    // AllRequirementsAreCompletable and would otherwise judge by the previous building or level.
    requiermentRows->Repaint(UpgradeRequirements(*building));
    const CConfigStaticCityBuildingItem* kind = detailMenu->StaticConfig();
    const int level = building->Building->Level.LocalValue;
    // At level 4 the rows receive the rewards of level 4 and, for comparison, those of level 5.
    // Without a config the current ones are an empty span and the next ones null.
    const CConfigStaticCityBuildingUpgradeItem* current = kind ? kind->GetUpgradeConfigForLevel(level) : nullptr;
    const CConfigStaticCityBuildingUpgradeItem* next = kind ? kind->GetUpgradeConfigForLevel(level + 1) : nullptr;
    rewardRows->Repaint(current ? std::span(current->Rewards) : std::span<const SBuildingUpgradeReward>(),
                        next ? &next->Rewards : nullptr);
    maxBuilderLimitGraphics->Repaint();
    // The badge concerns the building office alone, and shows only while a weekend event with the
    // permit exemption is active. Without an event manager it is hidden.
    if (buildingsPermitBonus)
        buildingsPermitBonus->SetActive(
            building->Building->CityBuildingId == ECityBuildingId::BuildingOffice && weekendMiniEventManager &&
            weekendMiniEventManager->IsEventWithBoostActive(EWeekendEventBonus::BuildingPermitExemption));
    // The same test hides the upgrade and speed-up buttons in their own repaints, so claim never
    // stands beside them.
    claimUpgradeButton->Owner().SetActive(building->IsReadyForLevelUp());
    visualsFillBar->Repaint();
    upgradeButton->Repaint();
    speedupButton->Repaint();
    // Started last, when the rows already hold their new contents.
    requiermentRows->StartOpeningAnimation();
    rewardRows->StartOpeningAnimation();
}

bool CMenuBuildingDetailTabUpgrade::IsClaimShown() const {
    return claimUpgradeButton->Owner().IsActiveSelf();
}

// Pulses both buttons, and asks for the upgrade button's arrow after the speed-up button's. The
// arrows are optional; the pulses happen without them.
void CMenuBuildingDetailTabUpgrade::HighlightUpgradeButtons() {
    HighlightSpeedUpButton();
    upgradeButton->Pulse();
    if (CHintArrowController* arrows = detailMenu->HintArrowController())
        arrows->ShowAt(upgradeButton->Owner(), EArrowDirection::Down);
}

void CMenuBuildingDetailTabUpgrade::HighlightSpeedUpButton() {
    speedupButton->Pulse();
    if (CHintArrowController* arrows = detailMenu->HintArrowController())
        arrows->ShowAt(speedupButton->Owner(), EArrowDirection::Down);
}

void CMenuBuildingDetailTabUpgrade::button_ClaimUpgrade() {
    // Read before the window closes, so that the claim doesn't depend on what the window still
    // holds afterwards. The window object itself must outlive CloseMenu, since its services are
    // used on the next line.
    const int uid = detailMenu->BuildingUid();
    detailMenu->CloseMenu();
    detailMenu->Services().city.ClaimBuildingUpgrade(uid);
}

// A confirmation left open when the window was last closed must not greet the player at the next
// opening.
void CMenuBuildingDetailTabUpgrade::OnMenuOpenStart() {
    speedupButton->HideConfirmImmediately();
}

// Counterpart of the false that the panel's Repaint passes.
void CMenuBuildingDetailTabUpgrade::OnMenuOpenEnd() {
    maxBuilderLimitGraphics->SetStaticScaleOnGoToButton(true);
}

// Stops pops still under way once the window has closed and leaves the pictures at full size.
void CMenuBuildingDetailTabUpgrade::OnMenuCloseEnd() {
    visualsFillBar->KillTweens();
}

}  // namespace Brinmoor
