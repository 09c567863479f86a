/*
 * Checks how a reward's value becomes a number of flying pictures, which module a currency flies
 * as, and where a flight starts. The first two are static functions tested without a stage; the
 * sources need one, since they point at rects on nodes.
 */
#include "game/ui/effects/CParticleAmounts.h"

#include "game/ui/effects/CParticlesManager.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using M = EParticleModule;

TEST(CParticleAmountsTest, CountsPicturesByTheHighestThresholdReached) {
    struct Case {
        int value;
        EParticleModule module;
        int pictures;
    };
    // Thresholds are inclusive and nothing is interpolated between them: 998 coins still give 6
    // pictures and 999 give 14. Materials fly one picture a unit up to ten, so 9 gives 9 and 400
    // gives 10.
    const Case cases[] = {
        {0, M::SoftCurrency, 0},
        {1, M::SoftCurrency, 6},
        {998, M::SoftCurrency, 6},
        {999, M::SoftCurrency, 14},
        {50000, M::HardCurrency, 60},
        {12000, M::HardCurrency, 60},
        {11999, M::HardCurrency, 42},
        {1, M::HardCurrencySplash, 25},
        {900, M::HardCurrencySplash, 25},
        {9, M::Materials, 9},
        {10, M::Materials, 10},
        {400, M::Materials, 10},
        {0, M::Exp, 0},
        {100, M::Exp, 11},
        {20, M::GoldKeys, 10},
        // A module without a row of its own counts as `None`, and every screw as a common one.
        {999, M::SpecialItems, 10},
        {3999, M::RareScrew, 18},
        {5, M::LeaguePoints, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CParticleAmounts::Convert(c.value, c.module), c.pictures)
            << c.value << " " << Platform::EnumName(c.module);
    // Compares two screws with each other instead of with fixed numbers, so the steps may change
    // as long as both share them.
    for (int value : {1, 998, 4000, 60000})
        EXPECT_EQ(CParticleAmounts::Convert(value, M::LegendaryScrew),
                  CParticleAmounts::Convert(value, M::CommonScrew));
}

TEST(CParticleAmountsTest, MapsWalletCurrenciesToTheirModules) {
    EXPECT_EQ(CParticleAmounts::CurrencyToParticles(ServerData::ECurrency::SoftKey), M::SilverKeys);
    EXPECT_EQ(CParticleAmounts::CurrencyToParticles(ServerData::ECurrency::EpicScrew), M::EpicScrew);
    // Captures the log around the unmapped currency, which must report exactly one error and fall
    // back to None.
    Testing::LogCapture log;
    EXPECT_EQ(CParticleAmounts::CurrencyToParticles(ServerData::ECurrency::None), M::None);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Wrong currency type: None")));
}

class CParticleSourcesTest : public Testing::StageTest {
protected:
    Platform::RectTransform& Rect(std::string name) {
        return Platform::RectTransform::Of(Platform::Node::Create(std::move(name)));
    }
};

TEST_F(CParticleSourcesTest, RemembersWhereEachFlightStarts) {
    Platform::RectTransform& shop = Rect("Shop");
    Platform::RectTransform& offer = Rect("Offer");
    // The rect given here is the fallback for each module without an entry of its own, as None and
    // Exp show.
    CParticleSourcePositions sources(&shop);
    EXPECT_EQ(sources.GetSourceForParticle(M::None), &shop);
    CParticleSourcePositions other;
    other.Add(M::GoldKeys, &offer);
    // Brings in the entry for gold keys; the other set has no fallback, and the shop remains the
    // one in use.
    sources.Merge(other);
    // A currency is looked up through its module: HardKey finds the entry added for GoldKeys.
    EXPECT_EQ(sources.GetSourceForParticle(ServerData::ECurrency::HardKey), &offer);
    EXPECT_EQ(sources.GetSourceForParticle(M::Exp), &shop);

    CRewardsParticleSource rewards;
    // A material that was never added gives an entry with the id None, not a failure.
    EXPECT_EQ(rewards.GetParticles(ServerData::EMaterialId::Coal).MaterialId, ServerData::EMaterialId::None);
    rewards.AddMaterialsParticles({ServerData::EMaterialId::Coal, &offer});
    EXPECT_EQ(rewards.GetParticles(ServerData::EMaterialId::Coal).ParticleSource.Get(), &offer);
}

}  // namespace
}  // namespace Brinmoor
