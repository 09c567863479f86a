/// What the crate-opening mode does to the player's data. The server decides every crate's content: opening a
/// queued dynamic reward asks it to draw one, and the revealed reward is given to the player only when claimed in the
/// showcase, then confirmed to the server. The mode's scene manager calls these; the wheels and menus only animate.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/vehicles/model/IVehiclePeers.h"
#include "platform/base/Enum.h"
#include "platform/base/Lifetime.h"
#include "serverdata/config/ids/Rewards.h"

#include <memory>
#include <span>

namespace Brinmoor {

class CPlayerDataPityGatchaManager;
class CPlayerDataVehiclesManager;
class CServerHits;

// clang-format off
/// The wheel and menus of a visit. `VehicleOffer` only keys the sources of a vehicle offer's extra currencies.
ENUM(ECrateOpeningType, None = 0, Vehicle = 1, Screw = 2, SpecialItem = 3, VehicleOffer = 4);
/// How much of a vehicle's picture on the wheel is glass: none when owned, less with each shard held.
ENUM(EVehicleGlassState, None = 0, Full = 1, ThreeQuarters = 2, Half = 3, OneQuarter = 4);
// clang-format on

class CCrateOpeningRewards : public Platform::Tracked {
public:
    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataVehiclesManager& vehicles;
        CPlayerDataQueuedRewardsManager& queuedRewards;
        CPlayerDataPityGatchaManager& pityGatcha;
        IVehicleMaterials* materials = nullptr;
    };

    void Construct(SCollaborators collaborators);

    /// The crate of a queued dynamic reward starts to turn: the server draws its content for the region, and the
    /// reward arrives through the queue.
    void ClaimDynamicReward(const CPlayerDataQueuedDynamicReward& reward, ServerData::ERegion region);
    /// The player claims the revealed reward of a wheel of that type, opened from crate `rewardId`: it is added, then
    /// confirmed to the server.
    void ClaimQueuedReward(ECrateOpeningType type, ServerData::ERewardId rewardId,
                           const std::shared_ptr<CPlayerQueuedReward>& reward,
                           std::span<const CParticleSource> sources = {});
    /// The first half of the claim: the reward is added, unless it was confirmed already (then false).
    bool AddQueuedReward(ECrateOpeningType type, ServerData::ERewardId rewardId, const CPlayerQueuedReward& reward,
                         std::span<const CParticleSource> sources = {});
    /// A vehicle shown without a wheel: the vehicle, or the compensation when the player has it already.
    void ClaimSingleVehicle(ServerData::EVehicleId vehicle, std::span<const ServerData::SCurrency> compensation,
                            std::span<const CParticleSource> sources = {});

    EVehicleGlassState GetVehicleGlassState(ServerData::EVehicleId vehicle, ServerData::ERewardId crate) const;
    /// Null before `Construct`.
    const CPlayerDataPityGatchaManager* PityGatcha() const { return pityGatcha; }

private:
    void AddVehicle(ServerData::ERewardId rewardId, const CPlayerQueuedReward& reward,
                    std::span<const CParticleSource> sources);
    void AddCurrencies(std::span<const ServerData::SCurrency> currencies, std::span<const CParticleSource> sources);
    void OnDynamicRewardClaimed(const ServerData::CHitClaimDynamicRewardResponse& response);

    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CPlayerDataPityGatchaManager* pityGatcha = nullptr;
    IVehicleMaterials* materials = nullptr;
};

}  // namespace Brinmoor
