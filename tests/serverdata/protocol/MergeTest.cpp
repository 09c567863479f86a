/*
 * Checks how queued requests are merged into one before they are sent. MergeHits takes the records
 * of a later request into the pending one: most types simply append, while factory upgrades are
 * summed per factory. A compile-time table covers the appending types, and separate tests look at
 * order, totals and times. The rest concerns the consistency flag of requests and the clean-up of
 * promo codes.
 */
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/protocol/messages/Shop.h"
#include "serverdata/protocol/messages/Vehicles.h"

#include <gmock/gmock.h>

namespace ServerData {
namespace {

/// A mergeable request and its list of records.
template <class Request, auto records, int delay>
struct Mergeable {
    // Merges a request with two records into one with a single record and expects 1 + 2 = 3. The
    // records are left at their defaults and so are all alike, which means that a type that drops
    // or sums duplicates would fail here. The member pointer lets one body serve every request,
    // whatever its list is called.
    static void Check() {
        // Breaks the build, not the run, if a request loses its merge function.
        static_assert(IMultiHit<Request>);
        Request pending;
        (pending.*records).resize(1);
        Request later;
        (later.*records).resize(2);
        pending.MergeHits(later);
        EXPECT_EQ((pending.*records).size(), 3u) << TypeName<Request>();
        EXPECT_EQ(pending.MultiHitDelay, delay) << TypeName<Request>();
    }
};

TEST(IMultiHit, TheAppendingRequestsKeepEveryRecordAndTheirDelays) {
    // The last argument is the expected MultiHitDelay of that class. A change of a delay in the
    // message has to be repeated here.
    Mergeable<CHitGoForMaterialRequest, &CHitGoForMaterialRequest::GoForMaterialRecords, 3>::Check();
    Mergeable<CHitGoForContractRequest, &CHitGoForContractRequest::GoForContractRecords, 3>::Check();
    Mergeable<CHitDispatcherCollectMaterialRequest, &CHitDispatcherCollectMaterialRequest::Records, 4>::Check();
    Mergeable<CHitDispatcherSpeedupRequest, &CHitDispatcherSpeedupRequest::SpeedupRecords, 4>::Check();
    Mergeable<CHitVehicleUpgradeRequest, &CHitVehicleUpgradeRequest::Records, 2>::Check();
    Mergeable<CHitFactoryMakeMaterialRequest, &CHitFactoryMakeMaterialRequest::MakeMaterialRecords, 3>::Check();
    Mergeable<CHitFactorySpeedupRequest, &CHitFactorySpeedupRequest::FactorySpeedupRecords, 3>::Check();
    Mergeable<CHitFactoryCollectRequest, &CHitFactoryCollectRequest::CollectMaterialRecords, 3>::Check();
    Mergeable<CHitDestroyMaterialRequest, &CHitDestroyMaterialRequest::Records, 4>::Check();
    Mergeable<CHitContractsSeenRequest, &CHitContractsSeenRequest::SeenContracts, 3>::Check();
    Mergeable<CHitClaimPostalPackagesRequest, &CHitClaimPostalPackagesRequest::Records, 2>::Check();
    Mergeable<CHitSpecialOfferSeenRequest, &CHitSpecialOfferSeenRequest::Records, 4>::Check();
    // Only their ability to merge is checked here; what becomes of their records is tested further
    // down.
    static_assert(IMultiHit<CHitFactoryUpgradeRequest> && IMultiHit<CHitBuyMaterialRequest>);
}

TEST(IMultiHit, AppendsInTheOrderOfTheActions) {
    CHitVehicleUpgradeRequest pending{.Records = {{EVehicleId(4), 1}}};
    pending.MergeHits({.Records = {{EVehicleId(9), 1}, {EVehicleId(4), 1}}});
    std::vector<EVehicleId> vehicles;
    for (const CHitVehicleUpgradeRecord& record : pending.Records)
        vehicles.push_back(record.VehicleId);
    // Vehicle 4 appears twice, before and after 9: an upgrade of the same vehicle is neither
    // joined with the earlier one nor moved next to it.
    EXPECT_THAT(vehicles, testing::ElementsAre(EVehicleId(4), EVehicleId(9), EVehicleId(4)));

    CHitContractsSeenRequest seen{.SeenContracts = {"c-2"}};
    seen.MergeHits({.SeenContracts = {"c-1", "c-2"}});
    // The contract "c-2" was already pending and is still added again, so the list is not a set.
    EXPECT_THAT(seen.SeenContracts, testing::ElementsAre("c-2", "c-1", "c-2"));
}

TEST(IMultiHit, FactoryUpgradesAddUpPerFactoryAndKeepTheFirstClick) {
    const auto factory = [](int id) { return EFactoryBuildingId(id); };
    // A record holds the factory, the number of upgrades and the time of the click.
    CHitFactoryUpgradeRequest pending{.FactoryUpgradeRecords = {{factory(2), 1, 100}}};
    pending.MergeHits({.FactoryUpgradeRecords = {{factory(2), 1, 105}}});
    pending.MergeHits({.FactoryUpgradeRecords = {{factory(5), 1, 107}, {factory(2), 1, 109}}});
    // Factory 2 occurs in three of the four records and is folded into one: 1 + 1 + 1 = 3
    // upgrades, with the time 100 of the first. Factory 5 is new and goes to the end.
    ASSERT_EQ(pending.FactoryUpgradeRecords.size(), 2u);
    EXPECT_EQ(pending.FactoryUpgradeRecords[0].Factory, factory(2));
    EXPECT_EQ(pending.FactoryUpgradeRecords[0].NumberOfUpgrades, 3);
    EXPECT_EQ(pending.FactoryUpgradeRecords[0].ClickTime, 100);
    EXPECT_EQ(pending.FactoryUpgradeRecords[1].Factory, factory(5));
}

TEST(IMultiHit, MaterialPurchasesTravelEachAsItsOwnRecord) {
    // The number is arbitrary; what matters is that all the records name the same material.
    const EMaterialId steel = EMaterialId(3);
    CHitBuyMaterialRequest pending{.Records = {{steel, 5, EAdType::None}}};
    pending.MergeHits({.Records = {{steel, 3, EAdType::None}}});
    pending.MergeHits({.Records = {{steel, 1, EAdType::BuyMaterial}, {steel, 1, EAdType::BuyMaterial}}});
    // 1 + 1 + 2 records remain four, although the material is the same throughout. Summing would
    // lose the amount of each purchase and mix those with an ad type into those without.
    ASSERT_EQ(pending.Records.size(), 4u);
    EXPECT_EQ(pending.Records[0].BuyAmount, 5);
    EXPECT_EQ(pending.Records[1].BuyAmount, 3);
    EXPECT_EQ(pending.Records[3].AdType, EAdType::BuyMaterial);
}

TEST(IMultiHit, TheDelayTravelsAsAKey) {
    // A new request already has its delay, so nothing needs to be set before it is written.
    const std::string written = CConfigIncomingDataPreparer::Serialize(*MakeHit(CHitGoForMaterialRequest()));
    EXPECT_THAT(written, testing::HasSubstr(R"("MultiHitDelay": 3)"));
}

TEST(CHitRequestBase, SomeRequestsAreNeverCheckedAndSomeAsTheSenderSays) {
    // A static assertion can read the flag only if it is a constant of the class, so for these
    // types no single request can differ.
    static_assert(!CHitCollectContractRequest::DoCheckDataConsistencyBeforeResponseArrived);
    static_assert(!CHitFactoryMakeMaterialRequest::DoCheckDataConsistencyBeforeResponseArrived);
    static_assert(!CHitFactoryCollectRequest::DoCheckDataConsistencyBeforeResponseArrived);
    static_assert(!CHitVehicleFollowRequest::DoCheckDataConsistencyBeforeResponseArrived);
    static_assert(!CHitClaimMessagesRequest::DoCheckDataConsistencyBeforeResponseArrived);
    static_assert(CHitFactoryUpgradeRequest::DoCheckDataConsistencyBeforeResponseArrived);
    static_assert(CHitGoForMaterialRequest::DoCheckDataConsistencyBeforeResponseArrived);

    // Here the flag is read from an object, and these two types start with opposite values: a new
    // story claim asks for the check, a request made by ForCode does not.
    EXPECT_TRUE(CHitClaimStoryProgressionTaskRequest().DoCheckDataConsistencyBeforeResponseArrived);
    EXPECT_FALSE(CHitGetPromoCodeInfoRequest::ForCode("x").DoCheckDataConsistencyBeforeResponseArrived);
}

TEST(CHitGetPromoCodeInfoRequest, SendsTheCodeWithoutSpacesAndInLowerCase) {
    // Spaces and tabs go wherever they stand, inside the code as well as at its ends, and capitals
    // are lowered.
    EXPECT_EQ(CHitGetPromoCodeInfoRequest::ForCode(" Sp Ring\t24 ").PromoCode, "spring24");
    // A text of nothing but white space becomes empty and is not an error.
    EXPECT_EQ(NormalisePromoCode("\n"), "");
}

}  // namespace
}  // namespace ServerData
