/*
 * Runs the narrator's menu on a stage and checks how its bubble, Continue button, spoken line and
 * hold on the HUD's buttons keep in step. The fixture builds a menu manager from inline prefabs
 * and opens the menu, so each of its tests starts with an open bubble. SetText then starts a
 * round: a pause, the text appearing bit by bit, later the hint, and an accepted Continue that
 * runs the given action. A last test covers the renderer that shows one of several models.
 */
#include "game/ui/tutorial/CUiMenuTutorialCommentator.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/tutorial/VoiceRig.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

// Adds nothing to the base manager but a component type of its own, which the Menus prefab names
// to get one built.
class CCommentatorTestMenus final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CCommentatorTestMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CCommentatorTestMenus)

/// The HUD's side of the hold: which locks hold its buttons now.
class CHeldHud final : public IHudButtonsHold, public Platform::Tracked {
public:
    // Locks are told apart by address, so the hold lasts until the last one taken is given back.
    void HoldButtons(const CInputLock& lock) override { holds.insert(&lock); }
    void ReleaseButtons(const CInputLock& lock) override { holds.erase(&lock); }
    bool Held() const { return !holds.empty(); }

private:
    CInputLockSet holds;
};

class Commentator : public ::Testing::StageTest {
protected:
    Commentator() {
        assets.Put(Platform::DataAsset::kind, "Voice", voices.voice);
        auto texts = std::make_shared<Platform::TextAsset>();
        texts->text = "\"Tutorial.Hello\":\"\":\"\":\"Hello, I am Vuzir.\"\n";
        assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
        // The later calls go by menuId 22. The bubble's y of 100 and the hint's alpha of 0 are
        // what tests below count from.
        assets.AddPrefab("Commentator", R"({"RectTransform": {}, "CanvasGroup": {},
            "CUiMenuTutorialCommentator": {"menuId": 22, "tooltipBubble": "Bubble", "continueButton": "Continue",
                                           "commentatorVoice": "Voice",
                                           "strategies": [{"type": "CMenuStrategyBlend", "speed": 4}]},
            "children": {
                "Continue": {"RectTransform": {}, "Image": {}, "Button": {}},
                "Bubble": {"RectTransform": {"at": [0, 100]}, "CanvasGroup": {},
                           "CUiIngameTutorialTooltip": {"text": "Text", "sidePin": "Side", "topPin": "Top",
                                                        "tapAnywhereText": "Hint"},
                           "children": {"Text": {"RectTransform": {}, "Text": {}}, "Side": {"RectTransform": {}},
                                        "Hint": {"RectTransform": {}, "CanvasGroup": {"alpha": 0}},
                                        "Top": {"RectTransform": {}}}}}})");
        menus = &Platform::Instantiate(assets.AddPrefab("Menus", R"({"CCommentatorTestMenus":
            {"menuTemplates": [{"Menu": "@Commentator"}]}})"))
                     .Require<CCommentatorTestMenus>();
        menus->Init();
        menu = menus->GetMenu<CUiMenuTutorialCommentator>(22);
        menus->OpenMenu(22);
        RunSeconds(0.5f);
    }
    CUiIngameTutorialTooltip& Bubble() const { return menu->TooltipBubble(); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CAudioController& audio = Make<CAudioController>();
    Testing::VoiceRig voices{audio};
    CCommentatorTestMenus* menus = nullptr;
    CUiMenuTutorialCommentator* menu = nullptr;
};

TEST_F(Commentator, ContinueWaitsForTheWholeTextAndRunsItsActionOnce) {
    int next = 0;
    menu->SetText("Tutorial.Hello", ETutorialBubblePosition::Top, Platform::Unowned([&] { ++next; }));
    RunSeconds(0.2f);
    menu->button_Continue();  // before the text begins
    EXPECT_EQ(Bubble().ShownText(), "");
    RunSeconds(0.4f);
    EXPECT_TRUE(Bubble().IsTextAnimationRunning());
    EXPECT_FALSE(Bubble().ShownText().empty());
    EXPECT_NE(Bubble().ShownText(), "Hello, I am Vuzir.");
    menu->button_Continue();  // while it appears
    RunSeconds(1);
    EXPECT_EQ(Bubble().ShownText(), "Hello, I am Vuzir.");
    // Neither early tap was kept for later: the action has not run although the text is now whole.
    EXPECT_EQ(next, 0);
    menu->button_Continue();
    menu->button_Continue();
    EXPECT_EQ(next, 1);
}

/// From its opening to its closing, however it closes, the narrator holds the HUD's buttons, so that a tap beside the
/// bubble opens no menu under it; they are free again as soon as it starts to close.
TEST_F(Commentator, HoldsTheHudsButtonsFromItsOpeningUntilItCloses) {
    CHeldHud hud;
    // The fixture opened the menu without a HUD. It is closed first, so that Construct can hand
    // the HUD over before the next opening, which is when the hold is taken.
    menus->CloseMenu(22);
    RunSeconds(0.5f);
    menu->Construct(nullptr, &hud);
    menus->OpenMenu(22);
    // No time has run since OpenMenu: the hold must be there before the menu has blended in, or a
    // tap in between would reach the HUD.
    EXPECT_TRUE(hud.Held());
    RunSeconds(0.5f);
    menu->SetText("Tutorial.Hello", ETutorialBubblePosition::Top, nullptr);
    RunSeconds(2);
    EXPECT_TRUE(hud.Held());
    menus->CloseMenu(22);
    // 0.02 s is far less than the half second allowed for closing above, so the hold has to end as
    // closing starts, not when it is done.
    RunSeconds(0.02f);
    EXPECT_FALSE(hud.Held());
    menus->OpenMenu(22);
    RunSeconds(0.5f);
    menu->KillMenu();
    EXPECT_FALSE(hud.Held());
    menus->OpenMenu(22);
    RunSeconds(0.5f);
    // Without this, the check after Destroy could pass on a hold that was never taken.
    ASSERT_TRUE(hud.Held());
    menu->Owner().Destroy();
    RunSeconds(0.02f);
    EXPECT_FALSE(hud.Held());
}

/// The developers' switch lets a tap go on before the text has begun; once it appears, it still waits for the whole.
TEST_F(Commentator, TheDevelopersSwitchSkipsTheWaitBeforeTheTextBegins) {
    auto debug = std::make_shared<CConfigDebug>();
    debug->SkipVuzirOnClick = true;
    assets.Put(Platform::DataAsset::kind, "Configs/ConfigDebug", debug);
    // Makes sure that the config in force is this one; otherwise a failure below would say nothing
    // about the switch.
    ASSERT_EQ(CConfigDebug::Instance(), debug);
    int next = 0;
    menu->SetText("Tutorial.Hello", ETutorialBubblePosition::Top, Platform::Unowned([&] { ++next; }));
    RunSeconds(0.2f);
    EXPECT_FALSE(Bubble().IsTextAnimationRunning());
    menu->button_Continue();
    EXPECT_EQ(next, 1);
}

TEST_F(Commentator, TheLineIsSpokenAsTheTextBeginsAndContinueStopsIt) {
    int next = 0;
    menu->SetText("Tutorial.Hello", ETutorialBubblePosition::Top, Platform::Unowned([&] { ++next; }),
                  ETutorialVoice::Tutorial_GoForCoal1);
    RunFrames();
    EXPECT_TRUE(voices.IsPlaying(voices.goForCoal));
    RunSeconds(0.9f);  // the whole text shows; the line goes on for a moment
    // Both are needed for the tap to mean anything: a tap during the text would be ignored, and a
    // line already over could not be stopped.
    ASSERT_FALSE(Bubble().IsTextAnimationRunning());
    ASSERT_TRUE(voices.IsPlaying(voices.goForCoal));
    menu->button_Continue();
    RunFrames();
    EXPECT_FALSE(voices.IsPlaying(voices.goForCoal));
    EXPECT_EQ(next, 1);
}

/// The hint to tap comes up two seconds after the text, unless the narrator has gone by then.
TEST_F(Commentator, TheHintToTapComesUpAfterTheTextButNotOnceTheMenuHasClosed) {
    const Platform::CanvasGroup& hint = Bubble().Owner().Find("Hint")->Require<Platform::CanvasGroup>();
    menu->SetText("Tutorial.Hello", ETutorialBubblePosition::Top, nullptr);
    RunSeconds(3.5f);
    EXPECT_FLOAT_EQ(hint.Alpha(), 1);

    // The hint is at 1 from the first round, so the 0 at the end shows both that it was taken down
    // and that the one still due did not come up in the closed menu.
    menu->SetText("Tutorial.Hello", ETutorialBubblePosition::Top, nullptr);
    RunSeconds(1.2f);  // shown whole, the hint still to come
    ASSERT_FALSE(Bubble().IsTextAnimationRunning());
    menus->CloseMenu(22);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(hint.Alpha(), 0);
}

TEST_F(Commentator, ALowBubbleStandsLowerAndPointsUp) {
    menu->SetText("Tutorial.Hello", ETutorialBubblePosition::Bottom, nullptr);
    // Low is 350 under the prefab's y of 100, so -250. Going back to Top gives 100 again: the
    // shift counts from the prefab's place and does not add up over rounds.
    EXPECT_FLOAT_EQ(Platform::RectTransform::Of(Bubble().Owner()).AnchoredPosition().y, 100 - 350);
    EXPECT_TRUE(Bubble().Owner().Find("Top")->IsActiveSelf());
    EXPECT_FALSE(Bubble().Owner().Find("Side")->IsActiveSelf());
    menu->SetText("Tutorial.Hello", ETutorialBubblePosition::Top, nullptr);
    EXPECT_FLOAT_EQ(Platform::RectTransform::Of(Bubble().Owner()).AnchoredPosition().y, 100);
    EXPECT_TRUE(Bubble().Owner().Find("Side")->IsActiveSelf());
}

TEST(AnimaRenderer, TheCurrentModelStaysAsItIs) {
    Platform::ManualClock clock;
    Platform::Stage stage;
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Platform::Node& node = Platform::Instantiate(assets.AddPrefab("Renderer", R"({
        "CAnimaRenderer": {"animators": [{"id": "Vuzir", "anim": "Vuzir"}, {"id": "Homeless", "anim": "Homeless"}]},
        "children": {"Vuzir": {"Animator": {}}, "Homeless": {"Animator": {}}}})"));
    CAnimaRenderer& renderer = node.Require<CAnimaRenderer>();
    renderer.Initialize();
    EXPECT_TRUE(node.Find("Vuzir")->IsActiveSelf());
    EXPECT_FALSE(node.Find("Homeless")->IsActiveSelf());
    // Hidden behind the renderer's back as a probe: choosing the current model again must leave
    // its node alone, so it stays hidden, where a real switch shows the chosen node.
    node.Find("Vuzir")->SetActive(false);
    renderer.SetAnimaModel(EAnimaModelId::Vuzir);
    EXPECT_FALSE(node.Find("Vuzir")->IsActiveSelf());
    renderer.SetAnimaModel(EAnimaModelId::Homeless);
    EXPECT_TRUE(node.Find("Homeless")->IsActiveSelf());
    // The render texture lives only while the renderer is active, so a pointer to it must not be
    // kept past SetActive(false).
    renderer.SetActive(true);
    EXPECT_NE(renderer.RenderTexture(), nullptr);
    renderer.SetActive(false);
    EXPECT_EQ(renderer.RenderTexture(), nullptr);
}

}  // namespace
}  // namespace Brinmoor
