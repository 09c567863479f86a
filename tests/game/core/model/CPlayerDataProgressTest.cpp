#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/game/core/model/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

struct CRecordingXpBar final : IXpBar {
    void AddExp(int gain, CParticleSource) override { gains.push_back(gain); }
    std::vector<int> gains;
};

class Progress : public Testing::PlayerDataTest {
protected:
    Progress() {
        progress.Construct(hits, &xpBar);
        progress.OnLevelChanged.AddListener(Platform::Unowned([this](int level) { levels.push_back(level); }));
    }
    ~Progress() override { Settle(); }

    void StartAt(int level, int xp) {
        playerData.Progress().Level = CDataInt(level);
        playerData.Progress().Xp = CDataInt(xp);
    }
    static int Needed(int level) { return CConfigStatic::Profile().GetXpNeededForNextLevel(level); }

    CRecordingXpBar xpBar;
    std::vector<int> levels;
};

TEST_F(Progress, ExperienceGainsAtMostOneLevelPerCall) {
    const int needed = Needed(5);
    StartAt(5, needed - 10);
    progress.AddXp(30);
    EXPECT_EQ(progress.Level(), 6);
    EXPECT_EQ(progress.Xp(), 20);

    StartAt(5, needed - 10);
    progress.AddXp(10 + Needed(6) + 5);
    EXPECT_EQ(progress.Level(), 6);
    EXPECT_EQ(progress.Xp(), Needed(6) + 5);
    EXPECT_THAT(levels, ElementsAre(6, 6));
    EXPECT_THAT(xpBar.gains, ElementsAre(30, 10 + Needed(6) + 5));
    EXPECT_EQ(playerData.Progress().Xp.ServerValue, needed - 10);  // local only
}

TEST_F(Progress, TheLastLevelsBarNeverFills) {
    const int needed = Needed(CConfigStaticProfile::MAX_LEVEL);
    StartAt(CConfigStaticProfile::MAX_LEVEL, needed - 10);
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
    dto.TutorialStates.TutorialStateGlobal = ETutorialState::Done;
    progress.UpdatePlayerProgress(dto, EPlayerDataType::Remote);

    const CPlayerDataProgress& part = playerData.Progress();
    EXPECT_EQ(part.Level.ServerValue, 3);
    EXPECT_EQ(part.Level.LocalValue, 1);
    EXPECT_EQ(part.HighestUnlockedRegion.ServerValue, ERegion::Region2);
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
    progress.SetTutorialStateStateTransportPass(ETutorialStateTransportPass::Started);
    progress.SetTutorialStateLeagues(ETutorialStateLeagues::Done);

    EXPECT_THAT(events, ElementsAre("global", "vehicle", "city"));
    EXPECT_EQ(progress.TutorialStateLeagues(), ETutorialStateLeagues::Done);
}

TEST_F(Progress, ObserversThatLeaveDuringALevelUpStillHearIt) {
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
    progress.SubscribeForLevelUp(first);
    progress.NotifyOnLevelUp(4);
    EXPECT_THAT(first.heard, ElementsAre(4));
    EXPECT_THAT(second.heard, ElementsAre(4));
}

class CustomFlags : public Testing::PlayerDataTest {
protected:
    CustomFlags() {
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            const auto* set = request.As<CHitSetCustomPlayerDataRequest>();
            if (!set)
                return MakeHit(CHitResponseBase());
            CHitSetCustomPlayerDataResponse response;
            response.Id = set->Id;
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
    EXPECT_TRUE(value.BoolValue.ServerValue);
    EXPECT_EQ(value.IntValue.ServerValue, -1);
    EXPECT_FALSE(Flags().IsCollectionCountValid());

    ASSERT_TRUE(PumpUntil([&] { return Flags().IsCollectionCountValid(); }));
    EXPECT_TRUE(customFlags.GetValueBool(ECustomPlayerData::LeagueSeen));
    EXPECT_TRUE(Flags().IsConsistent(false, false));
}

TEST_F(CustomFlags, TheServersAnswerDecidesBothServerCopies) {
    reply = CCustomPlayerDataValueDto{.BoolValue = true, .IntValue = 5};
    customFlags.SetInt(ECustomPlayerData::ComingSoonSeenLevel, 3);
    EXPECT_EQ(customFlags.GetValueInt(ECustomPlayerData::ComingSoonSeenLevel), 3);
    const CCustomFlagValue& value = Flags().Collection.at(ECustomPlayerData::ComingSoonSeenLevel);
    ASSERT_TRUE(PumpUntil([&] { return value.IntValue.ServerValue == 5; }));
    EXPECT_TRUE(value.BoolValue.ServerValue);
    EXPECT_FALSE(Flags().IsConsistent(false, false));
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace Brinmoor
