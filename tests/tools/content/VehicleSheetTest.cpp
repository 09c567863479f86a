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

/// Every vehicle's model as the build has made it: its prefab with the meshes below it, and its picture.
class VehicleSheetTest : public Testing::RenderTest {
protected:
    static constexpr int columns = 12;
    static constexpr Vec2 cell{200, 236}, picture{200, 180};
    static constexpr ETransportType types[] = {ETransportType::Road, ETransportType::Rail, ETransportType::Sea,
                                               ETransportType::Air};

    VehicleSheetTest() : RenderTest(SheetSize()) {
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
        canvasNode.Add<Canvas>();
        Image& paper = Box("Paper", {0, 0}, Vec2(SheetSize())).Owner().Add<Image>();
        paper.SetColor(Color::Parse("#F6F1E7").value());
    }

    static int RowsOf(ETransportType type) {
        return (static_cast<int>(VehiclesOf(type).size()) + columns - 1) / columns;
    }

    static Int2 SheetSize() {
        int rows = 0;
        for (const ETransportType type : types)
            rows += RowsOf(type);
        return {columns * static_cast<int>(cell.x), rows * static_cast<int>(cell.y)};
    }

    /// A rectangle whose top left lies `at` pixels from the sheet's top left.
    RectTransform& Box(std::string name, Vec2 at, Vec2 size, Node* parent = nullptr) {
        return SheetBox(parent ? *parent : canvasNode, std::move(name), at, size);
    }

    void AddCell(const CConfigStaticVehicleItem& vehicle, Vec2 at) {
        const std::string name(EnumName(vehicle.VehicleId));
        Node& card = Box(name, at, cell).Owner();
        card.Add<Image>().SetColor(Color::Parse("#FFFFFF").value());

        Image& rarity = Box("Rarity", {0, picture.y}, {cell.x, 8}, &card).Owner().Add<Image>();
        rarity.SetColor(RarityColor(vehicle.Rarity));

        Image& image = Box("Picture", {0, 0}, picture, &card).Owner().Add<Image>();
        image.preserveAspect = true;
        image.SetSprite(assets.Find<Sprite>(name));
        EXPECT_TRUE(image.GetSprite()) << name;

        Text& label = Box("Name", {4, picture.y + 8}, {cell.x - 8, cell.y - picture.y - 8}, &card).Owner().Add<Text>();
        label.style = {.font = assets.Find<Font>("lato-bold"),
                       .size = 20,
                       .horizontal = HorizontalAlignment::Center,
                       .vertical = VerticalAlignment::Middle,
                       .autoSize = true,
                       .minSize = 12,
                       .maxSize = 20};
        label.SetColor(Color::Parse("#1F3A56").value());
        label.SetText(name);
    }

    static Color RarityColor(ERarity rarity) {
        switch (rarity) {
        case ERarity::Uncommon: return Color::Parse("#4CAF62").value();
        case ERarity::Rare: return Color::Parse("#3A8DE0").value();
        case ERarity::Epic: return Color::Parse("#9B59D0").value();
        case ERarity::Legendary: return Color::Parse("#F2A72E").value();
        default: return Color::Parse("#9AA5B1").value();
        }
    }

    Assets& assets = Assets::Install();
    Node& canvasNode = Node::Create("Canvas");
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
        int count = 0;
        for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>())
            count += renderer->mesh->TriangleCount();
        const Bounds bounds = model.Require<MeshRenderer>().mesh->GetBounds();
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

/// The contact sheet: each transport type in rows of its own, every picture over its rarity's colour and above its
/// name. With BRINMOOR_SHOTS set it is saved there, for a person to judge the models as a player would see them.
TEST_F(VehicleSheetTest, AllVehiclesStandTogetherOnOneSheet) {
    int row = 0;
    for (const ETransportType type : types) {
        const std::vector<const CConfigStaticVehicleItem*> vehicles = VehiclesOf(type);
        for (size_t i = 0; i < vehicles.size(); ++i)
            AddCell(*vehicles[i], {static_cast<float>(i % columns) * cell.x,
                                   static_cast<float>(row + static_cast<int>(i) / columns) * cell.y});
        row += RowsOf(type);
    }
    RunFrames(2);
    const Pixels sheet = Shot();
    // The cards of the last row are drawn too.
    Node& last = *canvasNode.Children().back();
    const std::array<Vec3, 4> corners = RectTransform::Of(*last.Find("Rarity")).WorldCorners();
    EXPECT_THAT(sheet.At(Int2(glm::mix(Vec2(corners[0]), Vec2(corners[2]), 0.5f))),
                Testing::IsColor(RarityColor(VehiclesOf(types[std::size(types) - 1]).back()->Rarity), 0.05f));
}

}  // namespace
}  // namespace Tools
