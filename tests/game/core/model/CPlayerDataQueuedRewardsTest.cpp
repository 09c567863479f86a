/*
 * Follows a reward through its queue: an answer reveals it, its currencies are granted or its
 * screen opens, a confirmation goes out, and the answer to that replaces the queue.
 * `QueuedRewards` plays the server, whose callback reads `claimAnswer`, `afterSeen` and
 * `seenVehicles` and notes confirmed guids in `seen`; a test sets them before the step that sends
 * a request. The loading-done signal starts the queue and lets it listen for purchases. Most
 * waiting is either a pump for an answer or a signal that the test raises itself.
 */
#include "game/services/model/CAnalytics.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

// Leaves currencies, compensation and source unset, so a test adds just the part it is about.
CPlayerQueuedRewardDto Reward(std::string guid, ERewardVisualId visual) {
    CPlayerQueuedRewardDto reward;
    reward.Guid = std::move(guid);
    reward.RewardVisual = visual;
    reward.Region = ERegion::Region1;
    return reward;
}

/// What the queue passes on to the shop, the passes, the crates and the fleet.
struct CRecordingRewardPeers final : IQueuedRewardsPeers {
    void TakeVehicles(std::span<const CVehicleItemDto> vehicles) override {
        for (const CVehicleItemDto& vehicle : vehicles)
            heard.push_back(fmt::format("vehicle {}", vehicle.Id));
    }
    void SyncInAppPurchase(const CValidatePurchaseResponse& response, bool withoutBuyer) override {
        // Calls are kept as text in one list, so their order across the different kinds can be
        // checked, such as a purchase before its pity.
        heard.push_back(fmt::format("in-app premium {}{}", response.TransportPassPremiumEnabled,
                                    withoutBuyer ? " without buyer" : ""));
    }
    // A null pointer is noted too: an answer without pity information still leads to this call.
    void SyncPityGacha(const CPityGachaDto* info) override { heard.push_back(info ? "pity" : "no pity"); }
    bool IsSpecialOffer(EProductId product) const override { return product == specialOffer; }

    std::vector<std::string> heard;
    EProductId specialOffer = EProductId::None;
};

class QueuedRewards : public Testing::PlayerDataTest {
protected:
    QueuedRewards() {
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (request.Id() == EHit::ClaimQueuedRewardRequest) {
                CClaimQueuedRewardResponse response;
                // Each answer gets its own copy of `claimAnswer`, so the queue does not work on
                // the test's struct.
                response.QueuedRewards = std::make_shared<CPlayerQueuedRewardsDto>(claimAnswer);
                return MakeHit(std::move(response));
            }
            if (request.Id() == EHit::RewardSeenRequest) {
                // Notes confirmations in the order they arrive; a guid listed twice would mean a
                // reward confirmed twice.
                seen.push_back(request.As<CRewardSeenRequest>()->RewardGuid);
                CRewardSeenResponse response;
                response.ModifiedDataDto = Testing::EmptyDelta();
                response.ModifiedDataDto->Vehicles.Collection = seenVehicles;
                // QueuedReward stays null, which is what clears the revealed reward on the client.
                // The queue becomes `afterSeen`, empty unless a test fills it.
                response.QueuedRewards = std::make_shared<CPlayerQueuedRewardsDto>();
                response.QueuedRewards->RewardsInQueue = afterSeen;
                return MakeHit(std::move(response));
            }
            return MakeHit(CHitResponseBase());
        };
    }

    /// The queue as the game builds it for in-app purchases, telling `rewardPeers` what it hears.
    void ConstructPurchasing(CRecordingRewardPeers& rewardPeers) {
        // The usual collaborators, with purchasing and the recording peers set on top before the
        // queue is constructed with them.
        auto queue = Testing::QueueCollaborators(hits, currencies, modifiedData, progress, screens);
        queue.purchasing = &screens;
        queue.rewardPeers = &rewardPeers;
        queuedRewards.Construct(queue);
    }

    /// The server's thread reads this object's members: nothing may be in flight once they are gone.
    ~QueuedRewards() override { Settle(); }

    // Delivers a reward the way a purchase answer does, with the list of queued guids beside it.
    // The reward is copied, so later changes to the caller's object do not reach the queue.
    void Reveal(const CPlayerQueuedRewardDto& reward, std::vector<std::string> queue) {
        CPlayerQueuedRewardsDto dto{.QueuedReward = std::make_shared<CPlayerQueuedRewardDto>(reward),
                                    .RewardsInQueue = std::move(queue)};
        CHitPurchaseResponseBase purchase;
        purchase.QueuedRewards = std::make_shared<CPlayerQueuedRewardsDto>(std::move(dto));
        // The answer brings no changes of its own, so what a test sees comes from the reward.
        purchase.ModifiedData = Testing::EmptyDelta();
        queuedRewards.HandlePurchase(purchase, true);
    }
    int Requests(EHit id) const { return static_cast<int>(std::ranges::count(server.RequestIds(), id)); }

    // A reference into the player data, so pumping on it sees the queue's changes as they land.
    CPlayerDataQueuedRewards& part = playerData.QueuedRewards();
    CPlayerQueuedRewardsDto claimAnswer;
    std::vector<std::string> afterSeen;
    std::vector<CVehicleItemDto> seenVehicles;
    std::vector<std::string> seen;
};

TEST_F(QueuedRewards, ACurrencyRewardIsGrantedSummedPerCurrencyThenConfirmedAndRemoved) {
    std::vector<std::string> order;
    for (const ECurrency currency : {ECurrency::SoftCurrency, ECurrency::HardCurrency})
        currencies.OnChangeSpecificOf(currency).AddListener(
            Platform::Unowned([&order, currency](int change, CParticleSource) {
                order.push_back(fmt::format("{0} {1}", currency, change));
            }));
    auto reward = Reward("a", ERewardVisualId::CurrencyGain);
    reward.CurrencyRewards = {{ECurrency::SoftCurrency, 100}};
    // Rewards and compensation in the same currency are added up: 100 and 50 give one change of
    // 150, and the hard currency gets its own change of 2.
    reward.CurrencyCompensation = {{ECurrency::SoftCurrency, 50}, {ECurrency::HardCurrency, 2}};

    Reveal(reward, {"a", "b"});
    EXPECT_TRUE(screens.inputLocked);
    EXPECT_THAT(part.RewardsInQueue, ElementsAre("a", "b"));  // until the server has processed the confirmation
    // The revealed reward disappears once the confirmation's answer has been applied, so this
    // waits for the whole round.
    ASSERT_TRUE(PumpUntil([&] { return !part.QueuedReward; }));
    Settle();

    EXPECT_THAT(order, ElementsAre("SoftCurrency 150", "HardCurrency 2"));
    EXPECT_THAT(seen, ElementsAre("a"));
    EXPECT_TRUE(part.RewardsInQueue.empty());
    EXPECT_FALSE(screens.inputLocked);
}

TEST_F(QueuedRewards, AnAnswerMadeBeforeAConfirmationReachedTheServerGrantsNothingAgain) {
    int gained = 0;
    currencies.OnChangeSpecificOf(ECurrency::HardCurrency)
        .AddListener(Platform::Unowned([&gained](int change, CParticleSource) { gained += change; }));
    // Reveal copies the reward, so the two reveals below are separate objects. They can be known
    // as the same reward by what they carry, such as the guid, and not by address.
    auto reward = Reward("gold", ERewardVisualId::CurrencyGain);
    reward.CurrencyRewards = {{ECurrency::HardCurrency, 30}};
    afterSeen = {"next"};
    // The reward is granted and its confirmation sent; an answer that the server made before it still lists it, as
    // that of a payment of an earlier run validated at the start beside the queue's first claim.
    Reveal(reward, {"gold", "next"});
    Reveal(reward, {"gold", "next"});
    Settle();
    // A second grant would make this 60.
    EXPECT_EQ(gained, 30);
    EXPECT_THAT(seen, ElementsAre("gold"));
}

TEST_F(QueuedRewards, ACrateRevealedDuringAModeSwitchOpensOnceTheLoadingIsDone) {
    screens.loading = true;
    Reveal(Reward("crate", ERewardVisualId::Crate), {"crate", "next"});
    // The crate is held back while loading, not dropped: the signal below opens it without another
    // answer.
    EXPECT_THAT(screens.shown, IsEmpty());

    screens.loading = false;
    screens.loadingDone.Invoke();
    EXPECT_THAT(screens.shown, ElementsAre("crate"));

    screens.crateOpeningActive = true;
    // The crate is now the sole entry, so its confirmation leaves nothing to follow, and the crate
    // screen that is still open is told once that the queue is empty.
    part.RewardsInQueue = {"crate"};
    queuedRewards.ConfirmReward(part.QueuedReward);
    EXPECT_EQ(screens.queueEmptySignals, 1);
    queuedRewards.ClaimReward(part.QueuedReward);  // confirmed: never shown again
    EXPECT_THAT(screens.shown, ElementsAre("crate"));
}

TEST_F(QueuedRewards, EveryRewardThatWaitedForTheSameLoadingOpensOnceItIsDone) {
    screens.loading = true;
    Reveal(Reward("crate", ERewardVisualId::Crate), {"crate", "next"});
    // A dynamic reward is claimed directly and not revealed by an answer, but it has to wait for
    // the same signal.
    queuedRewards.ClaimDynamicReward(std::make_shared<CPlayerDataQueuedDynamicReward>(
        ERewardId::VehicleBox, EProductId::None, std::string("dynamic")));
    queuedRewards.ProcessNext();  // the revealed crate waits once, however often it is asked for
    EXPECT_THAT(screens.shown, IsEmpty());

    screens.loading = false;
    screens.loadingDone.Invoke();
    // They open in the order in which they began to wait, and the crate appears once despite the
    // extra ProcessNext.
    EXPECT_THAT(screens.shown, ElementsAre("crate", "dynamic"));
    EXPECT_FALSE(screens.purchaseResolvingLocked) << "the first loading done starts the queue all the same";
}

TEST_F(QueuedRewards, EachCurrencyFliesFromTheSourceThatWasSetForIt) {
    struct CSpot : Platform::Tracked {};
    // Sources are compared by address, so these three have to stay alive until the grant has been
    // heard.
    CSpot coins, bucks, later;
    std::map<ECurrency, const Platform::Tracked*> from;
    for (const ECurrency currency : {ECurrency::SoftCurrency, ECurrency::HardCurrency, ECurrency::SoftKey})
        currencies.OnChangeSpecificOf(currency).AddListener(
            Platform::Unowned([&from, currency](int, CParticleSource source) { from[currency] = source.Get(); }));
    // Set before the reward arrives; the grant looks up the source for each currency. Soft
    // currency keeps `coins`, hard currency ends with `later`, and SoftKey has none and reports
    // null.
    queuedRewards.SetLastSource({{ECurrency::SoftCurrency, coins}, {ECurrency::HardCurrency, bucks}});
    queuedRewards.SetLastSource({{ECurrency::HardCurrency, later}});  // merged: the newer source of a currency wins
    auto reward = Reward("a", ERewardVisualId::CurrencyGain);
    reward.CurrencyRewards = {{ECurrency::SoftCurrency, 10}, {ECurrency::HardCurrency, 1}, {ECurrency::SoftKey, 2}};

    Reveal(reward, {"a"});
    ASSERT_TRUE(PumpUntil([&] { return !part.QueuedReward; }));
    EXPECT_EQ(from.at(ECurrency::SoftCurrency), &coins);
    EXPECT_EQ(from.at(ECurrency::HardCurrency), &later);
    EXPECT_EQ(from.at(ECurrency::SoftKey), nullptr) << "no source was set for it";
}

TEST_F(QueuedRewards, ARewardThatCannotBeShownStopsTheQueueAndFreesTheInput) {
    ::Testing::LogCapture log;
    // A visual of None has no way to be shown. The reward is then not confirmed, so the server
    // keeps it, and the input lock must be released or the player would be stuck.
    Reveal(Reward("odd", ERewardVisualId::None), {"odd", "next"});
    Settle();
    EXPECT_FALSE(screens.inputLocked);
    EXPECT_THAT(screens.shown, IsEmpty());
    EXPECT_THAT(seen, IsEmpty());
    // One error for the odd reward, and none for "next", which is not reached.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(QueuedRewards, AReplyThatRevealsNothingOfAFullQueueIsNotAskedAgain) {
    ::Testing::LogCapture log;
    part.RewardsInQueue = {"a", "b"};
    // The answer lists the same two guids but reveals no reward. Asking again whenever the queue
    // is not empty would repeat this exchange without end.
    claimAnswer.RewardsInQueue = {"a", "b"};
    screens.loadingDone.Invoke();
    // Waits for the request and for the input to be free again, so the answer has been dealt with
    // before the count is taken.
    ASSERT_TRUE(PumpUntil([&] { return Requests(EHit::ClaimQueuedRewardRequest) == 1 && !screens.inputLocked; }));
    // Gives a second request time to show up, without which the count below would prove little.
    Settle();
    EXPECT_EQ(Requests(EHit::ClaimQueuedRewardRequest), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(QueuedRewards, AClaimWaitsForTheDelayThatAMenuInserted) {
    part.RewardsInQueue = {"crate"};
    // The queue starts with a guid and no revealed reward, so loading done has to claim it; this
    // is the answer to that claim.
    claimAnswer = {.QueuedReward = std::make_shared<CPlayerQueuedRewardDto>(Reward("crate", ERewardVisualId::Crate)),
                   .RewardsInQueue = {"crate"}};
    queuedRewards.InsertDelay(1.2f);
    screens.loadingDone.Invoke();
    // The answer is in, but the delay still runs: the reward is known, the input stays locked and
    // nothing opens.
    ASSERT_TRUE(PumpUntil([&] { return part.QueuedReward != nullptr; }));
    EXPECT_TRUE(screens.inputLocked);
    EXPECT_THAT(screens.shown, IsEmpty());

    // 1.0 is short of the inserted 1.2, so the crate stays closed; another 0.3 makes 1.3 and opens
    // it.
    screens.Advance(1.0f);
    EXPECT_THAT(screens.shown, IsEmpty());
    screens.Advance(0.3f);
    EXPECT_THAT(screens.shown, ElementsAre("crate"));
}

TEST_F(QueuedRewards, AnEmptyQueueAtLoadingDoneSendsNothing) {
    // Stands for a lock left over from loading. With nothing to claim, loading done has to release
    // it by itself, as no answer will come to do so.
    screens.inputLocked = true;
    screens.loadingDone.Invoke();
    Settle();
    EXPECT_FALSE(screens.inputLocked);
    EXPECT_THAT(server.RequestIds(), IsEmpty());
}

TEST_F(QueuedRewards, PurchasesAreResolvedOnlyOnceTheLoadingIsDoneAndTheirRewardsThenOpen) {
    screens.purchaseValidated.Invoke(CValidatePurchaseResponse());  // too early: nobody listens yet
    // Resolving stays locked until loading is done, so an answer that comes earlier is not taken
    // in.
    EXPECT_TRUE(screens.purchaseResolvingLocked);
    screens.loadingDone.Invoke();
    EXPECT_FALSE(screens.purchaseResolvingLocked);

    CValidatePurchaseResponse validated;
    validated.ModifiedData = Testing::EmptyDelta();
    validated.QueuedRewards = std::make_shared<CPlayerQueuedRewardsDto>(CPlayerQueuedRewardsDto{
        .QueuedReward = std::make_shared<CPlayerQueuedRewardDto>(Reward("crate", ERewardVisualId::Crate)),
        .RewardsInQueue = {"crate"}});
    // The same signal as at the start now has a listener, and the crate it reveals opens at once.
    screens.purchaseValidated.Invoke(validated);
    EXPECT_THAT(screens.shown, ElementsAre("crate"));

    // A payment of an earlier run, granted with no buyer waiting, is told to the player.
    screens.unresolvedPurchaseProcessed.Invoke();
    EXPECT_EQ(screens.pendingPurchaseDialogs, 1);
    // After Dispose the signal no longer reaches the queue, so the dialog count stays at 1.
    queuedRewards.Dispose();
    screens.unresolvedPurchaseProcessed.Invoke();
    EXPECT_EQ(screens.pendingPurchaseDialogs, 1);
}

TEST_F(QueuedRewards, AnswersPassTheirPurchaseTheirPityAndTheVehiclesOfARevealedRewardOn) {
    CRecordingRewardPeers rewardPeers;
    ConstructPurchasing(rewardPeers);
    // The queue listens for validated purchases from this signal on; without it the invoke below
    // would go unheard.
    screens.loadingDone.Invoke();
    CValidatePurchaseResponse validated;
    validated.ModifiedData = Testing::EmptyDelta();
    validated.TransportPassPremiumEnabled = true;
    validated.PityGachaInfo = std::make_shared<CPityGachaDto>();
    screens.purchaseValidated.Invoke(validated);
    EXPECT_THAT(rewardPeers.heard, ElementsAre("in-app premium true", "pity"));

    // Another feature's answer is no in-app purchase.
    rewardPeers.heard.clear();
    // The vehicles travel in the answer to the confirmation, not in the one that reveals the
    // reward.
    seenVehicles = {CVehicleItemDto{.Id = EVehicleId::A300}};
    auto reward = Reward("a", ERewardVisualId::CurrencyGain);
    reward.CurrencyRewards = {{ECurrency::SoftCurrency, 100}};
    Reveal(reward, {"a"});
    // "no pity" comes from the purchase answer and the vehicle from the later confirmation, so two
    // entries mean both steps are over. The list was cleared first to make that count hold.
    ASSERT_TRUE(PumpUntil([&] { return rewardPeers.heard.size() == 2; }));
    EXPECT_THAT(rewardPeers.heard, ElementsAre("no pity", "vehicle A300"));
}

TEST_F(QueuedRewards, APaymentOfAnEarlierRunIsCreditedToThePlayersCopyByWhatTheServerGranted) {
    CRecordingRewardPeers rewardPeers;
    ConstructPurchasing(rewardPeers);
    screens.loadingDone.Invoke();
    currencies.SetCurrencyAmount(ECurrency::HardCurrency, 40, EPlayerDataType::All);
    currencies.SetCurrencyAmount(ECurrency::SoftCurrency, 500, EPlayerDataType::All);
    // The player's copy drops to 35 while the server's stays at 40, a gap of 5 that the credits
    // below must not wipe out.
    currencies.SpendCurrency(ECurrency::HardCurrency, 5, {});  // a request still under way
    // The arguments are the new totals that the server reports, not the amounts bought.
    const auto grant = [](int hard, int soft) {
        CValidatePurchaseResponse validated;
        validated.ModifiedData = Testing::EmptyDelta();
        validated.ModifiedData->NewCurrencyVal = {{ECurrency::HardCurrency, hard}, {ECurrency::SoftCurrency, soft}};
        validated.TransportPassPremiumEnabled = true;
        return validated;
    };

    // The buyer of this run credits its own purchase: the answer sets the server's copy alone.
    screens.purchaseValidated.Invoke(grant(140, 500));
    // The server's copy goes to 140, but the player's stays at 35: crediting it here as well would
    // count the buyer's own credit twice.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 35);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Remote), 140);

    // No buyer waits for a payment of an earlier run: the player's copy gains what the server's did, and keeps the
    // prediction of the request under way.
    currencies.SetCurrencyAmount(ECurrency::HardCurrency, 40, EPlayerDataType::All);
    // Brings back the starting gap, 35 against 40, after the first answer moved the server's copy.
    currencies.SpendCurrency(ECurrency::HardCurrency, 5, {});
    int shown = 0;
    currencies.OnChangeSpecificOf(ECurrency::HardCurrency)
        .AddListener(Platform::Unowned([&shown](int change, CParticleSource) { shown += change; }));
    // Raised before the answer, this marks the next validated purchase as one without a buyer.
    screens.unresolvedPurchaseProcessed.Invoke();
    screens.purchaseValidated.Invoke(grant(140, 500));
    // The server went from 40 to 140, a gain of 100, and 35 + 100 is 135. Copying the total would
    // give 140 and lose the 5 being spent.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 135);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Remote), 140);
    // The soft total did not change from 500, so there is no gain to pass on.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), 500);
    EXPECT_EQ(shown, 100) << "the HUD hears of the grant";
    EXPECT_THAT(rewardPeers.heard,
                ElementsAre("in-app premium true", "no pity", "in-app premium true without buyer", "no pity"));

    // The next purchase has its buyer again.
    screens.purchaseValidated.Invoke(grant(240, 500));
    // The mark was used up by the answer before: the server moves to 240, the player's copy stays
    // at 135 and no second dialog appears.
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 135);
    EXPECT_EQ(screens.pendingPurchaseDialogs, 1);
}

TEST_F(QueuedRewards, ACrateOfAKnownSpecialOfferIsLoggedAsOpenedFromIt) {
    // Services and analytics are shared by the whole process, so they are reset before the
    // recorder goes in and again at the end, or later tests would meet it.
    Platform::Services::ResetToDesktop();
    CAnalytics::ResetForTests();
    const auto analytics = std::make_shared<Testing::RecordingAnalytics>();
    Platform::Services::Current().appAnalytics = analytics;
    CRecordingRewardPeers rewardPeers;
    // The fake knows this one product as a special offer; SnowstormPack below is the
    // counterexample.
    rewardPeers.specialOffer = EProductId::SpecialOffer_VehicleCrateBig;
    auto queue = Testing::QueueCollaborators(hits, currencies, modifiedData, progress, screens);
    queue.rewardPeers = &rewardPeers;
    queuedRewards.Construct(queue);
    for (const EProductId product : {EProductId::SpecialOffer_VehicleCrateBig, EProductId::SnowstormPack}) {
        // The product's name serves as guid, so the two crates are different rewards to the queue.
        auto crate = Reward(fmt::format("{}", product), ERewardVisualId::Crate);
        crate.SourceReward = ERewardId::VehicleBox;
        crate.SourceProduct = product;
        CHitClaimDynamicRewardResponse drawn;
        drawn.ModifiedData = Testing::EmptyDelta();
        drawn.QueuedRewards = std::make_shared<CPlayerQueuedRewardsDto>(
            CPlayerQueuedRewardsDto{.QueuedReward = std::make_shared<CPlayerQueuedRewardDto>(crate)});
        queuedRewards.HandlePurchase(drawn, false);
    }
    std::vector<std::string> opened;
    // Other events may be recorded as well, so the crate openings are picked out by their prefix.
    for (const std::string& event : analytics->events)
        if (event.starts_with("OpenCrate "))
            opened.push_back(event);
    ASSERT_EQ(opened.size(), 1u) << "a crate of no known offer has no source to log";
    EXPECT_THAT(opened.front(), testing::HasSubstr("Source=\"SpecialOffer\""));
    CAnalytics::ResetForTests();
    Platform::Services::ResetToDesktop();
}

}  // namespace
}  // namespace Brinmoor
