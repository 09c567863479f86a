#include "serverdata/rules/CFactoryQueue.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;

TEST(FactoryQueue, FinishesWhatIsDueWhileThereIsRoomAndStartsEachUnitWhenTheLastEnded) {
    CFactoryItemDto factory{.Factory = forge, .QueueSlots = 1, .StartTime = -1, .CompletionTime = -1};
    const auto unit = [](std::string guid) {
        return CFactoryMaterialDto{
            .MaterialGuid = std::move(guid), .MaterialProductionStartLevel = 20, .MaterialId = EMaterialId::Fasteners};
    };
    factory.MaterialsInQueue = {unit("a"), unit("b")};
    EXPECT_EQ(CFactoryQueue::Refresh(factory, 1000, std::nullopt), 0);
    EXPECT_EQ(factory.StartTime, 1000);
    EXPECT_EQ(factory.CompletionTime, 1240);
    EXPECT_TRUE(CFactoryQueue::IsQueueFull(factory.QueueSlots, factory.MaterialsInQueue.size()));

    // Long after: both are done, and with two finished units the factory stops.
    EXPECT_EQ(CFactoryQueue::Refresh(factory, 5000, std::nullopt), 2);
    EXPECT_EQ(factory.CompletionTime, -1);
    factory.MaterialsInQueue = {unit("c")};
    EXPECT_EQ(CFactoryQueue::Refresh(factory, 6000, std::nullopt), 0);
    EXPECT_EQ(factory.CompletionTime, -1);
    // A collection makes room, and production starts again then.
    factory.MaterialsInFinalState.erase(factory.MaterialsInFinalState.begin());
    CFactoryQueue::Refresh(factory, 7000, std::nullopt);
    EXPECT_EQ(factory.StartTime, 7000);

    EXPECT_EQ(CFactoryQueue::ProductionTime(forge, EMaterialId::Fasteners, 9, std::nullopt), 120);
    EXPECT_EQ(CFactoryQueue::ProductionTime(forge, EMaterialId::Fasteners, 10, 0.5f), 120);
    EXPECT_EQ(CFactoryQueue::ProductionTime(EFactoryBuildingId::MailFactory, EMaterialId::MailPackage, 10, 0.5f), 600);
}

}  // namespace
}  // namespace ServerData
