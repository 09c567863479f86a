/*
 * Runs the trips of the player's dispatchers: an idle one takes a vehicle out for material or with
 * a contract's load, and a single timer, set to the nearest completion or expiry, settles what has
 * ended. Dispatches, collections and speed-ups change the local data first and then send a hit,
 * whose answer is merged as remote data. A contract trip clears itself on arrival, while a
 * material trip waits in a pending list until its load is collected. The busy and pending lists
 * hold plain pointers to decorators owned by the manager. A change to a trip or an expiry is
 * therefore followed by SetUpdateTimer, which sorts the lists anew, and only then by OnChange.
 */
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"

#include "game/core/model/CHardCurrencySpeedUp.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/dispatch/model/CDispatcherProducts.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "serverdata/rules/CDispatchTrips.h"

#include <algorithm>
#include <limits>

namespace Brinmoor {

using namespace ServerData;

CPlayerDataDispatcherDecorator::CPlayerDataDispatcherDecorator(CPlayerDataDispatchersManager* manager,
                                                               std::shared_ptr<CDispatcherItem> record,
                                                               ENotificationsSettings notificationsSetting)
    : dispatchersManager(manager), data(std::move(record)) {
    // A record loaded with a trip under way gets its notification here, as Initialize raises no
    // OnChange for it. A record whose completion time has passed only has its old notification
    // cancelled.
    if (notificationsSetting == ENotificationsSettings::FirstIdle)
        SetCompletionNotification();
}

CPlayerDataDispatcherDecorator& CPlayerDataDispatcherDecorator::EmptyDispatcher() {
    // One object shared by all callers and created on first use. It has no manager: the expiry
    // test and the notification call check for that, but AssignToWork does not and must not be
    // called on it.
    static CPlayerDataDispatcherDecorator empty(
        nullptr,
        std::make_shared<CDispatcherItem>(EDispatcher::None, EDispatcherStatus::Free, EMaterialId::None,
                                          EVehicleId::None, 0, std::nullopt, 0, 0, 0),
        ENotificationsSettings::Unset);
    return empty;
}

bool CPlayerDataDispatcherDecorator::IsExpiredAndRemainingTimeRanOut() const {
    // Without a manager there is no clock to ask, so the empty dispatcher never counts as expired.
    return dispatchersManager && data->IsExpiredAndTimeRanOut(dispatchersManager->Now());
}

// Writes the whole trip into the record as local values; completion time and load are fixed here,
// at departure. A contract id makes it a contract trip, its absence a material trip. Finding an
// idle dispatcher and a free, working vehicle is left to the callers.
void CPlayerDataDispatcherDecorator::AssignToWork(EDispatcherStatus status, EVehicleId vehicle, EMaterialId material,
                                                  int64_t startTime, std::optional<std::string> contractId) {
    const EPlayerDataType local = EPlayerDataType::Local;
    data->Status.UpdateValue(status, local);
    data->Vehicle.UpdateValue(vehicle, local);
    data->Material.UpdateValue(material, local);
    data->ContractId.UpdateValue(contractId, local);
    data->StartTime.UpdateValue(startTime, local);
    IDispatchVehicles& vehicles = dispatchersManager->Vehicles();
    const int capacity = vehicles.GetCurrentCapacity(vehicle);
    if (contractId) {
        IDispatchContracts& contracts = dispatchersManager->Contracts();
        const std::optional<SDispatchContract> contract = contracts.FindContract(*contractId);
        // A contract that is not found is logged and the trip still departs, with 0 as its travel
        // time.
        if (!contract)
            Platform::Log::Error("Contract {0} not found", *contractId);
        data->CompletionTime.UpdateValue(
            CDispatchTrips::ContractTripCompletion(startTime, contract ? contract->TravelTime : 0, vehicle), local);
        const int inWarehouse = dispatchersManager->Materials().GetAmount(material);
        // std::clamp requires an upper bound that is not below the lower one, hence the max around
        // the capacity. With 30 in the warehouse and a capacity of 20 the result is 20; it is 0,
        // and logged, when either is 0 or less.
        if (std::clamp(inWarehouse, 0, std::max(capacity, 0)) == 0)
            Platform::Log::Error("Not enough material for transport");
        // The missing amount and the stock are read here before the caller books the load on both.
        // Booking first would make the load count against itself.
        data->TransportedMaterialAmount.UpdateValue(
            CDispatchTrips::ContractTripLoad(contracts.GetMaterialMissingForContract(*contractId), inWarehouse,
                                             capacity),
            local);
    } else {
        // The player's level and tutorial state take part in the time of a material trip, unlike
        // that of a contract trip.
        const CPlayerDataProgressManager& progress = dispatchersManager->Progress();
        data->CompletionTime.UpdateValue(CDispatchTrips::MaterialTripCompletion(
                                             startTime, material, vehicle, progress.Level(), progress.TutorialState()),
                                         local);
        // A material trip always comes back full.
        data->TransportedMaterialAmount.UpdateValue(capacity, local);
    }
    // A new trip drops the mark that the previous one was ended by a speed-up.
    IsAfterSpeedup = false;
}

void CPlayerDataDispatcherDecorator::SetCleanDispatcher(EPlayerDataType dataType, bool afterSpeedup) {
    data->Clear(dataType);
    IsAfterSpeedup = afterSpeedup;
}

void CPlayerDataDispatcherDecorator::SetCompletionNotification() {
    ILocalNotifications* notifications = dispatchersManager ? dispatchersManager->Notifications() : nullptr;
    if (!notifications)
        return;
    // Each dispatcher has its own notification id, the base plus its number, so that planning
    // again replaces the earlier notification and leaves those of the others alone.
    const int id = CPlayerDataDispatchersManager::DispatcherNotificationIdBase + static_cast<int>(data->Id);
    notifications->CancelNotification(id);
    // The cancelling above stands even if nothing is planned now. A trip completing at 1000 is
    // announced in 60 seconds when the clock reads 940, and not at all from 1000 on.
    const int32_t seconds = static_cast<int32_t>(data->CompletionTime.LocalValue - dispatchersManager->Now());
    if (seconds > 0)
        notifications->ScheduleNotification(id, seconds, "Notification.Dynamic.Dispatcher.Title",
                                            "Notification.Dynamic.Dispatcher.AtLeastOne.Content");
}

CPlayerDataDispatchersManager::~CPlayerDataDispatchersManager() {
    // The timer's callback captures this manager, so it must not outlive it.
    if (timer)
        timer->StopTimer(updateTimer);
}

// Only stores the peers, without owning them, and must run before Initialize. They have to outlive
// the manager, whose destructor still uses the timers. The adverts, notifications, story tasks,
// queued rewards and remote configuration may be null and are tested before use; the challenges
// are merely handed on to the speed-up payment.
void CPlayerDataDispatchersManager::Construct(
    CServerHits& serverHits, CPlayerDataMaterialsManager& materialsManager, CPlayerDataCurrencyManager& currencyManager,
    CPlayerDataProgressManager& progressManager, CModifiedDataHandler& handler, IPlayerDataTimers& timers,
    IDispatchVehicles& vehiclesPeer, IDispatchContracts& contractsPeer, IChallengesProgress* challengesProgress,
    IDispatcherStoryTasks* dispatcherTasks, IAdsAllowance* adsAllowance, ILocalNotifications* notify,
    ENotificationsSettings setting, CPlayerDataQueuedRewardsManager* rewards, const CRemoteConfigQuenta* remote) {
    hits = &serverHits;
    materials = &materialsManager;
    currencies = &currencyManager;
    progress = &progressManager;
    modifiedDataHandler = &handler;
    timer = &timers;
    vehicles = &vehiclesPeer;
    contracts = &contractsPeer;
    challenges = challengesProgress;
    storyTasks = dispatcherTasks;
    ads = adsAllowance;
    notifications = notify;
    notificationsSetting = setting;
    queuedRewards = rewards;
    remoteConfig = remote;
}

void CPlayerDataDispatchersManager::Initialize() {
    for (const std::shared_ptr<CDispatcherItem>& record : data->Dispatchers.Collection)
        AddDecorator(record);
    // Trips that ended before loading are settled in this first pass: contract trips are cleared
    // and material trips become pending. The decorators must exist by then, and the vehicles are
    // called only after both lists are filled.
    SetUpdateTimer();
    vehicles->InitVehicleStatesAfterDispatchersInitialization();
    OnChange.AddListener(this, &CPlayerDataDispatchersManager::OnDispatcherChanged);
}

// Only the events are dealt with here; the timer runs on until the destructor stops it.
void CPlayerDataDispatchersManager::Dispose() {
    OnChange.Dispose();
    OnVehicleDispatched.Dispose();
}

CPlayerDataDispatcherDecorator& CPlayerDataDispatchersManager::AddDecorator(std::shared_ptr<CDispatcherItem> record) {
    // Each decorator has its own allocation, so the pointers in the busy and pending lists and the
    // references handed out stay valid while the vector grows.
    return *dispatchers.emplace_back(
        std::make_unique<CPlayerDataDispatcherDecorator>(this, std::move(record), notificationsSetting));
}

int64_t CPlayerDataDispatchersManager::Now() const {
    // Trip times, expiries and click times are all measured on this clock, in seconds.
    return hits->ServerTime().EpochTime;
}

// Takes the first dispatcher in the list who is neither busy nor expired. The state from before
// the trip goes into prototype, because OnChange hands it to the listeners. With nobody free the
// result is null, prototype is reset and no dispatcher has changed.
CPlayerDataDispatcherDecorator*
CPlayerDataDispatchersManager::AssignFreeDispatcher(EDispatcherStatus status, EVehicleId vehicle, EMaterialId material,
                                                    int64_t startTime, SDispatcherItemPrototype& prototype,
                                                    std::optional<std::string> contractId) {
    for (const auto& dispatcher : dispatchers) {
        if (dispatcher->IsBusy() || dispatcher->IsExpiredAndRemainingTimeRanOut())
            continue;
        prototype = dispatcher->GetPrototype();
        // Listed at once, so that a lookup by vehicle or contract finds the trip while the caller
        // is still booking it; SetBusyDispatchers builds the list anew in Departed.
        busyDispatchers.push_back(dispatcher.get());
        // Moving the contract id inside a loop is sound only because the function returns straight
        // afterwards.
        dispatcher->AssignToWork(status, vehicle, material, startTime, std::move(contractId));
        return dispatcher.get();
    }
    prototype = {};
    return nullptr;
}

// Sends a vehicle to the building that yields the material. The checks all come before
// AssignFreeDispatcher, the first step that changes a trip, so a refusal leaves everything as it
// was. None answers a request that cannot be carried out and is logged; the other errors name
// their reason.
EDispatcherErrorState
CPlayerDataDispatchersManager::DispatchVehicleForMaterial(EVehicleId vehicle, EMaterialId material,
                                                          CPlayerDataDispatcherDecorator** assignedDispatcher) {
    if (assignedDispatcher)
        *assignedDispatcher = nullptr;
    if (!vehicles->IsVehicleFree(vehicle))
        return EDispatcherErrorState::VehicleIsAlreadyUsed;
    if (vehicles->IsVehicleBroken(vehicle))
        return EDispatcherErrorState::VehicleIsBroken;
    const CConfigStaticWorldBuildingItem* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
    if (!building) {
        Platform::Log::Error("No world building yields {0}", material);
        return EDispatcherErrorState::None;
    }
    // The server sends nobody to a site that the player's story has not opened yet.
    if (const EStoryContract story = CDispatchTrips::StoryOpening(building->Id);
        story != EStoryContract::None && !contracts->IsStoryContractFinished(story)) {
        Platform::Log::Error("{0} is not open before the story {1} is finished", building->Id, story);
        return EDispatcherErrorState::None;
    }
    const int64_t start = Now();
    SDispatcherItemPrototype before;
    CPlayerDataDispatcherDecorator* dispatcher =
        AssignFreeDispatcher(EDispatcherStatus::GoForMaterial, vehicle, material, start, before, std::nullopt);
    if (!dispatcher)
        return EDispatcherErrorState::NotEnoughDispatchers;
    // Counted only once a dispatcher has been found, so that a refused trip does not add to the
    // vehicle's use.
    UpdateVehicleUseCountAndReliability(*dispatcher, true, EContractType::None);
    CHitGoForMaterialRequest request;
    // The request carries the same start that was written into the record, so that both sides
    // count the trip from the same second.
    request.GoForMaterialRecords.push_back(
        {.VehicleId = vehicle, .TargetBuilding = building->Id, .Dispatcher = dispatcher->Data().Id, .SendTime = start});
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedDataHandler).Go();
    return Departed(*dispatcher, before, assignedDispatcher);
}

// Sends a vehicle with a load to a contract. Where several reasons speak against the trip, the
// order of the checks picks the answer: stock, then the contract's need, then the lock, and the
// vehicle's state last.
EDispatcherErrorState
CPlayerDataDispatchersManager::DispatchVehicleWithMaterial(EVehicleId vehicle, EMaterialId material,
                                                           const std::string& contractId,
                                                           CPlayerDataDispatcherDecorator** assignedDispatcher) {
    if (assignedDispatcher)
        *assignedDispatcher = nullptr;
    if (materials->GetAmount(material) == 0)
        return EDispatcherErrorState::NotEnoughPlayerMaterial;
    if (contracts->GetMaterialMissingForContract(contractId) == 0)
        return EDispatcherErrorState::MaterialFullyTransported;
    // The server takes no load for a league contract once its period has locked; the load would be lost.
    if (const std::optional<SDispatchContract> found = contracts->FindContract(contractId); found && found->Locked) {
        Platform::Log::Warning("No trip to the league contract {0}: its league has locked", contractId);
        return EDispatcherErrorState::None;
    }
    if (!vehicles->IsVehicleFree(vehicle))
        return EDispatcherErrorState::VehicleIsAlreadyUsed;
    if (vehicles->IsVehicleBroken(vehicle))
        return EDispatcherErrorState::VehicleIsBroken;
    const int64_t start = Now();
    SDispatcherItemPrototype before;
    CPlayerDataDispatcherDecorator* dispatcher =
        AssignFreeDispatcher(EDispatcherStatus::GoForContract, vehicle, material, start, before, contractId);
    if (!dispatcher)
        return EDispatcherErrorState::NotEnoughDispatchers;
    // The load leaves the warehouse and the contract's remaining count at departure; nothing is booked on arrival.
    const int amount = dispatcher->Data().TransportedMaterialAmount.LocalValue;
    // The amount was fixed by AssignToWork, and both bookings must use it so that contract and
    // warehouse agree: a load of 15 is 15 in transit for the contract and 15 fewer in stock.
    contracts->AddMaterialBeingTransportedForContract(contractId, amount);
    materials->AddMaterial(material, -amount);
    const std::optional<SDispatchContract> contract = contracts->FindContract(contractId);
    // A contract that can't be found is counted under the type None.
    UpdateVehicleUseCountAndReliability(*dispatcher, false, contract ? contract->Type : EContractType::None);
    CHitGoForContractRequest request;
    request.GoForContractRecords.push_back(
        {.ContractId = contractId, .VehicleId = vehicle, .Dispatcher = dispatcher->Data().Id, .SendTime = start});
    // This answer has its own handler, because it also carries the contract's remaining amount and
    // may arrive after the trip has ended.
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataDispatchersManager::OnGoForContractResponse})
        .Go();
    return Departed(*dispatcher, before, assignedDispatcher);
}

void CPlayerDataDispatchersManager::UpdateVehicleUseCountAndReliability(
    const CPlayerDataDispatcherDecorator& dispatcher, bool isGoingForMaterial, EContractType contractType) {
    vehicles->CountTrip(dispatcher.AssignedVehicle(), isGoingForMaterial, contractType);
}

EDispatcherErrorState CPlayerDataDispatchersManager::Departed(CPlayerDataDispatcherDecorator& dispatcher,
                                                              const SDispatcherItemPrototype& before,
                                                              CPlayerDataDispatcherDecorator** assignedDispatcher) {
    // Lists and timer are brought up to date before the events, so that a listener who asks the
    // manager back already finds the new trip.
    SetUpdateTimer();
    OnChange.Invoke(dispatcher, before);
    OnVehicleDispatched.Invoke(dispatcher);
    if (assignedDispatcher)
        *assignedDispatcher = &dispatcher;
    return EDispatcherErrorState::EverythingOk;
}

// Sorts the dispatchers by the clock: trips under way go into the busy list, arrived material
// trips become pending and arrived contract trips are cleared on the spot. It raises no OnChange;
// that is left to the callers.
void CPlayerDataDispatchersManager::SetBusyDispatchers() {
    busyDispatchers.clear();
    const int64_t now = Now();
    // The flag says whether the arrival frees the vehicle. It does not while a material load is
    // still waiting to be collected.
    std::vector<std::pair<EVehicleId, bool>> arrived;
    std::vector<std::string> delivered;
    for (const auto& dispatcher : dispatchers) {
        CDispatcherItem& record = dispatcher->Data();
        const EDispatcherStatus status = record.Status.LocalValue;
        if (status == EDispatcherStatus::Free)
            continue;
        // A trip is over in the very second of its completion: one completing at 500 is busy at
        // 499 and has arrived at 500.
        if (now < record.CompletionTime.LocalValue) {
            busyDispatchers.push_back(dispatcher.get());
        } else if (status == EDispatcherStatus::GoForMaterial) {
            // This method runs at every reset of the timer, so a load that is waiting already must
            // be neither listed twice nor reported as a new arrival.
            if (std::ranges::find(dispatchersPendingMaterialCollection, dispatcher.get()) ==
                dispatchersPendingMaterialCollection.end()) {
                dispatchersPendingMaterialCollection.push_back(dispatcher.get());
                arrived.emplace_back(record.Vehicle.LocalValue, false);
            }
        } else if (status == EDispatcherStatus::GoForContract) {
            // A contract trip delivers on arrival: its load was booked when it left.
            const std::string contract = record.ContractId.LocalValue.value_or(std::string());
            // Several dispatchers can reach the same contract in one pass; the contract is told
            // once.
            if (std::ranges::find(delivered, contract) == delivered.end())
                delivered.push_back(contract);
            arrived.emplace_back(record.Vehicle.LocalValue, true);
            // Vehicle and contract are copied out above because this clears the record. It erases
            // from the busy list, not from the list that the loop is walking.
            ProcessDispatcherDataOnCollect(*dispatcher, false);
        } else {
            Platform::Log::Error("Dispatcher state not implemented!");
        }
    }
    // Vehicles and contracts are told only after the loop, so that a call back into this manager
    // finds both lists complete.
    for (const auto& [vehicle, arrivedFree] : arrived)
        vehicles->OnVehicleArrived(vehicle, arrivedFree);
    for (const std::string& contract : delivered)
        contracts->NotifyContractIsFullyTransported(contract);
}

// Keeps one timer for the nearest event of all dispatchers instead of one for each. Must be called
// after a change to a trip or an expiry, or the timer would still wait for the old event.
void CPlayerDataDispatchersManager::SetUpdateTimer() {
    SetBusyDispatchers();
    // The handle is emptied along with the stopping, so that no stale one remains if no further
    // event is found below.
    timer->StopTimer(std::exchange(updateTimer, std::nullopt));
    const int64_t now = Now();
    CPlayerDataDispatcherDecorator* next = nullptr;
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (const auto& dispatcher : dispatchers) {
        const CDispatcherItem& record = dispatcher->Data();
        // An idle permanent dispatcher has nothing to wait for, and neither has one whose time has
        // run out.
        if ((!dispatcher->IsBusy() && !dispatcher->IsTemporary()) || dispatcher->IsExpiredAndRemainingTimeRanOut())
            continue;
        // An idle temporary dispatcher's next event is the expiry.
        const int64_t at = dispatcher->IsTemporary() && record.CompletionTime.LocalValue <= 0
                               ? record.ExpirationTime.LocalValue
                               : record.CompletionTime.LocalValue;
        // Events that are due or past are skipped, as arrivals were settled above, and of equal
        // times the first one stays. With the clock at 100, events at 100, 130 and 160 give a
        // timer of 30 seconds.
        if (at - now < 1 || at - now >= nearest)
            continue;
        nearest = at - now;
        next = dispatcher.get();
    }
    // The callback keeps the id and not the pointer, and OnDispatcherFinished looks the dispatcher
    // up again.
    if (next)
        updateTimer = timer->AddTimer({this, [this, id = next->Data().Id] { OnDispatcherFinished(id); }},
                                      static_cast<float>(nearest), false);
}

void CPlayerDataDispatchersManager::OnDispatcherFinished(EDispatcher id) {
    // The timer has just fired, so its handle is dropped before SetUpdateTimer would try to stop
    // it.
    updateTimer.reset();
    CPlayerDataDispatcherDecorator* dispatcher = GetDispatcher(id);
    if (!dispatcher)
        return;
    // Must be taken before SetUpdateTimer, which clears a contract trip that has arrived; the
    // listeners would otherwise not learn what has ended.
    const SDispatcherItemPrototype before = dispatcher->GetPrototype();
    SetUpdateTimer();
    OnChange.Invoke(*dispatcher, before);
}

// Ends the trips to the given contracts ahead of their arrival and frees their vehicles. The load
// is not put back into the warehouse here, and the contracts are not told of a delivery.
void CPlayerDataDispatchersManager::EndTripsTo(const std::vector<std::string>& contractIds) {
    std::vector<std::pair<CPlayerDataDispatcherDecorator*, SDispatcherItemPrototype>> ended;
    for (const auto& dispatcher : dispatchers) {
        const CDispatcherItem& record = dispatcher->Data();
        const std::optional<std::string>& contract = record.ContractId.LocalValue;
        if (record.Status.LocalValue != EDispatcherStatus::GoForContract || !contract ||
            std::ranges::find(contractIds, *contract) == contractIds.end())
            continue;
        // Clearing wipes the vehicle and the contract id, so the state is saved first for the two
        // loops below.
        ended.emplace_back(dispatcher.get(), dispatcher->GetPrototype());
        ProcessDispatcherDataOnCollect(*dispatcher, false);
    }
    if (ended.empty())
        return;
    // All the trips are ended before the first vehicle or listener hears of it, so that none of
    // them sees a trip that is about to go.
    for (const auto& [dispatcher, before] : ended)
        vehicles->OnVehicleArrived(before.Vehicle, true);
    SetUpdateTimer();
    for (const auto& [dispatcher, before] : ended)
        OnChange.Invoke(*dispatcher, before);
}

// Frees the dispatcher of its trip without telling anyone; vehicle, timer and OnChange are up to
// the callers.
void CPlayerDataDispatchersManager::ProcessDispatcherDataOnCollect(CPlayerDataDispatcherDecorator& dispatcher,
                                                                   bool onSpeedup) {
    std::erase(busyDispatchers, &dispatcher);
    // Read before the clearing, which resets it. A material trip clears the local values alone, as
    // a collect or speed-up hit still has to be answered. A contract trip needs no collect hit and
    // clears every copy.
    const bool materialTrip = dispatcher.CurrentStatus() == EDispatcherStatus::GoForMaterial;
    dispatcher.SetCleanDispatcher(materialTrip ? EPlayerDataType::Local : EPlayerDataType::All, onSpeedup);
}

// Does not ask whether the trip has arrived, because SpeedUp collects through this check while the
// vehicle is still under way.
EDispatcherErrorState
CPlayerDataDispatchersManager::CanCollectMaterial(const CPlayerDataDispatcherDecorator& dispatcher) const {
    if (dispatcher.CurrentStatus() != EDispatcherStatus::GoForMaterial) {
        Platform::Log::Error("Attempt to collect material with wrong dispatcher status! Dispatcher:{0}",
                             dispatcher.Data().ToString());
        return EDispatcherErrorState::WrongDispatcherStatus;
    }
    // The load is taken whole or not at all: with room for 10, a load of 12 is refused and keeps
    // waiting.
    if (materials->GetWarehouseSpaceLeft() < dispatcher.Data().TransportedMaterialAmount.LocalValue)
        return EDispatcherErrorState::WarehouseFull;
    return EDispatcherErrorState::EverythingOk;
}

// Serves two callers. For a load that is waiting it does the whole job; for SpeedUp it only moves
// the load and clears the trip, and SpeedUp itself sends the hit, frees the vehicle and raises
// OnChange.
EDispatcherErrorState CPlayerDataDispatchersManager::CollectMaterial(CPlayerDataDispatcherDecorator& dispatcher,
                                                                     CParticleSource particleStart, bool onSpeedup) {
    if (const EDispatcherErrorState check = CanCollectMaterial(dispatcher);
        check != EDispatcherErrorState::EverythingOk)
        return check;
    // Material and amount are read from the record, so the load must be added before the record is
    // cleared.
    materials->AddMaterial(dispatcher.MaterialId(), dispatcher.Data().TransportedMaterialAmount.LocalValue,
                           particleStart);
    std::erase(dispatchersPendingMaterialCollection, &dispatcher);
    const SDispatcherItemPrototype before = dispatcher.GetPrototype();
    ProcessDispatcherDataOnCollect(dispatcher, onSpeedup);
    if (onSpeedup)
        return EDispatcherErrorState::EverythingOk;
    CHitDispatcherCollectMaterialRequest request;
    request.Records.push_back({.Dispatcher = dispatcher.Data().Id, .ClickTime = Now()});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataDispatchersManager::OnDispatcherCollectResponse})
        .Go();
    // The record no longer names the vehicle at this point; the saved state does.
    vehicles->OnVehicleArrived(before.Vehicle, true);
    SetUpdateTimer();
    OnChange.Invoke(dispatcher, before);
    return EDispatcherErrorState::EverythingOk;
}

// Adds nothing to stock or contract, since the load was booked at departure, and always succeeds.
// The caller still has to free the vehicle, reset the timer and raise OnChange.
EDispatcherErrorState
CPlayerDataDispatchersManager::CollectMaterialForContract(CPlayerDataDispatcherDecorator& dispatcher, bool onSpeedup) {
    ProcessDispatcherDataOnCollect(dispatcher, onSpeedup);
    return EDispatcherErrorState::EverythingOk;
}

int CPlayerDataDispatchersManager::GetDispatcherSpeedUpPrice(int64_t secondsLeft) const {
    // The rule takes 32-bit seconds, which is enough for some 68 years.
    return CConfigStaticDispatchers::DispatcherSpeedupPrice(static_cast<int32_t>(secondsLeft), SpeedUpHourPrice());
}

// The remote text decides if there is one. Without a remote configuration, an entry or a text in
// it, the rule is given no value at all.
int CPlayerDataDispatchersManager::SpeedUpHourPrice() const {
    // Read as the server reads what the connect sent, so that a text that is no number costs both sides the same.
    if (remoteConfig)
        if (const std::optional<CRemoteConfigValue> value =
                remoteConfig->GetValue(ERemoteConfigKey::DispatcherSpeedUpPrice);
            value && value->StringValue)
            return CConfigStaticDispatchers::SpeedUpHourPrice(CRemoteConfigValueDto::IntegerOf(*value->StringValue));
    return CConfigStaticDispatchers::SpeedUpHourPrice(std::nullopt);
}

// Ends a trip under way for hard currency. Everything that can refuse comes before the payment, so
// a refusal costs the player nothing.
EDispatcherErrorState CPlayerDataDispatchersManager::SpeedUp(CPlayerDataDispatcherDecorator& dispatcher,
                                                             CParticleSource materialParticlesSource,
                                                             CParticleSource particleCurrencyExplosion) {
    if (!dispatcher.IsBusy()) {
        Platform::Log::Error("Cannot speed-up free dispatcher");
        return EDispatcherErrorState::WrongDispatcherStatus;
    }
    const int64_t clickTime = Now();
    // Price and verdict both rest on the seconds left at the click, and the same click time goes
    // to the server.
    const int64_t secondsLeft = dispatcher.Data().CompletionTime.LocalValue - clickTime;
    const int price = GetDispatcherSpeedUpPrice(secondsLeft);
    switch (CHardCurrencySpeedUp::Check(*currencies, secondsLeft, price)) {
    case ESpeedUpVerdict::TooLate: return EDispatcherErrorState::SpeedUpTooLate;
    case ESpeedUpVerdict::NotEnoughHardCurrency:
        Platform::Log::Error("Not enough money to speed-up dispatcher");
        return EDispatcherErrorState::NotEnoughHc;
    case ESpeedUpVerdict::Payable: break;
    }
    // Saved now because collecting clears the record, while the hit, the vehicle, the contract and
    // the listeners below all need what it held.
    const SDispatcherItemPrototype before = dispatcher.GetPrototype();
    std::optional<SDispatchContract> contract;
    if (before.ContractId)
        contract = contracts->FindContract(*before.ContractId);
    const EContractType contractType = contract ? contract->Type : EContractType::None;
    if (before.Status == EDispatcherStatus::GoForMaterial) {
        // A sped-up material trip puts its load straight into the warehouse.
        if (const EDispatcherErrorState collected = CollectMaterial(dispatcher, materialParticlesSource, true);
            collected != EDispatcherErrorState::EverythingOk)
            return collected;
    } else {
        // The load of a contract trip was booked when it left, so only the dispatcher has to be
        // freed.
        ProcessDispatcherDataOnCollect(dispatcher, true);
    }
    // Whole minutes, rounded down: 150 seconds are reported as 2 and 59 as 0.
    CAnalytics::SpeedUpContract(contractType, price, secondsLeft / 60);
    // Paid only after the load has found its place. With a full warehouse CollectMaterial has
    // already returned, and the trip goes on unpaid.
    CHardCurrencySpeedUp::Pay(*currencies, challenges, price, particleCurrencyExplosion);
    CHitDispatcherSpeedupRequest request;
    request.SpeedupRecords.push_back({.Dispatcher = before.Id, .SpeedupClickTime = clickTime});
    hits->Hit(std::move(request), false).SyncCallback(this, *modifiedDataHandler).Go();
    vehicles->OnVehicleArrived(before.Vehicle, true);
    // A sped-up contract trip counts as delivered at once, just as an arrival does in
    // SetBusyDispatchers.
    if (before.Status == EDispatcherStatus::GoForContract && before.ContractId)
        contracts->NotifyContractIsFullyTransported(*before.ContractId);
    SetUpdateTimer();
    OnChange.Invoke(dispatcher, before);
    return EDispatcherErrorState::EverythingOk;
}

void CPlayerDataDispatchersManager::AddBoughtDispatcherPermanent(EDispatcher id, EDispatcherPaymentType paymentType,
                                                                 int hcPrice) {
    // The mark for permanent takes the place of a duration, so that both kinds of grant share one
    // path.
    AddBoughtDispatcherTemporary(id, CDispatcherItem::Permanent, paymentType, hcPrice);
}

// Grants a dispatcher for a number of seconds, or for ever with the permanent mark. One already in
// the list has the expiry changed, an expired one included; otherwise a record and its decorator
// are created. No hit is sent from here, so purchases made in the game follow up with
// ReportPurchase.
void CPlayerDataDispatchersManager::AddBoughtDispatcherTemporary(EDispatcher id, int64_t expirationDuration,
                                                                 EDispatcherPaymentType paymentType, int hcPrice) {
    const int64_t now = Now();
    CPlayerDataDispatcherDecorator* dispatcher = GetDispatcher(id);
    SDispatcherItemPrototype before;
    // The grant's own duration decides, as on the server: a dispatcher held for ever stays so, and time adds to
    // what is left.
    if (dispatcher) {
        before = dispatcher->GetPrototype();
        CDataLong& expiry = dispatcher->Data().ExpirationTime;
        expiry.UpdateValue(CDispatchTrips::ExpiryAfterGrant(expiry.LocalValue, now, expirationDuration),
                           EPlayerDataType::Local);
    } else {
        const int64_t expiration = CDispatchTrips::ExpiryAfterGrant({}, now, expirationDuration);
        auto record = std::make_shared<CDispatcherItem>(id, EDispatcherStatus::Free, EMaterialId::None,
                                                        EVehicleId::None, 0, std::nullopt, 0, 0, expiration);
        // The stored collection and the decorator share this record, so a copy of the pointer goes
        // in before the original is moved away.
        data->Dispatchers.Collection.push_back(record);
        dispatcher = &AddDecorator(std::move(record));
        // A new dispatcher has no earlier state, so the listeners get the present one instead.
        before = dispatcher->GetPrototype();
    }
    if (storyTasks)
        storyTasks->IncreaseDispatcherTaskProgress(id);
    // The new expiry may now be the nearest event, or an extended one no longer be it.
    SetUpdateTimer();
    OnChange.Invoke(*dispatcher, before);
    // A grant without a payment type is not reported as a purchase.
    if (paymentType != EDispatcherPaymentType::None)
        CAnalytics::BuyDispatcher(id,
                                  expirationDuration == CDispatcherItem::Permanent ? EDispatcherType::Permanent
                                                                                   : EDispatcherType::TimeLimited,
                                  expirationDuration, paymentType, hcPrice);
}

// Turns an end time into the duration that the grant then adds to what is left, so that the given
// end comes out. With the clock at 1000, a dispatcher held until 1500 and an end of 2100, the
// duration is 600; had it run out at 800, the duration would be 1100, counted from now.
void CPlayerDataDispatchersManager::AddBoughtDispatcherAbsoluteTime(EDispatcher id, int64_t expirationTime,
                                                                    EDispatcherPaymentType paymentType, int hcPrice) {
    int64_t base = Now();
    if (const CPlayerDataDispatcherDecorator* owned = GetDispatcher(id))
        base = std::max(base, owned->Data().ExpirationTime.LocalValue);
    const int64_t duration =
        expirationTime == CDispatcherItem::Permanent ? CDispatcherItem::Permanent : expirationTime - base;
    AddBoughtDispatcherTemporary(id, duration, paymentType, hcPrice);
}

// The dispatcher stays in the list and only gets another expiry, in every copy of the value. Once
// that time has run out, the counts and OwnsDispatcher leave it out.
void CPlayerDataDispatchersManager::RemoveDispatcherPermanent(EDispatcher id, int64_t expirationTime) {
    CPlayerDataDispatcherDecorator* dispatcher = GetDispatcher(id);
    if (!dispatcher)
        return;
    dispatcher->Data().ExpirationTime.UpdateValue(expirationTime, EPlayerDataType::All);
    SetUpdateTimer();
    OnChange.Invoke(*dispatcher, dispatcher->GetPrototype());
}

// A dispatcher stays in the list after its time has run out, so being found there is not enough to
// be owned.
bool CPlayerDataDispatchersManager::OwnsDispatcher(EDispatcher id) const {
    const CPlayerDataDispatcherDecorator* dispatcher = GetDispatcher(id);
    return dispatcher && !dispatcher->IsExpiredAndRemainingTimeRanOut();
}

// Goes by the type in the configuration and not by the expiry held, so a dispatcher configured as
// permanent is never among them.
std::vector<EDispatcher> CPlayerDataDispatchersManager::GetTemporaryDispatchers() const {
    std::vector<EDispatcher> temporary;
    for (const auto& dispatcher : dispatchers) {
        const CConfigStaticDispatcher* config = CConfigStatic::Dispatchers()[dispatcher->Data().Id];
        if (config && config->type == EDispatcherType::TimeLimited && !dispatcher->IsExpiredAndRemainingTimeRanOut())
            temporary.push_back(dispatcher->Data().Id);
    }
    return temporary;
}

// Gives the first dispatcher of the type who is not owned and has a product in the store, or None.
// The player's level is not looked at here; the callers compare it with the unlock level.
EDispatcher CPlayerDataDispatchersManager::NextDispatcherForSale(EDispatcherType dispatcherType) const {
    std::vector<const CConfigStaticDispatcher*> all = CConfigStatic::Dispatchers().GetAllDispatchers();
    // By unlock level; equal levels keep the configuration's order.
    std::ranges::stable_sort(all, {}, &CConfigStaticDispatcher::unlockLevel);
    for (const CConfigStaticDispatcher* dispatcher : all)
        if (dispatcher->type == dispatcherType && !OwnsDispatcher(dispatcher->id) &&
            !CDispatcherProducts::DispatcherToProduct(dispatcher->id).empty())
            return dispatcher->id;
    return EDispatcher::None;
}

bool CPlayerDataDispatchersManager::IsFreeDispatcherAvailable() const {
    // Whoever still has time left with Jacob is not offered him again, and without the advert
    // service there is no way to get him.
    if (OwnsDispatcher(EDispatcher::Jacob) || !ads)
        return false;
    // Uses must be left today as well as the cooldown passed; an advert without a record is not available.
    return ads->IsAdUsable(EAdType::DispatcherJacob);
}

// Jacob is paid for with an advert. For the others the first product with a currency price
// decides: with offers of 50 and then 200 and 100 in hand, the answer is true. A dispatcher
// without such a product counts as affordable.
bool CPlayerDataDispatchersManager::CanAfford(EDispatcher dispatcher) const {
    if (dispatcher == EDispatcher::Jacob)
        return ads && ads->IsAdUsable(EAdType::DispatcherJacob);
    for (const CProductBase* product : CDispatcherProducts::DispatcherToProduct(dispatcher))
        if (const auto* internal = dynamic_cast<const CProductInternalStore*>(product);
            internal && internal->price.Id != ECurrency::None)
            return currencies && currencies->HaveCurrency(internal->price);
    return true;
}

// Builds the offer in three steps: the next permanent dispatcher if the player's level allows it,
// otherwise Jacob if his advert can be used, otherwise Caroline, Maurice and Oliver together. The
// list is empty when none of these applies.
std::vector<EDispatcher> CPlayerDataDispatchersManager::GetNextDispatchers() const {
    std::vector<EDispatcher> next;
    EDispatcher offered = NextDispatcherForSale(EDispatcherType::Permanent);
    const CConfigStaticDispatcher* config = CConfigStatic::Dispatchers()[offered];
    if (offered == EDispatcher::None || !config || progress->Level() < config->unlockLevel) {
        offered = EDispatcher::Jacob;
        if (!IsFreeDispatcherAvailable()) {
            const bool ownsTheThree = OwnsDispatcher(EDispatcher::Caroline) && OwnsDispatcher(EDispatcher::Maurice) &&
                                      OwnsDispatcher(EDispatcher::Oliver);
            // At level 5 the result is empty, and from level 6 on all three are returned, even if
            // one or two of them are owned already.
            if (ownsTheThree || progress->Level() < 6)
                return next;
            next = {EDispatcher::Caroline, EDispatcher::Maurice};
            // Oliver is added by the common push_back below, which makes him the last of the
            // three.
            offered = EDispatcher::Oliver;
        }
    }
    next.push_back(offered);
    return next;
}

namespace {

/// The hard-currency offers of a dispatcher, in the store's order.
std::vector<const CProductInternalStore*> InternalProducts(EDispatcher id) {
    std::vector<const CProductInternalStore*> products;
    for (const CProductBase* product : CDispatcherProducts::DispatcherToProduct(id))
        if (const auto* internal = dynamic_cast<const CProductInternalStore*>(product))
            products.push_back(internal);
    return products;
}

}  // namespace

// Buys the dispatcher that NextDispatcherForSale names, at the price of the last of that
// dispatcher's in-game offers in the store's order.
EDispatcherErrorState CPlayerDataDispatchersManager::BuyPermanentDispatcherForHc(CParticleSource spendMoneySource) {
    const EDispatcher id = NextDispatcherForSale(EDispatcherType::Permanent);
    const CConfigStaticDispatcher* config = CConfigStatic::Dispatchers()[id];
    const std::vector<const CProductInternalStore*> products = InternalProducts(id);
    // Covers nothing being on sale as well as a level that is too low. The test for products also
    // protects the back() below, which must not be called on an empty list.
    if (!config || products.empty() || progress->Level() < config->unlockLevel)
        return EDispatcherErrorState::None;
    const CProductInternalStore& product = *products.back();
    if (!currencies->HaveCurrency(product.price))
        return EDispatcherErrorState::NotEnoughHc;
    // Payment and grant take effect locally at once, without waiting for the server; the report
    // follows them.
    currencies->SpendCurrency(product.price.Id, product.price.Value, spendMoneySource);
    AddBoughtDispatcherPermanent(id, EDispatcherPaymentType::HardCurrency, product.price.Value);
    ReportPurchase(product.id);
    return EDispatcherErrorState::EverythingOk;
}

// Gives the first dispatcher still lacking before id can be bought, or None. With only Caroline
// owned, asking for Oliver gives Maurice. One whose time has run out counts as lacking.
EDispatcher CPlayerDataDispatchersManager::GetRequired(EDispatcher id) const {
    std::vector<EDispatcher> needed;
    if (id == EDispatcher::Maurice)
        needed = {EDispatcher::Caroline};
    else if (id == EDispatcher::Oliver)
        needed = {EDispatcher::Caroline, EDispatcher::Maurice};
    for (const EDispatcher dispatcher : needed)
        if (!OwnsDispatcher(dispatcher))
            return dispatcher;
    return EDispatcher::None;
}

EDispatcherErrorState CPlayerDataDispatchersManager::BuyTemporaryDispatcherForHc(EDispatcher id, bool longOffer,
                                                                                 CParticleSource spendMoneySource) {
    std::vector<const CProductInternalStore*> products = InternalProducts(id);
    // Both offers are indexed below, so fewer than two end the purchase, as does a dispatcher that
    // has to be bought first.
    if (products.size() < 2 || GetRequired(id) != EDispatcher::None)
        return EDispatcherErrorState::None;
    // The cheaper of the first two is the short offer; with equal prices the first.
    if (products[1]->price.Value < products[0]->price.Value)
        std::swap(products[0], products[1]);
    // Offers of 300 and 120 have been swapped to 120 and 300 by now, so the long offer costs 300
    // and the short one 120.
    const CProductInternalStore& product = *products[longOffer ? 1 : 0];
    if (!currencies->HaveCurrency(product.price))
        return EDispatcherErrorState::NotEnoughHc;
    currencies->SpendCurrency(product.price.Id, product.price.Value, spendMoneySource);
    // The configuration counts in minutes and the grant in seconds: 1440 minutes become 86400
    // seconds. Widening before the multiplication keeps a large duration from overflowing an int.
    AddBoughtDispatcherTemporary(id, int64_t{CDispatcherProducts::DurationInMinutes(product)} * 60,
                                 EDispatcherPaymentType::HardCurrency, product.price.Value);
    ReportPurchase(product.id);
    return EDispatcherErrorState::EverythingOk;
}

// Uses up the advert and grants Jacob for the duration in the reward's first entry. It shows no
// advert itself.
EDispatcherErrorState CPlayerDataDispatchersManager::AddDispatcherForAd() {
    const CRewardConstant* reward = CConfigStatic::Rewards().Get<CRewardConstant>(ERewardId::DispatcherJacob);
    if (!reward || reward->dispatchers.empty() || !IsFreeDispatcherAvailable())
        return EDispatcherErrorState::None;
    // The advert service can't be null here, as IsFreeDispatcherAvailable is false without it.
    ads->MarkAdUsed(EAdType::DispatcherJacob);
    AddBoughtDispatcherTemporary(EDispatcher::Jacob, int64_t{reward->dispatchers.front().durationInMinutes} * 60,
                                 EDispatcherPaymentType::Ad, 0);
    ReportPurchase(EProductId::DispatcherJacob);
    return EDispatcherErrorState::EverythingOk;
}

// Hands out a pack paid for with real money. A permanent one is granted from the configuration,
// while a temporary one takes its end times from the server's answer. A product whose first reward
// holds no dispatcher is ignored.
void CPlayerDataDispatchersManager::OnDispatcherPackBought(EProductId product, const CHitPurchaseResponseBase& response,
                                                           CParticleSource rewardSource) {
    const CProductBase* bought = CConfigStatic::StoreSortiment().GetProduct(product);
    const CRewardConstant* reward = bought && !bought->rewards.empty()
                                        ? CConfigStatic::Rewards().Get<CRewardConstant>(bought->rewards.front())
                                        : nullptr;
    if (!reward || reward->dispatchers.empty())
        return;
    if (reward->dispatchers.front().durationInMinutes == CDispatcherReward::permanent) {
        AddBoughtDispatcherPermanent(reward->dispatchers.front().dispatcherId, EDispatcherPaymentType::RealMoney, 0);
        if (!reward->reward.empty()) {
            // Only the first currency entry is paid out, in the amount for the highest region the
            // player has unlocked.
            const SCurrencyReward& currency = reward->reward.front();
            currencies->AddCurrencyAmount(currency.currency,
                                          currency.GetCurrency(progress->HighestUnlockedRegion(), false).Value(),
                                          rewardSource);
        }
        return;
    }
    // The end times of a temporary pack come from the answer alone, so without its data nothing is
    // granted.
    if (!response.ModifiedData)
        return;
    const auto& booked = response.ModifiedData->Dispatchers.Collection;
    // At most the first three dispatchers of the answer are taken. They carry end times and not
    // durations, hence the absolute grant.
    for (size_t index = 0; index < std::min<size_t>(booked.size(), 3); ++index)
        AddBoughtDispatcherAbsoluteTime(booked[index].Id, booked[index].ExpirationTime,
                                        EDispatcherPaymentType::RealMoney, 0);
}

// Tells the server of a purchase that has already been granted here. The answer goes on to the
// queued rewards, and is dropped if there is no such queue.
void CPlayerDataDispatchersManager::ReportPurchase(EProductId product) {
    CValidatePurchaseRequest request;
    request.RewardGenerationSeed = -1;
    request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
        CAppSpecificPurchaseDataDto{.ProductId = product, .InternalProductId = product});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataDispatchersManager::OnPurchaseReported})
        .Go();
}

void CPlayerDataDispatchersManager::OnPurchaseReported(const CValidatePurchaseResponse& response) {
    if (queuedRewards)
        queuedRewards->HandlePurchase(response, true);
}

// The size of the list would be too high, since dispatchers whose time has run out remain in it.
int CPlayerDataDispatchersManager::TotalDispatchersCount() const {
    return static_cast<int>(std::ranges::count_if(
        dispatchers, [](const auto& dispatcher) { return !dispatcher->IsExpiredAndRemainingTimeRanOut(); }));
}

// Also true when there is no dispatcher at all or everyone's time has run out, as then nobody is
// left to send.
bool CPlayerDataDispatchersManager::IsEveryoneBusy() const {
    // Counting those who are gone would let an expired dispatcher with a load to collect hide a free one.
    return std::ranges::none_of(dispatchers, [](const auto& dispatcher) {
        return !dispatcher->IsBusy() && !dispatcher->IsExpiredAndRemainingTimeRanOut();
    });
}

// Finds an expired dispatcher too, and gives null only for one who is not in the list; whether the
// player still has the dispatcher is for OwnsDispatcher to say.
CPlayerDataDispatcherDecorator* CPlayerDataDispatchersManager::GetDispatcher(EDispatcher id) const {
    const auto found = std::ranges::find(dispatchers, id, [](const auto& dispatcher) { return dispatcher->Data().Id; });
    return found != dispatchers.end() ? found->get() : nullptr;
}

bool CPlayerDataDispatchersManager::IsDispatcherWaitingToCollectMaterial(EDispatcher id) const {
    return std::ranges::any_of(dispatchersPendingMaterialCollection,
                               [id](const auto* dispatcher) { return dispatcher->Data().Id == id; });
}

CPlayerDataDispatcherDecorator*
CPlayerDataDispatchersManager::GetDispatcherAssignedTo(const std::string& contractId) const {
    // The busy list is enough, because a contract trip never becomes pending. If several are on
    // their way to the contract, the first one listed is given.
    for (CPlayerDataDispatcherDecorator* dispatcher : busyDispatchers)
        if (dispatcher->AssignedContract() == contractId)
            return dispatcher;
    return nullptr;
}

// A record names the material and not the building, so the building is matched through the
// material it yields.
CPlayerDataDispatcherDecorator*
CPlayerDataDispatchersManager::GetDispatcherAssignedTo(EWorldBuildingId worldBuilding) const {
    const CConfigStaticWorldBuildingItem* building = CConfigStatic::WorldBuildings().GetBuilding(worldBuilding);
    const EMaterialId material = building ? building->GeneratedMaterial : EMaterialId::None;
    // Loads waiting to be collected count as well, after the trips still under way.
    for (const auto* list : {&busyDispatchers, &dispatchersPendingMaterialCollection})
        for (CPlayerDataDispatcherDecorator* dispatcher : *list)
            if (dispatcher->CurrentStatus() == EDispatcherStatus::GoForMaterial && dispatcher->MaterialId() == material)
                return dispatcher;
    return nullptr;
}

// Leads back to the search by contract id; a story without an id can have no trip.
CPlayerDataDispatcherDecorator*
CPlayerDataDispatchersManager::GetDispatcherAssignedTo(EStoryContract storyContract) const {
    const std::optional<std::string> contractId = contracts->GetStoryContractId(storyContract);
    if (!contractId || contractId->empty())
        return nullptr;
    return GetDispatcherAssignedTo(*contractId);
}

// Without the flag, a vehicle that is back but whose load has not been collected gives null; with
// it, the pending list is searched too.
CPlayerDataDispatcherDecorator*
CPlayerDataDispatchersManager::GetDispatcherAssignedTo(EVehicleId vehicle,
                                                       bool searchAlsoThroughCollectMaterialOnlyDispatchers) const {
    for (CPlayerDataDispatcherDecorator* dispatcher : busyDispatchers)
        if (dispatcher->AssignedVehicle() == vehicle)
            return dispatcher;
    if (searchAlsoThroughCollectMaterialOnlyDispatchers)
        for (CPlayerDataDispatcherDecorator* dispatcher : dispatchersPendingMaterialCollection)
            if (dispatcher->AssignedVehicle() == vehicle)
                return dispatcher;
    return nullptr;
}

// A load that waits to be collected still has its status and is included: 10 under way and 15
// waiting make 25.
int CPlayerDataDispatchersManager::GetMaterialOnTheWay(EMaterialId material) const {
    int amount = 0;
    for (const auto& dispatcher : dispatchers)
        if (dispatcher->CurrentStatus() == EDispatcherStatus::GoForMaterial && dispatcher->MaterialId() == material)
            amount += dispatcher->Data().TransportedMaterialAmount.LocalValue;
    return amount;
}

// The material None stands for any. A waiting load is enough for a yes in either case, and trips
// under way count only if the load need not be ready.
bool CPlayerDataDispatchersManager::IsAnyVehicleGoingForMaterial(EMaterialId material, bool mustBeReadyToClaim) const {
    const auto carries = [material](const CPlayerDataDispatcherDecorator* dispatcher) {
        return material == EMaterialId::None || dispatcher->MaterialId() == material;
    };
    if (std::ranges::any_of(dispatchersPendingMaterialCollection, carries))
        return true;
    return !mustBeReadyToClaim && std::ranges::any_of(busyDispatchers, [&](const auto* dispatcher) {
        // The busy list holds contract trips as well, and these carry a material too, so the
        // status must be tested. The pending list takes in material trips alone.
        return dispatcher->CurrentStatus() == EDispatcherStatus::GoForMaterial && carries(dispatcher);
    });
}

// The region is that of the vehicle and not of the building it went to; None asks about all
// regions.
bool CPlayerDataDispatchersManager::IsAnyVehicleReadyForCollect(ERegion region) const {
    if (region == ERegion::None)
        return !dispatchersPendingMaterialCollection.empty();
    return std::ranges::any_of(dispatchersPendingMaterialCollection, [&](const auto* dispatcher) {
        return vehicles->VehicleRegion(dispatcher->AssignedVehicle()) == region;
    });
}

// Lowest means the earliest completion among the trips under way, and not the shortest trip.
CPlayerDataDispatcherDecorator*
CPlayerDataDispatchersManager::GetDispatcherWithLowestTravelTime(ETransportType transportTypes) const {
    CPlayerDataDispatcherDecorator* lowest = nullptr;
    for (CPlayerDataDispatcherDecorator* dispatcher : busyDispatchers) {
        const CConfigStaticVehicleItem* vehicle = CConfigStatic::Vehicles().GetVehicle(dispatcher->AssignedVehicle());
        // The types are bit flags, and one in common is enough. A vehicle missing from the
        // configuration passes only when all types are asked for.
        if (transportTypes != ETransportType::All &&
            (!vehicle || (vehicle->Type & transportTypes) == ETransportType::None))
            continue;
        if (!lowest || dispatcher->Data().CompletionTime.LocalValue < lowest->Data().CompletionTime.LocalValue)
            lowest = dispatcher;
    }
    return lowest;
}

// Gives -1 when no trip is under way; a completion time that has been reached no longer counts.
int64_t CPlayerDataDispatchersManager::GetLastLatestDispatcherCompletionTime() const {
    const int64_t now = Now();
    int64_t latest = -1;
    for (const auto& dispatcher : dispatchers) {
        const int64_t completion = dispatcher->Data().CompletionTime.LocalValue;
        if (completion > now && completion > latest)
            latest = completion;
    }
    return latest;
}

void CPlayerDataDispatchersManager::SyncDispatchers(std::span<const CDispatcherItemDto> dtos, int serverItemsCount,
                                                    EPlayerDataType dataType) {
    for (const CDispatcherItemDto& dto : dtos)
        SyncDispatcher(dto, dataType);
    // The count comes from the server and can differ from the number of items just merged, as a
    // change need not list every dispatcher.
    data->Dispatchers.ServerItemsCount = serverItemsCount;
}

// Items for dispatchers not in the list are skipped and not created. Neither the timer is reset
// nor OnChange raised here.
void CPlayerDataDispatchersManager::SyncDispatcher(const CDispatcherItemDto& dto, EPlayerDataType dataType) {
    if (CPlayerDataDispatcherDecorator* dispatcher = GetDispatcher(dto.Id))
        dispatcher->Data().UpdateData(dto, dataType);
}

void CPlayerDataDispatchersManager::SyncModifiedData(const CModifiedDataDto& delta) {
    SyncDispatchers(delta.Dispatchers.Collection, delta.Dispatchers.TotalCollectionLenght, EPlayerDataType::Remote);
}

// The first setting plans a notification for each dispatcher and the one for all of them, the
// second only the latter. With any other setting nothing is planned.
void CPlayerDataDispatchersManager::OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher,
                                                        const SDispatcherItemPrototype&) {
    if (notificationsSetting == ENotificationsSettings::FirstIdle)
        dispatcher.SetCompletionNotification();
    if (notificationsSetting == ENotificationsSettings::FirstIdle ||
        notificationsSetting == ENotificationsSettings::AllIdle)
        UpdateAllFinishedNotification();
}

void CPlayerDataDispatchersManager::UpdateAllFinishedNotification() {
    if (!notifications)
        return;
    // Cancelled before the search, so that the old one is gone even if the last trip has just been
    // ended by a speed-up.
    notifications->CancelNotification(AllFinishedNotificationId);
    const int64_t latest = GetLastLatestDispatcherCompletionTime();
    // With trips completing at 500 and 900 and the clock at 400, a single notification is planned
    // in 500 seconds, for the last of them.
    if (latest > 0)
        notifications->ScheduleNotification(AllFinishedNotificationId, latest - Now(),
                                            "Notification.Dynamic.Dispatcher.Title",
                                            "Notification.Dynamic.Dispatcher.All.Content");
}

void CPlayerDataDispatchersManager::OnGoForContractResponse(const CHitGoForContractResponse& response) {
    // If the handler does not accept the data, the rest of the answer is left unused too.
    if (!modifiedDataHandler->SyncData(response.ModifiedData))
        return;
    const int64_t now = Now();
    for (const CGoForContractDto& item : response.GoForContractItems) {
        const std::optional<std::string>& contractId = item.Dispatcher.ContractId;
        if (contractId && !contractId->empty())
            contracts->UpdateContractRemainingMaterialAmount(*contractId, item.RemainingMaterialAmount);
        // An answer can come after its trip has ended. The record may then be cleared or already
        // serve another trip, and merging would bring the old one back.
        if (now < item.Dispatcher.CompletionTime) {
            SyncDispatcher(item.Dispatcher, EPlayerDataType::Remote);
        } else {
            // Settles the arrival now in case the timer has not done so yet.
            SetUpdateTimer();
            Platform::Log::Warning("Not syncing the dispatcher:{0}, contract:{1} is already finished.",
                                   item.Dispatcher.Id, contractId.value_or(std::string()));
        }
    }
}

// Vehicle, load and listeners were dealt with in CollectMaterial already, so the answer is only
// merged as remote data and no event is raised.
void CPlayerDataDispatchersManager::OnDispatcherCollectResponse(const CHitDispatcherCollectMaterialResponse& response) {
    if (!modifiedDataHandler->SyncData(response.ModifiedData))
        return;
    vehicles->UpdateVehicles(response.ModifiedVehicles, EPlayerDataType::Remote);
    for (const CDispatcherItemDto& dto : response.Dispatchers)
        SyncDispatcher(dto, EPlayerDataType::Remote);
}

}  // namespace Brinmoor
