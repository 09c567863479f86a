/*
 * Keeps the player's contracts from arrival to collection or discard and tells observers of
 * changes. The part in data and the decorators in contracts and contractsByType share the same
 * items, so adding and removing must change all three together. Construct must come before
 * Initialize, which wraps the loaded items and starts the unlock controller; Dispose ends the
 * subscriptions. Collecting and discarding change the client first and then send a hit, whose
 * response brings the server's values and new contracts. Observers hear through their interfaces,
 * while RaiseChanged takes the decorator with a snapshot.
 */
#include "game/contracts/model/CPlayerDataContractsManager.h"

#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/AnalyticsFunnels.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticCasualContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticVipContract.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/shop/CConfigStaticMenuTriggers.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/Profile.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace ServerData;

namespace {

const CConfigStaticStoryContract& Stories() {
    return CConfigStatic::StoryContracts();
}

// The types that the manager accepts. Initialize makes a list for each, and AddNewContract refuses
// a type that is not here, so a new type has to be entered here first.
constexpr std::array contractTypes{EContractType::Story, EContractType::Casual, EContractType::Vip,
                                   EContractType::League};

/// The seconds between free discards.
int64_t FreeDiscardCoolDown() {
    // Without a config row the cooldown is 0, so on the client one free discard leaves the next
    // one free at once.
    const CAdConfig* advert = CConfigStatic::Ads()[EAdType::DiscardContract];
    return advert ? advert->delayBetweenAdsInSecs : 0;
}

}  // namespace

// The unlock controller.

CPlayerDataContractsManager::CUnlockStoryContractController::CUnlockStoryContractController(
    CPlayerDataContractsManager& contracts, CPlayerDataProgressManager& progress)
    : contracts(contracts), progress(progress) {
    // Wrap has already worked out the flag for the contracts it wrapped, so this unlocks only what
    // has become possible since. It runs before the events are registered, and from then on they
    // take over.
    contracts.UnlockNextStoryContracts();
    RegisterEvents();
}

void CPlayerDataContractsManager::CUnlockStoryContractController::RegisterEvents() {
    contracts.SubscribeForContractsChange(*this);
    progress.SubscribeForLevelUp(*this);
}

// The manager keeps bare pointers to its observers, so this has to run while the controller still
// exists.
void CPlayerDataContractsManager::CUnlockStoryContractController::UnregisterEvents() {
    contracts.UnsubscribeFromContractsChange(*this);
    progress.UnsubscribeFromLevelUp(*this);
}

void CPlayerDataContractsManager::CUnlockStoryContractController::OnContractFinished(
    const CContractDecoratorPtr& decorator) {
    const CContractItem& item = *decorator->Contract;
    // Collecting one task of a story does not finish the story. After the last task the check
    // holds, because RemoveContract puts the story on record before it tells OnContractFinished.
    if (item.Type == EContractType::Story && contracts.IsStoryContractFinished(item.ContractStoryContext.Story))
        contracts.UnlockNextStoryContracts();
}

// The new level is not needed as an argument: ShouldBeUnlocked reads it from progress, which must
// therefore have raised its level before it reports the level-up.
void CPlayerDataContractsManager::CUnlockStoryContractController::OnLevelUp(int) {
    contracts.UnlockNextStoryContracts();
}

// Life cycle.

CPlayerDataContractsManager::~CPlayerDataContractsManager() = default;

// Only addresses are kept, so the collaborators must outlive their use here. The six taken by
// address are required and used without a test; the others may be null, and code that uses them
// tests them first.
void CPlayerDataContractsManager::Construct(SCollaborators collaborators) {
    hits = &collaborators.hits;
    progress = &collaborators.progress;
    currencies = &collaborators.currencies;
    modifiedData = &collaborators.modifiedData;
    storyProgression = &collaborators.storyProgression;
    timer = &collaborators.timer;
    queuedRewards = collaborators.queuedRewards;
    dispatchers = collaborators.dispatchers;
    materials = collaborators.materials;
    worldBuildings = collaborators.worldBuildings;
    challenges = collaborators.challenges;
    league = collaborators.league;
    discardBonus = collaborators.discardBonus;
    pityGacha = collaborators.pityGacha;
    screens = collaborators.screens;
}

void CPlayerDataContractsManager::Initialize() {
    // The index operator creates an empty list for each type. GetContractsByType can then tell a
    // type without contracts from one that was never set up, which it logs as an error.
    for (const EContractType type : contractTypes)
        contractsByType[type];
    // Items that are already in the part get their decorators and timers here, but no
    // OnContractAdded.
    for (const auto& [id, item] : data->AllContracts.Collection)
        TryScheduleNotificationOnContractIsUnlocked(Wrap(item));
    for (const CContractDecoratorPtr& story : contractsByType[EContractType::Story])
        SetIfWaitingForTutorial(*story);
    ComputeRegionCompleteness();
    // Has to follow the wrapping, because the controller's constructor walks the list of story
    // contracts.
    unlockStoryContractController = std::make_unique<CUnlockStoryContractController>(*this, *progress);
    progress->OnTutorialStateChanged.AddListener({this, &CPlayerDataContractsManager::OnTutorialStateChanged});
}

void CPlayerDataContractsManager::Dispose() {
    // The controller exists only after Initialize, so a manager that was merely constructed can be
    // disposed too. Construct itself must have run, since progress is used below without a test.
    if (unlockStoryContractController)
        unlockStoryContractController->UnregisterEvents();
    OnContractChanged.RemoveAllListeners();
    OnLeagueContractsRemoved.RemoveAllListeners();
    progress->OnTutorialStateChanged.RemoveListener({this, &CPlayerDataContractsManager::OnTutorialStateChanged});
}

// An observer that is not in the list is ignored. If it was entered more than once, only its first
// entry goes.
void CPlayerDataContractsManager::UnsubscribeFromContractsChange(IContractsBase& observer) {
    const auto found = std::ranges::find(onContractsChangeObservers, &observer);
    if (found != onContractsChangeObservers.end())
        onContractsChangeObservers.erase(found);
}

// Calls the observers that implement Interface, found by dynamic_cast, so one subscription serves
// every interface an observer has. The round runs over a copy of the list: observers may subscribe
// or leave during a call without upsetting the loop. One that leaves midway is still in the copy
// and is still called, so it must stay alive until the round is over.
template <class Interface, class Call>
void CPlayerDataContractsManager::Notify(Call call) {
    const std::vector<IContractsBase*> listening = onContractsChangeObservers;
    for (IContractsBase* observer : listening)
        if (auto* target = dynamic_cast<Interface*>(observer))
            call(*target);
}

int64_t CPlayerDataContractsManager::Now() const {
    return hits->ServerTime().EpochTime;
}

// Files the new decorator by id in contracts and, in order of arrival, in contractsByType. The id
// must not be held yet: contracts would replace the old decorator, while the list would keep both.
CContractDecoratorPtr CPlayerDataContractsManager::Wrap(std::shared_ptr<CContractItem> item) {
    const bool story = item->Type == EContractType::Story;
    // Contracts of the other types are open from the start; only a story depends on the level and
    // on its predecessor.
    const bool unlocked = !story || ShouldBeUnlocked(item->ContractStoryContext.Story);
    // The item is moved away here, so its type and story have to be read above.
    auto decorator = std::make_shared<CPlayerDataContractDecorator>(std::move(item), unlocked);
    contracts[decorator->Id()] = decorator;
    contractsByType[decorator->Contract->Type].push_back(decorator);
    return decorator;
}

// Queries.

CContractDecoratorPtr CPlayerDataContractsManager::GetContract(const std::string& id, bool ignoreMissing) const {
    // A missing id gives null either way. ignoreMissing only silences the log, for callers such as
    // timers and responses that may name a contract already gone.
    const auto found = contracts.find(id);
    if (found != contracts.end())
        return found->second;
    if (!ignoreMissing)
        Platform::Log::Error("There was an attempt to get player contract with Id '{0}' that player no longer posses",
                             id);
    return nullptr;
}

std::vector<CContractDecoratorPtr> CPlayerDataContractsManager::GetAllContracts() const {
    std::vector<CContractDecoratorPtr> all;
    for (const auto& [id, decorator] : contracts)
        all.push_back(decorator);
    return all;
}

// The list is a copy, which OnLeagueClaim and UnlockNextStoryContracts rely on: contracts may come
// and go while they walk the result.
std::vector<CContractDecoratorPtr> CPlayerDataContractsManager::GetContractsByType(EContractType type) const {
    const auto found = contractsByType.find(type);
    if (found == contractsByType.end()) {
        Platform::Log::Error("Contracts of type {0} are not initialized", type);
        return {};
    }
    return found->second;
}

int CPlayerDataContractsManager::GetContractsByTypeCount(EContractType type) const {
    const auto found = contractsByType.find(type);
    return found == contractsByType.end() ? 0 : static_cast<int>(found->second.size());
}

// Asks only whether a contract of the type is held for the region; unlock time and tutorial are
// not looked at.
bool CPlayerDataContractsManager::IsContractOfTypeByRegionAvailable(EContractType type, ERegion region) const {
    const auto found = contractsByType.find(type);
    return found != contractsByType.end() &&
           std::ranges::any_of(found->second, [region](const auto& held) { return held->Contract->Region == region; });
}

// Two conditions must hold: server time has reached UnlockTime, and the tutorial is at or past the
// awaited state. With an UnlockTime of 500 the contract is closed at 499 and can be open at 500. A
// missing id is logged and counts as not available.
bool CPlayerDataContractsManager::IsContractAvailable(const std::string& id) const {
    const CContractDecoratorPtr decorator = GetContract(id);
    if (!decorator || Now() < decorator->Contract->UnlockTime)
        return false;
    return progress->TutorialState() >= decorator->WaitsForTutorialState;
}

bool CPlayerDataContractsManager::IsAnyContractOfTypeReadyToBeDiscarded(EContractType type) const {
    const auto found = contractsByType.find(type);
    if (found == contractsByType.end())
        return false;
    // IsAllMaterialDispatched is true from the start if nothing remained when the decorator was
    // made, and otherwise only after NotifyContractIsFullyTransported. Between the booking of the
    // last load and its arrival it is still false, and the dispatcher check is what keeps the
    // contract out.
    return std::ranges::any_of(found->second, [this](const CContractDecoratorPtr& held) {
        return !held->IsAllMaterialDispatched && !(dispatchers && dispatchers->IsDispatcherAssignedTo(held->Id()));
    });
}

// A given decorator is used as it is and id is then ignored; otherwise id is looked up. A contract
// that is not found gives 0, the same as one with everything booked.
int CPlayerDataContractsManager::GetMaterialMissingForContract(const std::string& id,
                                                               const CContractDecoratorPtr& decorator) const {
    const CContractDecoratorPtr held = decorator ? decorator : GetContract(id);
    return held ? held->Contract->RemainingMaterialAmount.LocalValue : 0;
}

bool CPlayerDataContractsManager::IsContractFullyTransported(const std::string& id) const {
    const CContractDecoratorPtr decorator = GetContract(id);
    return decorator && IsContractFullyTransported(*decorator);
}

// The remaining amount drops when a load is booked, not when it arrives, so 0 alone does not mean
// delivered: no dispatcher may still be assigned. A story that is still locked does not count as
// delivered.
bool CPlayerDataContractsManager::IsContractFullyTransported(const CPlayerDataContractDecorator& decorator) const {
    if (!decorator.IsStoryUnlocked)
        return false;
    const bool onTheWay = dispatchers && dispatchers->IsDispatcherAssignedTo(decorator.Id());
    return !onTheWay && decorator.Contract->RemainingMaterialAmount.LocalValue == 0;
}

std::optional<SContractTrip>
CPlayerDataContractsManager::GetLongestActiveDispatcherForContract(const std::string& id) const {
    if (!dispatchers)
        return std::nullopt;
    std::optional<SContractTrip> longest;
    // The longest trip is the one that ends last. The bound starts at 0, so a trip needs a
    // completion time above 0 to count, and of two that end together the first stays. With trips
    // ending at 40, 90 and 90 the second is returned.
    for (const SContractTrip& trip : dispatchers->BusyDispatchers())
        if (trip.ContractId == id && trip.CompletionTime > (longest ? longest->CompletionTime : 0))
            longest = trip;
    return longest;
}

int CPlayerDataContractsManager::GetIndexOfContract(EContractType type, const std::string& id) const {
    const auto found = contractsByType.find(type);
    if (found != contractsByType.end())
        for (size_t index = 0; index < found->second.size(); ++index)
            if (found->second[index]->Id() == id)
                return static_cast<int>(index);
    // The 0 returned here is also the index of a first contract; only the log tells the two cases
    // apart.
    Platform::Log::Error("Index of contract not found");
    return 0;
}

// The story.

bool CPlayerDataContractsManager::ShouldBeUnlocked(EStoryContract story) const {
    // The level is tested first, then the predecessor. A story without a config row is open, and
    // so is one without a predecessor once the level allows it. One with a predecessor waits until
    // that whole story is finished, not just a task of it.
    if (story == EStoryContract::None)
        return true;
    if (IsLockedBehindLevel(story))
        return false;
    const CConfigStaticStoryContractItem* row = Stories().GetStoryContract(story);
    return !row || row->DependsOnContract == EStoryContract::None || IsStoryContractFinished(row->DependsOnContract);
}

bool CPlayerDataContractsManager::IsLockedBehindLevel(EStoryContract story) const {
    const CConfigStaticStoryContractItem* row = Stories().GetStoryContract(story);
    // A story that opens at level 5 is locked at 4 and no longer at 5. Without a config row there
    // is no lock.
    return row && progress->Level() < row->OpenLevel;
}

// Null covers both a story that has not come yet and one that is over. GetCurrentActiveTask and
// others ask IsStoryContractFinished first to tell the two apart.
CContractDecoratorPtr CPlayerDataContractsManager::GetStoryContract(EStoryContract story) const {
    const auto found = contractsByType.find(EContractType::Story);
    if (found == contractsByType.end())
        return nullptr;
    for (const CContractDecoratorPtr& held : found->second)
        if (held->Contract->ContractStoryContext.Story == story)
            return held;
    return nullptr;
}

// Tells only that a contract of this story is held. Unlike the overload that takes an id, it looks
// at neither the unlock time nor the tutorial.
bool CPlayerDataContractsManager::IsContractAvailable(EStoryContract story) const {
    return std::ranges::any_of(
        contracts, [story](const auto& entry) { return entry.second->Contract->ContractStoryContext.Story == story; });
}

bool CPlayerDataContractsManager::IsAnyStoryContractUnlocked() const {
    return std::ranges::any_of(GetContractsByType(EContractType::Story),
                               [](const CContractDecoratorPtr& held) { return held->IsStoryUnlocked; });
}

// Looks only among held contracts, so a follower that the config knows but the player does not
// hold is missing from the result.
std::vector<CContractDecoratorPtr> CPlayerDataContractsManager::GetNextStoryContracts(EStoryContract previous) const {
    std::vector<CContractDecoratorPtr> next;
    for (const CContractDecoratorPtr& held : GetContractsByType(EContractType::Story)) {
        const CConfigStaticStoryContractItem* row =
            Stories().GetStoryContract(held->Contract->ContractStoryContext.Story);
        if (row && row->DependsOnContract == previous)
            next.push_back(held);
    }
    return next;
}

bool CPlayerDataContractsManager::IsStoryContractAboutToComplete(EStoryContract story) const {
    if (IsStoryContractFinished(story))
        return true;
    const CContractDecoratorPtr held = GetStoryContract(story);
    const CConfigStaticStoryContractItem* row = Stories().GetStoryContract(story);
    // The last three tasks count as about to complete: with a last task of 5 these are 3, 4 and 5.
    // A story of three tasks or fewer counts from its first.
    return held && row && held->Contract->ContractStoryContext.Task >= row->GetLastTask() - 2;
}

int CPlayerDataContractsManager::GetCurrentActiveTask(EStoryContract story) const {
    // The contract of a finished story is no longer held, so its last task is taken from the
    // config. A story that is neither finished nor held gives -1.
    if (IsStoryContractFinished(story)) {
        const CConfigStaticStoryContractItem* row = Stories().GetStoryContract(story);
        return row ? row->GetLastTask() : 0;
    }
    const CContractDecoratorPtr held = GetStoryContract(story);
    return held ? held->Contract->ContractStoryContext.Task : -1;
}

// The task in hand is not done yet, hence one less, while a finished story has its last task done
// as well. Held at task 3 gives 2, held at task 1 gives 0, and finished with a last task of 5
// gives 5.
int CPlayerDataContractsManager::GetLastFinishedTask(EStoryContract story) const {
    return IsStoryContractFinished(story) ? GetCurrentActiveTask(story) : GetCurrentActiveTask(story) - 1;
}

bool CPlayerDataContractsManager::IsContractFullyTransported(EStoryContract story) const {
    if (IsStoryContractFinished(story))
        return true;
    const CContractDecoratorPtr held = GetStoryContract(story);
    return held && IsContractFullyTransported(*held);
}

// Climbs the chain of predecessors and returns the nearest held one whose conditions are met now.
// If no held one qualifies, the farthest held one is returned, or null if there is none. Where C
// depends on B and B on A, with both held and only A open, asking for C passes over B and gives A.
CContractDecoratorPtr CPlayerDataContractsManager::GetDependentContract(EStoryContract story) const {
    CContractDecoratorPtr farthest;
    EStoryContract current = story;
    // The bound of five steps ends the climb even if the dependencies in the config formed a
    // circle.
    for (int step = 0; step < 5; ++step) {
        const CConfigStaticStoryContractItem* row = Stories().GetStoryContract(current);
        if (!row || row->DependsOnContract == EStoryContract::None)
            break;
        if (CContractDecoratorPtr held = GetStoryContract(row->DependsOnContract)) {
            if (ShouldBeUnlocked(row->DependsOnContract))
                return held;
            farthest = held;
        }
        current = row->DependsOnContract;
    }
    return farthest;
}

bool CPlayerDataContractsManager::IsRegionStoryComplete(ERegion region) const {
    // The value can be a sum of float portions, which need not come to exactly 1, so it is
    // compared with a margin of about one millionth on either side. A region without an entry is
    // not complete.
    const auto found = regionCompleteness.find(region);
    return found != regionCompleteness.end() && found->second.RegionCompleteness > 0.999998986721039f &&
           found->second.RegionCompleteness < 1.00000095367432f;
}

float CPlayerDataContractsManager::GetRegionCompleteness(ERegion region) const {
    const auto found = regionCompleteness.find(region);
    return found == regionCompleteness.end() ? 0 : found->second.RegionCompleteness;
}

void CPlayerDataContractsManager::ComputeRegionCompleteness() {
    for (const CConfigStaticRegionItem& row : CConfigStatic::Regions().GetAllRegions()) {
        const CConfigStaticStoryContractBase::Items stories = Stories().GetContractsFromRegion(row.Region);
        // A region without stories gets no entry. This keeps the division below from a zero
        // divisor, and GetRegionCompleteness reads the missing entry as 0.
        if (stories.empty())
            continue;
        const auto finished = std::ranges::count_if(
            stories, [this](const auto* story) { return IsStoryContractFinished(story->StoryContract); });
        const float portion = 1.0f / static_cast<float>(stories.size());
        // Four stories with one finished give a portion of 0.25 and a completeness of 0.25. The
        // portion is stored so that OnStoryTaskRemoved can add it when another story ends, which
        // makes 0.5.
        regionCompleteness[row.Region] = {portion * static_cast<float>(finished), portion};
    }
}

// Finds the first unfinished story that the regions from startRegion up to regionCap require.
// startRegion is the caller's bookmark: it moves to the region of the story found, and later calls
// skip the regions before it, which works as long as finished stories stay finished. Stopping at
// the first region above the cap needs a table in ascending order. With region 1 done, region 2
// not and a cap of 2, a story of region 2 is returned and the bookmark becomes 2.
EStoryContract CPlayerDataContractsManager::NextUnfinished(
    const std::vector<std::pair<ERegion, const std::vector<EStoryContract>*>>& table, ERegion regionCap,
    ERegion& startRegion) const {
    for (const auto& [region, required] : table) {
        if (region < startRegion)
            continue;
        if (region > regionCap)
            return EStoryContract::None;
        for (const EStoryContract story : *required)
            if (!IsStoryContractFinished(story)) {
                startRegion = region;
                return story;
            }
    }
    return EStoryContract::None;
}

EStoryContract CPlayerDataContractsManager::GetStoryContractToUnlockCasualOrLeagueContractPosition(ERegion regionCap) {
    std::vector<std::pair<ERegion, const std::vector<EStoryContract>*>> table;
    // The table stores pointers to the config's own lists, so the entries must be bound by
    // reference: pointers into a copied entry would dangle after each turn.
    for (const auto& [region, requirement] : CConfigStatic::CasualContracts().ContractPositionUnlockRequirements)
        table.emplace_back(region, &requirement.RequiredContracts);
    return NextUnfinished(table, regionCap, casualContractsPositionsStartRegion);
}

EStoryContract CPlayerDataContractsManager::GetStoryContractToUnlockVipContractPosition(ERegion regionCap) {
    std::vector<std::pair<ERegion, const std::vector<EStoryContract>*>> table;
    for (const auto& [region, required] : CConfigStatic::VipContracts().ContractsPerRegionUnlockRequirements)
        table.emplace_back(region, &required);
    // The vip positions have a bookmark of their own, since the two tables can stand at different
    // regions.
    return NextUnfinished(table, regionCap, vipContractsPositionsStartRegion);
}

void CPlayerDataContractsManager::UnlockNextStoryContracts() {
    // Contracts that are already unlocked are skipped, so this may be called at any time and
    // announces an unlocking once.
    for (const CContractDecoratorPtr& held : GetContractsByType(EContractType::Story)) {
        if (held->IsStoryUnlocked || !ShouldBeUnlocked(held->Contract->ContractStoryContext.Story))
            continue;
        // Taken before the flag changes, so the snapshot has IsUnlocked false while the decorator
        // handed over with it is already unlocked.
        const CContractDataPrototype before = held->GetPrototype();
        held->SetStoryUnlocked();
        Notify<IContractUnlocked>([&](IContractUnlocked& observer) { observer.OnContractUnlocked(held->Id()); });
        RaiseChanged(held, before);
    }
}

// Timers and the tutorial.

void CPlayerDataContractsManager::TryScheduleNotificationOnContractIsUnlocked(const CContractDecoratorPtr& decorator) {
    // An UnlockTime of 1000 at server time 940 gives a timer of 60 seconds; at 1000 or later the
    // contract is open and nothing is scheduled.
    const int64_t delay = decorator->Contract->UnlockTime - Now();
    if (delay <= 0)
        return;
    contractsScheduledForActivation.insert(decorator->Id());
    // The id is captured by value, because the decorator may be gone when the timer fires.
    timer->AddTimer({this, [this, id = decorator->Id()] { OnContractIsAvailable(id); }}, static_cast<float>(delay),
                    false);
}

void CPlayerDataContractsManager::OnContractIsAvailable(const std::string& id) {
    // Erasing is also the test: an id that was not scheduled, or whose notice has already been
    // given, ends here.
    if (!contractsScheduledForActivation.erase(id))
        return;
    Notify<IContractIsAvailable>([&](IContractIsAvailable& observer) { observer.OnContractIsAvailable(id); });
    // The contract may have been removed while the timer ran, so the lookup is quiet. Opening by
    // time changes no field of the snapshot, so the current one serves as the earlier one.
    if (const CContractDecoratorPtr decorator = GetContract(id, true))
        RaiseChanged(decorator, decorator->GetPrototype());
}

void CPlayerDataContractsManager::SetIfWaitingForTutorial(CPlayerDataContractDecorator& decorator) {
    const CContractStoryContextItem& story = decorator.Contract->ContractStoryContext;
    const ETutorialState state = Stories().GetTutorialStateShowingStoryTask(story.Story, story.Task);
    // A wait is set only if the tutorial has yet to reach the state that shows this task. A player
    // who is there already or past it waits for nothing.
    if (state != ETutorialState::None && progress->TutorialState() < state)
        decorator.SetIsWaitingForTutorialState(state);
}

void CPlayerDataContractsManager::OnTutorialStateChanged(ETutorialState state) {
    // The contracts are gathered first, because observers told below may add or remove some and so
    // upset a walk over the map. Only those that wait for exactly this state are released.
    std::vector<CContractDecoratorPtr> released;
    for (const auto& [id, decorator] : contracts)
        if (decorator->WaitsForTutorialState == state)
            released.push_back(decorator);
    for (const CContractDecoratorPtr& decorator : released) {
        const CContractDataPrototype before = decorator->GetPrototype();
        // Cleared before the notice goes out, so an observer that asks IsContractAvailable is no
        // longer held back by the tutorial.
        decorator->SetIsWaitingForTutorialState(ETutorialState::None);
        RaiseChanged(decorator, before);
        Notify<IContractIsAvailable>(
            [&](IContractIsAvailable& observer) { observer.OnContractIsAvailable(decorator->Id()); });
        RaiseChanged(decorator, before);
    }
}

// Adding and removing.

CContractDecoratorPtr CPlayerDataContractsManager::AddContract(const CContractItemDto& dto) {
    auto item = std::make_shared<CContractItem>(dto);
    // The part and the decorator share this one item, so a cell changed through either is seen
    // through both.
    data->AllContracts.Collection.Add(dto.Id, item);
    return Wrap(std::move(item));
}

CContractDecoratorPtr CPlayerDataContractsManager::AddStoryContract(const CContractItemDto& dto) {
    const CContractDecoratorPtr decorator = AddContract(dto);
    // Wrap does not look at the tutorial, so a new story contract is checked here, as Initialize
    // does for the loaded ones.
    SetIfWaitingForTutorial(*decorator);
    return decorator;
}

CContractDecoratorPtr CPlayerDataContractsManager::AddNewContract(const CContractItemDto& newContract,
                                                                  const std::optional<std::string>& removedContractId) {
    // Wrap needs an id that is not held, so both the decorators and the part are asked before
    // anything changes.
    if (contracts.contains(newContract.Id) || data->AllContracts.Collection.Contains(newContract.Id)) {
        Platform::Log::Error("Contract '{0}' still exists, therefore will be not added", newContract.Id);
        return nullptr;
    }
    if (std::ranges::find(contractTypes, newContract.Type) == contractTypes.end()) {
        Platform::Log::Error("Unknown contract type, not implemented!");
        return nullptr;
    }
    const CContractDecoratorPtr decorator =
        newContract.Type == EContractType::Story ? AddStoryContract(newContract) : AddContract(newContract);
    TryScheduleNotificationOnContractIsUnlocked(decorator);
    // A contract for a region beyond the last one seen is held and timed like the others, but its
    // arrival is not announced.
    if (progress->LastRegionSeen() >= newContract.Region) {
        Notify<IContractAdded>(
            [&](IContractAdded& observer) { observer.OnContractAdded(newContract.Id, removedContractId); });
        RaiseChanged(decorator, decorator->GetPrototype());
    }
    return decorator;
}

void CPlayerDataContractsManager::AddNewContracts(const CContractItemsDto& newContracts,
                                                  const std::optional<std::string>& previouslyCompletedContract) {
    bool first = true;
    for (const CContractItemDto& dto : newContracts.Collection) {
        // A story contract is matched by its story and not by its id. The next task that
        // RequestCollectContractRewards has already generated is therefore not added again when
        // the response lists that story, and neither is a story finished on the client. The other
        // types are matched by id.
        const bool wanted = dto.Type == EContractType::Story
                                ? !GetStoryContract(dto.ContractStoryContext.Story) &&
                                      !IsStoryContractFinished(dto.ContractStoryContext.Story)
                                : !contracts.contains(dto.Id);
        if (!wanted)
            continue;
        // The flag falls only when a contract was really added. If the first of three entries is
        // already held and the second is new, the second is announced as the one that takes the
        // completed contract's place.
        if (AddNewContract(dto, first ? previouslyCompletedContract : std::nullopt))
            first = false;
    }
    // Comes from the message and not from the loop, so entries passed over as already held do not
    // lower it.
    data->AllContracts.ServerItemsCount = newContracts.TotalCollectionLenght;
}

void CPlayerDataContractsManager::RemoveContract(const std::string& id, bool skipped) {
    if (const CContractDecoratorPtr decorator = GetContract(id))
        RemoveContract(decorator, skipped);
}

// Takes the contract out of the part and both decorator containers, then tells the observers. With
// skipped it is not counted, not marked as finished and not reported through OnContractFinished.
// The decorator must be the caller's own pointer and not a reference into contracts or
// contractsByType, because those entries are erased while it is still read.
void CPlayerDataContractsManager::RemoveContract(const CContractDecoratorPtr& decorator, bool skipped) {
    const std::string id = decorator->Id();
    if (!contracts.contains(id)) {
        Platform::Log::Error("Unable to remove player contract with Id '{0}' that player doesn't posses", id);
        return;
    }
    if (!skipped)
        ++data->TotalFinishedContractsCount.LocalValue;
    data->AllContracts.Collection.Remove(id);
    contracts.erase(id);
    std::erase(contractsByType[decorator->Contract->Type], decorator);
    // Has to come before the notifications: it puts a finished story on record, and the unlock
    // controller reads that record in OnContractFinished. It runs whatever skipped says, so a
    // story contract must not be removed as skipped.
    if (decorator->Contract->Type == EContractType::Story)
        OnStoryTaskRemoved(*decorator);
    // Set before the observers are told, so in OnContractRemoved they can tell a collected
    // contract from a dropped one.
    if (!skipped)
        decorator->SetContractFinished();
    RaiseChanged(decorator, decorator->GetPrototype());
    Notify<IContractRemoved>([&](IContractRemoved& observer) { observer.OnContractRemoved(decorator); });
    const CContractStoryContextItem& story = decorator->Contract->ContractStoryContext;
    if (story.Story == EStoryContract::Region1_ChcemicalAccident && screens)
        screens->RequestTrackingConsentIfUndetermined();
    // The permission is queued only after a story's first task, and only for a story that the
    // config marks for it.
    if (story.Task == 1 &&
        CConfigStatic::MenuTriggers().IsReadyToTrigger(story.Story, EMenuTriggers::PermitNotifications) && screens)
        screens->QueueNotificationPermission();
    if (!skipped)
        Notify<IContractFinished>([&](IContractFinished& observer) { observer.OnContractFinished(decorator); });
}

void CPlayerDataContractsManager::OnStoryTaskRemoved(const CPlayerDataContractDecorator& decorator) {
    const CContractStoryContextItem& story = decorator.Contract->ContractStoryContext;
    const CConfigStaticStoryContractItem* row = Stories().GetStoryContract(story.Story);
    if (!row)
        return;
    // A next task above 0 means that the story goes on, so it is not put on record and the
    // region's share stays as it is.
    if (row->GetNextTask(story.Task) > 0) {
        if (story.Story == EStoryContract::Region1_ChcemicalAccident && row->GetNextTask(story.Task) == 2)
            CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollectChemicalAccidentAContract);
        return;
    }
    // Adds the share of one story, so a region of four stories goes from 0.75 to 1. The clamp
    // catches float sums that end slightly above 1.
    if (CRegionStoryCompleteness* region = &regionCompleteness[decorator.Contract->Region])
        region->RegionCompleteness = std::clamp(region->RegionCompleteness + region->SingleContractPortion, 0.0f, 1.0f);
    // From here on IsStoryContractFinished holds for this story. The unlocking of its followers
    // and the building paid out in PayRewards both depend on that.
    data->FinishedStoryContracts.Collection.push_back(story.Story);
    switch (story.Story) {
    case EStoryContract::Region1_IronOreMineFix:
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollectIronOreMineFixContract);
        break;
    case EStoryContract::Region1_CoalForWaterPurifier:
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollectCoalForWaterPurifierBContract);
        break;
    case EStoryContract::Region1_IronOreForAChemicalPlant:
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollectIronOreForAChemicalPlantContract);
        break;
    case EStoryContract::Region1_ChcemicalAccident:
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollectChemicalAccidentBContract);
        break;
    default: break;
    }
}

void CPlayerDataContractsManager::OnLeagueClaim(const CContractsDto& dto) {
    // RemoveContract takes the contracts out of the live list, so the loop needs this copy. It
    // also keeps the decorators alive for OnLeagueContractsRemoved.
    const std::vector<CContractDecoratorPtr> removed = GetContractsByType(EContractType::League);
    std::vector<std::string> ids;
    for (const CContractDecoratorPtr& old : removed) {
        ids.push_back(old->Id());
        // Removed as skipped, so the finished count does not rise here; it is taken from the dto
        // at the end.
        RemoveContract(old, true);
        // The server's count moves along with the change: one down for each contract removed here,
        // one up for each league contract in the dto.
        --data->AllContracts.ServerItemsCount;
    }
    // What was on its way to them is spent: the trips end with the season, as the server ended them at the claim.
    if (dispatchers)
        dispatchers->EndTripsTo(ids);
    // Called between the two halves, when the old league contracts and their trips are gone and
    // those from the dto have not been added.
    OnLeagueContractsRemoved.Invoke(removed);
    for (const CContractItemDto& contract : dto.Contracts)
        if (contract.Type == EContractType::League) {
            AddNewContract(contract, std::nullopt);
            ++data->AllContracts.ServerItemsCount;
        }
    data->TotalFinishedContractsCount.UpdateValue(dto.CompletedContractsCount, EPlayerDataType::All);
}

// Delivery.

void CPlayerDataContractsManager::AddMaterialBeingTransportedForContract(const std::string& id, int amount) {
    const CContractDecoratorPtr decorator = GetContract(id);
    if (!decorator)
        return;
    const CContractDataPrototype before = decorator->GetPrototype();
    CContractItem& item = *decorator->Contract;
    // Only the local value moves. With 100 at first and 60 remaining, a booking of 25 leaves 35,
    // and observers hear the total of 65 and not the 25. The caller must keep amount within what
    // remains.
    item.RemainingMaterialAmount.LocalValue -= amount;
    const int carried = item.InitialMaterialAmount - item.RemainingMaterialAmount.LocalValue;
    Notify<IContractMaterialChanged>(
        [&](IContractMaterialChanged& observer) { observer.OnContractMaterialChanged(id, carried); });
    RaiseChanged(decorator, before);
}

void CPlayerDataContractsManager::UpdateContractRemainingMaterialAmount(const std::string& id, int remaining,
                                                                        EPlayerDataType dataType) {
    // An empty id stands for no contract, and an id that is no longer held is passed over quietly.
    // Observers are not told of the new amount here.
    if (id.empty())
        return;
    if (const CContractDecoratorPtr decorator = GetContract(id, true))
        decorator->Contract->RemainingMaterialAmount.UpdateValue(remaining, dataType);
}

void CPlayerDataContractsManager::NotifyContractIsFullyTransported(const std::string& id) {
    const CContractDecoratorPtr decorator = GetContract(id);
    // Delivery is tested again here, so this may be called after any arrival: while another load
    // is on its way or something remains, nothing happens.
    if (!decorator || !IsContractFullyTransported(*decorator))
        return;
    // This one walks the live list: observers must not come or go from inside it.
    for (IContractsBase* observer : onContractsChangeObservers)
        if (auto* target = dynamic_cast<IContractFullyTransported*>(observer))
            target->OnContractFullyTransported(id);
    // Set after the round, so inside OnContractFullyTransported the flag can still be false. The
    // snapshot below does not carry it.
    decorator->SetFullyTransported();
    RaiseChanged(decorator, decorator->GetPrototype());
}

// Collecting.

bool CPlayerDataContractsManager::RequestCollectContractRewards(const std::string& contractId,
                                                                const CRewardsParticleSource& rewardsParticleSource) {
    // False means that no contract was removed, nothing was paid and nothing was sent. Once the
    // checks have passed, removal and payment happen at once, without waiting for the server, so a
    // new condition has to be tested up here.
    const CContractDecoratorPtr decorator = GetContract(contractId);
    if (!decorator) {
        Platform::Log::Error("Attempt to collect rewards from contract that player doesn't own");
        return false;
    }
    if (decorator->Contract->RemainingMaterialAmount.LocalValue != 0) {
        Platform::Log::Error("Contract is not finished yet: {0}", decorator->Contract->ToString());
        return false;
    }
    // Nothing remains to send, but the server pays only once every load has arrived and the contract is open.
    if ((dispatchers && dispatchers->IsDispatcherAssignedTo(contractId)) || Now() < decorator->Contract->UnlockTime) {
        Platform::Log::Error("Contract is not delivered yet: {0}", decorator->Contract->ToString());
        return false;
    }
    // The server refuses a league contract once the season is locked; paying it here first would leave the
    // client ahead of the server.
    if (decorator->Contract->Type == EContractType::League && league && league->IsLeagueLocked()) {
        Platform::Log::Warning("League contract collected after the league locked: {0}", decorator->Id());
        return false;
    }
    if (dispatchers)
        dispatchers->SetUpdateTimer();
    // The local decorator keeps the item alive, so this reference stays valid after RemoveContract
    // has dropped it from the containers.
    const CContractItem& item = *decorator->Contract;
    const CConfigStaticStoryContractItem* story =
        item.Type == EContractType::Story ? Stories().GetStoryContract(item.ContractStoryContext.Story) : nullptr;
    // Only the last task of a story whose final reward names a vehicle takes the path with the
    // showcase.
    const bool finalVehicle = story && story->FinalReward && story->FinalReward->VehicleId != EVehicleId::None &&
                              item.ContractStoryContext.Task == story->GetLastTask();
    // Removal has to come before payment: PayRewards unlocks the story's building only if the
    // story already counts as finished.
    RemoveContract(decorator, false);
    PayRewards(*decorator, rewardsParticleSource);
    if (finalVehicle) {
        if (screens)
            screens->PlayClaimContractSound();
        const EVehicleId vehicle = story->FinalReward->VehicleId;
        // This was the last task, so no new contract is named. The callback holds the decorator,
        // because the contract can no longer be found by id when the response comes.
        hits->Hit(CHitCollectContractRequest{.ContractId = contractId, .NewContractId = std::nullopt}, true)
            .SuccessCallback({this,
                              [this, vehicle, collected = decorator](const CHitCollectContractResponse& response) {
                                  OnCollectResponse(response, *collected);
                                  if (!screens)
                                      return;
                                  // Only the vehicle itself is confirmed: while another reward is revealed, that
                                  // one stays for its own showcase.
                                  std::shared_ptr<CPlayerQueuedReward> reward =
                                      response.QueuedRewards && response.QueuedRewards->QueuedReward &&
                                              response.QueuedRewards->QueuedReward->Vehicle == vehicle
                                          ? std::make_shared<CPlayerQueuedReward>(*response.QueuedRewards->QueuedReward)
                                          : nullptr;
                                  // Without a matching reward the showcase still runs;
                                  // ClaimFinalVehicle then gets null and does nothing.
                                  screens->ShowFinalRewardVehicle(
                                      vehicle, progress->HighestUnlockedRegion(),
                                      {this, [this, reward] { ClaimFinalVehicle(reward); }});
                              }})
            .Go();
        return true;
    }
    std::optional<std::string> newContractId;
    // The next task is made on the client, so it is there before the server answers, and its id
    // goes out with the request. For other types, and after the last task, newContractId stays
    // empty.
    if (story && story->GetNextTask(item.ContractStoryContext.Task) >= 1) {
        const CStoryContractTemplate next = CConfigStaticStoryContractBase::GenerateStoryContract(
            CServerData::GetUidShort(), *story, story->GetNextTask(item.ContractStoryContext.Task));
        newContractId = next.Id;
        AddNewContracts({.TotalCollectionLenght = 1, .Collection = {CContractItemDto::FromStoryTemplate(next)}},
                        contractId);
    }
    hits->Hit(CHitCollectContractRequest{.ContractId = contractId, .NewContractId = newContractId}, false)
        .SuccessCallback({this,
                          [this, collected = decorator](const CHitCollectContractResponse& response) {
                              OnCollectResponse(response, *collected);
                          }})
        .Go();
    return true;
}

void CPlayerDataContractsManager::ClaimFinalVehicle(const std::shared_ptr<CPlayerQueuedReward>& reward) {
    if (!reward)
        return;
    // A vehicle that the player owns already comes as the server's compensation, which the showcase does not pay.
    for (const SCurrency& currency : reward->CurrencyCompensation)
        currencies->AddCurrencyAmount(currency);
    if (queuedRewards)
        queuedRewards->ConfirmReward(reward);
}

void CPlayerDataContractsManager::PayRewards(const CPlayerDataContractDecorator& decorator,
                                             const CRewardsParticleSource& sources) {
    const CContractItem& item = *decorator.Contract;
    const CContractRewardsItem& rewards = item.Rewards;
    if (rewards.GetXp() > 0)
        progress->AddXp(rewards.GetXp(), sources.XpParticleSource);
    if (rewards.GetLeaguePoints() > 0 && league)
        league->AddPoints(rewards.GetLeaguePoints(), sources.LpParticleSource);
    // A currency without a particle source of its own gets a default one, whereas a material below
    // falls back to the gacha item source. The missing source does not stop the payment.
    for (const SCurrency& currency : rewards.GetAllCurrencyRewards()) {
        const auto source = sources.CurrencyParticleSources.find(currency.Id);
        currencies->AddCurrencyAmount(currency.Id, currency.Value,
                                      source == sources.CurrencyParticleSources.end() ? CParticleSource{}
                                                                                      : source->second);
    }
    for (const SMaterial& material : rewards.GetMaterialRewards()) {
        const auto source = sources.MaterialParticleSources.find(material.Id);
        if (materials)
            materials->AddMaterial(material.Id, material.Value,
                                   source == sources.MaterialParticleSources.end() ? sources.GachaItemParticleSource
                                                                                   : source->second);
    }
    const EStoryContract story = item.ContractStoryContext.Story;
    // The building belongs to the story as a whole, so collecting an earlier task does not unlock
    // it.
    if (item.Type == EContractType::Story && IsStoryContractFinished(story))
        if (const CConfigStaticStoryContractFinalReward* reward = Stories().GetFinalReward(story);
            reward && reward->WorldBuilding != EWorldBuildingId::None && worldBuildings)
            worldBuildings->UnlockWorldBuilding(reward->WorldBuilding);
}

void CPlayerDataContractsManager::OnCollectResponse(const CHitCollectContractResponse& response,
                                                    const CPlayerDataContractDecorator& collected) {
    if (response.PlayerProgress)
        progress->UpdatePlayerProgress(*response.PlayerProgress, EPlayerDataType::Remote);
    if (pityGacha)
        pityGacha->SyncPityGacha(response.PityGachaInfo.get());
    // When the sync returns false, the counts, the new contracts and the analytics are all left
    // out. Progress and the gacha state above have been taken over by then.
    if (!modifiedData->SyncData(response.ModifiedData))
        return;
    data->FinishedStoryContracts.ServerItemsCount = response.CompletedStoryContractsCount;
    data->TotalFinishedContractsCount.UpdateValue(response.CompletedContractsCount, EPlayerDataType::Remote);
    if (response.NewContracts)
        AddNewContracts(*response.NewContracts, response.ModifiedContractId);
    const CContractItem& item = *collected.Contract;
    // The contract has left the containers, so the reports draw on the decorator that the callback
    // kept. A story's task is reported each time, the story itself only when the task was its
    // last.
    switch (item.Type) {
    case EContractType::Story:
        CAnalytics::StoryContractTaskFinish(item.ContractStoryContext.Story, item.ContractStoryContext.Task);
        if (IsStoryContractFinished(item.ContractStoryContext.Story))
            CAnalytics::StoryContractFinish(item.ContractStoryContext.Story);
        break;
    case EContractType::Casual: CAnalytics::CasualContractFinish(item.ContractPosition); break;
    case EContractType::Vip: CAnalytics::VipContractFinish(item.ContractPosition); break;
    case EContractType::League: CAnalytics::LeagueContractFinish(item.ContractPosition); break;
    default: break;
    }
}

// Discarding.

bool CPlayerDataContractsManager::IsNextDiscardFree() const {
    // With a stored time of 700 the discard is not free at 699 and is free at 700.
    return Now() >= data->NextFreeDiscardTime.LocalValue;
}

int64_t CPlayerDataContractsManager::GetRemainingTimeUntilFreeDiscard() const {
    // With a stored time of 700 this gives 60 at 640 and stays at 0 from 700 on.
    return std::max<int64_t>(0, data->NextFreeDiscardTime.LocalValue - Now());
}

bool CPlayerDataContractsManager::RequestContractSkip(const std::string& contractId, bool adUsed, bool hcUsed,
                                                      CParticleSource hcParticleExplosionSource) {
    // Looked up first: a contract that is gone by now is neither paid for nor removed.
    const CContractDecoratorPtr decorator = GetContract(contractId);
    // A story task is never skipped, and one that is all sent or being delivered is collected instead.
    if (!decorator || decorator->Contract->Type == EContractType::Story ||
        decorator->Contract->RemainingMaterialAmount.LocalValue == 0 ||
        (dispatchers && dispatchers->IsDispatcherAssignedTo(contractId)))
        return false;
    CHitDiscardContractRequest request;
    request.ContractId = contractId;
    request.UseAd = adUsed;
    request.UseHardCurrency = hcUsed;
    // Read once, so the bonus is judged at the same moment from which the next free discard is
    // counted.
    const int64_t clientTime = Now();
    // With both flags set, the hard currency is what pays. The refusals in these branches come
    // before anything is spent or removed.
    if (hcUsed) {
        if (currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < discardPrice)
            return false;
        currencies->SpendCurrency(ECurrency::HardCurrency, discardPrice, hcParticleExplosionSource);
        if (challenges)
            challenges->AddChallengeProgress(EChallengeId::UseAnySpeedup, 1);
    } else if (adUsed) {
        // The advert itself counts as watched where it ends, as every rewarded advert does.
        if (challenges)
            challenges->AddChallengeProgress(EChallengeId::UseAnySpeedup, 1);
    } else {
        if (!IsNextDiscardFree())
            return false;
        // A weekend's faster discard brings the next one sooner, as the server counts it from the same time.
        const std::optional<int64_t> faster =
            discardBonus ? discardBonus->FasterDiscardSeconds(clientTime) : std::nullopt;
        // Only a free discard moves the time here; the other two leave it to the response. At 1000
        // a bonus of 600 makes the next one free at 1600, and without a bonus the cooldown from
        // the config is added instead. Setting it now holds back a second free discard while the
        // request is under way.
        data->NextFreeDiscardTime.UpdateValue(clientTime + faster.value_or(FreeDiscardCoolDown()),
                                              EPlayerDataType::Local);
    }
    const CContractItem& item = *decorator->Contract;
    CAnalytics::ClientDiscardContract(item.Type, item.Rarity, item.Region, item.InitialMaterialAmount,
                                      item.MaterialToTransport, item.Rewards.ToString());
    // Removed as skipped, so the finished count does not rise and OnContractFinished is not
    // called. The local decorator keeps the contract alive until the end.
    RemoveContract(decorator, true);
    storyProgression->IncreaseProgress(EStoryProgressionRequirement::DiscardContract, 1);
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::DiscardContract, 1);
    hits->Hit(std::move(request), false).SuccessCallback({this, &CPlayerDataContractsManager::OnDiscardResponse}).Go();
    return true;
}

void CPlayerDataContractsManager::OnDiscardResponse(const CHitDiscardContractResponse& response) {
    // When the sync returns false, the new contracts, the discard time and the report are all left
    // out.
    if (!modifiedData->SyncData(response.ModifiedDataDto))
        return;
    if (response.NewContracts) {
        const std::vector<CContractItemDto>& added = response.NewContracts->Item;
        if (!response.DiscardedContractId && !added.empty())
            Platform::Log::Error("New contract:{0} after discard has no associated discarded contract ID!",
                                 added.front().Id);
        bool first = true;
        for (const CContractItemDto& dto : added) {
            AddNewContract(dto, first ? response.DiscardedContractId : std::nullopt);
            // Only the first entry of the list can name the discarded contract as replaced. Unlike
            // in AddNewContracts, the flag falls even if that entry was not added.
            first = false;
        }
        data->AllContracts.ServerItemsCount = response.NewContracts->TotalCollectionLenght;
    }
    // Stands outside the block above, since the time is taken over even when the response brings
    // no new contract. It may differ from the one that the client worked out for itself.
    data->NextFreeDiscardTime.UpdateValue(response.NextDiscardTime, EPlayerDataType::Remote);
    CAnalytics::DiscardContract(response.SkippedContractType);
}

// Seen marks.

void CPlayerDataContractsManager::RequestSetContractAsSeen(const std::string& id) {
    const CContractDecoratorPtr decorator = GetContract(id, true);
    // The local mark is set below before the request goes out, so calling this again while the
    // answer is pending sends nothing more.
    if (!decorator || decorator->Contract->SeenContract.LocalValue)
        return;
    const CContractDataPrototype before = decorator->GetPrototype();
    decorator->Contract->SeenContract.UpdateValue(true, EPlayerDataType::Local);
    CHitContractsSeenRequest request;
    request.SeenContracts = {id};
    hits->Hit(std::move(request), false).SuccessCallback({this, &CPlayerDataContractsManager::OnSeenResponse}).Go();
    Notify<IContractSeen>([&](IContractSeen& observer) { observer.OnContractSeen(id); });
    RaiseChanged(decorator, before);
}

// Only the remote value is confirmed; observers already heard when the local one changed.
// Contracts removed in the meantime are passed over quietly.
void CPlayerDataContractsManager::OnSeenResponse(const CHitContractsSeenResponse& response) {
    for (const std::string& id : response.Contracts)
        if (const CContractDecoratorPtr decorator = GetContract(id, true))
            decorator->Contract->SeenContract.UpdateValue(true, EPlayerDataType::Remote);
}

// Serves both directions. Local marks the intro, raises the change and sends a hit, while other
// data types only store the value. OnSeenIntroResponse comes back through here with Remote, so the
// early return is what keeps an answer from sending another request.
void CPlayerDataContractsManager::SetContractIntroAsSeen(const std::string& id, EPlayerDataType dataType) {
    const CContractDecoratorPtr decorator = GetContract(id, true);
    if (!decorator)
        return;
    const CContractDataPrototype before = decorator->GetPrototype();
    decorator->Contract->SeenIntro.UpdateValue(true, dataType);
    if (dataType != EPlayerDataType::Local)
        return;
    RaiseChanged(decorator, before);
    hits->Hit(CHitContractsSeenIntroRequest{.Contracts = {id}}, false)
        .SuccessCallback({this, &CPlayerDataContractsManager::OnSeenIntroResponse})
        .Go();
}

void CPlayerDataContractsManager::OnSeenIntroResponse(const CHitContractsSeenIntroResponse& response) {
    for (const std::string& id : response.Contracts)
        SetContractIntroAsSeen(id, EPlayerDataType::Remote);
}

}  // namespace Brinmoor
