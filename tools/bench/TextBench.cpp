/*
 * Times laying out a paragraph of marked-up text, at a fixed size and with the size searched for
 * within limits, and drawing a single glyph. All of them share one font, which is loaded on first
 * use and outside the measured bodies, so reading the file does not count.
 */
#include "platform/base/Files.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace Platform;

std::shared_ptr<Font> Lato() {
    // The static keeps the font alive until the program ends, so references into it stay valid
    // after the returned pointer is gone. If loading throws, the static stays uninitialised and
    // the next call tries again.
    static const std::shared_ptr<Font> font = [] {
        std::optional<std::string> bytes = Files::Read("/usr/share/fonts/truetype/lato/Lato-Bold.ttf");
        if (!bytes)
            throw std::runtime_error("There is no Lato Bold");
        return std::make_shared<Font>(std::move(*bytes));
    }();
    return font;
}

// The tags are part of the load: colour, bold, underline and no-break spans make the layout handle
// mark-up as well as wrapping.
constexpr std::string_view paragraph =
    "Deliver <color=#2E9149>120 tonnes of coal</color> to the harbour before the winter comes, and the city will "
    "<b>grow</b> by another district. Trucks are quicker on short roads, trains carry more over long ones, and ships "
    "wait for a full load. <u>Every contract pays</u> in coins and experience; the larger ones also bring "
    "<nobr>a crate</nobr> with parts for your vehicles.";

void LayOutParagraph(benchmark::State& state) {
    const TextStyle style{.font = Lato(), .size = 32};
    Measure(state, [&] { benchmark::DoNotOptimize(LayOutText(paragraph, style, {600, 400})); });
}
BENCHMARK(LayOutParagraph)->Unit(benchmark::kMicrosecond);

void LayOutParagraphWithAutoSize(benchmark::State& state) {
    // The box is the same 600 by 400 as for the fixed size, so the difference in time comes from
    // fitting the size between 26 and 60.
    const TextStyle style{.font = Lato(), .autoSize = true, .minSize = 26, .maxSize = 60};
    Measure(state, [&] { benchmark::DoNotOptimize(LayOutText(paragraph, style, {600, 400})); });
}
BENCHMARK(LayOutParagraphWithAutoSize)->Unit(benchmark::kMicrosecond);

void DrawOneDistanceField(benchmark::State& state) {
    const FontFace& face = Lato()->Face();
    // The glyph is looked up beforehand, which leaves the drawing alone in the measured body.
    const uint32_t glyph = face.GlyphOf(U'g');
    Measure(state, [&] { benchmark::DoNotOptimize(face.Draw(glyph)); });
}
BENCHMARK(DrawOneDistanceField)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools
