/// What the camera brings into view for a player of the sixth level, in the real game against its own server, at the
/// three screen sizes: the tag of the contract that a dispatch menu sends for stands whole above the menu's hint line,
/// and the clean-up goal's arrow over a heap's tag, in the city and on the map, keeps clear of the HUD's bubble along
/// the top. With BRINMOOR_SHOTS set it saves what it looks at.
#include "platform/base/Math.h"
#include "serverdata/config/ids/StoryProgression.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Sight.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Brinmoor {
namespace {

using Platform::Int2;
using Platform::Rect;
using Platform::Vec2;

std::string Describe(const Rect& rect) {
    return fmt::format("[{},{} {}x{}]", rect.position.x, rect.position.y, rect.size.x, rect.size.y);
}

class MapFramingInTheGame : public ::testing::TestWithParam<Int2> {
protected:
    void Start() {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = GetParam()});
        ASSERT_TRUE(Play("start play-level6\nwait 3\n"));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), GetParam()); }

    static std::optional<Tools::Sighting> Seen(std::string_view target) {
        return Tools::Sight::Now().Find(Tools::Target::Parse(target, false));
    }
    /// The tag of that kind nearest the middle of the screen, where the camera brings the one that it goes to.
    std::optional<Tools::Sighting> MiddleTag(std::string_view kind) const {
        const Vec2 middle = Vec2(GetParam()) * 0.5f;
        const std::string ending = fmt::format("NameTags/Tags/{}", kind);
        std::optional<Tools::Sighting> nearest;
        const Tools::Sight sight = Tools::Sight::Now();
        for (const Tools::Sighting& seen : sight.Visible())
            if (seen.path.ends_with(ending) &&
                (!nearest || glm::distance(seen.Middle(), middle) < glm::distance(nearest->Middle(), middle)))
                nearest = seen;
        return nearest;
    }

    const ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
};

/// Both contracts on offer, Liesel's by the sea and Zizud's left bridge, whose tag stands low on flat land: the whole
/// tag, its progress bar included, is clear of the hint line that the menu shows above its vehicles.
TEST_P(MapFramingInTheGame, TheSentForContractsTagStandsWholeAboveTheHintLine) {
    Start();
    const struct {
        const char* card;
        const char* hint;
        const char* shot;
    } contracts[] = {
        {"ContractCard", "Send Coal to the customer.", "hint-water"},
        {"ContractCard[1]", "Send Steel to the customer.", "hint-bridge"},
    };
    for (const auto& contract : contracts) {
        SCOPED_TRACE(contract.card);
        ASSERT_TRUE(Play(fmt::format("tap Hud/Bottom/Contracts\nwait 3\ntap {}\nwait 8\nsee \"{}\"\nshot {}\n",
                                     contract.card, contract.hint, contract.shot)));
        const std::optional<Tools::Sighting> hint = Seen("DispatchForContractMenu/Window/Hints");
        const std::optional<Tools::Sighting> tag = MiddleTag("StoryContract");
        ASSERT_TRUE(hint && tag);
        EXPECT_FALSE(hint->area.Overlaps(tag->area))
            << "the hint " << Describe(hint->area) << " covers the tag " << Describe(tag->area);
        ASSERT_TRUE(Play("tap Side/Close\nwait 2\n"));
    }
}

/// The clean-up goal's way to a heap, in the city where the player starts and then on the map, whose heaps lie on
/// hills: the view comes to the heap's tag, and the arrow that points at the tag stands clear of the bubble under the
/// HUD's keys.
TEST_P(MapFramingInTheGame, TheHeapsArrowKeepsClearOfTheHudsBubble) {
    {
        Tools::Driver first({.dataFolder = folder.Path(), .size = GetParam()});
        ASSERT_TRUE(Testing::PlayIn(first, "start play-level6\nquit\n", GetParam()));
    }
    // Kiara hired and her goal claimed, as the sixth level's play leaves it: the clean-up goal is the one shown.
    Testing::EditStoredPlayer(folder.Path(), [](ServerData::CTransportUserInfoDto& state) {
        state.StoryProgression->HighestCompletedStoryProgressionTaskId = ServerData::EStoryProgressionTaskId::Region1_3;
        state.StoryProgression->ActiveTasks.clear();
    });
    Start();
    const struct {
        const char* way;
        const char* shot;
    } modes[] = {{"", "heap-arrow-city"}, {"tap Hud/Bottom/World\nwait 4\n", "heap-arrow-map"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.shot);
        ASSERT_TRUE(Play(fmt::format("{}tap Hud/Bottom/StoryMode/Story\nwait 3\n"
                                     "see \"Clear 5 waste dumps from the city.\"\ntap StoryProgressionCard/Back/GoTo\n"
                                     "wait 2\nsee Guides/HintArrows/Template\nsee Garbage\nshot {}\n",
                                     mode.way, mode.shot)));
        // The arrow bobs up and down over its place: clear of the bubble all the way.
        for (int look = 0; look < 20; ++look) {
            ASSERT_TRUE(Play("wait 0.05\n"));
            const std::optional<Tools::Sighting> arrow = Seen("HintArrows/Template/Bounce/Graphic");
            const std::optional<Tools::Sighting> bubble = Seen("SoftKey/Bubble/Bg");
            const std::optional<Tools::Sighting> tag = MiddleTag("Garbage");
            ASSERT_TRUE(arrow && bubble && tag);
            ASSERT_FALSE(arrow->area.Overlaps(bubble->area))
                << "the arrow " << Describe(arrow->area) << " touches the bubble " << Describe(bubble->area);
            // It points down at the tag, which stands below it.
            ASSERT_LT(tag->area.Max().y, arrow->area.Min().y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapFramingInTheGame,
                         ::testing::Values(Int2{1280, 720}, Int2{2400, 1080}, Int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Brinmoor
