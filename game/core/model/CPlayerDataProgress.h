/// The player's level and experience, the claimed level, the regions reached, the tutorial steps, lifetime counters
/// that unlock rules and analytics read, and the per-region data. The manager adds experience, keeps the tutorial
/// steps and tells level-up observers.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/protocol/dto/Profile.h"
#include "serverdata/protocol/messages/Profile.h"

#include <map>
#include <span>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CServerHits;

/// What one region keeps for the player. A region without snapshot data starts at 0 repairs.
struct CPlayerRegionData {
    explicit CPlayerRegionData(ServerData::ERegion region, int vehicleRepairsCount = 0)
        : Region(region), VehicleRepairsCount(vehicleRepairsCount) {}

    void UpdateServerData(const ServerData::CPlayerRegionDataDto& dto) {
        VehicleRepairsCount.UpdateValue(dto.VehicleRepairsCount, EPlayerDataType::Remote);
    }

    const ServerData::ERegion Region;
    CDataInt VehicleRepairsCount;
};

struct CPlayerDataProgress : IPlayerData {
    explicit CPlayerDataProgress(const ServerData::CPlayerDataProgressDto& dto);

    /// Writes the copies of `type`; tutorial steps and region data are left alone.
    void UpdateProgress(const ServerData::CPlayerDataProgressDto& dto, EPlayerDataType type);

    CDataInt Level;
    /// The highest level whose level-up the player has claimed; unlock rules go by it.
    CDataInt LastSeenLevel;
    CDataInt AllCratesOpenedByKeyCount;
    CDataInt AllVehicleUpgradesCount;
    CDataInt AllBuildingUpgradesCount;
    CDataInt Xp;
    CDataEnum<ServerData::ERegion> HighestUnlockedRegion;
    CDataEnum<ServerData::ERegion> LastRegionSeen;
    ServerData::ETutorialState TutorialState;
    ServerData::ETutorialStateTransportPass TutorialStateTransportPass;
    ServerData::ETutorialStateLeagues TutorialStateLeagues;
    ServerData::ETutorialStateVehicleUpgrade TutorialStateVehicle;
    ServerData::ETutorialStateCityBuilding TutorialStateCityBuilding;
    CDataBool RateUsSeen;
    CDataInt AllClearedSpecialOffers;
    int CompletedTransportPasses;
    int CompletedPremiumTransportPasses;
    int ClaimedContainersCount;
    int ClaimedWasteDumpsCount;
    int FirstPlaceLeaguePlacementsCount;
    std::map<ServerData::ERegion, CPlayerRegionData> RegionData;
};

class ILevelUpObserver {
public:
    virtual ~ILevelUpObserver() = default;
    virtual void OnLevelUp(int newLevel) = 0;
};

/// What progress asks of the screens above the model.
class IProgressScreens {
public:
    virtual ~IProgressScreens() = default;
    /// The experience bar animates the gain.
    virtual void AddExp(int gain, CParticleSource source) = 0;
    /// The coins of soft currency, the bucks of hard currency.
    virtual void PlayLevelRewardSound(ServerData::ECurrency currency) = 0;
    /// A frame later, the connection screen: a new region loads with fresh player data.
    virtual void LoadNewRegion() = 0;
};

/// Materials gained, from the warehouse's manager.
class IMaterialsGains {
public:
    virtual ~IMaterialsGains() = default;
    virtual void AddMaterial(ServerData::EMaterialId material, int amount, CParticleSource source) = 0;
};

/// What a level claim's answer brings the other features: its contracts, the hyperloop, the special offers and the
/// league before its delta is applied, the dynamic offers after it.
class ILevelClaimPeers {
public:
    virtual ~ILevelClaimPeers() = default;
    /// The claim of `level` is on its way: the league waits for what its answer brings, and the story counts the
    /// region that the level opens, as the server counts it in the claim.
    virtual void LevelClaimSent(int level) = 0;
    /// Whether the player has hired the dispatcher, for the level-up's report.
    virtual bool OwnsDispatcher(ServerData::EDispatcher dispatcher) const = 0;
    virtual void BeforeLevelClaimDelta(const ServerData::CHitClaimLevelResponse& response) = 0;
    virtual void AfterLevelClaimDelta(const ServerData::CHitClaimLevelResponse& response) = 0;
};

/// What the tutorial tests read from the menus and from the story.
class ITutorialContext {
public:
    enum class EStoryContractState { Absent, Unseen, Seen, Finished };

    virtual ~ITutorialContext() = default;
    /// The commentator's menu is open or waits in the queue.
    virtual bool IsCommentatorShown() const = 0;
    virtual bool IsHighlightActive() const = 0;
    virtual EStoryContractState StoryContractState(ServerData::EStoryContract contract) const = 0;
};

/// Where the particles of one material reward of a level fly from.
struct CLevelUpParticleSource {
    ServerData::ESpecialItemType SpecialType{};
    ServerData::EMaterialId MaterialId{};
    CParticleSource Source;
};

class CPlayerDataProgressManager final : public CPlayerDataManagerBase<CPlayerDataProgress> {
public:
    explicit CPlayerDataProgressManager(CPlayerDataProgress& data) : CPlayerDataManagerBase(data) {}

    void Construct(CServerHits& hits, CPlayerDataCurrencyManager& currencies, CModifiedDataHandler& modifiedDataHandler,
                   IProgressScreens* screens, IChallengesProgress* challenges, IMaterialsGains* materials,
                   ITutorialContext* tutorial, ILevelClaimPeers* levelClaim = nullptr);

    /// Local only; at most one level per call, and the bar of the last level never fills.
    void AddXp(int pAmount, CParticleSource pParticleSource = {});
    /// Debug: half a level's experience, here and on the server.
    void FakeAddXp();
    void RequestRateUs();
    /// Claims the level `pCurrentLevel`, whose reward is granted at once; `pMaxRegion` is the highest region open
    /// after it. A claim that opens a region reloads the game once the server has answered.
    void RequestClaimLevel(ServerData::ERegion pMaxRegion, int pCurrentLevel,
                           const std::map<ServerData::ECurrency, CParticleSource>& currencyParticleSource = {},
                           std::span<const CLevelUpParticleSource> materialParticleSources = {});
    void UpdatePlayerProgress(const ServerData::CPlayerDataProgressDto& dto, EPlayerDataType type) {
        data->UpdateProgress(dto, type);
    }
    void SyncAllClearedSpecialOffers(int newValue) {
        data->AllClearedSpecialOffers.UpdateValue(newValue, EPlayerDataType::Remote);
    }
    void SetAllBuildingUpgradesCount(int value, EPlayerDataType type) {
        data->AllBuildingUpgradesCount.UpdateValue(value, type);
    }
    void SetAllVehicleUpgradesCount(int value, EPlayerDataType type) {
        data->AllVehicleUpgradesCount.UpdateValue(value, type);
    }
    void SetAllCratesOpenedByKeyCount(int value, EPlayerDataType type) {
        data->AllCratesOpenedByKeyCount.UpdateValue(value, type);
    }
    void UpdateLastRegionSeen(ServerData::ERegion region, EPlayerDataType type) {
        data->LastRegionSeen.UpdateValue(region, type);
    }
    void IncrementCompletedTransportPasses() { ++data->CompletedTransportPasses; }
    void IncrementCompletedPremiumTransportPasses() { ++data->CompletedPremiumTransportPasses; }
    void IncrementClaimedContainersCount() { ++data->ClaimedContainersCount; }
    void IncrementWasteDumpsCount() { ++data->ClaimedWasteDumpsCount; }
    void IncrementFirstPlaceLeaguePlacements() { ++data->FirstPlaceLeaguePlacementsCount; }

    int GetRemainingXpForNextLevel() const;
    /// Any tutorial under way, or the first region's story not yet past its chemical accident.
    bool IsInTutorial() const;
    bool CanOpenCoalMineMenuInTutorial() const;
    /// Creates the entry of a region that has none.
    CPlayerRegionData& GetRegionData(ServerData::ERegion region);

    /// Observers hear a level-up in the order in which they subscribed, each once.
    void SubscribeForLevelUp(ILevelUpObserver& observer);
    void UnsubscribeFromLevelUp(ILevelUpObserver& observer) { std::erase(levelUpObservers, &observer); }
    /// Observers that subscribe or leave meanwhile do not change who hears this one.
    void NotifyOnLevelUp(int pNewLevel);

    int Level() const { return data->Level.LocalValue; }
    int Xp() const { return data->Xp.LocalValue; }
    int LastSeenLevel() const { return data->LastSeenLevel.LocalValue; }
    ServerData::ERegion LastRegionSeen() const { return data->LastRegionSeen.LocalValue; }
    ServerData::ERegion HighestUnlockedRegion() const { return data->HighestUnlockedRegion.LocalValue; }
    bool RateUsSeen() const { return data->RateUsSeen.LocalValue; }
    int AllCratesOpenedByKeyCount() const { return data->AllCratesOpenedByKeyCount.LocalValue; }
    int AllVehicleUpgradesCount() const { return data->AllVehicleUpgradesCount.LocalValue; }
    int AllBuildingUpgradesCount() const { return data->AllBuildingUpgradesCount.LocalValue; }
    int AllClearedSpecialOffers() const { return data->AllClearedSpecialOffers.LocalValue; }
    void SetAllClearedSpecialOffers(int value) {
        data->AllClearedSpecialOffers.UpdateValue(value, EPlayerDataType::Local);
    }
    int CompletedTransportPasses() const { return data->CompletedTransportPasses; }
    int CompletedPremiumTransportPasses() const { return data->CompletedPremiumTransportPasses; }
    int ClaimedContainersCount() const { return data->ClaimedContainersCount; }
    int ClaimedWasteDumpsCount() const { return data->ClaimedWasteDumpsCount; }
    int FirstPlaceLeaguePlacementsCount() const { return data->FirstPlaceLeaguePlacementsCount; }

    ServerData::ETutorialState TutorialState() const { return data->TutorialState; }
    void SetTutorialState(ServerData::ETutorialState state);
    ServerData::ETutorialStateVehicleUpgrade TutorialStateStateVehicleUpgrade() const {
        return data->TutorialStateVehicle;
    }
    void SetTutorialStateStateVehicleUpgrade(ServerData::ETutorialStateVehicleUpgrade state);
    ServerData::ETutorialStateCityBuilding TutorialStateCityBuilding() const { return data->TutorialStateCityBuilding; }
    void SetTutorialStateCityBuilding(ServerData::ETutorialStateCityBuilding state);
    ServerData::ETutorialStateTransportPass TutorialStateStateTransportPass() const {
        return data->TutorialStateTransportPass;
    }
    void SetTutorialStateStateTransportPass(ServerData::ETutorialStateTransportPass state) {
        data->TutorialStateTransportPass = state;
    }
    ServerData::ETutorialStateLeagues TutorialStateLeagues() const { return data->TutorialStateLeagues; }
    void SetTutorialStateLeagues(ServerData::ETutorialStateLeagues state) { data->TutorialStateLeagues = state; }

    void Dispose();

    OrvelEngine::CEvent<ServerData::ETutorialState> OnTutorialStateChanged;
    OrvelEngine::CEvent<ServerData::ETutorialStateVehicleUpgrade> OnTutorialStateVehicleUpgradeChanged;
    OrvelEngine::CEvent<ServerData::ETutorialStateCityBuilding> OnTutorialStateCityBuildingUpgradeChanged;
    OrvelEngine::CEvent<int> OnLevelChanged;
    OrvelEngine::CEvent<int> OnSeenLevelChanged;

private:
    void GrantLevelReward(int level, const std::map<ServerData::ECurrency, CParticleSource>& currencyParticleSource,
                          std::span<const CLevelUpParticleSource> materialParticleSources);
    void OnClaimLevelResponse(const ServerData::CHitClaimLevelResponse& response, bool unlockNewRegion);

    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IProgressScreens* screens = nullptr;
    IChallengesProgress* challenges = nullptr;
    IMaterialsGains* materials = nullptr;
    ILevelClaimPeers* levelClaim = nullptr;
    ITutorialContext* tutorial = nullptr;
    /// In the order of subscribing, not of addresses, so that every run calls them alike.
    std::vector<ILevelUpObserver*> levelUpObservers;
};

}  // namespace Brinmoor
