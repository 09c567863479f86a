/// Collecting, discarding and seeing contracts, and claiming story-progression tasks.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Contracts.h"
#include "serverdata/protocol/dto/Rewards.h"

namespace ServerData {

// A forward declaration is enough for a `shared_ptr` member. Code that creates or dereferences the
// object needs the full definition.
struct CPlayerDataProgressDto;

struct CHitCollectContractResponse : CResponse<EHit::CollectContractResponse, CHitPurchaseResponseBase> {
    // The order inside matters: the first new contract goes into the place of
    // `ModifiedContractId`, so sorting them beforehand would put the wrong one there.
    std::shared_ptr<CContractItemsDto> NewContracts;
    std::shared_ptr<CPlayerDataProgressDto> PlayerProgress;
    int CompletedStoryContractsCount = 0;
    int CompletedContractsCount = 0;
    /// The contract whose place the first new one takes.
    std::string ModifiedContractId;
    HIT_FIELDS(NewContracts, PlayerProgress, CompletedStoryContractsCount, CompletedContractsCount, ModifiedContractId)
};

// `NewContractId` is an optional and not a plain string, which keeps "no next task" apart from
// every string value.
struct CHitCollectContractRequest : CRequest<EHit::CollectContractRequest, CHitCollectContractResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string ContractId;
    /// The next task of a story, which the client has added itself; null otherwise.
    std::optional<std::string> NewContractId;
    HIT_FIELDS(ContractId, NewContractId)
};

struct CHitDiscardContractResponse : CResponse<EHit::DiscardContractResponse> {
    std::shared_ptr<CModifiedContracts> NewContracts;
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    /// Whose place the first new contract takes.
    std::optional<std::string> DiscardedContractId;
    // Starts at 0, which as a time lies in the past, until the answer supplies one.
    int64_t NextDiscardTime = 0;
    EContractType SkippedContractType{};
    HIT_FIELDS(NewContracts, ModifiedDataDto, DiscardedContractId, NextDiscardTime, SkippedContractType)
};

/// Both flags false is the free discard.
struct CHitDiscardContractRequest : CRequest<EHit::DiscardContractRequest, CHitDiscardContractResponse> {
    std::string ContractId;
    bool UseAd = false;
    bool UseHardCurrency = false;
    HIT_FIELDS(ContractId, UseAd, UseHardCurrency)
};

// The enumerators are called `NewContractSee...`, unlike the structs, so a search for the struct's
// name does not find the id.
struct CHitContractsSeenResponse : CResponse<EHit::NewContractSeeResponse> {
    std::vector<std::string> Contracts;
    HIT_FIELDS(Contracts)
};

struct CHitContractsSeenRequest : CRequest<EHit::NewContractSeeRequest, CHitContractsSeenResponse> {
    // Appends the contracts of the later request and keeps order and duplicates: a held [a] and a
    // later [b, a] give [a, b, a]. `later` must be another object, since a vector may not insert a
    // range of itself.
    void MergeHits(const CHitContractsSeenRequest& later) {
        SeenContracts.insert(SeenContracts.end(), later.SeenContracts.begin(), later.SeenContracts.end());
    }

    std::vector<std::string> SeenContracts;
    // Requests made within this delay are joined by `MergeHits`. It is listed in `HIT_FIELDS` and
    // so travels with the message; a merge keeps the value of the earlier request.
    int MultiHitDelay = 3;
    HIT_FIELDS(SeenContracts, MultiHitDelay)
};

struct CHitContractsSeenIntroResponse : CResponse<EHit::ContractSeenIntroResponse> {
    std::vector<std::string> Contracts;
    HIT_FIELDS(Contracts)
};

// Has neither `MergeHits` nor a delay, unlike `CHitContractsSeenRequest`, so its contracts have to
// be complete when it is made.
struct CHitContractsSeenIntroRequest : CRequest<EHit::ContractSeenIntroRequest, CHitContractsSeenIntroResponse> {
    std::vector<std::string> Contracts;
    HIT_FIELDS(Contracts)
};

struct CHitClaimStoryProgressionTaskResponse
    : CResponse<EHit::ClaimStoryProgressionTaskResponse, CHitPurchaseResponseBase> {
    EStoryProgressionTaskId HighestCompletedStoryProgressionTaskId{};
    HIT_FIELDS(HighestCompletedStoryProgressionTaskId)
};

// The consistency flag is a member and not a constant because it depends on the reward of the
// task. Whoever builds the request has to clear it for a drawn reward, as it starts out true. It
// is not sent.
struct CHitClaimStoryProgressionTaskRequest
    : CRequest<EHit::ClaimStoryProgressionTaskRequest, CHitClaimStoryProgressionTaskResponse> {
    /// False when the reward is a drawn vehicle or drawn screws.
    bool DoCheckDataConsistencyBeforeResponseArrived = true;

    EStoryProgressionTaskId TaskId{};
    ERegion Region{};
    HIT_FIELDS(TaskId, Region)
};

/// Only read: the client never asks for it.
struct CHitActivateContractResponse : CResponse<EHit::ActivateContractResponse> {
    // Holds the same type as `NewContracts` in the answer to a discard, under another key.
    std::shared_ptr<CModifiedContracts> ModifiedContracts;
    std::vector<CRemainingAdDto> RemainingAdsComplement;
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedContracts, RemainingAdsComplement, ModifiedData)
};

}  // namespace ServerData
