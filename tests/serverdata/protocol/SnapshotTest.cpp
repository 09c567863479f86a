/*
 * Reads server messages from JSON and checks that each value lands in its field, with the user
 * snapshot and the delta taken from shared fixtures. Messages go through the registry, which makes
 * an empty hit for an id and then fills it from the text; records on their own are read with
 * FromJson. Much of the checking concerns what happens to parts that are null or absent: some stay
 * null, others become a default object or an empty list, and callers depend on which. Other cases
 * pin down key names, since a key that is spelt differently is passed over without an error.
 */
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "serverdata/protocol/messages/World.h"
#include "tests/serverdata/protocol/Fixtures.h"

#include <gmock/gmock.h>

#include <functional>

namespace ServerData {
namespace {

using Registry = CConfigIncomingDataPreparer;
using testing::ElementsAre;

// Takes the same two steps for any message: the registry picks the concrete type by id, then Fill
// reads the text into it. The caller gets the base type and has to ask for the concrete one with
// As, using the type that belongs to the id.
std::shared_ptr<CAnyHit> Read(EHit id, std::string_view json) {
    const std::shared_ptr<CAnyHit> hit = Registry::GetIncomingEmptyHit(id);
    Registry::Fill(*hit, json);
    return hit;
}

TEST(CTransportUserInfoDto, ArrivesWholeWithTheConnectResponse) {
    // Doubled braces are literal ones in the format string; the single pair takes the snapshot as
    // raw JSON, so the user info is a nested object and not a string.
    const std::string json =
        fmt::format(R"({{"Hit": 5, "Error": 1, "UserInfo": {}, "TimeToDeleteAccount": 0, "CommunicationToken": "t"}})",
                    Fixtures::snapshot);
    const std::shared_ptr<CAnyHit> hit = Read(EHit::ServiceConnectResponse, json);
    // The references below point into the hit, so the shared pointer must stay in scope for the
    // whole test.
    const CHitConnectResponse& response = *hit->As<CHitConnectResponse>();
    // Stops the test here, because the next line dereferences the pointer.
    ASSERT_TRUE(response.UserInfo);
    const CTransportUserInfoDto& user = *response.UserInfo;

    EXPECT_EQ(user.Profile->PublicUid, "pub-17");
    EXPECT_EQ(user.Progress->TutorialStates.TutorialStateGlobal, ETutorialState::Done);
    EXPECT_EQ(user.Progress->RegionData.at(1).VehicleRepairsCount, 1);
    EXPECT_EQ(user.City->CityHall->LastReward, 90);
    const CPlayerDataBuildingDto& building = user.City->Buildings.at(0);
    EXPECT_EQ(building.Position2D, (SInt2{3, -2}));
    EXPECT_EQ(building.RotationY, EBuildingRotation::_90);
    EXPECT_EQ(building.Bonusses.at(0).EffectStrength, 1.5);
    // Roads stay text within the city record and become cells only when ReadRoads is called.
    EXPECT_THAT(ReadRoads(user.City->RoadsString), ElementsAre(SInt2{3, 4}, SInt2{5, -2}));
    EXPECT_EQ(user.Currencies->at(1).Value, 18000);
    EXPECT_EQ(user.Vehicles->Vehicles.at(0).Reliability, 0.75);
    EXPECT_EQ(user.Contracts->Contracts.at(0).DebugInfo->MaterialMultiplier, 1.5f);
    EXPECT_FALSE(user.Contracts->Contracts.at(1).DebugInfo);
    EXPECT_EQ(user.Contracts->Contracts.at(1).ContractStoryContext.ActualTask, 3);
    EXPECT_EQ(user.Dispatchers->at(0).ContractId, "c-1");
    // A dispatcher without a contract has no id at all, which is not the same as an empty one.
    EXPECT_EQ(user.Dispatchers->at(1).ContractId, std::nullopt);
    EXPECT_EQ(user.CustomPlayerData->at(0).Id, ECustomPlayerData::UnseenStashedBuildings);
    EXPECT_EQ(user.Factories->at(0).MaterialsInQueue.at(0).MaterialGuid, "m-1");
    EXPECT_EQ(user.StoreSortiment->SpecialOffers->SpecialOffers.at(0).ProductOverride->ProductInfo->Key->Variant, "b");
    // The override names a product but carries no reward; a null part inside a filled one stays
    // null.
    EXPECT_FALSE(user.StoreSortiment->SpecialOffers->SpecialOffers.at(0).ProductOverride->Reward);
    EXPECT_FALSE(user.QueuedReward->QueuedReward);
    EXPECT_THAT(user.QueuedReward->RewardsInQueue, ElementsAre("r-1", "r-2"));
    EXPECT_FALSE(user.DailyDeals->DailyDeals.at(0).CurrencyReward);
    EXPECT_EQ(user.MessagesData->NotClaimedMessagesCount(), 1);
    EXPECT_EQ(user.MessagesData->NotClaimedNewsCount(), 0) << "null news are none";
    EXPECT_EQ(user.Hyperloop->NextRequirement.TaskOrder, 5);
    EXPECT_EQ(user.PurchasesInfo->GetApplicationData().PurchasesInPast45Days, 6);
    EXPECT_EQ(user.InAppProducts->Products.at(0).StoreId, "pack_small");

    const CTransportPassDataDto& pass = user.TransportPass->Data;
    EXPECT_EQ(pass.FreeItems.at(0).Guid, "t-1");
    EXPECT_TRUE(pass.PremiumItems.empty() && pass.ExtraRewards.empty()) << "absent tracks are empty";
    EXPECT_TRUE(user.LiveEvents->TransportPassData->PremiumEnabled);
    EXPECT_TRUE(user.LiveEvents->Leaderboard->LeaderboardEnabled) << "unless it says otherwise";
    EXPECT_TRUE(user.LiveEvents->Leaderboard->Players.empty());

    // The time in milliseconds does not fit into 32 bits, whose unsigned limit is about 4.29
    // billion, so this field needs a 64-bit type.
    EXPECT_EQ(user.ServerTimeInMs, 1700000123456);
    EXPECT_EQ(user.DayRefreshTime, 1700035200);
}

TEST(CTransportUserInfoDto, ASectionThatIsNotSentStaysNull) {
    const auto user = FromJson<CTransportUserInfoDto>(Fixtures::snapshot);
    std::vector<std::string> nulls;
    // Writing the record back turns each null section into a null under its key, so one loop can
    // check them all. A section whose key failed to bind would turn up in this list as well.
    const Value written = ToValue(user);
    for (const auto& [key, section] : written.AsMap())
        if (section.IsNull())
            nulls.push_back(key);
    EXPECT_THAT(nulls, ElementsAre("WeekendMiniEvent"));
    EXPECT_FALSE(FromJson<CTransportUserInfoDto>("{}").Currencies) << "an absent list is not an empty one";
}

TEST(CPlayerDataLiveEventsDto, ALeaderboardThatIsNotSentReadsAsEnabledEmptyAndUnclaimed) {
    // An explicit null and a missing key must give the same result: a default leaderboard object,
    // never a null pointer.
    for (const char* json : {R"({"LiveEventId": 1, "Leaderboard": null})", R"({"LiveEventId": 1})"}) {
        const auto events = FromJson<CPlayerDataLiveEventsDto>(json);
        ASSERT_TRUE(events.Leaderboard) << json;
        EXPECT_TRUE(events.Leaderboard->LeaderboardEnabled) << json;
        EXPECT_TRUE(events.Leaderboard->Players.empty()) << json;
        EXPECT_FALSE(events.Leaderboard->RewardClaimed) << json;
    }
    // The default applies only when nothing is sent; an explicit false is kept.
    const auto disabled = FromJson<CPlayerDataLiveEventsDto>(R"({"Leaderboard": {"LeaderboardEnabled": false}})");
    EXPECT_FALSE(disabled.Leaderboard->LeaderboardEnabled);
}

TEST(CCompetitionPlayerDto, AnUnknownEmblemReadsAsTheFirstDefault) {
    const auto user = FromJson<CTransportUserInfoDto>(Fixtures::snapshot);
    const CCompetitionPlayerDto& rival = user.League->Players->at(0);
    // The expected values come from the configuration rather than from constants, so the test
    // still holds when the default emblems change.
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    EXPECT_EQ(rival.CompanyIcon, headquarters.GetDefaultIcons().front());
    EXPECT_EQ(rival.CompanyIconFrame, headquarters.GetDefaultFrames().front());

    // Numbers that belong to known emblems, here 100 and 3, are kept and not replaced by the
    // defaults.
    const auto known = FromJson<CCompetitionPlayerDto>(R"({"CompanyIcon": 100, "CompanyIconFrame": 3})");
    EXPECT_EQ(known.CompanyIcon, ECompanyIcon::AC60CW);
    EXPECT_EQ(known.CompanyIconFrame, ECompanyIconFrame::Base_Frame2);
}

TEST(CTransportUserInfoComplement, FillsNothingUnderTheSnapshotsNames) {
    // The three sections are sent under names without the Dto ending or with another name
    // altogether. They are ignored without an exception, and the pointers stay null.
    const auto renamed = FromJson<CTransportUserInfoComplement>(
        R"({"WasteDumps": {"Rewards": []}, "LuckyWheel": {"Seed": 1}, "WasteContainers": {"Containers": []}})");
    EXPECT_FALSE(renamed.WasteDumpsDto || renamed.WheelDataDto || renamed.ContainersDto);

    // The same sections under the record's own keys are filled. Request ids arrive as plain
    // numbers, and 167 reads as GetIpsToRefundRequest.
    const auto own = FromJson<CTransportUserInfoComplement>(
        R"({"WasteDumpsDto": {"Rewards": []}, "WheelDataDto": {"Seed": 1}, "ContainersDto": {"Containers": []},
            "ModifiedData": {"DataToRequest": {"RequestHits": [167]}}, "DayRefreshTime": 5})");
    EXPECT_TRUE(own.WasteDumpsDto && own.ContainersDto);
    EXPECT_EQ(own.WheelDataDto->Seed, 1);
    EXPECT_THAT(own.ModifiedData->DataToRequest.RequestHits, ElementsAre(EHit::GetIpsToRefundRequest));
}

TEST(CModifiedDataDto, ReadsTheServersDelta) {
    const auto delta = FromJson<CModifiedDataDto>(Fixtures::modifiedData);
    EXPECT_EQ(delta.Buildings.at(0).TotalCollectionLenght, 14);
    EXPECT_EQ(delta.Buildings.at(0).Item.Bonusses.at(0).CurrentRewardValue, 3);
    // A part that did not change is null, so it has to be tested before use.
    EXPECT_FALSE(delta.CityHall);
    EXPECT_EQ(delta.AnalyticsCurrencyData.at(0).CurrencyDiff.Value, -500);
    EXPECT_EQ(delta.AnalyticsMaterialsData.at(0).ModificationSource,
              ESpendMaterialSource::DispatcherCollectVipContract);
    EXPECT_EQ(delta.Dispatchers.TotalCollectionLenght, 5);
    // The total is sent separately and is not the size of Collection: here it is 9 while the list
    // is empty. Code that needs the number of items sent must ask the list.
    EXPECT_EQ(delta.Vehicles.TotalCollectionLenght, 9);
    EXPECT_TRUE(delta.Vehicles.Collection.empty());
    EXPECT_EQ(delta.Materials.Collection.at(0).Amount, 34);
    EXPECT_EQ(delta.ModifiedModifiedTasks.ModifiedTasks.at(0).Progress, 3);
    EXPECT_EQ(delta.ModifiedWorldBuildings.at(0).Id, EWorldBuildingId(12));
    EXPECT_THAT(delta.DataToRequest.RequestHits, ElementsAre(EHit::GetIpsToRefundRequest));
    EXPECT_EQ(delta.UnseenLeagueData->LeagueGuid, "lg-2");
    EXPECT_EQ(delta.DebugPopulation, 1250);
}

TEST(CModifiedDataDto, TheFiveCollectionsThatAreReadWithoutLookingAreNeverNull) {
    // A default delta, with nothing read into it, already writes these five as objects. Turning
    // one of them into a pointer would make it null here and break callers that do not check.
    const Value written = ToValue(CModifiedDataDto());
    for (const char* key : {"Dispatchers", "Vehicles", "Materials", "ModifiedModifiedTasks", "DataToRequest"})
        EXPECT_TRUE(written.At(key).IsMap()) << key;
}

/// A response's delta, whatever its key.
struct DeltaCase {
    EHit id;
    std::string_view key;
    // Returns a reference to the pointer inside the hit, which is why the lambdas below spell out
    // auto& as their return type. Without it they would return a copy, and the reference would
    // refer to a temporary that is already gone.
    std::function<const std::shared_ptr<CModifiedDataDto>&(const CAnyHit&)> delta;
};

TEST(CModifiedDataDto, TravelsUnderEachOfItsFiveKeys) {
    const DeltaCase cases[] = {
        {EHit::GoForMaterialResponse, "ModifiedData",
         [](const CAnyHit& hit) -> auto& { return hit.As<CHitGoForMaterialResponse>()->ModifiedData; }},
        {EHit::RepairVehicleResponse, "ModifiedDataDto",
         [](const CAnyHit& hit) -> auto& { return hit.As<CHitRepairVehicleResponse>()->ModifiedDataDto; }},
        {EHit::ClaimLevelResponse, "Currencies",
         [](const CAnyHit& hit) -> auto& { return hit.As<CHitClaimLevelResponse>()->Currencies; }},
        {EHit::ClaimChallengeResponse, "NewData",
         [](const CAnyHit& hit) -> auto& { return hit.As<CClaimChallengeResponse>()->NewData; }},
        {EHit::SignInRewardResponse, "Data",
         [](const CAnyHit& hit) -> auto& { return hit.As<CHitSignInRewardResponse>()->Data; }},
    };
    for (const DeltaCase& row : cases) {
        // The format gives an object with a single key, such as {"NewData": {...}}. The hit is
        // kept in a variable because the reference returned by delta points into it.
        const auto hit = Read(row.id, fmt::format(R"({{"{}": {}}})", row.key, Fixtures::modifiedData));
        ASSERT_TRUE(row.delta(*hit)) << row.key;
        // The total of 30 comes from the fixture, so a default object made without reading the
        // text would fail here.
        EXPECT_EQ(row.delta(*hit)->Materials.TotalCollectionLenght, 30) << row.key;
    }
}

TEST(Messages, KeysThatAreSpeltSoBind) {
    // ClintTime and ClientTime are two separate fields; the different values 7 and 8 show that
    // neither key fills the other.
    const auto speedup = Read(EHit::SpeedupUpgradeBuildingRequest, R"({"ClintTime": 7, "ClientTime": 8})");
    EXPECT_EQ(speedup->As<CSpeedupUpgradeBuildingRequest>()->ClintTime, 7);
    EXPECT_EQ(speedup->As<CSpeedupUpgradeBuildingRequest>()->ClientTime, 8);
    // The temporary hit lives until the end of the full expression, long enough to read one member
    // through As. Keeping the raw pointer for later would leave it dangling.
    EXPECT_TRUE(Read(EHit::ActivateHyperloopRequest, R"({"IsSpeedUpped": true})")
                    ->As<CHitActivateHyperloopRequest>()
                    ->IsSpeedUpped);
    EXPECT_THAT(Read(EHit::ClaimCommunityNewsResponse, R"({"RedNews": ["n-1"]})")
                    ->As<CHitClaimCommunityNewsResponse>()
                    ->RedNews,
                ElementsAre("n-1"));
    // The response uses a lower-case key, while the request written below uses "Vehicle" with a
    // capital.
    EXPECT_EQ(Read(EHit::VehicleFollowResponse, R"({"vehicle": 4})")->As<CHitVehicleFollowResponse>()->vehicle,
              EVehicleId(4));

    // Serialize puts a space after the colon, and the expected text depends on it.
    const std::string written = Registry::Serialize(*MakeHit(CHitVehicleFollowRequest{.Vehicle = EVehicleId(4)}));
    EXPECT_THAT(written, testing::HasSubstr(R"("Vehicle": 4)"));
}

TEST(CHitClaimLevelResponse, NeverWritesANullProgressContractsOrFactories) {
    // A response with nothing set is written and parsed again: the progress must be an object, and
    // the contracts and factories must hold lists, even if empty.
    const Value written = ParseJson(Registry::Serialize(*MakeHit(CHitClaimLevelResponse())));
    EXPECT_TRUE(written.At("PlayerProgress").IsMap());
    EXPECT_TRUE(written.At("NewContracts").At("Collection").IsList());
    EXPECT_TRUE(written.At("OpenedFactories").IsList());
}

}  // namespace
}  // namespace ServerData
