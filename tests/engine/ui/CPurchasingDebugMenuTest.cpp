/*
 * Plays through purchases on the debug overlay by raising the clicks of its two buttons and
 * collecting the outcomes as strings. Set hands over a success and a failure handler and shows the
 * overlay; a press hides it and runs the matching handler, at most once.
 */
#include "engine/ui/CPurchasingDebugMenu.h"

#include "platform/ui/Button.h"
#include "tests/engine/ui/MenuFixture.h"

namespace OrvelEngine {
namespace {

class CPurchasingDebugMenuTest : public CMenuFixture {
protected:
    CPurchasingDebugMenuTest() {
        node = &Platform::Instantiate(assets.AddPrefab("Debug", R"({"CPurchasingDebugMenu": {"successButton": "Success",
            "failButton": "Fail"}, "children": {"Success": {"Image": {}, "Button": {}},
            "Fail": {"Image": {}, "Button": {}}}})"));
        menu = &node->Require<CPurchasingDebugMenu>();
    }

    // Raises the event on the button itself, so a press gets through even while the overlay is
    // hidden. The test relies on this to show that stale handlers are gone.
    void Press(std::string_view button) const { node->Find(button)->Require<Platform::Button>().Clicked.Raise(); }

    Platform::Node* node = nullptr;
    CPurchasingDebugMenu* menu = nullptr;
    std::vector<std::string> outcomes;
};

TEST_F(CPurchasingDebugMenuTest, EachButtonSettlesOnceAndTheOverlayForgetsBothOutcomesWhenItHides) {
    menu->Init();
    EXPECT_FALSE(node->IsActiveSelf());

    menu->Set({node, [this] { outcomes.emplace_back("bought"); }}, {node, [this] { outcomes.emplace_back("failed"); }});
    EXPECT_TRUE(node->IsActiveSelf());
    Press("Success");
    EXPECT_FALSE(node->IsActiveSelf());
    // The first press dropped both handlers, so neither button has anything left to run.
    Press("Success");
    Press("Fail");
    EXPECT_EQ(outcomes, std::vector<std::string>{"bought"});

    // A failure that starts the next purchase shows the overlay again with that one's outcomes.
    menu->Set(nullptr, {node, [this] {
                            outcomes.emplace_back("failed");
                            menu->Set({node, [this] { outcomes.emplace_back("second bought"); }}, nullptr);
                        }});
    // The handlers just set from inside the failure handler must survive this press, so the old
    // ones have to be cleared before the handler runs, not after.
    Press("Fail");
    EXPECT_TRUE(node->IsActiveSelf());
    Press("Success");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"bought", "failed", "second bought"}));

    menu->Set({node, [this] { outcomes.emplace_back("late"); }}, nullptr);
    // Hiding drops the pending handlers without calling them, and showing the overlay again does
    // not bring them back.
    menu->SetActive(false);
    menu->SetActive(true);
    Press("Success");
    EXPECT_EQ(outcomes.size(), 3u);
}

}  // namespace
}  // namespace OrvelEngine
