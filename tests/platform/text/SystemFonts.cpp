/*
 * Reads four system fonts on the first call of Get and hands the same set to each later caller. A
 * missing file throws, and as the static is then not set, the next call tries again.
 */
#include "tests/platform/text/SystemFonts.h"

#include "platform/base/Files.h"

namespace Testing {

using namespace Platform;

namespace {

std::shared_ptr<Font> Read(const char* file, std::vector<std::shared_ptr<Font>> fallbacks = {},
                           std::shared_ptr<Font> bold = {}) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
        throw std::runtime_error(fmt::format("There is no font {}", file));
    return std::make_shared<Font>(std::move(*bytes), std::move(fallbacks), std::move(bold));
}

}  // namespace

const SystemFonts& SystemFonts::Get() {
    static const SystemFonts fonts = [] {
        SystemFonts made;
        // Fallbacks and the bolder face are passed as finished fonts, so each must be read before
        // those that refer to it.
        made.emoji = Read("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
        made.noto = Read("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", {made.emoji});
        made.black = Read("/usr/share/fonts/truetype/lato/Lato-Black.ttf", {made.noto, made.emoji});
        made.bold = Read("/usr/share/fonts/truetype/lato/Lato-Bold.ttf", {made.noto, made.emoji}, made.black);
        return made;
    }();
    return fonts;
}

}  // namespace Testing
