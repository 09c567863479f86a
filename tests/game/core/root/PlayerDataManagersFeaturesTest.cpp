/// The features' own rounds through the whole player-data layer against the real local server: the factories, the
/// vehicles, the pass and its challenges, the league and the event, each as the base scene binds their managers.
/// Each ends with a silent consistency walk and the same state after a restart.
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;

std::vector<std::string> Tickets(const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& tickets) {
    std::vector<std::string> ids;
    for (const auto& ticket : tickets)
        ids.push_back(ticket->Guid.LocalValue.value_or(""));
    return ids;
}

TEST(PlayerDataManagersFeatures, ANewFactoryTakesTwoTicketsRefusesTheThirdAndTwoUncollectedProductsStopIt) {
    CLocalGame game("level5");
    ASSERT_TRUE(game.IsConnected());
    std::vector<std::string> ordered;
    {
        CLocalManagers client(game);
        CPlayerDataManagers& managers = client.managers;
        CPlayerDataFactoryDecorator& factory = managers.factories.GetFactory(forge);
        ASSERT_EQ(factory.QueueSlots(), 1);
        ASSERT_EQ(managers.materials.GetAmount(EMaterialId::Steel), 80);
        EXPECT_EQ(managers.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        EXPECT_EQ(managers.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        EXPECT_EQ(managers.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::QueueFull);
        EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Steel), 0);
        ordered = Tickets(factory.MaterialsInQueue());
        ASSERT_EQ(ordered.size(), 2u);
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_THAT(client.peers.errors, IsEmpty());
    }

    // Both are done while the game is closed; their timers settle them one after the other at the start.
    game.PassTime(3600);
    ASSERT_NE(game.Reconnect(), nullptr);
    std::string restartedAt;
    {
        CLocalManagers client(game);
        CPlayerDataManagers& managers = client.managers;
        CPlayerDataFactoryDecorator& factory = managers.factories.GetFactory(forge);
        client.PassTime(0);
        client.PassTime(0);
        EXPECT_THAT(Tickets(factory.MaterialsInFinalState()), testing::ElementsAreArray(ordered));
        EXPECT_FALSE(factory.IsEnoughSpaceForFinishedMaterials());

        // A third ticket waits: the two products that nobody collected stop the factory.
        ASSERT_EQ(managers.materials.RequestBuyMaterialForHc(EMaterialId::Steel, 40, {}, false, {}),
                  EMaterialsErrorState::EverythingOk);
        EXPECT_EQ(managers.factories.RequestFactoryMakeMaterial(factory, EMaterialId::Fasteners),
                  EFactoryErrorState::EverythingOk);
        EXPECT_EQ(factory.CompletionTime(), -1);
        EXPECT_EQ(managers.factories.RequestFactorySpeedup(factory, false),
                  EFactoryErrorState::NotEnoughSpaceForFinishedMaterial);
        ASSERT_TRUE(client.IsConsistent());

        EXPECT_EQ(managers.factories.RequestFactoryCollect(forge, ordered[0]), EFactoryErrorState::EverythingOk);
        EXPECT_EQ(managers.materials.GetAmount(EMaterialId::Fasteners), 40);
        restartedAt = factory.MaterialInProcess()->Guid.LocalValue.value_or("");
        ASSERT_TRUE(client.IsConsistent());
        EXPECT_THAT(client.peers.errors, IsEmpty());
    }

    ASSERT_NE(game.Reconnect(), nullptr);
    CLocalManagers restarted(game);
    const CPlayerDataFactoryDecorator& factory = restarted.managers.factories.GetFactory(forge);
    EXPECT_THAT(Tickets(factory.MaterialsInFinalState()), ElementsAre(ordered[1]));
    EXPECT_THAT(Tickets(factory.MaterialsInQueue()), ElementsAre(restartedAt));
    EXPECT_EQ(restarted.managers.materials.GetAmount(EMaterialId::Fasteners), 40);
    EXPECT_EQ(restarted.managers.materials.GetAmount(EMaterialId::Steel), 0);
    EXPECT_TRUE(restarted.IsConsistent());
}

}  // namespace
}  // namespace Brinmoor::Testing
