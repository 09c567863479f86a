#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/sites/CStoryContractController.h"
#include "platform/assets/Assets.h"
#include "platform/motion/Animator.h"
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
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tests/support/render/RenderTest.h"
#include "tests/tools/content/ContactSheet.h"
#include "tools/content/layout/Sites.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;
using namespace ServerData;

/// A region view shows a few dozen sites at once, at about 0.85 ms a thousand triangles.
constexpr int mostTriangles = 2500;

/// The stories with a row, which each have a site; a key without one has none.
std::vector<EStoryContract> Sites() {
    std::vector<EStoryContract> sites;
    for (const CConfigStaticStoryContractItem* row : CConfigStatic::StoryContracts().GetAllStoryContracts())
        sites.push_back(row->StoryContract);
    std::ranges::sort(sites);
    return sites;
}

/// The colour of a region's band on the sheet.
std::string_view RegionColor(EStoryContract story) {
    constexpr std::string_view colors[] = {"#3A8DE0", "#4CAF62", "#9B59D0", "#F2A72E", "#D2493F",
                                           "#1F9E9A", "#5C6570", "#5C6570", "#5C6570"};
    return colors[static_cast<size_t>(static_cast<int>(story) / 1000) % std::size(colors)];
}

constexpr SSheetLook siteLook{.columns = 14, .nameSize = 16, .nameLeast = 9};

/// Every story site's stages as the build has made them, and the picture of each finished site.
class SiteSheetTest : public ContactSheetTest {
protected:
    SiteSheetTest()
        : ContactSheetTest(SheetSize(siteLook, RowsFor(siteLook, Sites().size())), {"resources", "world"}, siteLook) {}
};

TEST_F(SiteSheetTest, EverySiteGrowsFromItsLotToTheFinishedWorkInStagesThatTheBatchesTakeIn) {
    std::vector<int> triangles;
    for (const EStoryContract story : Sites()) {
        const std::string name(EnumName(story));
        SCOPED_TRACE(name);
        std::vector<std::string> stages;
        for (int stage = 0; stage < siteStages; ++stage)
            stages.push_back(fmt::format("{}.Stage{}.model", name, stage));
        stages.push_back(name + ".model");
        /// A stage's triangles and where its corners lie.
        std::optional<std::pair<int, float>> before;
        for (const std::string& stageName : stages) {
            SCOPED_TRACE(stageName);
            const std::shared_ptr<Prefab> prefab = assets.Find<Prefab>(stageName);
            ASSERT_TRUE(prefab);
            Node& model = Instantiate(prefab->Root());
            const auto* tier = model.Get<Brinmoor::CStoryContractTierGraphics>();
            ASSERT_TRUE(tier) << "the batches take its body in";
            ASSERT_EQ(tier->objectsToBake.size(), 1u);
            EXPECT_EQ(tier->objectsToBake[0].Get(), &model);
            const Bounds bounds = model.Require<MeshRenderer>().mesh->GetBounds();
            EXPECT_NEAR(bounds.min.y, 0, 0.31f) << "it stands on the ground";
            float corners = 0;
            for (const auto& vertex : model.Require<MeshRenderer>().mesh->Vertices())
                corners += vertex.position.x + vertex.position.y * 2 + vertex.position.z * 3;
            const std::pair<int, float> shape{TrianglesOf(model), corners};
            EXPECT_LE(shape.first, mostTriangles);
            EXPECT_NE(shape, before.value_or(std::pair(-1, 0.f))) << "each stage shows something new";
            before = shape;
            model.Destroy();
        }
        triangles.push_back(before->first);
    }
    const std::shared_ptr<Prefab> depots = assets.Find<Prefab>(std::string(siteDepots));
    ASSERT_TRUE(depots);
    Node& copy = Instantiate(depots->Root());
    EXPECT_TRUE(copy.Get<Brinmoor::CStoryContractTierGraphics>());
    copy.Destroy();
    std::ranges::sort(triangles);
    fmt::print("triangles of a finished site: least {}, median {}, most {}\n", triangles.front(),
               triangles[triangles.size() / 2], triangles.back());
}

/// A site whose contract opens the world building of a showcase material shows the material being made when it is
/// finished: the camera's place for the flight, in front of the work, and the clips that end in the pop-up.
TEST_F(SiteSheetTest, TheFinishedWorkOfAShowcaseMaterialsSiteCarriesItsShowcase) {
    int showcases = 0;
    for (const CConfigStaticStoryContractItem* story : CConfigStatic::StoryContracts().GetAllStoryContracts()) {
        const std::string name(EnumName(story->StoryContract));
        SCOPED_TRACE(name);
        const auto& reward = story->FinalReward;
        const auto* building = reward && reward->WorldBuilding != EWorldBuildingId::None
                                   ? CConfigStatic::WorldBuildings().GetBuilding(reward->WorldBuilding)
                                   : nullptr;
        const EMaterialId material = building && CConfigStaticMaterials::IsMaterialShowcase(building->GeneratedMaterial)
                                         ? building->GeneratedMaterial
                                         : EMaterialId::None;
        const std::shared_ptr<Prefab> prefab = assets.Find<Prefab>(name + ".model");
        ASSERT_TRUE(prefab);
        Node& model = Instantiate(prefab->Root());
        const auto* showcase = model.Get<Brinmoor::CBuildingMaterial>();
        ASSERT_EQ(showcase != nullptr, material != EMaterialId::None);
        if (showcase) {
            ++showcases;
            EXPECT_EQ(showcase->Material(), material);
            const Vec3 camera = showcase->CameraRoot().Position() - model.Position();
            EXPECT_GT(camera.y, 10) << "above the work";
            EXPECT_GT(glm::length(Vec2(camera.x, camera.z)), 40) << "and back from it";
            EXPECT_TRUE(model.Get<Animator>());
        }
        model.Destroy();
    }
    EXPECT_GT(showcases, 0);
}

/// The contact sheet of the finished sites, by region. With BRINMOOR_SHOTS set it is saved there, for a person to
/// judge whether each looks like its name.
TEST_F(SiteSheetTest, AllFinishedSitesStandTogetherOnOneSheet) {
    const std::vector<EStoryContract> sites = Sites();
    for (size_t i = 0; i < sites.size(); ++i) {
        const std::string name(EnumName(sites[i]));
        AddCard(name, name.substr(name.find('_') + 1), Color::Parse(RegionColor(sites[i])).value(), CardAt(i));
    }
    DrawAndCheckLastCard(Color::Parse(RegionColor(sites.back())).value());
}

}  // namespace
}  // namespace Tools
