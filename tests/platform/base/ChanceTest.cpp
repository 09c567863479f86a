/*
 * Covers identifiers, random values for visuals and noise. Random draws start from a fixed seed or
 * a saved state, so their results repeat from run to run, while a new Guid is checked by its form.
 * The numeric tests look at ranges and distribution over many samples.
 */
#include "platform/base/Guid.h"
#include "platform/base/Json.h"
#include "platform/base/Noise.h"
#include "platform/base/VisualRandom.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

TEST(Guid, IsVersionFourAndComesBackFromItsText) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    EXPECT_THAT(guid.ToString(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-.{12}"));
    EXPECT_EQ(FromJson<Guid>(ToJson(guid)), guid);
    // Text without dashes and in capitals is accepted, but written back in the dashed lower-case
    // form.
    EXPECT_EQ(Guid::Parse("0F8FAD5BD9CB469FA16570867728950E")->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165+70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950g"})
        EXPECT_EQ(Guid::Parse(bad), std::nullopt) << bad;
}

TEST(VisualRandom, GoesOnWhereItWasSaved) {
    const VisualRandom::State state = VisualRandom::Save();
    const float next = VisualRandom::Value();
    // Seeding and drawing in between move the generator away, so that Restore has something to
    // undo.
    VisualRandom::Seed(3);
    VisualRandom::Value();
    VisualRandom::Restore(state);
    EXPECT_EQ(VisualRandom::Value(), next);
}

TEST(VisualRandom, FillsItsRangesAndStaysInThem) {
    VisualRandom::Seed(1);
    std::set<int> upwards, downwards;
    int inInnerQuarter = 0;
    for (int i = 0; i < 2000; ++i) {
        upwards.insert(VisualRandom::Range(-1, 2));
        // The first bound is included and the second is not, in either direction: 2 and 1, but not
        // 0.
        downwards.insert(VisualRandom::Range(2, 0));
        // Half the radius encloses a quarter of the area, so about 500 of 2000 evenly spread
        // points fall inside.
        inInnerQuarter += glm::length(VisualRandom::InsideUnitCircle()) < 0.5f;
        // The width of this range does not fit an int.
        ASSERT_LT(VisualRandom::Range(INT32_MIN, INT32_MAX), INT32_MAX);
        ASSERT_NEAR(glm::length(VisualRandom::OnUnitSphere()), 1, 1e-5f);
    }
    EXPECT_THAT(upwards, ElementsAre(-1, 0, 1));
    EXPECT_THAT(downwards, ElementsAre(1, 2));
    EXPECT_NEAR(inInnerQuarter, 500, 60);
}

TEST(PerlinNoise, IsSmoothAndUsesMostOfItsRange) {
    float least = 1, most = 0;
    for (float x = -50; x < 50; x += 0.01f) {
        const float value = PerlinNoise(x, x * 0.37f);
        ASSERT_NEAR(PerlinNoise(x + 0.01f, x * 0.37f), value, 0.02f);
        least = std::min(least, value);
        most = std::max(most, value);
    }
    EXPECT_LT(least, 0.2f);
    EXPECT_GT(most, 0.8f);
}

}  // namespace
}  // namespace Platform
