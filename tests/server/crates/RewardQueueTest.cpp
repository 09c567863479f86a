/*
 * Buys crates, claims rewards and confirms them through a connected player, then checks both the
 * answers and the stored state. A reward passes through three steps: it joins the queue by its
 * guid, it is revealed with its content drawn, and it is given when the client confirms that guid.
 * A crate bought for no region waits in a separate dynamic queue until a region is chosen. One
 * reward at a time holds the revealed place, so a test must confirm it before it can expect the
 * next one. The fixture wraps buying, confirming and revealing, and its player is new for each
 * test.
 */
#include "platform/base/Json.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Pass.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/rules/CCrateRules.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

/// A player with keys enough for a few vehicle boxes of the shop.
class RewardQueue : public testing::Test {
protected:
    // At 100 keys a vehicle box, this balance pays for ten. Tests that need another currency add
    // it in an edit of their own.
    RewardQueue() {
        player.Edit([](CTransportUserInfoDto& state) { SetBalance(state, ECurrency::SoftKey, 1000); });
    }

    // Sends the same id as the paid and the internal product, as a fair client does. With
    // ERegion::None the crate is not drawn at once but waits for a region.
    CValidatePurchaseResponse Buy(EProductId product, ERegion region = ERegion::Region1) {
        CValidatePurchaseRequest request;
        request.RewardGenerationSeed = -1;
        request.OverrideRegion = region;
        request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
            CAppSpecificPurchaseDataDto{.ProductId = product, .InternalProductId = product});
        return player.Send(request);
    }
    CRewardSeenResponse Confirm(const std::string& guid) { return player.Send(CRewardSeenRequest{.RewardGuid = guid}); }
    // The request carries no guid: the server picks the next reward in the order queued, and the
    // client cannot choose.
    CClaimQueuedRewardResponse RevealNext() { return player.Send(CClaimQueuedRewardRequest{}); }

    static bool Owns(const CTransportUserInfoDto& state, EVehicleId vehicle) {
        return std::ranges::count(state.Vehicles->Vehicles, vehicle, &CVehicleItemDto::Id) > 0;
    }
    // Gives -1 when the player has no record for the crate, which tells a kind never drawn from
    // one whose count has run down.
    static int Pity(const CTransportUserInfoDto& state, ERewardId crate) {
        const auto& records = state.PityGacha->Records;
        const auto record = std::ranges::find(records, crate, &CPityGachaRecordDto::Reward);
        return record != records.end() ? record->RemainingSpinsToGuaranteedLegendary : -1;
    }

    CConnectedPlayer player;
};

// Follows one crate from purchase to confirmation: the keys are spent and the content fixed on
// reveal, but the vehicle enters the garage only after Confirm.
TEST_F(RewardQueue, ACrateIsDrawnWhenRevealedAndGivenOnlyOnceConfirmed) {
    const CValidatePurchaseResponse bought = Buy(EProductId::VehicleBoxKeys);
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    ASSERT_TRUE(bought.QueuedRewards && bought.QueuedRewards->QueuedReward);
    // Copied out of the answer, as it is the reference for the stored state and for the
    // confirmation further down.
    const CPlayerQueuedRewardDto revealed = *bought.QueuedRewards->QueuedReward;
    EXPECT_EQ(revealed.SourceReward, ERewardId::VehicleBox);
    EXPECT_EQ(revealed.SourceProduct, EProductId::VehicleBoxKeys);
    EXPECT_EQ(revealed.RewardVisual, ERewardVisualId::Crate);
    ASSERT_NE(revealed.Vehicle, EVehicleId::None);
    EXPECT_EQ(bought.QueuedRewards->RewardsInQueue, std::vector{revealed.Guid}) << "revealed, and still queued";
    ASSERT_TRUE(bought.ModifiedData);
    // One box takes 100 of the fixture's 1000 keys, and the answer carries the new balance, not
    // the difference.
    EXPECT_EQ(bought.ModifiedData->NewCurrencyVal, (std::vector<SCurrency>{{ECurrency::SoftKey, 900}}));

    EXPECT_EQ(bought.AllCratesOpenedByKeyCount, 1) << "bought with keys";
    auto stored = player.Stored();
    EXPECT_EQ(stored->Progress->AllCratesOpenedByKeyCount, 1);
    // The drawn content is stored as shown, so the confirmation can give exactly what the client
    // has seen without drawing again.
    EXPECT_EQ(Platform::ToJson(*stored->QueuedReward->QueuedReward), Platform::ToJson(revealed));
    // The first draw creates the record, which then stands one below the full count.
    EXPECT_EQ(Pity(*stored, ERewardId::VehicleBox), CCrateRules::SpinsToGuaranteedLegendary - 1);
    // Ownership must be read before Confirm, since afterwards the vehicle is owned in either case.
    // The draw is random, so the check ties the two outcomes together: a new vehicle has no
    // compensation, an owned one has some.
    const bool ownedBefore = Owns(*stored, revealed.Vehicle);
    EXPECT_EQ(ownedBefore, !revealed.CurrencyCompensation.empty()) << "an owned vehicle comes as its screws";

    const CRewardSeenResponse seen = Confirm(revealed.Guid);
    ASSERT_EQ(seen.Error, EErrorState::Ok);
    EXPECT_FALSE(seen.QueuedRewards->QueuedReward);
    EXPECT_TRUE(seen.QueuedRewards->RewardsInQueue.empty());
    stored = player.Stored();
    EXPECT_TRUE(Owns(*stored, revealed.Vehicle));
    EXPECT_TRUE(stored->QueuedReward->RewardsInQueue.empty());
    // The guid left the queue with the first confirmation, so a repeated request finds nothing to
    // give.
    EXPECT_NE(Confirm(revealed.Guid).Error, EErrorState::Ok) << "a reward is given once";
}

TEST_F(RewardQueue, AVehicleDrawnThatIsAlreadyOwnedComesAsItsCompensationAndIsNotGivenTwice) {
    // Every vehicle is owned, so whatever the crate draws is a duplicate.
    player.Edit([](CTransportUserInfoDto& state) {
        for (const EVehicleId id : CConfigStatic::Vehicles().GetAllVehicles())
            if (!Owns(state, id))
                state.Vehicles->Vehicles.push_back(CNewPlayer::Vehicle(id));
    });
    // Taken before the purchase but after the edit. The sums below hold because the compensation
    // is in screws and not in the keys that pay for the crate.
    const auto before = player.Stored();
    const CValidatePurchaseResponse bought = Buy(EProductId::VehicleBoxKeys);
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    ASSERT_TRUE(bought.QueuedRewards && bought.QueuedRewards->QueuedReward);
    const CPlayerQueuedRewardDto revealed = *bought.QueuedRewards->QueuedReward;
    ASSERT_NE(revealed.Vehicle, EVehicleId::None);
    ASSERT_FALSE(revealed.CurrencyCompensation.empty()) << "an owned vehicle comes as its screws";

    ASSERT_EQ(Confirm(revealed.Guid).Error, EErrorState::Ok);
    const auto after = player.Stored();
    for (const SCurrency& compensation : revealed.CurrencyCompensation) {
        // Without this, a compensation of zero would pass the balance check while paying nothing.
        EXPECT_GT(compensation.Value, 0);
        EXPECT_EQ(Balance(*after, compensation.Id), Balance(*before, compensation.Id) + compensation.Value);
    }
    // Confirming must neither add a second entry for the vehicle nor touch the one there. The
    // count shows the first, and the JSON of the entry before and after shows the second.
    EXPECT_EQ(std::ranges::count(after->Vehicles->Vehicles, revealed.Vehicle, &CVehicleItemDto::Id), 1);
    const auto held = [&](const CTransportUserInfoDto& state) {
        return Platform::ToJson(*std::ranges::find(state.Vehicles->Vehicles, revealed.Vehicle, &CVehicleItemDto::Id));
    };
    EXPECT_EQ(held(*after), held(*before)) << "the vehicle owned is left as it was";
}

// Two different kinds of crate are bought so that their pity records can be told apart: a record
// for the second appears only once it is drawn.
TEST_F(RewardQueue, OneRewardIsRevealedAtATimeInTheOrderQueued) {
    const CValidatePurchaseResponse first = Buy(EProductId::VehicleBoxKeys);
    const CValidatePurchaseResponse second = Buy(EProductId::AdvancedVehicleBoxKeys);
    ASSERT_EQ(first.Error, EErrorState::Ok);
    ASSERT_EQ(second.Error, EErrorState::Ok);
    const CPlayerQueuedRewardsDto& queue = *second.QueuedRewards;
    ASSERT_TRUE(queue.QueuedReward);
    EXPECT_EQ(queue.QueuedReward->Guid, first.QueuedRewards->QueuedReward->Guid) << "the first stays revealed";
    ASSERT_EQ(queue.RewardsInQueue.size(), 2u);
    // Index 0 is the revealed crate, which keeps its place in the queue until confirmed, so the
    // waiting one is at index 1.
    const std::string secondGuid = queue.RewardsInQueue[1];
    EXPECT_NE(Confirm(secondGuid).Error, EErrorState::Ok) << "not revealed yet";
    // No record yet means that the draw happens on reveal and not on purchase.
    EXPECT_EQ(Pity(*player.Stored(), ERewardId::AdvancedVehicleBox), -1) << "not drawn yet";

    // Asking while one is revealed changes nothing.
    const CClaimQueuedRewardResponse asked = RevealNext();
    // Asking too early is no error: the answer simply repeats the reward already revealed, so a
    // client may ask again without losing anything.
    ASSERT_EQ(asked.Error, EErrorState::Ok);
    EXPECT_EQ(asked.QueuedRewards->QueuedReward->Guid, queue.QueuedReward->Guid);

    ASSERT_EQ(Confirm(queue.QueuedReward->Guid).Error, EErrorState::Ok);
    const CClaimQueuedRewardResponse next = RevealNext();
    ASSERT_EQ(next.Error, EErrorState::Ok);
    ASSERT_TRUE(next.QueuedRewards->QueuedReward);
    EXPECT_EQ(next.QueuedRewards->QueuedReward->Guid, secondGuid);
    EXPECT_EQ(next.QueuedRewards->QueuedReward->SourceReward, ERewardId::AdvancedVehicleBox);
    // The first guid has gone with its confirmation, and the second stays listed while it is
    // revealed.
    EXPECT_EQ(next.QueuedRewards->RewardsInQueue, std::vector{secondGuid});
    EXPECT_EQ(Pity(*player.Stored(), ERewardId::AdvancedVehicleBox), CCrateRules::SpinsToGuaranteedLegendary - 1);
}

TEST_F(RewardQueue, ACrateBoughtForNoRegionIsDrawnForTheRegionChosenWhenOpened) {
    // Buying for no region leaves the revealed place empty and puts the crate in the dynamic
    // queue, because the region decides which vehicles it may draw.
    const CValidatePurchaseResponse bought = Buy(EProductId::VehicleBoxKeys, ERegion::None);
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    EXPECT_FALSE(bought.QueuedRewards->QueuedReward);
    ASSERT_EQ(bought.QueuedRewards->DynamicRewardsInQueue.size(), 1u);
    const std::string guid = bought.QueuedRewards->DynamicRewardsInQueue[0].Guid;
    // The refusal must not use up the crate: the same guid is opened for the first region right
    // after.
    EXPECT_NE(player.Send(CHitClaimDynamicRewardRequest{.RewardGuid = guid, .Region = ERegion::Region2}).Error,
              EErrorState::Ok)
        << "a region the player has not opened";
    const CHitClaimDynamicRewardResponse opened =
        player.Send(CHitClaimDynamicRewardRequest{.RewardGuid = guid, .Region = ERegion::Region1});
    ASSERT_EQ(opened.Error, EErrorState::Ok);
    ASSERT_TRUE(opened.QueuedRewards->QueuedReward);
    // The crate keeps its guid when it moves from the dynamic queue to the revealed place, so the
    // client can confirm it by the guid it already knows.
    EXPECT_EQ(opened.QueuedRewards->QueuedReward->Guid, guid);
    EXPECT_EQ(opened.QueuedRewards->QueuedReward->Region, ERegion::Region1);
    EXPECT_TRUE(opened.QueuedRewards->DynamicRewardsInQueue.empty());
    ASSERT_EQ(Confirm(guid).Error, EErrorState::Ok);
    EXPECT_TRUE(Owns(*player.Stored(), opened.QueuedRewards->QueuedReward->Vehicle));
}

TEST_F(RewardQueue, TheLastPityOpeningDrawsALegendaryAndStartsTheCountAgain) {
    // A remaining count of 1 makes the very next opening the guaranteed one, so the rarity below
    // does not depend on luck.
    player.Edit([](CTransportUserInfoDto& state) { state.PityGacha->Records = {{ERewardId::VehicleBox, 1}}; });
    const CValidatePurchaseResponse bought = Buy(EProductId::VehicleBoxKeys);
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    const EVehicleId vehicle = bought.QueuedRewards->QueuedReward->Vehicle;
    EXPECT_EQ(CConfigStatic::Vehicles().GetVehicle(vehicle)->Rarity, ERarity::Legendary);
    // The count is back at its full value, not one below it: the guaranteed opening itself does
    // not count towards the next.
    EXPECT_EQ(Pity(*player.Stored(), ERewardId::VehicleBox), CCrateRules::SpinsToGuaranteedLegendary);
}

TEST_F(RewardQueue, TheFirstCratesOfARegionBringTheKindsOfTransportThatItsPlacesAskFor) {
    int level = 1;
    // Finds the lowest level that reaches the second region, so the test follows the config and
    // not a fixed level.
    while (CConfigStatic::Regions().GetMaxRegion(level) < ERegion::Region2)
        ++level;
    // Level and highest unlocked region are set together, as a player who has really reached the
    // region would have them.
    player.Edit([level](CTransportUserInfoDto& state) {
        state.Progress->Level = level;
        state.Progress->HighestUnlockedRegion = ERegion::Region2;
    });
    // The second region's table: a new aircraft first, then a new train, whatever rarity each crate draws.
    for (const ETransportType expected : {ETransportType::Air, ETransportType::Rail}) {
        const CValidatePurchaseResponse bought = Buy(EProductId::VehicleBoxKeys, ERegion::Region2);
        ASSERT_EQ(bought.Error, EErrorState::Ok);
        const CPlayerQueuedRewardDto revealed = *bought.QueuedRewards->QueuedReward;
        const CConfigStaticVehicleItem* vehicle = CConfigStatic::Vehicles().GetVehicle(revealed.Vehicle);
        ASSERT_NE(vehicle, nullptr);
        EXPECT_EQ(vehicle->Region, ERegion::Region2);
        EXPECT_EQ(vehicle->Type, expected);
        EXPECT_TRUE(revealed.CurrencyCompensation.empty()) << "a vehicle not owned yet";
        // Confirming inside the loop frees the revealed place. Otherwise the second purchase would
        // only join the queue, and its answer would still show the aircraft.
        ASSERT_EQ(Confirm(revealed.Guid).Error, EErrorState::Ok);
    }
}

TEST_F(RewardQueue, AQueuedIdWithoutContentIsDroppedRatherThanAskedForAgain) {
    // Only the id is put in the queue, with no reward stored behind it.
    player.Edit([](CTransportUserInfoDto& state) { state.QueuedReward->RewardsInQueue = {"lost"}; });
    const CClaimQueuedRewardResponse answer = RevealNext();
    ASSERT_EQ(answer.Error, EErrorState::Ok);
    EXPECT_FALSE(answer.QueuedRewards->QueuedReward);
    EXPECT_TRUE(answer.QueuedRewards->RewardsInQueue.empty());
    // Both the answer and the stored queue must be empty. If the id stayed stored, each later ask
    // would meet it again and it would block whatever is queued after it.
    EXPECT_TRUE(player.Stored()->QueuedReward->RewardsInQueue.empty());
}

TEST_F(RewardQueue, AWelcomeVehicleIsRevealedWithItsClaimAndGivenOnConfirmation) {
    player.Edit([](CTransportUserInfoDto& state) {
        state.DailyRewards->ClaimedDay = 0;
        // With the last claim day set to yesterday in the player's time zone, a claim is due
        // today. Today's date would make it a second claim and have it refused.
        state.DailyRewards->LastAvailableClaimDay =
            CServerData::EpochDays(CServerData::UnixTimestamp(), state.Profile->TimeZoneOffset) - 1;
    });
    CClaimDailyRewardRequest request;
    request.RewardGuidSeed = 12345;
    request.ClientTime = CServerData::UnixTimestamp();
    const CClaimDailyRewardResponse claimed = player.Send(request);
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    ASSERT_TRUE(claimed.QueuedRewards && claimed.QueuedRewards->QueuedReward);
    const CPlayerQueuedRewardDto& vehicle = *claimed.QueuedRewards->QueuedReward;
    // The vehicle is fixed by the day of the welcome rewards, not drawn, so the test can name it.
    EXPECT_EQ(vehicle.Vehicle, EVehicleId::LNER4468Mallard);
    EXPECT_FALSE(Owns(*player.Stored(), EVehicleId::LNER4468Mallard));
    ASSERT_EQ(Confirm(vehicle.Guid).Error, EErrorState::Ok);
    const auto stored = player.Stored();
    EXPECT_TRUE(Owns(*stored, EVehicleId::LNER4468Mallard));
    // The claim moves the day from 0 to 1 even though the vehicle itself waits for its
    // confirmation.
    EXPECT_EQ(stored->DailyRewards->ClaimedDay, 1);
}

// The welcome vehicle takes the revealed place from a reward that the client may already be
// showing. That reward must stay confirmable, while one that was only queued must not become so.
TEST_F(RewardQueue, ARewardPutBackByAWelcomeVehicleMayStillBeConfirmedOnceAndOneNeverShownMayNot) {
    player.Edit([](CTransportUserInfoDto& state) {
        SetBalance(state, ECurrency::HardCurrency, 1000);
        state.DailyRewards->ClaimedDay = 0;
        state.DailyRewards->LastAvailableClaimDay =
            CServerData::EpochDays(CServerData::UnixTimestamp(), state.Profile->TimeZoneOffset) - 1;
    });
    // Copied because the answer is a temporary that ends with this statement; a reference into it
    // would dangle.
    const CPlayerQueuedRewardDto screws = *Buy(EProductId::AdvancedScrewBox).QueuedRewards->QueuedReward;
    // The first box is still revealed, so this one only waits behind it and gives the test a
    // reward that was never shown.
    const CValidatePurchaseResponse second = Buy(EProductId::AdvancedScrewBox);
    ASSERT_EQ(second.QueuedRewards->RewardsInQueue.size(), 2u);
    const std::string neverShown = second.QueuedRewards->RewardsInQueue[1];

    // The client has shown the screws and confirms them while the welcome vehicle's claim is ahead of that.
    CClaimDailyRewardRequest claim;
    claim.RewardGuidSeed = 12345;
    claim.ClientTime = CServerData::UnixTimestamp();
    const CClaimDailyRewardResponse claimed = player.Send(claim);
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    const CPlayerQueuedRewardDto vehicle = *claimed.QueuedRewards->QueuedReward;
    ASSERT_EQ(vehicle.Vehicle, EVehicleId::LNER4468Mallard);

    // Read after the claim, so that the sums below measure the confirmations alone.
    const int before = Balance(*player.Stored(), screws.CurrencyRewards[0].Id);
    EXPECT_NE(Confirm(neverShown).Error, EErrorState::Ok) << "a reward that was never revealed";
    // Accepted although the vehicle now holds the revealed place, because the screws were revealed
    // before they were put back.
    ASSERT_EQ(Confirm(screws.Guid).Error, EErrorState::Ok);
    EXPECT_EQ(Balance(*player.Stored(), screws.CurrencyRewards[0].Id), before + screws.CurrencyRewards[0].Value);
    EXPECT_NE(Confirm(screws.Guid).Error, EErrorState::Ok) << "confirmed twice";
    ASSERT_EQ(Confirm(vehicle.Guid).Error, EErrorState::Ok);
    const auto stored = player.Stored();
    EXPECT_TRUE(Owns(*stored, EVehicleId::LNER4468Mallard));
    // The balance has risen by one payment in total: neither the refused repeat nor the vehicle's
    // confirmation added screws.
    EXPECT_EQ(Balance(*stored, screws.CurrencyRewards[0].Id), before + screws.CurrencyRewards[0].Value);
    // The two refusals and the two confirmations leave the box that was never shown in the queue,
    // where it can still be revealed later.
    EXPECT_EQ(stored->QueuedReward->RewardsInQueue, std::vector{neverShown});
}

TEST_F(RewardQueue, AScrewBoxPaysScrewsOfOneRarityWhenConfirmed) {
    player.Edit([](CTransportUserInfoDto& state) { SetBalance(state, ECurrency::HardCurrency, 1000); });
    const CValidatePurchaseResponse bought = Buy(EProductId::AdvancedScrewBox);
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    const CPlayerQueuedRewardDto screws = *bought.QueuedRewards->QueuedReward;
    ASSERT_EQ(screws.CurrencyRewards.size(), 1u);
    EXPECT_NE(screws.ScrewSize, EScrewSize::None);
    EXPECT_GT(screws.CurrencyRewards[0].Value, 0);
    // Taken after the purchase, so its price cannot affect the comparison and only the
    // confirmation lies between the two readings.
    const int before = Balance(*player.Stored(), screws.CurrencyRewards[0].Id);
    ASSERT_EQ(Confirm(screws.Guid).Error, EErrorState::Ok);
    EXPECT_EQ(Balance(*player.Stored(), screws.CurrencyRewards[0].Id), before + screws.CurrencyRewards[0].Value);
}

TEST_F(RewardQueue, APassTiersCrateJoinsTheQueueForTheClaimsRegion) {
    player.Edit([](CTransportUserInfoDto& state) {
        state.Progress->Level = 12;
        SetBalance(state, ECurrency::TransportToken, 100000);
    });
    // The pointer must stay in a named variable, since the items and the crate found below refer
    // into this state.
    const std::shared_ptr<CTransportUserInfoDto> state = player.Stored();
    const auto& items = state->TransportPass->Data.FreeItems;
    // The order of the conditions matters: front() needs a tier with rewards, and the lookup is
    // made only for a defined one. A reward of type CRewardGenerated is what counts as a crate
    // here.
    const auto crate = std::ranges::find_if(items, [](const CTransportPassItemDto& item) {
        return !item.Rewards.empty() && CConfigStatic::Rewards().IsRewardDefined(item.Rewards.front()) &&
               dynamic_cast<const CRewardGenerated*>(&CConfigStatic::Rewards()[item.Rewards.front()]);
    });
    ASSERT_NE(crate, items.end()) << "the season holds a crate";
    CClaimTransportPassRewardRequest request;
    request.Guid = crate->Guid;
    request.IsFree = true;
    request.OverrideRegion = ERegion::Region1;
    request.RewardGenerationSeed = -1;
    const CClaimTransportPassRewardResponse claimed = player.Send(request);
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    ASSERT_TRUE(claimed.QueuedRewards && claimed.QueuedRewards->QueuedReward);
    EXPECT_EQ(claimed.QueuedRewards->QueuedReward->SourceReward, crate->Rewards.front());
    EXPECT_EQ(claimed.QueuedRewards->QueuedReward->Region, ERegion::Region1);
    EXPECT_NE(player.Send(request).Error, EErrorState::Ok) << "a tier is claimed once";
    // The refused second claim has queued nothing, so the single entry is the crate of the first.
    EXPECT_EQ(player.Stored()->QueuedReward->RewardsInQueue.size(), 1u);
}

TEST_F(RewardQueue, AnOffersCrateAndVehicleJoinTheQueueInTheirOrder) {
    player.Edit([](CTransportUserInfoDto& state) {
        SetBalance(state, ECurrency::HardCurrency, 100);
        // One offer holds both a crate and a named vehicle, which makes a single purchase queue
        // two rewards. Its region is set on the offer, as the request below names none.
        CPlayerDataDynamicOfferDto offer{.OfferGuid = "offer",
                                         .Rewards = {ERewardId::VehicleBox},
                                         .Vehicles = {EVehicleId::SuperGuppy},
                                         .ExpirationTime = CServerData::UnixTimestamp() + 3600,
                                         .OverrideOfferRegion = ERegion::Region1,
                                         .RemainingBuysCount = 1};
        offer.Price.InGameCurrencyPrice = {ECurrency::HardCurrency, 60};
        state.DynamicOffers->OffersSets = {{.Offers = {offer}}};
    });
    CValidatePurchaseRequest request;
    request.RewardGenerationSeed = -1;
    // An offer is bought by its own id: the product is None, and the internal product only says
    // that it is a dynamic offer.
    request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(CAppSpecificPurchaseDataDto{
        .ProductId = EProductId::None, .DynamicOfferId = "offer", .InternalProductId = EProductId::DynamicOffer});
    const CValidatePurchaseResponse bought = player.Send(request);
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    ASSERT_TRUE(bought.QueuedRewards->QueuedReward);
    EXPECT_EQ(bought.QueuedRewards->QueuedReward->SourceReward, ERewardId::VehicleBox);
    // The crate and the vehicle are separate entries, each with its own reveal and confirmation.
    // The crate comes first and is revealed with the purchase.
    ASSERT_EQ(bought.QueuedRewards->RewardsInQueue.size(), 2u);
    ASSERT_EQ(Confirm(bought.QueuedRewards->QueuedReward->Guid).Error, EErrorState::Ok);
    const CClaimQueuedRewardResponse next = RevealNext();
    ASSERT_TRUE(next.QueuedRewards->QueuedReward);
    EXPECT_EQ(next.QueuedRewards->QueuedReward->Vehicle, EVehicleId::SuperGuppy);
    // The offer's price of 60 is taken from 100 once, and revealing the second reward costs
    // nothing more.
    EXPECT_EQ(Balance(*player.Stored(), ECurrency::HardCurrency), 40);
    EXPECT_NE(player.Send(request).Error, EErrorState::Ok) << "bought once";
}

}  // namespace
}  // namespace LocalServer
