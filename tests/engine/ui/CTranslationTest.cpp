/*
 * Covers the way from a raw translation table to the text on screen. Parse turns rows into
 * entries, CTranslation looks a key up in the current language and falls back on English, and the
 * counted and screen text helpers build on that lookup. The tests also compare the captured error
 * log, because a fallback that succeeds is mostly silent while a text missing everywhere is
 * reported. The log gathers over a whole test, so an extra failing lookup changes the later checks
 * of it.
 */
#include "engine/ui/CTranslation.h"

#include "engine/ui/CCountedText.h"
#include "platform/base/Strings.h"
#include "tests/engine/ui/MenuFixture.h"

namespace OrvelEngine {
namespace {

class CTranslationTest : public CMenuFixture {
protected:
    Testing::LogCapture log;
};

TEST_F(CTranslationTest, ParsesFieldsPrefixesAndLineFeeds) {
    CTranslationData table;
    // A row has four quoted fields, the key first and the text last, and may end in a line feed, a
    // carriage return or both. A backslash followed by n inside a field becomes a line feed. The
    // flag at the end asks for the prefixes to be interpreted; the raw table below keeps them as
    // text.
    table.Parse("\"A\":\"\":\"\":\"Two\\nlines\"\r\n"
                "\"Short\":\"\":\"only three\"\n"
                "\"Quoted\":\"x\":\"y\":\"ends in a quote\"\"\n"
                "\"Alias\":\"\":\"\":\"<key>A\"\r"
                "\"Fresh\":\"\":\"\":\"<new>Not yet\"\n"
                "\"A\":\"\":\"\":\"second\"\n",
                true);
    EXPECT_EQ(table.GetText("A"), "Two\nlines");
    // A row with too few fields is skipped without an error.
    EXPECT_FALSE(table.KeyExists("Short"));
    EXPECT_EQ(table.GetText("Quoted"), "ends in a quote");
    EXPECT_EQ(table.GetText("Alias"), "Two\nlines");
    EXPECT_TRUE(table.HasFlag("Alias", CTranslationData::TranslationFlags::IsKey));
    // A text marked as new counts as untranslated, although its value is stored.
    EXPECT_EQ(table.GetText("Fresh"), std::nullopt);
    // Values come in row order with their prefixes removed. An alias is listed as the key it
    // points to, not as the text it resolves to, and the repeated key adds nothing because the
    // first row wins.
    EXPECT_EQ(table.GetAllValues(), (std::vector<std::string>{"Two\nlines", "ends in a quote", "A", "Not yet"}));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("'A' is twice")));

    CTranslationData raw;
    raw.Parse("\"Alias\":\"\":\"\":\"<key>A\"", false);
    EXPECT_EQ(raw.GetText("Alias"), "<key>A");
}

TEST_F(CTranslationTest, AnAliasCircleIsAMissingText) {
    // Each key points to the other, so following them without a check would never end.
    AddLanguage("de", {{"Loop.One", "<key>Loop.Two"}, {"Loop.Two", "<key>Loop.One"}});
    CTranslation& translation = *CTranslation::Instance();
    translation.SetLanguage("de");
    EXPECT_EQ(translation.TranslationData()->GetText("Loop.One"), std::nullopt);
    EXPECT_EQ(translation.GetText("Loop.One"), "One");  // from English
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("circle")));
}

TEST_F(CTranslationTest, FallsBackOnEnglishForMissingNewAndBrokenAliases) {
    AddLanguage("de", {{"Menu.Title", "Titel"}, {"Menu.Close", "<new>Schliessen"}, {"Menu.Greeting", "<key>Gone"}});
    CTranslation& translation = *CTranslation::Instance();
    EXPECT_EQ(translation.GetText("Menu.Title"), "Title");  // no language yet: English
    int changes = 0;
    translation.OnLanguageChanged.AddListener(&translation, [&] { ++changes; });
    translation.SetLanguage("de");
    // Setting the language that is already current does not notify the listeners, so the count
    // stays at 1.
    translation.SetLanguage("de");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(translation.CurrentLanguage(), "de");
    EXPECT_EQ(translation.GetText("Menu.Title"), "Titel");
    EXPECT_EQ(translation.GetText("Menu.Close"), "Close");
    // The German entry is an alias of a key that does not exist, which falls back just like a key
    // that is absent.
    EXPECT_EQ(translation.GetText("Menu.Greeting"), "Hello {0}");
    EXPECT_EQ(translation.GetTextPrefix("Menu.Title", "> "), "> Titel");
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(translation.GetText("No.Such.Key"), std::nullopt);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("'No.Such.Key'")));

    // No language given means the system language. Going from German to English is a real change,
    // so the listeners are told once more.
    translation.SetLanguage(std::nullopt);
    EXPECT_EQ(translation.CurrentLanguage(), "en");  // the system language
    EXPECT_EQ(changes, 2);
}

TEST_F(CTranslationTest, APatternIsCheckedBeforeItIsFilled) {
    AddLanguage("de", {{"Menu.Greeting", "Hallo {0} und {1}"}, {"Only.German", "Nur {0}"}});
    CTranslation& translation = *CTranslation::Instance();
    EXPECT_EQ(translation.GetText("Menu.Greeting", "Ann"), "Hello Ann");
    translation.SetLanguage("de");
    EXPECT_EQ(translation.GetText("Menu.Greeting", "Ann", "Bo"), "Hallo Ann und Bo");
    EXPECT_EQ(translation.GetText("Menu.Greeting", "Ann"), "Hello Ann");  // the German pattern wants two
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("does not fit 1 arguments")));
    // The pattern and its argument fit, but a number is expected here only if the language in use
    // is checked first.
    EXPECT_EQ(translation.GetText("Only.German", 3), std::nullopt);                  // English does not have it
    EXPECT_EQ(translation.GetText("Menu.Greeting", "{1}", "x"), "Hallo {1} und x");  // arguments are never patterns
}

TEST_F(CTranslationTest, ACountedTextTakesTheFormOfItsCount) {
    AddLanguage("en", {{"Crates.One", "Open a crate"},
                       {"Crates.Other", "Open {0} crates in {1}"},
                       {"Times.Other", "{0} times"},
                       {"Plain", "Count: {0}"}});
    AddLanguage("de", {{"Crates.Other", "Öffne {0} Kisten in {1}"}});
    CTranslation& translation = *CTranslation::Instance();
    struct SCase {
        std::string key;
        int64_t count;
        std::string shown;
    };
    // A count of exactly 1 takes the One form, and 0, 2 and -1 take Other. Where One is absent,
    // Other serves for 1 too, and a key without forms is used as it stands.
    const std::vector<SCase> cases{
        {"Crates", 1, "Open a crate"},
        {"Crates", 0, "Open 0 crates in town"},
        {"Crates", 2, "Open 2 crates in town"},
        {"Crates", -1, "Open -1 crates in town"},
        {"Times", 1, "1 times"},
        {"Plain", 1, "Count: 1"},
    };
    // The count fills {0} and the extra arguments follow from {1}. Some patterns leave out the
    // town, which is no error: only too few arguments make a pattern unfit.
    for (const SCase& row : cases)
        EXPECT_EQ(CCountedText::Get(translation, row.key, row.count, std::array<FormatArgument, 1>{"town"}), row.shown)
            << row.key << " " << row.count;

    // A form that the language lacks falls back on the English one.
    translation.SetLanguage("de");
    // The form is chosen before the fallback to another form, so English One wins over German
    // Other for a count of 1.
    EXPECT_EQ(CCountedText::Get(translation, "Crates", 1, std::array<FormatArgument, 1>{"Bonn"}), "Open a crate");
    EXPECT_EQ(CCountedText::Get(translation, "Crates", 3, std::array<FormatArgument, 1>{"Bonn"}),
              "Öffne 3 Kisten in Bonn");
    EXPECT_TRUE(log.Errors().empty());

    // The error names the plain key once, not each form that was tried.
    EXPECT_EQ(CCountedText::Get(translation, "No.Such", 1), std::nullopt);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("'No.Such'")));
}

TEST_F(CTranslationTest, ScreenTextsStandInForAMissingTextWithNothingOrTheKey) {
    struct Case {
        std::string key;
        std::string orEmpty;
        std::string orKey;
    };
    for (const Case& c : {Case{"Menu.Title", "Title", "Title"}, Case{"No.Such", "", "No.Such"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(TextOrEmpty(c.key), c.orEmpty);
        EXPECT_EQ(TextOrKey(c.key), c.orKey);
        EXPECT_EQ(TextOrEmpty(c.key, {}), c.orEmpty);
        EXPECT_EQ(TextOrKey(c.key, {}), c.orKey);
    }
    // The key alone takes the text as it stands and names what is missing; with arguments, fills the pattern.
    EXPECT_EQ(TextOrKey("Menu.Greeting"), "Hello {0}");
    EXPECT_EQ(TextOrKey("Menu.Greeting", "Ann"), "Hello Ann");
    EXPECT_EQ(TextOrEmpty("Menu.Greeting", 7), "Hello 7");
    EXPECT_EQ(TextOrEmpty("No.Such", 7), "");
    EXPECT_EQ(TextOrKey("No.Such", 7), "No.Such");
    // No.Such is looked up six times in this test, but only the two calls with the key alone
    // report it.
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("There is no translation of 'No.Such'", "There is no translation of 'No.Such'"));
}

TEST_F(CTranslationTest, TheSystemLanguageIsTheFirstShippedCandidate) {
    struct SCase {
        std::string device;
        std::string shipped;
        std::string chosen;
    };
    // Shipped codes are separated by line feeds. Slovak takes Czech if that is shipped and English
    // otherwise, Chinese prefers zh-hant here, and the device code ja is matched to the shipped
    // code jp.
    const std::vector<SCase> cases{
        {"sk", "en\ncs", "cs"},           {"sk", "en\nde", "en"}, {"zh_TW", "en\nzh\nzh-hant", "zh-hant"},
        {"zh", "en\nzh-hant", "zh-hant"}, {"ja", "en\njp", "jp"}, {"hi", "en\nhi", "hi"},
    };
    for (const SCase& row : cases) {
        std::vector<std::string> shipped;
        for (const std::string_view code : Split(row.shipped, "\n"))
            shipped.emplace_back(code);
        EXPECT_EQ(CTranslation::ChooseSystemLanguage({row.device}, shipped), row.chosen)
            << row.device << " with " << row.shipped;
    }
    EXPECT_EQ(CTranslation::ChooseSystemLanguage({"xx"}, {}), "en");
    // Only the unknown device code is reported. Slovak ending up with English in the table above
    // leaves no error.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("xx sa nenachadza v dictionary languages"));
}

}  // namespace
}  // namespace OrvelEngine
