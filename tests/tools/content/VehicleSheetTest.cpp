#include "platform/assets/Assets.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "tests/support/render/RenderTest.h"
#include "tests/tools/content/ContactSheet.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Tools {
namespace {

using namespace Platform;
using namespace ServerData;

/// A whole view holds at most 60,000 triangles, and traffic shows many vehicles at once.
constexpr int mostTriangles = 2400;

/// The vehicles of one transport type, by region and then from common to legendary.
std::vector<const CConfigStaticVehicleItem*> VehiclesOf(ETransportType type) {
    std::vector<const CConfigStaticVehicleItem*> vehicles;
    for (const CConfigStaticVehicleItem* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems())
        if (vehicle->Type == type)
            vehicles.push_back(vehicle);
    std::ranges::stable_sort(vehicles, {}, [](const CConfigStaticVehicleItem* vehicle) {
        return std::pair(vehicle->LiveEvent != ELiveEvent::None || vehicle->OverrideBundle != EBundleId::None,
                         std::pair(static_cast<int>(vehicle->Region), static_cast<int>(vehicle->Rarity)));
    });
    return vehicles;
}

constexpr ETransportType types[] = {ETransportType::Road, ETransportType::Rail, ETransportType::Sea,
                                    ETransportType::Air};
constexpr SSheetLook vehicleLook{.picture = {200, 180}, .band = 8, .nameSize = 20, .nameLeast = 12};

Color RarityColor(ERarity rarity) {
    switch (rarity) {
    case ERarity::Uncommon: return Color::Parse("#4CAF62").value();
    case ERarity::Rare: return Color::Parse("#3A8DE0").value();
    case ERarity::Epic: return Color::Parse("#9B59D0").value();
    case ERarity::Legendary: return Color::Parse("#F2A72E").value();
    default: return Color::Parse("#9AA5B1").value();
    }
}

/// Every vehicle's model as the build has made it: its prefab with the meshes below it, and its picture.
class VehicleSheetTest : public ContactSheetTest {
protected:
    VehicleSheetTest() : ContactSheetTest(SheetSize(vehicleLook, Rows()), {"resources"}, vehicleLook) {}

    /// Each transport type starts a row of its own.
    static int Rows() {
        int rows = 0;
        for (const ETransportType type : types)
            rows += RowsFor(vehicleLook, VehiclesOf(type).size());
        return rows;
    }
};

TEST_F(VehicleSheetTest, EveryVehicleHasAModelThatStandsOnTheGroundFacingForward) {
    std::vector<int> triangles;
    std::map<std::pair<ETransportType, ERarity>, std::vector<int>> triangleCounts;
    for (const CConfigStaticVehicleItem* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems()) {
        const std::string name(EnumName(vehicle->VehicleId));
        SCOPED_TRACE(name);
        const std::shared_ptr<Prefab> prefab = assets.Find<Prefab>(name + ".model");
        ASSERT_TRUE(prefab);
        const std::shared_ptr<Sprite> picture = assets.Find<Sprite>(name);
        ASSERT_TRUE(picture);
        EXPECT_GT(Coverage(picture->GetTexture()->GetPixels()), 0.05f) << "the picture shows the vehicle large";
        Node& model = Instantiate(prefab->Root());
        const int count = TrianglesOf(model);
        // The wheels are pieces of their own, which count with the body; a ship's screw may reach below its keel.
        Bounds bounds = model.Require<MeshRenderer>().WorldBounds();
        for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>())
            if (renderer->Owner().name.starts_with("Wheel"))
                bounds.Encapsulate(renderer->WorldBounds());
        triangles.push_back(count);
        triangleCounts[{vehicle->Type, vehicle->Rarity}].push_back(count);
        EXPECT_LE(count, mostTriangles);
        EXPECT_NEAR(bounds.min.y, 0, 0.15f) << "its wheels or its keel touch y = 0, but for the corners of a round";
        if (vehicle->Type != ETransportType::Air)
            EXPECT_GT(bounds.Size().z, bounds.Size().x) << "its length runs along z";
        model.Destroy();
    }
    // The rarer a vehicle, the finer it looks: a legendary one has more detail than a common one of its kind.
    const auto mean = [&](ETransportType type, ERarity rarity) {
        const std::vector<int>& counts = triangleCounts[{type, rarity}];
        return std::accumulate(counts.begin(), counts.end(), 0.0) / static_cast<double>(counts.size());
    };
    for (const ETransportType type : types)
        EXPECT_GT(mean(type, ERarity::Legendary), 1.2 * mean(type, ERarity::Common)) << EnumName(type);

    std::ranges::sort(triangles);
    fmt::print("triangles of a vehicle: least {}, median {}, most {}\n", triangles.front(),
               triangles[triangles.size() / 2], triangles.back());
}

/// A lorry is seen with its own trailer in its picture and menus; in the traffic it is the cab alone, which pulls the
/// trailer that its load needs, so that it never drags its own trailer with the load's behind it.
TEST_F(VehicleSheetTest, ALorryLeavesItsOwnTrailerOutOfTheTraffic) {
    const auto drawn = [](Node& root, const std::string& mesh) {
        return std::ranges::count_if(root.GetAllInChildren<MeshRenderer>(Search::IncludeInactive),
                                     [&](const MeshRenderer* renderer) { return renderer->mesh->name == mesh; });
    };
    int lorries = 0;
    for (const CConfigStaticVehicleItem* vehicle : VehiclesOf(ETransportType::Road)) {
        const std::string name(EnumName(vehicle->VehicleId));
        SCOPED_TRACE(name);
        const std::shared_ptr<Prefab> model = assets.Find<Prefab>(name + ".model");
        const std::shared_ptr<Prefab> traffic = assets.Find<Prefab>(name + ".traffic");
        ASSERT_TRUE(model && traffic);
        // A dump truck carries its load in its own bin and has no trailer.
        if (drawn(model->Root(), name + ".Trailer") == 0)
            continue;
        ++lorries;
        EXPECT_EQ(drawn(traffic->Root(), name + ".Trailer"), 0);
        EXPECT_EQ(traffic->Root().ChildCount(), 1) << "the cab is its only part";
    }
    EXPECT_GT(lorries, 20);
}

/// The contact sheet: each transport type in rows of its own, every picture over its rarity's colour and above its
/// name. With BRINMOOR_SHOTS set it is saved there, for a person to judge the models as a player would see them.
TEST_F(VehicleSheetTest, AllVehiclesStandTogetherOnOneSheet) {
    int row = 0;
    for (const ETransportType type : types) {
        const std::vector<const CConfigStaticVehicleItem*> vehicles = VehiclesOf(type);
        for (size_t i = 0; i < vehicles.size(); ++i) {
            const std::string name(EnumName(vehicles[i]->VehicleId));
            AddCard(name, name, RarityColor(vehicles[i]->Rarity), CardAt(i, row));
        }
        row += RowsFor(vehicleLook, vehicles.size());
    }
    DrawAndCheckLastCard(RarityColor(VehiclesOf(types[std::size(types) - 1]).back()->Rarity));
}

}  // namespace
}  // namespace Tools
