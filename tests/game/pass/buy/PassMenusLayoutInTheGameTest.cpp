/// How the pass's menus lay out what they show, in the real game against its own server, at the three screen sizes:
/// the premium purchase's strip keeps each amount clear of its picture, a crate's as well as an icon's, and the
/// challenges tab keeps its two headings clear of the rows of cards. With BRINMOOR_SHOTS set it saves what it looks at.
#include "platform/base/Math.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Sight.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {
namespace {

using Platform::Int2;
using Platform::Rect;

std::string Describe(const Rect& rect) {
    return fmt::format("[{},{} {}x{}]", rect.position.x, rect.position.y, rect.size.x, rect.size.y);
}

/// The visible nodes whose path ends so.
std::vector<Tools::Sighting> AllOf(const Tools::Sight& sight, std::string_view ending) {
    std::vector<Tools::Sighting> found;
    for (const Tools::Sighting& seen : sight.Visible())
        if (seen.path.ends_with(ending))
            found.push_back(seen);
    return found;
}

class PassMenusLayoutInTheGame : public ::testing::TestWithParam<Int2> {
protected:
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), GetParam()); }
    void Start(std::string_view preset) {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = GetParam()});
        ASSERT_TRUE(Play(fmt::format("start {}\n", preset)));
    }

    const ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
};

/// The twelfth level's season holds crates (pictures 256 across, drawn at 0.6) and currencies (icons): as the strip
/// scrolls past all of them, every picture stays above its own amount and inside its cell.
TEST_P(PassMenusLayoutInTheGame, TheStripsAmountsStandClearOfTheirPictures) {
    Start("level12");
    ASSERT_TRUE(Play("tap Bottom/TransportPass\nsee BuyTransportPassMenu/Window/Close\nwait 1\nshot pass-strip\n"));
    int crates = 0;
    int icons = 0;
    // The strip scrolls by itself over 25 s; three looks see its start, its middle and its end.
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(look);
        const Tools::Sight sight = Tools::Sight::Now();
        const std::vector<Tools::Sighting> pictures = AllOf(sight, "BuyPassRewardRow/Frame/Picture");
        const std::vector<Tools::Sighting> amounts = AllOf(sight, "BuyPassRewardRow/Amount");
        ASSERT_GE(pictures.size(), 3u);
        for (const Tools::Sighting& picture : pictures) {
            // The amount of the same cell, which holds the frame that holds the picture.
            const Platform::Node* const cell = picture.node->Parent()->Parent();
            const auto amount = std::ranges::find_if(
                amounts, [cell](const Tools::Sighting& seen) { return seen.node->Parent() == cell; });
            if (amount == amounts.end())
                continue;  // at the strip's edge, the amount's part of the cell is out of view
            SCOPED_TRACE(amount->text);
            EXPECT_FALSE(picture.area.Overlaps(amount->area))
                << "the picture " << Describe(picture.area) << " covers the amount " << Describe(amount->area);
            EXPECT_GT(picture.area.Min().y, amount->area.Max().y - 1) << "the amount stands under its picture";
            // Inside its own cell, give or take the pixel of a rounding.
            const auto cellSeen = std::ranges::find_if(
                sight.Visible(), [cell](const Tools::Sighting& seen) { return seen.node.Get() == cell; });
            ASSERT_NE(cellSeen, sight.Visible().end());
            const Rect cellArea = cellSeen->area;
            EXPECT_GE(picture.area.Min().x, cellArea.Min().x - 1) << Describe(cellArea);
            EXPECT_LE(picture.area.Max().x, cellArea.Max().x + 1) << Describe(cellArea);
            (picture.area.size.x > cellArea.size.x / 2 ? crates : icons) += 1;
        }
        ASSERT_TRUE(Play("wait 12\n"));
    }
    EXPECT_GT(crates, 0) << "a large picture was looked at";
    EXPECT_GT(icons, 0) << "an icon was looked at";
}

/// The prepared season's challenges: the season's heading stands in the gap between the day's row and its own, the
/// day's heading above the day's row, each touching no card; and the special daily challenge's card, which hides the
/// task's own icon, shows the one of its gold band.
TEST_P(PassMenusLayoutInTheGame, TheChallengesHeadingsStandBetweenTheRowsAndTheSpecialCardHasItsIcon) {
    Start("pass-challenges");
    ASSERT_TRUE(Play("tap Bottom/TransportPass\nsee Contents/Challenges\nwait 1\nshot pass-challenges\n"));
    const Tools::Sight sight = Tools::Sight::Now();
    const std::vector<Tools::Sighting> cards = AllOf(sight, "List/Row/Card/Content");
    ASSERT_GE(cards.size(), 8u);
    for (const char* heading : {"Challenges/DailyHeading/Label", "Challenges/SeasonHeading/Label"}) {
        SCOPED_TRACE(heading);
        const std::vector<Tools::Sighting> found = AllOf(sight, heading);
        ASSERT_EQ(found.size(), 1u);
        for (const Tools::Sighting& card : cards)
            EXPECT_FALSE(found.front().area.Overlaps(card.area))
                << "the heading " << Describe(found.front().area) << " touches the card " << Describe(card.area);
    }
    // The special card's gold band and its icon, over the task's band whose icon stays hidden.
    const std::vector<Tools::Sighting> special = AllOf(sight, "Content/Special/Band/Icon");
    ASSERT_EQ(special.size(), 1u);
    EXPECT_GT(special.front().area.size.x, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PassMenusLayoutInTheGame,
                         ::testing::Values(Int2{1280, 720}, Int2{2400, 1080}, Int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Brinmoor
