/*
 * Opens and runs the pass's menu: the functions behind its openers, the token counter, the top bar
 * with the countdown, the badges on the tabs, and the tabbed menu that ties them together. The
 * menu initialises its parts once; MenuOpenStart then refreshes them and starts listening to the
 * pass, and MenuCloseEnd takes that back. Changes of data lead to Refresh, which repaints the bar,
 * the badges and the tab in view. Work that needs the menu fully open waits in openEndActions
 * until MenuOpenEnd. A cover hides the contents while new data loads around the season's end.
 */
#include "game/pass/ui/CTransportPassMenu.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

/// Shown, or neither seen nor taking taps.
static void Show(CanvasGroup& group, bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(group, state);
}
using namespace ServerData;

DEFINE_COMPONENT(CTransportPassTokensDisplay)
DEFINE_COMPONENT(CTransportPassMenuTopBar)
DEFINE_COMPONENT(CTransportPassMenuMarkersController)
DEFINE_COMPONENT(CTransportPassMenu)

namespace {

/// The open menu goes to the tab; one still opening shows it first.
void ShowTab(CTransportPassMenu& menu, int tab) {
    if (menu.MenuState() == OrvelEngine::EMenuState::Opened)
        menu.SwitchTab(tab);
    else
        menu.OverrideTabIndexOnMenuOpen(tab);
}

void OpenTransportPass(CMenuManagerCity& menus, bool goToChallenges, bool goToRewards) {
    menus.OpenMenu<CTransportPassMenu>(
        int(ECityMenuId::TransportPass), Unowned([goToChallenges, goToRewards](CTransportPassMenu* menu) {
            if (!menu)
                return;
            // The tab's index is valid only when the list is longer than it. Without that tab a
            // request for the challenges falls back to the rewards, and with neither flag set the
            // menu keeps its own choice of tab.
            const bool challengesBuilt = menu->Tabs().size() > CTransportPassMenu::ChallengesTab;
            if (goToChallenges && challengesBuilt) {
                // Keeps the purchase offer from covering the challenges the player asked for;
                // MenuOpenEnd uses this refusal up.
                menu->ForcePopUpPremium(false);
                ShowTab(*menu, CTransportPassMenu::ChallengesTab);
            } else if (goToRewards || goToChallenges) {
                ShowTab(*menu, CTransportPassMenu::RewardsTab);
            }
        }));
}

/// Opens the pass on its rewards, with no premium pop-up over them, and goes on there with `then`.
void OpenTransportPassOnRewards(CMenuManagerCity& menus, void (CTransportPassMenu::*then)()) {
    menus.OpenMenu<CTransportPassMenu>(
        int(ECityMenuId::TransportPass), Unowned([then](CTransportPassMenu* menu) {
            if (!menu)
                return;
            menu->ForcePopUpPremium(false);
            // The tab comes before `then`, whose work is on the rewards content.
            ShowTab(*menu, CTransportPassMenu::RewardsTab);
            (menu->*then)();
        }));
}

void OpenTransportPassOnFirstAd(CMenuManagerCity& menus) {
    OpenTransportPassOnRewards(menus, &CTransportPassMenu::GoToFirstAd);
}

void OpenTransportPassOnLastFreeReward(CMenuManagerCity& menus) {
    OpenTransportPassOnRewards(menus, &CTransportPassMenu::ShowLastFreeReward);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenTransportPass, OpenTransportPass)
REGISTER_MENU_OPENER(SOpenTransportPassOnFirstAd, OpenTransportPassOnFirstAd)
REGISTER_MENU_OPENER(SOpenTransportPassOnLastFreeReward, OpenTransportPassOnLastFreeReward)

// The tokens display

STransportPassTokens TransportPassTokens(int tokens, int tiers, int normalStep, int extraStep, int extraCount) {
    STransportPassTokens shown;
    // The first tier stands at zero tokens, so 30 tiers of 100 end at 2900. normalStep must be
    // above zero, as it divides below, and so must extraStep when there are extra tiers.
    const int normalEnd = normalStep * std::max(tiers - 1, 0);
    const bool extra = extraCount > 0;
    shown.pastNormalTrack = tokens >= normalEnd;
    // Progress restarts at each tier: 250 tokens show 50 of 100. Past the end it is counted from
    // there in extra steps, so 3150 tokens with extra tiers of 200 show 250 % 200 = 50 of 200.
    shown.progress = tokens < normalEnd ? tokens % normalStep : (tokens - normalEnd) % (extra ? extraStep : normalStep);
    // At the very end the remainder would be 0 and the bar would look empty, so it is set to a
    // full step. With 5 extra tiers of 200 this starts at 3900 tokens; with none, at 2900.
    if (tokens >= normalEnd + extraCount * extraStep)
        shown.progress = extra ? extraStep : normalStep;
    shown.step = shown.pastNormalTrack && extra ? extraStep : normalStep;
    // Plus one as tiers count from 1, and one more for the next: 250 tokens have reached tier 3,
    // so 250 / 100 + 2 = 4. Past the last tier the number stays at the last.
    shown.nextTier = std::clamp(tokens / normalStep + 2, 1, std::max(tiers, 1));
    return shown;
}

void CTransportPassTokensDisplay::Bind(CPlayerDataCurrencyManager& currencyManager, CCurrenciesSidebar* sidebar,
                                       ITransportPassRewardsAdapter& passAdapter) {
    // Set before Init, since SetValue draws nothing while there is no adapter.
    adapter = &passAdapter;
    // The count is of the pass's own tokens, whichever pass the display serves.
    const ECurrency tokens =
        adapter->GetTokensType() == ECurrency::None ? ECurrency::TransportToken : adapter->GetTokensType();
    SetCurrency(tokens, CParticleAmounts::CurrencyToParticles(tokens));
    Init(currencyManager, nullptr, sidebar);
    adapter->OnChangeAddListener({this, &CTransportPassTokensDisplay::SetDisplayVisible});
    // The listener hears only later changes, so the present state is applied at once.
    SetDisplayVisible();
}

void CTransportPassTokensDisplay::OnDestroy() {
    // The display may be destroyed without ever being bound. The listener must go while this
    // object still exists, hence before the base's own teardown.
    if (adapter)
        adapter->OnChangeRemoveListener({this, &CTransportPassTokensDisplay::SetDisplayVisible});
    CCurrencyDisplay::OnDestroy();
}

bool CTransportPassTokensDisplay::MaxReached() const {
    // Compares the amount last given to SetValue with the end of the whole track: 29 * 100 + 5 *
    // 200 = 3900 for 30 tiers and 5 extra ones. Bind must have run.
    const int tiers = static_cast<int>(adapter->GetFreeRewards().size());
    return value >= adapter->NormalRewardStep() * std::max(tiers - 1, 0) +
                        adapter->ExtraRewardsCount() * adapter->ExtraRewardStep();
}

void CTransportPassTokensDisplay::SetValue(int amount) {
    // The amount is kept even before Bind; only the drawing needs the adapter.
    KeepValue(amount);
    value = amount;
    if (!adapter)
        return;
    const int tiers = static_cast<int>(adapter->GetFreeRewards().size());
    const bool extra = !adapter->ExtraRewards().empty();
    // With an empty list of extra rewards their count goes in as 0, so the track ends at its last
    // normal tier whatever count the adapter gives.
    const STransportPassTokens shown =
        TransportPassTokens(amount, tiers, adapter->NormalRewardStep(), adapter->ExtraRewardStep(),
                            extra ? adapter->ExtraRewardsCount() : 0);
    std::string progressText = fmt::format("{}/{}", shown.progress, shown.step);
    // The texts are written only when they change, here and for the tier's number below.
    if (progressText != shownProgress) {
        ValueText().SetText(progressText);
        shownProgress = std::move(progressText);
    }
    // The three conditions exclude each other: the next tier's number on the normal track, the key
    // past it when extra rewards follow, the flag when none do.
    if (nextTierCG)
        Brinmoor::Show(*nextTierCG, !shown.pastNormalTrack);
    if (keyCG)
        Brinmoor::Show(*keyCG, shown.pastNormalTrack && extra);
    if (finishFlagCG)
        Brinmoor::Show(*finishFlagCG, shown.pastNormalTrack && !extra);
    if (shown.nextTier != shownNextTier) {
        shownNextTier = shown.nextTier;
        nextTierText->SetText(fmt::format("{}", shown.nextTier));
    }
    // Set without notifying, so the slider's listeners do not take the repaint for a change of
    // value.
    if (slider)
        slider->SetValueWithoutNotify(shown.step > 0 ? static_cast<float>(shown.progress) / shown.step : 0.f);
}

void CTransportPassTokensDisplay::SetDisplayVisible() {
    SetVisible(!adapter || !adapter->IsCompleted(true));
}

// The top bar

std::string CTransportPassMenuTopBar::CountdownText(int64_t secondsLeft) {
    // A season already over counts as 0 seconds rather than a negative time. If the translation or
    // its text is absent, the bare time is shown.
    const std::string time =
        SOrvelTimeSpan(std::max<int64_t>(secondsLeft, 0), SOrvelTimeSpan::DefaultFormatTwoParts).GetTime();
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    return translation ? translation->GetText("TransportPassMenu.SeasonEndsIn", time).value_or(time) : time;
}

void CTransportPassMenuTopBar::Init(CTransportPassMenu& menu) {
    parentMenu = &menu;
    // Set uses this group without a check, so Init has to come before the first Set.
    premiumButtonCG = &buyPremiumButton->Owner().Require<CanvasGroup>();
    countdown->Init(&CTransportPassMenuTopBar::CountdownText, {}, {});
    buyPremiumButton->Clicked.Add(this, [this] { parentMenu->OnBuy(); });
    tokens->Bind(*currencies, &mainMenu->CurrenciesSidebar(), *transportPass);
}

void CTransportPassMenuTopBar::Set() {
    Show(*premiumButtonCG, !transportPass->PremiumEnabled());
    // The season's number is rewritten only when a new season has come.
    if (transportPass->SeasonId() != currentSeasonId) {
        currentSeasonId = transportPass->SeasonId();
        seasonNumber->SetText(fmt::format("{}", currentSeasonId));
    }
    countdown->SetTargetTime(transportPass->SeasonEndTime());
    // SetActive(false) stops the countdown and SetActive(true) does not start it again; this line
    // does, on each Refresh of the menu.
    countdown->SetEnabled(true);
}

void CTransportPassMenuTopBar::SetActive(bool state) {
    // While the bar shows the tokens, the HUD's side bar does not fly them too.
    if (state)
        tokens->OnUnhidden();
    else
        tokens->OnHidden();
    tokens->EnableParticles(state);
    if (!state)
        countdown->SetEnabled(false);
}

void CTransportPassMenuTopBar::Dispose() {
    // The reference may already be empty at teardown.
    if (buyPremiumButton)
        buyPremiumButton->Clicked.RemoveAllOf(*this);
}

// The badges

void CTransportPassMenuMarkersController::Init() {
    // One buffer serves each count of unseen challenges, so counting need not allocate a list each
    // time.
    tempChallenges.reserve(10);
    challengesSumNumberText = challengesSumNumber->Owner().GetInChildren<Text>(Search::IncludeInactive);
    rewardsSumNumberText = rewardsSumNumber->Owner().GetInChildren<Text>(Search::IncludeInactive);
}

bool CTransportPassMenuMarkersController::AnyChallengeToClaim() const {
    return challenges->HasChallengesToClaim(EChallengeType::Daily) ||
           challenges->HasChallengesToClaim(EChallengeType::Seasonal);
}

int CTransportPassMenuMarkersController::UnseenDailyChallenges() const {
    challenges->GetChallengesByType(EChallengeType::Daily, tempChallenges);
    const auto unseen = std::ranges::count_if(
        tempChallenges, [](const std::shared_ptr<CChallengeDataDecorator>& item) { return !item->IsChallengeSeen(); });
    // Emptied after the count so that the buffer holds no challenges alive between calls; its
    // capacity stays.
    tempChallenges.clear();
    return static_cast<int>(unseen);
}

void CTransportPassMenuMarkersController::SetMarkers(bool pActive) {
    CUiMarkerManager& manager = mainMenu->MarkerManager();
    // The badge's count is passed as a function, and an inactive menu counts 0. SetMarker also
    // updates rewardsMarker, which the next statement reads: the plain total shows only while
    // there is no badge.
    manager.SetMarker([this, pActive] { return pActive ? transportPass->RewardsReady() : 0; }, rewardsMarker,
                      *rewardsMarkerHolder, EUiMarkerType::Critical, EUiMarkerTextType::Number);
    Show(*rewardsSumNumber, rewardsMarker == nullptr);
    if (rewardsSumNumberText)
        rewardsSumNumberText->SetText(fmt::format("{}", transportPass->GetFreeRewards().size()));
    manager.SetMarker(
        [this, pActive] {
            // Daily and seasonal claims share one badge: 2 daily and 1 seasonal show 3.
            return pActive ? challenges->ChallengesToClaim(EChallengeType::Daily) +
                                 challenges->ChallengesToClaim(EChallengeType::Seasonal)
                           : 0;
        },
        challengesMarker, *challengesMarkerHolder, EUiMarkerType::Critical, EUiMarkerTextType::Number);
    // Has to follow the claim badge, as the plain number of challenges depends on whether that
    // badge is there.
    SetChallengesMarker();
}

void CTransportPassMenuMarkersController::SetChallengesMarker() {
    // The exclamation mark shares its holder with the claim badge, so it counts 0 while anything
    // waits to be claimed. It reads the field `active` and not SetMarkers' argument.
    mainMenu->MarkerManager().SetMarker(
        [this] { return !active || AnyChallengeToClaim() ? 0 : UnseenDailyChallenges(); }, newChallengesMarker,
        *challengesMarkerHolder, EUiMarkerType::Info, EUiMarkerTextType::ExclamationMark);
    Show(*challengesSumNumber, !challengesMarker && !newChallengesMarker);
    if (challengesSumNumberText)
        challengesSumNumberText->SetText(fmt::format("{}", challenges->ActiveChallenges(EChallengeType::Daily)));
}

void CTransportPassMenuMarkersController::SetActive(bool state) {
    // Stored first, because SetMarkers goes on to SetChallengesMarker, which reads the field.
    active = state;
    SetMarkers(state);
    // Stopped before anything is added, so activating twice in a row does not leave each listener
    // there twice.
    listening.Stop();
    if (!state)
        return;
    listening.Add(challenges->OnChallengeUpdated, this, [this] { SetMarkers(true); });
    listening.Add(progress->OnLevelChanged, this, [this](int) { SetMarkers(true); });
    // Seeing an unlocked challenge alters only the exclamation mark and the plain number, so the
    // claim badges are left alone.
    listening.Add(challenges->OnChallengeUnlockSeen, this, [this] { SetChallengesMarker(); });
}

void CTransportPassMenuMarkersController::Dispose() {
    listening.Stop();
}

// The menu

void CTransportPassMenu::Construct(CPlayerDataTransportPassManager& pass, CPlayerDataCurrencyManager& currencyManager,
                                   CMenuManagerGlobal& globalMenus, CPlayerDataProgressManager& progressManager,
                                   CPlayerDataRefreshUserManager& refreshManager, CMainMenu& hud,
                                   const ITimeProvider& clock) {
    // Only addresses are kept: these objects must outlive the menu and be set before Init, which
    // subscribes to refreshUser.
    transportPass = &pass;
    currencies = &currencyManager;
    menus = &globalMenus;
    progress = &progressManager;
    refreshUser = &refreshManager;
    mainMenu = &hud;
    serverTime = &clock;
}

int64_t CTransportPassMenu::Now() const {
    // The season's end and the pop-up's interval are both measured on this one clock.
    return serverTime->GetTime();
}

OrvelEngine::CMenuBase& CTransportPassMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    openEndActions.Forget();
    markers->Init();
    topBar->Init(*this);
    // These two stay on while the menu is closed, unlike the listener on the pass, which lives
    // from opening to closing. Dispose stops them.
    listening.Add(refreshUser->OnNewDataLoadStart, this, [this] { OnNewDataLoadStart(); });
    listening.Add(refreshUser->OnNewDataLoaded, this, [this] { OnNewDataLoaded(); });
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    // Disabled until MenuOpenStart.
    SetEnabled(false);
    initialized = true;
    return CTabMenuBase::Init(owner);
}

bool CTransportPassMenu::CanBeClosedByEscape() const {
    // The pass's tutorial holds the menu until the player has seen it through.
    return CTabMenuBase::CanBeClosedByEscape() &&
           progress->TutorialStateStateTransportPass() > ETutorialStateTransportPass::Started;
}

void CTransportPassMenu::MenuOpenStart() {
    // The window covers the screen, the HUD's buttons with it.
    mainMenu->HideAllButtonsAnim(true, nullptr);
    CTabMenuBase::MenuOpenStart();
    SetEnabled(true);
    Refresh();
    markers->SetActive(true);
    // The flag keeps the listener single if the menu opens again before MenuCloseEnd has removed
    // it.
    if (!listeningToPass) {
        transportPass->OnChange.AddListener(this, &CTransportPassMenu::RefreshOnDataChange);
        listeningToPass = true;
    }
    topBar->SetActive(true);
    // The top bar shows the tokens while the menu is open; MenuCloseEnd gives them back to the
    // side bar.
    mainMenu->CurrenciesSidebar().DisableCurrency(ECurrency::TransportToken);
}

void CTransportPassMenu::Refresh() {
    topBar->Set();
    if (expiredCG)
        Show(*expiredCG, false);
    markers->SetMarkers(true);
    // Only the tab in view is repainted, and its content may be null.
    if (CurrentActiveTab() == RewardsTab)
        if (CTransportPassRewardsContent* const rewards = RewardsContent())
            rewards->Refresh();
    if (CurrentActiveTab() == ChallengesTab)
        if (CTransportPassMenuChallenges* const challenges = ChallengesContent())
            challenges->OnMenuOpenStart();
}

void CTransportPassMenu::RefreshOnDataChange() {
    // A change that arrives while the object is inactive is dropped here; OnEnable makes up for it
    // with a refresh of its own.
    if (Owner().IsActive())
        Refresh();
}

void CTransportPassMenu::OnEnable() {
    // Before Init the top bar has not looked up its button's group, and a refresh would use it.
    if (initialized && IsActive())
        RefreshOnDataChange();
}

void CTransportPassMenu::MenuOpenEnd() {
    // forcePopUpPremium has three states: unset leaves the pop-up to its interval, true forces it,
    // and false suppresses it for this opening alone and is then cleared.
    if (!forcePopUpPremium || *forcePopUpPremium)
        TryPopUpBuy();
    else
        forcePopUpPremium.reset();
    CTabMenuBase::MenuOpenEnd();
    // Lets the work queued by GoToFirstAd and ShowLastFreeReward go ahead, now that the base has
    // finished opening.
    openEndActions.OpeningEnded();
}

void CTransportPassMenu::TryPopUpBuy() {
    const int64_t last = OrvelEngine::CPlayerPrefsX::GetLong(LastBuyPopUpKey, -1);
    const int64_t now = Now();
    // A missing key reads as -1 and counts as due. With an interval of 3600, for example, a pop-up
    // at 10000 is due again at 13601 but not at 13600.
    const bool due = last < 0 || now - last > CConfigStaticTransportPass::TransportPassPopUpInterval;
    // A forced pop-up ignores both the interval and an already active premium, and it restarts the
    // interval like an ordinary one.
    if ((forcePopUpPremium && *forcePopUpPremium) || (!transportPass->PremiumEnabled() && due)) {
        OnBuy();
        OrvelEngine::CPlayerPrefsX::SetLong(LastBuyPopUpKey, now);
        forcePopUpPremium.reset();
    }
}

void CTransportPassMenu::MenuCloseStart() {
    CTabMenuBase::MenuCloseStart();
    mainMenu->HideAllButtonsAnim(false, nullptr);
}

void CTransportPassMenu::MenuCloseEnd() {
    // What waited for an opening cut short is not the next opening's.
    openEndActions.Forget();
    markers->SetActive(false);
    topBar->SetActive(false);
    CTabMenuBase::MenuCloseEnd();
    // The counterpart of MenuOpenStart; the flag makes a close without a matching open harmless.
    if (listeningToPass) {
        transportPass->OnChange.RemoveListener(this, &CTransportPassMenu::RefreshOnDataChange);
        listeningToPass = false;
    }
    mainMenu->CurrenciesSidebar().EnableCurrency(ECurrency::TransportToken);
    SetEnabled(false);
}

void CTransportPassMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    // The purchase may have switched premium on, so the menu repaints. Menu ids are plain numbers,
    // so the manager is compared as well to tell this menu from one of another manager.
    if (IsActive() && closedMenu.GetMenuId() == int(ECityMenuId::TransportPassBuyPremium) &&
        closedMenu.Manager() == Manager())
        Refresh();
    CTabMenuBase::OnOtherMenuClosed(closedMenu);
}

void CTransportPassMenu::GoToFirstAd() {
    // The rewards content is looked up when the action runs, not when it is queued, and nothing
    // happens if there is none by then.
    const auto go = [this] {
        if (CTransportPassRewardsContent* const rewards = RewardsContent())
            rewards->ShowGoToOnFirstAd();
    };
    openEndActions.Run(*this, Action(this, go));
}

void CTransportPassMenu::ShowLastFreeReward() {
    const auto go = [this] {
        if (CTransportPassRewardsContent* const rewards = RewardsContent())
            rewards->ScrollToEndAndPunchFreeReward();
    };
    openEndActions.Run(*this, Action(this, go));
}

void CTransportPassMenu::ShowGoToOnAllDailyChallenges(bool wasOpen) {
    CTransportPassMenuChallenges* const challenges = ChallengesContent();
    if (!challenges)
        return;
    challenges->ShowGoToOnAllDailyChallenges(wasOpen ? 0.f : 1.f);
}

void CTransportPassMenu::SkipTier(RectTransform& buttonTransform) {
    const int price = transportPass->TierUnlockHardCurrencyPrice();
    // A balance equal to the price is enough. With less, the exchange menu opens for the price and
    // the tier is not skipped; the player has to ask again.
    if (currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < price) {
        menus->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price, false);
        return;
    }
    transportPass->SkipTier(CParticleSource(&buttonTransform));
    if (CurrentActiveTab() == RewardsTab)
        if (CTransportPassRewardsContent* const rewards = RewardsContent())
            rewards->Refresh();
    if (CurrentActiveTab() == ChallengesTab)
        if (CTransportPassMenuChallenges* const challenges = ChallengesContent())
            challenges->OnMenuOpenStart();
}

void CTransportPassMenu::OnAdStarted() {
    isAdRunning = true;
    UpdateCover();
}

void CTransportPassMenu::OnAdFinished() {
    // Cleared before UpdateCover, so that a data load still under way covers the contents as soon
    // as the ad is over.
    isAdRunning = false;
    UpdateCover();
    if (IsActive())
        Refresh();
}

void CTransportPassMenu::OnBuy() {
    // The purchase menu belongs to the city's menus; under another manager this does nothing.
    if (auto* const city = dynamic_cast<CMenuManagerCity*>(Manager()))
        city->Open<SOpenBuyTransportPass>();
}

void CTransportPassMenu::OnNewDataLoadStart() {
    // Only a load near the season's end, or after it when the difference is negative, brings up
    // the cover. With a window of 30, for instance, 20 seconds left cover the contents and 31 do
    // not.
    if (transportPass->SeasonEndTime() - Now() <= RefreshCoverSeconds) {
        refreshInProgress = true;
        UpdateCover();
    }
}

void CTransportPassMenu::OnNewDataLoaded() {
    // Loads that brought up no cover are ignored here.
    if (!refreshInProgress)
        return;
    refreshInProgress = false;
    UpdateCover();
    if (IsActive())
        Refresh();
}

void CTransportPassMenu::UpdateCover() {
    // The contents are hidden only when a covered load is under way, the menu is active and no ad
    // is running. The result holds until the next call, so each change of the two flags is
    // followed by one.
    Show(*contentsCG, !(refreshInProgress && IsActive() && !isAdRunning));
}

void CTransportPassMenu::Dispose() {
    if (!initialized)
        return;
    // Makes a second Dispose do nothing and stops OnEnable from refreshing after teardown.
    initialized = false;
    listening.Stop();
    if (closeButton)
        closeButton->Clicked.RemoveAllOf(*this);
    // Needed when the menu is destroyed while open, as MenuCloseEnd has not removed the listener
    // then.
    if (listeningToPass)
        transportPass->OnChange.RemoveListener(this, &CTransportPassMenu::RefreshOnDataChange);
    listeningToPass = false;
    markers->Dispose();
}

void CTransportPassMenu::OnDestroy() {
    Dispose();
    CTabMenuBase::OnDestroy();
}

}  // namespace Brinmoor
