/*
 * Checks two animators that change what an Image shows: one swaps in a custom mesh whose texture
 * coordinates pick a column, the other swaps sprites. Both tests add the component to an inactive
 * node, fill its fields and then switch the node on, so that it starts with its settings in place.
 * Time then advances through RunFrames and RunSeconds.
 */
#include "engine/render/CSheetAnimators.h"
#include "platform/scene/Time.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

// A new sprite per call, so that comparing pointers tells the frames apart.
std::shared_ptr<Sprite> Frame() {
    return std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(Int2(2))));
}

class SheetAnimatorsTest : public Testing::StageTest {
protected:
    Image& image = Make<Image>();
};

TEST_F(SheetAnimatorsTest, TheSheetShowsItsColumnsInTurn) {
    Node& node = Node::Create("Sheet");
    node.SetActive(false);
    CSimpleSheetAnimation& sheet = node.Add<CSimpleSheetAnimation>();
    sheet.image = &image;
    sheet.columns = 4;
    sheet.fps = 8;
    node.SetActive(true);
    for (int step = 0; step < 30; ++step) {
        RunFrames();
        const float time = Time::SinceSceneLoad();
        // The column follows the fraction of the current second: at 1.3 s, 0.3 * 8 = 2.4 rounds up
        // to 3; at 0.6 s, 4.8 gives 5, which wraps to column 1.
        const int column = static_cast<int>(std::ceil((time - std::trunc(time)) * 8)) % 4;
        ASSERT_NE(image.customMesh, nullptr);
        EXPECT_FLOAT_EQ(image.customMesh->Vertices()[0].uv.x, column * 0.25f) << time;
        // Vertices 0 and 2 carry the column's left and right edges; column 3 spans 0.75 to 1.
        EXPECT_FLOAT_EQ(image.customMesh->Vertices()[2].uv.x, column * 0.25f + 0.25f);
    }
    node.SetActive(false);
    EXPECT_EQ(image.customMesh, nullptr);
}

TEST_F(SheetAnimatorsTest, FramesLastTheirOwnTimesAndStartAgainWhenEnabled) {
    Node& node = Node::Create("Frames");
    node.SetActive(false);
    CImageFramesAnimator& animator = node.Add<CImageFramesAnimator>();
    animator.image = &image;
    animator.frames = {Frame(), Frame(), Frame()};
    // Frame 1 has its own time and the others use the default, so the changes fall at 0.1, 0.6 and
    // 0.7 s. The checks at about 0.15, 0.55, 0.65 and 0.75 s lie between them.
    animator.frameInfo = {{.frameId = 1, .frameTime = 0.5f}};
    animator.frameDefaultTime = 0.1f;
    node.SetActive(true);
    RunFrames();
    EXPECT_EQ(image.GetSprite(), animator.frames[0]);
    RunSeconds(0.15f);
    EXPECT_EQ(image.GetSprite(), animator.frames[1]);
    RunSeconds(0.4f);
    EXPECT_EQ(image.GetSprite(), animator.frames[1]);
    RunSeconds(0.1f);
    EXPECT_EQ(image.GetSprite(), animator.frames[2]);
    RunSeconds(0.1f);
    EXPECT_EQ(image.GetSprite(), animator.frames[0]);

    node.SetActive(false);
    EXPECT_FALSE(animator.IsRunning());
    node.SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.CurrentFrame(), 0);
    EXPECT_EQ(image.GetSprite(), animator.frames[0]);
}

}  // namespace
}  // namespace OrvelEngine
