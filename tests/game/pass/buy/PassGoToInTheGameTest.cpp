/// The transport pass's go-to requests in the running game against its own server: the premium purchase pops up over
/// the pass for a player without premium, and for one who owns it the request ends at once with the pass open, so the
/// next request goes through.

#include "game/core/model/CGoToData.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/ui/tutorial/CGoToController.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

TEST(PassGoToInTheGame, BuyPremiumPopsThePurchaseUpOrEndsAtOnceForAnOwner) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\nwait 1\n", size));
    // The first opening would offer the purchase by itself: seen through once, so that only the request offers it.
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "tap Bottom/TransportPass\nsee BuyTransportPassMenu/Window/Close\n"
                                "tap BuyTransportPassMenu/Window/Close\ngone BuyTransportPassMenu/Window\n"
                                "tap TransportPassMenu/Window/Close\ngone TransportPassMenu/Window\n",
                                size));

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

}  // namespace
}  // namespace Brinmoor
