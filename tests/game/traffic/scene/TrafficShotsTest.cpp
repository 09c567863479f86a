/// A truck, a train, a ship and an aircraft under way on the first continent, drawn as the build made them: the
/// vehicles' own traffic models with their trailers, wagons, cargo and effects, in the game's own traffic, on the
/// continent's own roads, rails, sea lanes and air routes, each facing along its way; and a crossing whose barriers
/// come down. With BRINMOOR_SHOTS naming a folder, the pictures are saved there to be looked at.
#include "game/core/resources/CBqConfigsManager.h"
#include "game/core/resources/CConfigShared.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/traffic/scene/signals/CTrafficCrossings.h"
#include "game/traffic/scene/stations/CTrafficStations.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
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
        return Made(link, parent);
    }
    Platform::Node* InstantiateComponent(const CConfigTrafficComponent& config, Platform::Node& parent) override {
        return Made(config.Component(), parent);
    }
    Platform::Node* InstantiateCargo(const OrvelEngine::SBundleLink& link, Platform::Node& parent) override {
        return Made(link, parent);
    }
    Platform::Node* InstantiateParticle(const OrvelEngine::SBundleLink& link, Platform::Node& parent) override {
        return Made(link, parent);
    }

    /// The trailers, wagons and cargo of the built tables.
    void AddBuiltLoads() {
        for (const auto& row : Table("Resources/TrafficComponents"))
            if (auto component = std::dynamic_pointer_cast<CConfigTrafficComponent>(row))
                components.push_back(component);
        for (const auto& row : Table("Resources/Materials"))
            if (auto material = std::dynamic_pointer_cast<CConfigMaterial>(row))
                materials.push_back(material);
    }
    /// The ambient kinds of the built table, and their paints.
    void AddBuiltEnviro() {
        for (const auto& row : Table("Resources/TrafficEnviro"))
            if (auto kind = std::dynamic_pointer_cast<CConfigTrafficEnviro>(row)) {
                enviro.push_back(kind);
                types[kind->Vehicle().Object.FileName()] = kind->TrafficType();
            }
        const auto colors = assets.Find<CConfigColors>("Configs/ConfigColors");
        if (!colors)
            throw std::runtime_error("The build made no colours");
        for (const SColor& color : colors->TrafficEnviro())
            enviroColors.push_back(color.Color());
    }

private:
    Platform::Node* Made(const OrvelEngine::SBundleLink& link, Platform::Node& parent) {
        const auto prefab = assets.Find<Platform::Prefab>(link.Object.FileName());
        return prefab ? &Platform::Instantiate(prefab->Root(), &parent) : nullptr;
    }
    std::vector<std::shared_ptr<Platform::DataAsset>> Table(const std::string& name) const {
        const auto table = assets.Find<CResourceTable>(name);
        if (!table)
            throw std::runtime_error(fmt::format("The build made no table {}", name));
        return table->rows;
    }

    std::string ModelName(EVehicleId id) const override { return fmt::format("{}.traffic", id); }

    Platform::Assets& assets;
};

struct SUnderWay {
    ETransportType transport;
    ETrafficVehicleType type;
    EMaterialId material;
    /// How long after it set out the picture is taken.
    int seconds;
    /// How far round to its left the camera looks at it, in radians.
    float aside = 0;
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
        built.AddBuiltLoads();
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

    /// The game's own traffic of the base scene, with the built content in place of the test's, and the continent's
    /// scene as its world.
    void MakeBuiltTraffic() {
        trafficContent = &built;
        const auto prefab = assets.Find<Platform::Prefab>("Traffic");
        ASSERT_TRUE(prefab);
        Platform::Node& root = Platform::Instantiate(prefab->Root(), nullptr);
        ConstructTraffic(*root.Get<CTrafficManager>());
        // The drawn scene leaves out the game's components; its node holds the signals' graphics.
        Platform::Node& node = *continent.front()->Find("Traffic");
        CTrafficWorld* const inScene = node.Get<CTrafficWorld>();
        world = &LoadBuiltWorld(assets, ETrafficWorld::Continent1, inScene ? inScene : &node.Add<CTrafficWorld>());
    }

    /// The city stands where the continent would: only the city is drawn. Its own camera rig and its mode's menus and
    /// tags stand aside for the test's camera.
    void DrawTheCity() {
        for (const Platform::Ref<Platform::Node>& scene : continent)
            scene->SetActive(false);
        assets.Open("city");
        Platform::Node& city = ::Testing::BuildDrawnScene(assets, "city");
        for (const std::string_view node : {"Alone", "City"})
            city.Find(node)->SetActive(false);
    }

    /// Seen from behind `at` along `heading` and above, `distance` away; `aside` turns the view that much towards the
    /// left of travel, away from the side where places and their buildings stand by the way.
    void LookFromBehind(Platform::Vec3 at, Platform::Vec3 heading, float distance, float aside = 0) {
        const Platform::Vec3 flat = glm::normalize(Platform::Vec3(heading.x, 0, heading.z));
        const Platform::Vec3 left = glm::cross(Platform::Vec3(0, 1, 0), flat);
        const Platform::Vec3 back = -flat * std::cos(aside) + left * std::sin(aside);
        camera.Owner().SetPosition(at + back * distance + Platform::Vec3(0, distance * 0.55f, 0));
        camera.Owner().LookAt(at);
    }

    Platform::Assets& assets = Platform::Assets::Install();
    CBuiltVehicles built{assets};
    Platform::Camera& camera = Make<Platform::Camera>();
    std::map<ETransportType, EVehicleId> vehicles;
    std::vector<Platform::Ref<Platform::Node>> continent;
    CTrafficWorld* world = nullptr;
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
    const auto flat = [](Platform::Vec3 v) { return glm::normalize(Platform::Vec3(v.x, 0, v.z)); };
    const Platform::Vec3 nose = part.Owner().Position();
    const Platform::Vec3 heading = part.Owner().Rotation() * Platform::Vec3(0, 0, 1);
    Frames(30);
    const Platform::Vec3 ahead = part.Owner().Position() - nose;
    ASSERT_GT(glm::length(ahead), 0.5f) << "it moves";
    EXPECT_GT(glm::dot(glm::normalize(heading), glm::normalize(ahead)), 0.9f) << "forwards, not sideways or back";

    // A truck or train on a trip for a material pulls the trailers or wagons that will carry it.
    if (kind.type == ETrafficVehicleType::Truck || kind.type == ETrafficVehicleType::Train)
        EXPECT_FALSE(vehicle.AddedComponents().empty()) << "trailers or wagons behind it";
    // A ship trails its wake.
    if (kind.type == ETrafficVehicleType::Ship)
        EXPECT_TRUE(std::ranges::any_of(vehicle.GetParticleHolders(),
                                        [](const CTrafficParticleHolder* holder) { return holder->Particle(); }));

    // Seen from behind and above, as a player following it would, the whole chain in view.
    float length = 0;
    for (const CTrafficVehicleComponent* piece : vehicle.Components())
        length += piece->Length();
    const float distance = std::max(20.0f, length * 1.4f);
    LookFromBehind(part.Owner().Position() - flat(heading) * (length * 0.3f), heading, distance, kind.aside);
    Shot();
}

TEST_F(TrafficShotsTest, ACrossingClosesWithItsBarriersAcrossTheRoad) {
    MakeBuiltTraffic();
    modes.Switch(EGameMode::World);
    // The first crossing in an open region.
    const STrafficSignalRecord* record = nullptr;
    for (const STrafficSignalRecord& signal : world->Network()->signals)
        if (signal.kind == ETrafficSignalKind::LevelCrossing && signal.requiredRegion <= ServerData::ERegion::Region2) {
            record = &signal;
            break;
        }
    ASSERT_TRUE(record);
    auto* crossing =
        dynamic_cast<CTrafficSemaphoreLevelCrossing*>(traffic->Signals().Find(ETrafficWorld::Continent1, record->key));
    ASSERT_TRUE(crossing);
    ASSERT_TRUE(world->SignalsNode());
    Platform::Node* const arm = world->SignalsNode()->Find(record->key + "/Barrier1/Arm");
    ASSERT_TRUE(arm);
    // The arm's pitch, from -180 to 180 degrees: up is -80, across the way 0.
    const auto pitch = [&] { return std::remainder(arm->LocalEuler().x, 360.0f); };
    ASSERT_TRUE(FramesUntil([&] { return pitch() < -60; }, 3)) << "up while the crossing is open";

    // A train asks for it as it comes, frame after frame, and the arms come down across the road.
    CCurveSegmentBase& rails =
        *traffic->TrafficData().Network(ETrafficWorld::Continent1)->Segment(record->priorityCurves.front());
    const auto asking = [&] {
        crossing->CreateRequest(1, rails, 0);
        return crossing->State() == ETrafficCrossingState::Close && std::abs(pitch()) < 1;
    };
    ASSERT_TRUE(FramesUntil(asking, 4));
    LookFromBehind(record->position, rails.EvaluateDerivative(0.5f), 22);
    Shot();
}

TEST_F(TrafficShotsTest, ATruckInTheCityDrivesOnTheDrawnHighwayAtTheCitysScale) {
    DrawTheCity();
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

    // A second on, it is on a drawn way: the highway from the west and its turn north to its end, the access road
    // south from the bend to the transfer yard, or a lot off it, none of them wider than a few small trucks.
    CTrafficVehicleComponent& part = *truck.RootComponent();
    Frames(60);
    const Platform::Vec3 at = part.Owner().Position();
    const auto between = [](float value, float from, float to) { return value > from - 1.2f && value < to + 1.2f; };
    const bool onHighway = (std::abs(at.z + 25) < 1.2f && between(at.x, -182, -0.5f)) ||
                           (std::abs(at.x + 0.5f) < 1.2f && between(at.z, -25, -14));
    const bool onAccess = (std::abs(at.x + 0.5f) < 1.2f && between(at.z, -33.5f, -25)) ||
                          (std::abs(at.z + 33.5f) < 1.2f && between(at.x, -0.5f, 5));
    const Platform::Vec2 lots[] = {{-2.5f, -28}, {1.5f, -28},    {-2.5f, -30.5f}, {1.5f, -30.5f},
                                   {-2.5f, -33}, {1.5f, -31.8f}, {3.5f, -35.5f}};
    const bool onLot = std::ranges::any_of(
        lots, [&](Platform::Vec2 lot) { return glm::distance(Platform::Vec2(at.x, at.z), lot) < 2.2f; });
    EXPECT_TRUE(onHighway || onAccess || onLot) << at.x << ", " << at.z;
    // Seen from above and to the south-west, as the city's camera looks at the plain.
    camera.Owner().SetPosition(at + Platform::Vec3(-9, 10, -9));
    camera.Owner().LookAt(at);
    Shot();
}

TEST_F(TrafficShotsTest, ATruckAtTheCoalMineTakesThePourIntoItsTray) {
    MakeBuiltTraffic();
    modes.Switch(EGameMode::World);
    const EVehicleId id = vehicles.at(ETransportType::Road);
    ASSERT_EQ(playing->managers.dispatchers.DispatchVehicleForMaterial(id, EMaterialId::Coal),
              EDispatcherErrorState::EverythingOk);
    CTrafficVehicleBase& truck = *traffic->GetVehicle(id);
    CTrafficStationMaterial& mine =
        *traffic->GetStationManager(ETrafficVehicleType::Truck)->GetMaterialStation(EMaterialId::Coal);
    ASSERT_EQ(mine.MaterialParticles().size(), size_t(CTrafficStationMaterial::MaxParticleSize));
    ASSERT_TRUE(FramesUntil(
        [&] {
            return truck.ActiveState() == ETrafficVehicleState::Wait &&
                   truck.VehicleData()->DestinationStation == &mine;
        },
        90))
        << "the truck stops at the mine";
    // The test has no world map to say that the mine's region is open, so the arrival is told here, as the game's
    // map lets it be told.
    mine.OnVehicleArrived(truck);
    ASSERT_TRUE(mine.IsLoading());
    Frames(40);
    const std::vector<CTrafficMaterialHolder*> beds = truck.GetMaterialHolders(ETrafficMaterialType::Bulk);
    ASSERT_FALSE(beds.empty());
    EXPECT_TRUE(beds.front()->HasMaterials()) << "the first bed has taken its pour";
    const Platform::Vec3 at = beds.front()->Owner().Position();
    const Platform::Vec3 heading = truck.RootComponent()->Owner().Rotation() * Platform::Vec3(0, 0, 1);
    // From ahead and to its left, past the bins' legs, with the works beyond it.
    LookFromBehind(at + Platform::Vec3(0, 2, 0), heading, 34, 2.6f);
    Shot();
}

TEST_F(TrafficShotsTest, TheCitysAmbientCarsDriveInThePaintsOfThePresentation) {
    DrawTheCity();
    built.AddBuiltEnviro();
    ASSERT_FALSE(built.enviroColors.empty());
    video.quality = EQualitySettings::VeryHigh;
    trafficContent = &built;
    MakeTraffic(true);
    LoadBuiltWorld(assets, ETrafficWorld::City);
    modes.Switch(EGameMode::City);
    Frames(120);

    // The city's own cars are out, each body in a paint of the list; a delivery rider's box is always the same blue.
    CTrafficVehicleBase* shown = nullptr;
    int cars = 0;
    for (CTrafficVehicleBase* vehicle : Trucks().GetActiveVehicles()) {
        if (vehicle->EnviroType() == ETrafficEnviroType::None)
            continue;
        ++cars;
        const CTrafficVehicleComponent& body = *vehicle->RootComponent();
        const auto* renderer = body.Owner().GetInChildren<Platform::MeshRenderer>(Platform::Search::IncludeInactive);
        ASSERT_TRUE(renderer);
        ASSERT_NE(renderer->tint, Platform::Color::clear) << Platform::EnumName(vehicle->EnviroType());
        const Platform::Vec4 color = renderer->tint.ToVector();
        if (vehicle->EnviroType() != ETrafficEnviroType::DeliveryGuy) {
            EXPECT_TRUE(std::ranges::any_of(built.enviroColors,
                                            [&](Platform::Color listed) { return listed.ToVector() == color; }));
            if (vehicle->EnviroType() == ETrafficEnviroType::Sedan && color != built.enviroColors[2].ToVector())
                shown = vehicle;
        }
    }
    EXPECT_GT(cars, 3);
    ASSERT_TRUE(shown) << "a sedan in a paint other than white";
    const Platform::Vec3 at = shown->RootComponent()->Owner().Position();
    camera.Owner().SetPosition(at + Platform::Vec3(-4, 4, -4));
    camera.Owner().LookAt(at);
    Shot();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TrafficShotsTest,
    ::testing::Values(SUnderWay{ETransportType::Road, ETrafficVehicleType::Truck, EMaterialId::SulfurOre, 10, 0.9f},
                      SUnderWay{ETransportType::Rail, ETrafficVehicleType::Train, EMaterialId::IronOre, 16},
                      SUnderWay{ETransportType::Sea, ETrafficVehicleType::Ship, EMaterialId::CrudeOil, 20},
                      SUnderWay{ETransportType::Air, ETrafficVehicleType::Plane, EMaterialId::CrudeOil, 20}),
    [](const auto& info) { return std::string(Platform::EnumName(info.param.type)); });

}  // namespace
}  // namespace Brinmoor::Testing
