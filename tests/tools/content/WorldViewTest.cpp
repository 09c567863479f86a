#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/render/RenderTest.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;
using namespace ServerData;

/// What a view may hold, its shadows' triangles included.
constexpr int64_t mostTriangles = 60000;

struct SRegionView {
    std::string continent;
    ERegion region;
};

void PrintTo(const SRegionView& view, std::ostream* out) {
    *out << view.continent << "/" << EnumName(view.region);
}

/// Every open region, near a place of it and from high above it, with its continent around it, as the build made them.
class WorldViewTest : public Testing::RenderTest, public ::testing::WithParamInterface<SRegionView> {
protected:
    WorldViewTest() : RenderTest({960, 540}) {
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
        assets.Open("world");
        RunFrames(2);
        Testing::LightAsTheMap();
        camera.farClip = 1600;
        camera.background = *Color::Parse("#CFE3F0");
    }

    void Load(const std::string& scene) {
        roots[scene] = Testing::BuildDrawnScene(assets, scene);
        RunFrames(2);
    }

    /// Looks at `target` from `distance` away towards the south-west, as the map's camera does.
    DrawStats LookAt(Vec3 target, float distance, float pitch) {
        const Vec3 back = Vec3(std::sin(glm::radians(-38.f)), 0, -std::cos(glm::radians(38.f)));
        camera.Owner().SetPosition(target + back * distance * std::cos(glm::radians(pitch)) +
                                   Vec3(0, distance * std::sin(glm::radians(pitch)), 0));
        camera.Owner().LookAt(target);
        return rendering.DrawFrame();
    }

    Vec3 PlaceOf(ERegion region, EContractPosition position) {
        Node* place =
            roots.at(fmt::format("region{}", int(region)))->Find(fmt::format("Region/Content/Places/{}", position));
        if (!place)
            ADD_FAILURE() << "no place " << EnumName(position);
        return place ? place->Position() : Vec3(0);
    }

    /// Loads the region's continent and the region, with the clouds gone from it and the regions before it, as a player
    /// who has reached it sees them; and gives the position of the region's first place.
    Vec3 FirstPlace() {
        const SRegionView& view = GetParam();
        Load(view.continent);
        Load(fmt::format("region{}", int(view.region)));
        for (const auto& cloud : roots.at(view.continent)->Find("Clouds")->Children())
            if (ParseEnum<ERegion>(cloud->name) <= view.region)
                cloud->SetActive(false);
        return PlaceOf(view.region,
                       CConfigStatic::ContractsPositions().GetAllContractPositions(view.region).front()->Position);
    }

    Assets& assets = Assets::Install();
    Camera& camera = Make<Camera>();
    std::map<std::string, Ref<Node>> roots;
};

TEST_P(WorldViewTest, NearAPlace) {
    const DrawStats stats = LookAt(FirstPlace(), 160, 40);
    Shot();
    std::cout << fmt::format("{} near: {} triangles in {} draws\n", GetParam().region, stats.triangles,
                             stats.drawCalls);
    EXPECT_LE(stats.triangles, mostTriangles);
}

TEST_P(WorldViewTest, FromHighAbove) {
    const DrawStats stats = LookAt(FirstPlace(), 700, 55);
    Shot();
    std::cout << fmt::format("{} far: {} triangles in {} draws\n", GetParam().region, stats.triangles, stats.drawCalls);
    EXPECT_LE(stats.triangles, mostTriangles);
}

/// Every open region has its looping props, and each of them moves: the sails turn, the jib swings, the boat rides
/// the swell. The view is of the first of them, close by.
TEST_P(WorldViewTest, ItsLoopingPropsMove) {
    FirstPlace();
    Node* const props = roots.at(fmt::format("region{}", int(GetParam().region)))->Find("Region/Content/Props");
    ASSERT_NE(props, nullptr);
    ASSERT_FALSE(props->Children().empty());
    std::vector<std::pair<Node*, std::pair<Vec3, Quat>>> moving;
    for (const auto& prop : props->Children()) {
        Node* const part = prop->Find("Moving");
        ASSERT_NE(part, nullptr) << prop->name;
        moving.push_back({part, {part->LocalPosition(), part->LocalRotation()}});
    }
    RunSeconds(0.5f);
    for (const auto& [part, before] : moving)
        EXPECT_TRUE(part->LocalPosition() != before.first || part->LocalRotation() != before.second)
            << part->Parent()->name << " stands still";
    const DrawStats stats = LookAt(props->Children().front()->Position() + Vec3(0, 8, 0), 90, 40);
    Shot();
    std::cout << fmt::format("{} props: {} of them; {} triangles in {} draws by the first\n", GetParam().region,
                             props->Children().size(), stats.triangles, stats.drawCalls);
    EXPECT_LE(stats.triangles, mostTriangles);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, WorldViewTest,
    ::testing::Values(SRegionView{"continent1", ERegion::Region1}, SRegionView{"continent1", ERegion::Region2},
                      SRegionView{"continent1", ERegion::Region3}, SRegionView{"continent2", ERegion::Region4},
                      SRegionView{"continent2", ERegion::Region5}, SRegionView{"continent2", ERegion::Region6}),
    [](const auto& info) { return fmt::format("{}", info.param.region); });

}  // namespace
}  // namespace Tools
