/// A truck, a train, a ship and an aircraft under way on the first continent, drawn as the build made them: the
/// vehicles' own traffic models on the continent's own roads, rails, sea lanes and air routes, each facing along its
/// way. With BRINMOOR_SHOTS naming a folder, the pictures are saved there to be looked at.
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/render/RenderTest.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::EMaterialId;
using ServerData::ETransportType;
using ServerData::EVehicleId;

/// The vehicles as the game makes them: each from the traffic model that its presentation row names.
class CBuiltVehicles final : public CTrafficTestContent {
public:
    explicit CBuiltVehicles(Platform::Assets& assets) : assets(assets) {}

    Platform::Node* InstantiateModel(const OrvelEngine::SBundleLink& link, Platform::Node& parent, ETrafficVehicleType,
                                     bool) override {
        const auto prefab = assets.Find<Platform::Prefab>(link.Object.FileName());
        return prefab ? &Platform::Instantiate(prefab->Root(), &parent) : nullptr;
    }

private:
    std::string ModelName(EVehicleId id) const override { return fmt::format("{}.traffic", id); }

    Platform::Assets& assets;
};

struct SUnderWay {
    ETransportType transport;
    ETrafficVehicleType type;
    EMaterialId material;
    /// How long after it set out the picture is taken.
    int seconds;
};

void PrintTo(const SUnderWay& kind, std::ostream* out) {
    *out << Platform::EnumName(kind.type);
}

class TrafficShotsTest : public CTrafficRigOf<::Testing::RenderTest>, public ::testing::WithParamInterface<SUnderWay> {
protected:
    TrafficShotsTest() : CTrafficRigOf("level30", {}, Platform::Int2(960, 540)) {
        stage.Get<Platform::BackgroundWork>().awaited = true;
        assets.Open("resources");
        assets.Open("world");
        built.AddEveryVehicle();
        vehicles = FirstOfEachTransport();
        for (const std::string scene : {"continent1", "region1", "region2", "region3"})
            continent.push_back(::Testing::BuildDrawnScene(assets, scene));
        // The player has opened the first two regions, whose clouds have gone.
        for (const std::string_view region : {"Region1", "Region2"})
            continent.front()->Find(fmt::format("Clouds/{}", region))->SetActive(false);
        ::Testing::LightAsTheMap();
        camera.farClip = 1600;
        camera.fieldOfView = 40;
        camera.background = *Platform::Color::Parse("#CFE3F0");
        RunFrames(2);
    }

    /// The traffic of the base scene with the game's content in place of the test's.
    void MakeBuiltTraffic() {
        trafficContent = &built;
        MakeTraffic(true);
        LoadBuiltWorld(assets, ETrafficWorld::Continent1);
    }

    Platform::Assets& assets = Platform::Assets::Install();
    CBuiltVehicles built{assets};
    Platform::Camera& camera = Make<Platform::Camera>();
    std::map<ETransportType, EVehicleId> vehicles;
    std::vector<Platform::Ref<Platform::Node>> continent;
};

TEST_P(TrafficShotsTest, AVehicleUnderWayFacesAlongItsOwnWay) {
    const SUnderWay kind = GetParam();
    MakeBuiltTraffic();
    modes.Switch(EGameMode::World);
    ASSERT_EQ(playing->managers.dispatchers.DispatchVehicleForMaterial(vehicles.at(kind.transport), kind.material),
              EDispatcherErrorState::EverythingOk);
    CTrafficVehicleBase& vehicle = *traffic->GetVehicle(vehicles.at(kind.transport));
    ASSERT_TRUE(FramesUntil([&] { return vehicle.ActiveState() == ETrafficVehicleState::Move; }, 10));
    Frames(kind.seconds * 60);
    ASSERT_EQ(vehicle.ActiveState(), ETrafficVehicleState::Move) << "still on its way out";
    ASSERT_EQ(vehicle.TrafficType(), kind.type);

    // Its nose points the way it drives: along the curve under it, a little further on.
    CTrafficVehicleComponent& part = *vehicle.RootComponent();
    const Platform::Vec3 nose = part.Owner().Position();
    const Platform::Vec3 heading = part.Owner().Rotation() * Platform::Vec3(0, 0, 1);
    Frames(30);
    const Platform::Vec3 ahead = part.Owner().Position() - nose;
    ASSERT_GT(glm::length(ahead), 0.5f) << "it moves";
    EXPECT_GT(glm::dot(glm::normalize(heading), glm::normalize(ahead)), 0.9f) << "forwards, not sideways or back";

    // Seen from behind and above, as a player following it would.
    const Platform::Vec3 flat = glm::normalize(Platform::Vec3(heading.x, 0, heading.z));
    const float length = part.Length();
    const float distance = std::max(20.0f, length * 2.2f);
    camera.Owner().SetPosition(part.Owner().Position() - flat * (length / 2 + distance) +
                               Platform::Vec3(0, distance * 0.55f, 0));
    camera.Owner().LookAt(part.Owner().Position() - flat * (length * 0.3f));
    Shot();
}

TEST_F(TrafficShotsTest, ATruckInTheCityDrivesOnTheDrawnHighwayAtTheCitysScale) {
    // The city stands where the continent would: only the city is drawn.
    for (const Platform::Ref<Platform::Node>& scene : continent)
        scene->SetActive(false);
    assets.Open("city");
    Platform::Node& city = ::Testing::BuildDrawnScene(assets, "city");
    // Its own camera rig and its mode's menus and tags stand aside for the test's camera.
    for (const std::string_view node : {"Alone", "City"})
        city.Find(node)->SetActive(false);
    trafficContent = &built;
    MakeTraffic(true);
    LoadBuiltWorld(assets, ETrafficWorld::City);
    ASSERT_EQ(
        playing->managers.dispatchers.DispatchVehicleForMaterial(vehicles.at(ETransportType::Road), EMaterialId::Coal),
        EDispatcherErrorState::EverythingOk);
    modes.Switch(EGameMode::City);
    CTrafficVehicleBase& truck = *traffic->GetVehicle(vehicles.at(ETransportType::Road));
    ASSERT_TRUE(FramesUntil([&] { return truck.ActiveState() == ETrafficVehicleState::Move; }, 10));
    ASSERT_EQ(truck.VehicleData()->DestinationStation->Type(), ETrafficStationType::Garage);

    // A second on, it is on a drawn way: the highway, the slip road and the avenue, or a lot off it, none of them
    // wider than a few small trucks.
    CTrafficVehicleComponent& part = *truck.RootComponent();
    Frames(60);
    const Platform::Vec3 at = part.Owner().Position();
    const bool onHighway = std::abs(at.x + 50) < 1.2f;
    const bool onAvenue = std::abs(at.z) < 1.2f && at.x > -50 && at.x < 29;
    const bool onLot = std::abs(at.x - 3) < 2 || std::abs(at.x - 17) < 2;
    EXPECT_TRUE(onHighway || onAvenue || onLot) << at.x << ", " << at.z;
    // Seen from above and to the south-west, as the city's camera looks at the plain.
    camera.Owner().SetPosition(at + Platform::Vec3(-9, 10, -9));
    camera.Owner().LookAt(at);
    Shot();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TrafficShotsTest,
    ::testing::Values(SUnderWay{ETransportType::Road, ETrafficVehicleType::Truck, EMaterialId::SulfurOre, 10},
                      SUnderWay{ETransportType::Rail, ETrafficVehicleType::Train, EMaterialId::IronOre, 16},
                      SUnderWay{ETransportType::Sea, ETrafficVehicleType::Ship, EMaterialId::CrudeOil, 20},
                      SUnderWay{ETransportType::Air, ETrafficVehicleType::Plane, EMaterialId::CrudeOil, 20}),
    [](const auto& info) { return std::string(Platform::EnumName(info.param.type)); });

}  // namespace
}  // namespace Brinmoor::Testing
