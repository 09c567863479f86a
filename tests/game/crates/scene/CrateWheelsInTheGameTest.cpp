/// The three turntables in the real game, built from the crate scene's content: opened for a vehicle box, the
/// holiday box, the big screw box and the special-item box, each shows twelve rarity-tinted pedestals with the
/// crate's own list and the front one lit, the vehicles that the player lacks under glass. With BRINMOOR_SHOTS set,
/// each is saved there from a camera in front of its podium, and once during a spin.
#include "game/core/camera/CCameraController.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningItemHolder.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace Brinmoor
