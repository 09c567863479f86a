/// The three turntables in the real game, built from the crate scene's content: opened for a vehicle box, the
/// holiday box, the big screw box and the special-item box, each shows twelve rarity-tinted pedestals with the
/// crate's own list and the front one lit, the vehicles that the player lacks under glass. With BRINMOOR_SHOTS set,
/// each is saved there from a camera in front of its podium, and once during a spin.
#include "game/core/camera/CCameraController.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningItemHolder.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningPodiumVehicle.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <list>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Platform::Node;
using Platform::Search;

template <class T>
T* FindInScenes() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

class CrateWheelsInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play("start crate-keys\nwait 2\n"));
    }
    bool Play(std::string text) {
        return Testing::PlayIn(*driver, "allow \"There is no menu with id\"\n" + std::move(text), size);
    }

    /// Opens the crate in the mode as the shop does, and waits until its wheel stands.
    CCrateOpeningWheelBase* Open(ERewardId crate) {
        Testing::Service<CGameModeManager>().LoadGameMode(
            EGameMode::CrateOpening,
            std::make_shared<CGameModeDataCrateOpening>(crate, ERegion::None, SCurrency(), nullptr, false, false));
        EXPECT_TRUE(Play("wait 4\n"));
        const CCrateOpeningManager* const manager = FindInScenes<CCrateOpeningManager>();
        return manager ? manager->ActiveWheel() : nullptr;
    }

    /// The game camera in front of the wheel's middle pedestal, looking at it and its neighbours.
    void LookAt(const CCrateOpeningWheelBase& wheel) {
        Platform::Camera* const camera = Testing::Service<CCameraController>().ActiveCamera();
        ASSERT_NE(camera, nullptr);
        const Platform::Vec3 centre = wheel.Owner().Position();
        camera->Owner().SetPosition(centre + Platform::Vec3(0, 8.5f, -12.5f));
        camera->Owner().LookAt(centre + Platform::Vec3(0, 0.4f, -2.5f));
    }

    static void ExpectTwelveLitInFront(const CCrateOpeningWheelBase& wheel) {
        // The camera's idling turns the turntable, so the front one is the middle item's, wherever it has come to.
        int lit = 0;
        for (int k = 0; k < CCrateOpeningWheelBase::ItemCount; ++k) {
            const auto& holder = dynamic_cast<const CCrateOpeningItemHolder&>(*wheel.ItemHolder(k));
            EXPECT_NE(holder.RewardId(), -1) << k;
            lit += holder.GlowState();
            if (holder.GlowState() && wheel.MiddleItem())
                EXPECT_EQ(holder.RewardId(), wheel.MiddleItem()->Id) << k;
        }
        EXPECT_EQ(lit, 1);
    }

    /// Where the shown parts of a podium's model stand: the lowest point above the floor, and the box that they take
    /// in the camera's view, in shares of the view, with whether all of them are in front of the camera.
    struct SSeen {
        float lowest = std::numeric_limits<float>::max();
        Platform::Vec2 min{std::numeric_limits<float>::max()};
        Platform::Vec2 max{std::numeric_limits<float>::lowest()};
        bool inFront = true;
        int parts = 0;
    };
    static SSeen Seen(Node& model, const Platform::Camera& camera) {
        SSeen seen;
        const Platform::Vec3 eye = camera.Owner().Position();
        const Platform::Vec3 forward = camera.Owner().Forward();
        for (const Platform::MeshRenderer* const part : model.GetAllInChildren<Platform::MeshRenderer>()) {
            if (!part->IsEnabled() || !part->mesh || part->mesh->GetBounds().IsEmpty())
                continue;
            ++seen.parts;
            const Platform::Bounds& bounds = part->mesh->GetBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Platform::Vec3 world = part->Owner().ToWorld(
                    {corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z});
                seen.lowest = std::min(seen.lowest, world.y);
                seen.inFront = seen.inFront && glm::dot(world - eye, forward) > 0;
                const Platform::Vec2 share(camera.WorldToViewport(world));
                seen.min = glm::min(seen.min, share);
                seen.max = glm::max(seen.max, share);
            }
        }
        return seen;
    }
    /// The height of the podium's top above the floor, from its own mesh.
    static float PodiumTop(Node& podium) {
        float top = std::numeric_limits<float>::lowest();
        for (const Platform::MeshRenderer* const part : podium.GetAllInChildren<Platform::MeshRenderer>())
            if (part->Owner().name == "Base" && part->mesh)
                top = std::max(top, part->Owner().ToWorld(part->mesh->GetBounds().max).y);
        return top;
    }

    ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
};

TEST_F(CrateWheelsInTheGame, EachKindOfCrateStandsOnItsOwnTurntable) {
    struct SCase {
        ERewardId crate;
        ECrateOpeningType type;
        const char* shot;
    };
    // The wheel menus come with the menus' own feature: until then the only errors are that there are none.
    const ::Testing::LogCapture log;
    for (const SCase& c : {SCase{ERewardId::VehicleBox, ECrateOpeningType::Vehicle, "crate-wheel-vehicles"},
                           SCase{ERewardId::HalloweenBox, ECrateOpeningType::Vehicle, "crate-wheel-holiday"},
                           SCase{ERewardId::AdvancedScrewBox, ECrateOpeningType::Screw, "crate-wheel-screws"},
                           SCase{ERewardId::SpecialItemBox, ECrateOpeningType::SpecialItem, "crate-wheel-special"}}) {
        SCOPED_TRACE(EnumName(c.crate));
        CCrateOpeningWheelBase* const wheel = Open(c.crate);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->Type(), c.type);
        EXPECT_EQ(wheel->StateType(), ECrateOpeningState::PlayerMovement);
        EXPECT_GE(wheel->AllItems().size(), 12u);
        ExpectTwelveLitInFront(*wheel);
        LookAt(*wheel);
        ASSERT_TRUE(Play(fmt::format("wait 0.5\nshot {}\nstats\n", c.shot)));
        if (c.crate == ERewardId::VehicleBox) {
            // Spinning up while the server is asked: no claim is sent, so it keeps turning.
            FindInScenes<CCrateOpeningManager>()->OnBuyButtonClick();
            ASSERT_TRUE(Play("wait 1.5\nshot crate-wheel-spin\nwait 1\nstats\n"));
            EXPECT_EQ(wheel->StateType(), ECrateOpeningState::WaitingForServer);
        }
        Testing::Service<CGameModeManager>().LoadPreviousGameMode(nullptr);
        ASSERT_TRUE(Play("wait 3\n"));
    }
    for (const std::string& error : log.Errors())
        EXPECT_THAT(error, testing::HasSubstr("There is no menu with id"));
}

/// The longest vehicle of each kind stands on the vehicle podium as the visit's camera sees it: whole in the view, on
/// the podium's top rather than sunk into it, and large enough to read, a plane as well as a locomotive or a lorry.
/// Measured from the models' own bounds through the game camera, at each of the three sizes.
TEST_F(CrateWheelsInTheGame, EveryKindOfVehicleStandsWholeOnThePodiumInTheCamerasView) {
    std::list<::Testing::TemporaryFolder> players;
    for (const Platform::Int2 view : {Platform::Int2{1280, 720}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        if (view != size) {
            // The window's size is the game's from its start: a new game, for a new player.
            size = view;
            driver.reset();
            driver.emplace(Tools::DriveOptions{.dataFolder = players.emplace_back().Path(), .size = size});
            ASSERT_TRUE(Play("start crate-keys\nwait 2\n"));
        }
        CCrateOpeningWheelBase* const wheel = Open(ERewardId::VehicleBox);
        ASSERT_NE(wheel, nullptr);
        auto* const podium = dynamic_cast<CCrateOpeningPodiumVehicle*>(wheel->Podium());
        ASSERT_NE(podium, nullptr);
        const float top = PodiumTop(podium->Owner());
        ASSERT_GT(top, 0);
        // The turntable stands still, so that its front vehicle does not take the podium from the one asked for.
        if (auto* const movement = dynamic_cast<Platform::Component*>(wheel->Movement()))
            movement->SetEnabled(false);
        for (const EVehicleId vehicle : {EVehicleId::DakotaDC3, EVehicleId::A300, EVehicleId::EMDGP60, EVehicleId::Semi,
                                         EVehicleId::Titanic}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(vehicle), view.x, view.y));
            podium->SetPodiumVehicle(vehicle, nullptr);
            ASSERT_TRUE(Play("wait 1\n"));
            ASSERT_EQ(podium->LoadedVehicle(), vehicle);
            Node* const model = podium->VehicleModel();
            ASSERT_NE(model, nullptr);
            const Platform::Camera* const camera = Testing::Service<CCameraController>().ActiveCamera();
            ASSERT_NE(camera, nullptr);
            const SSeen seen = Seen(*model, *camera);
            ASSERT_GT(seen.parts, 0);
            EXPECT_TRUE(seen.inFront);
            EXPECT_GE(seen.lowest, top - 0.01f);
            EXPECT_GE(seen.min.x, 0);
            EXPECT_GE(seen.min.y, 0);
            EXPECT_LE(seen.max.x, 1);
            EXPECT_LE(seen.max.y, 1);
            // Large enough to read, whichever way it points: a lorry towards the camera is tall in the view, a plane
            // across it wide.
            const float width = (seen.max.x - seen.min.x) * float(view.x);
            const float height = (seen.max.y - seen.min.y) * float(view.y);
            EXPECT_GE(std::max(width, height), 0.18f * float(view.y)) << width << " x " << height;
        }
    }
}

}  // namespace
}  // namespace Brinmoor
