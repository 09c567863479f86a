/// The cargo that the built tables give the traffic: the depot piles that every kind of vehicle leaves where it
/// delivers, and the pours of the material buildings where vehicles load.
#include "game/core/resources/CBqConfigsManager.h"
#include "game/core/resources/CConfigMaterial.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Prefab.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tests/support/content/ContentTest.h"

#include <gtest/gtest.h>

#include <set>

namespace Brinmoor {
namespace {

using ServerData::EMaterialId;

// Loads the material rows once for each test, after opening the asset sets they are read with.
// Rows of the table that are not CConfigMaterial are left out by the cast.
class BuiltCargoTest : public Testing::ContentTest {
protected:
    BuiltCargoTest() {
        assets.Open("resources");
        assets.Open("world");
        for (const auto& row : Load<CResourceTable>("Resources/Materials")->rows)
            if (auto material = std::dynamic_pointer_cast<CConfigMaterial>(row))
                materials.push_back(material);
    }

    std::vector<std::shared_ptr<CConfigMaterial>> materials;
};

/// The vehicle types of the depots in a scene's description.
void CollectDepotTypes(const Platform::Value& node, std::set<std::string>& types) {
    // Only maps are descended; any other value ends its branch.
    if (!node.IsMap())
        return;
    for (const auto& [key, value] : node.AsMap()) {
        // A depot with a type is recorded and not searched further. One without a type is treated
        // like any other map, so depots nested in it are still found.
        if (key == "CTrafficDepot" && value.Find("type"))
            types.insert(value.At("type").AsText());
        else
            CollectDepotTypes(value, types);
    }
}

// Takes the vehicle types from the scenes and crosses them with all loaded materials, so a new
// depot type in a region is covered without a change here.
TEST_F(BuiltCargoTest, EveryKindOfVehicleThatDeliversToADepotHasCargoOfEveryMaterialToPileThere) {
    std::set<std::string> depotTypes;
    // A region number without a scene is skipped; the check for the four types below fails if too
    // little was found.
    for (int region = 1; region <= 9; ++region)
        if (const auto scene = assets.Find<Platform::SceneAsset>(fmt::format("region{}", region)))
            CollectDepotTypes(scene->description, depotTypes);
    // Ships and aircraft deliver to depots of their own, beside those of lorries and trains.
    for (const std::string type : {"Truck", "Train", "Ship", "Plane"})
        EXPECT_TRUE(depotTypes.contains(type)) << type;
    // With no materials the loops below would pass without checking anything.
    ASSERT_FALSE(materials.empty());
    for (const std::shared_ptr<CConfigMaterial>& material : materials)
        for (const std::string& type : depotTypes) {
            const CConfigMaterial::CTrafficData* cargo =
                material->GetTrafficMaterial(*Platform::ParseEnum<ETrafficVehicleType>(type));
            // Stops the test here, because the next check reads through the pointer.
            ASSERT_TRUE(cargo) << Platform::EnumName(material->Id()) << " on a " << type;
            EXPECT_TRUE(assets.Find<Platform::Prefab>(cargo->Material.Object.FileName()))
                << Platform::EnumName(material->Id()) << " on a " << type;
        }
}

// First gathers the materials for which some world building is found, then requires a pour prefab
// of those alone.
TEST_F(BuiltCargoTest, EveryMaterialThatABuildingMakesPoursFromItsChute) {
    std::set<EMaterialId> made;
    for (const auto& row : materials)
        if (ServerData::CConfigStatic::WorldBuildings().GetBuildingByMaterial(row->Id()))
            made.insert(row->Id());
    // Guards against an almost empty set, for which the loop would prove little; at least 11
    // materials must be made.
    EXPECT_GT(made.size(), 10u);
    for (const std::shared_ptr<CConfigMaterial>& material : materials) {
        if (!made.contains(material->Id()))
            continue;
        const auto pour = assets.Find<Platform::Prefab>(material->MaterialParticle().Object.FileName());
        ASSERT_TRUE(pour) << Platform::EnumName(material->Id());
        Platform::Node* const look = pour->Root().Find("Look");
        // The particle system must sit on the node named Look itself, and a missing node fails the
        // check instead of being dereferenced.
        EXPECT_TRUE(look && look->Get<Platform::ParticleSystem>()) << Platform::EnumName(material->Id());
    }
}

}  // namespace
}  // namespace Brinmoor
