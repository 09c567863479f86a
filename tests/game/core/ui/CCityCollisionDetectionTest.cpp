/// The city's tap filter: until the player's level opens the city, its structures (buildings, vehicle buildings, land
/// for sale) take no taps, while everything else in the city does.
#include "game/core/ui/CCityCollisionDetection.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

struct SHandler final : ICollisionHandler {
    explicit SHandler(bool structure) : structure(structure) {}
    void OnPointerClick() override {}
    void OnPointerHold() override {}
    bool IsCityStructure() const override { return structure; }
    bool structure;
};

TEST(CityCollisionDetection, TheCitysStructuresTakeTapsFromLevelTwelve) {
    const SHandler building{true};
    const SHandler factory{false};
    const struct {
        int level;
        bool building;
        bool factory;
    } cases[] = {{1, false, true}, {5, false, true}, {11, false, true}, {12, true, true}, {350, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CCityCollisionDetection::TakesTapsAtLevel(building, c.level), c.building);
        EXPECT_EQ(CCityCollisionDetection::TakesTapsAtLevel(factory, c.level), c.factory);
    }
}

}  // namespace
}  // namespace Brinmoor
