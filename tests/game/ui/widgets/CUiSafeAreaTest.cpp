/*
 * Checks the components that keep interface objects clear of a screen notch, each by its own
 * means: anchors, layout padding, position, or the padding of a pooled list. The tests hide 40 of
 * the 1280 pixels on one side, let frames run so that the components react, and compare the
 * resulting geometry. Most of it is checked with the notch on the left and then on the right,
 * which shows that an offset is worked out from the object's original state and does not pile up.
 */
#include "game/ui/widgets/CUiSafeArea.h"

#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Layout.h"
#include "tests/platform/ui/UiTest.h"

namespace Brinmoor {
namespace {

struct CTestEntry : CUiPoolData {};

// The least a pooled item can be: collecting and recycling only switch its node on and off, as the
// list test looks at the padding and not at the items.
class CPaddedItem : public Platform::Component, public IUiPooledLayoutObject<CTestEntry> {
public:
    void Init() override {}
    void OnCollect() override { Owner().SetActive(true); }
    void OnRecycle() override { Owner().SetActive(false); }
    void Set(const CTestEntry&) override {}
    Platform::RectTransform& GetTransform() override { return Platform::RectTransform::Of(Owner()); }

private:
    COMPONENT(CPaddedItem, Platform::Component)
};
DEFINE_COMPONENT(CPaddedItem)

class CPaddedLayout : public CUiPooledLayout<CTestEntry> {
    COMPONENT(CPaddedLayout, CUiPooledLayout<CTestEntry>)
};
DEFINE_COMPONENT(CPaddedLayout)

/// A screen of 1280 x 720 pixels whose notch hides 40 pixels of one side.
class CUiSafeAreaTest : public Testing::UiTest {
protected:
    // Hides 40 pixels on the chosen side and none on the other, so a second call moves the notch
    // instead of adding one. The frames run here give the components time to notice.
    void NotchOn(bool leftSide) {
        Platform::Screen::Current().SetHiddenEdges({leftSide ? 40 : 0, 0}, {leftSide ? 0 : 40, 0});
        RunFrames();
    }

    // Stretched with no offsets, the panel fills its parent, so its anchors read directly as
    // fractions of the screen.
    Platform::Node& Panel(std::string name) {
        return Box(std::move(name), Platform::Anchor::Stretch, {0, 0}, {0, 0}).Owner();
    }
};

TEST_F(CUiSafeAreaTest, EachFormKeepsItsObjectOutOfTheNotch) {
    // The notch is there before any component is added, so each must apply it on starting and not
    // only when it changes.
    NotchOn(true);
    CUiSafeArea& anchors = Panel("Anchors").Add<CUiSafeArea>();
    Platform::Node& padded = Panel("Padded");
    padded.Add<Platform::VerticalLayout>().padding = {10, 10, 10, 10};
    padded.Add<CUiSafeAreaLayoutOffset>();
    Platform::Node& moved = Box("Moved", Platform::Anchor::Center, {100, 0}, {10, 10}).Owner();
    moved.Add<CUiSafeAreaOffset>();
    CUiSafeArea& centred = Panel("Crates").Add<CUiSafeAreaCrateOpening>();
    Platform::Node& topOnlyNode = Panel("TopOnly");
    // The node sleeps while the component is added and its sides are switched off. Otherwise it
    // could apply the left inset before the flags are set.
    topOnlyNode.SetActive(false);
    CUiSafeArea& topOnly = topOnlyNode.Add<CUiSafeArea>();
    topOnly.left = topOnly.right = topOnly.bottom = false;
    topOnlyNode.SetActive(true);
    RunFrames();

    const auto& rect = Platform::RectTransform::Of(anchors.Owner());
    // The notch as a fraction of the width: 40 / 1280 = 0.03125.
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 40.f / 1280);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1);
    EXPECT_EQ(padded.Get<Platform::VerticalLayout>()->padding, (Platform::Padding{50, 10, 10, 10}));
    EXPECT_FLOAT_EQ(moved.LocalPosition().x, 100 + 40);
    // The crate opening keeps equal margins of both insets together.
    const auto& crates = Platform::RectTransform::Of(centred.Owner());
    EXPECT_FLOAT_EQ(crates.AnchorMin().x, 40.f / 1280);
    // The right side gives up 40 pixels too, though nothing is hidden there: 1280 - 40 = 1240.
    EXPECT_FLOAT_EQ(crates.AnchorMax().x, 1240.f / 1280);
    EXPECT_FLOAT_EQ(Platform::RectTransform::Of(topOnly.Owner()).AnchorMin().x, 0);

    // Turned the other way, the notch moves to the right, and paddings start again from their defaults.
    NotchOn(false);
    RunFrames();
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1240.f / 1280);
    EXPECT_EQ(padded.Get<Platform::VerticalLayout>()->padding, (Platform::Padding{10, 50, 10, 10}));
    // Measured from the first place, 100 - 40 = 60; stepping back from the earlier 140 would give
    // 100.
    EXPECT_FLOAT_EQ(moved.LocalPosition().x, 100 - 40);
}

TEST_F(CUiSafeAreaTest, AnActivePooledListIsRebuiltWithTheNewPadding) {
    Platform::Node& view = Box("List", Platform::Anchor::Center, {0, 0}, {400, 400}).Owner();
    auto& scroll = view.Add<Platform::ScrollView>();
    Platform::RectTransform& content = Box("Content", Platform::Anchor::TopLeft, {0, 0}, {400, 0}, &view);
    scroll.content = &content;
    auto& grid = content.Owner().Add<Platform::GridLayout>();
    grid.constraint = Platform::GridConstraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.cellSize = {400, 100};
    grid.padding = {0, 0, 8, 8};
    Platform::Node& item = Box("Item", Platform::Anchor::Center, {0, 0}, {400, 100}, &view).Owner();
    item.Add<CPaddedItem>();
    // The template itself must not show among the rows, so it is switched off; a collected copy
    // switches itself on.
    item.SetActive(false);
    auto& layout = view.Add<CPaddedLayout>();
    layout.pooledObjectTemplates = {&item};
    Platform::Container container;
    // 20 rows of 100 units make 2000, far more than the 400 units of view.
    std::vector<CTestEntry> entries(20);
    layout.Init(container, entries);
    layout.SetActive(true);
    RunFrames();

    NotchOn(true);
    // The offset joins a list that is already running, so it has to rebuild it. The left padding
    // grows from 0 to 40, the 8 above and below stay, and the list must come out active.
    view.Add<CUiSafeAreaPooledLayoutOffset>();
    RunFrames();
    EXPECT_EQ(layout.Padding(), (Platform::Padding{40, 0, 8, 8}));
    EXPECT_TRUE(layout.IsActive());
}

}  // namespace
}  // namespace Brinmoor
