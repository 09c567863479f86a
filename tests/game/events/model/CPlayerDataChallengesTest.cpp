/*
 * Plays a challenges manager against a pretend server and checks what progress, claims, discards
 * and updates do to the challenge list, the wallet and the story goals. The fixture's `answer`
 * stands for the server: it notes each request's id in `sent` and replies with an empty delta, so
 * the values under test come from the manager's own prediction. Only the time of the next free
 * discard travels back in an answer, so tests that look at it wait for the exchange first. Tests
 * open and close the event's gate by writing the fields of a fake live event that the manager
 * holds.
 */
#include "game/events/model/CPlayerDataChallenges.h"

#include "game/pass/model/CPlayerDataTransportPass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

// Locked is simply the reverse of running here, so a test flips one field to move the event
// between its two states. The time of a discard answer lands in `nextFree`, where a test can see
// it arrive.
struct CFakeLiveEvent final : ILiveEventChallenges {
    bool IsPremiumEnabled() const override { return premium; }
    bool IsEventRunningAndUnlocked() const override { return running; }
    bool IsLocked() const override { return !running; }
    int64_t NextAvailableChallengeDiscardTime() const override { return nextFree; }
    void EventChallengeDiscarted() override { ++freeDiscards; }
    void SyncNextDiscardTime(int64_t time) override { nextFree = time; }

    bool premium = false;
    bool running = true;
    int64_t nextFree = 0;
    int freeDiscards = 0;
};

// Every challenge carries the same rewards, so an ordinary claim is worth 10 soft currency and a
// doubled one 20. An unlock time of 0 lies in the past, which makes a challenge open unless the
// caller says otherwise.
CChallengeDto Challenge(std::string guid, EChallengeId id, EChallengeType type, int progress, int target,
                        int64_t unlock = 0) {
    return {.Id = id,
            .Type = type,
            .Guid = std::move(guid),
            .ProgressPoints = progress,
            .TargetProgressPoints = target,
            .UnlockTime = unlock,
            .Rewards = {{ECurrency::SoftCurrency, 10}, {ECurrency::TransportToken, 60}}};
}

class Challenges : public Testing::PlayerDataTest {
protected:
    Challenges() {
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            sent.push_back(request.Id());
            if (request.Id() == EHit::ClaimChallengeRequest) {
                CClaimChallengeResponse response;
                response.NewData = Testing::EmptyDelta();
                return MakeHit(std::move(response));
            }
            // Whatever is not a claim is answered as a discard, so a test that sends a third kind
            // of request needs its own branch here.
            CHitDiscardChallengeResponse response;
            response.NewData = Testing::EmptyDelta();
            response.NextAvailableChallengeDiscardTime = 7777;
            return MakeHit(std::move(response));
        };
        // Progress counts from level 8, so every test starts with that gate open and lowers the
        // level itself when it wants it shut.
        playerData.Progress().Level.UpdateValue(8, EPlayerDataType::All);
        // The pass and the challenges manager are handed to each other, so both are constructed
        // before either is initialized.
        pass.Construct(hits, &manager, currencies, progress, nullptr, queuedRewards, modifiedData, nullptr);
        manager.Construct(hits, pass, progress, modifiedData, &peers, nullptr, currencies, refreshUser, &event);
        pass.Initialize();
        manager.Initialize();
        // The listener joins after Initialize, so `updates` starts from zero whatever the set-up
        // raised.
        manager.OnChallengeUpdated.AddListener(Platform::Unowned([this] { ++updates; }));
    }
    // `answer` captures this fixture and writes to `sent`, which is destroyed before the base
    // class, so outstanding messages are dealt with while the members still exist.
    ~Challenges() override { Settle(); }

    // The challenge must be listed, as the result of the lookup is used without a check. It reads
    // the local value, which shows a prediction before the server has answered.
    int Progress(const std::string& guid) const { return manager.GetChallenge(guid)->Data->ProgressPoints.LocalValue; }
    int Wallet(ECurrency currency) const { return currencies.GetCurrencyAmount(currency, EPlayerDataType::Local); }

    // The three dailies are d1, d2 and sp, and sp itself counts daily claims. "later" unlocks at
    // the largest possible time, so it stays locked in every test.
    CPlayerDataChallenges part{
        CChallengesDto{.ActiveChallenges = {
                           Challenge("d1", EChallengeId::UpgradeAnyVehicle, EChallengeType::Daily, 0, 3),
                           Challenge("d2", EChallengeId::WatchAd, EChallengeType::Daily, 1, 2),
                           Challenge("sp", EChallengeId::CompleteAnyDailyChallenge, EChallengeType::Daily, 0, 2),
                           Challenge("e1", EChallengeId::UpgradeAnyVehicle, EChallengeType::Event, 0, 5),
                           Challenge("all", EChallengeId::CompleteAllDailyChallenges, EChallengeType::Seasonal, 0, 3),
                           Challenge("later", EChallengeId::UpgradeAnyVehicle, EChallengeType::Seasonal, 0, 5,
                                     std::numeric_limits<int64_t>::max()),
                       }}};
    CPlayerDataTransportPass passPart{CTransportPassDto{.SeasonId = 4}};
    CPlayerDataTransportPassManager pass{passPart};
    CPlayerDataRefreshUserManager refreshUser;
    CFakeLiveEvent event;
    // Members are built in the order of declaration, so `part` has to stand above the manager that
    // is made from it.
    CPlayerDataChallengesManager manager{part};
    std::vector<EHit> sent;
    int updates = 0;
};

TEST_F(Challenges, ProgressCountsFromLevelEightUpToTheTargetWhereTheGateIsOpen) {
    playerData.Progress().Level.UpdateValue(7, EPlayerDataType::All);
    manager.AddChallengeProgress(EChallengeId::UpgradeAnyVehicle, 1);
    EXPECT_EQ(Progress("d1"), 0);
    EXPECT_EQ(updates, 0);

    playerData.Progress().Level.UpdateValue(8, EPlayerDataType::All);
    // One call feeds every open challenge with this id but raises a single update: d1 stops at its
    // target of 3, while e1 takes all 4 of its possible 5.
    manager.AddChallengeProgress(EChallengeId::UpgradeAnyVehicle, 4);
    EXPECT_EQ(Progress("d1"), 3) << "never beyond the target";
    EXPECT_EQ(Progress("e1"), 4) << "the event runs";
    EXPECT_EQ(Progress("later"), 0) << "still locked";
    EXPECT_EQ(updates, 1);

    event.running = false;
    // Nothing can move here, since d1 is full, e1 is shut and "later" is locked, yet the call
    // still raises the second update because challenges with this id exist.
    manager.AddChallengeProgress(EChallengeId::UpgradeAnyVehicle, 1);
    EXPECT_EQ(Progress("e1"), 4);
    EXPECT_EQ(manager.ActiveChallenges(EChallengeType::Event), 0);
    manager.AddChallengeProgress(EChallengeId::ClaimDailyDeal, 1);
    EXPECT_EQ(updates, 2) << "an id without a challenge raises nothing";
}

TEST_F(Challenges, EveryDeltaRaisesTheUpdateAlsoWithNoChallengeListed) {
    manager.SyncModifiedData(*Testing::EmptyDelta());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Progress("d2"), 1) << "and changes nothing";
}

TEST_F(Challenges, ADailyClaimPaysOnceDoubledAndCountsTheDailyGoals) {
    // Brings d2 from 1 to its target of 2, which makes it claimable.
    manager.AddChallengeProgress(EChallengeId::WatchAd, 1);
    const int soft = Wallet(ECurrency::SoftCurrency);
    manager.ClaimChallenge("d2", true);
    manager.ClaimChallenge("d2", true);
    EXPECT_EQ(Wallet(ECurrency::SoftCurrency), soft + 20) << "twice the reward, once";
    EXPECT_EQ(Progress("sp"), 1);
    EXPECT_EQ(Progress("all"), 0) << "d1 is still short, so not all are complete";
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::CompleteDailyChallenge], 1);
    // Of the dailies, d2 is already claimed, d1 stands at 0 of 3 and sp at 1 of 2, so none is left
    // to claim.
    EXPECT_EQ(manager.ChallengesToClaim(EChallengeType::Daily), 0);
    manager.ClaimChallenge("d1", false);
    EXPECT_EQ(Wallet(ECurrency::SoftCurrency), soft + 20) << "d1 is short: its claim pays nothing";
    EXPECT_EQ(Progress("sp"), 1);

    manager.AddChallengeProgress(EChallengeId::UpgradeAnyVehicle, 3);
    // The order inside the claim matters: sp first rises to 2 of 2, and only then are the dailies
    // compared with their targets. With d1 at 3 of 3 and d2 at 2 of 2 all are complete, so "all"
    // gains its first point.
    manager.ClaimChallenge("d1", false);
    EXPECT_EQ(Progress("sp"), 2);
    EXPECT_TRUE(manager.AreAllChallengesCompleted(EChallengeType::Daily));
    EXPECT_EQ(Progress("all"), 1) << "this claim completes the special one, which counts as complete at once";
    manager.ClaimChallenge("sp", false);
    EXPECT_EQ(Progress("all"), 2) << "every daily claim counts while all dailies stand at their target";
    // The requests are those for d2, d1 and sp; the repeated claim and the one that came too early
    // pay nothing.
    ASSERT_TRUE(PumpUntil([&] { return sent.size() == 3; }));
}

TEST_F(Challenges, AClaimedOrDiscardedEventChallengeNeverComesBackFromAnUpdate) {
    manager.AddChallengeProgress(EChallengeId::UpgradeAnyVehicle, 5);
    manager.ClaimChallenge("e1", false);
    EXPECT_FALSE(manager.GetChallenge("e1"));

    const std::vector<CChallengeDto> replacement = {
        Challenge("e2", EChallengeId::WatchAd, EChallengeType::Event, 0, 3)};
    manager.Update(replacement, EPlayerDataType::Remote);
    ASSERT_TRUE(manager.GetChallenge("e2")) << "the server's replacement joins";
    event.nextFree = 0;
    manager.DiscardChallenge("e2", false, false);
    EXPECT_EQ(event.freeDiscards, 1);
    EXPECT_FALSE(manager.GetChallenge("e2"));
    // Such a list can be on its way from the server before it has handled the claim and the
    // discard, so it still names e1 and e2. The manager has to remember both guids to keep them
    // out.
    const std::vector<CChallengeDto> inFlight = {
        Challenge("e1", EChallengeId::UpgradeAnyVehicle, EChallengeType::Event, 5, 5),
        Challenge("e2", EChallengeId::WatchAd, EChallengeType::Event, 0, 3),
        Challenge("e3", EChallengeId::WatchAd, EChallengeType::Event, 0, 3)};
    manager.Update(inFlight, EPlayerDataType::Remote);
    EXPECT_FALSE(manager.GetChallenge("e1")) << "claimed in this session";
    EXPECT_FALSE(manager.GetChallenge("e2")) << "discarded in this session";
    EXPECT_TRUE(manager.GetChallenge("e3")) << "a new one joins";
    ASSERT_TRUE(PumpUntil([&] { return event.nextFree == 7777; }));
}

TEST_F(Challenges, ADiscardWhoseAnswerLacksItsChangesTakesNothingElseFromIt) {
    // The new lambda refers to this local copy, so the test must settle before it returns. It also
    // casts each answer to a discard response, so no other request may be sent here.
    const auto whole = answer;
    answer = [&whole](const CAnyHit& request) {
        std::shared_ptr<CAnyHit> response = whole(request);
        response->As<CHitDiscardChallengeResponse>()->NewData->CityHall = nullptr;
        return response;
    };
    event.nextFree = 0;
    const ::Testing::LogCapture log;
    manager.DiscardChallenge("e1", false, false);
    // Without waiting, the time below would still be 0 merely because no answer had come; a whole
    // answer would have set 7777.
    Settle();
    EXPECT_EQ(sent, std::vector{EHit::DiscardChallengeRequest});
    EXPECT_EQ(event.nextFree, 0) << "the next free discard's time came with the refused answer";
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("city hall")));
}

TEST_F(Challenges, APaidDiscardWhileTheFreeOneIsAvailableIsRefused) {
    event.nextFree = hits.ServerTime().EpochTime - 1;  // past: the free discard is there
    const int hard = Wallet(ECurrency::HardCurrency);
    const ::Testing::LogCapture log;
    // Either flag alone asks for a paid discard, and each of the two calls logs one error.
    manager.DiscardChallenge("e1", false, true);
    manager.DiscardChallenge("e1", true, false);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(manager.GetChallenge("e1"));
    EXPECT_EQ(Wallet(ECurrency::HardCurrency), hard);
    EXPECT_EQ(event.freeDiscards, 0);
}

TEST_F(Challenges, AFinishedContractRaisesTheStorysGoalsAtEveryLevelAndTheChallengesFromLevelEight) {
    playerData.Progress().Level.UpdateValue(3, EPlayerDataType::All);
    // One casual contract advances two story goals, the general one and the one for the actual
    // region.
    manager.OnContractFinished(SFinishedContract{.Type = EContractType::Casual, .Region = ERegion::Region1});
    manager.OnContractFinished(SFinishedContract{.Type = EContractType::Vip, .Region = ERegion::Region2});
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::CompleteCasualContract], 1);
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::CompleteCasualContractInActualRegion], 1);
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::CompleteVipContract], 1);
    EXPECT_EQ(updates, 0) << "no challenge below level 8";

    const CChallengeDto any = Challenge("any", EChallengeId::CompleteAnyContract, EChallengeType::Daily, 0, 5);
    // The challenge joins while the level is still 3, so only the contract finished at level 8
    // counts for it.
    manager.Update(std::span(&any, 1), EPlayerDataType::Remote);
    playerData.Progress().Level.UpdateValue(8, EPlayerDataType::All);
    manager.OnContractFinished(SFinishedContract{.Type = EContractType::League});
    EXPECT_EQ(Progress("any"), 1);
}

TEST_F(Challenges, SortsByUnlockTimeKeepingTheOrderOfEqualTimes) {
    CChallengeDecorators sorted;
    // The last in time is put first, and the other three share unlock time 0, so only a stable
    // sort gives the expected order.
    for (const char* guid : {"later", "d1", "d2", "sp"})
        sorted.push_back(manager.GetChallenge(guid));
    CPlayerDataChallengesManager::SortChallengesByUnlockTime(sorted);
    std::vector<std::string> order;
    for (const auto& decorator : sorted)
        order.push_back(decorator->Data->Guid);
    EXPECT_THAT(order, ElementsAre("d1", "d2", "sp", "later"));
}

}  // namespace
}  // namespace Brinmoor
