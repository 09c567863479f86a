/// Waste containers: reward boxes among the waste. The server issues the day's containers as a queue, each holding
/// one reward of a preset; the player claims the current one, usually after a rewarded advert, or discards it. They
/// are used strictly in order, so the number of containers done is the index of the current one.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "serverdata/protocol/dto/World.h"
#include "serverdata/protocol/messages/World.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CServerHits;
class IWasteFeedback;

/// What containers ask of the adverts, the remote settings and the game mode.
class IWasteContainerPeers {
public:
    virtual ~IWasteContainerPeers() = default;
    /// The local copy of the container advert's uses left, -1 for unlimited; none without a record.
    virtual std::optional<int> ContainerAdRemainingUses() const = 0;
    /// One use of the container advert, with its configured pause.
    virtual void MarkContainerAdUsed() = 0;
    /// The remote setting that lets ad-free containers be claimed without an advert; false when it is 0.
    virtual bool ContainersCanBeFree() const = 0;
    /// The name of the active game mode, such as "City".
    virtual std::string_view GameModeName() const = 0;
};

struct CWasteContainerItem : IPlayerIsConsistent {
    explicit CWasteContainerItem(const ServerData::CWasteContainerDto& dto);

    bool IsConsistent(bool debug, bool logErrors) const override;
    std::string ToString() const;

    /// Claimed or discarded when above 0.
    CDataLong ClaimTime;
    CDataEnum<ServerData::EWasteContainerReward> ContainerRewardsId;
    CDataInt FinalRewardId;
    CDataBool IsAdFree;
};

struct CPlayerDataWasteContainers : IPlayerData {
    static constexpr size_t initialCapacity = 10;

    /// Empty for a snapshot without containers.
    explicit CPlayerDataWasteContainers(const ServerData::CWasteContainersDto* dto);

    void SetData(const ServerData::CWasteContainersDto& dto);
    /// The claim time of the container at the record's index (nothing outside the list), then the container that the
    /// server issued next, if any, at the end.
    void UpdateData(const ServerData::CWasteContainerDto* modifiedContainer,
                    const ServerData::CWasteContainerDto* newContainer, EPlayerDataType type);

    CDataCollectionCounted<std::vector<CWasteContainerItem>> ContainerRewards;
};

bool Walk(const CWalk& walk, const CPlayerDataWasteContainers& part);

class CPlayerDataWasteContainersManager final : public CPlayerDataManagerBase<CPlayerDataWasteContainers>,
                                                public IDayDataSection {
public:
    explicit CPlayerDataWasteContainersManager(CPlayerDataWasteContainers& data) : CPlayerDataManagerBase(data) {}

    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataMaterialsManager& materials;
        CModifiedDataHandler& modifiedDataHandler;
        CPlayerDataProgressManager& progress;
        IWasteContainerPeers& peers;
        IWasteFeedback* feedback = nullptr;
    };
    void Construct(SCollaborators collaborators);
    void Initialize() override { InitClaimedContainers(); }

    void InitClaimedContainers();
    /// The new day's queue.
    void SyncData(const ServerData::CWasteContainersDto& dto);
    void SyncDayData(const ServerData::CTransportUserInfoComplement& dayData) override;

    /// Whether the spawner may give out one more container now.
    bool MeetsCriteriaToSpawnContainer() const;
    /// Fewer containers are out than advert views are left; a player without the advert's record has none.
    bool IsAdForWasteContainerAvailable() const;
    /// Only while `ContainersLeft` is above 0.
    const CWasteContainerItem& GetCurrentReward() const;
    bool IsAnyContainerClaimedLastHour() const;
    void AddActiveContainers(int amount) { ContainersActive += amount; }
    /// Claims the current container, or with `isSkipped` discards it, and tells the server.
    /// `analyticsSpawnPositionName` names where the container stood. False, changing nothing, when no container is
    /// left.
    bool RequestClaimReward(bool isSkipped, CParticleSource particlesSource = {},
                            std::string_view analyticsSpawnPositionName = {});
    void OnContainersReset();

    int ContainersLeft() const { return ContainerCount() - ContainersClaimedOrDiscarded; }
    /// Active containers still count as left.
    bool AllContainersActiveOrClaimed() const { return ContainersLeft() == 0; }
    int ContainerIndexCurrent() const { return ContainersClaimedOrDiscarded; }

    int ContainersClaimedOrDiscarded = 0;
    /// Given out by the spawner, neither claimed nor discarded.
    int ContainersActive = 0;

private:
    int ContainerCount() const { return static_cast<int>(data->ContainerRewards.Collection.size()); }
    /// The container's reward, to the player.
    void Credit(const CWasteContainerItem& container, CParticleSource source);
    int64_t Now() const;

    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    IWasteContainerPeers* peers = nullptr;
    IWasteFeedback* feedback = nullptr;
};

}  // namespace Brinmoor
