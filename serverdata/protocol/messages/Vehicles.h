/// Upgrading, repairing and evolving vehicles, and starting and claiming merges in the workshop.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Vehicles.h"

namespace ServerData {

struct CPlayerRegionDataDto;

/// Echoes the records that the server applied.
struct CHitVehicleUpgradeResponse : CResponse<EHit::VehicleUpgradeResponse> {
    std::vector<CHitVehicleUpgradeRecord> Records;
    /// All the modified data of the upgrades.
    std::shared_ptr<CModifiedDataDto> Currencies;
    int AllVehicleUpgradesCount = 0;
    HIT_FIELDS(Records, Currencies, AllVehicleUpgradesCount)
};

/// Records of one vehicle are not combined, so a vehicle may be listed more than once.
struct CHitVehicleUpgradeRequest : CRequest<EHit::VehicleUpgradeRequest, CHitVehicleUpgradeResponse> {
    void MergeHits(const CHitVehicleUpgradeRequest& later) {
        Records.insert(Records.end(), later.Records.begin(), later.Records.end());
    }

    std::vector<CHitVehicleUpgradeRecord> Records;
    int MultiHitDelay = 2;
    HIT_FIELDS(Records, MultiHitDelay)
};

struct CHitRepairVehicleResponse : CResponse<EHit::RepairVehicleResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    std::shared_ptr<CVehicleItemDto> VehicleData;
    std::shared_ptr<CPlayerRegionDataDto> ModifiedRegionData;
    HIT_FIELDS(ModifiedDataDto, VehicleData, ModifiedRegionData)
};

struct CHitRepairVehicleRequest : CRequest<EHit::RepairVehicleRequest, CHitRepairVehicleResponse> {
    EVehicleId Id{};
    HIT_FIELDS(Id)
};

struct CHitEvolveVehicleResponse : CResponse<EHit::EvolveVehicleResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

struct CHitEvolveVehicleRequest : CRequest<EHit::EvolveVehicleRequest, CHitEvolveVehicleResponse> {
    EVehicleId VehicleId{};
    HIT_FIELDS(VehicleId)
};

struct CHitStartEvolutionItemMergeResponse : CResponse<EHit::StartEvolutionItemMergeResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::shared_ptr<CPlayerDataEvolutionMergeDto> RunningMerges;
    HIT_FIELDS(ModifiedData, RunningMerges)
};

struct CHitStartEvolutionItemMergeRequest
    : CRequest<EHit::StartEvolutionItemMergeRequest, CHitStartEvolutionItemMergeResponse> {
    /// The workshop slot.
    int BuildingId = 0;
    /// What the merge makes: the item one tier above the three that go in.
    EMaterialId MaterialToMerge{};
    HIT_FIELDS(BuildingId, MaterialToMerge)
};

struct CHitClaimEvolutionItemMergeResponse : CResponse<EHit::ClaimEvolutionItemMergeResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::shared_ptr<CPlayerDataEvolutionMergeDto> RunningMerges;
    HIT_FIELDS(ModifiedData, RunningMerges)
};

struct CHitClaimEvolutionItemMergeRequest
    : CRequest<EHit::ClaimEvolutionItemMergeRequest, CHitClaimEvolutionItemMergeResponse> {
    int BuildingId = 0;
    /// Paid to finish early.
    bool IsSpeedup = false;
    HIT_FIELDS(BuildingId, IsSpeedup)
};

}  // namespace ServerData
