/*
 * Runs the font importer on small JSON descriptions and checks both what it stores and how it
 * reports mistakes. The test class plays the builder's side: the importer takes its one source
 * from it, reads font files through it and hands the stored fonts back, which the first test then
 * loads with Font::Load. Lato and Noto Color Emoji are read from the system's font directory, so
 * both must be installed there.
 */
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/text/Font.h"
#include "tests/support/scene/InlineAssets.h"
#include "tools/content/Importer.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

/// One run of the font importer over a description written in the test, with the system's files to read.
class FontImport final : public Import {
public:
    explicit FontImport(std::string_view json) { source.document = ParseJson(json); }

    std::span<const SourceFile* const> Sources() const override { return {&sourcePointer, 1}; }
    std::span<const SourceFile* const> Library() const override { return {}; }
    const Value& Theme() const override { return theme; }
    const std::string& BundleName() const override { return bundle; }

    // Reads straight from the disk. Fail throws at the value that holds the path, which is why the
    // bytes can be taken after it without another check.
    std::string ReadFile(const Value& path) override {
        std::optional<std::string> bytes = Files::Read(path.AsText());
        if (!bytes)
            path.Fail(fmt::format("there is no file {}", path.AsText()));
        return std::move(*bytes);
    }

    void Add(std::string_view kind, std::string name, Value stored, uint32_t) override {
        EXPECT_EQ(kind, Font::kind);
        added.emplace_back(std::move(name), std::move(stored));
    }

    void Run() { Registry<Importer>::Find(".font.yaml")->run(*this); }

    // Kept in the order of the Add calls, which the first test relies on: emoji is entry 0 and
    // lato entry 1.
    std::vector<std::pair<std::string, Value>> added;

private:
    SourceFile source{.path = "fonts/game.font.yaml", .name = "game"};
    // Points at this object's own member, so the span from Sources() is valid only while the
    // object lives.
    const SourceFile* sourcePointer = &source;
    Value theme;
    std::string bundle = "resources";
};

TEST(FontsTest, StoresEachFontWithItsCommonGlyphsAndChain) {
    FontImport import(R"({
        "emoji": {"file": "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
        "lato": {"file": "/usr/share/fonts/truetype/lato/Lato-Bold.ttf", "bold": "emoji", "fallbacks": ["emoji"],
                 "bake": true}})");
    import.Run();
    ASSERT_EQ(import.added.size(), 2);

    Testing::InlineAssets assets;
    // emoji goes into the assets before lato is loaded, because lato names it as its bold face and
    // its fallback.
    const auto emoji = Font::Load("emoji", import.added[0].second, assets);
    assets.Put(Font::kind, "emoji", emoji);
    const auto lato = Font::Load("lato", import.added[1].second, assets);
    EXPECT_EQ(lato->Fallbacks().front(), emoji);
    EXPECT_EQ(&lato->Bold(), emoji.get());

    // A baked glyph needs no drawing when it is asked for, so the count stays at 0 until a
    // character outside the baked set comes.
    for (const char32_t common : std::u32string_view(U"Az09!?é€…"))
        lato->Glyph(lato->Face().GlyphOf(common));
    EXPECT_EQ(lato->GlyphsDrawn(), 0);
    lato->Glyph(lato->Face().GlyphOf(U'Ж'));
    EXPECT_EQ(lato->GlyphsDrawn(), 1) << "only the common characters are baked";
}

TEST(FontsTest, NamesWhatIsWrongInADescription) {
    const auto failsWith = [](const char* problem) {
        return testing::ThrowsMessage<DataError>(testing::HasSubstr(problem));
    };
    // The import is built inside the lambda, so that the matcher sees a throw from the parsing as
    // well as from the run.
    EXPECT_THAT([] { FontImport(R"({"lato": {"bake": true}})").Run(); }, failsWith("a font names its file"));
    EXPECT_THAT([] { FontImport(R"({"lato": {"file": "/nowhere/Lato.ttf"}})").Run(); },
                failsWith("there is no file /nowhere/Lato.ttf"));
    EXPECT_THAT(
        [] { FontImport(R"({"lato": {"file": "/usr/share/fonts/truetype/lato/Lato-Bold.ttf", "weight": 9}})").Run(); },
        failsWith("weight"));
}

}  // namespace
}  // namespace Tools
