/*
 * Checks how the world map's contract objects are sorted into squares for baking, and when a
 * square needs a new bake. A position gives a key, and each continent's squares are marked dirty
 * by additions and by objects that are destroyed. A bake, of a whole continent or of one square,
 * clears the mark.
 */
#include "game/world/scene/places/CWorldContractsBatcher.h"

#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using Platform::Vec3;
using ServerData::EContinent;

// The cases fit squares of 200 units, with key = column + 7789 × row and height ignored: x 150, z
// 390 is column 0, row 1. Both round down, so -1 falls in column -1 and not in column 0.
TEST(CWorldContractsBatcher, ASquareOfTheMapIsKeyedByItsColumnAndItsRow) {
    struct SCase {
        Vec3 position;
        int key;
    };
    for (const auto& [position, key] :
         {SCase{{150, 0, 390}, 7789}, SCase{{199.9f, 5, 201}, 7789}, SCase{{200, 0, 0}, 1}, SCase{{-1, 0, 0}, -1},
          SCase{{0, 0, -1}, -7789}, SCase{{0, 80, 0}, 0}})
        EXPECT_EQ(CWorldContractsBatcher::QuadrantKey(position), key)
            << position.x << ", " << position.y << ", " << position.z;
}

class CWorldContractsBatcherTest : public ::Testing::StageTest {};

TEST_F(CWorldContractsBatcherTest, ASquareIsDirtyFromAnAdditionOrADestroyedObjectUntilItIsBaked) {
    CWorldContractsBatcher& batcher = Make<CWorldContractsBatcher>();
    Platform::Node& stage = Platform::Node::Create("Stage");
    Platform::Node* const objects[] = {&stage};
    constexpr Vec3 site{10, 0, 10}, elsewhere{450, 0, 10};
    EXPECT_FALSE(batcher.IsDirty(EContinent::Continent1_America, site));
    batcher.AddObjects(EContinent::Continent1_America, objects, {}, site);
    EXPECT_TRUE(batcher.IsDirty(EContinent::Continent1_America, site));
    EXPECT_FALSE(batcher.IsDirty(EContinent::Continent1_America, elsewhere));
    batcher.Bake(EContinent::Continent1_America);
    EXPECT_FALSE(batcher.IsDirty(EContinent::Continent1_America, site));

    // The frames have to run before the batcher is asked, so that the destruction has taken
    // effect.
    stage.Destroy();
    RunFrames();
    EXPECT_TRUE(batcher.IsDirty(EContinent::Continent1_America, site)) << "what is gone is dropped, and rebaked";
    batcher.Bake(EContinent::Continent1_America, site);
    EXPECT_FALSE(batcher.IsDirty(EContinent::Continent1_America, site));
    EXPECT_TRUE(batcher.GetQuadrant(EContinent::Continent1_America, site).Objects.empty());
}

}  // namespace
}  // namespace Brinmoor
