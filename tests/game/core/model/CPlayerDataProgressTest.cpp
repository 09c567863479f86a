/*
 * Checks experience, level claims, tutorial steps and custom flags, where a value has a local copy
 * that the player sees and a server copy that follows the answers. `Progress` wires a recorder and
 * a fake tutorial to the manager and answers its claims; tests either call the manager and read
 * what was recorded, or write the player data first to choose a starting point. `CustomFlags` does
 * the same for the flags, with an answer that echoes the request unless a test overrides it. Both
 * settle the traffic before their members go.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <array>

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

// Plays both interfaces, which is why its address is passed to Construct twice.
struct CRecordingScreens final : IProgressScreens, IMaterialsGains {
    void AddExp(int gain, CParticleSource) override { gains.push_back(gain); }
    void PlayLevelRewardSound(ECurrency currency) override { sounds.push_back(currency); }
    void LoadNewRegion() override { ++reloads; }
    // Adds up per material; a material seen for the first time starts at 0.
    void AddMaterial(EMaterialId material, int amount, CParticleSource) override { materials[material] += amount; }
    std::vector<int> gains;
    std::vector<ECurrency> sounds;
    std::map<EMaterialId, int> materials;
    int reloads = 0;
};

struct CFakeTutorial final : ITutorialContext {
    bool IsCommentatorShown() const override { return commentator; }
    bool IsHighlightActive() const override { return false; }
    // A contract without an entry counts as Absent, so a test sets up just the contracts it is
    // about.
    EStoryContractState StoryContractState(EStoryContract contract) const override {
        const auto state = story.find(contract);
        return state == story.end() ? EStoryContractState::Absent : state->second;
    }
    bool commentator = false;
    std::map<EStoryContract, EStoryContractState> story;
};

class Progress : public Testing::PlayerDataTest {
protected:
    Progress() {
        progress.Construct(hits, currencies, modifiedData, &xpBar, &peers, &xpBar, &tutorial);
        answer = [](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            // A claim is answered with level 2 whatever level was asked for. The empty delta is
            // still needed, because an answer whose delta lacks a required section is refused.
            if (request.As<CHitClaimLevelRequest>()) {
                CHitClaimLevelResponse response;
                response.Currencies = Testing::EmptyDelta();
                response.PlayerProgress.Level = 2;
                return MakeHit(std::move(response));
            }
            return MakeHit(CHitResponseBase());
        };
        // Keeps every level event in order, so a test can tell one level-up from two.
        progress.OnLevelChanged.AddListener(Platform::Unowned([this](int level) { levels.push_back(level); }));
    }
    ~Progress() override { Settle(); }

    // Replaces the local and the server copy together and goes past the manager, so no level event
    // is raised and nothing is added to `levels`.
    void StartAt(int level, int xp) {
        playerData.Progress().Level = CDataInt(level);
        playerData.Progress().Xp = CDataInt(xp);
    }
    // Thresholds are read from the config, so the tests hold for whatever numbers its level table
    // has.
    static int Needed(int level) { return CConfigStatic::Profile().GetXpNeededForNextLevel(level); }

    CRecordingScreens xpBar;
    CFakeTutorial tutorial;
    std::vector<int> levels;
};

TEST_F(Progress, ExperienceGainsAtMostOneLevelPerCall) {
    const int needed = Needed(5);
    StartAt(5, needed - 10);
    // Ten points fill level 5 and the other 20 carry over into level 6.
    progress.AddXp(30);
    EXPECT_EQ(progress.Level(), 6);
    EXPECT_EQ(progress.Xp(), 20);

    StartAt(5, needed - 10);
    // Ten points fill level 5. The Needed(6) + 5 that remain would fill level 6 as well, but one
    // call gives one level, so the whole rest stays as experience above the bar's end.
    progress.AddXp(10 + Needed(6) + 5);
    EXPECT_EQ(progress.Level(), 6);
    EXPECT_EQ(progress.Xp(), Needed(6) + 5);
    EXPECT_THAT(levels, ElementsAre(6, 6));
    // The bar is told the full gain, including the part that crossed the level border.
    EXPECT_THAT(xpBar.gains, ElementsAre(30, 10 + Needed(6) + 5));
    EXPECT_EQ(playerData.Progress().Xp.ServerValue, needed - 10);  // local only
}

TEST_F(Progress, TheLastLevelsBarNeverFills) {
    const int needed = Needed(CConfigStaticProfile::MAX_LEVEL);
    StartAt(CConfigStaticProfile::MAX_LEVEL, needed - 10);
    // The last level stops one point short of full. From needed - 10 to needed - 1 is 9, so the
    // bar hears 9 and not 100, and no level event follows.
    progress.AddXp(100);
    EXPECT_EQ(progress.Xp(), needed - 1);
    EXPECT_THAT(xpBar.gains, ElementsAre(9));
    EXPECT_TRUE(levels.empty());
}

TEST_F(Progress, AProgressRecordWritesOnlyTheCopiesItIsGiven) {
    CPlayerDataProgressDto dto;
    dto.Level = 3;
    dto.LastSeenLevel = 2;
    dto.Xp = 40;
    dto.HighestUnlockedRegion = ERegion::Region2;
    dto.ClaimedContainersCount = 4;
    // Filled in on purpose: the record carries a tutorial state, and the last check shows that the
    // manager does not take it over.
    dto.TutorialStates.TutorialStateGlobal = ETutorialState::Done;
    progress.UpdatePlayerProgress(dto, EPlayerDataType::Remote);

    const CPlayerDataProgress& part = playerData.Progress();
    EXPECT_EQ(part.Level.ServerValue, 3);
    // The local level keeps the new player's 1, because the update was for the remote copies.
    EXPECT_EQ(part.Level.LocalValue, 1);
    EXPECT_EQ(part.HighestUnlockedRegion.ServerValue, ERegion::Region2);
    // The count read through the manager follows the record even though the update named the
    // remote copies.
    EXPECT_EQ(progress.ClaimedContainersCount(), 4);
    EXPECT_EQ(progress.TutorialState(), ETutorialState::None);  // tutorial steps are not the record's to set
}

TEST_F(Progress, EachTutorialStepRaisesOnlyItsOwnEvent) {
    std::vector<std::string> events;
    progress.OnTutorialStateChanged.AddListener(Platform::Unowned([&] { events.push_back("global"); }));
    progress.OnTutorialStateVehicleUpgradeChanged.AddListener(Platform::Unowned([&] { events.push_back("vehicle"); }));
    progress.OnTutorialStateCityBuildingUpgradeChanged.AddListener(
        Platform::Unowned([&] { events.push_back("city"); }));

    progress.SetTutorialState(ETutorialState::FirstDispatcherOnTheWay);
    progress.SetTutorialStateStateVehicleUpgrade(ETutorialStateVehicleUpgrade::Started);
    progress.SetTutorialStateCityBuilding(ETutorialStateCityBuilding::RoadBuilded);
    // Nobody listens for the transport pass and league steps here; setting them must not reach any
    // of the three listeners above.
    progress.SetTutorialStateStateTransportPass(ETutorialStateTransportPass::Started);
    progress.SetTutorialStateLeagues(ETutorialStateLeagues::Done);

    EXPECT_THAT(events, ElementsAre("global", "vehicle", "city"));
    EXPECT_EQ(progress.TutorialStateLeagues(), ETutorialStateLeagues::Done);
}

TEST_F(Progress, ObserversThatLeaveDuringALevelUpStillHearIt) {
    // Each observer removes the other while it is being told, so whichever comes first takes the
    // other off the list before its turn.
    struct CObserver final : ILevelUpObserver {
        void OnLevelUp(int level) override {
            heard.push_back(level);
            if (other)
                manager->UnsubscribeFromLevelUp(*other);
        }
        CPlayerDataProgressManager* manager = nullptr;
        ILevelUpObserver* other = nullptr;
        std::vector<int> heard;
    };
    CObserver first, second;
    first.manager = second.manager = &progress;
    first.other = &second;
    second.other = &first;
    progress.SubscribeForLevelUp(first);
    progress.SubscribeForLevelUp(second);
    // A second subscription of the same observer adds nothing: `first` hears the level once.
    progress.SubscribeForLevelUp(first);
    // A round must reach everyone who was subscribed when it began. Walking the live list would
    // skip `second`, which `first` has just removed.
    progress.NotifyOnLevelUp(4);
    EXPECT_THAT(first.heard, ElementsAre(4));
    EXPECT_THAT(second.heard, ElementsAre(4));
}

TEST_F(Progress, ObserversHearALevelUpInTheOrderTheySubscribedWhereverTheyLie) {
    struct CObserver final : ILevelUpObserver {
        void OnLevelUp(int) override { order->push_back(name); }
        std::vector<char>* order = nullptr;
        char name = 0;
    };
    std::vector<char> order;
    std::array<CObserver, 3> observers;  // subscribed from the highest address down
    for (size_t i = 0; i < observers.size(); ++i) {
        observers[i].order = &order;
        observers[i].name = char('a' + i);
        // The first pass subscribes observers[2], the last observers[0]. The names are complete by
        // the time of the call, so subscription order gives c, b, a, while an order by address
        // would give a, b, c.
        progress.SubscribeForLevelUp(observers[observers.size() - 1 - i]);
    }
    progress.NotifyOnLevelUp(2);
    EXPECT_THAT(order, ElementsAre('c', 'b', 'a'));
}

TEST_F(Progress, ClaimingALevelGrantsItsRewardAtOnceAndTellsTheObserversUnlessARegionOpens) {
    struct CObserver final : ILevelUpObserver {
        void OnLevelUp(int level) override { heard.push_back(level); }
        std::vector<int> heard;
    } observer;
    progress.SubscribeForLevelUp(observer);
    const auto& reward = CConfigStatic::Profile().GetLevelReward(2);
    // The amount before the claim, so that the reward shows as a difference whatever a new player
    // starts with.
    const int soft = currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);

    progress.RequestClaimLevel(ERegion::Region1, 2);

    // These checks run without pumping: the seen level, the observers and the reward may not wait
    // for the server.
    EXPECT_EQ(progress.LastSeenLevel(), 2);
    EXPECT_THAT(observer.heard, ElementsAre(2));
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local),
              soft + reward.SoftCurrency);
    // The sound belongs to a reward of soft or hard currency; a level whose reward has neither
    // stays silent.
    EXPECT_EQ(xpBar.sounds.empty(), reward.SoftCurrency == 0 && reward.HardCurrency == 0);
    EXPECT_EQ(peers.challengePoints[EChallengeId::ClaimNewLevel], 1);
    // The server's level comes from the answer's progress record. Waiting for it first gives the
    // reload and waiting-screen checks below their meaning.
    ASSERT_TRUE(PumpUntil([&] { return playerData.Progress().Level.ServerValue == 2; }));
    EXPECT_EQ(xpBar.reloads, 0);
    EXPECT_EQ(peers.waitingShown, 0);
}

TEST_F(Progress, AClaimThatOpensARegionReloadsOnceTheServerHasAnsweredEvenWhenItsDeltaIsRefused) {
    int level = 1;
    // Ends with `level + 1` as the first level that leaves Region1. If Region2 opened at level 8,
    // the loop would stop at 7 and the test would claim level 8.
    while (CConfigStatic::Regions().GetMaxRegion(level + 1) == ERegion::Region1)
        ++level;
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused delta" : "whole delta");
        // The first pass leaves the region open and one reload counted, so both passes need the
        // same starting point restored.
        xpBar.reloads = 0;
        playerData.Progress().LastSeenLevel = CDataInt(level);
        playerData.Progress().HighestUnlockedRegion = CDataEnum<ERegion>(ERegion::Region1);
        // `refused` is copied in, because `answer` keeps this callback after the loop variable is
        // gone.
        answer = [refused](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            CHitClaimLevelResponse response;
            response.Currencies = Testing::EmptyDelta();
            if (refused)
                response.Currencies->CityHall = nullptr;  // a delta without a required section is refused
            response.PlayerProgress.Level = 2;
            return request.As<CHitClaimLevelRequest>() ? MakeHit(std::move(response)) : MakeHit(CHitResponseBase());
        };
        std::vector<int> seen;
        progress.OnSeenLevelChanged.AddListener(Platform::Unowned([&](int value) { seen.push_back(value); }));
        ::Testing::LogCapture log;

        progress.RequestClaimLevel(ERegion::Region2, level + 1);

        // A claim that opens a region does not announce the seen level, while the highest region
        // moves on at once, before the answer.
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(progress.HighestUnlockedRegion(), ERegion::Region2);
        ASSERT_TRUE(PumpUntil([&] { return xpBar.reloads == 1; })) << "the client must not stay in the old region";
        EXPECT_GT(peers.waitingShown, 0);  // the reload follows: nothing may be done meanwhile
        // A refused delta is logged as an error, yet the reload above has happened in both cases.
        EXPECT_EQ(log.Errors().empty(), !refused);
        // The listener refers to this pass's `seen`, so it has to go before that vector does.
        progress.OnSeenLevelChanged.RemoveAllListeners();
    }
}

TEST_F(Progress, TheTutorialLastsUntilTheFirstRegionsChemicalAccidentIsSeen) {
    using State = ITutorialContext::EStoryContractState;
    EXPECT_TRUE(progress.IsInTutorial());
    EXPECT_TRUE(progress.CanOpenCoalMineMenuInTutorial());  // before the first material is claimed
    // From this step the menu is closed, until the coal contract below is finished.
    progress.SetTutorialState(ETutorialState::MaterialClaimed);
    EXPECT_FALSE(progress.CanOpenCoalMineMenuInTutorial());
    tutorial.story[EStoryContract::Region1_CoalForWaterPurifier] = State::Finished;
    EXPECT_TRUE(progress.CanOpenCoalMineMenuInTutorial());

    // The accident contract has no entry yet and so is Absent, which does not hold the tutorial
    // open. From here each case turns on one condition by itself.
    progress.SetTutorialState(ETutorialState::Done);
    EXPECT_FALSE(progress.IsInTutorial());
    // A city building step that has begun but is not done reopens the tutorial even though the
    // global state is Done.
    progress.SetTutorialStateCityBuilding(ETutorialStateCityBuilding::RoadBuilded);
    EXPECT_TRUE(progress.IsInTutorial());
    progress.SetTutorialStateCityBuilding(ETutorialStateCityBuilding::Done);
    // Unseen holds the tutorial open where Absent did not; Finished ends it.
    tutorial.story[EStoryContract::Region1_ChcemicalAccident] = State::Unseen;
    EXPECT_TRUE(progress.IsInTutorial());
    tutorial.story[EStoryContract::Region1_ChcemicalAccident] = State::Finished;
    EXPECT_FALSE(progress.IsInTutorial());
    // With everything else done, a commentator on screen is enough to count as tutorial.
    tutorial.commentator = true;
    EXPECT_TRUE(progress.IsInTutorial());
}

class CustomFlags : public Testing::PlayerDataTest {
protected:
    CustomFlags() {
        // Reads `reply` through `this`, so the destructor has to settle the traffic before that
        // member is destroyed.
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            const auto* set = request.As<CHitSetCustomPlayerDataRequest>();
            if (!set)
                return MakeHit(CHitResponseBase());
            CHitSetCustomPlayerDataResponse response;
            response.Id = set->Id;
            // Without a `reply` the server agrees with the request; with one it overrules it.
            response.Data = reply ? *reply : set->Data;
            return MakeHit(std::move(response));
        };
    }
    ~CustomFlags() override { Settle(); }

    const auto& Flags() const { return playerData.CustomData().Data; }

    std::optional<CCustomPlayerDataValueDto> reply;
};

TEST_F(CustomFlags, ANewKeyIsWrittenInBothCopiesAndTheServersCountFollowsTheAnswer) {
    customFlags.SetBool(ECustomPlayerData::LeagueSeen, true);
    const CCustomFlagValue& value = Flags().Collection.at(ECustomPlayerData::LeagueSeen);
    // Nothing has been pumped yet: for a new key the server copy is written together with the
    // local one. The int that was not set reads -1.
    EXPECT_TRUE(value.BoolValue.ServerValue);
    EXPECT_EQ(value.IntValue.ServerValue, -1);
    // The collection already holds the new entry, but the server's count of entries does not
    // include it until the answer comes.
    EXPECT_FALSE(Flags().IsCollectionCountValid());

    ASSERT_TRUE(PumpUntil([&] { return Flags().IsCollectionCountValid(); }));
    EXPECT_TRUE(customFlags.GetValueBool(ECustomPlayerData::LeagueSeen));
    EXPECT_TRUE(Flags().IsConsistent(false, false));
}

TEST_F(CustomFlags, TheServersAnswerDecidesBothServerCopies) {
    // The server answers 5 where 3 was asked for, and also sets the bool that the request was not
    // about.
    reply = CCustomPlayerDataValueDto{.BoolValue = true, .IntValue = 5};
    customFlags.SetInt(ECustomPlayerData::ComingSoonSeenLevel, 3);
    EXPECT_EQ(customFlags.GetValueInt(ECustomPlayerData::ComingSoonSeenLevel), 3);
    const CCustomFlagValue& value = Flags().Collection.at(ECustomPlayerData::ComingSoonSeenLevel);
    ASSERT_TRUE(PumpUntil([&] { return value.IntValue.ServerValue == 5; }));
    EXPECT_TRUE(value.BoolValue.ServerValue);
    // The local 3 against the server's 5 is reported as inconsistent but not repaired by another
    // request, as the count of one shows.
    EXPECT_FALSE(Flags().IsConsistent(false, false));
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace Brinmoor
