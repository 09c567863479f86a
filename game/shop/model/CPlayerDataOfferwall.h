/// The offerwall: rewards that the player earns on the advert partner's wall reach the client from the game server as
/// a queue. The client shows one claim dialog per reward, through the start-up pop-up queue, and claims each from the
/// server in turn.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "platform/base/Callback.h"
#include "serverdata/protocol/dto/Shop.h"
#include "serverdata/protocol/messages/Shop.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataProgressManager;
class CRemoteConfigQuenta;
class CServerHits;

/// What the offerwall asks of the start-up pop-up queue, the menus and the account migration.
class IOfferwallPeers {
public:
    virtual ~IOfferwallPeers() = default;
    virtual bool IsOfferWallActionQueued() const = 0;
    /// An immediate start-up action of the offerwall type, priority 1, shown while `isAvailable` holds.
    virtual void AddOfferWallAction(Platform::Action action, std::function<bool()> isAvailable) = 0;
    virtual void OpenOfferwallMenu() = 0;
    virtual bool MigratedToNewAccountInThisSession() const = 0;
};

struct CPlayerDataOfferwall : IPlayerData {
    struct COfferwallReward {
        int64_t Reward = 0;
        /// The partner's event that the claim names.
        std::string EventId;
        float Multiplicator = 0;
    };

    explicit CPlayerDataOfferwall(const ServerData::COfferWallDto* dto) { Replace(dto); }
    /// A missing record empties the queue.
    void Replace(const ServerData::COfferWallDto* dto);

    /// Oldest first.
    std::deque<COfferwallReward> rewardQueue;
};

class CPlayerDataOfferwallManager final : public CPlayerDataManagerBase<CPlayerDataOfferwall>,
                                          public IModifiedDataSection {
public:
    explicit CPlayerDataOfferwallManager(CPlayerDataOfferwall& data) : CPlayerDataManagerBase(data) {}

    void Construct(CServerHits& hits, CModifiedDataHandler& modifiedDataHandler, CPlayerDataProgressManager& progress,
                   const CRemoteConfigQuenta& remoteConfig, IOfferwallPeers& peers);
    /// Queues the claim dialog of the first reward that the connect data holds.
    void Initialize() override;

    /// The offerwall part of a response.
    void Sync(const ServerData::COfferWallDto* dto);
    /// A delta without the offerwall empties the queue.
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override;
    /// Never on iOS; else from the remote configuration's level on, unless the player moved account in this run.
    bool IsAvailable() const;
    bool HasReward() const { return !data->rewardQueue.empty(); }
    /// Only while the queue is not empty.
    const CPlayerDataOfferwall::COfferwallReward& GetCurrentReward() const { return data->rewardQueue.front(); }
    /// The claim dialog's button: the reward leaves the queue at once, before the answer.
    void ClaimCurrent();
    void OpenMenu();
    bool IsProcessing() const { return isProcessing; }

private:
    /// The configured level, or its default while the configuration has none.
    int StartLevel() const;
    void ProcessRewards();
    void ProcessNext();
    void ValidateClaim(const ServerData::CHitOfferWallClaimResponse& response);
    void Continue();

    /// A claim dialog is queued or open.
    bool isProcessing = false;
    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    IOfferwallPeers* peers = nullptr;
};

}  // namespace Brinmoor
