/*
 * Exercises the button components: greying out and restoring colours, tinting a whole subtree,
 * dimming by a factor, stepping through options and reporting a checkbox. Most tests instantiate a
 * small JSON prefab, run a frame so that the components have started, and then call them directly
 * instead of sending input through the screen. Results are read from the Image and Text components
 * that the buttons change. Colours are compared packed where they are exact and with a tolerance
 * where they were multiplied.
 */
#include "engine/ui/CButtons.h"

#include "platform/ui/Image.h"
#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"

namespace OrvelEngine {
namespace {

class CButtonsTest : public CMenuFixture {};

TEST_F(CButtonsTest, ADisabledButtonGreysOutAllButWhatItIgnores) {
    // Label is listed under ignoreObjOnDisable and keeps its green; Icon is not and takes the
    // disabled tint.
    Node& button = assets.AddPrefab("Button", R"({"Image": {"color": "#336699"}, "CButton": {
        "ignoreObjOnDisable": ["Label"], "disabledTint": "#808080"}, "children": {
        "Icon": {"Image": {"color": "#FF0000"}}, "Label": {"Text": {"color": "#00FF00"}}}})");
    Node& copy = Platform::Instantiate(button);
    RunFrames(1);
    CButton& cbutton = copy.Require<CButton>();
    const Platform::Image& icon = copy.Find("Icon")->Require<Platform::Image>();
    const Platform::Text& label = copy.Find("Label")->Require<Platform::Text>();
    cbutton.SetInteractable(false);
    EXPECT_EQ(icon.GetColor().Packed(), Color::Parse("#808080")->Packed());
    EXPECT_EQ(label.GetColor().Packed(), Color::Parse("#00FF00")->Packed());
    EXPECT_FALSE(cbutton.IsInteractable());
    // Painted black while disabled, to show that enabling brings back the recorded colour and not
    // the current one.
    copy.Find("Icon")->Require<Platform::Image>().SetColor(Color::black);
    cbutton.SetInteractable(true);
    EXPECT_EQ(icon.GetColor().Packed(), Color::Parse("#FF0000")->Packed());  // as recorded at the start
    EXPECT_EQ(copy.Require<Platform::Image>().GetColor().Packed(), Color::Parse("#336699")->Packed());

    int downs = 0;
    cbutton.OnPointerDownAction = {&cbutton, [&] { ++downs; }};
    // A press by pointer 1 is ignored; the default event further down is accepted and runs the
    // action once.
    PointerEvent second{.pointerId = 1};
    cbutton.OnPointerDown(second);
    EXPECT_FALSE(cbutton.IsPointerDown());
    PointerEvent first;
    cbutton.OnPointerDown(first);
    EXPECT_TRUE(cbutton.IsPointerDown());
    EXPECT_EQ(downs, 1);
    cbutton.OnPointerUp(first);
    EXPECT_FALSE(cbutton.IsPointerDown());
}

TEST_F(CButtonsTest, AMultiGraphicButtonTintsEverythingBelowItsTarget) {
    // The target graphic is Face, so the tint has to reach Icon and Label below it and leave its
    // sibling Beside white.
    Node& node = Platform::Instantiate(assets.AddPrefab("Multi", R"({"CMultiGraphicButton": {"targetGraphic": "Face",
        "disabledTint": "#808080"}, "children": {"Face": {"Image": {}, "children": {"Icon": {"Image": {}},
        "Label": {"Text": {}}}}, "Beside": {"Image": {}}}})"));
    RunFrames(1);
    node.Require<CMultiGraphicButton>().SetInteractable(false);
    RunFrames(1);
    const Color grey = *Color::Parse("#808080");
    // This button works on the tint, which is read apart from the colour that the previous test
    // checks.
    EXPECT_EQ(node.Find("Face/Icon")->Require<Platform::Image>().Tint().Packed(), grey.Packed());
    EXPECT_EQ(node.Find("Face/Label")->Require<Platform::Text>().Tint().Packed(), grey.Packed());
    EXPECT_EQ(node.Find("Beside")->Require<Platform::Image>().Tint().Packed(), Color::white.Packed());
    node.Require<CMultiGraphicButton>().SetInteractable(true);
    RunFrames(1);
    EXPECT_EQ(node.Find("Face/Icon")->Require<Platform::Image>().Tint().Packed(), Color::white.Packed());
}

TEST_F(CButtonsTest, DimmingAndBrighteningUndoEachOther) {
    struct SCase {
        float modifier;
        Color dimmed;
        Color restored;
    };
    // Dimming multiplies red, green and blue by the modifier and leaves alpha at 1: 0.8 * 0.5 =
    // 0.4, and enabling divides again, 0.4 / 0.5 = 0.8. A modifier of 0 loses the colour for good,
    // so black is expected to stay black.
    const std::vector<SCase> cases{
        {0.5f, {0.4f, 0.2f, 0.1f, 1}, {0.8f, 0.4f, 0.2f, 1}},
        {0, {0, 0, 0, 1}, {0, 0, 0, 1}},  // nothing to bring back, but no division by zero
    };
    for (const SCase& row : cases) {
        // The modifier is part of the prefab's name, so the two rows do not share one.
        Node& node = Platform::Instantiate(
            assets.AddPrefab(fmt::format("Dimmer{}", row.modifier),
                             fmt::format(R"({{"Image": {{"color": [0.8, 0.4, 0.2, 1]}}, "Button": {{}},
                "CUiButtonInteractable": {{"dissabledColorMod": {}}}}})",
                                         row.modifier)));
        RunFrames(1);
        CUiButtonInteractable& dimmer = node.Require<CUiButtonInteractable>();
        const Platform::Image& image = node.Require<Platform::Image>();
        dimmer.SetInteractable(false);
        EXPECT_FALSE(node.Require<Button>().IsInteractable());
        EXPECT_NEAR(image.GetColor().r, row.dimmed.r, 1e-5f);
        EXPECT_NEAR(image.GetColor().b, row.dimmed.b, 1e-5f);
        dimmer.SetInteractable(false);  // no change: nothing
        // Dimming a second time would have given 0.2 here.
        EXPECT_NEAR(image.GetColor().r, row.dimmed.r, 1e-5f);
        // The button is off at this point, so flipping it enables it and restores the colour.
        dimmer.FlipInteractable();
        EXPECT_NEAR(image.GetColor().r, row.restored.r, 1e-5f);
        EXPECT_NEAR(image.GetColor().g, row.restored.g, 1e-5f);
        EXPECT_EQ(image.GetColor().a, 1);
    }
}

/// Counts its refreshes.
class CTestSwitch : public CSwitchButtonBase {
public:
    // Shows whether a change of option reaches the derived class.
    int refreshes = 0;

protected:
    void RefreshComponent() override { ++refreshes; }

private:
    COMPONENT(CTestSwitch, CSwitchButtonBase)
};
DEFINE_COMPONENT(CTestSwitch)

TEST_F(CButtonsTest, ASwitchWrapsAroundItsOptions) {
    AddLanguage("en", {{"Option.A", "First"}, {"Option.B", "Second"}, {"Option.C", "Third"}});
    AddLanguage("de", {{"Option.C", "Dritte"}});
    Node& node = Platform::Instantiate(assets.AddPrefab("Switch", R"({"CTestSwitch": {"previousButton": "Previous",
        "nextButton": "Next", "currentComponentText": "Name", "componentTextKeys": ["Option.A", "Option.B", "Option.C"]},
        "children": {"Previous": {"Button": {}}, "Next": {"Button": {}}, "Name": {"Text": {}}}})"));
    CTestSwitch& choice = node.Require<CTestSwitch>();
    const Platform::Text& name = node.Find("Name")->Require<Platform::Text>();
    // One step back from the first option wraps to the last, index 2.
    node.Find("Previous")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(choice.CurrentIndex(), 2);
    EXPECT_EQ(name.GetText(), "Third");
    // Two steps forward wrap the other way: 2 to 0, then 1.
    choice.button_NextOption();
    choice.button_NextOption();
    EXPECT_EQ(choice.CurrentIndex(), 1);
    // The argument is an index and not a step: from 1, a step of -1 would give 0, but index -1
    // wraps to the last option, 2.
    choice.UpdateComponent(-1);
    EXPECT_EQ(choice.CurrentIndex(), 2);
    // One refresh for Previous, two for Next and one for UpdateComponent; creating the switch adds
    // none.
    EXPECT_EQ(choice.refreshes, 4);
    // The text follows the language without another call to the switch. German has a text for
    // Option.C alone, which is the option selected now.
    CTranslation::Instance()->SetLanguage("de");
    EXPECT_EQ(name.GetText(), "Dritte");
}

TEST_F(CButtonsTest, ACheckboxAlwaysReportsItsState) {
    Node& node = Node::Create("Check");
    node.Add<Platform::Image>();
    CUiCheckbox& checkbox = node.Add<CUiCheckbox>();
    std::vector<bool> heard;
    checkbox.OnCheckboxToggled.AddListener(&checkbox, [&](bool state) { heard.push_back(state); });
    checkbox.Toogle();
    // The box is already on, yet the listener hears true again; setting the same state is not
    // filtered out.
    checkbox.SetState(true);
    checkbox.button_CheckBoxToogle();
    EXPECT_THAT(heard, testing::ElementsAre(true, true, false));
    EXPECT_FALSE(checkbox.IsSelected());
}

}  // namespace
}  // namespace OrvelEngine
