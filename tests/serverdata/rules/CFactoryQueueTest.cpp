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
    EXPECT_EQ(CFactoryQueue::Refresh(factory, 1000, CFactoryQueue::NoBonus), 0);
    EXPECT_EQ(factory.StartTime, 1000);
    EXPECT_EQ(factory.CompletionTime, 1240);
    EXPECT_TRUE(CFactoryQueue::IsQueueFull(factory.QueueSlots, factory.MaterialsInQueue.size()));

    // Long after: both are done, and with two finished units the factory stops.
    EXPECT_EQ(CFactoryQueue::Refresh(factory, 5000, CFactoryQueue::NoBonus), 2);
    EXPECT_EQ(factory.CompletionTime, -1);
    factory.MaterialsInQueue = {unit("c")};
    EXPECT_EQ(CFactoryQueue::Refresh(factory, 6000, CFactoryQueue::NoBonus), 0);
    EXPECT_EQ(factory.CompletionTime, -1);
    // A collection makes room, and production starts again then.
    factory.MaterialsInFinalState.erase(factory.MaterialsInFinalState.begin());
    CFactoryQueue::Refresh(factory, 7000, CFactoryQueue::NoBonus);
    EXPECT_EQ(factory.StartTime, 7000);

    EXPECT_EQ(CFactoryQueue::ProductionTime(forge, EMaterialId::Fasteners, 9, std::nullopt), 120);
    EXPECT_EQ(CFactoryQueue::ProductionTime(forge, EMaterialId::Fasteners, 10, 0.5f), 120);
    EXPECT_EQ(CFactoryQueue::ProductionTime(EFactoryBuildingId::MailFactory, EMaterialId::MailPackage, 10, 0.5f), 600);
}

/// A weekend that begins while the queue runs shortens only the units that start after it, however late the queue is
/// brought up to date.
TEST(FactoryQueue, EachUnitTakesTheWeekendBonusOfItsOwnStart) {
    CFactoryItemDto factory{.Factory = forge, .QueueSlots = 2, .StartTime = -1, .CompletionTime = -1};
    for (const char* guid : {"a", "b", "c"})
        factory.MaterialsInQueue.push_back(
            {.MaterialGuid = guid, .MaterialProductionStartLevel = 20, .MaterialId = EMaterialId::Fasteners});
    const auto weekendFrom = [](int64_t begin) {
        return [begin](int64_t start) { return start >= begin ? std::optional(0.5f) : std::nullopt; };
    };
    const auto weekend = weekendFrom(1300);
    CFactoryQueue::Refresh(factory, 1000, weekend);
    EXPECT_EQ(factory.CompletionTime, 1240);
    // Settled only after the weekend began: the second unit started at 1240, before it, and takes its full time.
    EXPECT_EQ(CFactoryQueue::Refresh(factory, 1400, weekend), 1);
    EXPECT_EQ(factory.StartTime, 1240);
    EXPECT_EQ(factory.CompletionTime, 1480);
    // The third starts at 1480, inside the weekend.
    EXPECT_EQ(CFactoryQueue::Refresh(factory, 1500, weekend), 1);
    EXPECT_EQ(factory.StartTime, 1480);
    EXPECT_EQ(factory.CompletionTime, 1600);
}

}  // namespace
}  // namespace ServerData
