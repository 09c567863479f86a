/// Ordering, speeding up and collecting factory production, buying queue slots, buying and destroying material, and
/// upgrading the warehouse. All but the last fold later requests of their kind into the one that waits. A factory
/// response lists the server's state of every factory that its request touched.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Production.h"
#include "serverdata/protocol/dto/Rewards.h"

namespace ServerData {

// ModifiedData is null and ModifiedFactories empty until something fills them, so a default-built
// response must not be dereferenced.
struct CHitFactoryMakeMaterialResponse : CResponse<EHit::FactoryMakeMaterialResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::vector<CFactoryItemDto> ModifiedFactories;
    HIT_FIELDS(ModifiedData, ModifiedFactories)
};

// Gathers several orders into one request. A record is never combined with an equal one, in
// contrast to CHitFactoryUpgradeRequest, which sums per factory.
struct CHitFactoryMakeMaterialRequest : CRequest<EHit::FactoryMakeMaterialRequest, CHitFactoryMakeMaterialResponse> {
    // A constant of the type, so no single order can ask for the check, and it stays out of
    // HIT_FIELDS. CValidatePurchaseRequest, by contrast, has it as a member that can differ per
    // request.
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    // Appends, so the records keep the order in which the requests were made: a waiting [A, B] and
    // a later [C] give [A, B, C]. `later` must be another object, since a vector cannot insert a
    // range of its own elements.
    void MergeHits(const CHitFactoryMakeMaterialRequest& later) {
        MakeMaterialRecords.insert(MakeMaterialRecords.end(), later.MakeMaterialRecords.begin(),
                                   later.MakeMaterialRecords.end());
    }

    std::vector<CFactoryMakeMaterialRecord> MakeMaterialRecords;
    // Not touched by MergeHits: the waiting request keeps its own delay, whatever `later` holds.
    int MultiHitDelay = 3;
    HIT_FIELDS(MakeMaterialRecords, MultiHitDelay)
};

struct CHitFactorySpeedupResponse : CResponse<EHit::FactorySpeedupResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::vector<CRemainingAdDto> RemainingAdsComplement;
    std::vector<CFactoryItemDto> ModifiedFactories;
    HIT_FIELDS(ModifiedData, RemainingAdsComplement, ModifiedFactories)
};

// Declares no DoCheckDataConsistencyBeforeResponseArrived of its own, unlike making and
// collecting, and so keeps what CRequest provides.
struct CHitFactorySpeedupRequest : CRequest<EHit::FactorySpeedupRequest, CHitFactorySpeedupResponse> {
    // Speeding up one factory twice leaves two records: [A] merged with a later [A, B] gives [A,
    // A, B].
    void MergeHits(const CHitFactorySpeedupRequest& later) {
        FactorySpeedupRecords.insert(FactorySpeedupRecords.end(), later.FactorySpeedupRecords.begin(),
                                     later.FactorySpeedupRecords.end());
    }

    std::vector<CHitFactorySpeedupRecord> FactorySpeedupRecords;
    int MultiHitDelay = 3;
    HIT_FIELDS(FactorySpeedupRecords, MultiHitDelay)
};

struct CHitFactoryCollectResponse : CResponse<EHit::FactoryCollectResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::vector<CFactoryItemDto> ModifiedFactories;
    HIT_FIELDS(ModifiedData, ModifiedFactories)
};

struct CHitFactoryCollectRequest : CRequest<EHit::FactoryCollectRequest, CHitFactoryCollectResponse> {
    // Fixed to false for every collection, as for CHitFactoryMakeMaterialRequest.
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    // Adds the later collections behind the waiting ones without looking for a factory that is
    // already listed.
    void MergeHits(const CHitFactoryCollectRequest& later) {
        CollectMaterialRecords.insert(CollectMaterialRecords.end(), later.CollectMaterialRecords.begin(),
                                      later.CollectMaterialRecords.end());
    }

    std::vector<CHitFactoryCollectRecord> CollectMaterialRecords;
    int MultiHitDelay = 3;
    HIT_FIELDS(CollectMaterialRecords, MultiHitDelay)
};

struct CHitFactoryUpgradeResponse : CResponse<EHit::FactoryUpgradeResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    std::vector<CFactoryItemDto> ModifiedFactories;
    HIT_FIELDS(ModifiedData, ModifiedFactories)
};

// Merges by factory instead of appending, so the list may hold fewer records than there were
// clicks, and its length must not be taken for the number of upgrades.
struct CHitFactoryUpgradeRequest : CRequest<EHit::FactoryUpgradeRequest, CHitFactoryUpgradeResponse> {
    /// Sums the upgrades of a factory into its first record, which keeps the first click's time.
    void MergeHits(const CHitFactoryUpgradeRequest& later);

    std::vector<CFactoryUpgradeRecord> FactoryUpgradeRecords;
    int MultiHitDelay = 3;
    HIT_FIELDS(FactoryUpgradeRecords, MultiHitDelay)
};

struct CHitBuyMaterialResponse : CResponse<EHit::BuyMaterialResponse> {
    /// All the modified data, not only currencies.
    std::shared_ptr<CModifiedDataDto> Currencies;
    std::vector<CMaterialItemDto> ModifiedMaterials;
    std::vector<CRemainingAdDto> RemainingAdsComplement;
    HIT_FIELDS(Currencies, ModifiedMaterials, RemainingAdsComplement)
};

struct CHitBuyMaterialRequest : CRequest<EHit::BuyMaterialRequest, CHitBuyMaterialResponse> {
    /// Each purchase stays its own record: its price rounds on its own amount, and each advert is used once.
    void MergeHits(const CHitBuyMaterialRequest& later) {
        Records.insert(Records.end(), later.Records.begin(), later.Records.end());
    }

    std::vector<CHitBuyMaterialRecord> Records;
    int MultiHitDelay = 2;
    HIT_FIELDS(Records, MultiHitDelay)
};

struct CHitDestroyMaterialResponse : CResponse<EHit::DestroyMaterialResponse> {
    std::vector<CMaterialItemDto> ModifiedMaterials;
    // Has the type that CHitBuyMaterialResponse and CHitWarehouseUpgradeResponse call Currencies
    // and the factory responses ModifiedData, so code that handles several responses has to use
    // the name of each.
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    HIT_FIELDS(ModifiedMaterials, ModifiedDataDto)
};

struct CHitDestroyMaterialRequest : CRequest<EHit::DestroyMaterialRequest, CHitDestroyMaterialResponse> {
    // Destroying the same material twice stays two records, in the order of the requests.
    void MergeHits(const CHitDestroyMaterialRequest& later) {
        Records.insert(Records.end(), later.Records.begin(), later.Records.end());
    }

    std::vector<CDestroyMaterialRecord> Records;
    int MultiHitDelay = 4;
    HIT_FIELDS(Records, MultiHitDelay)
};

struct CHitWarehouseUpgradeResponse : CResponse<EHit::WarehouseUpgradeResponse> {
    /// All the modified data.
    std::shared_ptr<CModifiedDataDto> Currencies;
    // Stays 0 unless filled, so 0 cannot be told from a level that was not sent.
    int NewLevel = 0;
    HIT_FIELDS(Currencies, NewLevel)
};

// Carries a plain number instead of records and has neither MergeHits nor MultiHitDelay, so a
// second request is not folded into a first.
struct CHitWarehouseUpgradeRequest : CRequest<EHit::WarehouseUpgradeRequest, CHitWarehouseUpgradeResponse> {
    int UpgradeCounts = 0;
    HIT_FIELDS(UpgradeCounts)
};

}  // namespace ServerData
