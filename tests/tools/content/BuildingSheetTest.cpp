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
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "tests/support/render/RenderTest.h"
#include "tests/tools/content/ContactSheet.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;
using namespace ServerData;

/// A city view holds at most 60,000 triangles, and a city holds some dozens of buildings besides its traffic.
constexpr int mostTriangles = 1500;
/// The side of a city cell, in model units.
constexpr float cellSize = 4;

/// A building or a factory, as the sheet shows it.
struct SSheetEntry {
    std::string name;
    /// In cells; none for the transport buildings and the factories, whose ground the city lays out.
    SInt2 size;
    /// The colour of its group on the sheet.
    std::string_view group;
};

std::string_view GroupColor(ECityBuildingId id) {
    const auto value = static_cast<int>(id);
    if (value < 20000)
        return "#3A8DE0";
    if (value < 30000)
        return "#4CAF62";
    if (value < 40000)
        return "#9B59D0";
    if (value < 50000)
        return "#F2A72E";
    if (value < 90000)
        return "#D2493F";
    return "#5C6570";
}

/// Every city building by its id's group (transport, homes, monuments, towers, events, the game's own), then the
/// factories.
std::vector<SSheetEntry> Entries() {
    std::vector<SSheetEntry> entries;
    for (const ECityBuildingId id : EnumValues<ECityBuildingId>())
        if (id != ECityBuildingId::None)
            entries.push_back(
                {std::string(EnumName(id)), CConfigStatic::CityBuildings().GetBuilding(id)->Size, GroupColor(id)});
    for (const EFactoryBuildingId id : EnumValues<EFactoryBuildingId>())
        if (id != EFactoryBuildingId::None)
            entries.push_back({std::string(EnumName(id)), {}, "#1F3A56"});
    return entries;
}

/// Every building's and factory's model as the build has made it, and its picture.
class BuildingSheetTest : public ContactSheetTest {
protected:
    BuildingSheetTest() : ContactSheetTest(SheetSize({}, RowsFor({}, Entries().size())), {"resources"}) {}
};

TEST_F(BuildingSheetTest, EveryBuildingHasAModelThatStandsOnItsCells) {
    std::vector<int> triangles;
    for (const SSheetEntry& entry : Entries()) {
        SCOPED_TRACE(entry.name);
        const std::shared_ptr<Prefab> prefab = assets.Find<Prefab>(entry.name + ".model");
        ASSERT_TRUE(prefab);
        const std::shared_ptr<Sprite> picture = assets.Find<Sprite>(entry.name);
        ASSERT_TRUE(picture);
        EXPECT_GT(Coverage(picture->GetTexture()->GetPixels()), 0.05f) << "the picture shows the building large";
        Node& model = Instantiate(prefab->Root());
        const int count = TrianglesOf(model);
        const Bounds bounds = model.Require<MeshRenderer>().mesh->GetBounds();
        triangles.push_back(count);
        EXPECT_LE(count, mostTriangles);
        EXPECT_NEAR(bounds.min.y, 0, 0.01f) << "it stands on y = 0";
        if (entry.size.x > 0) {
            // Its plot fills its cells, and nothing of it reaches over their edges.
            EXPECT_NEAR(bounds.Size().x, static_cast<float>(entry.size.x) * cellSize, 0.25f);
            EXPECT_NEAR(bounds.Size().z, static_cast<float>(entry.size.y) * cellSize, 0.25f);
        }
        model.Destroy();
    }
    std::ranges::sort(triangles);
    fmt::print("triangles of a building: least {}, median {}, most {}\n", triangles.front(),
               triangles[triangles.size() / 2], triangles.back());
}

/// The contact sheet: every picture over its group's colour and above its name. With BRINMOOR_SHOTS set it is saved
/// there, for a person to judge the models as a player would see them.
TEST_F(BuildingSheetTest, AllBuildingsStandTogetherOnOneSheet) {
    const std::vector<SSheetEntry> entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        AddCard(entries[i].name, entries[i].name, Color::Parse(entries[i].group).value(), CardAt(i));
    DrawAndCheckLastCard(Color::Parse(entries.back().group).value());
}

}  // namespace
}  // namespace Tools
