#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Scenes.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "tests/support/render/RenderTest.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;
using namespace ServerData;

/// What a view may hold (design: 60,000 triangles), leaving a share for the traffic and the name tags.
constexpr int64_t mostTriangles = 45000;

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
        Node& sun = Node::Create("Sun");
        sun.SetEuler({48, -38, 0});
        Light& light = sun.Add<Light>();
        light.intensity = 0.62f;
        light.color = *Color::Parse("#FFE2B0");
        light.shadowStrength = 0.55f;
        Atmosphere& air = Node::Create("Air").Add<Atmosphere>();
        air.ambient = {*Color::Parse("#B4C8E4"), *Color::Parse("#B0AA9C")};
        air.fog = {true, *Color::Parse("#CFE3F0"), 250, 900};
        camera.farClip = 1600;
        camera.background = *Color::Parse("#CFE3F0");
    }

    void Load(const std::string& scene) {
        const auto loading = stage.Get<Scenes>().Load(scene, LoadMode::Additive);
        for (int frame = 0; frame < 600 && !loading->IsDone(); ++frame)
            RunFrames();
        ASSERT_TRUE(loading->IsDone() && loading->Error().empty()) << scene << ": " << loading->Error();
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
        Scene* scene = stage.Get<Scenes>().Find(fmt::format("region{}", int(region)));
        Node* place = scene ? scene->Top().Find(fmt::format("Region/Content/Places/{}", position)) : nullptr;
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
        if (Scene* continent = stage.Get<Scenes>().Find(view.continent))
            for (const auto& cloud : continent->Top().Find("Clouds")->Children())
                if (ParseEnum<ERegion>(cloud->name) <= view.region)
                    cloud->SetActive(false);
        return PlaceOf(view.region,
                       CConfigStatic::ContractsPositions().GetAllContractPositions(view.region).front()->Position);
    }

    Assets& assets = Assets::Install();
    Camera& camera = Make<Camera>();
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

INSTANTIATE_TEST_SUITE_P(
    Regions, WorldViewTest,
    ::testing::Values(SRegionView{"continent1", ERegion::Region1}, SRegionView{"continent1", ERegion::Region2},
                      SRegionView{"continent1", ERegion::Region3}, SRegionView{"continent2", ERegion::Region4},
                      SRegionView{"continent2", ERegion::Region5}, SRegionView{"continent2", ERegion::Region6}),
    [](const auto& info) { return fmt::format("{}", info.param.region); });

}  // namespace
}  // namespace Tools
