/*
 * Opens the help overlay on a topic and follows its steps by their scales, alphas and active flags
 * while frames run. Prefabs, texts and the topic table are inline assets: the table reaches the
 * menu through CResources, and the topic set at opening decides which entries fill the layout's
 * steps. Resources and menus must be initialised, and the menu constructed, before the first
 * opening. Taps go in through the shared input controller, and the frames run after them carry out
 * the closing.
 */
#include "game/ui/descriptions/CMenuDescriptions.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/resources/CResources.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <fmt/format.h>

namespace Brinmoor {
namespace {

using OrvelEngine::EMenuState;
using Platform::Node;
using Platform::RectTransform;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds nothing to the base; it exists so that the Menus prefab can name a menu manager component.
class CHelpTestMenus final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CHelpTestMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CHelpTestMenus)

std::string Step(std::string_view name) {
    // Doubled braces come out of the format as single ones, and only the first pair takes the
    // name. The result is one JSON member without braces around it, so that several can be joined
    // by commas under "children". The size of 400 by 500 is what the expected picture sizes are
    // worked out from, so change them together.
    return fmt::format(R"("{}": {{"RectTransform": {{"size": [400, 500]}}, "CanvasGroup": {{}},
        "CMenuDescriptionsItem": {{"canvasGroup": ".", "image": "Holder/Picture", "bgImage": "Holder/Background",
            "text": "Words/Text", "animatedPart": "Holder/Graphic", "itemHolder": "Holder", "textHolder": "Words",
            "arrow": "Arrow"}},
        "children": {{
            "Holder": {{"RectTransform": {{}}, "children": {{
                "Background": {{"RectTransform": {{}}, "Image": {{}}}},
                "Picture": {{"RectTransform": {{}}, "Image": {{}}}},
                "Graphic": {{"RectTransform": {{}}, "Image": {{}},
                    "CMenuDescriptionsItemAnimatedPart": {{"image": ".", "text": "Caption"}},
                    "children": {{"Caption": {{"RectTransform": {{}}, "Text": {{}}}}}}}}}}}},
            "Words": {{"RectTransform": {{}}, "children": {{"Text": {{"RectTransform": {{}}, "Text": {{}}}}}}}},
            "Arrow": {{"RectTransform": {{}}}}}}}})",
                       name);
}

/// The help overlay with one layout of three steps, over a table of four topics: Rarity fills the three steps, City
/// building two of them, and League asks for a layout that the menu does not have.
class MenuDescriptions : public Testing::StageTest {
protected:
    // The assets are added before the objects that load them are made, and the resources are ready
    // before the menu receives them.
    MenuDescriptions() {
        // In each line the first field is the key that a topic's entry names, and the last is the
        // text that the step shows.
        auto texts = std::make_shared<Platform::TextAsset>();
        texts->text = "\"Help.One\":\"\":\"\":\"Vehicles come in five rarities.\"\n"
                      "\"Help.Two\":\"\":\"\":\"Rarer vehicles carry more.\"\n"
                      "\"Help.Three\":\"\":\"\":\"Legendary ones are the very best.\"\n";
        assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
        // The sizes cover three cases: too wide (900), fitting (100 by 100), and negative with too
        // tall (-20 by 2000). The second entry has an animated part with a text but no bundle, and
        // the entries without ShowBackground test its default.
        assets.Add<Platform::DataAsset>("Topics", R"({"type": "CResourceTable", "rows": [
            {"type": "CConfigMenuDescription", "id": "Rarity", "loopType": "ThreeColumn", "items": [
                {"LocalizationKey": "Help.One", "AnchoredPosition": [5, 6], "SizeDelta": [900, 40],
                 "ShowBackground": true},
                {"LocalizationKey": "Help.Two", "SizeDelta": [100, 100], "AnimatedPart": {"Text": {"Value": "+5"}}},
                {"LocalizationKey": "Help.Three", "SizeDelta": [-20, 2000], "ShowBackground": true}]},
            {"type": "CConfigMenuDescription", "id": "CityBuilding", "loopType": "ThreeColumn", "items": [
                {"LocalizationKey": "Help.One"}, {"LocalizationKey": "Help.Two"}]},
            {"type": "CConfigMenuDescription", "id": "League", "loopType": "None", "items": []}]})");
        assets.Add<Platform::DataAsset>("Configs", R"({"type": "CBqConfigsManager", "tables": ["Topics"]})");
        resources = &Platform::Instantiate(assets.AddPrefab("Resources", R"({"CResources": {"configsDb": "Configs"}})"))
                         .Require<CResources>();
        // Runs after the table and the configs asset that lists it have been added, since the
        // topics are reached from here.
        resources->Init();

        // The menu lists a single layout, of type ThreeColumn, so a topic with another loop type
        // finds none. The Menus prefab below refers to this one as @Help.
        assets.AddPrefab("Help", R"({"RectTransform": {}, "CanvasGroup": {},
            "CMenuDescriptions": {"menuDescriptions": ["Layout"], "tweenController": ".",
                                  "strategies": [{"type": "CMenuStrategyBlend", "speed": 4}]},
            "CMenuDescriptionsTweenController": {},
            "children": {"Layout": {"RectTransform": {}, "CanvasGroup": {},
                "CThreeColumnDescription": {"descriptionType": "ThreeColumn", "canvasGroup": ".",
                                            "templates": ["S1", "S2", "S3"], "clickAnywhereText": "Hint"},
                "children": {)" + Step("S1") +
                                     "," + Step("S2") + "," + Step("S3") + R"(,
                    "Hint": {"RectTransform": {}, "CMenuDescriptionsTweenClickAnywhereText": {},
                             "children": {"Text": {"RectTransform": {}, "Text": {}}}}}}}})");
        menus = &Platform::Instantiate(
                     assets.AddPrefab("Menus", R"({"CHelpTestMenus": {"menuTemplates": [{"Menu": "@Help"}]}})"))
                     .Require<CHelpTestMenus>();
        input = &Make<CInputController>();
        // Init comes before GetMenu, which is to return the menu made from the template; Construct
        // then hands it the input that TapAnywhere drives.
        menus->Init();
        menu = menus->GetMenu<CMenuDescriptions>(int(EGlobalMenuId::Descriptions));
        menu->Construct(input, resources, nullptr);
    }

    /// Opens it on `topic` and runs frames until the opening has ended and the steps begin.
    void Open(EMenuDescriptionId topic) {
        // The topic is set in the callback that receives the menu being opened, so each opening
        // chooses its own topic, even when the menu has been used before.
        menus->OpenMenu<CMenuDescriptions>(
            int(EGlobalMenuId::Descriptions),
            Platform::Unowned([topic](CMenuDescriptions* opened) { opened->SetDescription(topic); }));
        // The limit of 120 frames keeps a menu that never opens from hanging the test. A failed
        // ASSERT in a helper leaves only the helper, so the calling test would still go on.
        for (int frame = 0; frame < 120 && menu->MenuState() != EMenuState::Opened; ++frame)
            RunFrames();
        ASSERT_EQ(menu->MenuState(), EMenuState::Opened);
    }
    void TapAnywhere() {
        // No frame runs between down and up, so the menu must notice the tap from the key changes
        // themselves, not from a state looked at once a frame.
        input->UpdateInputKeyState(EInputKey::LeftMouseButton, EInputKeyState::Down);
        input->UpdateInputKeyState(EInputKey::LeftMouseButton, EInputKeyState::Up);
    }
    // The path starts at the menu's own node and must exist, as the result is dereferenced
    // unchecked. Inactive nodes are found too, which the checks on hidden parts rely on.
    Node& Part(std::string_view path) const { return *menu->Owner().Find(path); }
    float ScaleOf(std::string_view path) const { return Part(path).LocalScale().x; }
    // Looks at the step's alpha alone. A step counts as shown right after the opening even though
    // its parts still have scale 0 and cannot be seen.
    bool Shows(std::string_view step) const { return Part(step).Require<Platform::CanvasGroup>().Alpha() > 0; }
    CMenuDescriptionsTweenClickAnywhereText& Hint() const {
        return Part("Layout/Hint").Require<CMenuDescriptionsTweenClickAnywhereText>();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CResources* resources = nullptr;
    CHelpTestMenus* menus = nullptr;
    CInputController* input = nullptr;
    CMenuDescriptions* menu = nullptr;
};

// Times count from the end of the opening. The samples at about 0.45, 0.95 and 1.85 seconds fall
// after the first picture, after the second, and after the whole sequence, so a change to the step
// timings has to move them as well.
TEST_F(MenuDescriptions, TheStepsPopInOneAfterAnotherAndThenTheHintPulsesAndTheBackKeyMayClose) {
    Open(EMenuDescriptionId::Rarity);
    EXPECT_TRUE(Shows("Layout/S1") && Shows("Layout/S2") && Shows("Layout/S3"));
    EXPECT_FALSE(Hint().Owner().IsActiveSelf());
    RunSeconds(0.45f);
    // The first step's picture is in, its text nearly, and its arrow on its way; the second has not begun.
    EXPECT_NEAR(ScaleOf("Layout/S1/Holder"), 1, 0.01f);
    EXPECT_GT(ScaleOf("Layout/S1/Words"), 0.5f);
    EXPECT_GT(ScaleOf("Layout/S1/Arrow"), 0);
    EXPECT_EQ(ScaleOf("Layout/S2/Holder"), 0);
    // The back key is held off until the last step is in, whereas a tap closes the menu at any
    // time, as the next test shows.
    EXPECT_FALSE(menu->CanBeClosedByEscape());
    RunSeconds(0.5f);
    EXPECT_NEAR(ScaleOf("Layout/S2/Holder"), 1, 0.01f);
    EXPECT_EQ(ScaleOf("Layout/S3/Holder"), 0);
    EXPECT_TRUE(menu->TweenController().IsLoopAnimationInProgress());
    RunSeconds(0.9f);  // the third step ends at 1.7 s
    EXPECT_FALSE(menu->TweenController().IsLoopAnimationInProgress());
    for (std::string_view part : {"Holder", "Words", "Arrow"})
        EXPECT_NEAR(ScaleOf(fmt::format("Layout/S3/{}", part)), 1, 0.01f) << part;
    EXPECT_TRUE(Hint().Owner().IsActiveSelf());
    EXPECT_TRUE(Hint().IsPulsing());
    EXPECT_TRUE(menu->CanBeClosedByEscape());
}

TEST_F(MenuDescriptions, ATapAnywhereClosesItAtOnceAndStopsEveryAnimation) {
    Open(EMenuDescriptionId::Rarity);
    RunSeconds(0.3f);
    TapAnywhere();
    RunSeconds(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    // About 1.3 seconds have passed since the opening, and the steps would run to 1.7 if left
    // alone, so a false here means that the closing stopped them.
    EXPECT_FALSE(menu->TweenController().IsLoopAnimationInProgress());
    const float frozen = ScaleOf("Layout/S2/Holder");
    RunSeconds(1);
    EXPECT_EQ(ScaleOf("Layout/S2/Holder"), frozen) << "the steps stopped where they were";
    // By now, some 2.3 seconds in, an undisturbed run would have reached the hint and its pulse.
    EXPECT_FALSE(Hint().IsPulsing());

    // Once the steps are in, the pulsing hint stops with the closing too.
    Open(EMenuDescriptionId::Rarity);
    // Well past the 1.7 seconds of the steps, so this tap meets the pulsing hint and no step in
    // motion.
    RunSeconds(2.5f);
    ASSERT_TRUE(Hint().IsPulsing());
    TapAnywhere();
    RunSeconds(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    EXPECT_FALSE(Hint().IsPulsing());
}

TEST_F(MenuDescriptions, EachStepTakesItsEntryAndCutsAPictureDownToItsStep) {
    Open(EMenuDescriptionId::Rarity);
    const auto sizeOf = [&](std::string_view step) {
        return RectTransform::Of(Part(fmt::format("Layout/{}/Holder/Picture", step))).SizeDelta();
    };
    // Each side is held between 0 and the step's side plus 10. For S1, 900 becomes 400 + 10 = 410
    // and 40 stays; for S3, -20 becomes 0 and 2000 becomes 500 + 10 = 510.
    EXPECT_EQ(sizeOf("S1"), Platform::Vec2(410, 40)) << "at most the step's width and 10";
    EXPECT_EQ(sizeOf("S2"), Platform::Vec2(100, 100));
    EXPECT_EQ(sizeOf("S3"), Platform::Vec2(0, 510));
    EXPECT_EQ(RectTransform::Of(Part("Layout/S1/Holder/Picture")).AnchoredPosition(), Platform::Vec2(5, 6));
    EXPECT_EQ(Part("Layout/S1/Words/Text").Require<Platform::Text>().GetText(), "Vehicles come in five rarities.");
    EXPECT_TRUE(Part("Layout/S1/Holder/Background").IsActiveSelf());
    // The second entry does not mention ShowBackground, so leaving it out means no background.
    EXPECT_FALSE(Part("Layout/S2/Holder/Background").IsActiveSelf());
    // A graphic without a bundle shows neither its picture nor its caption, and never bounces.
    EXPECT_FALSE(Part("Layout/S2/Holder/Graphic").IsActiveSelf());
    EXPECT_FALSE(Part("Layout/S2/Holder/Graphic/Caption").IsActiveSelf());
    // Long enough for the steps to finish, so a bounce that starts with or after its step would be
    // seen.
    RunSeconds(2.5f);
    EXPECT_FALSE(Part("Layout/S2/Holder/Graphic").Require<CMenuDescriptionsItemAnimatedPart>().IsBouncing());
}

// The topic has two entries for three steps. The third keeps alpha 0, and the hint must not wait
// for it.
TEST_F(MenuDescriptions, ATopicWithFewerEntriesLeavesTheLastStepsHidden) {
    Open(EMenuDescriptionId::CityBuilding);
    RunSeconds(2.5f);
    EXPECT_TRUE(Shows("Layout/S1") && Shows("Layout/S2"));
    EXPECT_FALSE(Shows("Layout/S3"));
    EXPECT_TRUE(Hint().IsPulsing()) << "the hint follows the last step that the topic has";
}

TEST_F(MenuDescriptions, ATopicWithoutItsLayoutIsLoggedShowsNothingAndATapStillCloses) {
    const ::Testing::LogCapture log;
    // Another topic is opened first, so the layout has already been visible and has to be hidden
    // again for League; a first opening could not show that.
    Open(EMenuDescriptionId::Rarity);
    TapAnywhere();
    RunSeconds(1);
    Open(EMenuDescriptionId::League);
    EXPECT_EQ(Part("Layout").Require<Platform::CanvasGroup>().Alpha(), 0) << "only the open topic's layout shows";
    // True with no time run after the opening: without steps there is nothing for the back key to
    // wait for.
    EXPECT_TRUE(menu->CanBeClosedByEscape());
    TapAnywhere();
    RunSeconds(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    // The loop below would pass on an empty list, so this makes sure that something was logged.
    // Each error has to be the one about the layout, which means that opening Rarity may log none.
    ASSERT_FALSE(log.Errors().empty());
    for (const std::string& error : log.Errors())
        EXPECT_THAT(error, HasSubstr("Description loop template not found for type: None"));
}

}  // namespace
}  // namespace Brinmoor
