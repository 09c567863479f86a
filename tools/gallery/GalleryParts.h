/// The gallery's page of the parts that menus and the HUD are built from: a countdown, prices in a wallet of the
/// page's own, a menu of tabs with a locked one, HUD elements that show only in their game modes, and a panel that
/// keeps out of a notch. Each component here starts one part as its owner in the game would.
#pragma once

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/ui/ads/CAdButton.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/nametags/CUiFloatingTextManager.h"
#include "game/ui/overlays/CSkipMenu.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/scene/Container.h"
#include "platform/ui/Button.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <vector>

namespace Platform {
class Text;
}

namespace Brinmoor {
class CResources;
class CUiSimpleTooltip;
}  // namespace Brinmoor

namespace Tools {

/// What the game would bind for these parts, as the page's own: a clock, a wallet that starts with `coins` of soft
/// currency, the game mode, which `Switch` changes, and the adverts of the desktop with `adverts` watches a day of
/// the advert button's place.
class CGalleryPartsInstaller : public Platform::Installer,
                               public ServerData::ITimeProvider,
                               public Brinmoor::IGameModeState,
                               public Brinmoor::IAdsManagerPeers,
                               public Brinmoor::IChallengesProgress {
public:
    void InstallBindings(Platform::Container& container) override;
    int64_t GetTime() const override;
    Brinmoor::EGameMode ActiveGameMode() const override { return active; }
    Brinmoor::EGameMode LastGameMode() const override { return last; }
    bool ActiveModeShowsATarget() const override { return false; }
    OrvelEngine::CEvent<Brinmoor::EGameMode>& GameModeChanged() override { return changed; }
    void Switch(Brinmoor::EGameMode mode);

    void RunBeforeFirstAd(Platform::Action onComplete) override { onComplete(); }
    void ShowLocalizedTooltip(std::string_view key) override;
    void MuteAllAudio(bool) override {}
    void AddChallengeProgress(ServerData::EChallengeId, int) override {}

    int coins = 500;
    int gold = 100;
    int adverts = 3;
    /// For the colour of what is short.
    Platform::Ref<Brinmoor::CResources> resources;
    /// The touches that the confirmations hear.
    Platform::Ref<Brinmoor::CInputController> input;
    Platform::Ref<Brinmoor::CAdsManagerFacade> ads;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    COMPONENT(CGalleryPartsInstaller, Platform::Installer, coins, gold, adverts, resources, input, ads)

    std::vector<ServerData::SCurrency> start;
    std::unique_ptr<Brinmoor::CPlayerDataCurrencies> wallet;
    std::unique_ptr<Brinmoor::CPlayerDataCurrencyManager> currencies;
    std::unique_ptr<Brinmoor::CPlayerDataAds> adsRecords;
    std::unique_ptr<Brinmoor::CPlayerDataAdsManager> adsData;
    std::unique_ptr<Brinmoor::CAdsManagerBQ> adsManager;
    /// The skip menu's way to the currency exchange, which this page has not and never takes.
    std::unique_ptr<Platform::Node> globalMenus;
    Brinmoor::EGameMode active = Brinmoor::EGameMode::None;
    Brinmoor::EGameMode last = Brinmoor::EGameMode::None;
    OrvelEngine::CEvent<Brinmoor::EGameMode> changed;
};

/// The advert button of the lucky wheel's place: each advert watched to its end pays one, and the button then waits
/// out its cooldown; one closed early pays nothing.
class CGalleryAdvert : public Platform::Component {
public:
    void Construct(Brinmoor::CPlayerDataAdsManager& pageAds, Brinmoor::CAdsManagerFacade& pageFacade) {
        adsData = &pageAds;
        facade = &pageFacade;
    }

    Platform::Ref<Brinmoor::CAdButton> button;
    Platform::Ref<Platform::Text> paid;

private:
    void OnStart() override;

    COMPONENT(CGalleryAdvert, Platform::Component, button, paid)

    Brinmoor::CPlayerDataAdsManager* adsData = nullptr;
    Brinmoor::CAdsManagerFacade* facade = nullptr;
    int payments = 0;
};

/// Counts down `seconds`, says so at zero, and starts again from `restart`.
class CGalleryCountdown : public Platform::Component {
public:
    void Construct(const ServerData::ITimeProvider& pageClock) { clock = &pageClock; }

    Platform::Ref<Brinmoor::CUiCountdown> countdown;
    Platform::Ref<Platform::Text> state;
    Platform::Ref<Platform::Button> restart;
    int seconds = 10;

private:
    void OnStart() override;
    void Restart();

    COMPONENT(CGalleryCountdown, Platform::Component, countdown, state, restart, seconds)

    const ServerData::ITimeProvider* clock = nullptr;
};

/// Prices in the page's wallet: those above what it holds are in the colour of what is short, until `earn` brings
/// `earned` more and `spend` takes the wallet back to where it started.
class CGalleryPrices : public Platform::Component {
public:
    void Construct(Brinmoor::CPlayerDataCurrencyManager& wallet) { currencies = &wallet; }

    std::vector<Platform::Ref<Brinmoor::CUiPriceDisplay>> prices;
    std::vector<int> values;
    Platform::Ref<Platform::Button> earn;
    Platform::Ref<Platform::Button> spend;
    int earned = 1000;

private:
    void OnStart() override;

    COMPONENT(CGalleryPrices, Platform::Component, prices, values, earn, spend, earned)

    Brinmoor::CPlayerDataCurrencyManager* currencies = nullptr;
    int startAmount = 0;
};

/// A crate for sale: `buy` puts the confirmation over it, a tap on that buys it, a tap anywhere else takes it down.
/// And a speed-up, whose price falls with the time that it would save: `speedUp` shows its confirmation, which
/// follows the price and goes by itself when the time is up.
class CGalleryConfirm : public Platform::Component {
public:
    void Construct(Brinmoor::CInputController& pageInput) { input = &pageInput; }

    Platform::Ref<Brinmoor::CUiConfirmOverlay> overlay;
    Platform::Ref<Platform::Button> buy;
    Platform::Ref<Brinmoor::CUiHardCurrencyConfirmOverlay> speedUpOverlay;
    Platform::Ref<Platform::Button> speedUp;
    Platform::Ref<Platform::Text> bought;
    int price = 1500;
    /// The speed-up's price is this much gold for each second that it saves.
    int goldPerSecond = 2;
    float speedUpSeconds = 20;

private:
    void OnStart() override;
    int SecondsLeft() const;

    COMPONENT(CGalleryConfirm, Platform::Component, overlay, buy, speedUpOverlay, speedUp, bought, price, goldPerSecond,
              speedUpSeconds)

    Brinmoor::CInputController* input = nullptr;
    int purchases = 0;
    float speedUpEnd = 0;
};

/// The page's menus, the menu of tabs and the skip menu, injected from the page's container as the game's are.
class CGalleryPartMenus final : public OrvelEngine::CMenuManagerBase {
public:
    void Construct(Platform::Container& pageContainer) { container = &pageContainer; }

private:
    std::unique_ptr<OrvelEngine::IMenuInstantiator> GetInstantiator() override;

    COMPONENT(CGalleryPartMenus, OrvelEngine::CMenuManagerBase)

    Platform::Container* container = nullptr;
};

/// Discards a delivery through the skip menu: free once `wait` seconds have passed, before that for `price` gold of
/// the page's wallet or for an advert. `result` says how it went.
class CGallerySkip : public Platform::Component {
public:
    void Construct(Brinmoor::CPlayerDataCurrencyManager& wallet) { currencies = &wallet; }

    Platform::Ref<CGalleryPartMenus> menus;
    Platform::Ref<Platform::Button> discard;
    Platform::Ref<Platform::Text> result;
    int wait = 30;
    int price = 40;

private:
    void OnStart() override;
    void Discarded(Brinmoor::SSkipMenuResult answer);

    COMPONENT(CGallerySkip, Platform::Component, menus, discard, result, wait, price)

    Brinmoor::CPlayerDataCurrencyManager* currencies = nullptr;
};

class CGalleryTabMenu final : public Brinmoor::CTabMenuBase {
public:
    static constexpr int id = 1;
    int GetMenuId() const override { return id; }

private:
    void OnButtonClose() { QueuCloseThisMenu(); }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;

    Platform::Ref<Platform::Button> closeButton;
    COMPONENT(CGalleryTabMenu, Brinmoor::CTabMenuBase, closeButton)
};

/// A tab that is locked from the start.
class CGalleryTabButton final : public Brinmoor::CTabButton {
public:
    bool locked = false;

private:
    void SetLocked() override { isLocked = locked; }
    COMPONENT(CGalleryTabButton, Brinmoor::CTabButton, locked)
};

/// Opens the menu of tabs from `open`, and makes `tooltip` the one that tells of the locked tab.
class CGalleryTabs : public Platform::Component {
public:
    Platform::Ref<CGalleryPartMenus> menus;
    Platform::Ref<Platform::Button> open;
    Platform::Ref<Brinmoor::CUiSimpleTooltip> tooltip;

private:
    void OnStart() override;

    COMPONENT(CGalleryTabs, Platform::Component, menus, open, tooltip)
};

/// Switches the page between the city and the world for the HUD's parts under `controller`, and asks them all to
/// hide with `hide` and to show again with `show`.
class CGalleryModes : public Platform::Component {
public:
    void Construct(CGalleryPartsInstaller& pageModes) { page = &pageModes; }

    Platform::Ref<Brinmoor::CVariableUIController> controller;
    Platform::Ref<Platform::Button> city;
    Platform::Ref<Platform::Button> world;
    Platform::Ref<Platform::Button> hide;
    Platform::Ref<Platform::Button> show;
    Platform::Ref<Platform::Text> shown;

private:
    void OnStart() override;
    void Switch(Brinmoor::EGameMode mode);

    COMPONENT(CGalleryModes, Platform::Component, controller, city, world, hide, show, shown)

    CGalleryPartsInstaller* page = nullptr;
    int hidden = 0;
};

/// Puts a notch of `width` pixels at the left edge of the screen with `notch`, and takes it away again.
class CGalleryNotch : public Platform::Component {
public:
    Platform::Ref<Platform::Button> notch;
    float width = 120;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Toggle();

    COMPONENT(CGalleryNotch, Platform::Component, notch, width)

    bool shown = false;
};

/// Raises the label of a delivered package over `target`, in the world, with each tap of `deliver`.
class CGalleryPackages : public Platform::Component {
public:
    Platform::Ref<Brinmoor::CUiFloatingTextManager> labels;
    Platform::Ref<Platform::Node> target;
    Platform::Ref<Platform::Button> deliver;
    std::string text = "+1";

private:
    void OnStart() override;

    COMPONENT(CGalleryPackages, Platform::Component, labels, target, deliver, text)
};

}  // namespace Tools
