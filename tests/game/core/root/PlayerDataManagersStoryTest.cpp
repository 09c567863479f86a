/// The story goals that other features' actions count, played through the whole player-data layer against the real
/// local server: both sides must count the same goal, or the chain sticks at it.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/rules/CLandForSaleRules.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// Plays player actions through the client managers and a local server, and checks that both end up
// with the same result. Each test edits the stored state, reconnects, and only then builds the
// managers. It then acts through a manager, asserts that the client is consistent, and reconnects
// again to read what the server kept. The helpers prepare that state: the currency one changes an
// entry that is already there and adds nothing, while the material one appends a missing entry.
void SetCurrency(CTransportUserInfoDto& state, ECurrency id, int amount) {
    for (SCurrency& currency : *state.Currencies)
        if (currency.Id == id)
            currency.Value = amount;
}

// Sets the amount rather than adding to it, so a second call for the same material leaves one
// entry with the latest amount.
void SetMaterial(CTransportUserInfoDto& state, EMaterialId id, int amount) {
    for (CMaterialItemDto& material : *state.Materials)
        if (material.Id == id) {
            material.Amount = amount;
            return;
        }
    state.Materials->push_back({.Id = id, .Amount = amount});
}

TEST(PlayerDataManagersStory, HiringKiaraCompletesHerGoalOnBothSidesAndItCanBeClaimed) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) {
        const int level = CConfigStaticDispatchers::KiaraUnlockLevel;
        state.Progress->Level = level;
        // The region is derived from the same level, so the three progress fields agree with each
        // other.
        state.Progress->LastSeenLevel = level;
        state.Progress->HighestUnlockedRegion = CConfigStatic::Regions().GetMaxRegion(level);
        // With nothing completed and no active tasks stored, the chain has to settle on its own;
        // the assertion on the current task below pins it to Region1_3 before the hire.
        state.StoryProgression->HighestCompletedStoryProgressionTaskId = EStoryProgressionTaskId::None;
        state.StoryProgression->ActiveTasks.clear();
        SetCurrency(state, ECurrency::HardCurrency, 1000);
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    CPlayerDataManagers& managers = client.managers;
    ASSERT_EQ(managers.dispatchers.NextDispatcherForSale(EDispatcherType::Permanent), EDispatcher::Kiara);
    ASSERT_EQ(managers.storyProgression.GetCurrentActiveTask(), EStoryProgressionTaskId::Region1_3);

    ASSERT_EQ(managers.dispatchers.BuyPermanentDispatcherForHc(), EDispatcherErrorState::EverythingOk);
    // The client must see the goal as claimable straight after the hire, before any reconnect.
    EXPECT_TRUE(managers.storyProgression.HasTaskToClaim());
    ASSERT_TRUE(client.IsConsistent());
    const auto hired = game.Reconnect();
    ASSERT_NE(hired, nullptr);
    // Read from the server's state while the goal is still unclaimed, so this proves the server
    // counted the hire itself.
    EXPECT_EQ(StoredGoalProgress(*hired, EStoryProgressionTaskId::Region1_3), 1);

    // A second set of managers starts from the reconnected state, so the claim rests on the stored
    // progress and not on what the first client remembers.
    CLocalManagers again(game);
    ASSERT_TRUE(again.managers.storyProgression.ClaimTask(EStoryProgressionTaskId::Region1_3));
    ASSERT_TRUE(again.IsConsistent());
    const auto claimed = game.Reconnect();
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->StoryProgression->HighestCompletedStoryProgressionTaskId, EStoryProgressionTaskId::Region1_3);
}

TEST(PlayerDataManagersStory, EachBoughtPlotCountsTowardsTheLandGoalsOnBothSides) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const CConfigStaticLandForSale& land = CConfigStatic::LandForSale();
    game.EditState([&land](CTransportUserInfoDto& state) {
        // Starts from an empty record, so the two purchases below are the first and the second.
        state.OwnedLandForSale.emplace();
        SetCurrency(state, ECurrency::SoftCurrency, 10'000'000);
        // The price depends on how many plots are owned, so the materials for owning 0 and owning
        // 1 are both stocked. A material that both prices need still ends at 1000, not 2000, and
        // that amount has to cover the two together.
        for (int owned = 0; owned < 2; ++owned)
            for (const SMaterial needed : land.GetPrice(owned)->Materials)
                SetMaterial(state, needed.Id, 1000);
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    std::vector<ELandForSale> plots;
    // The candidates are gathered once, before any purchase, and the list is not refreshed between
    // the two.
    for (const CConfigStaticLandForSaleItem* plot : land.GetAll())
        if (CLandForSaleRules::IsForSale(plot->Id, {}))
            plots.push_back(plot->Id);
    // The loop below indexes plots 0 and 1, so a shorter list must stop the test here.
    ASSERT_GE(plots.size(), 2U);
    for (int bought = 0; bought < 2; ++bought) {
        ASSERT_TRUE(client.managers.ownedLandForSale.BuyLand(plots[static_cast<size_t>(bought)]));
        ASSERT_TRUE(client.IsConsistent());
        // Checked after each purchase, expecting 1 and then 2, so a goal that counts only the
        // first plot or counts one twice fails at the purchase that caused it.
        EXPECT_EQ(client.managers.storyProgression.GetTask(EStoryProgressionTaskId::Region2_12).Progress.LocalValue,
                  bought + 1);
    }
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(StoredGoalProgress(*after, EStoryProgressionTaskId::Region2_12), 2);
}

/// The story's final vehicle joins the fleet, also while another reward is revealed, which then waits for its own
/// showcase; one that the player owns already, from a crate, comes as the server's compensation, which both sides pay.
TEST(PlayerDataManagersStory, AStorysFinalVehicleJoinsTheFleetOrIsCompensatedOnBothSides) {
    const CConfigStaticStoryContractItem& gift =
        *CConfigStatic::StoryContracts().GetStoryContract(EStoryContract::Region1_GiftFromZizud);
    // The reward is dereferenced on the next line, so its absence has to end the test first.
    ASSERT_TRUE(gift.FinalReward);
    const EVehicleId vehicle = gift.FinalReward->VehicleId;
    ASSERT_NE(vehicle, EVehicleId::None);
    struct SCase {
        const char* name;
        bool ownedAlready;
        bool rewardRevealed;
    };
    for (const SCase& test : {SCase{"new to the fleet", false, false}, SCase{"owned already", true, false},
                              SCase{"behind a revealed reward", false, true}}) {
        SCOPED_TRACE(test.name);
        const bool ownedAlready = test.ownedAlready;
        // Every case gets its own game, so no fleet, queue or currency carries over from the one
        // before.
        CLocalGame game;
        ASSERT_TRUE(game.IsConnected());
        game.EditState([&gift, vehicle, test](CTransportUserInfoDto& state) {
            if (test.rewardRevealed) {
                // The same guid stands in the queue and on the revealed reward; the checks at the
                // end look for it in both places.
                state.QueuedReward = std::make_shared<CPlayerQueuedRewardsDto>();
                state.QueuedReward->RewardsInQueue = {"waiting"};
                state.QueuedReward->QueuedReward = std::make_shared<CPlayerQueuedRewardDto>(
                    CPlayerQueuedRewardDto{.CurrencyRewards = {{ECurrency::SoftKey, 5}},
                                           .RewardVisual = ERewardVisualId::Crate,
                                           .Guid = "waiting"});
            }
            CContractItemDto last = CContractItemDto::FromStoryTemplate(
                CConfigStaticStoryContractBase::GenerateStoryContract("gift-final", gift, gift.GetLastTask()));
            // No material is left to deliver, so the story's last contract can be collected at
            // once under the id "gift-final".
            last.RemainingMaterialAmount = 0;
            state.Contracts->Contracts.push_back(last);
            if (test.ownedAlready)
                state.Vehicles->Vehicles.push_back(
                    {.Id = vehicle, .CurrentCapacity = 1, .IsOwned = true, .Reliability = 1});
        });
        const auto before = game.Reconnect();
        ASSERT_NE(before, nullptr);
        CLocalManagers client(game);
        // Confirms the starting fleet, since a vehicle present in the wrong case would swap the
        // joining and compensation paths.
        ASSERT_EQ(client.managers.vehicles.ContainsVehicle(vehicle), ownedAlready);
        const std::vector<SCurrency> compensation =
            CConfigStatic::Rewards().GetVehicleCurrencyCompensation(vehicle, before->Progress->HighestUnlockedRegion);
        ASSERT_FALSE(compensation.empty());
        // Taken before collecting, as the baseline. If 50 were held and the compensation were 20,
        // the owned case would expect 70 and the others 50.
        const int held = client.managers.currencies.GetCurrencyAmount(compensation.front().Id, EPlayerDataType::Local);
        ASSERT_TRUE(client.managers.contracts.RequestCollectContractRewards("gift-final"));
        ASSERT_TRUE(client.IsConsistent());
        // The showcase is expected exactly once in all three cases, even when the vehicle turns
        // into compensation.
        EXPECT_THAT(client.featureScreens.shownVehicles, testing::ElementsAre(vehicle));
        EXPECT_TRUE(client.managers.vehicles.ContainsVehicle(vehicle));
        EXPECT_EQ(client.managers.currencies.GetCurrencyAmount(compensation.front().Id, EPlayerDataType::Local),
                  held + (ownedAlready ? compensation.front().Value : 0));

        const auto after = game.Reconnect();
        ASSERT_NE(after, nullptr);
        // Counts entries because a mere presence check could not tell a duplicate from a single
        // vehicle.
        EXPECT_EQ(std::ranges::count(after->Vehicles->Vehicles, vehicle, &CVehicleItemDto::Id), 1);
        // The earlier reward must still be the only one queued and the one revealed, so the story
        // vehicle may neither replace it nor queue up behind it.
        if (test.rewardRevealed) {
            EXPECT_THAT(after->QueuedReward->RewardsInQueue, testing::ElementsAre("waiting"));
            ASSERT_NE(after->QueuedReward->QueuedReward, nullptr);
            EXPECT_EQ(after->QueuedReward->QueuedReward->Guid, "waiting") << "revealed again, for its own showcase";
        } else {
            EXPECT_TRUE(after->QueuedReward->RewardsInQueue.empty()) << "nothing waits behind it";
        }
        // Compares every stored currency with the client's local amount, which also covers
        // compensation beyond its first currency.
        for (const SCurrency& currency : *after->Currencies)
            EXPECT_EQ(currency.Value, client.managers.currencies.GetCurrencyAmount(currency.Id, EPlayerDataType::Local))
                << Platform::EnumName(currency.Id);
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
