/// The logic of the player's city: it wraps every building, finds buildings for the menus, applies the player's
/// building actions locally at once and sends their requests, and keeps the economy (population, pollution, the boosts
/// of support buildings, the city hall's coins and the postal packages) by the rules that the server shares.
#pragma once

#include "engine/base/CEvent.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/ICityPeers.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "serverdata/rules/CCityEconomy.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace ServerData {
struct CConfigStaticCityBuildingItem;
struct CConfigStaticCityBuildingUpgradeItem;
}  // namespace ServerData

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataAdsManager;
class CPlayerDataCityManager;
class CPlayerDataCurrencyManager;
class CPlayerDataCustomFlagsManager;
class CPlayerDataProgressManager;
class CRemoteConfigQuenta;
class CServerHits;
class IPlayerDataTimer;

/// The city manager's wrapper of one building, which holds its upgrade's countdown.
class CPlayerDataBuildingDecorator final : public Platform::Tracked {
public:
    CPlayerDataBuildingDecorator(std::shared_ptr<CPlayerDataBuilding> building, IPlayerDataTimer& timer,
                                 CPlayerDataCityManager& manager);
    ~CPlayerDataBuildingDecorator() { Dispose(); }

    bool IsInStash() const { return Building->IsInStash.LocalValue; }
    /// A vehicle building counts as joined whatever its flag says.
    bool IsConnectedToHighway() const;
    bool IsUpgradeRunning() const;
    bool IsReadyForLevelUp() const;
    bool CanBeUpgraded() const;
    /// Negative when no upgrade is set.
    int64_t BuildingUpgradeSecondsLeft() const;
    /// The level that the next upgrade shown in the menus leads to.
    int ActiveLevelOnFrontend() const;
    /// The middle of the footprint as configured, not rotated; a vehicle building's fixed place.
    Platform::Vec3 CenteredPos() const;

    /// Counts down on the player data's timer; below 1 second the upgrade is finished at once.
    void StartUpgrade(int durationInSecs);
    /// At construction, so that a countdown survives a restart.
    void TryStartUpgrade();
    /// The claim: one level up, no upgrade set, the next materials picked at the player's present level.
    void DoLevelUp();
    void Dispose() { OnUpgradeStatusChanged.RemoveAllListeners(); }

    std::shared_ptr<CPlayerDataBuilding> Building;
    int LevelToClaim;
    OrvelEngine::CEvent<CPlayerDataBuildingDecorator&> OnUpgradeStatusChanged;

private:
    void FinishUpgrade(int generation);
    int64_t Now() const;

    IPlayerDataTimer* timer;
    CPlayerDataCityManager* manager;
    /// Counts the finish actions queued; only the last one queued still counts. 0 while none is pending.
    int runningTimer = 0;
    int timersQueued = 0;
};

class CPlayerDataCityManager final : public CPlayerDataManagerBase<CPlayerDataCity>,
                                     public IModifiedDataSection,
                                     public IDayDataSection {
public:
    struct SCollaborators {
        CServerHits& hits;
        CModifiedDataHandler& modifiedData;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataProgressManager& progress;
        CPlayerDataCustomFlagsManager& customFlags;
        IPlayerDataTimer& timer;
        IMaterialsStock* materials = nullptr;
        ICityHallIncomeInputs* cityHallInputs = nullptr;
        IWeekendBonuses* weekend = nullptr;
        IChallengesProgress* challenges = nullptr;
        IStoryProgress* storyProgression = nullptr;
        IStorySpecialTasks* storyTasks = nullptr;
        /// The city hall's advert allowance, spent by a claim with the advert's bonus.
        CPlayerDataAdsManager* ads = nullptr;
        /// Picks the city hall's claim buttons; without it they are `SeriesGraphics`.
        const CRemoteConfigQuenta* remoteConfig = nullptr;
        /// The city hall's coins as they are collected.
        ICitySounds* sounds = nullptr;
    };

    explicit CPlayerDataCityManager(CPlayerDataCity& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataCityManager() override { Dispose(); }

    void Construct(SCollaborators collaborators);
    /// Wraps every building and counts the city.
    void Initialize() override;
    void Dispose();

    // Life cycle and lookups.
    void FinishCityLoading();
    bool IsCityAvailable() const;
    int CurrentPlayerLevel() const;
    int Population() const { return data->Population; }
    const CPlayerDataCityHall& CityHall() const { return data->CityHall; }
    const std::unordered_set<ServerData::SInt2>& Roads() const { return data->Roads.Collection; }
    const std::vector<ServerData::ECityBuildingId>& SeenBuildings() const { return data->SeenBuildings.Collection; }
    int64_t Now() const;

    CPlayerDataBuildingDecorator* GetBuilding(int uid) const;
    bool TryGetBuilding(int uid, CPlayerDataBuildingDecorator*& decorator) const {
        decorator = GetBuilding(uid);
        return decorator != nullptr;
    }
    /// The one nearest the end of the list.
    CPlayerDataBuildingDecorator* GetBuilding(ServerData::ECityBuildingId kind) const;
    std::vector<CPlayerDataBuildingDecorator*> GetBuildingsById(ServerData::ECityBuildingId kind) const;
    int GetBuildingBuiltCount(ServerData::ECityBuildingId kind) const;
    int GetBuildingCount(ServerData::ECityBuildingType type) const;
    int GetUpgradedBuildingsCount(ServerData::ECityBuildingType type, int minLevel) const;
    bool HaveBuilding(ServerData::ECityBuildingId kind) const { return GetBuilding(kind) != nullptr; }
    std::vector<ServerData::ECityBuildingId> GetAllBuildingIds() const { return data->GetAllBuildingIds(); }
    CPlayerDataBuildingDecorator* GetAnyBuildingInProgress() const;
    /// An empty list allows every type.
    CPlayerDataBuildingDecorator*
    GetAnyBuildingReadyToClaimLevelUp(std::span<const ServerData::ECityBuildingType> allowedTypes) const;
    CPlayerDataBuildingDecorator* GetBuildingForUpgrade(std::span<const ServerData::ECityBuildingType> allowedTypes,
                                                        bool preferableNotInStash) const;
    /// The first building below its last level, an upgrade under way counting as reached, that lacks material for its
    /// next upgrade (only special items with `specialItemsOnly`); null when none does.
    CPlayerDataBuildingDecorator* GetBuildingWithMissingMaterial(bool specialItemsOnly) const;
    /// A placed building of the type that is free to upgrade now; else, unless `onlyReadyForUpgrade`, one that only
    /// lacks what the upgrade asks for.
    CPlayerDataBuildingDecorator* GetBuildingNotInStash(ServerData::ECityBuildingType type,
                                                        bool onlyReadyForUpgrade) const;
    /// A placed building of the kind, joined to the highway and not upgrading when asked; else any of the kind.
    CPlayerDataBuildingDecorator* TryGetBuildingNotInStash(ServerData::ECityBuildingId kind,
                                                           bool shouldBeConnectedToHighway,
                                                           bool shouldNotBypassUpgradeProcess) const;
    CPlayerDataBuildingDecorator* GetNextBuilding(int uid) const;
    CPlayerDataBuildingDecorator* GetPreviousBuilding(int uid) const;
    const std::vector<std::unique_ptr<CPlayerDataBuildingDecorator>>& BuildingsList() const { return buildingsList; }

    // Building actions.
    /// A building won as a reward: into the stash, with the uid that the claim's seed gives on both sides.
    std::shared_ptr<CPlayerDataBuilding> AddBuilding(ServerData::ECityBuildingId kind, int seed, CParticleSource source,
                                                     int64_t overrideTime);
    /// -1 for the server's time now.
    void AddBuilding(std::shared_ptr<CPlayerDataBuilding> building, int64_t overrideTime);
    /// A new building placed by the player: pays its price (free while the city's tutorial runs), adds it, and
    /// sends the build request, or the claim of the daily offer `offerGuid`. Returns the new building's uid.
    int BuildBuilding(ServerData::ECityBuildingId kind, ServerData::ECityBuildingVariant variant,
                      ServerData::SInt2 position, ServerData::EBuildingRotation rotation, bool isConnectedToHighway,
                      const std::string& offerGuid = {}, CParticleSource spendPosition = {});
    void AddBuildingToStash(int uid);
    /// Sends nothing when the building stands there already.
    void MoveBuilding(int uid, ServerData::SInt2 position, ServerData::EBuildingRotation rotation,
                      bool isConnectedToHighway);
    void MoveBuildingFromStash(int uid, ServerData::SInt2 position, ServerData::EBuildingRotation rotation,
                               bool isConnectedToHighway);
    void SetServerBuildingsCount(int count) { data->Buildings.ServerItemsCount = count; }

    // Upgrades.
    bool CanUpgradeBuilding(int uid, bool isSpeedup) const;
    bool CanUpgradeBuildingOnLevel(int uid) const;
    /// Spends the next level's requirements and starts the upgrade; the detail menu then sends it with
    /// `RequestUpgradeBuilding`.
    bool UpgradeBuilding(int uid, bool isSpeedup, CParticleSource spendMoneyPosition = {});
    bool SpeedupUpgradeBuilding(int uid, CParticleSource spendMoneyPosition = {});
    /// The building detail menu's two requests: the local step first, then the request when it passed.
    bool RequestUpgradeBuilding(int uid, bool isQuickUpgrade, CParticleSource spendMoneyPosition = {});
    bool RequestSpeedupUpgradeBuilding(int uid, CParticleSource spendMoneyPosition = {});
    void ClaimBuildingUpgrade(int uid);
    bool TryBuyMaterialForUpgrade(int uid);
    bool IsBuildingOnMaxLevel(const CPlayerDataBuildingDecorator& building,
                              bool includeInProgressToReachMaxLevel) const;
    bool HaveMaterialsForBuildingUpgrade(const CPlayerDataBuildingDecorator& building, bool specialItemsOnly) const;
    int GetUpgradeTime(ServerData::ECityBuildingId kind, int level) const;
    int GetMaxActiveBuilders() const;
    bool IsMaxBuilderLimitReached() const { return GetCurrentlyUpgradingBuildingsCount() >= GetMaxActiveBuilders(); }
    int GetCurrentlyUpgradingBuildingsCount() const;
    int GetCurrentlyRunningBuildingUpgrades() const;

    // Seen kinds, the stash marker and the daily offers.
    bool IsBuildingSeen(ServerData::ECityBuildingId kind) const;
    void SetBuildingSeen(ServerData::ECityBuildingId kind);
    int UnseenStashedBuildings() const;
    void StashSeen();
    const std::vector<CDailyBuilding>& GetDailyBuildingOffers() const { return data->DailyBuildings.Collection; }
    const CDailyBuilding* GetDailyBuilding(const std::string& guid) const;
    void ClaimDailyBuilding(const std::string& guid);
    void RevealDailyBuildingOffer(const std::string& guid);
    /// The player uncovers a hidden offer: its view reward flies from `particleSource` at once, as the store's table
    /// draws it for the offers cleared so far, and the server is told. False when there is no such hidden offer.
    bool RequestRevealDailyBuildingOffer(const std::string& guid, CParticleSource particleSource = {});
    void ReplaceDailyBuildingOffer(const ServerData::CDailyBuildingDto& offer);
    void ReplaceDailyBuildingOffers(const ServerData::CDailyBuildingsDto* offers);
    /// Not a yes or no, whatever the name says: the building of the first offer not revealed yet, `None` when every
    /// offer is (or there is none). The shop's way to a hidden offer opens the buildings menu on that building's kind.
    ServerData::ECityBuildingId AllDailyBuildingsRevealed() const;
    /// Whether some offer is not revealed yet; `type` is then the kind of the first such offer's building, else
    /// `None`. The challenges' way to a hidden offer chooses its tab by it.
    bool IsAnyBuildingOfferNotRevealed(ServerData::ECityBuildingType& type) const;

    // Roads.
    /// Both in the road-cell text. Called once the road builder has set the buildings' highway flags.
    void UpdateLocalRoads(const std::string& created, const std::string& removed);
    void UpdateServerRoads(const std::string& roads);

    // The economy.
    void RefreshCityData(int pModifiedBuildingId, bool pInitialRefresh);
    /// When a building's highway connection changes.
    void ProcessBuildingBonuses(CPlayerDataBuilding& building, int64_t now);
    void ProcessBonusesEconomy(CPlayerDataBuilding& building, int64_t now);
    /// The buildings of the support building's present and previous areas, then its own boosts.
    void ProcessBonusesSupport(CPlayerDataBuilding& supportBuilding, int64_t now);
    int GetTaxRate() const;
    void RefreshCityHall(int64_t now);
    /// Pays what has accrued, or with an advert the last reward again, and sends the claim. The advert is one of the
    /// city hall's allowance, marked used here; false, paying nothing, when the allowance has none now.
    bool ClaimCityHall(ServerData::ECityHallVariant variant, bool adSeen, CParticleSource source = {});
    bool ClaimCityHall(bool adSeen, CParticleSource source = {}) {
        return ClaimCityHall(data->CityHall.Variant, adSeen, source);
    }
    int GetCityHallMaxReward() const;
    int GetCityHallRewardApproximation() const;
    /// What the city hall's income depends on besides the city: the level, the fleet, the pass and the league.
    ServerData::SCityHallIncomeInputs IncomeInputs() const;
    void UpdateCityHallCoinState(bool state);
    /// Sets the coin state by the claim rule and, while no claim is offered, looks again when the wait ends, so that
    /// the city hall's coin shows whether or not its tab is open.
    void RefreshCityHallCoinState();
    void ClaimPackage(int uid, int materialCount, CParticleSource source = {});
    void ClaimPackages(std::span<const int> uids, std::span<const int> materialCounts, CParticleSource source = {});
    int GetTotalMailGeneratedPerDay() const;
    /// Logs every placed building's share of the population.
    /// Each placed building's line names its scene object too, while the city scene lends them.
    void DebugCityPopulation() const;
    /// Null when the city scene goes.
    void SetBuildingObjects(const ICityBuildingObjects* objects) { buildingObjects = objects; }
    double Pollution() const { return pollution; }
    bool CityHallCoinState() const { return cityHallCoinState; }
    bool IsCityLoaded() const { return isCityLoaded; }

    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override { Sync(delta, EPlayerDataType::Remote); }
    void Sync(const ServerData::CModifiedDataDto& dto, EPlayerDataType type);
    void SyncDayData(const ServerData::CTransportUserInfoComplement& day) override {
        ReplaceDailyBuildingOffers(day.DailyBuildings.get());
    }

    OrvelEngine::CEvent<CPlayerDataBuildingDecorator&> OnBuildingAdded;
    OrvelEngine::CEvent<ServerData::ECityBuildingId, CParticleSource> OnBuildingAddedToStash;
    OrvelEngine::CEvent<> OnUnseenStashChanged;
    OrvelEngine::CEvent<CPlayerDataBuildingDecorator&> OnBuildingStashChange;
    OrvelEngine::CEvent<CPlayerDataBuildingDecorator&> OnBuildingUpgradeStateChange;
    OrvelEngine::CEvent<CPlayerDataBuildingDecorator&> OnBuildingLevelUpClaim;
    OrvelEngine::CEvent<> OnCityLoaded;
    OrvelEngine::CEvent<> OnHighwayConnectionChangeRealtime;
    OrvelEngine::CEvent<> OnHighwayConnectionChangeData;
    OrvelEngine::CEvent<int> OnPopulationChange;
    OrvelEngine::CEvent<double> OnPollutionChange;
    OrvelEngine::CEvent<bool> OnCityHallCoinStateChange;

private:
    /// The city hall as its local values stand, for the tax rate's frame-by-frame reading.
    mutable ServerData::CPlayerDataBuildingDto cityHallScratch;
    void AddBuildingInternal(std::unique_ptr<CPlayerDataBuildingDecorator> decorator);
    void ForwardUpgradeStatus(CPlayerDataBuildingDecorator& decorator) {
        OnBuildingUpgradeStateChange.Invoke(decorator);
    }
    bool IsAllowedCandidate(const CPlayerDataBuildingDecorator& current,
                            const CPlayerDataBuildingDecorator& candidate) const;
    bool CanUpgradeBuildingOnLevel(int uid, int depth) const;
    /// The materials of the building's next upgrade, as both sides draw them.
    std::vector<ServerData::SMaterial> NextUpgradeMaterials(const CPlayerDataBuildingDecorator& building,
                                                            bool specialItemsOnly) const;
    const ServerData::CConfigStaticCityBuildingUpgradeItem* NextLevel(const CPlayerDataBuildingDecorator& b) const;
    int MaterialAmount(ServerData::EMaterialId material) const;
    void AddChallenge(ServerData::EChallengeId challenge, int points) const;
    void AddStory(ServerData::EStoryProgressionRequirement requirement, int amount) const;
    void OnBuildingSeenAnswered(ServerData::ECityBuildingId kind,
                                const std::vector<ServerData::ECityBuildingId>& stored);

    /// Runs a shared rule over the local copies of every building, in list order, and takes the result back.
    template <class Rule>
    auto OverLocalCity(Rule rule);
    /// A support building's areas first, then the building itself.
    void ProcessBuildingBonusesInternal(CPlayerDataBuilding& building, int64_t now);
    ServerData::SCityStatistics Statistics() const { return {data->Population, pollution}; }
    void PostalClaim(CPlayerDataBuilding& building, int64_t now);
    /// Whether the answer's delta was applied; nothing that follows it runs otherwise.
    [[nodiscard]] bool OnModifiedData(const std::shared_ptr<ServerData::CModifiedDataDto>& delta) const;

    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedData = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCustomFlagsManager* customFlags = nullptr;
    IPlayerDataTimer* timer = nullptr;
    IMaterialsStock* materials = nullptr;
    ICityHallIncomeInputs* cityHallInputs = nullptr;
    IWeekendBonuses* weekend = nullptr;
    IChallengesProgress* challenges = nullptr;
    IStoryProgress* storyProgression = nullptr;
    IStorySpecialTasks* storyTasks = nullptr;
    const ICityBuildingObjects* buildingObjects = nullptr;
    ICitySounds* sounds = nullptr;
    /// Counts the coin state's timers, so that only the last one set looks again.
    int cityHallCoinTimer = 0;
    CPlayerDataAdsManager* ads = nullptr;

    double pollution = 0;
    bool cityHallCoinState = false;
    bool isCityLoaded = false;
    std::vector<std::unique_ptr<CPlayerDataBuildingDecorator>> buildingsList;
    std::unordered_map<int, CPlayerDataBuildingDecorator*> buildingsDict;
    /// The seen kinds sent and not answered yet, in the order sent.
    std::vector<ServerData::ECityBuildingId> seenUnderWay;
};

}  // namespace Brinmoor
