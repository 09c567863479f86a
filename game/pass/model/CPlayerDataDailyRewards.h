/// The welcome rewards: a new player's track of seven daily rewards, one claim per local calendar day. A skipped day
/// does not restart the track; the next claim takes the next unclaimed day.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/pass/model/IRewardCity.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/protocol/dto/Pass.h"
#include "serverdata/protocol/messages/Pass.h"

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CServerHits;

ENUM(EDailyRewardState, RewardClaimed = 0, RewardAlreadyObtained = 1, WaitingForPlayerAction = 2);

/// What a welcome reward asks of the player's fleet.
class IDailyRewardVehicles {
public:
    virtual ~IDailyRewardVehicles() = default;
    virtual bool HasVehicle(ServerData::EVehicleId vehicle) const = 0;
    virtual ServerData::ERegion GetVehicleRegion(ServerData::EVehicleId vehicle) const = 0;
};

/// The crate opening that shows a welcome vehicle, and the way back from it.
class IDailyRewardScreens {
public:
    virtual ~IDailyRewardScreens() = default;
    /// `onCollect` runs when the player collects the vehicle; the showcase has no back button.
    virtual void LoadCrateOpening(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                  Platform::Action onCollect) = 0;
    virtual void LoadPreviousGameMode() = 0;
};

/// The server's pity counters of the crates, and the reminder of the next welcome reward.
class IDailyRewardPeers {
public:
    virtual ~IDailyRewardPeers() = default;
    /// Also without a record, which changes nothing but is heard.
    virtual void SyncPityGacha(const ServerData::CPityGachaDto* info) = 0;
    virtual void SetWelcomeRewardNotification(int64_t delaySeconds) = 0;
};

struct CPlayerDataDailyRewards : IPlayerData {
    explicit CPlayerDataDailyRewards(const ServerData::CDailyRewardsDto& dto);
    void UpdateData(const ServerData::CDailyRewardsDto& dto, EPlayerDataType type);
    /// The next day is claimed, on the local day of `clientTime`.
    void SetNextRewardClaimed(int64_t clientTime, int64_t timeZoneOffset);

    /// From 0; -1 before the first claim.
    CDataInt ClaimedDay;
    /// The local epoch day of the last claim.
    CDataInt LastAvailableClaimDay;
};

class CPlayerDataDailyRewardsManager final : public CPlayerDataManagerBase<CPlayerDataDailyRewards> {
public:
    struct SBindings {
        CServerHits& hits;
        CModifiedDataHandler& modifiedDataHandler;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataQueuedRewardsManager& queuedRewards;
        CPlayerDataProfileManager& profile;
        CPlayerDataProgressManager& progress;
        IDailyRewardScreens& screens;
        IDailyRewardVehicles& vehicles;
        IRewardCity& city;
        IDailyRewardPeers& peers;
    };

    explicit CPlayerDataDailyRewardsManager(CPlayerDataDailyRewards& data) : CPlayerDataManagerBase(data) {}
    void Construct(SBindings bindings) { this->bindings.emplace(bindings); }

    int ClaimedDayIndex() const { return data->ClaimedDay.LocalValue; }
    int LastAvailableClaimDay() const { return data->LastAvailableClaimDay.LocalValue; }
    bool AllRewardsClaimed() const;
    /// `None` past the end of the track.
    ServerData::ERewardId NextReward() const;

    /// Claims the next day's reward; a vehicle waits for the player to collect it in the crate opening.
    EDailyRewardState ClaimReward(CParticleSource particleSource = {});
    /// After the first day: a reminder at the next local midnight.
    void UpdateNotifications(ServerData::ERewardId currentReward, int64_t clientTime);

private:
    void Record(ServerData::ERewardId rewardId, ServerData::CClaimDailyRewardRequest request);
    void OnClaimed(ServerData::ERewardId rewardId, const ServerData::CClaimDailyRewardResponse& response);

    std::optional<SBindings> bindings;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataDailyRewards& part);

}  // namespace Brinmoor
