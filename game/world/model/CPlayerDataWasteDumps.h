/// Waste dumps: heaps on the maps that the player searches for a small fixed reward. The server gives each day's
/// rewards as a list, taken in order whichever heap is cleared; the spawner decides where heaps show up, within the
/// hourly budget that this manager keeps.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/protocol/dto/World.h"
#include "serverdata/protocol/messages/World.h"

#include <memory>
#include <set>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CServerHits;

/// What a claim shows the player besides the counters.
class IWasteFeedback {
public:
    virtual ~IWasteFeedback() = default;
    /// The "Generic.WarehouseFull" tooltip, and a pulse of the warehouse button.
    virtual void ShowWarehouseFull() = 0;
    /// The sound of a hard or soft currency reward.
    virtual void PlayCurrencySound(ServerData::ECurrency currency) = 0;
};

/// The sound of a reward of `currency`; only hard and soft currency have one.
void PlayCurrencySound(IWasteFeedback* feedback, ServerData::ECurrency currency);

/// Fixed once built.
struct CWasteDumpReward {
    ServerData::ECurrency CurrencyId{};
    ServerData::EMaterialId Material{};
    int Value = 0;
};

struct CWasteDumpItem : IPlayerIsConsistent {
    explicit CWasteDumpItem(const ServerData::CWasteDumpDto& dto);

    bool IsConsistent(bool debug, bool logErrors) const override;
    std::string ToString() const;

    CDataInt Index;
    /// Claimed when above 0.
    CDataLong ClaimTime;
    CWasteDumpReward Reward;
};

struct CPlayerDataWasteDumps : IPlayerData {
    /// Empty for a snapshot without dumps.
    explicit CPlayerDataWasteDumps(const ServerData::CWasteDumpsDto* dto);

    /// The new day's list in place of the old.
    void UpdateData(const ServerData::CWasteDumpsDto& dto, EPlayerDataType type);
    /// The claim time of the dump at the record's index; nothing for an index outside the list.
    void UpdateReward(const ServerData::CWasteDumpDto& dto, EPlayerDataType type);

    /// In the server's order: the array index is the index that a claim sends.
    CDataCollectionCounted<std::vector<CWasteDumpItem>> Rewards;
};

bool Walk(const CWalk& walk, const CPlayerDataWasteDumps& part);

class CPlayerDataWasteDumpDecorator {
public:
    explicit CPlayerDataWasteDumpDecorator(CWasteDumpItem& data) : Data(&data) {}

    bool IsClaimed() const { return Data->ClaimTime.LocalValue > 0; }
    void SetClaimed(int64_t claimTime) { Data->ClaimTime.LocalValue = claimTime; }

    CWasteDumpItem* Data;
};

class CPlayerDataWasteDumpsManager final : public CPlayerDataManagerBase<CPlayerDataWasteDumps>,
                                           public IDayDataSection {
public:
    static constexpr int64_t secondsPerHour = 3600;

    /// The heap objects of the scenes; the manager only tells them apart.
    using CDumpObject = const void*;

    explicit CPlayerDataWasteDumpsManager(CPlayerDataWasteDumps& data) : CPlayerDataManagerBase(data) {}

    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataMaterialsManager& materials;
        CModifiedDataHandler& modifiedDataHandler;
        CPlayerDataProgressManager& progress;
        IChallengesProgress* challenges = nullptr;
        IStoryProgress* storyProgression = nullptr;
        IWasteFeedback* feedback = nullptr;
    };
    void Construct(SCollaborators collaborators);
    void Initialize() override { InitDecorators(); }

    /// One decorator per dump, and the claim times of the claimed ones count as generations, so that a restart
    /// does not open the hour's budget again.
    void InitDecorators();
    /// The new day's list.
    void SyncData(const ServerData::CWasteDumpsDto& dto);
    void SyncDayData(const ServerData::CTransportUserInfoComplement& dayData) override;

    /// Null, logged, for an index outside the list.
    CPlayerDataWasteDumpDecorator* GetReward(int rewardIndex);
    int GetRewardsGeneratedLastHour() const;
    /// The dumps that may be generated now: the free ones, at most the hour's budget that is left.
    int GetRemainingWasteDumpsTimeDependent() const;
    bool IsAnyWasteDumpClaimedLastHour() const;
    int GetRewardsClaimed() const;
    /// The lowest index not claimed; false, logged, when all are.
    bool TryGetNextRewardIndex(int& index) const;

    void AddActiveWasteDumps(int amount) { ActiveWasteDumps += amount; }
    void OnWasteDumpGenerated(int64_t generationTime) { generationTimes.push_back(generationTime); }
    /// Pays the next reward of the list and tells the server. False, changing nothing, when no reward is left or a
    /// material does not fit in the warehouse.
    bool RequestClaimReward(CParticleSource particleSource = {});
    /// The first click on a heap is reported once, until the heap is collected.
    void OnProcessingRewardStart(CDumpObject dump, bool inCity);
    void OnWasteDumpCollected(CDumpObject dump, bool inCity);
    /// After a new day's data: everything is counted from nothing.
    void OnWasteDumpsReset();

    int GeneratedWasteDumps() const { return static_cast<int>(generationTimes.size()); }
    int FreeWasteDumps() const { return RewardCount() - GeneratedWasteDumps(); }
    bool AllWasteDumpsActiveOrClaimed() const { return GeneratedWasteDumps() == RewardCount(); }

    /// Given out by the spawner and not claimed yet.
    int ActiveWasteDumps = 0;

private:
    int RewardCount() const { return static_cast<int>(rewards.size()); }
    int64_t Now() const;

    std::vector<CPlayerDataWasteDumpDecorator> rewards;
    std::vector<int64_t> generationTimes;
    std::set<CDumpObject> clickedInCity;
    std::set<CDumpObject> clickedInWorld;
    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    IChallengesProgress* challenges = nullptr;
    IStoryProgress* storyProgression = nullptr;
    IWasteFeedback* feedback = nullptr;
};

}  // namespace Brinmoor
