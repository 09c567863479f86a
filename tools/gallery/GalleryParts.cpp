/*
 * Builds a small stand-alone set of game services, a clock, a wallet, a game mode and adverts, and
 * runs menu and HUD parts against it. The installer owns the services and binds them into the
 * page's container; the components receive what they need through `Construct` before their
 * `OnStart` uses it. From there on, button handlers drive the parts, and the parts answer through
 * callbacks that update a text or the wallet. Prices and the skip menu share one wallet, so gold
 * or coins changed by one are seen by the other users of that currency.
 */
#include "tools/gallery/GalleryParts.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CInjectingMenuInstantiator.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/model/CIronSourceAdsBehaviour.h"
#include "platform/base/Clock.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

#include <array>
#include <cmath>

namespace Tools {

using namespace Brinmoor;

DEFINE_COMPONENT(CGalleryPartsInstaller)
DEFINE_COMPONENT(CGalleryAdvert)
DEFINE_COMPONENT(CGalleryCountdown)
DEFINE_COMPONENT(CGalleryPrices)
DEFINE_COMPONENT(CGalleryConfirm)
DEFINE_COMPONENT(CGalleryPartMenus)
DEFINE_COMPONENT(CGalleryTabMenu)
DEFINE_COMPONENT(CGalleryTabButton)
DEFINE_COMPONENT(CGalleryTabs)
DEFINE_COMPONENT(CGallerySkip)
DEFINE_COMPONENT(CGalleryModes)
DEFINE_COMPONENT(CGalleryNotch)
DEFINE_COMPONENT(CGalleryPackages)

void CGalleryPartsInstaller::InstallBindings(Platform::Container& container) {
    // The order matters: the wallet is built from `start`, and the manager from the wallet.
    start = {{ServerData::ECurrency::SoftCurrency, coins}, {ServerData::ECurrency::HardCurrency, gold}};
    wallet = std::make_unique<CPlayerDataCurrencies>(start);
    currencies = std::make_unique<CPlayerDataCurrencyManager>(*wallet);
    container.Bind<CGalleryPartsInstaller, ServerData::ITimeProvider, IGameModeState>(*this);
    container.Bind<CPlayerDataCurrencyManager>(*currencies);
    if (resources)
        container.Bind<CResources>(*resources);
    if (input)
        container.Bind<CInputController>(*input);
    // Two separate records with the same allowance: the wheel's serves the advert button, the
    // contract's serves the skip menu.
    adsRecords = std::make_unique<CPlayerDataAds>(std::vector<ServerData::CRemainingAdDto>{
        {.AdType = ServerData::EAdType::LuckyWheel, .RemainingUsesCount = adverts},
        {.AdType = ServerData::EAdType::DiscardContract, .RemainingUsesCount = adverts}});
    adsData = std::make_unique<CPlayerDataAdsManager>(*adsRecords);
    adsData->Construct(*this);
    // This installer is also the advert manager's peer, so the tooltips and the audio muting that
    // the manager asks for arrive at the methods of this class.
    adsManager = std::make_unique<CAdsManagerBQ>(*this);
    adsManager->Initialize();
    adsManager->InitializeAdProviders("gallery", {std::make_shared<CIronSourceAdsBehaviourBQ>("gallery", "gallery")});
    container.Bind<IChallengesProgress>(*this);
    container.Bind<CAdsManagerBQ>(*adsManager);
    container.Bind<CPlayerDataAdsManager>(*adsData);
    globalMenus = std::make_unique<Platform::Node>("GlobalMenus");
    container.Bind<CMenuManagerGlobal>(globalMenus->Add<CMenuManagerGlobal>());
    if (ads)
        container.Add(*ads);
}

void CGalleryPartsInstaller::OnUpdate() {
    // The manager exists only once the bindings are installed.
    if (adsManager)
        adsManager->Update();
}

void CGalleryPartsInstaller::OnDestroy() {
    changed.RemoveAllListeners();
    // The time and the sound that an advert took are back once it ends, also when the page goes first.
    Platform::Time::SetScale(1);
}

void CGalleryPartsInstaller::ShowLocalizedTooltip(std::string_view key) {
    CUiSimpleTooltip::ShowMain(key);
}

void CGalleryAdvert::OnStart() {
    // The callback alone counts a payment, raising `payments` before it is written, so the first
    // one shows 1.
    button->Init(*adsData, ServerData::EAdType::LuckyWheel, ERewardedVideoSource::LuckyWheel, *facade,
                 EAdUnit::Rewarded, {this, [this] { paid->SetText(std::to_string(++payments)); }}, {}, true);
    paid->SetText("0");
}

int64_t CGalleryPartsInstaller::GetTime() const {
    // Whole seconds, with the rest cut off: 5999 milliseconds give 5. Countdown targets are in the
    // same unit.
    return Platform::Clock::UnixMilliseconds() / 1000;
}

void CGalleryPartsInstaller::Switch(EGameMode mode) {
    // Both modes are set before the event, so a listener that asks sees the new state. From City
    // to World, `last` is City and `active` is World. Choosing the same mode again still raises
    // the event and makes both equal.
    last = std::exchange(active, mode);
    changed.Invoke(mode);
}

void CGalleryCountdown::OnStart() {
    countdown->Init(
        [](int64_t left) {
            // A negative rest is shown as zero.
            return OrvelEngine::SOrvelTimeSpan(std::max<int64_t>(left, 0),
                                               OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts)
                .GetTime();
        },
        {}, {this, [this] {
                 // Below zero it would run on: the owner stops it.
                 countdown->SetEnabled(false);
                 state->SetKey("Gallery.Parts.TimeUp");
             }});
    restart->Clicked.Add(this, &CGalleryCountdown::Restart);
    // The first run takes the same path as the button, which sets the text, the target and the
    // enabled state together.
    Restart();
}

void CGalleryCountdown::Restart() {
    state->SetKey("Gallery.Parts.Running");
    // The target is a moment, not a length: at second 100 with 10 to run it is 110. A restart in
    // mid-run simply moves it.
    countdown->SetTargetTime(clock->GetTime() + seconds);
    countdown->SetEnabled(true);
}

void CGalleryPrices::OnStart() {
    // Read before the buttons are connected, so it is the amount that `spend` goes back to.
    startAmount = currencies->GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local);
    // Stops at the shorter list; a display without a value is left as it is.
    for (size_t i = 0; i < prices.size() && i < values.size(); ++i) {
        prices[i]->SetPrice(ServerData::ECurrency::SoftCurrency, values[i]);
        prices[i]->RegisterRefresh();
    }
    earn->Clicked.Add(this, [this] { currencies->AddCurrencyAmount(ServerData::ECurrency::SoftCurrency, earned); });
    spend->Clicked.Add(this, [this] {
        const int owned = currencies->GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local);
        // Adds the difference, which is negative after earning: from 500, two taps of `earn` make
        // 2500, and this adds -2000.
        currencies->AddCurrencyAmount(ServerData::ECurrency::SoftCurrency, startAmount - owned);
    });
}

void CGalleryConfirm::OnStart() {
    overlay->Init();
    buy->Clicked.Add(this, [this] {
        overlay->Set({this, [this] { bought->SetText(std::to_string(++purchases)); }},
                     ServerData::ECurrency::HardCurrency, price);
    });
    speedUpOverlay->Init(*input, nullptr);
    speedUp->Clicked.Add(this, [this] {
        // The end is kept as a moment, so the price and the condition below both follow the clock
        // through `SecondsLeft`. Buying sets it to 0, which makes the condition false.
        speedUpEnd = Platform::Time::Now() + speedUpSeconds;
        speedUpOverlay->Set(
            {this, [this] { speedUpEnd = 0; }}, [this] { return SecondsLeft() * goldPerSecond; },
            [this] { return SecondsLeft() > 0; });
        speedUpOverlay->SetActive(true);
    });
    bought->SetText("0");
}

int CGalleryConfirm::SecondsLeft() const {
    // A started second counts in full: with 14.5 seconds left this gives 15, a price of 30 at 2
    // gold each. Past the end it stays at 0, so the price cannot go negative.
    return std::max(0, static_cast<int>(std::ceil(speedUpEnd - Platform::Time::Now())));
}

std::unique_ptr<OrvelEngine::IMenuInstantiator> CGalleryPartMenus::GetInstantiator() {
    return std::make_unique<CInjectingMenuInstantiator>(*container);
}

void CGallerySkip::OnStart() {
    discard->Clicked.Add(this, [this] {
        // The page has no currency exchange to send the player to, so its wallet never lacks the gold.
        const int gold = currencies->GetCurrencyAmount(ServerData::ECurrency::HardCurrency, EPlayerDataType::Local);
        // Tops up only what is missing. With 100 gold and a price of 40, two paid discards leave
        // 20, and the next tap adds 20.
        if (gold < price)
            currencies->AddCurrencyAmount(ServerData::ECurrency::HardCurrency, price - gold);
        // The menu is opened first and then fetched to be filled; if none of that type is found,
        // nothing is set.
        menus->OpenMenu(int(EGlobalMenuId::SkipMenu));
        if (CSkipMenu* const skip = menus->GetMenu<CSkipMenu>(int(EGlobalMenuId::SkipMenu)))
            skip->Set(SSkipMenuInputData(false, wait, "Gallery.Parts.FreeDiscard", "Gallery.Parts.PaidDiscard",
                                         "Gallery.Parts.PaidDiscard", ServerData::EAdType::DiscardContract,
                                         ERewardedVideoSource::DiscardContract, price),
                      {this, &CGallerySkip::Discarded});
    });
}

void CGallerySkip::Discarded(SSkipMenuResult answer) {
    // The menu only says how the player paid; the caller pays.
    if (answer.HcUsed)
        currencies->SpendCurrency(ServerData::ECurrency::HardCurrency, price);
    // Gold is checked before the advert, and an answer with neither means that the wait was over.
    result->SetKey(answer.HcUsed   ? "Gallery.Parts.DiscardedForGold"
                   : answer.AdUsed ? "Gallery.Parts.DiscardedForAdvert"
                                   : "Gallery.Parts.DiscardedFree");
}

OrvelEngine::CMenuBase& CGalleryTabMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CTabMenuBase::Init(owner);
    closeButton->Clicked.Add(this, &CGalleryTabMenu::OnButtonClose);
    return *this;
}

void CGalleryTabs::OnStart() {
    // Made the main tooltip here, because the installer's `ShowLocalizedTooltip` goes through
    // `ShowMain` and not through a reference to this one.
    tooltip->Init();
    tooltip->MakeMain();
    menus->Init();
    open->Clicked.Add(this, [this] { menus->OpenMenu(CGalleryTabMenu::id); });
}

void CGalleryModes::OnStart() {
    controller->Init();
    city->Clicked.Add(this, [this] { Switch(EGameMode::City); });
    world->Clicked.Add(this, [this] { Switch(EGameMode::World); });
    hide->Clicked.Add(this, [this] {
        // Counts the hides still open, so two taps of `hide` need two of `show`.
        ++hidden;
        controller->HideAll(true);
    });
    show->Clicked.Add(this, [this] {
        // Each hide is taken back by one show, and no more.
        if (hidden == 0)
            return;
        --hidden;
        controller->HideAll(false);
    });
    // The installer starts with no mode, so the page picks one, after the controller has been set
    // up.
    Switch(EGameMode::City);
}

void CGalleryModes::Switch(EGameMode mode) {
    shown->SetKey(mode == EGameMode::City ? "Gallery.Parts.InTheCity" : "Gallery.Parts.InTheWorld");
    page->Switch(mode);
}

void CGalleryPackages::OnStart() {
    labels->Init();
    deliver->Clicked.Add(this, [this] {
        // Position and text are read at each tap, so a target that has moved gets its label where
        // it is now.
        labels->SpawnText(EFloatingTextType::Package,
                          CFloatingTextDataBase().SetPosition(target->Position()).SetText(text));
    });
}

void CGalleryNotch::OnStart() {
    notch->Clicked.Add(this, &CGalleryNotch::Toggle);
}

void CGalleryNotch::OnDestroy() {
    // The screen outlives the page.
    if (shown)
        Platform::Screen::Current().SetHiddenEdges({}, {});
}

void CGalleryNotch::Toggle() {
    // Flipped first, so the line below uses the new state: the width when the notch appears, 0
    // when it goes.
    shown = !shown;
    Platform::Screen::Current().SetHiddenEdges({shown ? width : 0, 0}, {});
}

}  // namespace Tools
