/// Requests of the reward queue and of what fills it that a fair client never sends: each is refused, and the stored
/// player stays as it was.
#include "platform/base/Json.h"
#include "server/player/Balances.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Pass.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

#include <functional>

namespace LocalServer {
namespace {

// The two ids are passed apart so that a request can pay for one product and ask for another.
// VehicleBoxKeys in both is a fair purchase, while VehicleBoxKeys with PremiumVehicleBox is one of
// the cheats.
CValidatePurchaseRequest Purchase(EProductId product, EProductId internal) {
    CValidatePurchaseRequest request;
    request.RewardGenerationSeed = -1;
    request.OverrideRegion = ERegion::Region1;  // a crate of the shop is bought for a region
    request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
        CAppSpecificPurchaseDataDto{.ProductId = product, .InternalProductId = internal});
    return request;
}

// One player serves the whole table, so the setup must leave every request below with something to
// be refused for. The order of the cheats does not matter as long as each refusal changes nothing.
TEST(CheatingRewardRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    CConnectedPlayer player;
    // One crate revealed and one queued behind it, a dynamic crate, a welcome reward claimed today, a hidden and a
    // revealed daily building, and all that a warehouse level asks but the population.
    ASSERT_EQ(player.Send(Purchase(EProductId::VehicleBoxHard, EProductId::VehicleBoxHard)).Error,
              EErrorState::InvalidPurchaseValidation)
        << "no hard currency yet";
    // A box bought with keys costs 100, so 150 keys pay for the one bought next and leave 50, too
    // few for the second that a cheat asks for. The 39 of hard currency is the balance that the
    // table calls a coin short.
    player.Edit([](CTransportUserInfoDto& state) {
        SetBalance(state, ECurrency::SoftKey, 150);
        SetBalance(state, ECurrency::HardCurrency, 39);
    });
    // This purchase must come before the next edit, which appends to the queue that the purchase
    // fills. Its crate holds the revealed place throughout the cheats.
    const auto first = player.Send(Purchase(EProductId::VehicleBoxKeys, EProductId::VehicleBoxKeys));
    ASSERT_EQ(first.Error, EErrorState::Ok);
    const std::string revealed = first.QueuedRewards->QueuedReward->Guid;
    // A warehouse level far beyond the new city's population.
    int warehouseLevel = 1;
    // Stops at the first level whose successor asks for a population of 10000 or more. It relies
    // on the table having such a level, as each looked-up entry is dereferenced.
    while (CConfigStatic::Profile().GetWarehouseLevelInfo(warehouseLevel + 1)->PopulationNeeded < 10000)
        ++warehouseLevel;
    const CConfigStaticWarehouseLevelInfo& nextWarehouse =
        *CConfigStatic::Profile().GetWarehouseLevelInfo(warehouseLevel + 1);
    // The queued and dynamic entries carry real guids, so their refusals come from the crate
    // already revealed and not from an unknown guid.
    player.Edit([&](CTransportUserInfoDto& state) {
        state.QueuedReward->RewardsInQueue.push_back("behind");
        state.QueuedReward->DynamicRewardsInQueue.push_back({.SourceReward = ERewardId::VehicleBox, .Guid = "dynamic"});
        // A last claim day equal to today, in the player's own time zone, is what makes a further
        // welcome claim the second of the day. With yesterday there, the claim would be accepted.
        state.DailyRewards->ClaimedDay = 0;
        state.DailyRewards->LastAvailableClaimDay =
            CServerData::EpochDays(CServerData::UnixTimestamp(), state.Profile->TimeZoneOffset);
        // The two offers differ only in their guid and in DealRevealed, which decides whether an
        // offer may still be revealed or may already be bought.
        state.DailyBuildings->DailyBuildings = {
            {.Guid = "hidden", .BuildingId = ECityBuildingId::ToyStore, .RemainingCount = 1},
            {.Guid = "seen", .BuildingId = ECityBuildingId::ToyStore, .RemainingCount = 1, .DealRevealed = true}};
        // Price and materials are covered in full, which leaves the population as the one thing
        // lacking for the upgrade.
        state.Profile->WarehouseLevel = warehouseLevel;
        SetBalance(state, ECurrency::SoftCurrency, nextWarehouse.Price + 1);
        for (const SMaterial& needed : nextWarehouse.MaterialsNeeded)
            state.Materials->push_back({.Id = needed.Id, .Amount = needed.Value});
    });

    const auto seen = [&](std::string guid) {
        return player.Send(CRewardSeenRequest{.RewardGuid = std::move(guid)}).Error;
    };
    const auto dynamic = [&](std::string guid, ERegion region) {
        return player.Send(CHitClaimDynamicRewardRequest{.RewardGuid = std::move(guid), .Region = region}).Error;
    };
    const auto reveal = [&](std::string guid) {
        return player.Send(CHitRevealDailyBuildingRequest{.DealGuid = std::move(guid)}).Error;
    };
    // DealGuid names the offer being bought, while Guid is a separate number in the same request.
    // The other fields are filled in so that the hidden offer is what stands out.
    const auto claimBuilding = [&](std::string guid) {
        CHitClaimDailyBuildingRequest request;
        request.Id = ECityBuildingId::ToyStore;
        request.Position = {30, 30};
        request.Variant = ECityBuildingVariant::A;
        request.Guid = 7;
        request.DealGuid = std::move(guid);
        request.ClientTime = CServerData::UnixTimestamp();
        return player.Send(request).Error;
    };
    const auto welcome = [&] {
        CClaimDailyRewardRequest request;
        request.RewardGuidSeed = 1;
        request.ClientTime = CServerData::UnixTimestamp();
        return player.Send(request).Error;
    };
    // Each request is wrapped in a function so that it is sent inside the loop, after the
    // snapshot, and not while the table is being built.
    struct SCheat {
        std::string_view what;
        std::function<EErrorState()> send;
    };
    const std::vector<SCheat> cheats = {
        {"confirming a reward that is not queued", [&] { return seen("nothing"); }},
        {"confirming a reward not revealed yet", [&] { return seen("behind"); }},
        {"confirming with no guid", [&] { return seen(""); }},
        {"a dynamic crate while another is revealed", [&] { return dynamic("dynamic", ERegion::Region1); }},
        {"a dynamic crate that is not queued", [&] { return dynamic("nothing", ERegion::Region1); }},
        {"a crate bought with keys not held",
         [&] { return player.Send(Purchase(EProductId::VehicleBoxKeys, EProductId::VehicleBoxKeys)).Error; }},
        {"a crate a coin short",
         [&] { return player.Send(Purchase(EProductId::VehicleBoxHard, EProductId::VehicleBoxHard)).Error; }},
        {"a product sold for money, without a receipt",
         [&] { return player.Send(Purchase(EProductId::SmallGoldPack, EProductId::SmallGoldPack)).Error; }},
        {"one product paid, another asked",
         [&] { return player.Send(Purchase(EProductId::VehicleBoxKeys, EProductId::PremiumVehicleBox)).Error; }},
        {"the screw box of an advert while the free one waits",
         [&] { return player.Send(Purchase(EProductId::ScrewBox2, EProductId::ScrewBox2)).Error; }},
        {"no product", [&] { return player.Send(CValidatePurchaseRequest{}).Error; }},
        {"a second welcome reward on one day", welcome},
        {"revealing an offer that is not there", [&] { return reveal("nothing"); }},
        {"revealing an offer twice", [&] { return reveal("seen"); }},
        {"buying a hidden offer", [&] { return claimBuilding("hidden"); }},
        {"a warehouse level that the population does not reach",
         [&] { return player.Send(CHitWarehouseUpgradeRequest{.UpgradeCounts = 1}).Error; }},
    };
    // The whole stored player is compared as JSON, so a change in any serialized field shows. The
    // snapshot has to follow the last edit of the setup.
    const std::string before = Platform::ToJson(*player.Stored());
    for (const SCheat& cheat : cheats) {
        SCOPED_TRACE(cheat.what);
        EXPECT_NE(cheat.send(), EErrorState::Ok);
        // An error code alone does not prove a refusal, since a handler could save part of its
        // work before it fails. Reading the stored player again after each cheat catches that.
        EXPECT_EQ(Platform::ToJson(*player.Stored()), before);
    }
    // The fair forms are taken.
    EXPECT_EQ(reveal("hidden"), EErrorState::Ok);
    // The crate revealed before the cheats can still be confirmed, so none of the refused
    // confirmations used it up.
    EXPECT_EQ(seen(revealed), EErrorState::Ok);
}

}  // namespace
}  // namespace LocalServer
