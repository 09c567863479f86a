/*
 * Checks how badges are lent from a manager's pool to the widgets that hold them. SetMarker takes
 * a value function and the holder's own badge pointer, which it fills, keeps or clears: a value
 * above zero places a badge under the holder, and zero sends it back to the manager. The pointer
 * is therefore the state that links one call to the next, and each holder needs its own.
 */
#include "game/ui/widgets/CUiMarker.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"

#include <set>

namespace Brinmoor {
namespace {

class CUiMarkerTest : public Testing::UiTest {
protected:
    CUiMarkerTest() {
        Platform::Node& badge = Box("Badge", Platform::Anchor::TopRight, {0, 0}, {48, 48}).Owner();
        CUiMarker& made = badge.Add<CUiMarker>();
        made.textValue = &badge.Add<Platform::Text>();
        // The template has to be in place before Init is called.
        manager.markerTemplate = &made;
        manager.Init();
    }

    // A null pointer counts as not showing, so a holder without a badge can be asked as well.
    static bool Shows(const CUiMarker* marker) {
        return marker && Platform::CanvasGroup::At(marker->Owner()).alpha > 0;
    }

    // These references are set before the constructor's body runs, so the manager already exists
    // when the body gives it a template.
    CUiMarkerManager& manager =
        Box("Markers", Platform::Anchor::Stretch, {0, 0}, {0, 0}).Owner().Add<CUiMarkerManager>();
    Platform::Node& shopButton = Box("Shop", Platform::Anchor::Center, {0, 0}, {100, 100}).Owner();
    Platform::Node& contractsButton = Box("Contracts", Platform::Anchor::Center, {0, 0}, {100, 100}).Owner();
};

TEST_F(CUiMarkerTest, FollowsTheValueAndGoesBackAtZero) {
    int waiting = 3;
    CUiMarker* badge = nullptr;
    // The count is captured by reference, so a later change to it reaches the badge when Refresh
    // asks again.
    const auto value = [&] { return waiting; };
    manager.SetMarker(value, badge, shopButton, EUiMarkerType::Critical, EUiMarkerTextType::Number);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->Owner().Parent(), &shopButton);
    EXPECT_TRUE(Shows(badge));
    EXPECT_EQ(badge->textValue->GetText(), "3");

    // Another holder takes the same badge along.
    CUiMarker* const first = badge;
    manager.SetMarker(value, badge, contractsButton, EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark);
    EXPECT_EQ(badge, first);
    EXPECT_EQ(badge->Owner().Parent(), &contractsButton);
    EXPECT_EQ(badge->textValue->GetText(), "!");

    waiting = 0;
    manager.SetMarker(value, badge, contractsButton, EUiMarkerType::Critical, EUiMarkerTextType::Number);
    // The holder's pointer is cleared, so the badge can be followed from here on just through the
    // copy in first.
    EXPECT_EQ(badge, nullptr);
    EXPECT_FALSE(first->IsInUse());
    EXPECT_EQ(first->Owner().Parent(), &manager.Owner());
    EXPECT_FALSE(Shows(first));

    // Rising again takes the first free badge; a negative value refreshed on a badge in use still shows.
    waiting = 1;
    manager.SetMarker(value, badge, shopButton, EUiMarkerType::Info, EUiMarkerTextType::None);
    EXPECT_EQ(badge, first);
    waiting = -2;
    badge->Refresh();
    EXPECT_TRUE(Shows(badge));
}

TEST_F(CUiMarkerTest, EveryHolderGetsABadgeOfItsOwnAndCrateOpeningHidesThemAll) {
    std::vector<CUiMarker*> badges(25, nullptr);
    // The loop variable must be a reference to the pointer: SetMarker writes the badge into it,
    // and with a copy the vector would stay full of nulls.
    for (CUiMarker*& badge : badges)
        manager.SetMarker([] { return 2; }, badge, shopButton, EUiMarkerType::Noteworthy, EUiMarkerTextType::Number);
    // A set drops duplicates, so a size of 25 means that no two holders share a badge.
    EXPECT_EQ(std::set<CUiMarker*>(badges.begin(), badges.end()).size(), 25u);
    EXPECT_EQ(manager.PoolSize(), 25u);

    manager.HideAll(true);
    EXPECT_FALSE(Shows(badges[0]));
    manager.HideAll(false);
    // The badge comes back without another SetMarker call, so hiding has not taken it from its
    // holder.
    EXPECT_TRUE(Shows(badges[0]));
}

TEST_F(CUiMarkerTest, ABadgeInAListIsClippedByItsMaskUntilItGoesBack) {
    CUiMarker* badge = nullptr;
    manager.SetMarker([] { return 1; }, badge, shopButton, EUiMarkerType::Info, EUiMarkerTextType::Number, true);
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->IsMaskable());
    EXPECT_TRUE(badge->textValue->IsMaskable());

    // The last argument is left out here, and the badge in use loses its masking: the setting
    // belongs to the call, not to the badge.
    manager.SetMarker([] { return 1; }, badge, contractsButton, EUiMarkerType::Info, EUiMarkerTextType::Number);
    EXPECT_FALSE(badge->textValue->IsMaskable()) << "each placing says again";

    manager.SetMarker([] { return 1; }, badge, shopButton, EUiMarkerType::Info, EUiMarkerTextType::Number, true);
    // Kept because the next call, with a value of zero, clears the holder's pointer.
    CUiMarker* const used = badge;
    manager.SetMarker([] { return 0; }, badge, shopButton, EUiMarkerType::Info, EUiMarkerTextType::Number, true);
    EXPECT_FALSE(used->IsMaskable());
    EXPECT_FALSE(used->textValue->IsMaskable()) << "a free badge is plain again";
}

}  // namespace
}  // namespace Brinmoor
