/*
 * Checks the rules for company names, the frames tied to leagues and the tables of icons and
 * frames. Name checks depend on the text alone, while frame checks combine the chosen frame with
 * the player's league. The table sizes are fixed here too, so adding an icon or a frame means
 * updating the counts.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

TEST(Headquarters, NamesAreTextMeasuredInUtf16WithNoMarkupOrControls) {
    // The limit is 35 UTF-16 units, not bytes or characters. After 34 letters, "ž" adds one unit
    // and fits, but the emoji needs a surrogate pair, makes 36 and fails. Broken UTF-8 is rejected
    // as well. The name with an embedded zero is built with its length of 10, because a plain
    // literal would end at the zero.
    const std::pair<std::string, bool> cases[] = {
        {"Smith and Sons Ltd.", true},
        {"", false},
        {std::string(35, 'a'), true},
        {std::string(36, 'a'), false},
        {std::string(34, 'a') + "ž", true},
        {std::string(34, 'a') + "🚂", false},
        {"Smith & Sons", false},
        {"Smith\tSons", false},
        {"100% <b>", false},
        {"Smith \xff\xfe", false},
        {"Smith \xc5", false},
        {"Smith\x01Sons", false},
        {std::string("Smith\0Sons", 10), false},
        {"Smith\u0085Sons", false},
        {"Smith\u00a0Sons", true},
    };
    for (const auto& [name, isValid] : cases)
        EXPECT_EQ(CConfigStatic::Headquarters().IsCompanyNameValid(name), isValid) << name;
}

TEST(Headquarters, ALeagueFrameRisesWithTheLeague) {
    using enum ECompanyIconFrame;
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    EXPECT_EQ(headquarters.GetFrameForLeague(ELeague::Silver2), Silver_Frame2);
    EXPECT_EQ(headquarters.GetFrameForLeague(ELeague::None), Base_Frame1);
    // Clamping only raises a league frame: Wood becomes Gold in a Gold league, but Gold stays Gold
    // in a Wood league. Frames outside the league ladder, such as Halloween, come back unchanged.
    EXPECT_EQ(headquarters.ClampCompanyFrame(Wood_Frame1, ELeague::Gold1), Gold_Frame1);
    EXPECT_EQ(headquarters.ClampCompanyFrame(Gold_Frame1, ELeague::Wood1), Gold_Frame1);
    EXPECT_EQ(headquarters.ClampCompanyFrame(Halloween, ELeague::Gold1), Halloween);
    EXPECT_EQ(headquarters.ClampCompanyFrame(ECompanyIconFrame::Test, ELeague::Gold1), ECompanyIconFrame::Test);
}

TEST(Headquarters, IconsKnowWhatEarnsThem) {
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    EXPECT_EQ(headquarters.GetAllConfigs<CConfigStaticIcon>().size(), 50u);
    EXPECT_EQ(headquarters.GetAllConfigs<CConfigStaticIconFrame>().size(), 20u);
    EXPECT_FALSE(headquarters.IsIconValid(ECompanyIcon::Base_Icon1));
    EXPECT_EQ(headquarters.GetConfig(ECompanyIcon::Container05)->MilestoneValue, 3000);
    EXPECT_EQ(headquarters.GetConfig(ECompanyIcon::TheCompletionist_Region9)->Region, ERegion::Region9);
}

}  // namespace
}  // namespace ServerData
