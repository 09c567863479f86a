/// The story goals that other features' actions count, played through the whole player-data layer against the real
/// local server: both sides must count the same goal, or the chain sticks at it.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/rules/CLandForSaleRules.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

int StoredProgress(const CTransportUserInfoDto& state, EStoryProgressionTaskId id) {
    for (const CStoryProgressionTaskDto& task : state.StoryProgression->ActiveTasks)
        if (task.Id == id)
            return task.Progress;
    return 0;
}

void SetCurrency(CTransportUserInfoDto& state, ECurrency id, int amount) {
    for (SCurrency& currency : *state.Currencies)
        if (currency.Id == id)
            currency.Value = amount;
}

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
        state.Progress->LastSeenLevel = level;
        state.Progress->HighestUnlockedRegion = CConfigStatic::Regions().GetMaxRegion(level);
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
    EXPECT_TRUE(managers.storyProgression.HasTaskToClaim());
    ASSERT_TRUE(client.IsConsistent());
    const auto hired = game.Reconnect();
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(StoredProgress(*hired, EStoryProgressionTaskId::Region1_3), 1);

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
        state.OwnedLandForSale.emplace();
        SetCurrency(state, ECurrency::SoftCurrency, 10'000'000);
        for (int owned = 0; owned < 2; ++owned)
            for (const SMaterial needed : land.GetPrice(owned)->Materials)
                SetMaterial(state, needed.Id, 1000);
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers client(game);
    std::vector<ELandForSale> plots;
    for (const CConfigStaticLandForSaleItem* plot : land.GetAll())
        if (CLandForSaleRules::IsForSale(plot->Id, {}))
            plots.push_back(plot->Id);
    ASSERT_GE(plots.size(), 2U);
    for (int bought = 0; bought < 2; ++bought) {
        ASSERT_TRUE(client.managers.ownedLandForSale.BuyLand(plots[static_cast<size_t>(bought)]));
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_EQ(client.managers.storyProgression.GetTask(EStoryProgressionTaskId::Region2_12).Progress.LocalValue,
                  bought + 1);
    }
    const auto after = game.Reconnect();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(StoredProgress(*after, EStoryProgressionTaskId::Region2_12), 2);
}

}  // namespace
}  // namespace Brinmoor::Testing
