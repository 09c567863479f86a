/// Claiming and discarding challenges, claiming inbox messages and news, the sign-in and rate-us prompts, and
/// collecting the postal packages of city buildings.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Challenges.h"
#include "serverdata/protocol/dto/Inbox.h"
#include "serverdata/protocol/dto/ModifiedData.h"

namespace ServerData {

struct CClaimChallengeResponse : CResponse<EHit::ClaimChallengeResponse> {
    std::shared_ptr<CModifiedDataDto> NewData;
    std::shared_ptr<CChallengeDesignInfo> DesignInfo;
    HIT_FIELDS(NewData, DesignInfo)
};

struct CClaimChallengeRequest : CRequest<EHit::ClaimChallengeRequest, CClaimChallengeResponse> {
    std::string Guid;
    /// Doubled by an advert.
    bool DoubleReward = false;
    HIT_FIELDS(Guid, DoubleReward)
};

struct CHitDiscardChallengeResponse : CResponse<EHit::DiscardChallengeResponse> {
    std::shared_ptr<CModifiedDataDto> NewData;
    int64_t NextAvailableChallengeDiscardTime = 0;
    HIT_FIELDS(NewData, NextAvailableChallengeDiscardTime)
};

/// Discards an event challenge; both flags false is the free discard.
struct CHitDiscardChallengeRequest : CRequest<EHit::DiscardChallengeRequest, CHitDiscardChallengeResponse> {
    std::string Guid;
    bool UseAd = false;
    bool UseHardCurrency = false;
    HIT_FIELDS(Guid, UseAd, UseHardCurrency)
};

struct CHitClaimMessagesResponse : CResponse<EHit::ClaimMessagesResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    /// Not read by the client.
    std::vector<std::string> ReadedMessages;
    HIT_FIELDS(ModifiedData, ReadedMessages)
};

struct CHitClaimMessagesRequest : CRequest<EHit::ClaimMessagesRequest, CHitClaimMessagesResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string MessageId;
    HIT_FIELDS(MessageId)
};

struct CHitClaimCommunityNewsResponse : CResponse<EHit::ClaimCommunityNewsResponse> {
    /// The news now claimed; the key is spelt so.
    std::vector<std::string> RedNews;
    HIT_FIELDS(RedNews)
};

struct CHitClaimCommunityNewsRequest : CRequest<EHit::ClaimCommunityNewsRequest, CHitClaimCommunityNewsResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string ArticleId;
    HIT_FIELDS(ArticleId)
};

struct CHitSignInRewardResponse : CResponse<EHit::SignInRewardResponse> {
    std::shared_ptr<CModifiedDataDto> Data;
    bool SaveProgressDone = false;
    HIT_FIELDS(Data, SaveProgressDone)
};

/// For the server; this client never sends it.
struct CHitSignInRewardRequest : CRequest<EHit::SignInRewardRequest, CHitSignInRewardResponse> {};

struct CHitSignInRewardSeenAtResponse : CResponse<EHit::SignInRewardSeenAtResponse> {
    int SaveProgressSeenAt = 0;
    HIT_FIELDS(SaveProgressSeenAt)
};

struct CHitSignInRewardSeenAtRequest : CRequest<EHit::SignInRewardSeenAtRequest, CHitSignInRewardSeenAtResponse> {};

struct CHitSetRateUsSeenResponse : CResponse<EHit::SetRateUsSeenResponse> {
    bool RateUsSeen = false;
    HIT_FIELDS(RateUsSeen)
};

struct CHitSetRateUsSeenRequest : CRequest<EHit::SetRateUsSeenRequest, CHitSetRateUsSeenResponse> {};

struct CHitSetRateUsShownAtResponse : CResponse<EHit::SetRateUsShownAtResponse> {
    int ContractsCompletedWhileRateUsDisplayed = 0;
    HIT_FIELDS(ContractsCompletedWhileRateUsDisplayed)
};

/// For the server; this client never sends it.
struct CHitSetRateUsShownAtRequest : CRequest<EHit::SetRateUsShownAtRequest, CHitSetRateUsShownAtResponse> {
    int ContractsCompletedWhileRateUsDisplayed = 0;
    HIT_FIELDS(ContractsCompletedWhileRateUsDisplayed)
};

struct CHitClaimPostalPackagesResponse : CResponse<EHit::ClaimPostalPackagesResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::vector<CModifiedBuildingRecord> ModifiedBuildings;
    HIT_FIELDS(ModifiedData, ModifiedBuildings)
};

/// One record for each building, in the order collected.
struct CHitClaimPostalPackagesRequest : CRequest<EHit::ClaimPostalPackagesRequest, CHitClaimPostalPackagesResponse> {
    void MergeHits(const CHitClaimPostalPackagesRequest& later) {
        Records.insert(Records.end(), later.Records.begin(), later.Records.end());
    }

    std::vector<CHitClaimPostalPackagesRecord> Records;
    int MultiHitDelay = 2;
    HIT_FIELDS(Records, MultiHitDelay)
};

}  // namespace ServerData
