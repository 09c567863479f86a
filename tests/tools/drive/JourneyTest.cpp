/*
 * Feeds short journey scripts to ReadJourney and checks the steps it returns or the JourneyError
 * it throws. A script has one step a line, a verb followed by its arguments, and a Target tells
 * what a step points at: a text, a path, a point on the screen or a place in the world.
 * Target::Parse is also tested by itself, and ReadJourneyFile on real files in a temporary folder.
 */
#include "tools/drive/Journey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Tools {
namespace {

TEST(ReadJourney, TakesStepsWithQuotesAndComments) {
    const std::vector<JourneyStep> steps = ReadJourney("# a journey\n"
                                                       "scene gallery\n"
                                                       "\n"
                                                       "  tap \"Buy # now\"   # the button\r\n"
                                                       "type \"say \\\"hi\\\" \\\\ there\"\n"
                                                       "expect /Progress/Level {\"a\": [1, 2]}\n"
                                                       "wait 0.5\n"
                                                       "clock -300\n"
                                                       "expect /Name \"#1 \\\"#2\\\"\"  # the name, hashes and all\n"
                                                       "expect /Stock {\"a\": 3}# straight after");
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[0].Text(0), "gallery");
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[1].verb, "tap");
    EXPECT_EQ(steps[1].TargetAt(0).kind, Target::Kind::Text);
    EXPECT_EQ(steps[1].Text(0), "Buy # now");
    // Inside quotes a backslash keeps the next quote or backslash as a plain character, so an
    // escaped quote does not end the text.
    EXPECT_EQ(steps[2].Text(0), "say \"hi\" \\ there");
    EXPECT_EQ(steps[3].Text(0), "/Progress/Level");
    // The JSON value is kept as it was written, spaces included, and only a comment after it is
    // cut off.
    EXPECT_EQ(steps[3].rest, "{\"a\": [1, 2]}");
    EXPECT_EQ(steps[4].Number(0, 0), 0.5);
    EXPECT_EQ(steps[5].Text(0), "-300") << "the clock goes back as well as on";
    EXPECT_EQ(steps[6].rest, "\"#1 \\\"#2\\\"\"") << "a '#' inside a JSON string is no comment";
    // No space is needed before a comment here: the '#' counts as soon as the value is closed.
    EXPECT_EQ(steps[7].rest, "{\"a\": 3}");
}

TEST(ReadJourney, NamesTheLineOfAMistake) {
    // clang-format off
    const struct { const char* text; int line; const char* problem; } cases[] = {
        {"wait 1\ntapp Close",         2, "there is no step 'tapp'"},
        {"\"tap\" Close",              1, "there is no step 'tap'"},
        {"tap",                        1, "'tap' takes 1 argument, not 0"},
        {"drag A",                     1, "'drag' takes 2 arguments, not 1"},
        {"start level5 again",         1, "'start' takes 0 or 1 arguments, not 2"},
        {"start level9999",            1, "there is no preset 'level9999'; the presets are new, tutorial-skipped, level5, level6, level8, level12"},
        {"wait soon",                  1, "'soon' is not a number"},
        {"wait -1",                    1, "'-1' is less than 0"},
        {"clock -4e9",                 1, "'-4e9' is more than 3200000000 seconds away"},
        {"monkey 2.5",                 1, "'2.5' is not a whole number"},
        {"type Brinmoor",              1, "'type' takes a text in double quotes"},
        {"scene \"gallery\"",          1, "'scene' takes a plain word here"},
        {"tap \"Close",                1, "a quoted text has no closing quote"},
        {"\n\ntap Menu[x]",            3, "'Menu[x]' is no target"},
        {"see /Menu",                  1, "'/Menu' is no target"},
        {"see Count 3",                1, "'see' takes a text in double quotes"},
        {"tap -5,10",                  1, "'-5,10' is no target"},
        {"tap 1,2,3",                  1, "'1,2,3' is no target"},
        {"drag 1.5,2 Menu",            1, "'1.5,2' is no target"},
        {"tap cell:12",                1, "'cell:12' is no place"},
        {"tap cell:1.5,2",             1, "'cell:1.5,2' is no place"},
        {"tap world:1,2",              1, "'world:1,2' is no place"},
        {"tap world:1,,2",             1, "'world:1,,2' is no place"},
        {"drag cell:1,2 world:a,b,c",  1, "'world:a,b,c' is no place"},
    };
    // clang-format on
    for (const auto& [text, line, problem] : cases) {
        // A try block rather than a matcher, because the line is checked as well as the message.
        // When nothing is thrown the case is reported and the loop goes on.
        try {
            ReadJourney(text);
            ADD_FAILURE() << text;
        } catch (const JourneyError& error) {
            EXPECT_EQ(error.line, line) << text;
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << text << ": " << error.what();
        }
    }
}

TEST(Target, ReadsTextsPathsAndPoints) {
    // The second argument tells whether the word stood in quotes. Quotes decide the kind before
    // the look of the word does, so "1,2" can be a point or a text.
    const Target text = Target::Parse("Close", true);
    EXPECT_EQ(text.kind, Target::Kind::Text);
    EXPECT_EQ(text.Describe(), "\"Close\"");

    const Target path = Target::Parse("ContractsMenu/Card[1]", false);
    EXPECT_EQ(path.kind, Target::Kind::Path);
    EXPECT_EQ(path.text, "ContractsMenu/Card");
    // The number in brackets is split off from the path, and Describe puts it back.
    EXPECT_EQ(path.index, 1);
    EXPECT_EQ(path.Describe(), "ContractsMenu/Card[1]");

    const Target point = Target::Parse("1279,0", false);
    EXPECT_EQ(point.kind, Target::Kind::Point);
    EXPECT_EQ(point.point, Platform::Int2(1279, 0));
    // Quoted, it is a text like any other.
    EXPECT_EQ(Target::Parse("1,2", true).kind, Target::Kind::Text);

    // A place of the world, and the middle of a city cell from its corner.
    const Target world = Target::Parse("world:-12.5,0,3", false);
    EXPECT_EQ(world.kind, Target::Kind::World);
    EXPECT_EQ(world.place, Platform::Vec3(-12.5f, 0, 3));
    EXPECT_EQ(world.Describe(), "world:-12.5,0,3");
    const Target cell = Target::Parse("cell:12,-7", false);
    EXPECT_EQ(cell.kind, Target::Kind::World);
    // Half a unit is added to both numbers, below zero too: 12 becomes 12.5 and -7 becomes -6.5,
    // not -7.5. Describe still gives the cell as it was written.
    EXPECT_EQ(cell.place, Platform::Vec3(12.5f, 0, -6.5f));
    EXPECT_EQ(cell.Describe(), "cell:12,-7");
}

TEST(ReadJourneyFile, ReadsAFileAndRefusesWhatIsNone) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ReadJourneyFile";
    // Does not mind a folder left over from a run that stopped early, and the stream below
    // overwrites the old file.
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "short.journey";
    // The unnamed stream is destroyed at the end of the statement, which writes the text out
    // before it is read back.
    std::ofstream(file) << "wait 1\n";
    EXPECT_EQ(ReadJourneyFile(file.string()), "wait 1\n");
    // A folder exists and may even open as a stream, so it needs its own refusal beside the
    // missing file.
    for (const std::filesystem::path& none : {folder, folder / "missing.journey"})
        EXPECT_THROW(ReadJourneyFile(none.string()), std::runtime_error) << none;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Tools
