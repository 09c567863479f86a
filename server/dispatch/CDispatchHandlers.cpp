// Trips of the player's dispatchers: sending vehicles for material and to contracts, collecting what they fetched,
// and ending trips at once for hard currency. Each record is replayed at its own time: trips that ended by then are
// settled first, so the server's dispatchers run by the same clock as the client's.

#include "server/contracts/CLeagueContracts.h"
#include "server/dispatch/CSettledTrips.h"
#include "server/dispatch/CTripContracts.h"
#include "server/events/CServerChallenges.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CRemoteConfigValues.h"
#include "server/player/CTutorialMoves.h"
#include "server/production/CPlayerFacts.h"
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/rules/CDispatchTrips.h"
#include "serverdata/rules/CVehicleRules.h"

#include <algorithm>
#include <optional>

namespace LocalServer {
namespace {

/// The least time left that a speed-up still pays for.
constexpr int64_t latestSpeedUp = 2;

CDispatcherItemDto* FindDispatcher(CTransportUserInfoDto& state, EDispatcher id) {
    if (!state.Dispatchers)
        return nullptr;
    const auto found = std::ranges::find(*state.Dispatchers, id, &CDispatcherItemDto::Id);
    return found != state.Dispatchers->end() ? &*found : nullptr;
}

const CVehicleItemDto* FindOwnedVehicle(const CTransportUserInfoDto& state, EVehicleId id) {
    if (!state.Vehicles)
        return nullptr;
    for (const CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
        if (vehicle.Id == id && vehicle.IsOwned)
            return &vehicle;
    return nullptr;
}

/// Expired, and the last trip is over too.
bool IsGone(const CDispatcherItemDto& dispatcher, int64_t at) {
    return dispatcher.ExpirationTime > 0 && at >= dispatcher.ExpirationTime && at >= dispatcher.CompletionTime;
}

void Clear(CDispatcherItemDto& dispatcher) {
    dispatcher = {.Id = dispatcher.Id, .Status = EDispatcherStatus::Free, .ExpirationTime = dispatcher.ExpirationTime};
}

/// The contract trips that have ended by `at`, when there is one, or go to a contract that is no longer held.
std::vector<EDispatcher> EndContractTrips(CTransportUserInfoDto& state, std::optional<int64_t> at) {
    std::vector<EDispatcher> freed;
    if (!state.Dispatchers)
        return freed;
    const auto held = [&](const std::optional<std::string>& id) {
        return id && state.Contracts &&
               std::ranges::find(state.Contracts->Contracts, *id, &CContractItemDto::Id) !=
                   state.Contracts->Contracts.end();
    };
    for (CDispatcherItemDto& dispatcher : *state.Dispatchers)
        if (dispatcher.Status == EDispatcherStatus::GoForContract &&
            ((at && *at >= dispatcher.CompletionTime) || !held(dispatcher.ContractId))) {
            Clear(dispatcher);
            freed.push_back(dispatcher.Id);
        }
    return freed;
}

}  // namespace

std::vector<EDispatcher> SettleContractTrips(CTransportUserInfoDto& state, int64_t at) {
    return EndContractTrips(state, at);
}

std::vector<EDispatcher> EndTripsToContractsGone(CTransportUserInfoDto& state) {
    return EndContractTrips(state, std::nullopt);
}

namespace {

/// A material trip waits for its load to be collected.
void SettleTrips(CPlayerSession& session, int64_t at) {
    for (const EDispatcher freed : SettleContractTrips(session.State(), at))
        session.ChangedDispatcher(freed);
}

/// The level of the city's building of that kind; the client reads the last one of its list, as stored.
int BuildingLevel(const CTransportUserInfoDto& state, ECityBuildingId kind) {
    if (!state.City)
        return 0;
    const auto& buildings = state.City->Buildings;
    const auto found =
        std::ranges::find(buildings.rbegin(), buildings.rend(), kind, &CPlayerDataBuildingDto::CityBuildingId);
    return found != buildings.rend() ? found->Level : 0;
}

/// Whether the transport building of the vehicle's type lets one more of that type out: the vehicles on a trip or
/// waiting for collection count.
bool HasRoomForAnotherOut(const CTransportUserInfoDto& state, EVehicleId vehicleId) {
    const auto typeOf = [](EVehicleId id) {
        const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(id);
        return item ? item->Type : ETransportType::None;
    };
    const ETransportType type = typeOf(vehicleId);
    const auto out = std::ranges::count_if(*state.Dispatchers, [&](const CDispatcherItemDto& other) {
        return other.Status != EDispatcherStatus::Free && typeOf(other.Vehicle) == type;
    });
    const int level = BuildingLevel(state, CConfigStaticCityBuildingsBase::GetBuildingId(type));
    return out < CVehicleRules::MaxVehiclesInAction(type, level);
}

/// The dispatcher and the vehicle of a new trip at `at`: both owned, the dispatcher free and not gone, the vehicle
/// on no other trip and not worn out. Null when any of that fails.
CDispatcherItemDto* ReadyToSend(CPlayerSession& session, EDispatcher id, EVehicleId vehicleId, int64_t at) {
    CTransportUserInfoDto& state = session.State();
    CDispatcherItemDto* dispatcher = FindDispatcher(state, id);
    const CVehicleItemDto* vehicle = FindOwnedVehicle(state, vehicleId);
    if (!dispatcher || !vehicle || dispatcher->Status != EDispatcherStatus::Free || IsGone(*dispatcher, at) ||
        CVehicleRules::IsBroken(vehicle->Reliability))
        return nullptr;
    const bool onTrip = std::ranges::any_of(*state.Dispatchers, [&](const CDispatcherItemDto& other) {
        return other.Status != EDispatcherStatus::Free && other.Vehicle == vehicleId;
    });
    return onTrip || !HasRoomForAnotherOut(state, vehicleId) ? nullptr : dispatcher;
}

/// The vehicle's use and wear at the start of a trip, as the client predicts them when it sends the vehicle.
void CountTrip(CPlayerSession& session, EVehicleId id, bool isGoingForMaterial, EContractType contractType) {
    CTransportUserInfoDto& state = session.State();
    const auto vehicle = std::ranges::find(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id);
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(id);
    if (vehicle == state.Vehicles->Vehicles.end() || !item)
        return;
    const int level = CPlayerFacts::Level(state);
    // A premium vehicle serves, and wears in, the region that it was obtained for.
    const ERegion region = item->IsPremium ? vehicle->OverrideRegion : item->Region;
    vehicle->UsesCount = CVehicleRules::UsesAfterTrip(vehicle->UsesCount, level);
    vehicle->Reliability = CVehicleRules::ReliabilityAfterTrip(vehicle->Reliability, vehicle->StarsCount, region,
                                                               isGoingForMaterial, contractType, level);
    session.ChangedVehicle(id);
}

/// A site that a story's final reward opens stays shut until that story is finished.
bool IsLocked(const CTransportUserInfoDto& state, EWorldBuildingId site) {
    const EStoryContract story = CDispatchTrips::StoryOpening(site);
    if (story == EStoryContract::None)
        return false;
    return !state.StoryContracts || std::ranges::find(state.StoryContracts->CompletedContracts, story) ==
                                        state.StoryContracts->CompletedContracts.end();
}

ESpendMaterialSource SourceOf(EContractType contract) {
    switch (contract) {
    case EContractType::Story: return ESpendMaterialSource::DispatcherCollectStoryContract;
    case EContractType::Casual: return ESpendMaterialSource::DispatcherCollectCasualContract;
    case EContractType::Vip: return ESpendMaterialSource::DispatcherCollectVipContract;
    case EContractType::League: return ESpendMaterialSource::DispatcherCollectLeagueContract;
    case EContractType::None: break;
    }
    return ESpendMaterialSource::None;
}

/// The tutorial's trips to its contracts: the first to the blocked road, and the one that leaves the water purifier's
/// coal wanting nothing.
void MoveTutorialOnTrip(CTransportUserInfoDto& state, const std::string& contractId, int remaining) {
    const auto& held = state.Contracts->Contracts;
    const auto contract = std::ranges::find(held, contractId, &CContractItemDto::Id);
    if (contract == held.end())
        return;
    const EStoryContract story = contract->ContractStoryContext.Story;
    if (story == EStoryContract::Region1_RoadClosed)
        TutorialMoves::Move(state, ETutorialState::None, ETutorialState::FirstDispatcherOnTheWay);
    else if (story == EStoryContract::Region1_CoalForWaterPurifier && remaining == 0)
        TutorialMoves::Move(state, ETutorialState::MaterialClaimed, ETutorialState::MaterialSentToContract);
}

CHitGoForMaterialResponse GoForMaterial(CRequestContext& context, const CHitGoForMaterialRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    for (const CGoForMaterialRecord& record : request.GoForMaterialRecords) {
        const int64_t start = record.SendTime;
        if (!CPlayerFacts::IsPlausible(session, start))
            return session.Refuse(EErrorState::InvalidTimeValidation);
        SettleTrips(session, start);
        const CConfigStaticWorldBuildingItem* building =
            CConfigStatic::WorldBuildings().GetBuilding(record.TargetBuilding);
        CDispatcherItemDto* dispatcher = ReadyToSend(session, record.Dispatcher, record.VehicleId, start);
        if (!building || building->GeneratedMaterial == EMaterialId::None || IsLocked(state, building->Id) ||
            !dispatcher ||
            (building->AcceptedTransport & CConfigStatic::Vehicles().GetTransportType(record.VehicleId)) ==
                ETransportType::None)
            return session.Refuse(EErrorState::InternalHitError);
        const CVehicleItemDto& vehicle = *FindOwnedVehicle(state, record.VehicleId);
        *dispatcher = {.Id = dispatcher->Id,
                       .Status = EDispatcherStatus::GoForMaterial,
                       .Material = building->GeneratedMaterial,
                       .Vehicle = vehicle.Id,
                       // A material trip always comes back full.
                       .TransportedMaterialAmount =
                           CVehicleRules::CarriedCapacity(vehicle.CurrentCapacity, vehicle.StarsCount),
                       .StartTime = start,
                       .CompletionTime = CDispatchTrips::MaterialTripCompletion(start, building->GeneratedMaterial,
                                                                                vehicle.Id, CPlayerFacts::Level(state),
                                                                                CPlayerFacts::Tutorial(state)),
                       .ExpirationTime = dispatcher->ExpirationTime};
        CountTrip(session, vehicle.Id, true, EContractType::None);
        session.ChangedDispatcher(dispatcher->Id);
    }
    // The tutorial's first trip for a material, once its trip time has been reckoned at the state before. A request
    // without a trip moves nothing.
    if (!request.GoForMaterialRecords.empty())
        TutorialMoves::Move(state, ETutorialState::FirstContractClaimed, ETutorialState::DispatcherIsGoingForMaterial);
    CHitGoForMaterialResponse response;
    response.ModifiedData = session.Finish();
    return response;
}

CHitGoForContractResponse GoForContract(CRequestContext& context, const CHitGoForContractRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CStateTripContracts contracts(state);
    CHitGoForContractResponse response;
    for (const CGoForContractRecord& record : request.GoForContractRecords) {
        const int64_t start = record.SendTime;
        if (!CPlayerFacts::IsPlausible(session, start))
            return session.Refuse(EErrorState::InvalidTimeValidation);
        SettleTrips(session, start);
        const std::optional<ITripContracts::SContract> contract = contracts.Find(record.ContractId);
        CDispatcherItemDto* dispatcher = ReadyToSend(session, record.Dispatcher, record.VehicleId, start);
        // A league contract takes no load once its period has locked: it could never be collected, and the load
        // would be lost.
        if (!contract || contract->UnlockTime > start || contract->Remaining <= 0 || !dispatcher ||
            session.Stock(contract->Material) <= 0 ||
            (contract->Type == EContractType::League && !LeagueContracts::IsOpen(state, start)))
            return session.Refuse(EErrorState::InternalHitError);
        const CVehicleItemDto& vehicle = *FindOwnedVehicle(state, record.VehicleId);
        const int load = CDispatchTrips::ContractTripLoad(
            contract->Remaining, session.Stock(contract->Material),
            CVehicleRules::CarriedCapacity(vehicle.CurrentCapacity, vehicle.StarsCount));
        if (load <= 0 || !session.TakeMaterial({contract->Material, load}, SourceOf(contract->Type)))
            return session.Refuse(EErrorState::InternalHitError);
        contracts.Book(record.ContractId, load);
        *dispatcher = {.Id = dispatcher->Id,
                       .Status = EDispatcherStatus::GoForContract,
                       .Material = contract->Material,
                       .Vehicle = vehicle.Id,
                       .TransportedMaterialAmount = load,
                       .ContractId = record.ContractId,
                       .StartTime = start,
                       .CompletionTime =
                           CDispatchTrips::ContractTripCompletion(start, contract->TravelTime, vehicle.Id),
                       .ExpirationTime = dispatcher->ExpirationTime};
        CountTrip(session, vehicle.Id, false, contract->Type);
        session.ChangedDispatcher(dispatcher->Id);
        response.GoForContractItems.push_back({*dispatcher, contract->Remaining - load});
        MoveTutorialOnTrip(state, record.ContractId, contract->Remaining - load);
    }
    // A short trip of this request may have ended before its answer leaves: the delta then shows its dispatcher
    // free. The client takes the answer's trip only while it has not ended by the client's clock, and ends it itself
    // otherwise. Other trips are the client's timer's to end, and it may fire up to a second after the server's
    // clock has passed their end: a delta that freed them then would disagree with the client's copies. The next
    // record's time settles them here.
    for (const CGoForContractRecord& record : request.GoForContractRecords)
        if (CDispatcherItemDto* dispatcher = FindDispatcher(state, record.Dispatcher);
            dispatcher && dispatcher->Status == EDispatcherStatus::GoForContract &&
            session.Now() >= dispatcher->CompletionTime) {
            Clear(*dispatcher);
            session.ChangedDispatcher(dispatcher->Id);
        }
    response.ModifiedData = session.Finish();
    return response;
}

/// The load of a material trip that has ended goes into the warehouse, when it fits.
bool Collect(CPlayerSession& session, CDispatcherItemDto& dispatcher) {
    const SMaterial load{dispatcher.Material, dispatcher.TransportedMaterialAmount};
    if (!CWarehouse::HasRoomFor(session.State(), load.Value) ||
        !session.AddMaterial(load, ESpendMaterialSource::DispatcherCollect))
        return false;
    Clear(dispatcher);
    session.ChangedDispatcher(dispatcher.Id);
    return true;
}

CHitDispatcherCollectMaterialResponse CollectMaterial(CRequestContext& context,
                                                      const CHitDispatcherCollectMaterialRequest& request) {
    CPlayerSession session(context);
    CHitDispatcherCollectMaterialResponse response;
    for (const CHitDispatcherCollectRecord& record : request.Records) {
        if (!CPlayerFacts::IsPlausible(session, record.ClickTime))
            return session.Refuse(EErrorState::InvalidTimeValidation);
        SettleTrips(session, record.ClickTime);
        CDispatcherItemDto* dispatcher = FindDispatcher(session.State(), record.Dispatcher);
        if (!dispatcher || dispatcher->Status != EDispatcherStatus::GoForMaterial ||
            record.ClickTime < dispatcher->CompletionTime || !Collect(session, *dispatcher))
            return session.Refuse(EErrorState::InternalHitError);
        response.Dispatchers.push_back(*dispatcher);
    }
    if (!request.Records.empty())
        TutorialMoves::Move(session.State(), ETutorialState::DispatcherIsGoingForMaterial,
                            ETutorialState::MaterialClaimed);
    response.ModifiedData = session.Finish();
    return response;
}

CHitDispatcherSpeedupResponse SpeedUp(CRequestContext& context, const CHitDispatcherSpeedupRequest& request) {
    CPlayerSession session(context);
    // The remote configuration's price of an hour, as the client read it when it connected, within the game's own.
    const int hourPrice = CConfigStaticDispatchers::SpeedUpHourPrice(CRemoteConfigValues::Get(
        session.Context().database, session.Player(), ERemoteConfigKey::DispatcherSpeedUpPrice));
    for (const CHitDispatcherSpeedupRecord& record : request.SpeedupRecords) {
        const int64_t click = record.SpeedupClickTime;
        if (!CPlayerFacts::IsPlausible(session, click))
            return session.Refuse(EErrorState::InvalidTimeValidation);
        SettleTrips(session, click);
        CDispatcherItemDto* dispatcher = FindDispatcher(session.State(), record.Dispatcher);
        if (!dispatcher || dispatcher->Status == EDispatcherStatus::Free ||
            dispatcher->CompletionTime - click < latestSpeedUp)
            return session.Refuse(EErrorState::InternalHitError);
        const int price =
            CConfigStaticDispatchers::DispatcherSpeedupPrice(dispatcher->CompletionTime - click, hourPrice);
        const bool ended = dispatcher->Status == EDispatcherStatus::GoForMaterial
                               ? Collect(session, *dispatcher)
                               : (Clear(*dispatcher), session.ChangedDispatcher(dispatcher->Id), true);
        if (!ended || !session.Spend({ECurrency::HardCurrency, price}, ESpendCurrencySource::None))
            return session.Refuse(EErrorState::InternalHitError);
        Challenges::Count(session, EChallengeId::UseAnySpeedup, 1);
    }
    CHitDispatcherSpeedupResponse response;
    response.ModifiedData = session.Finish();
    return response;
}

void AddDispatchHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitGoForMaterialRequest>(GoForMaterial);
    handlers.Add<CHitGoForContractRequest>(GoForContract);
    handlers.Add<CHitDispatcherCollectMaterialRequest>(CollectMaterial);
    handlers.Add<CHitDispatcherSpeedupRequest>(SpeedUp);
}
REGISTER_HANDLERS(AddDispatchHandlers);

}  // namespace
}  // namespace LocalServer
