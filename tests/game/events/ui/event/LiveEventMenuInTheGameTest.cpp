/// The live event's menu in the running game against its own server.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/ui/event/CMenuLiveEvent.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/ScrollView.h"
#include "serverdata/protocol/dto/LiveEvents.h"
#include "serverdata/protocol/dto/Pass.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace Brinmoor {
namespace {

using Testing::PlayIn;

constexpr Platform::Int2 size{1280, 720};
/// Christmas, a few minutes after its event unlocks.
constexpr int64_t christmas = 1'765'238'280 + 300;

/// The go-to on the event pass's first advert waits for the opening's end; an opening cut short forgets it, so the
/// next opening scrolls the track only where it scrolls by itself.
TEST(LiveEventMenuInTheGame, TheFirstAdvertsGoToWaitsForItsOpeningAndNoOther) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size, .startUnixSeconds = christmas});
    ASSERT_TRUE(PlayIn(driver, "start live-event\nwait 1\nquit\n", size));
    // Every tier reached and nothing claimed: an opening scrolls to the track's end, the go-to back to its first
    // reward that an advert doubles. Premium bought, so that its purchase does not pop up.
    Testing::OwnEveryEventPassTier(folder.Path());
    ASSERT_TRUE(PlayIn(driver, "start\nwait 2\n", size));
    const auto globals = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerGlobal>();
    ASSERT_FALSE(globals.empty());
    CMenuManagerGlobal& menus = *globals.front();
    const int id = int(EGlobalMenuId::LiveEvent);
    CMenuLiveEvent* event = nullptr;
    const auto open = [&](std::function<void(CMenuLiveEvent&)> ask) {
        menus.OpenMenu<CMenuLiveEvent>(id, Platform::Unowned([&event, ask](CMenuLiveEvent* menu) {
                                           if (!menu)
                                               return;
                                           event = menu;
                                           menu->OpenLocked(false);
                                           menu->OverrideTabIndexOnMenuOpen(CMenuLiveEvent::RewardsTab);
                                           ask(*menu);
                                       }));
        return PlayIn(driver, "see LiveEventMenu/Window\nwait 1.5\n", size);
    };
    const auto track = [&event] {
        CTransportPassRewardsContent* const rewards = event ? event->RewardsContent() : nullptr;
        Platform::ScrollView* const scroll = rewards ? rewards->Scroll() : nullptr;
        return scroll ? scroll->HorizontalNormalizedPosition() : -1.f;
    };
    const auto close = [&] {
        menus.CloseMenu(id);
        return PlayIn(driver, "wait 1\ngone LiveEventMenu/Window\n", size);
    };

    ASSERT_TRUE(open([](CMenuLiveEvent&) {}));
    const float own = track();
    ASSERT_GT(own, 0.5f);
    ASSERT_TRUE(close());
    ASSERT_TRUE(open([](CMenuLiveEvent& menu) { menu.GoToFirstAd(); }));
    const float goTo = track();
    ASSERT_GE(goTo, 0.f);
    ASSERT_LT(goTo, own - 0.1f) << "no reward to double before the track's end";
    ASSERT_TRUE(close());

    // The menus killed as the opening starts: its go-to goes with it.
    menus.OpenMenu<CMenuLiveEvent>(id, Platform::Unowned([&menus](CMenuLiveEvent* menu) {
                                       if (!menu)
                                           return;
                                       menu->GoToFirstAd();
                                       menus.KillAllMenus();
                                   }));
    ASSERT_TRUE(PlayIn(driver, "wait 0.5\ngone LiveEventMenu/Window\n", size));
    ASSERT_TRUE(open([](CMenuLiveEvent&) {}));
    EXPECT_NEAR(track(), own, 0.01f) << "the killed opening's go-to ran at the next";
}

/// Once the event has locked, the pass's tiers are no longer for sale: the server refuses their purchase, and a refusal
/// stops the game. The track's skip, there while the event runs, goes at the lock second with the menu open; a skip
/// confirmed across that second, by a player who has the gold, spends nothing and sends nothing.
TEST(LiveEventMenuInTheGame, AtTheLockTheTrackStopsSellingTiers) {
    const ::Testing::TemporaryFolder folder;
    // 22 February 2026, a minute before midnight, when the winter event locks; it ends two days later.
    constexpr int64_t lock = 1'771'804'800;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size, .startUnixSeconds = lock - 60});
    ASSERT_TRUE(PlayIn(driver, "start factories-stocked\nwait 1\nquit\n", size));
    Testing::EditStoredPlayer(folder.Path(), [](ServerData::CTransportUserInfoDto& state) {
        for (ServerData::SCurrency& currency : *state.Currencies)
            if (currency.Id == ServerData::ECurrency::HardCurrency)
                currency.Value = 1000;
    });
    ASSERT_TRUE(PlayIn(driver,
                       "start\nwait 2\ntap Right/LiveEvent\nsee LiveEventMenu/Window\nwait 2\n"
                       "tap LiveEventBuyPremiumMenu/Window/Close\nwait 1\nsee Train/Skip\n",
                       size));
    ASSERT_TRUE(PlayIn(driver, "wait 60\nsee \"The event has ended\"\ngone Train/Skip\n", size));

    // The skip spends before it sends, so gold still in hand is gold not sent for.
    const auto menus = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuLiveEvent>();
    ASSERT_FALSE(menus.empty());
    CMenuLiveEvent& menu = *menus.front();
    menu.SkipTier(Platform::RectTransform::Of(menu.Owner()));
    EXPECT_EQ(Testing::Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(ServerData::ECurrency::HardCurrency,
                                                                               EPlayerDataType::Local),
              1000);
    EXPECT_TRUE(PlayIn(driver, "wait 2\nexpect /Currencies/0 {\"Id\":1,\"Value\":1000}\n", size));
}

}  // namespace
}  // namespace Brinmoor
