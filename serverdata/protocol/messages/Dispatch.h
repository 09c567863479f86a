/// Sending vehicles for material and to contracts, collecting what they fetched, speeding trips up, and following a
/// vehicle. The records of one kind that the player makes within a request's delay travel together.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Dispatch.h"
#include "serverdata/protocol/dto/Vehicles.h"

namespace ServerData {

struct CHitGoForMaterialResponse : CResponse<EHit::GoForMaterialResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

// Holds a list even for a single trip, so that `MergeHits` can turn several requests into one
// message with one answer.
struct CHitGoForMaterialRequest : CRequest<EHit::GoForMaterialRequest, CHitGoForMaterialResponse> {
    // Appends the later records behind the held ones, so they stay in the order in which the
    // player made them. Nothing is combined: two equal records remain two trips. `later` must not
    // be this same object.
    void MergeHits(const CHitGoForMaterialRequest& later) {
        GoForMaterialRecords.insert(GoForMaterialRecords.end(), later.GoForMaterialRecords.begin(),
                                    later.GoForMaterialRecords.end());
    }

    std::vector<CGoForMaterialRecord> GoForMaterialRecords;
    // Untouched by `MergeHits`, so merging does not lengthen it. As a listed field it is part of
    // the message.
    int MultiHitDelay = 3;
    HIT_FIELDS(GoForMaterialRecords, MultiHitDelay)
};

struct CHitGoForContractResponse : CResponse<EHit::GoForContractResponse> {
    // A list, because one answer covers all the records that were merged into the request.
    std::vector<CGoForContractDto> GoForContractItems;
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(GoForContractItems, ModifiedData)
};

struct CHitGoForContractRequest : CRequest<EHit::GoForContractRequest, CHitGoForContractResponse> {
    // Only the records are joined. A field added to this request later would keep the earlier
    // request's value unless it is merged here too.
    void MergeHits(const CHitGoForContractRequest& later) {
        GoForContractRecords.insert(GoForContractRecords.end(), later.GoForContractRecords.begin(),
                                    later.GoForContractRecords.end());
    }

    std::vector<CGoForContractRecord> GoForContractRecords;
    int MultiHitDelay = 3;
    HIT_FIELDS(GoForContractRecords, MultiHitDelay)
};

struct CHitDispatcherCollectMaterialResponse : CResponse<EHit::DispatcherCollectResponse> {
    std::vector<CDispatcherItemDto> Dispatchers;
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    // Vehicles come back apart from `ModifiedData`, so taking in only the latter would leave their
    // state out of date.
    std::vector<CVehicleItemDto> ModifiedVehicles;
    HIT_FIELDS(Dispatchers, ModifiedData, ModifiedVehicles)
};

struct CHitDispatcherCollectMaterialRequest
    : CRequest<EHit::DispatcherCollectRequest, CHitDispatcherCollectMaterialResponse> {
    // Joins by appending, for example two held records and one later record to three, with the
    // later one last.
    void MergeHits(const CHitDispatcherCollectMaterialRequest& later) {
        Records.insert(Records.end(), later.Records.begin(), later.Records.end());
    }

    // One more than for the requests that send vehicles out; the speedup uses the same 4.
    int MultiHitDelay = 4;
    std::vector<CHitDispatcherCollectRecord> Records;
    HIT_FIELDS(MultiHitDelay, Records)
};

struct CHitDispatcherSpeedupResponse : CResponse<EHit::DispatcherSpeedupResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

struct CHitDispatcherSpeedupRequest : CRequest<EHit::DispatcherSpeedupRequest, CHitDispatcherSpeedupResponse> {
    // Keeps every speedup as a record of its own, even when two concern the same trip, so none of
    // them is lost in the merge.
    void MergeHits(const CHitDispatcherSpeedupRequest& later) {
        SpeedupRecords.insert(SpeedupRecords.end(), later.SpeedupRecords.begin(), later.SpeedupRecords.end());
    }

    std::vector<CHitDispatcherSpeedupRecord> SpeedupRecords;
    int MultiHitDelay = 4;
    HIT_FIELDS(SpeedupRecords, MultiHitDelay)
};

// The member is spelt in lower case because its name is the key. Renaming it to match the request
// would leave the answer's value unread.
struct CHitVehicleFollowResponse : CResponse<EHit::VehicleFollowResponse> {
    /// In lower case on the wire, unlike the request's.
    EVehicleId vehicle{};
    HIT_FIELDS(vehicle)
};

/// The first time that the player follows the vehicle.
struct CHitVehicleFollowRequest : CRequest<EHit::VehicleFollowRequest, CHitVehicleFollowResponse> {
    // Fixed for the type and left out of `HIT_FIELDS`, so `Vehicle` is the only field listed for
    // the message.
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    EVehicleId Vehicle{};
    HIT_FIELDS(Vehicle)
};

}  // namespace ServerData
