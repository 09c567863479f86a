/// Claiming waste containers and dumps, opening the container menu, the hyperloop's tasks, and a newly seen region.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/World.h"

namespace ServerData {

struct CHitClaimWasteContainerResponse : CResponse<EHit::ClaimWasteContainerResponse> {
    std::shared_ptr<CWasteContainerDto> ModifiedContainer;
    /// Appended to the list when present.
    std::shared_ptr<CWasteContainerDto> NewContainer;
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    HIT_FIELDS(ModifiedContainer, NewContainer, ModifiedDataDto)
};

/// Claims or discards the current container.
struct CHitClaimWasteContainerRequest : CRequest<EHit::ClaimWasteContainerRequest, CHitClaimWasteContainerResponse> {
    int ContainerIndex = 0;
    /// Discarded.
    bool IsSkipped = false;
    HIT_FIELDS(ContainerIndex, IsSkipped)
};

/// Its id is spelt so.
struct CHitClaimWasteDumpResponse : CResponse<EHit::ClaimLWasteDumpResponse> {
    std::shared_ptr<CWasteDumpDto> ModifiedDump;
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    HIT_FIELDS(ModifiedDump, ModifiedDataDto)
};

struct CHitClaimWasteDumpRequest : CRequest<EHit::ClaimWasteDumpRequest, CHitClaimWasteDumpResponse> {
    int WasteDumpIndex = 0;
    HIT_FIELDS(WasteDumpIndex)
};

/// Carries the server's progress of the challenge to open a container.
struct CHitContainerMenuOpenResponse : CResponse<EHit::ContainerMenuOpenResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

struct CHitContainerMenuOpenRequest : CRequest<EHit::ContainerMenuOpenRequest, CHitContainerMenuOpenResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;
};

struct CHitActivateHyperloopResponse : CResponse<EHit::ActivateHyperloopResponse> {
    std::shared_ptr<CHyperloopDto> Data;
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    HIT_FIELDS(Data, ModifiedDataDto)
};

struct CHitActivateHyperloopRequest : CRequest<EHit::ActivateHyperloopRequest, CHitActivateHyperloopResponse> {
    /// False for the first activation after the hyperloop was unlocked.
    bool DoCheckDataConsistencyBeforeResponseArrived = true;

    /// Paid for, before the next free activation; the key is spelt so.
    bool IsSpeedUpped = false;
    HIT_FIELDS(IsSpeedUpped)
};

struct CHitClaimHyperloopResponse : CResponse<EHit::ClaimHyperloopResponse> {
    std::shared_ptr<CHyperloopDto> HyperloopData;
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(HyperloopData, ModifiedData)
};

/// Delivers the task, or abandons it.
struct CHitClaimHyperloopRequest : CRequest<EHit::ClaimHyperloopRequest, CHitClaimHyperloopResponse> {
    bool SkipHyperloop = false;
    HIT_FIELDS(SkipHyperloop)
};

struct CHitRegionSeenResponse : CResponse<EHit::RegionSeenResponse> {
    ERegion RegionSeen{};
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(RegionSeen, ModifiedData)
};

struct CHitRegionSeenRequest : CRequest<EHit::RegionSeenRequest, CHitRegionSeenResponse> {
    ERegion RegionSeen{};
    HIT_FIELDS(RegionSeen)
};

}  // namespace ServerData
