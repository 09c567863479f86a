/// The transport pass: the city's menu of the season's reward track (tab 0) and its challenges (tab 1), under a top
/// bar with the season's number, its time left, the tokens towards the next tier and the premium purchase. The first
/// opening, and again once two days have passed, offers the premium track by itself; near the season's end a day's
/// refresh covers the track until the new season's data is there.
#pragma once

#include "engine/base/CListening.h"
#include "engine/ui/CWhenMenuOpened.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/pass/ui/CTransportPassMenuChallenges.h"
#include "game/pass/ui/CTransportPassRewards.h"
#include "game/ui/hud/CCurrencyDisplay.h"
#include "game/ui/tabs/CTabMenuBase.h"

#include <optional>
#include <string>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CCurrenciesSidebar;
class CMainMenu;
class CMenuManagerCity;
class CMenuManagerGlobal;
class CPlayerDataChallengesManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataRefreshUserManager;
class CPlayerDataTransportPassManager;
class CTransportPassMenu;
class CUiCountdown;
class CUiMarker;

/// The pass on its rewards, without the premium pop-up, scrolled to the end of the track, where the last free reward
/// punches: the shop's pass page shows it so.
struct SOpenTransportPassOnLastFreeReward : SMenuOperation<CMenuManagerCity, void()> {};

/// What the tokens display shows of a pass's tokens: the progress within the current tier.
struct STransportPassTokens {
    int progress = 0;
    int step = 0;
    int nextTier = 1;
    bool pastNormalTrack = false;
};
STransportPassTokens TransportPassTokens(int tokens, int tiers, int normalStep, int extraStep, int extraCount);

/// The tokens' counter of a pass menu's top bar: the progress within the current tier in place of the balance.
class CTransportPassTokensDisplay final : public CCurrencyDisplay {
public:
    void Bind(CPlayerDataCurrencyManager& currencyManager, CCurrenciesSidebar* sidebar,
              ITransportPassRewardsAdapter& passAdapter);
    void SetValue(int value) override;
    bool MaxReached() const;
    /// Hidden once every reward of the pass, the extra ones too, is claimed.
    void SetDisplayVisible();

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Text> nextTierText;
    Platform::OptionalRef<Platform::Slider> slider;
    Platform::OptionalRef<Platform::CanvasGroup> nextTierCG;
    Platform::OptionalRef<Platform::CanvasGroup> keyCG;
    Platform::OptionalRef<Platform::CanvasGroup> finishFlagCG;
    COMPONENT(CTransportPassTokensDisplay, CCurrencyDisplay, nextTierText, slider, nextTierCG, keyCG, finishFlagCG)

    ITransportPassRewardsAdapter* adapter = nullptr;
    int value = 0;
    int shownNextTier = -1;
    std::string shownProgress;
};

/// The menu's top bar.
class CTransportPassMenuTopBar final : public Platform::Component {
public:
    void Construct(CPlayerDataTransportPassManager& pass, CPlayerDataCurrencyManager& currencyManager, CMainMenu& hud) {
        transportPass = &pass;
        currencies = &currencyManager;
        mainMenu = &hud;
    }
    void Init(CTransportPassMenu& menu);
    void Set();
    void SetActive(bool state);
    void Dispose();
    Platform::RectTransform& BuyPremiumButtonTutorialRect() const { return *buyPremiumButtonTutorialRect; }
    static std::string CountdownText(int64_t secondsLeft);

private:
    void OnDestroy() override { Dispose(); }

    Platform::Ref<Platform::Button> buyPremiumButton;
    Platform::Ref<CTransportPassTokensDisplay> tokens;
    Platform::Ref<Platform::RectTransform> buyPremiumButtonTutorialRect;
    Platform::Ref<Platform::Text> seasonNumber;
    Platform::Ref<CUiCountdown> countdown;
    COMPONENT(CTransportPassMenuTopBar, Platform::Component, buyPremiumButton, tokens, buyPremiumButtonTutorialRect,
              seasonNumber, countdown)

    CPlayerDataTransportPassManager* transportPass = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    /// The season whose number the bar shows; none before the first `Set`.
    int currentSeasonId = -1;
    CMainMenu* mainMenu = nullptr;
    CTransportPassMenu* parentMenu = nullptr;
    Platform::CanvasGroup* premiumButtonCG = nullptr;
};

/// The badges on the two tab buttons: rewards to claim, challenges to claim, and daily challenges not yet seen.
class CTransportPassMenuMarkersController final : public Platform::Component {
public:
    void Construct(CMainMenu& hud, CPlayerDataChallengesManager& challengesManager,
                   CPlayerDataProgressManager& progressManager, CPlayerDataTransportPassManager& pass) {
        mainMenu = &hud;
        challenges = &challengesManager;
        progress = &progressManager;
        transportPass = &pass;
    }
    void Init();
    void SetActive(bool state);
    void SetMarkers(bool pActive);
    void SetChallengesMarker();
    void Dispose();

private:
    void OnDestroy() override { Dispose(); }
    int UnseenDailyChallenges() const;
    bool AnyChallengeToClaim() const;

    Platform::Ref<Platform::Node> challengesMarkerHolder;
    Platform::Ref<Platform::Node> rewardsMarkerHolder;
    Platform::Ref<Platform::CanvasGroup> rewardsSumNumber;
    Platform::Ref<Platform::CanvasGroup> challengesSumNumber;
    COMPONENT(CTransportPassMenuMarkersController, Platform::Component, challengesMarkerHolder, rewardsMarkerHolder,
              rewardsSumNumber, challengesSumNumber)

    CMainMenu* mainMenu = nullptr;
    CPlayerDataChallengesManager* challenges = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataTransportPassManager* transportPass = nullptr;
    CUiMarker* challengesMarker = nullptr;
    CUiMarker* rewardsMarker = nullptr;
    CUiMarker* newChallengesMarker = nullptr;
    Platform::Text* challengesSumNumberText = nullptr;
    Platform::Text* rewardsSumNumberText = nullptr;
    bool active = false;
    mutable CChallengeDecorators tempChallenges;
    OrvelEngine::CListening listening;
};

class CTransportPassMenu final : public CTabMenuBase, public IPassMenuHost, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr std::string_view LastBuyPopUpKey = "TransportPass_LastBuyPopUp";
    /// A day's refresh this close to the season's end covers the track.
    static constexpr int64_t RefreshCoverSeconds = 3600;
    static constexpr int RewardsTab = 0;
    static constexpr int ChallengesTab = 1;

    void Construct(CPlayerDataTransportPassManager& pass, CPlayerDataCurrencyManager& currencyManager,
                   CMenuManagerGlobal& globalMenus, CPlayerDataProgressManager& progressManager,
                   CPlayerDataRefreshUserManager& refreshManager, CMainMenu& hud,
                   const ServerData::ITimeProvider& clock);

    int GetMenuId() const override { return int(ECityMenuId::TransportPass); }
    int GetPreloadLevel() const override { return 8; }
    bool CanBeClosedByEscape() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void Dispose();

    /// True pops the premium purchase up at the next opening whatever the timer, false keeps it down once.
    void ForcePopUpPremium(bool state) { forcePopUpPremium = state; }
    void GoToFirstAd();
    /// Scrolls the rewards to the end of the track and punches its last free reward, once the menu is open.
    void ShowLastFreeReward();

    // The reward widgets' host.
    void SkipTier(Platform::RectTransform& buttonTransform) override;
    void OnAdStarted() override;
    void OnAdFinished() override;
    void OnBuy() override;
    CTransportPassRewardsContent* RewardsContent() const override { return GetTab<CTransportPassRewardsContent>(0); }
    CTransportPassMenuChallenges* ChallengesContent() const {
        return GetTab<CTransportPassMenuChallenges>(ChallengesTab);
    }
    /// Points at every daily challenge's card, once the menu has opened: at once when the menu was open already,
    /// a second later when it has only just opened, while its cards still pop in.
    void ShowGoToOnAllDailyChallenges(bool wasOpen);

    Platform::RectTransform& BuyPremiumButtonTutorialRect() const { return topBar->BuyPremiumButtonTutorialRect(); }
    bool RefreshInProgress() const { return refreshInProgress; }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void OnDestroy() override;
    void OnEnable() override;

private:
    void Refresh();
    void RefreshOnDataChange();
    void TryPopUpBuy();
    void OnNewDataLoadStart();
    void OnNewDataLoaded();
    void UpdateCover();
    int64_t Now() const;

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::CanvasGroup> contentsCG;
    Platform::OptionalRef<Platform::CanvasGroup> expiredCG;
    Platform::Ref<CTransportPassMenuMarkersController> markers;
    Platform::Ref<CTransportPassMenuTopBar> topBar;
    COMPONENT(CTransportPassMenu, CTabMenuBase, closeButton, contentsCG, expiredCG, markers, topBar)

    CPlayerDataTransportPassManager* transportPass = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataRefreshUserManager* refreshUser = nullptr;
    CMainMenu* mainMenu = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    bool refreshInProgress = false;
    bool isAdRunning = false;
    std::optional<bool> forcePopUpPremium;
    OrvelEngine::CWhenMenuOpened openEndActions;
    OrvelEngine::CListening listening;
    bool listeningToPass = false;
    bool initialized = false;
};

}  // namespace Brinmoor
