/*
 * Tests what claiming waste dumps and containers changes on the client at once, and what holds
 * after the server has answered. A test fills a list through StartDumps or StartContainers, marks
 * entries as active and claims; a claim goes to the first entry without a claim time and stamps
 * it. For dumps the scripted answer returns the same stamp, so the local and remote values agree
 * after Settle unless a test cuts the answer down. The last test applies answers to the container
 * record alone, without a manager.
 */
#include "tests/game/world/model/WasteFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

struct CRecordingFeedback final : IWasteFeedback {
    void ShowWarehouseFull() override { ++warehouseFull; }
    void PlayCurrencySound(ECurrency currency) override { sounds.push_back(currency); }

    int warehouseFull = 0;
    std::vector<ECurrency> sounds;
};

// A claim time of 0 means that the dump is unclaimed.
CWasteDumpDto Dump(int index, int64_t claimTime, CWasteDumpRewardDto reward = {ECurrency::SoftCurrency, {}, 5}) {
    return {.Index = index, .ClaimTime = claimTime, .Reward = reward};
}

CWasteContainerDto Container(int index, bool isAdFree = false, int64_t claimTime = 0) {
    return {.ContainerIndex = index,
            .ContainerRewardsId = EWasteContainerReward::Reward1,
            .FinalRewardId = 1,
            .ClaimTime = claimTime,
            .IsAdFree = isAdFree};
}

/// The managers on the core's fixture, whose server answers each claim with what the client predicted.
class WasteTest : public WasteFixture {
protected:
    // now is a static constant, so it can go to the base class before this class's own members
    // exist. The dump answer repeats the request's index and client time, which makes the remote
    // claim time equal the predicted one; its reward is the default 5 coins whatever the dump
    // held.
    WasteTest() : WasteFixture(now) {
        answer = [](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (const auto* dump = request.As<CHitClaimWasteDumpRequest>())
                return MakeHit(CHitClaimWasteDumpResponse{
                    .ModifiedDump = std::make_shared<CWasteDumpDto>(Dump(dump->WasteDumpIndex, dump->ClientTime)),
                    .ModifiedDataDto = EmptyDelta()});
            return MakeHit(CHitClaimWasteContainerResponse{.ModifiedDataDto = EmptyDelta()});
        };
    }

    void StartDumps(std::vector<CWasteDumpDto> rewards) { WasteFixture::StartDumps(std::move(rewards), &feedback); }

    void StartContainers(std::vector<CWasteContainerDto> queue, int level = 7) {
        playerData.Progress().Level = CDataInt(level);
        WasteFixture::StartContainers(std::move(queue));
    }

    int Coins() const { return currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local); }

    static constexpr int64_t now = 1'700'000'000;
    CRecordingFeedback feedback;
};

TEST_F(WasteTest, ClaimsBeforeARestartCountAgainstTheHoursBudget) {
    std::vector<CWasteDumpDto> rewards;
    // The 4 claims and the 2 dumps generated below make 6 in the hour. Of the 10 rewards, 10 - 4 -
    // 2 = 4 are free. The hour would allow 12 - 6 = 6 more, so the smaller number, 4, is what
    // remains.
    for (int i = 0; i < 10; ++i)
        rewards.push_back(Dump(i, i < 4 ? now - 600 : 0));
    StartDumps(rewards);
    dumps->OnWasteDumpGenerated(now - 60);
    dumps->OnWasteDumpGenerated(now - 30);
    EXPECT_EQ(dumps->GetRewardsGeneratedLastHour(), 6);
    EXPECT_EQ(dumps->FreeWasteDumps(), 4);
    EXPECT_EQ(dumps->GetRemainingWasteDumpsTimeDependent(), 4);
    EXPECT_TRUE(dumps->IsAnyWasteDumpClaimedLastHour());

    // Twelve in the hour close it, although rewards are free; the oldest's hour running out opens one again.
    std::vector<CWasteDumpDto> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(Dump(i, 0));
    StartDumps(many);
    // A dump generated exactly 3600 seconds ago no longer counts. The twelve after it, from now -
    // 3599 to now - 3588, use up the hour. One second later the first of them is 3600 seconds old,
    // so 11 count and 12 - 11 = 1 is open.
    dumps->OnWasteDumpGenerated(now - 3600);
    for (int i = 0; i < 12; ++i)
        dumps->OnWasteDumpGenerated(now - 3599 + i);
    EXPECT_EQ(dumps->GetRemainingWasteDumpsTimeDependent(), 0);
    hits.ServerTime().OnTimestampReceived((now + 1) * 1000);
    hits.ServerTime().Update();
    EXPECT_EQ(dumps->GetRemainingWasteDumpsTimeDependent(), 1);
    EXPECT_FALSE(dumps->AllWasteDumpsActiveOrClaimed());

    dumps->OnWasteDumpsReset();
    EXPECT_EQ(dumps->GeneratedWasteDumps(), 0);
}

TEST_F(WasteTest, DumpsArePaidInListOrderOnceEach) {
    // Dump 0 is claimed already, so the two claims below pay dump 1 (3 keys) and then dump 2 (5
    // coins).
    StartDumps({Dump(0, now - 10), Dump(1, 0, {ECurrency::SoftKey, {}, 3}), Dump(2, 0)});
    dumps->AddActiveWasteDumps(2);
    const int keys = currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local);
    ASSERT_TRUE(dumps->RequestClaimReward());
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local), keys + 3);
    EXPECT_THAT(feedback.sounds, testing::IsEmpty()) << "keys make no sound";
    const int coins = Coins();
    ASSERT_TRUE(dumps->RequestClaimReward());
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_THAT(feedback.sounds, testing::ElementsAre(ECurrency::SoftCurrency));
    EXPECT_EQ(dumps->ActiveWasteDumps, 0);
    EXPECT_EQ(peers.challengePoints[EChallengeId::RemoveWasteDump], 2);
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::ClearWasteDumps], 2);
    EXPECT_EQ(progress.ClaimedWasteDumpsCount(), 2);

    {
        ::Testing::LogCapture log;
        EXPECT_FALSE(dumps->RequestClaimReward()) << "all are claimed";
        EXPECT_EQ(dumps->GetReward(3), nullptr);
        EXPECT_THAT(log.Errors(),
                    testing::ElementsAre("Free waste dump reward not found", "Reward index is out of bounds!"));
    }
    EXPECT_EQ(Coins(), coins + 5);
    // The remote claim times arrive with the answers, so the consistency check has to wait for
    // them.
    Settle();
    for (const CWasteDumpItem& item : dumpsData->Rewards.Collection)
        EXPECT_TRUE(item.ClaimTime.IsConsistent()) << item.ToString();
}

TEST_F(WasteTest, ADumpWhoseAnswerLacksItsChangesTakesNothingElseFromIt) {
    // A copy, because answer is about to be replaced by the lambda that calls it, and calling
    // answer itself would recurse without end. The lambda holds whole by reference, so its
    // requests must be answered before the test returns.
    const auto whole = answer;
    answer = [&whole](const CAnyHit& request) {
        std::shared_ptr<CAnyHit> response = whole(request);
        response->As<CHitClaimWasteDumpResponse>()->ModifiedDataDto = nullptr;
        return response;
    };
    StartDumps({Dump(0, 0)});
    dumps->AddActiveWasteDumps(1);
    const ::Testing::LogCapture log;
    ASSERT_TRUE(dumps->RequestClaimReward());
    Settle();
    // The request is not sent again. The local claim time stays set while the remote one does not
    // follow, which is why the two differ.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_FALSE(dumpsData->Rewards.Collection[0].ClaimTime.IsConsistent()) << "the dump's record came with it";
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("without its modified data")));
}

TEST_F(WasteTest, AMaterialThatDoesNotFitLeavesTheDumpWhereItIs) {
    const int room = materials.GetWarehouseSpaceLeft();
    const int coal = materials.GetAmount(EMaterialId::Coal);
    // One unit more than fits. The claim neither stores the part that would fit nor goes on to
    // dump 1, and the dump stays active and unclaimed.
    StartDumps({Dump(0, 0, {ECurrency::None, EMaterialId::Coal, room + 1}), Dump(1, 0)});
    dumps->AddActiveWasteDumps(1);
    EXPECT_FALSE(dumps->RequestClaimReward());
    EXPECT_EQ(feedback.warehouseFull, 1);
    EXPECT_EQ(materials.GetAmount(EMaterialId::Coal), coal);
    EXPECT_EQ(dumps->ActiveWasteDumps, 1);
    EXPECT_EQ(dumps->GetRewardsClaimed(), 0);
    EXPECT_EQ(peers.challengePoints[EChallengeId::RemoveWasteDump], 0);
}

TEST_F(WasteTest, AContainerIsGivenOutOnlyWithinItsLimits) {
    struct Case {
        int level;
        int active;
        std::optional<int> remainingUses;
        bool expected;
    };
    // Level 7 passes where 6 does not, and there must be fewer than 5 active containers and fewer
    // than the remaining uses: 1 of 2 passes, 2 of 2 does not. Here -1 uses sets no limit, while
    // an empty value and 0 both refuse. The six entries keep the queue from being the limit at 5
    // active.
    const Case cases[] = {
        {7, 0, -1, true}, {6, 0, -1, false},           {7, 4, -1, true}, {7, 5, -1, false}, {7, 1, 2, true},
        {7, 2, 2, false}, {7, 0, std::nullopt, false}, {7, 0, 0, false},
    };
    for (const Case& c : cases) {
        StartContainers({Container(0), Container(1), Container(2), Container(3), Container(4), Container(5)}, c.level);
        containerPeers.remainingUses = c.remainingUses;
        containers->AddActiveContainers(c.active);
        EXPECT_EQ(containers->MeetsCriteriaToSpawnContainer(), c.expected)
            << "level " << c.level << ", active " << c.active;
    }
    StartContainers({Container(0, false, now - 5), Container(1)});
    containers->AddActiveContainers(1);
    EXPECT_FALSE(containers->MeetsCriteriaToSpawnContainer()) << "no entry is free for another";
    EXPECT_FALSE(containers->AllContainersActiveOrClaimed()) << "an active one still counts as left";
}

TEST_F(WasteTest, ADiscardMovesOnWithoutPayingAndAnAdFreeClaimUsesNoAdvert) {
    StartContainers({Container(0), Container(1, true), Container(2, true)});
    containers->AddActiveContainers(3);
    const int coins = Coins();

    // A discard stamps the claim time just as a claim does, so the next request reaches container
    // 1, but it is not counted in the progress.
    ASSERT_TRUE(containers->RequestClaimReward(true));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(containerPeers.adsUsed, 0);
    EXPECT_EQ(progress.ClaimedContainersCount(), 0);
    EXPECT_EQ(containersData->ContainerRewards.Collection[0].ClaimTime.LocalValue, now);

    ASSERT_TRUE(containers->RequestClaimReward(false));
    EXPECT_EQ(containerPeers.adsUsed, 0) << "ad-free";
    EXPECT_EQ(progress.ClaimedContainersCount(), 1);
    containerPeers.canBeFree = false;
    ASSERT_TRUE(containers->RequestClaimReward(false));
    EXPECT_EQ(containerPeers.adsUsed, 1) << "ad-free, but the remote setting says none is free";
    EXPECT_EQ(containers->ContainersClaimedOrDiscarded, 3);
    EXPECT_EQ(containers->ContainersActive, 0);
    EXPECT_TRUE(containers->AllContainersActiveOrClaimed());
    ::Testing::LogCapture log;
    EXPECT_FALSE(containers->RequestClaimReward(false)) << "none left";
    EXPECT_THAT(log.Errors(), testing::ElementsAre("No waste container is left to claim"));
}

TEST(WasteContainersData, AnAnswerUpdatesItsOwnContainerAndAppendsTheNext) {
    const CWasteContainersDto dto{{Container(0)}};
    CPlayerDataWasteContainers data(&dto);
    // Sets the local value alone, as a claim does before its answer. The matching 50 in the
    // modified container then makes both values agree.
    data.ContainerRewards.Collection[0].ClaimTime.LocalValue = 50;
    const CWasteContainerDto modified = Container(0, false, 50);
    // Index 1 equals the size of the list, so this one is appended, and its local value is set too
    // although the update is remote.
    const CWasteContainerDto next = Container(1, true);
    data.UpdateData(&modified, &next, EPlayerDataType::Remote);
    ASSERT_EQ(data.ContainerRewards.Collection.size(), 2);
    EXPECT_TRUE(data.ContainerRewards.IsConsistent(false, false));
    EXPECT_TRUE(data.ContainerRewards.Collection[1].IsAdFree.LocalValue);

    const CWasteContainerDto outside = Container(7, false, 60);
    data.UpdateData(&outside, nullptr, EPlayerDataType::Remote);
    EXPECT_EQ(data.ContainerRewards.Collection.size(), 2) << "never extended to an index";
    EXPECT_TRUE(data.ContainerRewards.IsConsistent(false, false));
}

}  // namespace
}  // namespace Brinmoor::Testing
