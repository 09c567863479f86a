/*
 * Plays camera effects against a fake intro screen and follows the camera from its holder to the
 * effect's origin and back. The fake finishes a fade inside the call that asks for it, so the
 * seconds a test runs are spent in the effect controller. It also records the fade durations,
 * which tell quick fades from normal ones. The drag threshold is worked out from a number alone
 * and needs no rig.
 */
#include "game/core/camera/CCameraEffectController.h"

#include "game/core/camera/CEventSystem.h"
#include "tests/game/core/camera/CameraRigTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

/// Fades at once when asked, unless told to hold the fade; remembers the title.
class CFakeIntroScreen : public IIntroScreen {
public:
    void UpdateTitle(const std::string& translationKey, std::span<const Platform::FormatArgument>) override {
        title = translationKey;
    }
    void UpdateBlackScreen(bool enabled, float duration, Action onComplete) override {
        // A held fade drops the request whole: no duration is recorded and onComplete is not
        // called.
        if (processing)
            return;
        durations.push_back(duration);
        // Set before the callback runs, so that a callback asking IsActive gets the new state.
        black = enabled;
        if (onComplete)
            onComplete();
    }
    void ClearAtOnce() override {
        black = processing = false;
        title.clear();
    }
    bool IsProcessing() const override { return processing; }
    bool IsActive() const override { return black; }

    std::string title;
    // Starts black, so that finding it clear after PlayEffect proves that a fade was asked for.
    bool black = true;
    bool processing = false;
    std::vector<float> durations;
};

class CCameraEffectControllerTest : public CameraRigTest {
protected:
    // The constructor's body runs after the members are built, so intro and effects can be used
    // here although they are declared further down.
    CCameraEffectControllerTest() { effects.Construct(controller, &intro); }

    CFakeIntroScreen intro;
    CCameraEffectController& effects = Node::Create("Effects").Add<CCameraEffectController>();
    Node& origin = Node::Create("Origin");
};

TEST_F(CCameraEffectControllerTest, AnEffectCarriesTheCameraAndGivesItBackAfterTheBlackFade) {
    origin.SetPosition({50, 10, 0});
    // An offset of 2 shows that the local pose survives the change of parent: under the origin at
    // z 0 the camera stands at z 2.
    camera.Owner().SetLocalPosition({0, 0, 2});
    effects.PlayEffect(origin, ECameraEffect::ZoomIn, 1, 3, "Story.Intro.Title");
    EXPECT_EQ(camera.Owner().Parent(), &origin);
    EXPECT_EQ(camera.Owner().Position(), Vec3(50, 10, 2));  // its local pose is kept
    EXPECT_EQ(intro.title, "Story.Intro.Title");
    EXPECT_FALSE(intro.black);
    EXPECT_TRUE(effects.IsActive());

    RunSeconds(1);
    EXPECT_NEAR(camera.Owner().Position().z, 2 + 3, 0.1f);  // a second at 3 units a second, along its view
    EXPECT_EQ(effects.CurrentEffect(), ECameraEffect::ZoomIn);
    RunSeconds(0.5f);  // the effect's second and the fade's 0.4 are over
    EXPECT_EQ(effects.CurrentEffect(), ECameraEffect::None);
    EXPECT_EQ(camera.Owner().Parent(), &holder);
    // Coming back puts the camera on the holder itself; the offset of 2 that it had before the
    // effect is not restored.
    EXPECT_EQ(camera.Owner().LocalPosition(), Vec3(0));
    EXPECT_EQ(intro.title, "");
    // One fade opens the effect and one ends it; ClearAtOnce would leave no entry here.
    EXPECT_THAT(intro.durations, testing::ElementsAre(0.4f, 0.4f));
}

TEST_F(CCameraEffectControllerTest, ABlackScreenOnRequestIsQuickWhenForced) {
    // The last argument forces the fade, which then lasts 0.01 s instead of 0.4.
    effects.UpdateBlackScreen(true, nullptr, true);
    effects.UpdateBlackScreen(false, nullptr, false);
    EXPECT_THAT(intro.durations, testing::ElementsAre(0.01f, 0.4f));
    intro.processing = true;
    EXPECT_TRUE(effects.IsProcessing());
}

TEST(CEventSystemTest, TheDragThresholdGrowsWithTheScreen) {
    EXPECT_EQ(CEventSystem::DragThresholdFor(1080), 20);
    EXPECT_EQ(CEventSystem::DragThresholdFor(1440), 27);
    EXPECT_EQ(CEventSystem::DragThresholdFor(2100), 40);
}

}  // namespace
}  // namespace Brinmoor
