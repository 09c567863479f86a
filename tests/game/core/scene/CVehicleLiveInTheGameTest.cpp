/// The vehicle live view in the real game: each transport type's scene shows the vehicle with its wheels turning and
/// its effects on, on the game camera, and every way out gives the camera back and leaves no model behind.
#include "game/core/camera/CCameraController.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/vehicles/live/CVehicleLiveModelManager.h"
#include "game/vehicles/live/CVehicleLiveSceneController.h"
#include "game/vehicles/live/CVehicleModelController.h"
#include "game/vehicles/live/CVehicleParticlesController.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Vehicles.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using Platform::EnumName;
using Platform::Node;
using ServerData::EVehicleId;

class VehicleLiveInTheGame : public GameRun {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartReadyGame());
        modes = FindFirst<CGameModeManager>();
        camera = FindFirst<CCameraController>();
        ASSERT_TRUE(modes && camera);
    }

    /// Opens the live view of `vehicle` as the menus do; false when it does not show in time.
    bool Open(EVehicleId vehicle) {
        const auto config = CResources::Instance()->Vehicles().GetConfig(vehicle);
        auto data = std::make_shared<CGameModeDataVehicleLive>();
        data->SetVehicleId(vehicle, config->GetVehicleLiveScene());
        modes->LoadGameMode(EGameMode::VehicleLive, std::move(data));
        return RunUntil([&] { return modes->ActiveGameMode() == EGameMode::VehicleLive && Shown(); }, 60);
    }

    /// The shown scene's model manager, once its model stands.
    static CVehicleLiveModelManager* Shown() {
        for (CVehicleLiveModelManager* manager :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CVehicleLiveModelManager>(
                 Platform::Search::IncludeInactive))
            if (manager->InstantiatedVehicleModel())
                return manager;
        return nullptr;
    }

    bool IsBackOnTheMap() {
        return RunUntil([&] { return modes->ActiveGameMode() == EGameMode::World && IsGameReady(); }, 60);
    }

    void PressBack() {
        Platform::Input::Current().FeedKey(Platform::Key::Back, true);
        RunSeconds(0.1);
        Platform::Input::Current().FeedKey(Platform::Key::Back, false);
    }

    /// With BRINMOOR_SHOTS set, saves the frame there at each of the sizes that the views must hold at.
    void Shots(const std::string& name) {
        const char* const folder = std::getenv("BRINMOOR_SHOTS");
        if (!folder)
            return;
        for (const Platform::Int2 size :
             {Platform::Int2(1280, 720), Platform::Int2(1920, 1080), Platform::Int2(2400, 1080)}) {
            Platform::Screen::Current().SetSize(size);
            RunSeconds(0.2);
            Platform::Rendering::Current().Screenshot().SavePng(
                fmt::format("{}/{}-{}x{}.png", folder, name, size.x, size.y));
        }
        Platform::Screen::Current().SetSize({1280, 720});
    }

    CGameModeManager* modes = nullptr;
    CCameraController* camera = nullptr;
};

TEST_F(VehicleLiveInTheGame, EachTypeShowsItsVehicleMovingOnTheGameCameraAndEveryWayOutGivesTheCameraBack) {
    const struct {
        EVehicleId vehicle;
        bool wheels;
        EParticleType effect;
    } cases[] = {{EVehicleId::BulldogRModel1988, true, EParticleType::Smoke},
                 {EVehicleId::AD606012, true, EParticleType::Smoke},
                 {EVehicleId::TS31Internos, false, EParticleType::FoamTrail},
                 {EVehicleId::DakotaDC3, false, EParticleType::None}};
    Node& secondary = camera->RootSecondary();
    bool byTheKey = true;
    for (const auto& [vehicle, wheels, effect] : cases) {
        SCOPED_TRACE(EnumName(vehicle));
        ASSERT_TRUE(Open(vehicle));
        RunSeconds(2);
        Shots(fmt::format("live-{}", EnumName(vehicle)));
        CVehicleLiveModelManager& manager = *Shown();
        Node& model = *manager.InstantiatedVehicleModel();
        const auto config = CResources::Instance()->Vehicles().GetConfig(vehicle);
        EXPECT_EQ(model.LocalScale().x, config->VehicleLiveScale());
        ASSERT_NE(manager.Owner().Parent(), nullptr);
        EXPECT_TRUE(camera->HolderTransform().IsAtOrBelow(*manager.Owner().Parent()))
            << "the game camera rides on the scene's rig";
        CVehicleModelController* const controller = manager.VehicleModelController();
        ASSERT_NE(controller, nullptr);
        if (wheels) {
            ASSERT_FALSE(controller->wheels.empty());
            EXPECT_TRUE(Platform::Tweens::IsTweening(*controller->wheels.front()));
        }
        if (effect != EParticleType::None) {
            ASSERT_TRUE(controller->particlesController);
            bool playing = false;
            for (const auto& entry : controller->particlesController->particles)
                if (entry.particleType == effect)
                    for (const auto& system : entry.particleSystems)
                        playing = playing || (system && system->IsPlaying());
            EXPECT_TRUE(playing) << "its " << EnumName(effect) << " plays";
        }
        // By the back key and by a switch of mode alike, the camera goes back under its rig and the model goes.
        if (byTheKey)
            PressBack();
        else
            modes->LoadPreviousGameMode(nullptr);
        byTheKey = !byTheKey;
        ASSERT_TRUE(IsBackOnTheMap());
        EXPECT_EQ(camera->HolderTransform().Parent(), &secondary);
        EXPECT_EQ(Shown(), nullptr);
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
