/*
 * Runs the factories' production on the client. A decorator wraps one factory's record and moves
 * tickets from its queue to its finished list as their time passes, driven by a timer or by a
 * player's action. The manager owns the decorators, checks the player's requests, takes the cost,
 * changes the local state at once and then sends a hit to the server. Server answers come back
 * through UpdateFactoriesServerData and reach the remote copies of the values. Construct must come
 * before Initialize, since building a decorator already needs the timers and the server's clock.
 */
#include "game/production/model/CPlayerDataFactoriesManager.h"

#include "game/core/model/CHardCurrencySpeedUp.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/rules/CFactoryQueue.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

CPlayerDataFactoryDecorator::CPlayerDataFactoryDecorator(std::shared_ptr<CFactoryItem> item, IPlayerDataTimers& timers,
                                                         ILocalNotifications* notify,
                                                         CPlayerDataFactoriesManager& manager)
    : factory(std::move(item)), timer(&timers), notifications(notify), factoriesManager(&manager) {
    // A loaded record may already have a unit in production, so its timer starts here. This can
    // ask the manager for the time, which therefore has to be constructed already.
    TrySetupTimer();
    if (notifications)
        TrySetNotification();
}

CPlayerDataFactoryDecorator::~CPlayerDataFactoryDecorator() {
    // The timer's callback points at this object, so it must not outlive it.
    timer->StopTimer(currentTimerId);
}

void CPlayerDataFactoryDecorator::SetQueueSlots(int slots) {
    // The state before the change is handed to the listeners, so it has to be taken before the
    // first write.
    const CFactoryDataPrototype before = GetPrototype();
    factory->QueueSlots.LocalValue = slots;
    // Does nothing while the current unit is still running. If a unit is past its end because the
    // finished ones filled the factory, the new slot count can let the queue move on.
    RefreshFactory(ServerTime(), true);
    OnFactoryChanged.Invoke(*this, before);
}

std::shared_ptr<CFactoryPlayerMaterial> CPlayerDataFactoryDecorator::MaterialInProcess() const {
    // The front of the queue is the unit in production; those behind it wait their turn.
    return factory->MaterialsInQueue.empty() ? nullptr : factory->MaterialsInQueue.front();
}

bool CPlayerDataFactoryDecorator::IsMaterialInProcess() const {
    const auto ticket = MaterialInProcess();
    // A ticket without a material counts as no production at all.
    return ticket && ticket->Id.LocalValue != EMaterialId::None;
}

std::shared_ptr<CFactoryPlayerMaterial> CPlayerDataFactoryDecorator::LastMaterialInQueue() const {
    return factory->MaterialsInQueue.empty() ? nullptr : factory->MaterialsInQueue.back();
}

bool CPlayerDataFactoryDecorator::IsQueueFull() const {
    return CFactoryQueue::IsQueueFull(QueueSlots(), factory->MaterialsInQueue.size());
}

bool CPlayerDataFactoryDecorator::IsEnoughSpaceForFinishedMaterials() const {
    return CFactoryQueue::HasSpaceForFinished(QueueSlots(), factory->MaterialsInFinalState.size());
}

float CPlayerDataFactoryDecorator::MaterialMakeDuration() const {
    // Zero stands for no unit in production, and MaterialMakeProgress relies on it to avoid a
    // division by zero.
    return IsMaterialInProcess() ? float(CompletionTime() - StartTime()) : 0;
}

float CPlayerDataFactoryDecorator::MaterialMakeProgress() const {
    const float duration = MaterialMakeDuration();
    // A unit of 120 s that started 30 s ago gives 0.25. The value is not clamped, so a unit past
    // its end that has not been settled gives more than 1.
    return duration != 0 ? float(ServerTime() - StartTime()) / duration : 0;
}

int64_t CPlayerDataFactoryDecorator::ServerTime() const {
    return factoriesManager->Now();
}

std::shared_ptr<CFactoryPlayerMaterial> CPlayerDataFactoryDecorator::GetFactoryMaterial(const std::string& guid) const {
    // Finished tickets are searched before queued ones, and each list from its newest entry back,
    // so the newest finished ticket wins if a guid occurs twice.
    for (const auto* list : {&factory->MaterialsInFinalState, &factory->MaterialsInQueue})
        for (auto ticket = list->rbegin(); ticket != list->rend(); ++ticket)
            if ((*ticket)->Guid.LocalValue == guid)
                return *ticket;
    return nullptr;
}

int64_t CPlayerDataFactoryDecorator::GetProductionStopTime() const {
    int64_t stop = CompletionTime();
    const auto& queue = factory->MaterialsInQueue;
    // The finished units take up places, and the loop adds one waiting unit per free place. With 3
    // slots, 1 finished unit, a completion time of 100 and three waiting units of 60 s each, free
    // is 2, so two of them count and the result is 220.
    int free = QueueSlots() - static_cast<int>(factory->MaterialsInFinalState.size());
    for (size_t index = 1; index < queue.size() && free > 0; ++index, --free)
        stop += factoriesManager->GetMaterialProductionTime(queue[index]->Id.LocalValue, BuildingId(),
                                                            queue[index]->MaterialProductionStartLevel.LocalValue);
    return stop;
}

std::shared_ptr<CFactoryPlayerMaterial> CPlayerDataFactoryDecorator::AddToQueue(EMaterialId material, int startLevel) {
    // What finished before now is settled first, as the server settles it: a ticket added to a queue whose last unit
    // ended long ago starts now, not when that unit ended.
    SettleDueMaterials();
    // Taken after the settling, which tells the listeners of its own changes; this snapshot covers
    // only the new ticket.
    const CFactoryDataPrototype before = GetPrototype();
    auto ticket = std::make_shared<CFactoryPlayerMaterial>(material, startLevel);
    factory->MaterialsInQueue.push_back(ticket);
    // In an idle factory this gives the new ticket its chance to start. While another unit is
    // running it returns early and the ticket simply waits.
    RefreshFactory(ServerTime(), true);
    OnFactoryChanged.Invoke(*this, before);
    return ticket;
}

void CPlayerDataFactoryDecorator::CollectMaterial(const std::string& guid) {
    // What finished before now is settled first, as the server settles it: a unit that ended while the finished ones
    // filled the factory stopped it then, and the next one starts at this collection, not when that unit ended.
    SettleDueMaterials();
    const CFactoryDataPrototype before = GetPrototype();
    auto& finished = factory->MaterialsInFinalState;
    const auto last = std::ranges::find(finished.rbegin(), finished.rend(), std::optional<std::string>(guid),
                                        [](const auto& ticket) { return ticket->Guid.LocalValue; });
    // A reverse iterator's base is the element after it, so one more step is needed to erase the
    // ticket that was found. For the middle one of three, base alone would give index 2, while
    // next and base give index 1. An unknown guid removes nothing.
    if (last != finished.rend())
        finished.erase(std::next(last).base());
    // The place just freed may let a unit that was blocked finish and the next one start.
    RefreshFactory(ServerTime(), true);
    OnFactoryChanged.Invoke(*this, before);
}

void CPlayerDataFactoryDecorator::DoMaterialSpeedup() {
    const CFactoryDataPrototype before = GetPrototype();
    // Moving the end to now makes the unit due, so the refresh below gets past its early return.
    // Nothing is settled here first: the caller must do it, or an overdue unit would be given a
    // later end than its own.
    factory->CompletionTime.LocalValue = ServerTime();
    RefreshFactory(ServerTime(), true);
    OnFactoryChanged.Invoke(*this, before);
}

void CPlayerDataFactoryDecorator::RefreshFactory(int64_t currentTime, bool isUserInvokedAction) {
    // A running unit is left alone, together with the timer already set for it.
    if (currentTime < CompletionTime())
        return;
    // The queue's rule runs on the local copies; what it finished moves here, and the times go to the copies that
    // the caller names.
    CFactoryItemDto queue = factory->ToDto();
    // The bonus is looked up by a unit's start time, so units finished in one pass can have
    // different bonuses.
    const int finished = CFactoryQueue::Refresh(
        queue, currentTime, [this](int64_t start) { return factoriesManager->ManufacturingBonus(start); });
    auto& waiting = factory->MaterialsInQueue;
    // Tickets leave from the front and join the back, which keeps the order of production. The
    // shared tickets themselves move, so a pointer held elsewhere still refers to the same unit.
    for (int moved = 0; moved < finished; ++moved) {
        factory->MaterialsInFinalState.push_back(waiting.front());
        waiting.erase(waiting.begin());
    }
    // A player's action changes only the local copies and leaves the remote ones to the server's
    // answer. A timer's pass writes both, as no request goes with it.
    const EPlayerDataType dataType = isUserInvokedAction ? EPlayerDataType::Local : EPlayerDataType::All;
    factory->StartTime.UpdateValue(queue.StartTime, dataType);
    factory->CompletionTime.UpdateValue(queue.CompletionTime, dataType);
    // The completion time may have changed, so the old timer no longer fits.
    TrySetupTimer();
}

void CPlayerDataFactoryDecorator::SettleDueMaterials() {
    // A completion time of zero or less means that nothing is in production.
    if (CompletionTime() <= 0 || ServerTime() < CompletionTime())
        return;
    const CFactoryDataPrototype before = GetPrototype();
    RefreshFactory(ServerTime(), true);
    // A queue that the finished ones block stays as it was, and nobody needs to hear of it.
    if (factory->MaterialsInFinalState.size() != before.MaterialsInFinalState.size() ||
        StartTime() != before.StartTime || CompletionTime() != before.CompletionTime)
        OnFactoryChanged.Invoke(*this, before);
}

void CPlayerDataFactoryDecorator::TrySetupTimer() {
    // The id is cleared as the timer is stopped, so a factory has at most one timer and no stale
    // id remains when the return below is taken.
    timer->StopTimer(std::exchange(currentTimerId, std::nullopt));
    // With the finished list full there is nothing to wait for; the refresh after a collection or
    // an added slot sets the timer again.
    if (!IsEnoughSpaceForFinishedMaterials() || CompletionTime() <= 0)
        return;
    // The extra second makes the timer fire after the unit's end and not just before it: with 60 s
    // left the delay is 61.
    const float delay = float(CompletionTime() - ServerTime()) + 1;
    currentTimerId = timer->AddTimer({this, &CPlayerDataFactoryDecorator::OnTimer}, delay, false);
}

void CPlayerDataFactoryDecorator::OnTimer() {
    // This timer has fired, so its id must not be stopped later.
    currentTimerId.reset();
    const CFactoryDataPrototype before = GetPrototype();
    // The queue is advanced to the unit's recorded end and not to the current time, so the timer's
    // extra second does not enter the calculation. The refresh also sets the timer for the next
    // unit.
    RefreshFactory(CompletionTime(), false);
    OnFactoryChanged.Invoke(*this, before);
}

void CPlayerDataFactoryDecorator::TrySetNotification() {
    if (!notifications)
        return;
    const int id = CPlayerDataFactoriesManager::NotificationIdBase + static_cast<int>(BuildingId());
    // The id is fixed per building, so cancelling first leaves one notification per factory. It
    // also clears the old one when there is nothing left to announce and the return below is
    // taken.
    notifications->CancelNotification(id);
    const int32_t delay = static_cast<int32_t>(GetProductionStopTime() - ServerTime());
    if (delay < 1)
        return;
    notifications->ScheduleNotification(id, delay, "Notification.Dynamic.Factory.Title",
                                        "Notification.Dynamic.Factory.Content",
                                        fmt::format("Factory.{0}.Name", static_cast<int>(BuildingId())));
}

void CPlayerDataFactoryDecorator::UpdateServerData(const CFactoryItemDto& dto) {
    // An answer that would bring the running unit's end forward is ignored: with a local end of
    // 500, one that says 400 is dropped. The next check drops a later end while something waits to
    // be claimed, so when both conditions hold only an equal time gets through.
    if (IsMaterialInProcess() && dto.CompletionTime < CompletionTime())
        return;
    if (IsThereAnythingToClaim() && dto.CompletionTime > CompletionTime())
        return;
    // Only the remote copies are written, so what the player has done locally since the request
    // stays.
    factory->UpdateData(dto, EPlayerDataType::Remote);
}

void CPlayerDataFactoryDecorator::Dispose() {
    OnFactoryChanged.Dispose();
}

CPlayerDataFactoriesManager::~CPlayerDataFactoriesManager() = default;

void CPlayerDataFactoriesManager::Construct(CServerHits& serverHits, CPlayerDataCurrencyManager& currencyManager,
                                            CPlayerDataMaterialsManager& materialsManager,
                                            CPlayerDataProgressManager& progressManager, CModifiedDataHandler& handler,
                                            IPlayerDataTimers& timers, IAdsAllowance* adsAllowance,
                                            IChallengesProgress* challengesProgress, IStoryProgress* story,
                                            IFactoryStoryTasks* tasks, IManufacturingBonus* bonus,
                                            ILocalNotifications* notify, IProductionFeedback* sounds) {
    // The references are stored as addresses and must outlive the manager. Adverts, story, tasks,
    // bonus, notifications and feedback may be null and are tested before use; the challenges
    // pointer is passed on to the speed-up payment as it is.
    hits = &serverHits;
    currencies = &currencyManager;
    materials = &materialsManager;
    progress = &progressManager;
    modifiedDataHandler = &handler;
    timer = &timers;
    ads = adsAllowance;
    challenges = challengesProgress;
    storyProgression = story;
    factoryTasks = tasks;
    weekendEvent = bonus;
    notifications = notify;
    feedback = sounds;
}

void CPlayerDataFactoriesManager::Initialize() {
    for (const auto& [id, item] : data->Factories.Collection)
        AddFactoryToDb(item);
    // Added after the loaded factories are built, whose constructors have already scheduled their
    // own notifications.
    OnFactoryStateChange.AddListener(this, &CPlayerDataFactoriesManager::OnFactoryChanged);
}

void CPlayerDataFactoriesManager::Dispose() {
    OnFactoryStateChange.Dispose();
    OnFactorySpawned.Dispose();
    for (const auto& [id, factory] : factories)
        factory->Dispose();
}

CPlayerDataFactoryDecorator& CPlayerDataFactoriesManager::AddFactoryToDb(std::shared_ptr<CFactoryItem> item) {
    // Read before the item is moved into the decorator.
    const EFactoryBuildingId id = item->Building;
    auto& decorator = factories[id];
    // An id that is already there gets a new decorator. The old one is destroyed, which stops its
    // timer, and references to it become invalid.
    decorator = std::make_unique<CPlayerDataFactoryDecorator>(std::move(item), *timer, notifications, *this);
    decorator->OnFactoryChanged.AddListener(this, &CPlayerDataFactoriesManager::InvokeFactoryChanged);
    return *decorator;
}

void CPlayerDataFactoriesManager::OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype&) {
    // A change can shift the time when production stops, so the notification is scheduled anew.
    if (notifications)
        factory.TrySetNotification();
}

CPlayerDataFactoryDecorator& CPlayerDataFactoriesManager::GetFactory(EFactoryBuildingId id) {
    if (const auto found = factories.find(id); found != factories.end())
        return *found->second;
    // A factory asked for the first time gets its record here, so this call can change the data.
    // Code that only wants to look uses the map's find instead.
    data->AddFactory(id);
    return AddFactoryToDb(data->Factories.Collection.at(id));
}

EFactoryErrorState CPlayerDataFactoriesManager::IsFactoryMaterialReadyToMake(CPlayerDataFactoryDecorator& factory,
                                                                             EMaterialId material) {
    if (factory.IsQueueFull())
        return EFactoryErrorState::QueueFull;
    const CConfigStaticFactoryItem* config = CConfigStatic::Factories().GetFactory(factory.BuildingId());
    const CConfigStaticFactoryMaterial* recipe = config ? config->GetFactoryMaterial(material) : nullptr;
    // An unknown factory and a material it cannot make both end here, with the same answer as
    // missing ingredients.
    if (!recipe)
        return EFactoryErrorState::NotEnoughMaterials;
    for (const auto& required : recipe->RequiredMaterials)
        if (!materials->HaveMaterial(required.Id, required.Amount))
            return EFactoryErrorState::NotEnoughMaterials;
    return EFactoryErrorState::EverythingOk;
}

EFactoryErrorState CPlayerDataFactoriesManager::RequestFactoryMakeMaterial(CPlayerDataFactoryDecorator& factory,
                                                                           EMaterialId material) {
    // Besides the player's limits, this check proves that the factory's configuration and the
    // recipe exist, so the next line can dereference them untested. Nothing has been changed yet
    // when it refuses.
    if (const EFactoryErrorState ready = IsFactoryMaterialReadyToMake(factory, material);
        ready != EFactoryErrorState::EverythingOk)
        return ready;
    const auto& recipe = *CConfigStatic::Factories().GetFactory(factory.BuildingId())->GetFactoryMaterial(material);
    for (const auto& required : recipe.RequiredMaterials)
        materials->AddMaterial(required.Id, -required.Amount);
    // The level is stored with the ticket because the production time depends on the level at
    // which the unit was ordered, not on the level reached later.
    const auto ticket = factory.AddToQueue(material, progress->LastSeenLevel());
    CHitFactoryMakeMaterialRequest request;
    // The ticket's own guid goes to the server, so that later collect and speed-up requests name
    // the same unit on both sides.
    request.MakeMaterialRecords.push_back({.Factory = factory.BuildingId(),
                                           .MaterialToMake = material,
                                           .MaterialGuid = ticket->Guid.LocalValue.value_or(std::string()),
                                           .StartTime = Now()});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataFactoriesManager::OnFactoryMakeMaterialResponse})
        .Go();
    hits->TryExecuteMultiHit();
    return EFactoryErrorState::EverythingOk;
}

bool CPlayerDataFactoriesManager::IsSpeedupTooLate(const CPlayerDataFactoryDecorator& factory) const {
    // Exactly the minimum is still in time. An idle factory with a completion time of zero gives a
    // large negative difference and so counts as too late.
    return factory.CompletionTime() - Now() < CHardCurrencySpeedUp::minimumSecondsLeft;
}

EFactoryErrorState CPlayerDataFactoriesManager::RequestFactorySpeedup(CPlayerDataFactoryDecorator& factory,
                                                                      bool isSpedUpByAd,
                                                                      CParticleSource spendMoneySource) {
    // The server speeds up the unit that is in production at the click, whatever the timers have settled so far.
    factory.SettleDueMaterials();
    // A unit sped up now would have no place among the finished ones, so this is refused before
    // anything is paid.
    if (!factory.IsEnoughSpaceForFinishedMaterials())
        return EFactoryErrorState::NotEnoughSpaceForFinishedMaterial;
    if (!factory.IsMaterialInProcess())
        return EFactoryErrorState::SpeedUpTooLate;
    // Copied before the speed-up, which moves this ticket out of the queue; afterwards the front
    // would be the next unit or none, and the request would name the wrong guid.
    const CFactoryMaterialDto ticket = factory.MaterialInProcess()->ToDto();
    // Free with an advert, and while the tutorial runs.
    int price = 0;
    if (isSpedUpByAd) {
        // An advert without a record is not available.
        if (!ads || !ads->AdNextUseTime(EAdType::FactorySpeedup))
            return EFactoryErrorState::None;
        ads->MarkAdUsed(EAdType::FactorySpeedup);
    } else if (progress->TutorialState() == ETutorialState::Done) {
        const int64_t secondsLeft = factory.CompletionTime() - Now();
        // The price follows from the time left at this moment, so the settling above has to come
        // first. Until the verdict is Payable nothing has been taken, and both refusals leave the
        // factory as it is.
        price = CConfigStaticFactories::SpeedupPrice(secondsLeft);
        switch (CHardCurrencySpeedUp::Check(*currencies, secondsLeft, price)) {
        case ESpeedUpVerdict::TooLate: return EFactoryErrorState::SpeedUpTooLate;
        case ESpeedUpVerdict::NotEnoughHardCurrency: return EFactoryErrorState::NotEnoughHardCurrency;
        case ESpeedUpVerdict::Payable: break;
        }
    }
    CHardCurrencySpeedUp::Pay(*currencies, challenges, price, spendMoneySource);
    if (price > 0 && feedback)
        feedback->PlayBucks();
    factory.DoMaterialSpeedup();
    CHitFactorySpeedupRequest request;
    request.FactorySpeedupRecords.push_back({.Factory = factory.BuildingId(),
                                             .SpeedupClickTime = Now(),
                                             .IsSpedUpByAd = isSpedUpByAd,
                                             .MaterialGuid = ticket.MaterialGuid});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataFactoriesManager::OnFactorySpeedUpResponse})
        .Go();
    return EFactoryErrorState::EverythingOk;
}

EFactoryErrorState CPlayerDataFactoriesManager::RequestFactoryCollect(EFactoryBuildingId factoryId,
                                                                      const std::string& materialGuid,
                                                                      CParticleSource particleSource) {
    CPlayerDataFactoryDecorator& factory = GetFactory(factoryId);
    // A unit whose time has passed can be collected although its timer has not fired yet.
    factory.SettleDueMaterials();
    const auto& finished = factory.MaterialsInFinalState();
    const auto ticket = std::ranges::find(finished.rbegin(), finished.rend(), std::optional(materialGuid),
                                          [](const auto& item) { return item->Guid.LocalValue; });
    // Only a finished ticket can be collected; anything else would add material that was never made.
    if (ticket == finished.rend())
        return EFactoryErrorState::None;
    // Copied now because CollectMaterial erases the ticket and the iterator is not valid after
    // that.
    const EMaterialId material = (*ticket)->Id.LocalValue;
    const CConfigStaticFactoryItem* config = CConfigStatic::Factories().GetFactory(factoryId);
    const CConfigStaticFactoryMaterial* recipe = config ? config->GetFactoryMaterial(material) : nullptr;
    const int amount = recipe ? recipe->Amount : 0;
    // The sum is widened to 64 bits so that it cannot overflow. Filling the warehouse exactly is
    // allowed: with room for 100 and 98 stored, 2 more fit and 3 are refused. A refused ticket
    // stays finished and can be collected later. The limit is waived in the tutorial's
    // MaterialInProduction step, which a full warehouse would otherwise block.
    if (int64_t{materials->GetTotalMaterialsAmount()} + amount > materials->WarehouseMaxCapacity() &&
        progress->TutorialState() != ETutorialState::MaterialInProduction)
        return EFactoryErrorState::WarehouseFull;
    factory.CollectMaterial(materialGuid);
    materials->AddMaterial(material, amount, particleSource);
    if (factoryTasks)
        factoryTasks->IncreaseFactoryMakeMaterialTasks(factoryId);
    CHitFactoryCollectRequest request;
    request.CollectMaterialRecords.push_back({.Factory = factoryId, .ProcessGuid = materialGuid, .ClickTime = Now()});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataFactoriesManager::OnFactoryCollectMaterialResponse})
        .Go();
    return EFactoryErrorState::EverythingOk;
}

EDispatcherErrorState CPlayerDataFactoriesManager::RequestFactoryUpgrade(CPlayerDataFactoryDecorator& factory,
                                                                         int priceInHardCurrency,
                                                                         CParticleSource spendMoneySource) {
    // The price comes from the caller and is not calculated here. A balance equal to it is enough.
    if (currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < priceInHardCurrency)
        return EDispatcherErrorState::NotEnoughHc;
    currencies->SpendCurrency(ECurrency::HardCurrency, priceInHardCurrency, spendMoneySource);
    // Settled up to the click before the slot is added, as the server settles it: a blocked queue restarts now.
    factory.SettleDueMaterials();
    // The settling above and this call report their changes separately, so listeners can be told
    // twice for one upgrade.
    factory.SetQueueSlots(factory.QueueSlots() + 1);
    if (storyProgression)
        storyProgression->AddRequirementProgress(EStoryProgressionRequirement::UpgradeFactory, 1);
    CHitFactoryUpgradeRequest request;
    request.FactoryUpgradeRecords.push_back(
        {.Factory = factory.BuildingId(), .NumberOfUpgrades = 1, .ClickTime = Now()});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataFactoriesManager::OnFactoryUpgradeResponse})
        .Go();
    return EDispatcherErrorState::EverythingOk;
}

bool CPlayerDataFactoriesManager::IsMaterialReady(EMaterialId material) {
    const EFactoryBuildingId id = CConfigStatic::Factories().GetFactoryThatCanMake(material);
    // Uses find and not GetFactory, so a mere question does not create a factory. Only units
    // already moved to the finished list count; one whose time has passed but whose timer has not
    // fired is not seen.
    const auto found = factories.find(id);
    if (found == factories.end())
        return false;
    return std::ranges::any_of(found->second->MaterialsInFinalState(),
                               [&](const auto& ticket) { return ticket->Id.LocalValue == material; });
}

CPlayerDataFactoryDecorator* CPlayerDataFactoriesManager::CanSpeedupMaterialInAnyFactory() {
    // Gives the first match in the map's order, not the one with the most time left. The manager
    // keeps ownership, and the result is null if no factory qualifies.
    for (const auto& [id, factory] : factories)
        if (factory->IsMaterialInProcess() && factory->IsEnoughSpaceForFinishedMaterials())
            return factory.get();
    return nullptr;
}

int64_t CPlayerDataFactoriesManager::GetMaterialProductionTime(EMaterialId material, EFactoryBuildingId factory,
                                                               int startLevel) const {
    // Uses the bonus in effect now, so for a unit that starts later this is an estimate;
    // RefreshFactory looks the bonus up by start time.
    return CFactoryQueue::ProductionTime(factory, material, startLevel, ManufacturingBonus(Now()));
}

bool CPlayerDataFactoriesManager::IsFactoryAllowedForManufacturerMania(int32_t factoryBuildingId) {
    return CFactoryQueue::IsAllowedForManufacturingMania(static_cast<EFactoryBuildingId>(factoryBuildingId));
}

std::optional<float> CPlayerDataFactoriesManager::ManufacturingBonus(int64_t at) const {
    // Without a weekend event there is no bonus value at all, which is not the same as a bonus of
    // zero.
    return weekendEvent ? weekendEvent->ManufacturingManiaBonus(at) : std::nullopt;
}

int64_t CPlayerDataFactoriesManager::Now() const {
    // Start, completion and click times are all taken from the server's clock, so they can be
    // compared whatever the device's own clock says.
    return hits->ServerTime().EpochTime;
}

void CPlayerDataFactoriesManager::UpdateFactoriesServerData(std::span<const CFactoryItemDto> dtos) {
    for (const CFactoryItemDto& dto : dtos)
        UpdateFactoryServerData(dto);
}

void CPlayerDataFactoriesManager::CallOnFactorySpawned(EFactoryBuildingId factory, glm::vec3 worldPosition) {
    // GetFactory creates the record if needed, so listeners receive a factory that exists.
    OnFactorySpawned.Invoke(GetFactory(factory), worldPosition);
}

// Handles the part that factory responses share: the factories are updated first, then the other
// modified data. It works for any response with these two fields and passes on the result of the
// data sync.
template <class Response>
bool CPlayerDataFactoriesManager::OnFactoryResponse(const Response& response) {
    UpdateFactoriesServerData(response.ModifiedFactories);
    return modifiedDataHandler->SyncData(response.ModifiedData);
}

void CPlayerDataFactoriesManager::OnFactorySpeedUpResponse(const CHitFactorySpeedupResponse& response) {
    // The response is handled first in the condition, so the factories are updated even without
    // adverts. The advert records are synced only if the data sync reported success.
    if (OnFactoryResponse(response) && ads)
        ads->SyncAds(response.RemainingAdsComplement, EPlayerDataType::Remote);
}

}  // namespace Brinmoor
