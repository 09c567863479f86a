/// The build-building menu: a row widens its labels by the number's digits and a support building shows its bonus
/// alone; the floating tab offers what the held building may do, and the placement tutorial holds it back.
#include "game/city/ui/build/CMenuBuildBuilding.h"

#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/city/scene/builder/BuilderInTheCity.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using Platform::Node;
using Platform::RectTransform;
using ServerData::ECityBuildingType;

class CMenuBuildBuildingRowTest : public ::Testing::StageTest {
protected:
    // Builds one row from an inline prefab. The sizes given here, 40 for the count and 30 for the
    // bonus, are the default widths that the tests calculate from, so change them together.
    CMenuBuildBuildingRowTest() {
        auto& assets = ::Testing::InlineAssets::Install();
        const Node& prefab = assets.AddPrefab("Row", R"({"RectTransform": {},
            "CMenuBuildBuildingInfoRow": {"reward": "Population", "countText": "Count", "bonusText": "Bonus"},
            "children": {
                "Count": {"RectTransform": {"size": [40, 48]}, "Text": {}},
                "Bonus": {"RectTransform": {"size": [30, 48]}, "Text": {}}}})");
        row = &Platform::Instantiate(prefab).Require<CMenuBuildBuildingInfoRow>();
        // Init comes before any SetCount, while the labels still have the prefab's widths.
        row->Init();
    }

    // The label must name a child of the prefab, because the result of Find is used without a
    // check.
    float Width(const char* label) const { return row->Owner().Find(label)->Require<RectTransform>().SizeDelta().x; }
    std::string Shown(const char* label) const { return row->Owner().Find(label)->Require<Platform::Text>().GetText(); }

    CMenuBuildBuildingInfoRow* row = nullptr;
};

TEST(CMenuBuildBuildingInfoRowDigits, CountTheDigitsBeyondTheFirst) {
    // The values sit on both sides of each step: 9 still gives 0 and 10 gives 1, while 150 has
    // three digits and so gives 2. Zero and negative numbers give 0, so a label never shrinks
    // below its default width.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1, 0}, {9, 0}, {10, 1}, {99, 1}, {150, 2}, {1000, 3}};
    for (const auto& [value, digits] : cases)
        EXPECT_EQ(CMenuBuildBuildingInfoRow::ExtraDigits(value), digits) << value;
}

TEST_F(CMenuBuildBuildingRowTest, LabelsWidenByTheirDigitsFromTheirOwnWidth) {
    row->SetCount(150, 0, ECityBuildingType::Economy);
    // 150 has two digits beyond the first, so the count grows by two number widths.
    EXPECT_FLOAT_EQ(Width("Count"), 40 + 2 * CMenuBuildBuildingInfoRow::NumberWidth);
    // The bonus is written with its plus sign, which takes up one number width of its own. "+0"
    // therefore widens the label by one although 0 has no extra digit.
    EXPECT_FLOAT_EQ(Width("Bonus"), 30 + 1 * CMenuBuildBuildingInfoRow::NumberWidth);
    EXPECT_EQ(Shown("Count"), "150");
    EXPECT_EQ(Shown("Bonus"), "+0");

    // Smaller again: from the default widths, not from the last ones.
    row->SetCount(3, 12, ECityBuildingType::Economy);
    // The 3 needs no extra room, so the label returns to 40. Had the earlier widening been kept,
    // it would still be two number widths wider.
    EXPECT_FLOAT_EQ(Width("Count"), 40);
    // One width is for the second digit of 12 and one for the plus sign.
    EXPECT_FLOAT_EQ(Width("Bonus"), 30 + 2 * CMenuBuildBuildingInfoRow::NumberWidth);
}

TEST_F(CMenuBuildBuildingRowTest, ASupportBuildingShowsItsBonusAlone) {
    // The count of 7 is passed on purpose: it must be dropped because of the building type, not
    // because it is zero.
    row->SetCount(7, 12, ECityBuildingType::Support);
    EXPECT_EQ(Shown("Count"), "");
    EXPECT_EQ(Shown("Bonus"), "+12");
}

/// The floating tab over build mode on a city of its own: its buttons act on the builder's held building.
class FloatingTabInTheCity : public BuilderInTheCity {
protected:
    // The base SetUp has to run first, since the builder, the client's managers and the assets
    // used below come from it. The menu is then constructed before the tab gets it in Init.
    void SetUp() override {
        BuilderInTheCity::SetUp();
        // The text goes through fmt::format, so each literal brace is doubled and only the
        // numbered places take the buttons' JSON. The child names are the ones that Button,
        // Blocked and Tap look up.
        const std::string tab = fmt::format(
            R"({{"RectTransform": {{}}, "CanvasGroup": {{}}, "CMenuBuildBuildingFloatingTab": {{"acceptButton": "Accept",
            "cancelButton": "Cancel", "rotateButton": "Rotate", "stashButton": "Stash", "canvasGroup": "."}},
            "children": {{"Accept": {0}, "Cancel": {1}, "Rotate": {2}, "Stash": {3}}}}})",
            TabButton("CMenuBuildBuildingFloatingTabButtonAccept"),
            TabButton("CMenuBuildBuildingFloatingTabButtonCancel"),
            TabButton("CMenuBuildBuildingFloatingTabButtonRotate"),
            TabButton("CMenuBuildBuildingFloatingTabButtonStash"));
        floatingTab =
            &Platform::Instantiate(assets.AddPrefab("FloatingTab", tab)).Require<CMenuBuildBuildingFloatingTab>();
        menu.Construct(builder, hud, client.managers.progress, globalMenus, input, camera, nullptr, nullptr, nullptr);
        floatingTab->Init(menu);
    }

    /// A button of the tab: its overlay for the blocked look and its icon.
    static std::string TabButton(std::string_view component) {
        // The component name is the only thing that differs between the four buttons. The "."
        // makes the component refer to the Button on its own node.
        return fmt::format(R"({{"RectTransform": {{}}, "Button": {{}}, "{0}": {{"blockOverlay": "Block",
            "icon": "Icon", "button": "."}}, "children": {{"Block": {{"RectTransform": {{}}, "CanvasGroup": {{}}}},
            "Icon": {{"RectTransform": {{}}, "Image": {{}}}}}}}})",
                           component);
    }

    /// Holds the building as the builder's edit does, and tells the tab.
    void Hold(CCityBuildingBase& building) {
        // The builder must hold the building before the tab is told, because the tab's buttons act
        // on what the builder holds. The 0.6 seconds at the end let the fade in finish, so tests
        // start with the tab fully shown.
        builder.Edit(building);
        floatingTab->InitData(building.BuildingId());
        floatingTab->ChangeState(EBuildBuildingState::Edit);
        RunSeconds(0.6f);
    }

    Platform::Node& Button(const char* name) const { return *floatingTab->Owner().Find(name); }
    bool Blocked(const char* name) const {
        return Button(name).Require<CMenuBuildBuildingFloatingTabButton>().IsBlocked();
    }
    // Raises the click signal directly, without a pointer or a hit test. A tap that has no effect
    // was therefore turned down by the code behind the signal, not by a canvas that stopped the
    // pointer.
    void Tap(const char* name) const { Button(name).Require<Platform::Button>().Clicked.Raise(); }

    CMainMenu& hud = Make<CMainMenu>();
    CMenuManagerGlobal& globalMenus = Make<CMenuManagerGlobal>();
    CInputController& input = Make<CInputController>();
    CCameraController& camera = Make<CCameraController>();
    CMenuBuildBuilding& menu = Make<CMenuBuildBuilding>();
    // Null until SetUp has instantiated the prefab.
    CMenuBuildBuildingFloatingTab* floatingTab = nullptr;
};

TEST_F(FloatingTabInTheCity, OnlyAMovedBuildingThatMayBeStashedOffersTheStash) {
    CCityBuildingBase* const placed = PlacedSquare();
    ASSERT_NE(placed, nullptr);
    Hold(*placed);
    EXPECT_FALSE(Blocked("Stash")) << "a moved building whose kind goes into the stash";
    // The edit must end before a new building can be held; otherwise the request below would not
    // start from an empty hand.
    builder.CancelEdit(nullptr);
    Settle();

    // The loop keeps the last match, a non-vehicle kind that the configuration allows into the
    // stash. Its stash button can then only be blocked because the building is new, not because of
    // its kind.
    ECityBuildingId kind = ECityBuildingId::None;
    for (const ServerData::CConfigStaticCityBuildingItem* item :
         ServerData::CConfigStatic::CityBuildings().GetAllBuildings())
        if (item->CanBeInStash && item->Type != ECityBuildingType::Vehicle)
            kind = item->Id;
    ASSERT_NE(kind, ECityBuildingId::None);
    Pool(kind);
    builder.Build(kind, {});
    ASSERT_EQ(builder.ActiveRequest().Type, EBuilderRequestType::Build);
    floatingTab->InitData(kind);
    EXPECT_TRUE(Blocked("Stash")) << "a new building never";
    Tap("Stash");
    EXPECT_EQ(builder.ActiveRequest().Type, EBuilderRequestType::Build) << "the blocked stash leaves it held";
    // The block concerns the stash alone; a new building can still be accepted.
    EXPECT_FALSE(Blocked("Accept"));
}

TEST_F(FloatingTabInTheCity, TheTutorialLeavesOnlyItsButtonsAndTheBackKeyWaits) {
    CCityBuildingBase* const placed = PlacedSquare();
    ASSERT_NE(placed, nullptr);
    Hold(*placed);
    using enum EBuildingBuilderTutorialState;
    // Each flag says whether a button is usable, the opposite of Blocked, hence the negations in
    // the loop. Rotate is the only button that stays usable in all three states.
    const struct {
        EBuildingBuilderTutorialState state;
        bool accept, cancel, rotate, stash;
    } cases[] = {
        {None, true, true, true, true},
        {Moving, false, false, true, false},
        {Building, true, false, true, false},
    };
    // All states run on the same tab, so each SetTutorial also has to undo what the one before it
    // blocked or freed: accept goes from usable to blocked and back to usable.
    for (const auto& c : cases) {
        floatingTab->SetTutorial(c.state);
        EXPECT_EQ(!Blocked("Accept"), c.accept) << int(c.state);
        EXPECT_EQ(!Blocked("Cancel"), c.cancel) << int(c.state);
        EXPECT_EQ(!Blocked("Rotate"), c.rotate) << int(c.state);
        EXPECT_EQ(!Blocked("Stash"), c.stash) << int(c.state);
    }
    // The builder's position test moves the accept button only while no tutorial step holds it.
    floatingTab->SetTutorial(Building);
    floatingTab->UpdateAcceptButton(false);
    EXPECT_FALSE(Blocked("Accept"));
    // The same call with the same argument now blocks the button, which shows that the tutorial
    // state made the difference above.
    floatingTab->SetTutorial(None);
    floatingTab->UpdateAcceptButton(false);
    EXPECT_TRUE(Blocked("Accept"));

    // The menu takes this from the progress manager it was constructed with. The tab's own
    // tutorial state is None by now, so it has no part in the answer.
    client.managers.progress.SetTutorialStateCityBuilding(ServerData::ETutorialStateCityBuilding::Started);
    EXPECT_FALSE(menu.CanBeClosedByEscape()) << "the back key does nothing during the tutorial";
    client.managers.progress.SetTutorialStateCityBuilding(ServerData::ETutorialStateCityBuilding::Done);
    EXPECT_TRUE(menu.CanBeClosedByEscape());
}

TEST_F(FloatingTabInTheCity, HiddenItLeavesTheCanvasAndTurnsNothing) {
    CCityBuildingBase* const placed = PlacedSquare();
    ASSERT_NE(placed, nullptr);
    Hold(*placed);
    EXPECT_TRUE(floatingTab->Owner().IsActiveSelf());
    // The expected angle is relative to the starting one, and the modulo covers the wrap: from 270
    // a turn ends at 0.
    const int rotation = placed->Rotation();
    Tap("Rotate");
    EXPECT_EQ(placed->Rotation(), (rotation + 90) % 360);

    floatingTab->ChangeState(EBuildBuildingState::View);
    // No time passes between the change of state and this tap, so it lands while the tab is still
    // active. A tap that got through would leave the building 180 degrees from its start instead
    // of 90.
    Tap("Rotate");
    EXPECT_EQ(placed->Rotation(), (rotation + 90) % 360) << "fading out, it takes no tap";
    EXPECT_TRUE(floatingTab->Owner().IsActiveSelf()) << "still fading";
    RunSeconds(0.6f);
    EXPECT_FALSE(floatingTab->Owner().IsActiveSelf()) << "switched off once faded out";
    EXPECT_EQ(floatingTab->Owner().Require<Platform::CanvasGroup>().Alpha(), 0);

    floatingTab->ChangeState(EBuildBuildingState::Edit);
    // Checked without running any time: the node must be active at once, or the fade in could not
    // be seen.
    EXPECT_TRUE(floatingTab->Owner().IsActiveSelf()) << "on again as it fades in";
}

}  // namespace
}  // namespace Brinmoor
