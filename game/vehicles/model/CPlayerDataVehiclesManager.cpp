/*
 * Keeps one decorator for each vehicle the player owns and carries it through being obtained,
 * sent, returned, upgraded, repaired and evolved. Construct must come first, then Initialize,
 * which builds the decorators, then InitVehicleStatesAfterDispatchersInitialization, which finds
 * out which of them are away. The vehicles away are held in one set per transport type, and the
 * size of that set against a limit from the city building decides whether vehicles of the type may
 * leave. Upgrade, repair and evolve requests change local values at once and send a hit; the
 * response then brings in the server's values. Observers and the OnVehicleChanged event spread the
 * news.
 */
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "serverdata/protocol/dto/Profile.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

namespace {

/// All the bits of `value` are set in `mask`.
template <class E>
bool IsContainedIn(E value, E mask) {
    // Value 2 against mask 6 gives 2 and passes; value 6 against mask 2 gives 2, not 6, and fails.
    // A value of zero has no bits to miss, so it passes with whatever mask.
    return (int32_t(value) & int32_t(mask)) == int32_t(value);
}

// Seeds the keys of `vehiclesSentByType` in the constructor. A type left out here would have no
// key until its first vehicle is counted, and the start-up pass over that map would skip its
// availability.
constexpr ETransportType transportTypes[] = {ETransportType::Air, ETransportType::Rail, ETransportType::Road,
                                             ETransportType::Sea};

}  // namespace

CPlayerDataVehiclesManager::CPlayerDataVehiclesManager(CPlayerDataVehicles& data) : CPlayerDataManagerBase(data) {
    // Indexing creates the empty set. InitVehicleStatesAfterDispatchersInitialization walks this
    // map, so a type with nothing on the road still gets its dispatch flags set; and as the keys
    // exist already, the lookup made inside that walk inserts nothing.
    for (const ETransportType type : transportTypes)
        vehiclesSentByType[type];
}

CPlayerDataVehiclesManager::~CPlayerDataVehiclesManager() {
    Dispose();
}

// Stores the collaborators without taking ownership. It has to run before Initialize, which reads
// the player's level through `progress`.
void CPlayerDataVehiclesManager::Construct(SCollaborators collaborators) {
    hits = &collaborators.hits;
    currencies = &collaborators.currencies;
    progress = &collaborators.progress;
    profile = &collaborators.profile;
    modifiedDataHandler = &collaborators.modifiedDataHandler;
    // Unlike the five above, which come from references, the pointers from here on may be null and
    // are tested on the way to their use. Without a city the building level counts as 0, without
    // materials each amount reads as 0, and without challenges or story progression those steps
    // are skipped.
    materials = collaborators.materials;
    city = collaborators.city;
    dispatchers = collaborators.dispatchers;
    challenges = collaborators.challenges;
    storyProgression = collaborators.storyProgression;
}

// Builds the decorators from the saved records, then starts listening. Each decorator begins as
// Free whatever its vehicle is doing; the real state can be filled in only once the dispatchers
// know their trips.
void CPlayerDataVehiclesManager::Initialize() {
    for (auto& [id, record] : data->AllVehicles.Collection)
        AddDecorator(record).TrySetReadyToEvolve(progress->Level());
    SubscribeToLevelUp();
    if (city)
        city->OnBuildingLevelUpClaim().AddListener(this, &CPlayerDataVehiclesManager::OnTransportBuildingLevelUpgrade);
    // A trip that leaves takes its vehicle out until it arrives.
    if (dispatchers)
        dispatchers->OnVehicleDispatched.AddListener(
            this, [this](CPlayerDataDispatcherDecorator& dispatcher) { OnVehicleSent(dispatcher); });
}

// Second half of the start-up: asks the dispatchers which vehicles are assigned, counts those that
// are away, and only then works out who may leave. It relies on the decorators made by Initialize.
void CPlayerDataVehiclesManager::InitVehicleStatesAfterDispatchersInitialization() {
    // Ids are collected and erased after the loop, because erasing an entry of `allVehicles` while
    // walking it would invalidate the iterator in use.
    std::vector<EVehicleId> unknown;
    for (auto& [id, decorator] : allVehicles) {
        const CConfigStaticVehicleItem* vehicle = CConfigStatic::Vehicles().GetVehicle(id);
        if (!vehicle) {
            unknown.push_back(id);
            Platform::Log::Error(
                "Player data contain unknown vehicle:{0}, fix is needed on server to prevent this, removing locally...",
                id);
            continue;
        }
        if (dispatchers)
            if (const CPlayerDataDispatcherDecorator* dispatcher = dispatchers->GetDispatcherAssignedTo(id, true))
                decorator->InitOnDispatcherIsAssigned(dispatcher->Data().Id);
        // Reads the decorator's state, so it has to follow the assignment above; before it the
        // vehicle would still look Free and be left out of the count.
        UpdateSentVehicle(*decorator, vehicle->Type);
    }
    // Drops the decorator only. The record in `data` stays, which is why UpdateVehicle looks for a
    // record before it adds one.
    for (const EVehicleId id : unknown)
        allVehicles.erase(id);
    // Runs after the counting loop, since the flags depend on the complete set of a type. With a
    // limit of 2, doing this after the first of two vehicles away would leave the type open.
    for (const auto& [type, sent] : vehiclesSentByType)
        UpdateVehiclesAvailability(type);
}

// Removes this object from the events it listens to and drops the listeners of its own event, so
// that none of them calls into a destroyed manager.
void CPlayerDataVehiclesManager::Dispose() {
    // Once: the destructor's call comes after its peers may have gone.
    if (std::exchange(disposed, true))
        return;
    if (city)
        city->OnBuildingLevelUpClaim().RemoveListenersOf(*this);
    // From here on GetMaxVehiclesInAction takes the building level as 0.
    city = nullptr;
    if (dispatchers)
        dispatchers->OnVehicleDispatched.RemoveListenersOf(*this);
    OnVehicleChanged.RemoveAllListeners();
    // Touches `progress` only if the subscription was made, so a manager that never reached
    // Construct does not follow an unset pointer here.
    UnsubscribeFromLevelUp();
}

// Puts a new decorator under the record's id. One already there is destroyed by the assignment,
// and pointers handed out for it dangle, so AddVehicle and UpdateVehicle call this only after
// finding none. The returned reference stays good while the map grows, as the decorator lives on
// the heap.
CPlayerDataVehicleDecorator& CPlayerDataVehiclesManager::AddDecorator(CVehicleItem& record) {
    auto decorator = std::make_unique<CPlayerDataVehicleDecorator>(*this, record, EVehicleState::Free);
    return *(allVehicles[record.Id] = std::move(decorator));
}

// Tells which region a vehicle counts for. An ordinary vehicle has the region of its
// configuration. A premium one has the region written in its record once owned, and until then the
// highest region the player has unlocked, which is also what AddVehicle picks by default. An id
// without configuration gives None.
ERegion CPlayerDataVehiclesManager::GetVehicleRegion(EVehicleId vehicle,
                                                     const CPlayerDataVehicleDecorator* playerVehicle) const {
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicle);
    if (!item)
        return ERegion::None;
    if (!item->IsPremium)
        return item->Region;
    // Callers that hold the decorator pass it to save this lookup. Leaving it out gives the same
    // answer for an owned vehicle.
    if (!playerVehicle)
        playerVehicle = GetVehicle(vehicle);
    return playerVehicle ? playerVehicle->Data.OverrideRegion : progress->HighestUnlockedRegion();
}

EDispatcherErrorState CPlayerDataVehiclesManager::SendVehicleForMaterial(EVehicleId id, EMaterialId material) {
    // The lambda captures by reference, which holds because Send calls it before returning and
    // does not keep it.
    return Send(id, material, {}, [&] { return dispatchers->DispatchVehicleForMaterial(id, material); });
}

EDispatcherErrorState CPlayerDataVehiclesManager::SendVehicleWithMaterial(EVehicleId id, EMaterialId material,
                                                                          const std::string& contractId) {
    return Send(id, material, contractId,
                [&] { return dispatchers->DispatchVehicleWithMaterial(id, material, contractId); });
}

// Common path of both kinds of trip: tests the dispatch flag, runs the given dispatch call and
// logs the tutorial step. The flag is the one UpdateVehiclesAvailability sets, so a full transport
// type is refused here before the dispatchers are asked.
EDispatcherErrorState CPlayerDataVehiclesManager::Send(EVehicleId id, EMaterialId material,
                                                       const std::string& contractId,
                                                       const std::function<EDispatcherErrorState()>& dispatch) {
    const CPlayerDataVehicleDecorator* vehicle = GetVehicle(id);
    if (vehicle && !vehicle->CanBeDispatched)
        return EDispatcherErrorState::MaxVehiclesInActionReached;
    // None comes back here without `dispatch` having run, so this result alone does not prove that
    // a trip left. Past this line `dispatchers` is not null, and LogTutorialAnalytics depends on
    // that.
    if (!vehicle || !dispatchers)
        return EDispatcherErrorState::None;
    // A trip that leaves reaches `OnVehicleSent` through the dispatchers' event, once.
    const EDispatcherErrorState result = dispatch();
    LogTutorialAnalytics(id, material, contractId);
    return result;
}

// Reports a send during two steps of the first game and returns at once in other steps. It uses
// `dispatchers` without a test, so it may be called only where that pointer is known to be set, as
// in Send.
void CPlayerDataVehiclesManager::LogTutorialAnalytics(EVehicleId id, EMaterialId material,
                                                      const std::string& contractId) const {
    const EFirstTimeGameProgress step = CAnalytics::FirstTimeGameProgressValue();
    if (step != EFirstTimeGameProgress::ClickCollectIronOreMineFixContract &&
        step != EFirstTimeGameProgress::ClickCollectCoalForWaterPurifierBContract)
        return;
    // Stays empty when there is no contract id, the contract is not found, or it belongs to no
    // story. The reported value then ends in an underscore, right after the material's name.
    std::string story;
    if (const std::optional<SDispatchContract> contract =
            contractId.empty() ? std::nullopt : dispatchers->FindContract(contractId);
        contract && contract->Story != EStoryContract::None)
        story = Platform::EnumName(contract->Story);
    const std::string value =
        fmt::format("GoVehicle_{0}_{1}_{2}", Platform::EnumName(id), Platform::EnumName(material), story);
    if (step == EFirstTimeGameProgress::ClickCollectIronOreMineFixContract)
        CAnalytics::FTGP_ClickCollectIronOreMineFixContract(value);
    else
        CAnalytics::FTGP_ClickForWaterPurifierBContract(value);
}

void CPlayerDataVehiclesManager::OnVehicleSent(const CPlayerDataDispatcherDecorator& dispatcher) {
    OnVehicleSent(dispatcher.AssignedVehicle(), dispatcher.Data().Id);
}

// Marks the vehicle as away. The order matters: the state is set first because UpdateSentVehicle
// reads it, the set is updated before its size is compared with the limit, and observers are told
// last so that they see the finished result.
void CPlayerDataVehiclesManager::OnVehicleSent(EVehicleId vehicle, EDispatcher dispatcher) {
    CPlayerDataVehicleDecorator* decorator = GetVehicle(vehicle);
    if (!decorator)
        return;
    decorator->SetAssignedDispatcher(dispatcher);
    decorator->SetState(EVehicleState::InProgress);
    const ETransportType type = CConfigStatic::Vehicles().GetTransportType(vehicle);
    UpdateSentVehicle(*decorator, type);
    UpdateVehiclesAvailability(type);
    OnVehicleChange(vehicle);
}

// Brings a vehicle back, either to Free or to Collect when something is still to be picked up. A
// repeated call with the same outcome stops at the state test, so observers do not hear of one
// arrival twice.
void CPlayerDataVehiclesManager::OnVehicleArrived(EVehicleId id, bool isFree) {
    CPlayerDataVehicleDecorator* decorator = GetVehicle(id);
    const EVehicleState state = isFree ? EVehicleState::Free : EVehicleState::Collect;
    if (!decorator || decorator->State == state)
        return;
    decorator->SetState(state);
    // A vehicle in Collect keeps its dispatcher and its place in the sent set. With a limit of 2
    // and two vehicles out, one that reaches Collect leaves the count at 2 and the type closed;
    // when it turns Free the count falls to 1 and the type opens.
    if (state == EVehicleState::Free)
        decorator->SetAssignedDispatcherEmpty();
    const ETransportType type = CConfigStatic::Vehicles().GetTransportType(id);
    UpdateSentVehicle(*decorator, type);
    UpdateVehiclesAvailability(type);
    OnVehicleChange(id);
}

// A vehicle the player does not own is not free, and by the same rule IsVehicleBroken says it is
// not broken. A false from either is therefore no proof of the opposite.
bool CPlayerDataVehiclesManager::IsVehicleFree(EVehicleId vehicle) const {
    const CPlayerDataVehicleDecorator* decorator = GetVehicle(vehicle);
    return decorator && decorator->State == EVehicleState::Free;
}

bool CPlayerDataVehiclesManager::IsVehicleBroken(EVehicleId vehicle) const {
    const CPlayerDataVehicleDecorator* decorator = GetVehicle(vehicle);
    return decorator && decorator->IsBroken();
}

int CPlayerDataVehiclesManager::GetCurrentCapacity(EVehicleId vehicle) const {
    const CPlayerDataVehicleDecorator* decorator = GetVehicle(vehicle);
    return decorator ? decorator->GetCurrentCapacity() : 0;
}

// Books the wear of one trip on an owned vehicle: the use count first, then the reliability, which
// is changed as a local value. Both take the player's current level.
void CPlayerDataVehiclesManager::CountTrip(EVehicleId vehicle, bool isGoingForMaterial, EContractType contractType) {
    CPlayerDataVehicleDecorator* decorator = GetVehicle(vehicle);
    if (!decorator)
        return;
    decorator->TryIncreaseUseCount(progress->Level());
    decorator->TryUpdateVehicleReliability(progress->Level(), isGoingForMaterial, contractType, EPlayerDataType::Local);
}

void CPlayerDataVehiclesManager::UpdateVehicles(std::span<const CVehicleItemDto> vehicles, EPlayerDataType dataType) {
    for (const CVehicleItemDto& dto : vehicles)
        UpdateVehicle(dto, dataType);
}

// Brings the set of its type in line with the decorator's state; whatever is not Free counts as
// sent. Because it is a set, repeated calls with the same state change nothing and cannot count a
// vehicle twice.
void CPlayerDataVehiclesManager::UpdateSentVehicle(const CPlayerDataVehicleDecorator& decorator, ETransportType type) {
    std::set<EVehicleId>& sent = vehiclesSentByType[type];
    if (decorator.State == EVehicleState::Free)
        sent.erase(decorator.Id());
    else
        sent.insert(decorator.Id());
}

// Gives the same flag to each vehicle of the type, those already away included. Call it whenever
// the sent set, the building level or the list of owned vehicles changes, or Send will decide on
// an old flag.
void CPlayerDataVehiclesManager::UpdateVehiclesAvailability(ETransportType type) {
    // Strictly less, as the vehicle about to leave needs a place: with a limit of 3, two away
    // leaves room for one more and three away closes the type.
    const bool canGo = int(vehiclesSentByType[type].size()) < GetMaxVehiclesInAction(type);
    for (auto& [id, decorator] : allVehicles) {
        const CConfigStaticVehicleItem* vehicle = CConfigStatic::Vehicles().GetVehicle(id);
        if (vehicle && vehicle->Type == type)
            decorator->SetDispatchState(canGo);
    }
}

int CPlayerDataVehiclesManager::GetMaxVehiclesInAction(ETransportType type) const {
    const ECityBuildingId buildingId = CConfigStaticCityBuildingsBase::GetBuildingId(type);
    return CVehicleRules::MaxVehiclesInAction(type, city ? city->GetBuildingLevel(buildingId) : 0);
}

// A higher building level can raise the limit, so the flags of its transport type are set again.
// Buildings of other kinds are passed over, as they have no transport type to look up.
void CPlayerDataVehiclesManager::OnTransportBuildingLevelUpgrade(ECityBuildingId building) {
    const CConfigStaticCityBuildingItem* item = CConfigStatic::CityBuildings().GetBuilding(building);
    if (item && item->Type == ECityBuildingType::Vehicle)
        UpdateVehiclesAvailability(CConfigStaticCityBuildingsBase::GetTransportType(building));
}

// Sets the state alone. The sent set, the dispatch flags and the observers are not touched, unlike
// in OnVehicleSent and OnVehicleArrived.
void CPlayerDataVehiclesManager::SetVehicleState(EVehicleState state, EVehicleId id) {
    if (CPlayerDataVehicleDecorator* decorator = GetVehicle(id))
        decorator->SetState(state);
}

// Keeps a bare pointer and does not own the observer, which has to unsubscribe before it is
// destroyed. Subscribing twice has no effect, so one unsubscribe is enough.
void CPlayerDataVehiclesManager::SubscribeForVehiclesChange(IVehicleObserver& observer) {
    if (std::ranges::find(onVehiclesChangeObservers, &observer) == onVehiclesChangeObservers.end())
        onVehiclesChangeObservers.push_back(&observer);
}

void CPlayerDataVehiclesManager::UnsubscribeFromVehiclesChange(IVehicleObserver& observer) {
    std::erase(onVehiclesChangeObservers, &observer);
}

// Calls `method` on the subscribers that implement the `Observer` interface, the latest subscriber
// first; those of another kind are passed over. Since the round goes over a copy of the list, one
// who subscribes during it waits for the next notification.
template <class Observer>
void CPlayerDataVehiclesManager::Notify(EVehicleId id, void (Observer::*method)(EVehicleId)) {
    const std::vector<IVehicleObserver*> observers = onVehiclesChangeObservers;  // they may leave while called
    for (auto observer = observers.rbegin(); observer != observers.rend(); ++observer) {
        const bool stillThere =
            std::ranges::find(onVehiclesChangeObservers, *observer) != onVehiclesChangeObservers.end();
        if (auto* kind = dynamic_cast<Observer*>(*observer); kind && stillThere)
            (kind->*method)(id);
    }
    // Fires for each kind of news, not for changes alone. AddVehicle sends two notifications, so
    // listeners of this event are called twice for one new vehicle. The argument is null if the id
    // has no decorator.
    OnVehicleChanged.Invoke(GetVehicle(id));
}

void CPlayerDataVehiclesManager::OnVehicleChange(EVehicleId id) {
    Notify(id, &IVehicleChangeObserver::OnVehicleChanged);
}

void CPlayerDataVehiclesManager::OnVehicleAdd(EVehicleId id) {
    Notify(id, &IVehicleAddObserver::OnVehicleAdded);
}

// Returns null for a vehicle that is not owned. The pointer belongs to `allVehicles` and lasts
// until that entry is erased or replaced, so code that waits for a server response should keep the
// id instead.
CPlayerDataVehicleDecorator* CPlayerDataVehiclesManager::GetVehicle(EVehicleId id) const {
    const auto found = allVehicles.find(id);
    return found == allVehicles.end() ? nullptr : found->second.get();
}

std::vector<CPlayerDataVehicleDecorator*> CPlayerDataVehiclesManager::GetAllVehicles() const {
    std::vector<CPlayerDataVehicleDecorator*> vehicles;
    for (const auto& [id, decorator] : allVehicles)
        vehicles.push_back(decorator.get());
    return vehicles;
}

// Compares for the exact state. IsAnyVehicleInState differs: there the state is a mask that may
// join several.
std::vector<CPlayerDataVehicleDecorator*> CPlayerDataVehiclesManager::GetVehiclesByState(EVehicleState state) const {
    std::vector<CPlayerDataVehicleDecorator*> vehicles = GetAllVehicles();
    std::erase_if(vehicles, [state](const CPlayerDataVehicleDecorator* vehicle) { return vehicle->State != state; });
    return vehicles;
}

EVehicleState CPlayerDataVehiclesManager::GetVehicleState(EVehicleId id) const {
    if (const CPlayerDataVehicleDecorator* decorator = GetVehicle(id))
        return decorator->State;
    Platform::Log::Error("Player doesn't own the vehicle, state not applicable");
    return EVehicleState::None;
}

// Gives the local count, which may run ahead of what the server has confirmed. No shard record
// means 0.
int CPlayerDataVehiclesManager::GetVehicleShards(EVehicleId id) const {
    const CVehicleShardItem* shard = data->FindShard(id);
    return shard ? shard->ShardsCount.LocalValue : 0;
}

// Counts the ordinary vehicles of a region that are still to be obtained. Premium ones are left
// out, so the configured region is enough and GetVehicleRegion is not needed.
int CPlayerDataVehiclesManager::GetRemainingVehiclesInRegion(ERegion region) const {
    return int(std::ranges::count_if(CConfigStatic::Vehicles().GetAllVehicleItems(), [&](const auto* vehicle) {
        return !vehicle->IsPremium && vehicle->Region == region && !ContainsVehicle(vehicle->VehicleId);
    }));
}

// With `ignorePremium` set this gives the same number as GetRemainingVehiclesInRegion. Without it,
// premium vehicles count under their configured region, not under the one GetVehicleRegion would
// give.
int CPlayerDataVehiclesManager::GetMissingVehiclesFromRegion(ERegion region, bool ignorePremium) const {
    return int(std::ranges::count_if(CConfigStatic::Vehicles().GetAllVehicleItems(), [&](const auto* vehicle) {
        return vehicle->Region == region && !(ignorePremium && vehicle->IsPremium) &&
               !ContainsVehicle(vehicle->VehicleId);
    }));
}

// Goes by GetVehicleRegion, so owned premium vehicles are listed under the region of their record
// and the others under the highest unlocked one. The result can therefore change as the player
// unlocks regions.
std::vector<const CConfigStaticVehicleItem*> CPlayerDataVehiclesManager::GetVehiclesFromRegion(ERegion region) const {
    std::vector<const CConfigStaticVehicleItem*> vehicles = CConfigStatic::Vehicles().GetAllVehicleItems();
    std::erase_if(vehicles, [&](const auto* vehicle) { return GetVehicleRegion(vehicle->VehicleId) != region; });
    return vehicles;
}

// State, type and rarity are masks, and a vehicle matches when its own bits lie within each of
// them. Rarity None switches that filter off.
bool CPlayerDataVehiclesManager::IsAnyVehicleInState(EVehicleState vehicleState, ERegion region, ETransportType type,
                                                     ERarity rarity) const {
    return std::ranges::any_of(allVehicles, [&](const auto& entry) {
        const CPlayerDataVehicleDecorator& vehicle = *entry.second;
        const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicle.Id());
        return item && GetVehicleRegion(vehicle.Id(), &vehicle) == region && IsContainedIn(item->Type, type) &&
               IsContainedIn(vehicle.State, vehicleState) &&
               (rarity == ERarity::None || IsContainedIn(item->Rarity, rarity));
    });
}

// Shared count behind both GetUsableVehiclesFor overloads. Rarity None means that each rarity will
// do, and unless busy vehicles are included only those in state Free are counted.
int CPlayerDataVehiclesManager::CountUsable(ERegion region, ETransportType acceptedTransport, ERarity rarity,
                                            bool includeBusyVehicles) const {
    return int(std::ranges::count_if(allVehicles, [&](const auto& entry) {
        const CPlayerDataVehicleDecorator& vehicle = *entry.second;
        return (includeBusyVehicles || vehicle.State == EVehicleState::Free) &&
               IsUsableVehicle(vehicle, region, acceptedTransport, rarity == ERarity::None, rarity);
    }));
}

int CPlayerDataVehiclesManager::GetUsableVehiclesFor(EContractPosition position, ERarity rarity,
                                                     bool includeBusyVehicles) const {
    const CConfigStaticContractPositionItem* place = CConfigStatic::ContractsPositions().GetContractPosition(position);
    return place ? CountUsable(place->Region, place->AcceptedTransport, rarity, includeBusyVehicles) : 0;
}

// Here the rarity comes from the building's configuration and not from the caller. An unknown
// building gives 0, as an unknown contract position does in the other overload.
int CPlayerDataVehiclesManager::GetUsableVehiclesFor(EWorldBuildingId worldBuildingId, bool includeBusyVehicles) const {
    const CConfigStaticWorldBuildingItem* building = CConfigStatic::WorldBuildings().GetBuilding(worldBuildingId);
    return building ? CountUsable(building->Region, building->AcceptedTransport, building->Rarity, includeBusyVehicles)
                    : 0;
}

bool CPlayerDataVehiclesManager::IsUsableVehicle(const CPlayerDataVehicleDecorator& vehicle, ERegion targetRegion,
                                                 ETransportType acceptedTransport, bool ignoreRarity,
                                                 ERarity targetRarity) const {
    const CConfigStaticVehicleItem& item = vehicle.StaticVehicleCfg();
    // Transport needs only one bit in common, while rarity must lie wholly within the target. Type
    // bits 3 against accepted 2 give 2 and pass here, though IsContainedIn would refuse them.
    return (int32_t(item.Type) & int32_t(acceptedTransport)) != 0 &&
           GetVehicleRegion(vehicle.Id(), &vehicle) == targetRegion &&
           (ignoreRarity || IsContainedIn(item.Rarity, targetRarity));
}

void CPlayerDataVehiclesManager::AddVehicleShard(EVehicleId vehicleId, ERegion overrideRegion) {
    // The server counts no shard of a vehicle that the player owns, so neither does the client: the two copies of
    // the count would part otherwise.
    if (ContainsVehicle(vehicleId)) {
        Platform::Log::Error("A shard of vehicle {0}, which is owned already, is not counted", vehicleId);
        return;
    }
    // The count is raised first and then compared, so the shard that reaches the required number
    // is the one that brings the vehicle. With 10 required and 9 held, this call makes 10 and goes
    // on to AddVehicle.
    const CVehicleShardItem& shard = data->AddShard(vehicleId);
    if (shard.ShardsCount.LocalValue >= CConfigStaticVehicle::ShardsRequiredToObtainVehicle)
        AddVehicle(vehicleId, overrideRegion);
}

// Makes the player the owner of a vehicle: record, decorator, dispatch flags, tutorial state,
// observers, challenge. A second call for the same vehicle is logged and changes nothing.
void CPlayerDataVehiclesManager::AddVehicle(EVehicleId vehicleId, ERegion overrideRegion) {
    if (ContainsVehicle(vehicleId)) {
        Platform::Log::Error("Vehicle {0} is owned already", vehicleId);
        return;
    }
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicleId);
    ERegion region = overrideRegion;
    // A premium vehicle has no fixed region, so one is chosen at the moment it is obtained. A
    // region passed by the caller wins over this choice.
    if (region == ERegion::None && item && item->IsPremium)
        region = progress->HighestUnlockedRegion();
    AddDecorator(data->AddVehicle(vehicleId, region));
    // The number of vehicles away has not changed, but the new decorator still needs its dispatch
    // flag.
    if (item)
        UpdateVehiclesAvailability(item->Type);
    // Only the tutorial's first crate moves the tutorial on, from the level's claim just before it, as the server does:
    // the same vehicle won earlier or later leaves the state where it is.
    if (vehicleId == CConfigStaticGame::FirstCrateReward && progress->TutorialState() == ETutorialState::LevelClaimed)
        progress->SetTutorialState(ETutorialState::TrainClaimed);
    // Told only after the record, the decorator and the tutorial state are in place, so observers
    // can look the vehicle up.
    OnVehicleChange(vehicleId);
    OnVehicleAdd(vehicleId);
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::ClaimNewVehicle, 1);
}

// Prices are looked up by the capacity to be reached, not the present one: a vehicle at capacity 3
// asks for the price of 4. A vehicle that is not owned gives a default item, and the maximum
// capacity is not tested here.
CConfigStaticVehicleUpgradeItem CPlayerDataVehiclesManager::GetNextUpgradePrice(EVehicleId vehicleId) const {
    const CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId);
    if (!vehicle)
        return {};
    return CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(
        vehicle->StaticVehicleCfg().Rarity, vehicle->Data.CurrentCapacity.LocalValue + 1, vehicle->VehicleRegion());
}

bool CPlayerDataVehiclesManager::CanBeUpgraded(EVehicleId vehicleId) const {
    const CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId);
    if (!vehicle || vehicle->Data.CurrentCapacity.LocalValue >= CConfigStatic::Vehicles().GetMaxCapacity(vehicleId))
        return false;
    // Prices follow the vehicle's region: a premium vehicle whose record names none has no price to pay.
    if (CConfigStatic::Regions().GetRegionIndex(vehicle->VehicleRegion()) < 0)
        return false;
    // The secondary screw is an optional part of the price, marked by the id None, and is tested
    // only when present. Basic screws and soft currency are tested each time.
    const CConfigStaticVehicleUpgradeItem price = GetNextUpgradePrice(vehicleId);
    if (price.SecondaryScrew.Id != ECurrency::None && !currencies->HaveCurrency(price.SecondaryScrew))
        return false;
    return currencies->HaveCurrency(price.BasicScrews) &&
           currencies->HaveCurrency({ECurrency::SoftCurrency, price.SoftCurrency});
}

// Finds how many upgrades in a row the player can pay for by adding up the prices step by step.
// With soft prices 10, 20 and 30 and a balance of 35, the sums are 10, 30 and 60; the third is too
// much, so the answer is 2, provided the screws last as long.
int CPlayerDataVehiclesManager::GetAvailableUpgradesCount(EVehicleId vehicleId) const {
    const CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId);
    if (!vehicle)
        return 0;
    const int current = vehicle->Data.CurrentCapacity.LocalValue;
    const int max = CConfigStatic::Vehicles().GetMaxCapacity(vehicleId);
    // The sums are 64 bits wide, so that adding up many prices does not overflow an int.
    int64_t secondary = 0;
    int64_t basic = 0;
    int64_t soft = 0;
    for (int k = 1; k <= max - current; ++k) {
        const CConfigStaticVehicleUpgradeItem price = CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(
            vehicle->StaticVehicleCfg().Rarity, current + k, vehicle->VehicleRegion());
        if (price.SecondaryScrew.Id != ECurrency::None)
            secondary += price.SecondaryScrew.Value;
        basic += price.BasicScrews.Value;
        soft += price.SoftCurrency;
        const bool lacksSecondary =
            price.SecondaryScrew.Id != ECurrency::None &&
            currencies->GetCurrencyAmount(price.SecondaryScrew.Id, EPlayerDataType::Local) < secondary;
        if (lacksSecondary || currencies->GetCurrencyAmount(price.BasicScrews.Id, EPlayerDataType::Local) < basic ||
            currencies->GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local) < soft)
            return k - 1;
    }
    // Reached when the balance covers each remaining step. A capacity already at or above the
    // maximum skips the loop, and the clamp turns a negative difference into 0.
    return std::max(0, max - current);
}

// Answers from the `EvolveUnlocked` flag, the one CanBeEvolved also reads, and does not compare
// the capacity with its maximum.
bool CPlayerDataVehiclesManager::IsVehicleMaxLevel(EVehicleId vehicleId) const {
    const CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId);
    return vehicle && vehicle->EvolveUnlocked;
}

// Raises the capacity by one and pays the price passed in, without waiting for the server.
// Ownership and maximum capacity are tested here; whether the player can pay is the question
// CanBeUpgraded answers, so ask it first. False means that nothing was changed or sent.
bool CPlayerDataVehiclesManager::RequestVehicleUpgrade(EVehicleId vehicleId,
                                                       const CConfigStaticVehicleUpgradeItem& upgradeDataCfg) {
    CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId);
    if (!vehicle)
        return false;
    const int max = CConfigStatic::Vehicles().GetMaxCapacity(vehicleId);
    if (vehicle->Data.CurrentCapacity.LocalValue >= max)
        return false;
    vehicle->Data.CurrentCapacity.UpdateValue(vehicle->Data.CurrentCapacity.LocalValue + 1, EPlayerDataType::Local);
    currencies->SpendCurrency(ECurrency::SoftCurrency, upgradeDataCfg.SoftCurrency);
    currencies->SpendCurrency(upgradeDataCfg.BasicScrews.Id, upgradeDataCfg.BasicScrews.Value);
    if (upgradeDataCfg.SecondaryScrew.Id != ECurrency::None)
        currencies->SpendCurrency(upgradeDataCfg.SecondaryScrew.Id, upgradeDataCfg.SecondaryScrew.Value);
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::UpgradeAnyVehicle, 1);
    if (storyProgression) {
        storyProgression->AddRequirementProgress(EStoryProgressionRequirement::UpgradeAnyVehicle, 1);
        if (max == vehicle->GetCurrentCapacity())
            storyProgression->AddRequirementProgress(EStoryProgressionRequirement::UpgradeVehicleToMaxLevel, 1);
    }
    progress->SetAllVehicleUpgradesCount(progress->AllVehicleUpgradesCount() + 1, EPlayerDataType::Local);
    // Comes after the capacity was raised, because this upgrade may be the one that makes the
    // vehicle ready to evolve.
    vehicle->TrySetReadyToEvolve(progress->Level());
    CHitVehicleUpgradeRequest request;
    request.Records.push_back({vehicleId, 1});
    hits->Hit(std::move(request), false).SuccessCallback({this, &CPlayerDataVehiclesManager::OnUpgradeResponse}).Go();
    OnVehicleChange(vehicleId);
    return true;
}

// Takes the server's answer to upgrades that were already applied locally, and so works on the
// remote values. One response may hold several records, each with more than one upgrade.
void CPlayerDataVehiclesManager::OnUpgradeResponse(const CHitVehicleUpgradeResponse& response) {
    progress->SetAllVehicleUpgradesCount(response.AllVehicleUpgradesCount, EPlayerDataType::Remote);
    for (const CHitVehicleUpgradeRecord& record : response.Records) {
        // The server's value moves on by the number of upgrades confirmed: from 3, a record with 2
        // upgrades gives 5. The local value was raised when the request was made.
        if (CVehicleItem* vehicle = data->FindVehicle(record.VehicleId))
            vehicle->CurrentCapacity.UpdateValue(vehicle->CurrentCapacity.ServerValue + record.UpgradeCounts,
                                                 EPlayerDataType::Remote);
        const ERegion region = GetVehicleRegion(record.VehicleId);
        // One analytics event per upgrade, so a record with 2 upgrades reports two.
        for (int upgrade = 0; upgrade < record.UpgradeCounts; ++upgrade)
            CAnalytics::VehicleUpgrade(record.VehicleId, region);
    }
    (void)modifiedDataHandler->SyncData(response.Currencies);
}

// Asks the server client to run its multi-hit now. Without a client there is nothing to do.
void CPlayerDataVehiclesManager::ExecutePendingVehicleUpgrades() {
    if (CServerClient* client = hits->ServerClient())
        client->ExecuteMultiHit();
}

// The price depends on the local repair count of the vehicle's region as well as on the vehicle,
// the region and the player's seed. CanBeRepaired and RequestVehicleRepair both come here, so they
// judge by the same price; ask before the repair is applied.
SVehicleRepairPrice CPlayerDataVehiclesManager::GetRepairPrice(const CPlayerDataVehicleDecorator& vehicle) const {
    const ERegion region = vehicle.Data.GetRegion();
    return CConfigStatic::VehicleReliability().GetRepairPrice(
        progress->GetRegionData(region).VehicleRepairsCount.LocalValue, vehicle.Id(), region, PlayerSeed());
}

// Tells whether the price can be paid, not whether the vehicle needs repair; RequestVehicleRepair
// tests that itself. A price whose currency id is None consists of materials alone.
bool CPlayerDataVehiclesManager::CanBeRepaired(EVehicleId vehicleId) const {
    const CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId);
    if (!vehicle)
        return false;
    const SVehicleRepairPrice price = GetRepairPrice(*vehicle);
    for (const SMaterialToRepair& material : price.Materials)
        if (GetMaterialAmount(material.Material) < material.Count)
            return false;
    return price.StaticCurrencyPrice.Id == ECurrency::None || currencies->HaveCurrency(price.StaticCurrencyPrice);
}

// Returns the first match in the order of `allVehicles`, or null if no vehicle lacks anything for
// its repair.
CPlayerDataVehicleDecorator*
CPlayerDataVehiclesManager::GetVehicleWithMissingRepairRequirements(bool specialItemsOnly) const {
    for (const auto& [id, decorator] : allVehicles)
        if (decorator->HaveMissingRequirementsToRepair(specialItemsOnly))
            return decorator.get();
    return nullptr;
}

// Repairs locally, then tells the server. The tests of need, currency and materials all come
// before the first payment, so a refused request takes nothing from the player.
void CPlayerDataVehiclesManager::RequestVehicleRepair(EVehicleId vehicleId) {
    CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId);
    if (!vehicle)
        return;
    if (!CVehicleRules::NeedsRepair(vehicle->Data.Reliability.LocalValue)) {
        Platform::Log::Error("Vehicle:{0} needs no repair", vehicleId);
        return;
    }
    const SVehicleRepairPrice price = GetRepairPrice(*vehicle);
    const bool hasCurrency = price.StaticCurrencyPrice.Id != ECurrency::None;
    if (hasCurrency && !currencies->HaveCurrency(price.StaticCurrencyPrice)) {
        Platform::Log::Error("Not enough currency: {0}", price.StaticCurrencyPrice);
        return;
    }
    for (const SMaterialToRepair& material : price.Materials) {
        if (GetMaterialAmount(material.Material) < material.Count) {
            Platform::Log::Error("Not enough material: {0}", material);
            return;
        }
    }
    if (hasCurrency)
        currencies->SpendCurrency(price.StaticCurrencyPrice.Id, price.StaticCurrencyPrice.Value);
    // Materials are paid by adding a negative amount: a count of 3 adds -3.
    for (const SMaterialToRepair& material : price.Materials)
        if (materials)
            materials->AddMaterial(material.Material, -material.Count, {});
    // Kept by value for the response, which reports the region to analytics when the decorator may
    // no longer be at hand.
    const ERegion region = vehicle->Data.GetRegion();
    vehicle->RepairVehicle();
    Notify(vehicleId, &IVehicleRepairObserver::OnVehicleRepaired);
    CHitRepairVehicleRequest request;
    request.Id = vehicleId;
    hits->Hit(std::move(request), false)
        .SuccessCallback(
            {this, [this, region](const CHitRepairVehicleResponse& response) { OnRepairResponse(response, region); }})
        .Go();
}

// If the shared data cannot be synced, the rest of the response is dropped and no repair is
// reported. The vehicle and region parts are optional and are applied when present.
void CPlayerDataVehiclesManager::OnRepairResponse(const CHitRepairVehicleResponse& response, ERegion region) {
    if (!modifiedDataHandler->SyncData(response.ModifiedDataDto))
        return;
    if (response.VehicleData)
        UpdateVehicle(*response.VehicleData, EPlayerDataType::Remote);
    if (response.ModifiedRegionData)
        progress->GetRegionData(response.ModifiedRegionData->Region).UpdateServerData(*response.ModifiedRegionData);
    CAnalytics::VehicleBrokenFix(region);
}

// The star asked about is the next one: a vehicle with 1 star needs the price and item of star 2.
// Resources alone are not enough, as `EvolveUnlocked` must be set too.
bool CPlayerDataVehiclesManager::CanBeEvolved(const CPlayerDataVehicleDecorator& decorator) const {
    return decorator.EvolveUnlocked && HaveResourcesToEvolve(decorator, decorator.StarsCount() + 1);
}

// Both parts are needed, the soft currency and the item. The item depends on the vehicle's
// transport type and on the star, so vehicles of different types may need different ones for the
// same star.
bool CPlayerDataVehiclesManager::HaveResourcesToEvolve(const CPlayerDataVehicleDecorator& decorator,
                                                       int starToEvolve) const {
    const int price = CConfigStatic::VehicleEvolution().GetRequiredSoftCurrency(starToEvolve);
    const EMaterialId item =
        CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(decorator.StaticVehicleCfg().Type, starToEvolve);
    return currencies->HaveCurrency({ECurrency::SoftCurrency, price}) &&
           GetMaterialAmount(item) >= CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount;
}

// Tests everything first, then pays, adds the star and sends the hit. A refusal is logged and
// leaves currency, materials and stars as they were.
void CPlayerDataVehiclesManager::RequestEvolveVehicle(EVehicleId vehicleId, EMaterialId evolveMaterial) {
    CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId);
    if (!vehicle || !vehicle->CanBeEvolved) {
        Platform::Log::Error("Vehicle:{0} cannot be evolved", vehicleId);
        return;
    }
    // The server takes the star's own item, whatever the menu passed.
    if (evolveMaterial != CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(vehicle->StaticVehicleCfg().Type,
                                                                                 vehicle->StarsCount() + 1)) {
        Platform::Log::Error("Vehicle:{0} does not evolve with {1}", vehicleId, evolveMaterial);
        return;
    }
    // Read before IncreaseStarCount, which moves the star count on. With 2 stars this is the price
    // of star 3; read afterwards it would be that of star 4.
    const int price = CConfigStatic::VehicleEvolution().GetRequiredSoftCurrency(vehicle->StarsCount() + 1);
    if (!currencies->HaveCurrency({ECurrency::SoftCurrency, price}) ||
        GetMaterialAmount(evolveMaterial) < CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount) {
        Platform::Log::Error("Not enough currency/material for vehicle:{0}", vehicleId);
        return;
    }
    if (price > 0)
        currencies->SpendCurrency(ECurrency::SoftCurrency, price);
    if (materials)
        materials->AddMaterial(evolveMaterial, -CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount, {});
    vehicle->IncreaseStarCount();
    // Follows the new star, so that readiness is judged for the vehicle as it now stands.
    vehicle->TrySetReadyToEvolve(progress->Level());
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::EvolveVehicle, 1);
    if (storyProgression)
        storyProgression->AddRequirementProgress(EStoryProgressionRequirement::EvolveVehicle, 1);
    Notify(vehicleId, &IVehicleEvolveObserver::OnVehicleEvolved);
    CHitEvolveVehicleRequest request;
    request.VehicleId = vehicleId;
    // The callback keeps the id and not the decorator pointer, and OnEvolveResponse looks the
    // vehicle up again, since the entry may be gone by the time the answer comes.
    hits->Hit(std::move(request), false)
        .SuccessCallback(
            {this,
             [this, vehicleId](const CHitEvolveVehicleResponse& response) { OnEvolveResponse(response, vehicleId); }})
        .Go();
}

// The star was added at the request, so the count reported here already includes it. A failed
// sync, or a vehicle no longer present, reports nothing.
void CPlayerDataVehiclesManager::OnEvolveResponse(const CHitEvolveVehicleResponse& response, EVehicleId vehicleId) {
    if (!modifiedDataHandler->SyncData(response.ModifiedData))
        return;
    if (const CPlayerDataVehicleDecorator* vehicle = GetVehicle(vehicleId))
        CAnalytics::VehicleEvolve(vehicle->StarsCount(), GetVehicleRegion(vehicleId));
}

// The flag prevents a second listener. A player above the minimum evolution level needs none, as
// Initialize has already tested the vehicles with that level; one exactly at the minimum still
// subscribes.
void CPlayerDataVehiclesManager::SubscribeToLevelUp() {
    if (isSubscribedToLevelUp || progress->Level() > CConfigStaticVehicleEvolution::MinEvolutionLevel)
        return;
    progress->OnSeenLevelChanged.AddListener(this, &CPlayerDataVehiclesManager::OnLevelUp);
    isSubscribedToLevelUp = true;
}

void CPlayerDataVehiclesManager::UnsubscribeFromLevelUp() {
    if (!isSubscribedToLevelUp)
        return;
    progress->OnSeenLevelChanged.RemoveListener(this, &CPlayerDataVehiclesManager::OnLevelUp);
    isSubscribedToLevelUp = false;
}

// Waits for the level at which evolving becomes possible. If that were 10, level 9 would be
// ignored, and 10, or the first level seen beyond it, would test each vehicle and end the
// subscription. Later upgrades and evolutions call TrySetReadyToEvolve themselves.
void CPlayerDataVehiclesManager::OnLevelUp(int level) {
    if (level < CConfigStaticVehicleEvolution::MinEvolutionLevel)
        return;
    for (const auto& [id, decorator] : allVehicles)
        decorator->TrySetReadyToEvolve(level);
    UnsubscribeFromLevelUp();
}

// Applies one vehicle from a data transfer object. A known vehicle has its data updated and
// observers are not told. An unknown one is logged but still taken in, with a decorator, dispatch
// flags and a change notice.
void CPlayerDataVehiclesManager::UpdateVehicle(const CVehicleItemDto& dto, EPlayerDataType dataType) {
    if (CPlayerDataVehicleDecorator* decorator = GetVehicle(dto.Id)) {
        decorator->Data.UpdateData(dto, dataType);
        return;
    }
    Platform::Log::Error("Vehicle {0} not found in local data", dto.Id);
    // A record can exist without a decorator, as after the start-up removed an unknown vehicle. It
    // is then reused, so that the same id is not added again.
    CVehicleItem* record = data->FindVehicle(dto.Id);
    // As when a vehicle is obtained: it may evolve at once.
    AddDecorator(record ? *record : data->AddVehicle(dto)).TrySetReadyToEvolve(progress->Level());
    if (const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(dto.Id))
        UpdateVehiclesAvailability(item->Type);
    OnVehicleChange(dto.Id);
}

// The total is stored apart from the list, because a delta need not carry each vehicle the server
// knows of; the size of `dtos` says nothing about that total.
void CPlayerDataVehiclesManager::UpdateVehiclesCounted(const std::vector<CVehicleItemDto>& dtos,
                                                       int serverVehiclesCount, EPlayerDataType dataType) {
    UpdateVehicles(dtos, dataType);
    data->AllVehicles.ServerItemsCount = serverVehiclesCount;
}

// A shard with no local record is logged and passed over, not created, unlike a missing vehicle in
// UpdateVehicle.
void CPlayerDataVehiclesManager::UpdateShardsCounted(const std::vector<CVehicleShardDataDto>& dtos,
                                                     EPlayerDataType dataType) {
    for (const CVehicleShardDataDto& dto : dtos) {
        if (CVehicleShardItem* shard = data->FindShard(dto.VehicleId))
            shard->UpdateData(dto, dataType);
        else
            Platform::Log::Error("Unknown shard - {0}", dto.VehicleId);
    }
}

// Entry point for changes the server sends with other responses. Both parts are applied as remote
// values.
void CPlayerDataVehiclesManager::SyncModifiedData(const CModifiedDataDto& delta) {
    UpdateVehiclesCounted(delta.Vehicles.Collection, delta.Vehicles.TotalCollectionLenght, EPlayerDataType::Remote);
    UpdateShardsCounted(delta.VehicleShardsData, EPlayerDataType::Remote);
}

// Without a materials manager the amount is 0, so repairs and evolutions that need a material are
// refused and the player is not charged for them.
int CPlayerDataVehiclesManager::GetMaterialAmount(EMaterialId material) const {
    return materials ? materials->GetMaterialAmount(material) : 0;
}

int CPlayerDataVehiclesManager::PlayerSeed() const {
    return profile->GlobalSeed();
}

}  // namespace Brinmoor
