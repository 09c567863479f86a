/*
 * Checks both colour grades, first the simple one's matrix as plain arithmetic and then each grade
 * in a rendered frame. The fixture shows an orange card on grey, so pixel (48, 48) tests a strong
 * colour and (2, 2) the background. Switching `isEnabled` on a stack already in use gives the
 * shots with and without the grade.
 */
#include "engine/render/CPostProcessColorGrade.h"
#include "tests/engine/render/PostProcessTest.h"

namespace OrvelEngine {
namespace {

using Testing::IsColor;

Vec3 Graded(const CSimpyColorGradeSettings& settings, Vec3 color) {
    // The 1 in the fourth place lets the matrix add constants, as offsets need. Nothing is
    // clamped, so results can pass 1.
    return CPostProcessColorGradeSimple::ColorMatrix(settings) * Vec4(color, 1);
}

class ColorGradeTest : public Testing::PostProcessTest {
protected:
    ColorGradeTest() {
        camera.background = grey;
        Card(orange, {0, 0, 10}, 10);
    }

    static constexpr Color orange{0.8f, 0.4f, 0.2f};
};

TEST_F(ColorGradeTest, TheMatrixActsAsItsSettingsSay) {
    struct Case {
        CSimpyColorGradeSettings settings;
        Vec3 from, to;
    };
    // The weights add up to 1, so a grey colour would keep its value; here they give about 0.507.
    const float grey = 0.3086f * 0.8f + 0.6094f * 0.4f + 0.082f * 0.2f;
    // Contrast works around 0.5: (0.25 - 0.5) * 2 + 0.5 = 0. Brightness 1.5 lifts those results by
    // 0.5. The red offset goes in before the contrast: (0 + 0.25 - 0.5) * 2 + 0.5 = 0, where red
    // would otherwise be -0.5.
    for (const auto& [settings, from, to] : {
             Case{{}, {0.8f, 0.4f, 0.2f}, {0.8f, 0.4f, 0.2f}},
             Case{{.saturation = 0}, {0.8f, 0.4f, 0.2f}, Vec3(grey)},
             Case{{.brightness = 1.5f, .contrast = 2}, {0.25f, 0.5f, 0.75f}, {0.5f, 1, 1.5f}},
             Case{{.contrast = 2}, {0.25f, 0.5f, 0.75f}, {0, 0.5f, 1}},
             Case{{.contrast = 2, .ROffset = 0.25f}, {0, 0.5f, 0.5f}, {0, 0.5f, 0.5f}},
         }) {
        const Vec3 graded = Graded(settings, from);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(graded[channel], to[channel], 0.0001f) << channel;
    }
}

TEST_F(ColorGradeTest, TheSimpleGradeChangesTheFrameAsItsMatrixSays) {
    auto grade = std::make_shared<CPostProcessColorGradeSimple>();
    grade->settings = {.saturation = 0.2f, .contrast = 1.3f, .BOffset = 0.1f};
    Use({grade});
    grade->isEnabled = false;
    const Pixels plain = ShotWith("Off");
    grade->isEnabled = true;
    const Pixels graded = ShotWith("On");

    EXPECT_THAT(plain.At({48, 48}), IsColor(orange));
    // The frame holds values from 0 to 1, so the matrix result is clamped before it is compared.
    const Vec3 expected = glm::clamp(Graded(grade->settings, {0.8f, 0.4f, 0.2f}), 0.f, 1.f);
    EXPECT_THAT(graded.At({48, 48}), IsColor({expected.r, expected.g, expected.b}));
    EXPECT_THAT(graded.At({2, 2}), IsColor(Color::FromVector(Vec4(Graded(grade->settings, Vec3(0.5f)), 1))));
    EXPECT_TRUE(stack->Composer()->material->HasKeyword("_SIMPLE_COLOR_GRADE"));
    EXPECT_EQ(TakenTextures(), 0);
}

TEST_F(ColorGradeTest, TheTableGradeLooksEachColourUp) {
    // A table that swaps red and blue.
    Pixels table = CPostProcessColorGradeLUT::IdentityTable(16);
    // Four bytes make a texel, so offsets 0 and 2 are its red and blue.
    for (size_t texel = 0; texel < table.bytes.size(); texel += 4)
        std::swap(table.bytes[texel], table.bytes[texel + 2]);
    auto grade = std::make_shared<CPostProcessColorGradeLUT>();
    grade->lutTexture = std::make_shared<Texture>(table);
    Use({grade});
    grade->isEnabled = false;
    ShotWith("Off");
    grade->isEnabled = true;
    const Pixels swapped = ShotWith("On");
    EXPECT_THAT(swapped.At({48, 48}), IsColor({orange.b, orange.g, orange.r}, 0.03f));
    // Grey has equal red and blue, so the swap must leave it alone.
    EXPECT_THAT(swapped.At({2, 2}), IsColor(grey, 0.03f));

    // The table is replaced while the grade is in use, and the next shot must already follow the
    // new one.
    grade->lutTexture = std::make_shared<Texture>(CPostProcessColorGradeLUT::IdentityTable(16));
    EXPECT_THAT(ShotWith("Identity").At({48, 48}), IsColor(orange, 0.03f));
}

}  // namespace
}  // namespace OrvelEngine
