/// The build-road menu family's two-place switch: the slider slides across to the chosen side's place, the side's
/// panel shows at once, and a second tap waits until the slider has arrived.
#include "game/city/ui/roads/CBuildRoadMenu.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using Platform::Node;

class CBuildRoadSwitchTest : public ::Testing::StageTest {
protected:
    CBuildRoadSwitchTest() {
        auto& assets = ::Testing::InlineAssets::Install();
        const Node& prefab = assets.AddPrefab("Switch", R"({"RectTransform": {},
            "CBuildRoadSwitch": {"buildCanvas": "Build", "destroyCanvas": "Destroy", "slider": "Slider"},
            "children": {
                "Build": {"RectTransform": {}},
                "Destroy": {"RectTransform": {}},
                "Slider": {"RectTransform": {"at": [-100, 12]}}}})");
        control = &Platform::Instantiate(prefab).Require<CBuildRoadSwitch>();
        control->Init();
        control->ResetSwitch();
    }

    float SliderX() const {
        return control->Owner().Find("Slider")->Require<Platform::RectTransform>().AnchoredPosition().x;
    }
    bool Shown(const char* panel) const { return control->Owner().Find(panel)->IsActiveSelf(); }

    CBuildRoadSwitch* control = nullptr;
};

TEST_F(CBuildRoadSwitchTest, TheSliderSlidesToTheChosenSideAndASecondTapWaitsForIt) {
    EXPECT_FLOAT_EQ(SliderX(), -100);
    EXPECT_TRUE(Shown("Build"));
    EXPECT_FALSE(Shown("Destroy"));

    int arrived = 0;
    control->OnSwitchButtonClick(ERoadBuilderState::Destroying, Platform::Unowned([&arrived] { ++arrived; }));
    EXPECT_TRUE(Shown("Destroy"));
    EXPECT_FALSE(Shown("Build"));
    // While it slides, a tap back is not taken.
    control->OnSwitchButtonClick(ERoadBuilderState::Building, Platform::Unowned([&arrived] { arrived += 10; }));
    EXPECT_TRUE(Shown("Destroy"));
    RunSeconds(0.1f);
    EXPECT_GT(SliderX(), -100);
    EXPECT_LT(SliderX(), -100 + CBuildRoadSwitch::SliderMoveDistance);
    EXPECT_EQ(arrived, 0);
    RunSeconds(CBuildRoadSwitch::SliderMoveTime);
    EXPECT_FLOAT_EQ(SliderX(), -100 + CBuildRoadSwitch::SliderMoveDistance);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(control->IsInProgress());

    // Back again, then put back at once.
    control->OnSwitchButtonClick(ERoadBuilderState::Building, {});
    RunSeconds(CBuildRoadSwitch::SliderMoveTime + 0.1f);
    EXPECT_FLOAT_EQ(SliderX(), -100);
    control->OnSwitchButtonClick(ERoadBuilderState::Destroying, {});
    control->ResetSwitch();
    EXPECT_FLOAT_EQ(SliderX(), -100);
    EXPECT_TRUE(Shown("Build"));
    EXPECT_FALSE(control->IsInProgress());
}

}  // namespace
}  // namespace Brinmoor
