/*
 * Tests the confirm dialog through a small concrete class that supplies an id and default texts.
 * The fixture builds a manager with that dialog as its one menu; a test sets the dialog up for one
 * or two buttons, opens it, presses buttons and counts which actions ran. Setting up can happen
 * inside the request's callback or on the dialog beforehand, and both ways are covered.
 */
#include "engine/ui/CMenuConfirmDialog.h"

#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"

namespace OrvelEngine {

// The class hands itself to its base as the template argument, so the base can work with the
// concrete type.
class CTestDialog : public CMenuConfirmDialog<CTestDialog> {
public:
    int GetMenuId() const override { return 9; }

protected:
    // These are translation keys, not texts: Loop.One appears on the Yes button as One.
    std::string_view DefaultHeaderText() const override { return "Menu.Title"; }
    std::string_view DefaultConfirmButtonText() const override { return "Menu.Close"; }
    std::string_view DefaultPositiveButtonText() const override { return "Loop.One"; }
    std::string_view DefaultNegativeButtonText() const override { return "Loop.Two"; }

private:
    COMPONENT(CTestDialog, CMenuConfirmDialog<CTestDialog>)
};
DEFINE_COMPONENT(CTestDialog)

namespace {

class CMenuConfirmDialogTest : public CMenuFixture {
protected:
    CMenuConfirmDialogTest() {
        // The ids and node names differ: Yes is Positive, No is Negative and Ok is Confirm.
        assets.AddPrefab("Menus/Dialog", R"({"CanvasGroup": {}, "CTestDialog": {"content": "Content",
            "header": "Header", "buttons": [{"Id": "Positive", "Button": "Yes"}, {"Id": "Negative", "Button": "No"},
                                            {"Id": "Confirm", "Button": "Ok"}]},
            "children": {"Content": {"Text": {}}, "Header": {"Text": {}},
                         "Yes": {"Button": {}, "children": {"Label": {"Text": {}}}},
                         "No": {"Button": {}, "children": {"Label": {"Text": {}}}},
                         "Ok": {"Button": {}, "children": {"Label": {"Text": {}}}}}})");
        Node& managerTemplate =
            assets.AddPrefab("MenuManager", R"({"CTestMenuManager": {"menuTemplates": [{"Menu": "@Menus/Dialog"}]}})");
        manager = &Platform::Instantiate(managerTemplate).Require<CTestMenuManager>();
        manager->Init();
        dialog = manager->GetMenu<CTestDialog>(9);
    }

    std::string Shown(std::string_view path) const { return dialog->Owner().Find(path)->Require<Text>().GetText(); }
    // Raises the click event itself, without going through pointer input, so it can press a button
    // even after the dialog has closed.
    void Press(std::string_view path) const { dialog->Owner().Find(path)->Require<Button>().Clicked.Raise(); }

    CTestMenuManager* manager = nullptr;
    CTestDialog* dialog = nullptr;
};

TEST_F(CMenuConfirmDialogTest, TwoButtonsRunThePositiveActionOnce) {
    int bought = 0;
    // The dialog is filled while the request is handled, before it is shown. Ann goes into the
    // placeholder of Menu.Greeting.
    manager->OpenMenu<CTestDialog>(9, {manager, [&](CTestDialog* opened) {
                                           opened->InitAsTwoButtons({manager, [&] { ++bought; }}, "Menu.Greeting",
                                                                    std::array<FormatArgument, 1>{"Ann"});
                                       }});
    EXPECT_EQ(Shown("Content"), "Hello Ann");
    // No header or button text was given, so the defaults of CTestDialog apply.
    EXPECT_EQ(Shown("Header"), "Title");
    EXPECT_EQ(Shown("Yes/Label"), "One");
    EXPECT_EQ(Shown("No/Label"), "Two");
    EXPECT_FALSE(dialog->Owner().Find("Ok")->IsActiveSelf());
    Press("Yes");
    // The first press has already closed the dialog, and a second one must not buy again.
    Press("Yes");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(dialog->MenuState(), EMenuState::Closed);
}

TEST_F(CMenuConfirmDialogTest, TheNegativeButtonOnlyClosesAndTheFinalActionRunsAfter) {
    int bought = 0;
    int finals = 0;
    // Set up before the request this time; opening the dialog must leave these actions in place.
    dialog->InitAsTwoButtons({manager, [&] { ++bought; }}, "Menu.Title")
        .SetFinalAction({manager, [&] { ++finals; }})
        .SetAction(EConfirmDialogButtonId::Confirm, {manager, [&] { ++bought; }});  // hidden, but it has one
    manager->OpenMenu(9);
    Press("No");
    // Neither the positive action nor the one on the hidden Confirm button ran, while the final
    // action runs whichever button closes the dialog here.
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(dialog->MenuState(), EMenuState::Closed);

    // The same dialog is set up anew: Ok replaces Yes, and the flag puts the header in capitals.
    dialog->InitAsOneButton({manager, [&] { ++bought; }}, "Menu.Close").SetHeaderText("Menu.Title", true);
    EXPECT_EQ(Shown("Header"), "TITLE");
    EXPECT_TRUE(dialog->Owner().Find("Ok")->IsActiveSelf());
    EXPECT_FALSE(dialog->Owner().Find("Yes")->IsActiveSelf());
    dialog->SetHeaderText("", false);
    EXPECT_EQ(Shown("Header"), "");
}

}  // namespace
}  // namespace OrvelEngine
