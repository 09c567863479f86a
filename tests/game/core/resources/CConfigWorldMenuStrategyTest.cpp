/*
 * Slides a stub menu up and down with the world menu strategy and reads its height and the opened
 * and closed flags between timed runs. The stub supplies what the strategy asks of a menu: the
 * moving rectangle, a height, and whether the world scene is closing. Opening starts from a parked
 * position below, and closing returns there.
 */
#include "game/core/resources/CConfigWorldMenuStrategy.h"

#include "engine/ui/CMenuBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {

/// A world menu whose sliding part is its own node.
class CTestSlidingMenu : public OrvelEngine::CMenuBase, public IWorldSlidingMenu {
public:
    int GetMenuId() const override { return 1; }
    Platform::RectTransform& MovableHolder() override { return Platform::RectTransform::Of(Owner()); }
    float MenuHeight() const override { return height; }
    bool IsWorldSceneClosing() const override { return closing; }

    float height = -400;
    bool closing = false;
    COMPONENT(CTestSlidingMenu, CMenuBase)
};
DEFINE_COMPONENT(CTestSlidingMenu)

namespace {

using Platform::RectTransform;

class CConfigWorldMenuStrategyTest : public ::Testing::StageTest {
protected:
    float Y() const { return RectTransform::Of(menu.Owner()).AnchoredPosition().y; }

    CTestSlidingMenu& menu = Make<CTestSlidingMenu>();
    CConfigWorldMenuStrategy strategy;
};

TEST_F(CConfigWorldMenuStrategyTest, TheMenuRisesFromBelowAndSinksBack) {
    RectTransform::Of(menu.Owner()).SetAnchoredPosition({30, 0});
    strategy.OnStartOpening(menu);
    EXPECT_EQ(Y(), -400);
    // OnStartOpening parks the menu within the call, so it counts as closed before the first frame
    // of the slide.
    EXPECT_TRUE(strategy.IsClosed());
    RunSeconds(0.6f);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(RectTransform::Of(menu.Owner()).AnchoredPosition().x, 30) << "only its height moves";
    EXPECT_TRUE(strategy.IsOpened());
    EXPECT_FALSE(strategy.IsClosed());

    strategy.OnStartClosing(menu);
    RunSeconds(0.2f);
    // Midway neither flag holds, so one is not the negation of the other.
    EXPECT_FALSE(strategy.IsOpened());
    EXPECT_FALSE(strategy.IsClosed());
    RunSeconds(0.2f);
    EXPECT_TRUE(strategy.IsClosed());
}

TEST_F(CConfigWorldMenuStrategyTest, AHeightGivenAsPositiveStillParksTheMenuBelowAndLeavingTheWorldClosesAtOnce) {
    menu.height = 250;
    strategy.OnStartOpening(menu);
    // The sign of the height does not matter: 250 here and -400 in the test above both park the
    // menu below zero.
    EXPECT_EQ(Y(), -250);
    RunSeconds(0.6f);
    menu.closing = true;
    strategy.OnStartClosing(menu);
    // Two frames are far shorter than the normal slide, which is still under way after 0.2 s in
    // the test above, so the menu must have jumped.
    RunFrames(2);
    EXPECT_EQ(Y(), -250);
    EXPECT_TRUE(strategy.IsClosed());

    // An empty string means valid. The Czech text reports the lacking CanvasGroup, though the
    // slides above ran without one.
    EXPECT_EQ(strategy.IsValid(menu), "Na menu není CanvasGroup");
    menu.Owner().Add<Platform::CanvasGroup>();
    EXPECT_EQ(strategy.IsValid(menu), "");
}

}  // namespace
}  // namespace Brinmoor
