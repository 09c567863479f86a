/*
 * Builds a dropdown by hand and checks its panel's size, its choice and its folding. Four small
 * classes bind the dropdown bases to a test enum, and the fixture wires header, table and row
 * template into the menu. Init then makes the rows, Enable shows the menu with one id chosen, taps
 * on the buttons open the panel and pick a row, and Release folds it and hides the menu. Whatever
 * Init reads, such as the row order, has to be set before it.
 */
#include "game/ui/widgets/CDropdown.h"

#include "platform/scene/ComponentType.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

ENUM(ETestPick, None = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6);

class CTestPickElement : public CDropdownElementBase<ETestPick> {
public:
    // None is refused here, which is why the seven enum values give six rows.
    bool HasConfig(ETestPick id) const override { return id != ETestPick::None; }

private:
    COMPONENT(CTestPickElement, CDropdownElementBase<ETestPick>)
};
DEFINE_COMPONENT(CTestPickElement)

class CTestPickHeader : public CDropdownHeaderBase<ETestPick> {
    COMPONENT(CTestPickHeader, CDropdownHeaderBase<ETestPick>)
};
DEFINE_COMPONENT(CTestPickHeader)

class CTestPickTable : public CDropdownTableBase<ETestPick> {
    COMPONENT(CTestPickTable, CDropdownTableBase<ETestPick>)
};
DEFINE_COMPONENT(CTestPickTable)

class CTestPickMenu : public CDropdownMenuBase<ETestPick> {
    COMPONENT(CTestPickMenu, CDropdownMenuBase<ETestPick>)
};
DEFINE_COMPONENT(CTestPickMenu)

/// A header of 400 x 80 with a table below it whose rows are 60 high.
class CDropdownTest : public Testing::UiTest {
protected:
    CDropdownTest() {
        Testing::InlineAssets::Install();
        Platform::Node& widget = Box("Dropdown", Platform::Anchor::Center, {0, 0}, {400, 80}).Owner();
        menu = &widget.Add<CTestPickMenu>();
        Platform::Node& head =
            Solid("Header", Platform::Color::white, Platform::Anchor::Stretch, {0, 0}, {0, 0}, &widget).Owner();
        menu->header = &head.Add<CTestPickHeader>();
        menu->header->button = &head.Add<Platform::Button>();
        Platform::RectTransform& panel = Box("Table", Platform::Anchor::Center, {0, 0}, {400, 100}, &widget);
        table = &panel.Owner().Add<CTestPickTable>();
        menu->table = table;
        table->tableRoot = &panel;
        table->elementRoot = &Box("Rows", Platform::Anchor::StretchTop, {0, 0}, {0, 0}, &panel.Owner());
        // The height of 60 set here is the row height behind the sums in the tests below.
        Platform::Node& row =
            Solid("Row", Platform::Color::white, Platform::Anchor::Top, {0, 0}, {400, 60}, &widget).Owner();
        CTestPickElement& element = row.Add<CTestPickElement>();
        element.button = &row.Add<Platform::Button>();
        Platform::Node& selected = Box("Selected", Platform::Anchor::Stretch, {0, 0}, {0, 0}, &row).Owner();
        element.selectedGraphics = &selected.Add<Platform::CanvasGroup>();
        menu->elementTemplate = &element;
    }

    CTestPickMenu* menu = nullptr;
    CTestPickTable* table = nullptr;
};

TEST_F(CDropdownTest, ThePanelShowsFourRowsAndHalfOfTheNext) {
    menu->Init();
    EXPECT_EQ(menu->ElementCount(), 6);
    // Six rows are more than the panel shows whole: 240 for four of them, 20 of padding and 30 for
    // half a row make 290.
    EXPECT_FLOAT_EQ(table->tableRoot->Size().y, 60 * 4 + 20 + 30);
    // Below the header by half of both heights and the padding.
    EXPECT_FLOAT_EQ(table->tableRoot->AnchoredPosition().y, -((60 + 290) * 0.5f) - 35);
    // The root of the rows is as tall as all six together, 360, and so reaches past the panel's
    // 290.
    EXPECT_FLOAT_EQ(table->elementRoot->Size().y, 60 * 6);
}

TEST_F(CDropdownTest, AFewRowsFitThePanelExactly) {
    // An explicit order also limits the rows: the four ids left out get none. Two rows make 120 +
    // 20 = 140, with no half row added because nothing is left to hint at.
    menu->elementOrder = {ETestPick::C, ETestPick::A};
    menu->Init();
    EXPECT_EQ(menu->ElementCount(), 2);
    EXPECT_FLOAT_EQ(table->tableRoot->Size().y, 60 * 2 + 20);
}

TEST_F(CDropdownTest, AChoiceSelectsItsRowAndFoldsThePanel) {
    menu->Init();
    // Init leaves the menu's node inactive; it takes Enable to show it.
    EXPECT_FALSE(menu->Owner().IsActiveSelf());
    menu->Enable(ETestPick::C);
    EXPECT_TRUE(menu->Owner().IsActiveSelf());
    EXPECT_TRUE(menu->ElementOf(ETestPick::C)->IsSelected());
    EXPECT_EQ(menu->header->ActiveElementId(), ETestPick::C);

    menu->header->button->Clicked.Raise();
    // Time passes after each tap before the folded state is read.
    RunSeconds(0.3f);
    EXPECT_FALSE(menu->IsFolded());
    menu->ElementOf(ETestPick::E)->button->Clicked.Raise();
    RunSeconds(0.3f);
    EXPECT_TRUE(menu->IsFolded());
    EXPECT_TRUE(menu->ElementOf(ETestPick::E)->IsSelected());
    EXPECT_FALSE(menu->ElementOf(ETestPick::C)->IsSelected());

    // Released while open, it folds.
    menu->header->button->Clicked.Raise();
    RunSeconds(0.3f);
    ASSERT_FALSE(menu->IsFolded());
    menu->Release();
    // No frame runs between Release and this check, so the fold has to be complete when Release
    // returns.
    EXPECT_TRUE(menu->IsFolded());
    menu->Enable(ETestPick::E);

    // An id without a row selects nothing; the header still shows it.
    menu->Enable(ETestPick::None);
    // The row and the header are asked separately because they differ here: no row is active,
    // while the header holds the id it was given.
    EXPECT_EQ(menu->ActiveElement(), nullptr);
    EXPECT_EQ(menu->header->ActiveElementId(), ETestPick::None);
    menu->Release();
    EXPECT_FALSE(menu->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace Brinmoor
