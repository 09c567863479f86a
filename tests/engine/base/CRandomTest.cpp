/*
 * Pins the number generators and the two kinds of chance check that games draw from. Seeded draws
 * are compared with literal sequences, so a change in the algorithm, or in how many samples a call
 * uses up, shows at once. The shared generators keep state across tests, so the statistical tests
 * call ReseedAll first, which makes their tolerances give the same answer on every run.
 */
#include "engine/base/CRandom.h"

#include "engine/base/CSharedRandom.h"
#include "engine/base/CThreadSafeRandom.h"
#include "engine/base/CUniformRandomDistribution.h"
#include "engine/base/CWeightedProbability.h"
#include "platform/base/Guid.h"
#include "platform/base/VisualRandom.h"

#include <gmock/gmock.h>

namespace OrvelEngine {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// A fresh generator for each call makes the list depend on the arguments alone.
std::vector<int> Draws(int seed, int count, int min, int max) {
    CRandom random(seed);
    std::vector<int> draws(count);
    std::ranges::generate(draws, [&] { return random.Next(min, max); });
    return draws;
}

TEST(CRandom, GivesTheAgreedSequences) {
    EXPECT_THAT(Draws(0, 3, 0, INT32_MAX), ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_THAT(Draws(42, 3, 0, INT32_MAX), ElementsAre(1434747710, 302596119, 269548474));
    // These are the draws above scaled to the range: 1559595546 / INT32_MAX is 0.726, which gives
    // 72.
    EXPECT_THAT(Draws(0, 5, 0, 100), ElementsAre(72, 81, 76, 55, 20));
    EXPECT_THAT(Draws(42, 5, 0, 100), ElementsAre(66, 14, 12, 52, 16));
    // The width of this range does not fit an int. The results follow the first and third plain
    // draws for seed 0, so each one uses up two samples.
    EXPECT_THAT(Draws(0, 2, INT32_MIN, INT32_MAX), ElementsAre(-1559595548, 1649316165));
    EXPECT_EQ(Draws(1, 200, 0, 1000), Draws(-1, 200, 0, 1000));
    // INT32_MIN has no positive counterpart in an int, so it shares the sequence of INT32_MAX.
    EXPECT_EQ(Draws(INT32_MIN, 200, 0, 1000), Draws(INT32_MAX, 200, 0, 1000));

    CRandom random(0);
    EXPECT_EQ(random.NextDouble(), 0.7262432699679598);
    EXPECT_EQ(random.NextDouble(), 0.8173253595909687);
}

TEST(CRandom, AnEmptyRangeDrawsAndABadOneDoesNot) {
    CRandom random(0);
    EXPECT_THROW(random.Next(3, 2), std::out_of_range);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    EXPECT_EQ(random.Next(5, 5), 5);
    // 81 is the second value for seed 0: the empty range used up the first, 72, and the two
    // refused calls used none.
    EXPECT_EQ(random.Next(100), 81);
}

TEST(CSharedRandom, OneSeedRepeatsTheWholeRun) {
    const auto run = [](int seed) {
        CSharedRandom::ReseedAll(seed);
        return std::tuple(CThreadSafeRandom::NextDouble(), VisualRandom::Value(), Guid::New());
    };
    const auto first = run(7);
    // The run with seed 8 also moves every generator on, so the next line passes only if reseeding
    // really rewinds them.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(CSharedRandom("one")->NextDouble(), CSharedRandom("other")->NextDouble());
}

struct CPrize : CWeightedProbability::IItem {
    CPrize(std::string name, int weight) : name(std::move(name)), weight(weight) {}
    std::string Name() const override { return name; }
    int WeightedProbability() const override { return weight; }

    std::string name;
    int weight;
};

TEST(CWeightedProbability, PicksInProportionAmongThoseThatQualify) {
    CSharedRandom::ReseedAll(1);
    const std::vector<CPrize> prizes = {{"never", 0}, {"rare", 1}, {"barred", 50}, {"common", 3}};
    std::map<std::string, int> picks;
    for (int i = 0; i < 4000; ++i)
        ++picks[CWeightedProbability::GetRandomItem(prizes, [](const CPrize& p) { return p.weight < 50; })->name];
    // The sum leaves no room for "never", whose weight is 0, or for "barred", which the filter
    // rejects.
    EXPECT_EQ(picks["rare"] + picks["common"], 4000);
    // The weights that qualify add up to 0 + 1 + 3 = 4, so "rare" is due a quarter of 4000.
    EXPECT_NEAR(picks["rare"], 1000, 100);
}

TEST(CWeightedProbability, FallsBackOrFailsOnBadWeights) {
    const auto pick = [](std::vector<CPrize> prizes) {
        return CWeightedProbability::GetRandomItem(prizes, {"default", 0}, &CPrize::name, &CPrize::weight).name;
    };
    EXPECT_EQ(pick({{"a", 0}, {"b", 0}}), "default");
    EXPECT_THAT([&] { pick({{"a", 1}, {"b", -1}}); },
                ThrowsMessage<std::invalid_argument>(StrEq("Vazena pravdepodobnost b je mensi nez nula!")));
    // The second weight already takes the sum past INT32_MAX, which must throw and not wrap to a
    // negative total.
    EXPECT_THROW(pick({{"a", INT32_MAX}, {"b", INT32_MAX}, {"c", 5}}), std::overflow_error);
}

TEST(CUniformRandomDistribution, KeepsTheRateWithoutLongStreaks) {
    CSharedRandom::ReseedAll(1);
    CUniformRandomDistribution luck;
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        hits += luck.Check(0.25);
        ASSERT_LT(luck.ChecksCount, 12);  // the twelfth check is certain
    }
    // A quarter of 20000 checks is 5000, so cutting off long streaks must not raise the overall
    // rate.
    EXPECT_NEAR(hits, 5000, 150);
}

TEST(CUniformRandomDistribution, TheCountCanForceAHit) {
    CUniformRandomDistribution luck;
    EXPECT_TRUE(luck.Check(7.0));
    EXPECT_FALSE(luck.Check(-1.0, 2));
    EXPECT_TRUE(luck.Check(0.0, 2, false));
    // With false as the last argument, the hit leaves the count at the 2 it was given.
    EXPECT_EQ(luck.ChecksCount, 2);
}

}  // namespace
}  // namespace OrvelEngine
