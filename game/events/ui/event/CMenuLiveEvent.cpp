/*
 * Runs the live event's tabbed menu: the openers hand it a locked state or a target tab,
 * MenuOpenStart picks the tab and starts listening, and MenuOpenEnd runs what had to wait for the
 * opening. While it is open, data changes go through Refresh, which redraws the top bar, the tab
 * markers and the rewards tab if that is the active one. The countdown's ticks drive the changes
 * that come with time, unlocking tabs at the start and closing at the end. MenuCloseStart undoes
 * what MenuOpenStart did to the HUD and the currency sidebar, so the two have to stay paired. The
 * rules without state are free functions that take the time as an argument.
 */
#include "game/events/ui/event/CMenuLiveEvent.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/ui/event/CBuyLiveEventMenu.h"
#include "game/events/ui/event/CMenuLiveEventChallenges.h"
#include "game/events/ui/event/CMenuLiveEventLeaderboard.h"
#include "game/pass/ui/CTransportPassExtraRewards.h"
#include "game/pass/ui/CTransportPassMenu.h"
#include "game/pass/ui/CTransportPassRewardsNavigation.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CLiveEventTabButton)
DEFINE_COMPONENT(CLiveEventRewardsContent)
DEFINE_COMPONENT(CMenuLiveEvent)

namespace {

using OrvelEngine::TextOrKey;

void Show(CanvasGroup& group, bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(group, state);
}

// The opener speaks of "unlocked" and OpenLocked of "locked", hence the negation.
void OpenLiveEventMenu(CMenuManagerGlobal& menus, bool isUnlocked) {
    menus.OpenMenu<CMenuLiveEvent>(int(EGlobalMenuId::LiveEvent), Unowned([isUnlocked](CMenuLiveEvent* menu) {
                                       if (menu)
                                           menu->OpenLocked(!isUnlocked);
                                   }));
}

void OpenLiveEventMenuOnFirstAd(CMenuManagerGlobal& menus) {
    menus.OpenMenu<CMenuLiveEvent>(int(EGlobalMenuId::LiveEvent), Unowned([](CMenuLiveEvent* menu) {
                                       if (!menu)
                                           return;
                                       menu->OpenLocked(false);
                                       // Keeps the offer from opening over the ad reward the
                                       // player is being led to. The flag stays set until the next
                                       // MenuOpenEnd uses it up.
                                       menu->DoNotPopUpPremium();
                                       // An override is meant for an opening still to come, so a
                                       // menu that is already open is switched directly.
                                       if (menu->MenuState() == OrvelEngine::EMenuState::Opened)
                                           menu->SwitchTab(CMenuLiveEvent::RewardsTab);
                                       else
                                           menu->OverrideTabIndexOnMenuOpen(CMenuLiveEvent::RewardsTab);
                                       menu->GoToFirstAd();
                                   }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenLiveEventMenu, OpenLiveEventMenu)
REGISTER_MENU_OPENER(SOpenLiveEventMenuOnFirstAd, OpenLiveEventMenuOnFirstAd)

// The rules of the menu

int LiveEventOpeningTab(bool challengesToClaim, bool passRewardsReady, bool openedLocked) {
    // Picks a tab only when the choice is clear. Opened locked gives the challenges; otherwise, if
    // just one side has something to claim, its tab wins. With both or neither the result is -1,
    // and the caller leaves the current tab alone.
    if (openedLocked || challengesToClaim != passRewardsReady)
        return passRewardsReady && !openedLocked ? CMenuLiveEvent::RewardsTab : CMenuLiveEvent::ChallengesTab;
    return -1;
}

bool LiveEventPremiumPopUpDue(bool premiumBought, bool openedLocked, int64_t lastPopUp, int64_t now) {
    if (openedLocked || premiumBought)
        return false;
    // A negative time means the offer was never shown, so it is due at once. Otherwise strictly
    // more than the interval must have passed; exactly the interval is still too soon.
    return lastPopUp < 0 || now - lastPopUp > CConfigStaticLiveEvents::EventPassPopUpInterval;
}

std::string LiveEventMenuCountdownText(int64_t now, int64_t unlockTime, int64_t lockTime) {
    if (now < unlockTime)
        return TextOrKey("LiveEvent.Button.StartsIn", {}) + " " + SOrvelTimeSpan(unlockTime - now).GetTime();
    // At the unlock second the text already counts to the lock. With the unlock at 100 and the
    // lock at 200, 99 shows 1 s to the start, 100 shows 100 s left, and from 200 on it says the
    // event has ended.
    const int64_t left = lockTime - now;
    if (left < 1)
        return TextOrKey("EventPassMenu.EventEnded", {});
    const FormatArgument time[] = {SOrvelTimeSpan(left, SOrvelTimeSpan::DefaultFormatTwoParts).GetTime()};
    return TextOrKey("TransportPassMenu.SeasonEndsIn", time);
}

// The tab buttons

void CLiveEventTabButton::Init(CTabMenuBase& menu, int index) {
    // Fetched before the base Init, so that the image is there if a state is set from within it.
    tabImage = Owner().Get<Image>();
    CTabButton::Init(menu, index);
}

void CLiveEventTabButton::SetLocked() {
    // Locks only a button marked for it, and only before the start. Without the clock or the
    // events manager the button counts as unlocked.
    isLocked = locksUntilUnlock && serverTime && liveEvents && serverTime->GetTime() < liveEvents->EventUnlockTime();
    ShowLock(isLocked);
    if (numberCG)
        Show(*numberCG, !isLocked);
}

// Puts the lock's look on top of the base state. The number is only ever hidden here; showing it
// again is left to SetLocked, so RefreshTabLocks calls that first.
void CLiveEventTabButton::SetState(ETabMenuState state) {
    CTabButton::SetState(state);
    ShowLock(state == ETabMenuState::Locked);
    if (numberCG && state == ETabMenuState::Locked)
        Show(*numberCG, false);
}

void CLiveEventTabButton::ShowLock(bool locked) {
    if (tabImage)
        tabImage->SetMaterial(locked ? UiMaterials::Grey() : nullptr);
    if (lockedCG)
        Show(*lockedCG, locked);
}

void CLiveEventTabButton::ShowTooltipOnTabLocked() {
    CUiSimpleTooltip::ShowMain(lockedTooltipLangKey.empty() ? "Generic.Tab.Locked" : lockedTooltipLangKey);
}

// The pass's tab

void CLiveEventRewardsContent::Construct(CPlayerDataLiveEventsManager& events) {
    SetAdapter(events);
}

// The menu

void CMenuLiveEvent::Construct(CMainMenu& hud, CPlayerDataLiveEventsManager& events,
                               CPlayerDataChallengesManager& challenges, CPlayerDataCurrencyManager& currencies,
                               CMenuManagerGlobal& globalMenus, const ITimeProvider& clock,
                               CHintArrowController* hintArrows, ISceneLoader* sceneLoader) {
    // The last two services come as pointers and are checked for null before use; the rest are
    // references and have to exist.
    mainMenu = &hud;
    liveEventsManager = &events;
    challengesManager = &challenges;
    currencyManager = &currencies;
    menuManager = &globalMenus;
    serverTime = &clock;
    hintArrowController = hintArrows;
    scenes = sceneLoader;
}

int CMenuLiveEvent::GetMenuId() const {
    return int(EGlobalMenuId::LiveEvent);
}

int64_t CMenuLiveEvent::Now() const {
    return serverTime->GetTime();
}

OrvelEngine::CMenuBase& CMenuLiveEvent::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Drops actions left from earlier use, so that they do not run at the end of the first
    // opening.
    openEndActions.Forget();
    premiumButtonCG = &buyPremiumButton->Owner().Require<CanvasGroup>();
    tokens->Bind(*currencyManager, &mainMenu->CurrenciesSidebar(), *liveEventsManager);
    if (titleResizer)
        titleResizer->Init();
    countdown->Init(
        [this](int64_t) {
            return LiveEventMenuCountdownText(Now(), liveEventsManager->EventUnlockTime(),
                                              liveEventsManager->EventLockTime());
        },
        {this, &CMenuLiveEvent::CountdownTick}, {this, &CMenuLiveEvent::CountdownFinished});
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    buyPremiumButton->Clicked.Add(this, &CMenuLiveEvent::OnBuy);
    // Kept apart from `listening`, which is stopped at each close: this one has to last until
    // Dispose.
    if (scenes)
        modeListening.Add(scenes->OnLoadingStart(), this, &CMenuLiveEvent::OnLoadingStart);
    if (!liveEventsManager->LeaderboardEnabled())
        HideLeaderboardTab();
    // The menu stays disabled until MenuOpenStart enables it.
    SetEnabled(false);
    initialized = true;
    return CTabMenuBase::Init(owner);
}

void CMenuLiveEvent::OnLoadingStart(EGameMode mode) {
    // The underlay may be missing, so the veil can be null. `hiddenForCrate` carries over from one
    // loading to the next whether the menu was hidden for the crate opening.
    CMenuUnderlay* const veil =
        menuManager ? menuManager->Underlay() : nullptr;
    CMenuUnderlay::HideWhileModeRuns(*this, veil, mode == EGameMode::CrateOpening, Owner().IsActiveSelf(),
                                     hiddenForCrate);
}

// Closes the gap left by the board's button by moving the other two half a button's width. The tab
// itself stays in `tabs`, so the indexes keep their meaning. Each call moves the buttons again, so
// it belongs in Init alone.
void CMenuLiveEvent::HideLeaderboardTab() {
    if (static_cast<int>(tabs.size()) <= LeaderboardTab)
        return;
    Node& board = tabs[LeaderboardTab].Button->Owner();
    // Positions are set in world space, so the local width is scaled first: a width of 300 at a
    // scale of 0.5 gives a shift of 75.
    const float shift = RectTransform::Of(board).GetRect().size.x * 0.5f * board.WorldScale().x;
    board.SetActive(false);
    for (int index : {RewardsTab, ChallengesTab}) {
        Node& button = tabs[index].Button->Owner();
        button.SetPosition(button.Position() + Vec3(shift, 0, 0));
    }
}

// The flag also serves later steps: MenuOpenStart uses it to choose the tab, and TryPopUpPremium
// to hold back the offer.
void CMenuLiveEvent::OpenLocked(bool locked) {
    notYetUnlocked = locked;
    if (locked)
        OverrideTabIndexOnMenuOpen(ChallengesTab);
    RefreshTabLocks();
}

void CMenuLiveEvent::RefreshTabLocks() {
    for (int index : {RewardsTab, LeaderboardTab}) {
        if (index >= static_cast<int>(tabs.size()))
            continue;
        CTabButton& button = *tabs[index].Button;
        button.SetLocked();
        // The active tab keeps its state, because Inactive or Locked would make the open tab look
        // closed. The others go back to Inactive once their lock is gone, which is how they open
        // at the event's start.
        if (!button.IsActiveTab())
            button.SetState(button.IsLocked() ? ETabMenuState::Locked : ETabMenuState::Inactive);
    }
}

void CMenuLiveEvent::MenuOpenStart() {
    mainMenu->HideAllButtonsAnim(true, nullptr);
    // The running event's banner, colour and tokens; an event may have followed another since the last opening.
    SetLiveEventLooks(Owner());
    RefreshTabLocks();
    CTabMenuBase::MenuOpenStart();
    SetEnabled(true);
    // Starts from an empty list at each opening; otherwise listeners would pile up and one change
    // would refresh several times.
    listening.Stop();
    listening.Add(liveEventsManager->OnChange, this, [this] { RefreshOnChange(); });
    listening.Add(currencyManager->OnChange, this, [this] { Refresh(); });
    listening.Add(challengesManager->OnChallengeUpdated, this, [this] { Refresh(); });
    listening.Add(challengesManager->OnChallengeChanged, this,
                  [this](std::shared_ptr<CChallengeDataDecorator>) { Refresh(); });
    // Comes after the base opening, so that the active tab it compares with is already set. A
    // result of -1, or the tab already shown, switches nothing.
    const int tab = LiveEventOpeningTab(challengesManager->HasChallengesToClaim(EChallengeType::Event),
                                        liveEventsManager->RewardsReady() > 0, notYetUnlocked);
    if (tab >= 0 && tab != CurrentActiveTab())
        SwitchTab(tab);
    tokens->EnableParticles(true);
    tokens->OnUnhidden();
    // The menu has its own token counter, so the sidebar's is turned off until MenuCloseStart
    // turns it on again.
    mainMenu->CurrenciesSidebar().DisableCurrency(ECurrency::EventToken);
    Refresh();
}

void CMenuLiveEvent::RefreshOnChange() {
    if (Owner().IsActive())
        Refresh();
}

void CMenuLiveEvent::Refresh() {
    SetTopBar();
    SetMarkers(true);
    // The rewards are redrawn only while their tab is active.
    if (CurrentActiveTab() == RewardsTab)
        if (CTransportPassRewardsContent* const rewards = RewardsContent())
            rewards->Refresh();
}

void CMenuLiveEvent::SetTopBar() {
    Show(*premiumButtonCG, !liveEventsManager->IsPremiumEnabled());
    // By the key, so that the name follows the language.
    std::string key = fmt::format("LiveEvent.{}.Name", static_cast<int>(liveEventsManager->ActiveLiveEvent()));
    // The key is built from the event's number, so an event numbered 3 reads "LiveEvent.3.Name".
    // The last key is remembered, and the texts are set only when another event takes over.
    if (key != shownTitleKey) {
        const std::string title = TextOrKey(key, {});
        for (Platform::Text* text : {eventTitle.Get(), menuTitle.Get()})
            if (text) {
                text->SetKey(key);
                text->SetText(title);
            }
        shownTitleKey = std::move(key);
    }
    if (titleResizer)
        titleResizer->Resize();
    countdown->SetTargetTime(liveEventsManager->EventLockTime());
    countdown->SetEnabled(true);
}

// Sets the three tab markers from the current data. With `active` false each function gives zero,
// which is how MenuCloseStart clears them.
void CMenuLiveEvent::SetMarkers(bool active) {
    CUiMarkerManager& markers = mainMenu->MarkerManager();
    markers.SetMarker(
        [this, active] {
            return active && Now() >= liveEventsManager->EventUnlockTime() ? liveEventsManager->RewardsReady() : 0;
        },
        rewardsMarker, *rewardsMarkerHolder, EUiMarkerType::Critical, EUiMarkerTextType::Number);
    // The plain sum and the marker take turns. This has to follow SetMarker, which receives
    // `rewardsMarker` and may set or clear it.
    if (rewardsSumNumber)
        Show(*rewardsSumNumber, rewardsMarker == nullptr);
    markers.SetMarker(
        [this, active] {
            // Challenges can be claimed only between the start and the lock, while the pass
            // rewards above still count after the lock.
            if (!active || Now() < liveEventsManager->EventUnlockTime() || liveEventsManager->IsLocked())
                return 0;
            return challengesManager->ChallengesToClaim(EChallengeType::Event);
        },
        challengesMarker, *challengesMarkerHolder, EUiMarkerType::Critical, EUiMarkerTextType::Number);
    markers.SetMarker(
        [this, active] {
            // A mark, not a count: it shows once the board has locked with players on it and the
            // reward has not been claimed.
            return active && liveEventsManager->LeaderboardEnabled() && liveEventsManager->IsLocked() &&
                           !liveEventsManager->LeaderboardRewardClaimed() &&
                           !liveEventsManager->LeaderboardPlayers().empty()
                       ? 1
                       : 0;
        },
        leaderboardMarker, *leaderboardMarkerHolder, EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark);
    if (challengesSumNumber) {
        const std::string count = fmt::format("{}", challengesManager->ActiveChallenges(EChallengeType::Event));
        if (challengesSumNumber->GetText() != count)
            challengesSumNumber->SetText(count);
    }
}

// The countdown runs to the lock, so the present second is found by going back from it. With the
// unlock at 400 and the lock at 1000, 600 s left means 400, the moment of the start.
void CMenuLiveEvent::CountdownTick(int64_t secondsLeft) {
    const int64_t now = liveEventsManager->EventLockTime() - secondsLeft;
    if (now == liveEventsManager->EventUnlockTime()) {
        RefreshTabLocks();
        // Withdraws the challenges tab that OpenLocked had forced, since the other tabs are open
        // from now on.
        OverrideTabIndexOnMenuOpen(-1);
        SetMarkers(true);
        SetTopBar();
        if (auto* const buy = menuManager->GetMenu<CBuyLiveEventMenu>(int(EGlobalMenuId::LiveEventBuyPremium)))
            buy->OnCountdownRefresh();
    }
    // The end lies after the lock, so it is reached with a negative `secondsLeft`: a lock at 1000
    // and an end at 1600 give -600. Unlike the equality above, this also catches a tick that comes
    // late. The purchase menu is closed along with this one.
    if (now >= liveEventsManager->EventEndTime()) {
        QueuCloseThisMenu();
        if (auto* const buy = menuManager->GetMenu<CBuyLiveEventMenu>(int(EGlobalMenuId::LiveEventBuyPremium)))
            if (buy->MenuState() == OrvelEngine::EMenuState::Opening ||
                buy->MenuState() == OrvelEngine::EMenuState::Opened)
                buy->QueuCloseThisMenu();
    }
}

void CMenuLiveEvent::MenuOpenEnd() {
    // The flag is read and cleared in one step, so it holds back the offer for one opening only.
    if (!std::exchange(doNotPopUpPremium, false))
        TryPopUpPremium();
    CTabMenuBase::MenuOpenEnd();
    // Runs what GoToFirstAd and the like left waiting; it follows the base call, when the opening
    // is complete.
    openEndActions.OpeningEnded();
    if (auto* const board = GetTab<CMenuLiveEventLeaderboardContent>(LeaderboardTab))
        board->OnMenuOpened();
}

void CMenuLiveEvent::TryPopUpPremium() {
    // The default of -1 stands for "never shown" in LiveEventPremiumPopUpDue.
    const int64_t last = OrvelEngine::CPlayerPrefsX::GetLong(LastBuyPopUpKey, -1);
    const int64_t now = Now();
    if (!LiveEventPremiumPopUpDue(liveEventsManager->IsPremiumEnabled(), notYetUnlocked, last, now))
        return;
    OnBuy();
    // Stored in the player's preferences, so the interval also counts across sessions. It is
    // written only when the offer was really opened.
    OrvelEngine::CPlayerPrefsX::SetLong(LastBuyPopUpKey, now);
}

void CMenuLiveEvent::MenuCloseStart() {
    // Stopped first, so that no change arriving during the close can bring back the markers
    // cleared below.
    listening.Stop();
    countdown->SetEnabled(false);
    tokens->EnableParticles(false);
    mainMenu->CurrenciesSidebar().EnableCurrency(ECurrency::EventToken);
    SetMarkers(false);
    CTabMenuBase::MenuCloseStart();
    mainMenu->HideAllButtonsAnim(false, nullptr);
}

void CMenuLiveEvent::MenuCloseEnd() {
    // What waited for an opening cut short is not the next opening's.
    openEndActions.Forget();
    tokens->OnHidden();
    CTabMenuBase::MenuCloseEnd();
    SetEnabled(false);
}

// The player may have bought the premium pass in the menu that just closed, so the buy button and
// the rewards are brought up to date.
void CMenuLiveEvent::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    if (Owner().IsActive() && closedMenu.GetMenuId() == int(EGlobalMenuId::LiveEventBuyPremium))
        Refresh();
    CTabMenuBase::OnOtherMenuClosed(closedMenu);
}

void CMenuLiveEvent::GoToFirstAd() {
    const auto go = [this] {
        if (CTransportPassRewardsContent* const rewards = RewardsContent())
            rewards->ShowGoToOnFirstAd();
    };
    // During an opening the rewards list may not be ready to scroll, so the action waits for
    // OpeningEnded in MenuOpenEnd.
    openEndActions.Run(*this, Action(this, go));
}

void CMenuLiveEvent::HighlightPremium() {
    if (hintArrowController)
        hintArrowController->ShowAt(premiumButtonHintTarget->Owner(), EArrowDirection::Up);
    CUiSimpleTooltip::ShowMain("Menu.LiveEvent.BuyPremium");
}

void CMenuLiveEvent::SkipTier(RectTransform& button) {
    // Tiers are sold only while the event runs; after its lock the earned ones stay claimable, and a purchase would
    // be refused, which stops the game. The skip buttons go at the lock, but a confirmation may be open across it.
    if (!liveEventsManager->SellsTiers()) {
        CUiSimpleTooltip::ShowMain("EventPassMenu.EventEnded");
        return;
    }
    const int price = liveEventsManager->TierUnlockHardCurrencyPrice();
    // Compares with the local balance. A balance equal to the price is enough: at a price of 50,
    // having 50 skips the tier and 49 opens the currency exchange instead.
    if (currencyManager->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < price) {
        menuManager->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price, false);
        return;
    }
    // The pressed button is passed on as the source of the particles.
    liveEventsManager->SkipTier(CParticleSource(&button));
    if (CurrentActiveTab() == RewardsTab)
        if (CTransportPassRewardsContent* const rewards = RewardsContent())
            rewards->Refresh();
}

void CMenuLiveEvent::OnAdFinished() {
    if (Owner().IsActive())
        Refresh();
}

void CMenuLiveEvent::OnBuy() {
    menuManager->Open<SOpenBuyPremiumLiveEvent>();
}

// Can be called more than once: the flag lets only the first call after Init do the work. The
// buttons are checked for null because they may already be gone when this runs from OnDestroy.
void CMenuLiveEvent::Dispose() {
    if (!initialized)
        return;
    initialized = false;
    for (Button* button : {closeButton.Get(), buyPremiumButton.Get()})
        if (button)
            button->Clicked.RemoveAllOf(*this);
    listening.Stop();
    modeListening.Stop();
}

void CMenuLiveEvent::OnDestroy() {
    // Our own listeners go first, before the base tears down the tabs that their callbacks use.
    Dispose();
    CTabMenuBase::OnDestroy();
}

}  // namespace Brinmoor
