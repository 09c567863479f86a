/// Ten minutes of the first continent's and of the city's traffic at the highest quality, on the networks that the
/// build made, with every story of the continent finished: no vehicle that is not at a station stands for good, at
/// crossings, bridges, lights and where the city's roads give way to its highway alike.
#include "platform/assets/Assets.h"
#include "platform/scene/BackgroundWork.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor::Testing {
namespace {

constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;
/// Standing longer than this is a jam.
constexpr float JamSeconds = 60;

struct SJamWorld {
    ETrafficWorld world;
    EGameMode mode;
    /// Where the camera stands and what it looks at: the middle of the world's busiest part.
    Platform::Vec3 eye;
    Platform::Vec3 target;
};

void PrintTo(const SJamWorld& world, std::ostream* out) {
    *out << Platform::EnumName(world.world);
}

class TrafficJamTest : public CTrafficRig, public testing::WithParamInterface<SJamWorld> {
protected:
    TrafficJamTest() : CTrafficRig("level350") {
        for (const auto& [type, density] : {std::pair{ETrafficEnviroType::Van, 40},
                                            {ETrafficEnviroType::Sedan, 30},
                                            {ETrafficEnviroType::Bus, 20},
                                            {ETrafficEnviroType::DeliveryGuy, 10}})
            content.AddEnviro(type, truck, density);
        video.quality = EQualitySettings::VeryHigh;
    }

    /// The network as the build made it and the game loads it.
    static std::shared_ptr<STrafficNetworkAsset> BuiltNetwork(ETrafficWorld world) {
        Platform::Assets& assets = Platform::Assets::Install();
        for (const Platform::BundleRecord& record : assets.Catalog().bundles)
            assets.Open(record.name);
        return assets.Find<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(world));
    }
};

TEST_P(TrafficJamTest, TenMinutesAtTheHighestQualityLeaveNoVehicleStandingForGood) {
    const SJamWorld& jam = GetParam();
    stage.Get<Platform::BackgroundWork>().awaited = true;
    const std::shared_ptr<STrafficNetworkAsset> network = BuiltNetwork(jam.world);
    ASSERT_TRUE(network);
    // The player's own vehicles have no models here; only the ambient traffic drives.
    ::Testing::LogCapture log;
    // What stands out of the camera's view may leave its jam, as in the game.
    MakeCamera(jam.eye, jam.target);
    MakeTraffic();
    LoadWorld(network);
    modes.Switch(jam.mode);
    ASSERT_GT(traffic->TrafficDensity, 20);

    struct SStand {
        const CTrafficVehicleData* leg = nullptr;
        float seconds = 0;
    };
    std::map<int, SStand> standing;
    int longest = 0;
    int culled = 0;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        RunFrames(1);
        for (const CTrafficVehicleBase* vehicle : Trucks().GetActiveVehicles()) {
            SStand& stand = standing[vehicle->TrafficId()];
            if (stand.leg != vehicle->VehicleData().get() || vehicle->CurrentSpeed() >= 0.1f ||
                vehicle->IsAtStation() || vehicle->ActiveState() != ETrafficVehicleState::Move)
                stand = {vehicle->VehicleData().get(), 0};
            else
                stand.seconds += 1.0f / 60;
            ASSERT_LE(stand.seconds, JamSeconds) << fmt::format(
                "truck {} stands at {} of {} since a minute, {}", vehicle->TrafficId(), vehicle->CurrentDistance(),
                vehicle->VehicleData()->PathDistance, vehicle->IsCulled ? "out of view" : "in view");
            longest = std::max(longest, int(stand.seconds));
        }
        culled += int(std::ranges::count_if(Trucks().GetActiveVehicles(), &CTrafficVehicleBase::IsCulled));
    }
    EXPECT_GT(culled, 0) << "some of the traffic was out of view";
    EXPECT_GE(int(Trucks().GetActiveVehicles().size()), traffic->TrafficDensity - 1);
    RecordProperty("longest_stand_seconds", longest);
    EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("has no client configuration")));
}

INSTANTIATE_TEST_SUITE_P(Worlds, TrafficJamTest,
                         testing::Values(SJamWorld{ETrafficWorld::Continent1, EGameMode::World, {-500, 300, -600},
                                                   {-500, 0, -200}},
                                         SJamWorld{ETrafficWorld::City, EGameMode::City, {-60, 60, -60}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(Platform::EnumName(info.param.world)); });

}  // namespace
}  // namespace Brinmoor::Testing
