/// The running live event's menu (global menu 56): a top bar with the event's name, its time left, the event tokens
/// towards the next tier and the premium purchase, over three tabs: the event pass, the event's challenges and its
/// leaderboard. Before the event unlocks, the pass and the leaderboard are locked and the menu opens on the
/// challenges; at the unlock second they open while the menu stays up. Once the event ends the menu closes itself.
#pragma once

#include "engine/base/CListening.h"
#include "engine/ui/CWhenMenuOpened.h"
#include "game/core/base/EGameMode.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/pass/ui/CTransportPassRewards.h"
#include "game/ui/tabs/CTabMenuBase.h"

#include <string>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CHintArrowController;
class CMainMenu;
class CMenuManagerGlobal;
class ISceneLoader;
class CPlayerDataChallengesManager;
class CPlayerDataCurrencyManager;
class CPlayerDataLiveEventsManager;
class CTransportPassTokensDisplay;
class CUiCountdown;
class CUiMarker;

/// The tab that an opening chooses: the one whose rewards wait when only one of the two has some, the challenges
/// while the event is still locked; -1 leaves the choice to the tab menu (the tab shown last, or the default).
int LiveEventOpeningTab(bool challengesToClaim, bool passRewardsReady, bool openedLocked);

/// The premium purchase pops up by itself at an opening, never while the menu is locked or premium is owned, and
/// again only after more than two days.
bool LiveEventPremiumPopUpDue(bool premiumBought, bool openedLocked, int64_t lastPopUp, int64_t now);

/// The top bar's countdown: the time to the start before the unlock, the time left until the lock, then "ended".
std::string LiveEventMenuCountdownText(int64_t now, int64_t unlockTime, int64_t lockTime);

/// A tab of the live event's menu that stays locked, grey and padlocked, until the event unlocks.
class CLiveEventTabButton final : public CTabButton {
public:
    void Construct(CPlayerDataLiveEventsManager& events, const ServerData::ITimeProvider& clock) {
        liveEvents = &events;
        serverTime = &clock;
    }
    void Init(CTabMenuBase& menu, int index) override;
    void SetState(ETabMenuState state) override;
    void SetLocked() override;
    void ShowTooltipOnTabLocked() override;

private:
    void ShowLock(bool locked);

    Platform::OptionalRef<Platform::CanvasGroup> lockedCG;
    Platform::OptionalRef<Platform::CanvasGroup> numberCG;
    std::string lockedTooltipLangKey;
    /// Off for the challenges' tab, which is open before the start too.
    bool locksUntilUnlock = true;
    COMPONENT(CLiveEventTabButton, CTabButton, lockedCG, numberCG, lockedTooltipLangKey, locksUntilUnlock)

    CPlayerDataLiveEventsManager* liveEvents = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    Platform::Image* tabImage = nullptr;
};

/// Tab 0: the transport pass's track, bound to the live event's pass.
class CLiveEventRewardsContent final : public CTransportPassRewardsContent {
public:
    void Construct(CPlayerDataLiveEventsManager& events);

private:
    COMPONENT(CLiveEventRewardsContent, CTransportPassRewardsContent)
};

class CMenuLiveEvent final : public CTabMenuBase, public IPassMenuHost, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr std::string_view LastBuyPopUpKey = "EventPass_LastBuyPopUp";
    static constexpr int RewardsTab = 0;
    static constexpr int ChallengesTab = 1;
    static constexpr int LeaderboardTab = 2;

    void Construct(CMainMenu& hud, CPlayerDataLiveEventsManager& events, CPlayerDataChallengesManager& challenges,
                   CPlayerDataCurrencyManager& currencyManager, CMenuManagerGlobal& globalMenus,
                   const ServerData::ITimeProvider& clock, CHintArrowController* hintArrows, ISceneLoader* sceneLoader);

    int GetMenuId() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void Dispose();

    /// The entry point: locked before the event's unlock, which starts the opening on the challenges.
    void OpenLocked(bool locked);
    /// The next opening skips the premium pop-up.
    void DoNotPopUpPremium() { doNotPopUpPremium = true; }
    /// Points at the pass's first reward that an advert doubles, now or once the menu has opened.
    void GoToFirstAd();
    /// The hint arrow at the premium button, with its tooltip.
    void HighlightPremium();

    // The pass widgets' host.
    void SkipTier(Platform::RectTransform& button) override;
    void OnAdStarted() override {}
    void OnAdFinished() override;
    void OnBuy() override;
    CTransportPassRewardsContent* RewardsContent() const override {
        return GetTab<CTransportPassRewardsContent>(RewardsTab);
    }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void OnDestroy() override;

private:
    void Refresh();
    void RefreshOnChange();
    void SetTopBar();
    void SetMarkers(bool active);
    void RefreshTabLocks();
    void TryPopUpPremium();
    void CountdownTick(int64_t secondsLeft);
    /// The lock time is reached.
    void CountdownFinished() { Refresh(); }
    void HideLeaderboardTab();
    /// A crate that the pass's rewards open runs in a mode of its own: the menu leaves the screen for it, so that no
    /// tap of the menu's acts under the crate opening, and comes back with the next mode.
    void OnLoadingStart(EGameMode mode);
    int64_t Now() const;

    Platform::Ref<Platform::Node> rewardsMarkerHolder;
    Platform::Ref<Platform::Node> challengesMarkerHolder;
    Platform::Ref<Platform::Node> leaderboardMarkerHolder;
    Platform::OptionalRef<Platform::CanvasGroup> rewardsSumNumber;
    Platform::Ref<Platform::Text> eventTitle;
    Platform::OptionalRef<Platform::Text> menuTitle;
    Platform::Ref<Platform::Button> buyPremiumButton;
    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<CTransportPassTokensDisplay> tokens;
    Platform::OptionalRef<Platform::Text> challengesSumNumber;
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> titleResizer;
    Platform::Ref<Platform::RectTransform> premiumButtonHintTarget;
    COMPONENT(CMenuLiveEvent, CTabMenuBase, rewardsMarkerHolder, challengesMarkerHolder, leaderboardMarkerHolder,
              rewardsSumNumber, eventTitle, menuTitle, buyPremiumButton, closeButton, countdown, tokens,
              challengesSumNumber, titleResizer, premiumButtonHintTarget)

    CMainMenu* mainMenu = nullptr;
    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CPlayerDataChallengesManager* challengesManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    ISceneLoader* scenes = nullptr;
    Platform::CanvasGroup* premiumButtonCG = nullptr;
    CUiMarker* rewardsMarker = nullptr;
    CUiMarker* challengesMarker = nullptr;
    CUiMarker* leaderboardMarker = nullptr;
    OrvelEngine::CWhenMenuOpened openEndActions;
    std::string shownTitleKey;
    OrvelEngine::CListening listening;
    /// For as long as the menu lives, unlike `listening`, which follows its openings.
    OrvelEngine::CListening modeListening;
    bool doNotPopUpPremium = false;
    bool notYetUnlocked = false;
    bool hiddenForCrate = false;
    bool initialized = false;
};

}  // namespace Brinmoor
