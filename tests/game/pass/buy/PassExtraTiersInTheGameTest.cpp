/// The extra tiers past the pass track's last tier in the running game against its own server, by taps: a player
/// whose tokens fill two of them claims their rewards in turn from the panel at the track's end, the server pays each
/// once, and with no filled tier left the panel offers the rest of the next one for gold instead.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::CConfigStaticTransportPass;
using ServerData::ECurrency;
using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

int Held(ECurrency currency) {
    return Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(currency, EPlayerDataType::Local);
}

TEST(PassExtraTiersInTheGame, TwoFilledExtraTiersAreClaimedInTurnAndEachIsPaidOnce) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\n", size));
    const CPlayerDataTransportPassManager& pass = Service<CPlayerDataTransportPassManager>();
    const int normalEnd = pass.NormalRewardStep() * (static_cast<int>(pass.GetFreeRewards().size()) - 1);
    const int extraStep = pass.ExtraRewardStep();
    ASSERT_GT(normalEnd, 0);
    ASSERT_GE(pass.ExtraRewardsCount(), 3);
    ASSERT_TRUE(PlayIn(driver, "quit\n", size));
    Testing::EditStoredPlayer(folder.Path(), [&](ServerData::CTransportUserInfoDto& state) {
        for (ServerData::SCurrency& currency : *state.Currencies)
            if (currency.Id == ECurrency::TransportToken)
                currency.Value = normalEnd + 2 * extraStep + extraStep / 2;
    });

    ASSERT_TRUE(PlayIn(driver,
                       "start\nwait 1\ntap Bottom/TransportPass\nsee BuyTransportPassMenu/Window/Close\nwait 1\n"
                       "tap BuyTransportPassMenu/Window/Close\ngone BuyTransportPassMenu/Window\n"
                       "see Extra/Normal/Claim\nwait 1\nshot pass-extra-tiers\n",
                       size));
    const int keys = Held(ECurrency::SoftKey);
    ASSERT_TRUE(PlayIn(driver,
                       "tap Extra/Normal/Claim\nwait 1\nexpect /TransportPass/Data/ClaimedExtraRewardsCount 1\n"
                       "see Extra/Normal/Claim\ntap Extra/Normal/Claim\nwait 1\n"
                       "expect /TransportPass/Data/ClaimedExtraRewardsCount 2\n"
                       "gone Extra/Normal/Claim\nsee Extra/Normal/Skip\nshot pass-extra-tiers-claimed\n",
                       size));
    const int paid = Held(ECurrency::SoftKey) - keys;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid % 2, 0) << "two rewards of one kind";
    // Started again, nothing more is paid and the panel still waits for the third tier.
    ASSERT_TRUE(PlayIn(driver,
                       "quit\nstart\nwait 1\ntap Bottom/TransportPass\nsee Extra/Normal/Skip\nwait 1\n"
                       "gone Extra/Normal/Claim\nexpect /TransportPass/Data/ClaimedExtraRewardsCount 2\n",
                       size));
    EXPECT_EQ(Held(ECurrency::SoftKey), keys + paid);
}

}  // namespace
}  // namespace Brinmoor
