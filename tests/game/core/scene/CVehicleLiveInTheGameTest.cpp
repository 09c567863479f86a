/// The vehicle live view in the real game: each transport type's scene, bound in the order of its list, shows the
/// vehicle with its wheels turning and its effects on, on the game camera, with the vehicle's sound alone; every way
/// out stops that sound, gives the camera back, brings the mode's music and ambience back and leaves no model behind,
/// and the back key is the live scene's no more once another mode is on.
#include "engine/core/audio/CConfigAudioClip.h"
#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/installers/CObjectListInstaller.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/vehicles/live/CVehicleLiveModelManager.h"
#include "game/vehicles/live/CVehicleLiveSceneController.h"
#include "game/vehicles/live/CVehicleModelController.h"
#include "game/vehicles/live/CVehicleParticlesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Vehicles.h"
#include "tests/game/core/scene/GameRun.h"

#include <map>

namespace Brinmoor::Testing {
namespace {

using Platform::EnumName;
using Platform::Node;
using Platform::Search;
using ServerData::ETransportType;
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

    bool IsBackIn(EGameMode mode) {
        return RunUntil([&] { return modes->ActiveGameMode() == mode && IsGameReady(); }, 60);
    }

    /// The shown scene's controller.
    static CVehicleLiveSceneController* ShownScene() {
        for (CVehicleLiveSceneController* scene :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CVehicleLiveSceneController>())
            return scene;
        return nullptr;
    }

    /// Whether one of the sound's clips plays, anywhere.
    static bool Plays(EAudioSound sound) {
        const auto clip = CBaseGame::Instance()->AudioController().GetAudioClip(sound);
        if (!clip)
            return false;
        const std::vector<std::shared_ptr<Platform::Sound>> clips = clip->GetClips();
        for (const Platform::AudioSource* source :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<Platform::AudioSource>(Search::IncludeInactive))
            if (source->IsPlaying() && std::ranges::find(clips, source->sound) != clips.end())
                return true;
        return false;
    }

    /// The live scenes' installers bind these, in this order: the view's own scene its menus, its camera-space canvas
    /// and the mode's controller; a transport type's scene its camera rig and its controller, and the sky's the sun's
    /// flare after them.
    static void ExpectTheListsBoundInOrder() {
        const std::map<const SSceneList*, std::vector<std::string_view>> expected = {
            {&SceneLists::VehicleLive,
             {"CMenuManagerVehicleLive", "CCameraSpaceCanvas", "CGameModeControllerVehicleLive"}},
            {&SceneLists::VehicleLiveAir,
             {"CCameraMovementLive", "CVehicleLiveSceneController", "CPostProcessFlareProviderQuenta"}},
            {&SceneLists::VehicleLiveSpecific, {"CCameraMovementLive", "CVehicleLiveSceneController"}}};
        int live = 0;
        for (const CObjectListInstaller* installer :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CObjectListInstaller>()) {
            const auto list = expected.find(&installer->List());
            if (list == expected.end())
                continue;
            ++live;
            std::vector<std::string_view> placed;
            for (const Platform::TypeId type : installer->Places())
                placed.push_back(type->name);
            EXPECT_THAT(placed, testing::ElementsAreArray(list->second)) << installer->List().installer;
        }
        EXPECT_EQ(live, 2) << "the view's own scene and its transport type's";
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
    enum class EWayOut { BackKey, BackButton, PreviousMode, City };
    const struct {
        EVehicleId vehicle;
        bool wheels;
        EParticleType effect;
        EAudioSound sound;
        EWayOut out;
    } cases[] = {{EVehicleId::BulldogRModel1988, true, EParticleType::Smoke, EAudioSound::Truck, EWayOut::BackKey},
                 {EVehicleId::AD606012, true, EParticleType::Smoke, EAudioSound::Train, EWayOut::BackButton},
                 {EVehicleId::TS31Internos, false, EParticleType::FoamTrail, EAudioSound::Ship, EWayOut::PreviousMode},
                 {EVehicleId::DakotaDC3, false, EParticleType::None, EAudioSound::Airplane, EWayOut::City}};
    Node& secondary = camera->RootSecondary();
    const CAudioController& audio = CBaseGame::Instance()->AudioController();
    ASSERT_TRUE(audio.IsMusicPlaying(EAudioSound::MainMusic));
    ASSERT_TRUE(Plays(EAudioSound::WorldLoop));
    for (const auto& [vehicle, wheels, effect, sound, out] : cases) {
        SCOPED_TRACE(EnumName(vehicle));
        ASSERT_TRUE(Open(vehicle));
        RunSeconds(2);
        Shots(fmt::format("live-{}", EnumName(vehicle)));
        ExpectTheListsBoundInOrder();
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
        // The vehicle is heard alone.
        CVehicleLiveSceneController* const shown = ShownScene();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->PlayingSound(), nullptr);
        EXPECT_TRUE(Plays(sound));
        EXPECT_FALSE(audio.IsMusicPlaying(EAudioSound::MainMusic));
        EXPECT_FALSE(Plays(EAudioSound::WorldLoop));
        EXPECT_FALSE(Plays(EAudioSound::CityLoop));
        int stopped = 0;
        shown->PlayingSound()->OnStoppedPlaying().AddListener(
            Platform::Unowned([&stopped](OrvelEngine::IAudioSourceHandler*) { ++stopped; }));
        const Platform::Ref<CVehicleLiveSceneController> scene = shown;

        // Every way out gives the camera back under its rig, drops the model, stops the vehicle's sound and brings
        // the mode's own sounds back.
        EGameMode back = EGameMode::World;
        switch (out) {
        case EWayOut::BackKey: PressBack(); break;
        case EWayOut::BackButton: ASSERT_TRUE(Tap("Menus/Back")); break;
        case EWayOut::PreviousMode: modes->LoadPreviousGameMode(nullptr); break;
        case EWayOut::City:
            back = EGameMode::City;
            modes->LoadGameMode(EGameMode::City, nullptr);
            break;
        }
        ASSERT_TRUE(IsBackIn(back));
        EXPECT_EQ(camera->HolderTransform().Parent(), &secondary);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(stopped, 1);
        if (scene)
            EXPECT_EQ(scene->PlayingSound(), nullptr);
        EXPECT_FALSE(Plays(sound));
        EXPECT_TRUE(audio.IsMusicPlaying(EAudioSound::MainMusic));
        EXPECT_TRUE(Plays(back == EGameMode::City ? EAudioSound::CityLoop : EAudioSound::WorldLoop));
        // The back key belongs to the mode that is on now: on the map and in the city it asks whether to leave.
        if (scene)
            EXPECT_FALSE(scene->ProcessEscape());
        PressBack();
        EXPECT_TRUE(RunUntil([] { return IsTextVisible("Leave the game?"); }, 5));
        EXPECT_EQ(modes->ActiveGameMode(), back);
        PressBack();
        EXPECT_TRUE(RunUntil([] { return !IsTextVisible("Leave the game?"); }, 5));
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
