/*
 * Checks three small UI parts on their own: a button that runs an action, an info text and a mark
 * with two looks. The first two are instantiated from inline JSON prefabs, where "." points a
 * reference at the component's own node, while the mark is filled in by hand.
 */
#include "game/ui/overlays/CButtonParts.h"

#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

class ButtonParts : public Testing::StageTest {
protected:
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
};

TEST_F(ButtonParts, AnActionButtonIgnoresAClickWhileItsActionRuns) {
    COnClickActionButton& button = Platform::Instantiate(assets.AddPrefab("Action", R"({
        "RectTransform": {}, "Image": {}, "Button": {}, "COnClickActionButton": {"button": "."}})"))
                                       .Require<COnClickActionButton>();
    int runs = 0;
    button.Init(Platform::Unowned([&] {
        ++runs;
        // Raised while `runs` is already 1 and the action has not returned. If the button let it
        // through, the action would call itself without end.
        button.Button().Clicked.Raise();  // a second click from inside the action
    }));
    button.Button().Clicked.Raise();
    EXPECT_EQ(runs, 1);
    // The block lasts only as long as the action: once it has returned, the next click counts.
    button.Button().Clicked.Raise();
    EXPECT_EQ(runs, 2);
}

TEST_F(ButtonParts, APlainInfoTextBreaksItsLinesAtBackslashN) {
    // Inside the raw string, JSON turns `\\n` into a backslash and the letter n, so the component
    // receives those two characters and must make the line break itself.
    CSimpleInfoButton& info = Platform::Instantiate(assets.AddPrefab("Info", R"({
        "RectTransform": {}, "Image": {}, "Button": {},
        "CSimpleInfoButton": {"hintBubbleOrigin": ".", "infoContent": "Two\\nlines", "useLocalization": false}})"))
                                  .Require<CSimpleInfoButton>();
    EXPECT_EQ(info.InfoText(), "Two\nlines");
}

TEST_F(ButtonParts, AMarkShowsItsOutlineOrItsHooks) {
    Platform::Node& card = Platform::Node::Create("Card");
    COutlineOrHooks mark;
    mark.outline = Platform::Node::Create("Outline", &card).Add<Platform::Image>();
    mark.hookLeft = Platform::Node::Create("Left", &card).Add<Platform::Image>();
    mark.hookRight = Platform::Node::Create("Right", &card).Add<Platform::Image>();
    mark.Show(false);
    EXPECT_EQ(mark.outline->Alpha(), 0);
    EXPECT_EQ(mark.hookLeft->Alpha(), 1);
    EXPECT_EQ(mark.hookRight->Alpha(), 1);
    mark.Show(true);
    EXPECT_EQ(mark.outline->Alpha(), 1);
    EXPECT_EQ(mark.hookLeft->Alpha(), 0);
}

}  // namespace
}  // namespace Brinmoor
