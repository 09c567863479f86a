/// What contracts and the story progression ask of other features' managers and of the screens above the model. Each
/// is the least that a call needs; its owner implements it and the base installer binds it. A manager whose peer is not
/// bound skips that call.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Vehicles.h"

#include <optional>
#include <string>
#include <vector>

namespace ServerData {
struct CPityGachaDto;
}

namespace Brinmoor {

/// A dispatcher on its way, as the dispatchers' manager knows it.
struct SContractTrip {
    ServerData::EDispatcher Dispatcher{};
    /// The contract it carries for; empty on a material trip.
    std::string ContractId;
    /// Server-clock seconds.
    int64_t CompletionTime = 0;
};

/// The dispatchers, from their manager.
class IContractDispatchers {
public:
    virtual ~IContractDispatchers() = default;
    virtual bool IsDispatcherAssignedTo(const std::string& contractId) const = 0;
    virtual std::vector<SContractTrip> BusyDispatchers() const = 0;
    /// Rebuilds the busy list and its update timer.
    virtual void SetUpdateTimer() = 0;
    /// The trips to contracts that went before the trips arrived (a league season's end drops its contracts) end
    /// at once, as the server ends them.
    virtual void EndTripsTo(const std::vector<std::string>& contractIds) = 0;
};

/// The warehouse's world buildings, from the materials' manager.
class IWorldBuildingUnlocks {
public:
    virtual ~IWorldBuildingUnlocks() = default;
    virtual void UnlockWorldBuilding(ServerData::EWorldBuildingId building) = 0;
    virtual int WarehouseMaxCapacity() const = 0;
};

/// The league standing, from the league's manager.
class ILeaguePoints {
public:
    virtual ~ILeaguePoints() = default;
    virtual void AddPoints(int points, CParticleSource source) = 0;
    /// From the season's lock time on, league contracts are no longer collected.
    virtual bool IsLeagueLocked() const = 0;
};

/// The weekend event that brings the next free discard sooner, from its manager.
class IDiscardBonus {
public:
    virtual ~IDiscardBonus() = default;
    /// The seconds to the next free discard while the bonus holds at `at`; none otherwise.
    virtual std::optional<int64_t> FasterDiscardSeconds(int64_t at) const = 0;
};

/// The crate pity counter, from its manager.
class IPityGachaSync {
public:
    virtual ~IPityGachaSync() = default;
    virtual void SyncPityGacha(const ServerData::CPityGachaDto* info) = 0;
};

/// The city's population and buildings, from the city's manager.
class IStoryCity {
public:
    virtual ~IStoryCity() = default;
    virtual OrvelEngine::CEvent<int>& OnPopulationChange() = 0;
    virtual int GetUpgradedBuildingsCount(ServerData::ECityBuildingType type, int targetLevel) const = 0;
};

/// What contracts ask of the screens: sounds, the crate opening and the prompts that follow a story task.
class IContractsScreens {
public:
    virtual ~IContractsScreens() = default;
    virtual void PlayClaimContractSound() = 0;
    /// The currency gain's sound: bucks for hard currency, coins for soft.
    virtual void PlayCurrencySound(ServerData::ECurrency currency) = 0;
    /// Switches to the crate opening, which hands over `vehicle`, with its back button off; `claimed` runs when the
    /// player takes it, and the game returns to the mode it came from.
    virtual void ShowFinalRewardVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                        Platform::Action claimed) = 0;
    /// The crate opening of a drawn story-progression reward; `claim` gets the region chosen there.
    virtual void ShowStoryProgressionCrate(ServerData::ERewardId reward, ServerData::ERegion region,
                                           Platform::Callback<ServerData::ERegion> claim) = 0;
    /// Off Android, while the player has not answered, the tracking-consent prompt.
    virtual void RequestTrackingConsentIfUndetermined() = 0;
    /// After two seconds, through the start-up queue, the platform's notification permission when not yet granted.
    virtual void QueueNotificationPermission() = 0;
};

}  // namespace Brinmoor
