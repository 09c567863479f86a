/// The pop-up of what a special reward may turn into: it grows in at the tapped icon once its rows stand, ignores a
/// second tap there, shrinks away on a release anywhere or the back key once it has grown, as the game's input tells
/// it, and is gone at once when the menu starts to close.
#include "game/contracts/ui/CContractsMenu.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/core/camera/CInputController.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using ServerData::ESpecialItemType;

// The blocker lies outside the wrapper, so it stays with the pop-up when the wrapper moves to an
// icon. Icon and Other stand for two reward icons that can be tapped.
constexpr auto popupPrefab = R"({"RectTransform": {},
    "CContractsMenuRewardList": {"rowTemplate": "Wrapper/Rows/Row", "wrapper": "Wrapper", "titleText": "Wrapper/Title",
        "clickBlocker": "Blocker", "canvasGroup": "Wrapper", "verticalLayoutGroup": "Wrapper/Rows"},
    "children": {
        "Blocker": {"RectTransform": {}},
        "Wrapper": {"RectTransform": {}, "CanvasGroup": {}, "children": {
            "Title": {"RectTransform": {}, "Text": {}},
            "Rows": {"RectTransform": {}, "VerticalLayout": {}, "children": {
                "Row": {"RectTransform": {},
                    "CContractsMenuRewardListTemplate": {"materialName": "Name", "dropChance": "Chance"},
                    "children": {"Name": {"RectTransform": {}, "Text": {}},
                                 "Chance": {"RectTransform": {}, "Text": {}}}}}}}},
        "Icon": {"RectTransform": {}},
        "Other": {"RectTransform": {}}}})";

class RewardList : public ::Testing::StageTest {
protected:
    // Construct comes before Init. The menu is a bare node of its own, so the pop-up does not lie
    // inside it.
    void SetUp() override {
        Platform::Node& root = Platform::Instantiate(assets.AddPrefab("Popup", popupPrefab));
        popup = &root.Require<CContractsMenuRewardList>();
        popup->Construct(container);
        popup->Init(&input, Platform::Node::Create("Menu").Add<CContractsMenu>());
        // Kept as a pointer because Show hangs the wrapper under the tapped icon, where the path
        // from the root no longer finds it.
        wrapper = root.Find("Wrapper");
        icon = &Platform::RectTransform::Of(*root.Find("Icon"));
        other = &Platform::RectTransform::Of(*root.Find("Other"));
    }
    // Being active is not enough: while the rows are laid out the wrapper is active but fully
    // transparent.
    bool Shown() const { return wrapper->IsActiveSelf() && wrapper->Require<Platform::CanvasGroup>().Alpha() > 0; }
    bool Blocking() const { return popup->Owner().Find("Blocker")->IsActiveSelf(); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CInputController& input = Make<CInputController>();
    Platform::Container container;
    CContractsMenuRewardList* popup = nullptr;
    Platform::Node* wrapper = nullptr;
    Platform::RectTransform* icon = nullptr;
    Platform::RectTransform* other = nullptr;
};

// Follows one pop-up through its whole life: opened, laid out, grown, tapped again, released,
// shrunk and handed back. Each step relies on the state that the one before left.
TEST_F(RewardList, GrowsInAtTheIconOnceItsRowsStandAndShrinksAwayWhenClosed) {
    popup->Show(*icon, ESpecialItemType::VehicleRepairItem);
    EXPECT_EQ(wrapper->Parent(), &icon->Owner());
    EXPECT_TRUE(Blocking());
    EXPECT_TRUE(input.IsListenedTo(EInputKey::LeftMouseButton)) << "a tap anywhere is taken";
    // Comes without a press before it, just as the tap that opened the pop-up ends; it must not
    // close what it has just opened.
    input.UpdateInputKeyState(EInputKey::LeftMouseButton, EInputKeyState::Up);
    EXPECT_TRUE(popup->IsVisible()) << "the release of the tap that opened it, while it grows";
    EXPECT_FALSE(Shown()) << "invisible while its rows are laid out";
    RunFrames(3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->RowCount(),
              int(CContractsMenuRewardList::MaterialsOf(ESpecialItemType::VehicleRepairItem).size()));
    // Lets the growth finish, as a release closes the pop-up only from then on.
    RunSeconds(CContractsMenuRewardList::scaleSeconds);
    // Outside the contracts menu, where the dispatch menu shows the card smaller.
    EXPECT_FLOAT_EQ(wrapper->LocalScale().x, 0.9f);

    popup->Show(*icon, ESpecialItemType::VehicleRepairItem);
    EXPECT_FLOAT_EQ(wrapper->LocalScale().x, 0.9f) << "a second tap at the same icon changes nothing";

    // The press and the release are sent apart to show that the release is what closes it.
    input.UpdateInputKeyState(EInputKey::LeftMouseButton, EInputKeyState::Down);
    EXPECT_TRUE(popup->IsVisible()) << "a press alone";
    input.UpdateInputKeyState(EInputKey::LeftMouseButton, EInputKeyState::Up);
    // The pop-up counts as closed at once, and the blocker and the input are let go, while the
    // wrapper stays active until the shrinking ends.
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(Blocking());
    EXPECT_FALSE(input.IsListenedTo(EInputKey::LeftMouseButton));
    EXPECT_TRUE(wrapper->IsActiveSelf()) << "still shrinking";
    // The extra 0.05 seconds leave room for the frame in which the shrinking ends.
    RunSeconds(CContractsMenuRewardList::scaleSeconds + 0.05f);
    EXPECT_FALSE(wrapper->IsActiveSelf());
    // Back under the pop-up, so the wrapper no longer hangs on an icon that may go away.
    EXPECT_EQ(wrapper->Parent(), &popup->Owner());
}

TEST_F(RewardList, TheMenusClosingPutsItAwayAtOnceAndItOpensAgainElsewhereAfterwards) {
    popup->Show(*icon, ESpecialItemType::Evolution);
    RunSeconds(CContractsMenuRewardList::scaleSeconds);
    // No frame runs between this call and the checks, so the wrapper must be off and back in its
    // place without any shrinking.
    popup->OnMenuCloseStart();
    EXPECT_FALSE(wrapper->IsActiveSelf());
    EXPECT_FALSE(Blocking());
    EXPECT_EQ(wrapper->Parent(), &popup->Owner());

    // Another icon and another type, so the second opening cannot pass by means of what the first
    // one left behind.
    popup->Show(*other, ESpecialItemType::BuildingUpgrade);
    EXPECT_EQ(wrapper->Parent(), &other->Owner());
    RunSeconds(CContractsMenuRewardList::scaleSeconds);
    // A release of the key is enough; no press is sent before it.
    input.UpdateInputKeyState(EInputKey::Escape, EInputKeyState::Up);
    RunSeconds(CContractsMenuRewardList::scaleSeconds + 0.05f);
    EXPECT_FALSE(wrapper->IsActiveSelf()) << "open again, the back key closes it";
}

}  // namespace
}  // namespace Brinmoor
