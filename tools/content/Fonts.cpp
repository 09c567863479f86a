// Fonts: a .font.yaml file describes typefaces by name,
//
//     lato-bold: {file: /usr/share/fonts/truetype/lato/Lato-Bold.ttf, bold: lato-black, fallbacks: [emoji], bake: true}
//
// and each becomes a font asset that holds its file. With `bake`, the glyphs of the common characters are drawn into
// its atlas here, so that a game seldom spends time on a distance field.
#include "platform/base/Codec.h"
#include "platform/base/Unicode.h"
#include "platform/text/Font.h"
#include "tools/content/Importer.h"

namespace Tools {
namespace {

struct FontDescription {
    Value file;
    std::string bold;
    std::vector<std::string> fallbacks;
    bool bake = false;
    FIELDS(file, bold, fallbacks, bake)
};

/// Latin letters with their accents, digits, and the punctuation of Latin-script languages.
std::u32string CommonCharacters() {
    std::u32string characters;
    for (char32_t code = 0x20; code < 0x7F; ++code)
        characters += code;
    for (char32_t code = 0xA0; code <= 0xFF; ++code)
        characters += code;
    characters += U"\u2013\u2014\u2018\u2019\u201A\u201C\u201D\u201E\u2022\u2026\u2030\u2039\u203A\u20AC\u2122";
    return characters;
}

void ImportFonts(Import& import) {
    ReadContext context;
    context.strict = true;
    for (const auto& [name, description] : import.Source().document.AsMap()) {
        FontDescription font;
        ReadValue(font, description, context);
        if (!font.file.IsText())
            description.Fail("a font names its file");
        std::string bytes = import.ReadFile(font.file);
        Value stored;
        try {
            stored = Font::Store(std::move(bytes), font.fallbacks, font.bold, font.bake ? CommonCharacters() : U"");
        } catch (const std::runtime_error& error) {
            font.file.Fail(error.what());
        }
        import.Add(Font::kind, name, std::move(stored), description.origin);
    }
}

const Importer fonts{.name = ".font.yaml", .run = ImportFonts, .code = {"platform/text"}};
DEFINE_IMPORTER(fonts)

}  // namespace
}  // namespace Tools
