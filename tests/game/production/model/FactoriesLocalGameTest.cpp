/// The factories against the real local server: what the client predicts is what the server keeps.
#include "platform/base/Json.h"
#include "tests/game/production/model/CProductionWorld.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;

std::vector<std::string> Tickets(const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& tickets) {
    std::vector<std::string> ids;
    for (const auto& ticket : tickets)
        ids.push_back(ticket->Guid.LocalValue.value_or(""));
    return ids;
}

TEST(FactoriesLocalGame, ANewFactoryTakesTwoTicketsAndTwoUncollectedProductsStopIt) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    std::vector<std::string> ordered;
    {
        CProductionWorld world(game);
        world.Initialize();
        CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(forge);
        ASSERT_EQ(factory.QueueSlots(), 1);
        ASSERT_EQ(world.materials.GetAmount(EMaterialId::Steel), 80);
        EXPECT_EQ(world.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        EXPECT_EQ(world.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        // Full before anything else is asked: the steel is gone as well by now.
        EXPECT_EQ(world.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::QueueFull);
        EXPECT_EQ(world.materials.GetAmount(EMaterialId::Steel), 0);
        EXPECT_EQ(factory.MaterialsInQueue().size(), 2u);
        EXPECT_TRUE(factory.IsMaterialInProcess());
        ordered = Tickets(factory.MaterialsInQueue());
        ASSERT_TRUE(world.Settle());
        EXPECT_TRUE(world.IsConsistent());
        EXPECT_THAT(world.peers.errors, testing::IsEmpty());
    }

    // Both are done while the game is closed; their timers settle them one after the other at the start.
    game.PassTime(3600);
    ASSERT_NE(game.Reconnect(), nullptr);
    std::string restartedAt;
    {
        CProductionWorld world(game);
        world.Initialize();
        CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(forge);
        world.timers.FireAll();
        world.timers.FireAll();
        EXPECT_THAT(Tickets(factory.MaterialsInFinalState()), testing::ElementsAreArray(ordered));
        EXPECT_FALSE(factory.IsEnoughSpaceForFinishedMaterials());
        EXPECT_EQ(factory.CompletionTime(), -1);

        // A third ticket waits: the two products that nobody collected stop the factory.
        ASSERT_EQ(world.materials.RequestBuyMaterialForHc(EMaterialId::Steel, 40, {}, false, {}),
                  EMaterialsErrorState::EverythingOk);
        EXPECT_EQ(world.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        EXPECT_EQ(factory.CompletionTime(), -1);
        EXPECT_EQ(world.factories.RequestFactorySpeedup(factory, false),
                  EFactoryErrorState::NotEnoughSpaceForFinishedMaterial);
        ASSERT_TRUE(world.Settle());
        EXPECT_TRUE(world.IsConsistent());

        // Collecting one starts it again at the collection.
        EXPECT_EQ(world.factories.RequestFactoryCollect(forge, "unknown"), EFactoryErrorState::None);
        EXPECT_EQ(world.factories.RequestFactoryCollect(forge, ordered[0]), EFactoryErrorState::EverythingOk);
        EXPECT_EQ(factory.StartTime(), world.factories.Now());
        EXPECT_EQ(world.materials.GetAmount(EMaterialId::Fasteners), 40);
        restartedAt = factory.MaterialInProcess()->Guid.LocalValue.value_or("");
        ASSERT_TRUE(world.Settle());
        EXPECT_TRUE(world.IsConsistent());
        EXPECT_THAT(world.peers.errors, testing::IsEmpty());
    }

    ASSERT_NE(game.Reconnect(), nullptr);
    CProductionWorld world(game);
    world.Initialize();
    const CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(forge);
    EXPECT_THAT(Tickets(factory.MaterialsInFinalState()), testing::ElementsAre(ordered[1]));
    EXPECT_THAT(Tickets(factory.MaterialsInQueue()), testing::ElementsAre(restartedAt));
    EXPECT_GT(factory.CompletionTime(), world.factories.Now());
    EXPECT_EQ(world.materials.GetAmount(EMaterialId::Fasteners), 40);
    EXPECT_EQ(world.materials.GetAmount(EMaterialId::Steel), 0);
    EXPECT_TRUE(world.IsConsistent());
}

/// The timer of the first product has not fired yet when the next is made, long after the first ended: the next
/// starts now, as the server starts it, and not when the first ended.
TEST(FactoriesLocalGame, AProductMadeLongAfterTheQueueRanOutStartsNow) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    CProductionWorld world(game);
    world.Initialize();
    CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(forge);
    ASSERT_EQ(world.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
              EFactoryErrorState::EverythingOk);
    const std::string first = factory.MaterialInProcess()->Guid.LocalValue.value_or("");
    ASSERT_TRUE(world.Settle());
    game.PassTime(factory.CompletionTime() - factory.StartTime() + 30);

    ASSERT_EQ(world.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
              EFactoryErrorState::EverythingOk);
    EXPECT_THAT(Tickets(factory.MaterialsInFinalState()), testing::ElementsAre(first));
    ASSERT_TRUE(factory.IsMaterialInProcess());
    EXPECT_EQ(factory.StartTime(), world.factories.Now());
    EXPECT_GT(factory.CompletionTime(), world.factories.Now());
    ASSERT_TRUE(world.Settle());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
    EXPECT_TRUE(world.IsConsistent());
    EXPECT_THAT(world.peers.errors, testing::IsEmpty());
}

/// A product ends while the finished ones fill the factory, and the client learns of it only at the next collection,
/// its timer not having fired: the factory stopped when the product ended, so the next one starts at the collection
/// on both sides, and not when the product ended.
TEST(FactoriesLocalGame, ACollectionAfterAFullStopStartsTheNextAtTheCollection) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    int64_t startTime = 0;
    {
        CProductionWorld world(game);
        world.Initialize();
        CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(forge);
        const auto makeTwo = [&] {
            for (int ticket = 0; ticket < 2; ++ticket)
                ASSERT_EQ(world.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                          EFactoryErrorState::EverythingOk);
        };
        makeTwo();
        const int64_t duration = factory.CompletionTime() - factory.StartTime();
        const std::vector<std::string> first = Tickets(factory.MaterialsInQueue());
        ASSERT_TRUE(world.Settle());
        game.PassTime(2 * duration + 30);
        world.timers.FireAll();
        world.timers.FireAll();
        ASSERT_EQ(world.factories.RequestFactoryCollect(forge, first[0]), EFactoryErrorState::EverythingOk);

        // One finished product waits; the next two are made, and the first of them ends long before the collection.
        for (int bought = 0; bought < 2; ++bought)
            ASSERT_EQ(world.materials.RequestBuyMaterialForHc(EMaterialId::Steel, 40, {}, false, {}),
                      EMaterialsErrorState::EverythingOk);
        makeTwo();
        const std::vector<std::string> second = Tickets(factory.MaterialsInQueue());
        ASSERT_TRUE(world.Settle());
        game.PassTime(duration + 450);

        ASSERT_EQ(world.factories.RequestFactoryCollect(forge, first[1]), EFactoryErrorState::EverythingOk);
        EXPECT_THAT(Tickets(factory.MaterialsInFinalState()), testing::ElementsAre(second[0]));
        EXPECT_THAT(Tickets(factory.MaterialsInQueue()), testing::ElementsAre(second[1]));
        EXPECT_EQ(factory.StartTime(), world.factories.Now());
        startTime = factory.StartTime();
        ASSERT_TRUE(world.Settle());
        EXPECT_THAT(game.Refusals(), testing::IsEmpty());
        EXPECT_TRUE(world.IsConsistent());
    }
    ASSERT_NE(game.Reconnect(), nullptr);
    CProductionWorld world(game);
    world.Initialize();
    EXPECT_EQ(world.factories.GetFactory(forge).StartTime(), startTime);
    EXPECT_TRUE(world.IsConsistent());
}

/// The story goal that asks for products of the mail factory is counted by the server at each collection, as the
/// client counts it, so the server's copy reaches the target and the goal can be claimed.
TEST(FactoriesLocalGame, ACollectionStepsTheFactorysStoryGoalOnTheServer) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    const std::vector<std::string> tickets = {"mail-1", "mail-2"};
    game.EditState([&](CTransportUserInfoDto& state) {
        if (!state.StoryProgression)
            state.StoryProgression = std::make_shared<CStoryProgressionDto>();
        state.StoryProgression->HighestCompletedStoryProgressionTaskId = EStoryProgressionTaskId::Region3_15;
        CFactoryItemDto& mail = state.Factories.emplace().emplace_back(CFactoryItemDto{
            .Factory = EFactoryBuildingId::MailFactory, .QueueSlots = 1, .StartTime = -1, .CompletionTime = -1});
        for (const std::string& ticket : tickets)
            mail.MaterialsInFinalState.push_back({.MaterialGuid = ticket, .MaterialId = EMaterialId::MailPackage});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    {
        CProductionWorld world(game);
        world.Initialize();
        for (const std::string& ticket : tickets)
            ASSERT_EQ(world.factories.RequestFactoryCollect(EFactoryBuildingId::MailFactory, ticket),
                      EFactoryErrorState::EverythingOk);
        ASSERT_TRUE(world.Settle());
        EXPECT_THAT(game.Refusals(), testing::IsEmpty());
    }
    ASSERT_NE(game.Reconnect(), nullptr);
    const auto& goals = game.Snapshot()->StoryProgression->ActiveTasks;
    const auto goal = std::ranges::find(goals, EStoryProgressionTaskId::Region3_16, &CStoryProgressionTaskDto::Id);
    ASSERT_NE(goal, goals.end());
    EXPECT_EQ(goal->Progress, 2);
}

/// Two quick purchases travel in one request and are priced each on its own amount on both sides: one mail costs 1,
/// and two cost 1 as well.
TEST(WarehouseLocalGame, QuickPurchasesOfOneMaterialCostTheSameOnBothSides) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    int hardCurrency = 0;
    {
        CProductionWorld world(game);
        world.Initialize();
        hardCurrency = world.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local);
        for (int tap = 0; tap < 2; ++tap)
            ASSERT_EQ(world.materials.RequestBuyMaterialForHc(EMaterialId::Mail, 1, {}, false, {}),
                      EMaterialsErrorState::EverythingOk);
        ASSERT_TRUE(world.Settle());
        EXPECT_THAT(game.Refusals(), testing::IsEmpty());
        EXPECT_EQ(world.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local),
                  hardCurrency - 2);
        EXPECT_TRUE(world.IsConsistent());
    }
    ASSERT_NE(game.Reconnect(), nullptr);
    CProductionWorld world(game);
    EXPECT_EQ(world.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Remote), hardCurrency - 2);
}

TEST(WarehouseLocalGame, AnUpgradePaysTheNextLevelAndTheServerKeepsIt) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    int capacity = 0;
    {
        CProductionWorld world(game);
        world.Initialize();
        const int level = world.profile.WarehouseLevel();
        capacity = world.materials.WarehouseMaxCapacity();
        ASSERT_EQ(world.materials.RequestUpgradeWarehouse(), EWarehouseUpgradeResult::EverythingOk);
        EXPECT_EQ(world.profile.WarehouseLevel(), level + 1);
        EXPECT_GT(world.materials.WarehouseMaxCapacity(), capacity);
        capacity = world.materials.WarehouseMaxCapacity();
        ASSERT_TRUE(world.Settle());
        EXPECT_TRUE(world.IsConsistent());
        EXPECT_THAT(world.peers.errors, testing::IsEmpty());
    }
    ASSERT_NE(game.Reconnect(), nullptr);
    CProductionWorld world(game);
    world.Initialize();
    EXPECT_EQ(world.materials.WarehouseMaxCapacity(), capacity);
    EXPECT_TRUE(world.IsConsistent());
}

}  // namespace
}  // namespace Brinmoor::Testing
