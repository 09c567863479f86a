/*
 * Builds a city name tag manager by hand, with a camera, a canvas and a single lock tag template,
 * and checks when the manager holds an id for its lock tag. The tests act only through the fake
 * game modes and the player's level, then read `CityNameTagId()`. Templates must be in place
 * before `Init()`, which is why the fixture stops short of calling it and leaves each test to do
 * so.
 */
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CFakeGameModes.h"

namespace Brinmoor {
namespace {

// Does no more than report the Region type, the one named in the error when no template for the
// lock exists.
class CLockTag : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::Region; }

private:
    COMPONENT(CLockTag, CUiNameTagBase)
};
DEFINE_COMPONENT(CLockTag)

/// A new player, below level 12, in the city.
class CUiNameTagManagerCityTest : public Testing::HudTest {
protected:
    CUiNameTagManagerCityTest() {
        Platform::Node& cameraNode = Platform::Node::Create("Camera");
        cameras = &cameraNode.Add<CCameraController>();
        cameras->gameCamera = &cameraNode.Add<Platform::Camera>();
        Platform::Node& canvas = Platform::Node::Create("Canvas");
        canvas.Add<Platform::Canvas>();
        Platform::Node& node = Platform::Node::Create("CityTags", &canvas);
        Platform::Node& tag = Platform::Node::Create("Lock", &node);
        CLockTag& lock = tag.Add<CLockTag>();
        lock.canvasGroupContent = &tag.Add<Platform::CanvasGroup>();
        city = &node.Add<CUiNameTagManagerCity>();
        // Two steps with different inputs: the base takes the modes and cameras, the city's own
        // `Construct` takes the progress. The base is named because the derived class's function
        // of the same name hides it.
        city->CUiNameTagManagerBase::Construct(&modes, *cameras, nullptr, nullptr);
        city->Construct(progress, nullptr, nullptr, nullptr);
        city->nameTags.push_back({&lock, 1});
    }

    CFakeGameModes modes;
    CCameraController* cameras = nullptr;
    CUiNameTagManagerCity* city = nullptr;
};

TEST_F(CUiNameTagManagerCityTest, TheCityIsLockedBelowLevelTwelve) {
    ASSERT_LT(progress.Level(), CUiNameTagManagerCity::CityUnlockLevel);
    // Started in the city, it shows the lock at once, without waiting for a change of mode.
    city->Init();
    ASSERT_TRUE(city->CityNameTagId());
    EXPECT_EQ(city->GetNameTag(*city->CityNameTagId())->WorldPosition(), CUiNameTagManagerCity::CityTagPosition);

    modes.Switch(EGameMode::World);
    EXPECT_FALSE(city->CityNameTagId());
    modes.Switch(EGameMode::City);
    EXPECT_TRUE(city->CityNameTagId());

    // The bound of 50 ends the loop even if the unlock level were set higher; the check after it
    // would then fail.
    while (progress.Level() < CUiNameTagManagerCity::CityUnlockLevel && progress.Level() < 50)
        progress.AddXp(1'000'000);
    EXPECT_GE(progress.Level(), CUiNameTagManagerCity::CityUnlockLevel);
    // No mode switch comes between, so gaining the level must itself remove the lock.
    EXPECT_FALSE(city->CityNameTagId());
}

TEST_F(CUiNameTagManagerCityTest, WithoutTheLockTagsTemplateTheCityShowsNoLockAndSaysWhy) {
    city->nameTags.clear();  // a city scene that lacks the region's tag
    ::Testing::LogCapture log;
    city->Init();
    modes.Switch(EGameMode::World);
    modes.Switch(EGameMode::City);
    EXPECT_FALSE(city->CityNameTagId());
    EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("Queue with type Region is not created")));
    // `Each` also matches an empty list, so this check is what proves that an error was logged.
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
}  // namespace Brinmoor
