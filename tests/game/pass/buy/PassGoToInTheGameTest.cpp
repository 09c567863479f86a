/// The transport pass's go-to requests in the running game against its own server: the premium purchase pops up over
/// the pass for a player without premium, and for one who owns it the request ends at once with the pass open, so the
/// next request goes through.

#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/pass/ui/CTransportPassMenu.h"
#include "game/pass/ui/CTransportPassRewards.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace Brinmoor {
namespace {

using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

/// The pass's first opening offers the premium purchase by itself: seen through once, so that only a request offers it.
constexpr const char* passSeenThroughOnce = "tap Bottom/TransportPass\nsee BuyTransportPassMenu/Window/Close\n"
                                            "tap BuyTransportPassMenu/Window/Close\ngone BuyTransportPassMenu/Window\n"
                                            "tap TransportPassMenu/Window/Close\ngone TransportPassMenu/Window\n";

/// A player of level 12 in the city, the pass seen through once; null if the city's menus are not there.
CMenuManagerCity* CityWithThePassSeenThroughOnce(Tools::Driver& driver) {
    if (!Testing::PlayIn(driver, std::string("start level12\nwait 1\n") + passSeenThroughOnce + "wait 1\n", size))
        return nullptr;
    const auto cities = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerCity>();
    return cities.empty() ? nullptr : cities.front();
}

TEST(PassGoToInTheGame, BuyPremiumPopsThePurchaseUpOrEndsAtOnceForAnOwner) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\nwait 1\n", size));
    ASSERT_TRUE(Testing::PlayIn(driver, passSeenThroughOnce, size));

    Service<CGoToController>().DoAction(std::make_shared<CGoToTransportPass>(CGoToTransportPass().SetBuyPremium()));
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "see TransportPassMenu/Window\nsee BuyTransportPassMenu/Window/Close\nwait 1\n"
                                "tap BuyTransportPassMenu/Window/Close\ngone BuyTransportPassMenu/Window\n"
                                "tap TransportPassMenu/Window/Close\ngone TransportPassMenu/Window\n",
                                size));

    Service<CPlayerDataTransportPassManager>().SetPremiumBought(true, EPlayerDataType::Local);
    Service<CGoToController>().DoAction(std::make_shared<CGoToTransportPass>(CGoToTransportPass().SetBuyPremium()));
    ASSERT_TRUE(
        Testing::PlayIn(driver, "see TransportPassMenu/Window\nwait 2\ngone BuyTransportPassMenu/Window\n", size));
    // The request has ended: the next one leads to the pass's rewards.
    Service<CGoToController>().DoAction(
        std::make_shared<CGoToTransportPass>(CGoToTransportPass().SetClaimReward(std::nullopt)));
    ASSERT_TRUE(
        Testing::PlayIn(driver, "wait 2\nsee TransportPassMenu/Window\ngone BuyTransportPassMenu/Window\n", size));
}

/// Below the pass's level every way into it says at which level it opens, and the request ends: the city hall shows
/// its row of the premium pass from the start, and its go-to used to open the pass, whose every claim the server then
/// refused.
TEST(PassGoToInTheGame, BelowThePassesLevelTheRequestSaysWhereItOpens) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start tutorial-skipped\nwait 1\n", size));
    CGoToController& goTo = Service<CGoToController>();
    for (const CGoToTransportPass& request :
         {CGoToTransportPass().SetBuyPremium(), CGoToTransportPass().SetClaimReward(std::nullopt)}) {
        goTo.DoAction(std::make_shared<CGoToTransportPass>(request));
        ASSERT_TRUE(Testing::PlayIn(driver, "see \"Opens at level 8\"\nwait 1\ngone TransportPassMenu/Window\n", size));
        EXPECT_FALSE(goTo.IsProcessingAction());
        ASSERT_TRUE(Testing::PlayIn(driver, "wait 4\n", size));
    }
}

/// A request whose pass never opens still ends, so that the go-to's hold on the HUD goes: here a kill of all menus
/// drops its opening, queued behind a menu that was on its way in. The next request then goes through.
TEST(PassGoToInTheGame, ARequestWhoseQueuedOpeningIsDroppedStillEnds) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    CMenuManagerCity* const city = CityWithThePassSeenThroughOnce(driver);
    ASSERT_TRUE(city);
    CMenuManagerCity& menus = *city;
    CGoToController& goTo = Service<CGoToController>();
    const auto rewards = [] {
        return std::make_shared<CGoToTransportPass>(CGoToTransportPass().SetClaimReward(std::nullopt));
    };

    // The building detail fades in, so the request's closing of it and the pass's opening wait in the queue.
    menus.OpenMenu(int(ECityMenuId::BuildingDetail));
    ASSERT_TRUE(menus.IsOpeningMenu(int(ECityMenuId::BuildingDetail)));
    goTo.DoAction(rewards());
    ASSERT_TRUE(goTo.IsProcessingAction());
    ASSERT_TRUE(menus.IsMenuActiveOrInQueue(int(ECityMenuId::TransportPass)));
    menus.KillAllMenus();
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.5\ngone TransportPassMenu/Window\n", size));
    EXPECT_FALSE(goTo.IsProcessingAction()) << "the dropped opening left the request waiting";

    goTo.DoAction(rewards());
    ASSERT_TRUE(Testing::PlayIn(driver, "see TransportPassMenu/Window\nwait 2\n", size));
    EXPECT_FALSE(goTo.IsProcessingAction());
}

/// The arrows over the day's challenges: the pass that opens for the request lets its cards pop in and points a second
/// after its opening, not while the cards still come.
TEST(PassGoToInTheGame, ChallengeArrowsWaitASecondAfterThePassHasOpened) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "start pass-challenges\nwait 1\ntap Bottom/TransportPass\nsee Contents/Challenges\n"
                                "wait 1\ngone BuyTransportPassMenu/Window\ntap TransportPassMenu/Window/Close\n"
                                "gone TransportPassMenu/Window\nwait 1\n",
                                size));
    const auto arrowsShown = [] {
        int shown = 0;
        for (const CHintArrow* arrow : Service<CHintArrowController>().Pool())
            if (arrow->IsInUse && !arrow->IsHiding() && arrow->Owner().Require<Platform::CanvasGroup>().Alpha() > 0.01f)
                ++shown;
        return shown;
    };
    const auto challenge = [] {
        Service<CGoToController>().DoAction(
            std::make_shared<CGoToTransportPass>(CGoToTransportPass().SetCompleteChallenge()));
    };

    challenge();
    const auto opened = [] {
        const auto cities = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerCity>();
        auto* const menu = cities.empty()
                               ? nullptr
                               : cities.front()->GetExistingMenu<CTransportPassMenu>(int(ECityMenuId::TransportPass));
        return menu && menu->MenuState() == OrvelEngine::EMenuState::Opened;
    };
    for (int frame = 0; frame < 300 && !opened(); ++frame)
        ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.02\n", size));
    ASSERT_TRUE(opened());
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.7\n", size));
    EXPECT_EQ(arrowsShown(), 0) << "the cards are still popping in";
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.8\n", size));
    EXPECT_GT(arrowsShown(), 0);
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 6\n", size));
    ASSERT_EQ(arrowsShown(), 0) << "gone by themselves";

    // Over the open pass the request opens it anew, its cards pop in again, and the arrows wait as long.
    challenge();
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.7\n", size));
    EXPECT_EQ(arrowsShown(), 0);
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 1\n", size));
    EXPECT_GT(arrowsShown(), 0);
}

/// What is asked of the pass while it opens waits for the opening's end, all of it in the order asked; what an opening
/// cut short leaves waiting is forgotten, so the next opening scrolls the track only where it scrolls by itself.
TEST(PassGoToInTheGame, WhatWaitsForTheOpeningAllRunsAtItsEndAndNothingOutlivesTheMenu) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    CMenuManagerCity* const city = CityWithThePassSeenThroughOnce(driver);
    ASSERT_TRUE(city);
    CMenuManagerCity& menus = *city;
    CTransportPassMenu* const pass = menus.GetExistingMenu<CTransportPassMenu>(int(ECityMenuId::TransportPass));
    ASSERT_TRUE(pass);
    const auto track = [pass] {
        CTransportPassRewardsContent* const rewards = pass->RewardsContent();
        Platform::ScrollView* const scroll = rewards ? rewards->Scroll() : nullptr;
        return scroll ? scroll->HorizontalNormalizedPosition() : -1.f;
    };
    // As the go-to openers ask: from the opening's start, before the menu shows.
    const auto openAsking = [&menus](std::function<void(CTransportPassMenu&)> ask) {
        menus.OpenMenu<CTransportPassMenu>(int(ECityMenuId::TransportPass),
                                           Platform::Unowned([ask](CTransportPassMenu* menu) {
                                               if (menu)
                                                   ask(*menu);
                                           }));
    };
    const std::string close = "tap TransportPassMenu/Window/Close\ngone TransportPassMenu/Window\nwait 1\n";

    // By itself an opening scrolls to the player's tier, at the track's start.
    ASSERT_TRUE(Testing::PlayIn(driver, "tap Bottom/TransportPass\nsee TransportPassMenu/Window\nwait 1.5\n", size));
    const float own = track();
    ASSERT_GE(own, 0.f);
    ASSERT_LT(own, 0.5f);
    ASSERT_TRUE(Testing::PlayIn(driver, close, size));

    // Two asked during one opening: the go-to on the first advert, then the scroll to the track's end, which wins.
    openAsking([](CTransportPassMenu& menu) {
        menu.GoToFirstAd();
        menu.ShowLastFreeReward();
    });
    ASSERT_TRUE(Testing::PlayIn(driver, "see TransportPassMenu/Window\nwait 1.5\n", size));
    ASSERT_EQ(pass->MenuState(), OrvelEngine::EMenuState::Opened);
    EXPECT_GT(track(), 0.99f) << "the second action waited for a later opening";
    ASSERT_TRUE(Testing::PlayIn(driver, close, size));
    ASSERT_TRUE(Testing::PlayIn(driver, "tap Bottom/TransportPass\nsee TransportPassMenu/Window\nwait 1.5\n", size));
    EXPECT_NEAR(track(), own, 0.01f) << "an action of the last opening ran at this one";
    ASSERT_TRUE(Testing::PlayIn(driver, close, size));

    // An opening cut short, the menus killed as it starts: the scroll it waited for is not the next opening's.
    openAsking([&menus](CTransportPassMenu& menu) {
        menu.ShowLastFreeReward();
        menus.KillAllMenus();
    });
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.5\ngone TransportPassMenu/Window\n", size));
    ASSERT_TRUE(Testing::PlayIn(driver, "tap Bottom/TransportPass\nsee TransportPassMenu/Window\nwait 1.5\n", size));
    EXPECT_NEAR(track(), own, 0.01f) << "the killed opening's scroll ran at the next";
}

}  // namespace
}  // namespace Brinmoor
