/// What a factory's tag is told: its slots (the material in production, then the finished ones by material) and how
/// far the production is, for factories set up by hand.
#include "game/production/scene/CFactoryNameTagManager.h"

#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/model/data/CPlayerDataFactories.h"
#include "tests/game/production/model/CProductionWorld.h"

#include <gmock/gmock.h>

#include <limits>

namespace Brinmoor {

// Found by the matchers beside the record.
bool operator==(const CFactoryMaterialData& a, const CFactoryMaterialData& b) {
    return a.Material == b.Material && a.Count == b.Count;
}

void PrintTo(const CFactoryMaterialData& slot, std::ostream* out) {
    *out << Platform::EnumName(slot.Material) << " x" << slot.Count;
}

namespace {

using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;
using testing::ElementsAreArray;

struct SSlotsCase {
    std::vector<EMaterialId> queued;
    std::vector<EMaterialId> finished;
    std::vector<CFactoryMaterialData> shown;
};

TEST(FactoryTagSlots, ShowWhatIsMadeFirstThenWhatWaitsByMaterialAtMostFour) {
    using enum EMaterialId;
    const SSlotsCase cases[] = {
        // Two finished of one material, one of another and one in production: three slots.
        {{Steel}, {IronOre, Coal, IronOre}, {{Steel, 1}, {IronOre, 2}, {Coal, 1}}},
        // Five finished materials and one in production: four slots, the producing one first.
        {{Steel, Coal}, {IronOre, Coal, Sulfur, Wood, Tools}, {{Steel, 1}, {IronOre, 1}, {Coal, 1}, {Sulfur, 1}}},
        {{}, {IronOre, Coal, Sulfur, Wood, Tools}, {{IronOre, 1}, {Coal, 1}, {Sulfur, 1}, {Wood, 1}}},
        // The queue behind the first ticket shows nothing.
        {{Steel, Steel, Steel}, {}, {{Steel, 1}}},
        {{}, {}, {}},
    };
    CPlayerDataFactories data({});
    CPlayerDataFactoriesManager manager(data);
    Testing::CFakeTimers timers;
    for (const SSlotsCase& test : cases) {
        auto item = std::make_shared<CFactoryItem>(EFactoryBuildingId::SmeltFactory);
        for (const EMaterialId material : test.queued)
            item->MaterialsInQueue.push_back(std::make_shared<CFactoryPlayerMaterial>(material, 1));
        for (const EMaterialId material : test.finished)
            item->MaterialsInFinalState.push_back(std::make_shared<CFactoryPlayerMaterial>(material, 1));
        const CPlayerDataFactoryDecorator factory(item, timers, nullptr, manager);
        EXPECT_THAT(CFactoryNameTagManager::GetFactoryMaterials(factory), ElementsAreArray(test.shown));
    }
}

TEST(FactoryTagSlots, AnIdleFactoryIsCompleteAndAWorkingOneFillsWithItsTime) {
    // An idle factory's times are both -1; its quotient is minus infinity only as floats.
    EXPECT_EQ(CFactoryNameTagManager::CompleteAmount(-1, -1, 1'750'000'000), 1);
    EXPECT_EQ(CFactoryNameTagManager::CompleteAmount(1000, 1100, 1000), 0);
    EXPECT_FLOAT_EQ(CFactoryNameTagManager::CompleteAmount(1000, 1100, 1025), 0.25f);
    EXPECT_EQ(CFactoryNameTagManager::CompleteAmount(1000, 1100, 1100), 1);
    EXPECT_EQ(CFactoryNameTagManager::CompleteAmount(1000, 1100, 5000), 1);
}

}  // namespace
}  // namespace Brinmoor
