/*
 * Checks that the lucky wheel's landings, payments and challenge points follow from the day's seed
 * and the configuration. The fixture starts at seed 0 with no spins done, and a lambda plays the
 * server, keeping a copy of each claim and replying with serverAnswer. A claim names its first
 * spin and the number of spins; it pays and counts locally at once, while the server's count waits
 * for the pumped answer. A refresh of the day takes another way in: it replaces the seed without a
 * claim and has the wheel generated again.
 */
#include "game/pass/model/CPlayerDataLuckyWheel.h"

#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

// Keeps the order and number of the sounds, so a sound too many shows as clearly as a missing one.
struct CRecordingSounds final : ICurrencyGainSounds {
    void PlayBucks() override { played.emplace_back("Bucks"); }
    void PlayCoins() override { played.emplace_back("Coins"); }
    std::vector<std::string> played;
};

class LuckyWheel : public Testing::PlayerDataTest {
protected:
    LuckyWheel() {
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (request.Id() == EHit::ClaimLuckyWheelRequest) {
                // Copied, so that the test can read the claim after the request itself is gone.
                claims.push_back(*request.As<CClaimLuckyWheelRequest>());
                CClaimLuckyWheelResponse response;
                response.WheelDataDto = std::make_shared<CLuckyWheelDataDto>(serverAnswer);
                response.ModifiedData = Testing::EmptyDelta();
                return MakeHit(std::move(response));
            }
            return MakeHit(CHitResponseBase());
        };
        // The collaborators are handed over before Initialize; after both calls the wheel exists,
        // which the first test relies on.
        manager.Construct(hits, currencies, modifiedData, progress, refreshUser, &peers, &sounds);
        manager.Initialize();
    }
    // The answers read and write members of this class, so requests under way are settled before
    // those are destroyed.
    ~LuckyWheel() override { Settle(); }

    int Wallet(ECurrency currency) const { return currencies.GetCurrencyAmount(currency, EPlayerDataType::Local); }

    // The configuration's worked day: seed 0, no perfect spins.
    CPlayerDataLuckyWheel part{
        Platform::FromJson<CLuckyWheelDataDto>(R"({"Seed": 0, "ExecutedSpins": 0, "PerfectSpins": 0})")};
    // This and the sounds are handed to the manager and stand before it, so they are destroyed
    // after it.
    CPlayerDataRefreshUserManager refreshUser;
    CRecordingSounds sounds;
    CPlayerDataLuckyWheelManager manager{part};
    std::vector<CClaimLuckyWheelRequest> claims;
    CLuckyWheelDataDto serverAnswer;
};

TEST_F(LuckyWheel, TheSeedsDayLandsAndPaysAsTheConfigurationSays) {
    EXPECT_EQ(manager.MaxDailySpins(), 8);
    ASSERT_TRUE(manager.Wheel());
    std::vector<int> landings;
    for (int spin = 0; spin < 8; ++spin)
        landings.push_back(manager.Wheel()->GetReward(spin).slot);
    // The slot of each spin, counted from 0. Spins 4 and 5 both land in slot 7 and yet bring two
    // different currencies below, so the slot alone does not decide the prize.
    EXPECT_THAT(landings, ElementsAre(2, 0, 7, 2, 7, 7, 0, 1));

    // Spin 1 wins a boost, so spins 4 and 5 win the fifth and sixth amounts: 15 uncommon screws, 100 soft currency.
    const int soft = Wallet(ECurrency::SoftCurrency);
    const int uncommon = Wallet(ECurrency::UncommonScrew);
    std::vector<int> changes;
    manager.OnExecutedSpinsChange.AddListener(Platform::Unowned([&](int spins) { changes.push_back(spins); }));
    // The listener is already attached, yet changes ends up holding just the 6: setting the value
    // directly does not raise the manager's event, a claim does.
    part.ExecutedSpins.UpdateValue(4, EPlayerDataType::All);
    serverAnswer = {.Seed = 0, .ExecutedSpins = 6, .PerfectSpins = 0};
    manager.ClaimReward(4, 2);

    EXPECT_EQ(Wallet(ECurrency::SoftCurrency), soft + 100);
    EXPECT_EQ(Wallet(ECurrency::UncommonScrew), uncommon + 15);
    // One sound for two prizes: the soft currency has one, the screws have none.
    EXPECT_THAT(sounds.played, ElementsAre("Coins"));
    EXPECT_EQ(manager.ExecutedSpins(), 6);
    EXPECT_EQ(part.ExecutedSpins.ServerValue, 4);
    EXPECT_THAT(changes, ElementsAre(6));
    EXPECT_EQ(peers.challengePoints[EChallengeId::SpinOneLuckyWheel], 2);
    // Two spins give two points for single spins, but 6 of 8 is not a whole wheel. Asked with
    // count, since the brackets would create the entry.
    EXPECT_EQ(peers.challengePoints.count(EChallengeId::SpinWholeLuckyWheel), 0);

    ASSERT_TRUE(PumpUntil([&] { return part.ExecutedSpins.ServerValue == 6; }));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].StartSpin, 4);
    EXPECT_EQ(claims[0].SpinsCount, 2);
    EXPECT_EQ(claims[0].MaxDailySpins, 8);
}

TEST_F(LuckyWheel, TheLastSpinsAdvanceBothChallengesAndAnEmptyRunStillReports) {
    part.ExecutedSpins.UpdateValue(7, EPlayerDataType::All);
    // Spin 7 is the eighth and last, so 7 + 1 reaches the daily maximum and both challenges
    // advance.
    manager.ClaimReward(7, 1);
    EXPECT_TRUE(manager.AllDailySpinsExecuted());
    EXPECT_EQ(peers.challengePoints[EChallengeId::SpinOneLuckyWheel], 1);
    EXPECT_EQ(peers.challengePoints[EChallengeId::SpinWholeLuckyWheel], 1);

    std::vector<int> changes;
    manager.OnExecutedSpinsChange.AddListener(Platform::Unowned([&](int spins) { changes.push_back(spins); }));
    const int soft = Wallet(ECurrency::SoftCurrency);
    // A run of no spins pays nothing, but still raises the event and sends a claim. As the total
    // stands at 8, the whole wheel's challenge gains a second point.
    manager.ClaimReward(8, 0);
    EXPECT_EQ(Wallet(ECurrency::SoftCurrency), soft);
    EXPECT_THAT(changes, ElementsAre(8));
    EXPECT_EQ(peers.challengePoints[EChallengeId::SpinWholeLuckyWheel], 2);
    ASSERT_TRUE(PumpUntil([&] { return claims.size() == 2; }));
}

TEST_F(LuckyWheel, ADayRefreshRegeneratesTheWheelFromTheNewSeed) {
    int generated = 0;
    manager.OnLuckyWheelGenerated.AddListener(Platform::Unowned([&] { ++generated; }));
    CTransportUserInfoComplement day;
    day.WheelDataDto = std::make_shared<CLuckyWheelDataDto>(CLuckyWheelDataDto{.Seed = 1, .ExecutedSpins = 0});
    // The data is handed over first, then the event tells that it has been loaded. The two steps
    // together generate the wheel once, not twice.
    manager.SyncDayData(day);
    refreshUser.OnNewDataLoaded.Invoke();

    EXPECT_EQ(generated, 1);
    EXPECT_EQ(part.Seed.LocalValue, 1);
    // The new day comes from the server, so both values change together, unlike after a claim.
    EXPECT_EQ(part.Seed.ServerValue, 1);
    // Generated straight from the configuration, past the manager. The 8 has to match the
    // manager's daily maximum for the two wheels to be comparable.
    const CConfigLuckyWheelPreset expected = CConfigStatic::LuckyWheel().GenerateWheel({.Seed = 1, .MaxDailySpins = 8});
    for (int spin = 0; spin < 8; ++spin)
        EXPECT_EQ(manager.Wheel()->GetReward(spin).slot, expected.GetReward(spin).slot) << spin;
}

}  // namespace
}  // namespace Brinmoor
