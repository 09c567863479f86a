/// The dispatchers of one player of the real local server on top of the warehouse and factories, with the player's
/// vehicles and contracts kept by fakes that read the snapshot, as the vehicles and contracts will.
#pragma once

#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/model/data/CPlayerDataDispatchers.h"
#include "serverdata/rules/CDispatchTrips.h"
#include "serverdata/rules/CVehicleRules.h"
#include "tests/game/production/model/CProductionWorld.h"

#include <map>
#include <set>

namespace Brinmoor::Testing {

// A vehicle without an entry in the states map counts as Free, so the map needs to hold just the
// vehicles that a trip or a restart has touched.
enum class EFakeVehicleState { Free, InProgress, Collect };

/// The snapshot's vehicles: free until sent, worn out as the snapshot says.
struct CFakeVehicles final : IDispatchVehicles {
    // Vehicles is dereferenced unchecked, so the snapshot must carry that part, even if its list
    // is empty. If an id comes twice, the later record wins.
    explicit CFakeVehicles(const ServerData::CTransportUserInfoDto& snapshot) {
        for (const ServerData::CVehicleItemDto& vehicle : snapshot.Vehicles->Vehicles)
            vehicles[vehicle.Id] = vehicle;
    }
    // A vehicle that the snapshot does not hold is refused here, while State reports Free for it,
    // because State looks at the trip states alone.
    bool IsVehicleFree(ServerData::EVehicleId vehicle) const override {
        const auto found = states.find(vehicle);
        return vehicles.contains(vehicle) && (found == states.end() || found->second == EFakeVehicleState::Free);
    }
    // An id that is not in the map makes at() throw, here and in GetCurrentCapacity, so a test has
    // to add each vehicle it sends.
    bool IsVehicleBroken(ServerData::EVehicleId vehicle) const override {
        return ServerData::CVehicleRules::IsBroken(vehicles.at(vehicle).Reliability);
    }
    int GetCurrentCapacity(ServerData::EVehicleId vehicle) const override {
        return vehicles.at(vehicle).CurrentCapacity;
    }
    ServerData::ERegion VehicleRegion(ServerData::EVehicleId) const override { return ServerData::ERegion::Region1; }
    // The trip changes the state and nothing else: reliability and use count stay as the snapshot
    // gave them, so wear has to be checked on the server's stored vehicle.
    void CountTrip(ServerData::EVehicleId vehicle, bool, ServerData::EContractType) override {
        states[vehicle] = EFakeVehicleState::InProgress;
    }
    // A contract trip brings its vehicle back free. A material trip leaves it in Collect, since
    // its load still has to go into the warehouse.
    void OnVehicleArrived(ServerData::EVehicleId vehicle, bool arrivedFree) override {
        states[vehicle] = arrivedFree ? EFakeVehicleState::Free : EFakeVehicleState::Collect;
    }
    // After a restart the states map is empty, so the trips under way are read back from the busy
    // dispatchers. Without a manager set, nothing is marked.
    void InitVehicleStatesAfterDispatchersInitialization() override {
        if (dispatchers)
            for (const CPlayerDataDispatcherDecorator* dispatcher : dispatchers->GetBusyDispatchers())
                states[dispatcher->AssignedVehicle()] = EFakeVehicleState::InProgress;
    }
    void UpdateVehicles(std::span<const ServerData::CVehicleItemDto>, EPlayerDataType) override {}

    EFakeVehicleState State(ServerData::EVehicleId vehicle) const {
        const auto found = states.find(vehicle);
        return found != states.end() ? found->second : EFakeVehicleState::Free;
    }

    std::map<ServerData::EVehicleId, ServerData::CVehicleItemDto> vehicles;
    std::map<ServerData::EVehicleId, EFakeVehicleState> states;
    // Not owned. CDispatchWorld points it at its own manager, while a fixture that fills the
    // vehicles by hand can leave it null.
    const CPlayerDataDispatchersManager* dispatchers = nullptr;
};

/// The snapshot's open contracts, with the two copies of each remaining amount, and its finished stories.
struct CFakeContracts final : IDispatchContracts {
    struct SContract {
        ServerData::CContractItemDto dto;
        // The local copy falls when a trip is booked and the server copy is set by
        // UpdateContractRemainingMaterialAmount. Once the answers are in, both must agree again.
        CDataInt remaining;
    };

    explicit CFakeContracts(const ServerData::CTransportUserInfoDto& snapshot) {
        // Both parts may be null, so a default snapshot gives a player without contracts or
        // finished stories.
        if (snapshot.Contracts)
            for (const ServerData::CContractItemDto& contract : snapshot.Contracts->Contracts)
                contracts.emplace(contract.Id, SContract{contract, CDataInt(contract.RemainingMaterialAmount)});
        if (snapshot.StoryContracts)
            finishedStories.insert(snapshot.StoryContracts->CompletedContracts.begin(),
                                   snapshot.StoryContracts->CompletedContracts.end());
    }
    std::optional<SDispatchContract> FindContract(const std::string& id) const override {
        const auto found = contracts.find(id);
        if (found == contracts.end())
            return std::nullopt;
        return SDispatchContract{
            .TravelTime = found->second.dto.TravelTime, .Type = found->second.dto.Type, .Locked = locked.contains(id)};
    }
    // An unknown contract misses nothing, and an amount booked below zero is reported as zero.
    // With 10 remaining, a booked load of 7 leaves 3.
    int GetMaterialMissingForContract(const std::string& id) const override {
        const auto found = contracts.find(id);
        return found != contracts.end() ? std::max(found->second.remaining.LocalValue, 0) : 0;
    }
    // Only the local copy moves, so the contract is inconsistent until the server's amount
    // arrives. The id must be known, as at() throws otherwise.
    void AddMaterialBeingTransportedForContract(const std::string& id, int amount) override {
        contracts.at(id).remaining.LocalValue -= amount;
    }
    void UpdateContractRemainingMaterialAmount(const std::string& id, int amount) override {
        if (const auto found = contracts.find(id); found != contracts.end())
            found->second.remaining.ServerValue = amount;
    }
    void NotifyContractIsFullyTransported(const std::string& id) override { delivered.insert(id); }
    std::optional<std::string> GetStoryContractId(ServerData::EStoryContract) const override { return std::nullopt; }
    bool IsStoryContractFinished(ServerData::EStoryContract story) const override {
        return finishedStories.contains(story);
    }

    std::map<std::string, SContract> contracts;
    // Being a set, it shows that a contract was told of its delivery, but not how many times.
    std::set<std::string> delivered;
    std::set<ServerData::EStoryContract> finishedStories;
    /// League contracts whose league has locked.
    std::set<std::string> locked;
};

struct CDispatchWorld {
    // The production world gets the address of a manager that is not built yet, which is fine as
    // long as it just stores the pointer. The manager is constructed last in the member list and
    // wired up in this body, when the fakes it is given exist.
    explicit CDispatchWorld(CLocalGame& game, const CRemoteConfigQuenta* remoteConfig = nullptr)
        : production(game, {.dispatchers = &dispatchers}) {
        vehicles.dispatchers = &dispatchers;
        dispatchers.Construct(game.Hits(), production.materials, production.currencies, production.progress,
                              production.modifiedData, production.timers, vehicles, contracts, &production.peers,
                              nullptr, &production.ads, nullptr, ENotificationsSettings::None, nullptr, remoteConfig);
    }

    // The warehouse side is initialized before the dispatchers, which were handed its materials,
    // currencies and timers.
    void Initialize() {
        production.Initialize();
        dispatchers.Initialize();
    }

    // Compares the client's copies with the server's for production, dispatchers and contracts. It
    // is meant for after the queued requests have been answered, because a booked trip moves the
    // contract's local amount first.
    bool IsConsistent() const {
        return production.IsConsistent() && production.playerData.Dispatchers().Dispatchers.IsConsistent(true, true) &&
               std::ranges::all_of(contracts.contracts,
                                   [](const auto& contract) { return contract.second.remaining.IsConsistent(); });
    }

    // The order of these members matters: the fakes read the snapshot through production.game and
    // the manager binds to production.playerData, so production must be built first and destroyed
    // last.
    CProductionWorld production;
    CFakeVehicles vehicles{*production.game.Snapshot()};
    CFakeContracts contracts{*production.game.Snapshot()};
    CPlayerDataDispatchersManager dispatchers{production.playerData.Dispatchers()};
};

}  // namespace Brinmoor::Testing
