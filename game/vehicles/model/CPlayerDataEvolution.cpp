/*
 * Runs the workshop merges that turn evolution items into items one tier higher. The client checks
 * and pays, changes its own data at once and then sends the request; the response later brings in
 * the server's values. A running merge is kept twice: as a data item in `RunningMerges`, and as a
 * decorator over that item which adds a state, a timer and a change event. `Initialize` builds
 * decorators for merges already in the data, a start adds both and a claim removes both, with the
 * workshop's guid tying them together.
 */
#include "game/vehicles/model/CPlayerDataEvolution.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/CServerHits.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/rules/CVehicleRules.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

int CEvolutionItemToStars::GetStars(EMaterialId materialId) {
    const int id = int(materialId);
    if (id < int(EMaterialId::PlaneEngine1) || id > int(EMaterialId::TrainAxle5))
        return 0;
    // The ids run in groups of five, one for each star count. The first id gives 0 % 5 + 1 = 1,
    // the fifth gives 5 and the sixth starts again at 1, so the enum values must stay contiguous
    // and in star order.
    return (id - int(EMaterialId::PlaneEngine1)) % 5 + 1;
}

void CEvolutionMergeItem::UpdateData(const CPlayerDataEvolutionItemMergeDto& dto, EPlayerDataType dataType) {
    CompletionTime.UpdateValue(dto.CompletionTime, dataType);
    WorkshopGuid.UpdateValue(dto.WorkshopGuid, dataType);
    EvolutionItem.UpdateValue(dto.MaterialId, dataType);
}

bool CEvolutionMergeItem::TryUpdate(const CPlayerDataEvolutionItemMergeDto& dto, EPlayerDataType dataType) {
    if (WorkshopGuid.LocalValue != dto.WorkshopGuid)
        return false;
    UpdateData(dto, dataType);
    return true;
}

void CPlayerDataEvolution::RemoveMerge(int workshopGuid) {
    auto& merges = RunningMerges.Collection;
    // The first match is enough, since the start request allows one merge per workshop.
    const auto found = std::ranges::find_if(
        merges, [workshopGuid](const auto& merge) { return merge->WorkshopGuid.LocalValue == workshopGuid; });
    if (found == merges.end()) {
        Platform::Log::Error("Running merge item not found for buildingGuid:{0}", workshopGuid);
        return;
    }
    merges.erase(found);
}

void CPlayerDataEvolution::UpdateData(const CPlayerDataEvolutionMergeDto& dto, EPlayerDataType dataType) {
    // `any_of` serves for its early stop: the items are tried until one with the same guid takes
    // the update. This changes values only; a merge in the data transfer object without a match
    // here is passed over, and nothing is added or removed.
    for (const CPlayerDataEvolutionItemMergeDto& merge : dto.RunningMerges)
        (void)std::ranges::any_of(RunningMerges.Collection, [&](const std::shared_ptr<CEvolutionMergeItem>& item) {
            return item->TryUpdate(merge, dataType);
        });
}

bool Walk(const CWalk& walk, const CPlayerDataEvolution& part) {
    constexpr std::string_view owner = "CEvolutionMergeItem";
    // Stops at the first cell whose walk returns false and passes that on; without running merges
    // the result is true.
    return std::ranges::all_of(part.RunningMerges.Collection, [&](const std::shared_ptr<CEvolutionMergeItem>& merge) {
        return walk.Cell("CompletionTime", merge->CompletionTime, owner) &&
               walk.Cell("WorkshopGuid", merge->WorkshopGuid, owner) &&
               walk.Cell("EvolutionItem", merge->EvolutionItem, owner);
    });
}

CPlayerDataEvolutionMergeDecorator::CPlayerDataEvolutionMergeDecorator(std::shared_ptr<CEvolutionMergeItem> item,
                                                                       IPlayerDataTimer& timer,
                                                                       const CServerTime& serverTime)
    : Item(std::move(item)), timer(&timer), serverTime(&serverTime) {
    StartMergeTimer();
}

int64_t CPlayerDataEvolutionMergeDecorator::SecondsLeft() const {
    // Zero or negative once the completion time has been reached.
    return CompletionTime() - serverTime->EpochTime;
}

void CPlayerDataEvolutionMergeDecorator::InitState() {
    currentState = EMergeState::InProgress;
    StartMergeTimer();
}

void CPlayerDataEvolutionMergeDecorator::StartMergeTimer() {
    if (currentState != EMergeState::InProgress)
        return;
    // Each start takes a new number, and a timer's callback acts only while its number still
    // stands. Earlier timers are not removed but fall silent: if one start took 1 and `InitState`
    // then took 2, the first timer finds 2 and does nothing.
    const int start = ++*runningMergeTimer;
    // The callback may outlive the decorator, so it holds the counter weakly and touches `this`
    // only after the lock has succeeded.
    std::weak_ptr<int> running = runningMergeTimer;
    timer->AddTimer(Platform::Unowned([this, running, start] {
                        const std::shared_ptr<int> current = running.lock();  // gone with the decorator
                        if (current && *current == start)
                            InvokeChangeState(EMergeState::Collect);
                    }),
                    float(SecondsLeft()), false);
}

void CPlayerDataEvolutionMergeDecorator::OnSpeedup() {
    // Makes the timer still under way stale, or it would later turn `Done` back into `Collect`.
    ++*runningMergeTimer;
    InvokeChangeState(EMergeState::Done);
}

void CPlayerDataEvolutionMergeDecorator::InvokeChangeState(EMergeState state) {
    // Set before the event, so that listeners reading the state see the new one.
    currentState = state;
    OnChangeState.Invoke(this);
}

void CPlayerDataEvolutionManager::Construct(SCollaborators collaborators) {
    // The first four are references and must outlive the manager. The last four are pointers that
    // may be null, which is tested wherever they are used.
    hits = &collaborators.hits;
    currencies = &collaborators.currencies;
    modifiedDataHandler = &collaborators.modifiedDataHandler;
    globalTimer = &collaborators.globalTimer;
    materials = collaborators.materials;
    city = collaborators.city;
    storyProgression = collaborators.storyProgression;
    challenges = collaborators.challenges;
}

void CPlayerDataEvolutionManager::Initialize() {
    for (const std::shared_ptr<CEvolutionMergeItem>& merge : data->RunningMerges.Collection)
        AddNewDecorator(merge);
}

void CPlayerDataEvolutionManager::Dispose() {
    for (const auto& decorator : evolutionMergeItemDecorators)
        decorator->Dispose();
}

int CPlayerDataEvolutionManager::GetMaterialAmount(EMaterialId material) const {
    return materials ? materials->GetMaterialAmount(material) : 0;
}

bool CPlayerDataEvolutionManager::HaveMaterialToMerge(EMaterialId item) const {
    return GetMaterialAmount(item) >= CConfigStaticMerging::ItemsRequiredToMerge;
}

bool CPlayerDataEvolutionManager::HaveSoftCurrencyToMerge(int stars) const {
    return currencies->GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local) >=
           CConfigStatic::Merging().GetRequiredSoftCurrency(stars);
}

bool CPlayerDataEvolutionManager::HaveCurrencyToSpeedupMerge(int64_t secondsLeft) const {
    return currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) >=
           CConfigStaticMerging::GetSpeedupPrice(secondsLeft);
}

std::shared_ptr<CPlayerDataEvolutionMergeDecorator>
CPlayerDataEvolutionManager::GetRunningMerge(int workshopGuid) const {
    const auto found = std::ranges::find_if(evolutionMergeItemDecorators, [workshopGuid](const auto& decorator) {
        return decorator->WorkshopGuid() == workshopGuid;
    });
    return found == evolutionMergeItemDecorators.end() ? nullptr : *found;
}

std::shared_ptr<CPlayerDataEvolutionMergeDecorator>
CPlayerDataEvolutionManager::TryGetDecorator(int workshopGuid, bool alsoRemove, bool ignoreErrorMessage) {
    std::shared_ptr<CPlayerDataEvolutionMergeDecorator> decorator = GetRunningMerge(workshopGuid);
    if (!decorator && !ignoreErrorMessage)
        Platform::Log::Error("No running merge with building uid:{0} found!", workshopGuid);
    if (decorator && alsoRemove)
        std::erase(evolutionMergeItemDecorators, decorator);
    return decorator;
}

float CPlayerDataEvolutionManager::GetMergingSpeedMultiplier(int workshopGuid) const {
    return CConfigStaticMergingBase::GetMergingSpeedMultiplier(city ? city->GetBuildingLevelOfUid(workshopGuid) : 0);
}

int64_t CPlayerDataEvolutionManager::GetMergingDuration(int workshopGuid, int stars) const {
    // Without a city the building counts as level 0, as it does for the speed multiplier.
    return CVehicleRules::MergingDuration(stars, city ? city->GetBuildingLevelOfUid(workshopGuid) : 0);
}

EMaterialId CPlayerDataEvolutionManager::GetItemThatCanBeMerged() const {
    const CConfigStaticMerging& merging = CConfigStatic::Merging();
    // The first item in the config's order wins. The price depends on the item's stars, so the
    // currency is checked per item; `None` means that nothing can be merged now.
    for (const EMaterialId item : merging.GetEvolutionMaterialsThatCanBeMerged())
        if (HaveMaterialToMerge(item) && HaveSoftCurrencyToMerge(merging.GetStarsCount(item)))
            return item;
    return EMaterialId::None;
}

std::shared_ptr<CPlayerDataEvolutionMergeDecorator>
CPlayerDataEvolutionManager::RequestStartEvolutionItemMerge(int workshopGuid, EMaterialId itemRequiredToMerge) {
    // All checks come before the first change, so a refusal leaves currency, materials and merges
    // as they were. The `||` chain stops at the first failure and logs just that one. The star
    // check has to precede the currency check, which looks the price up by the star count.
    const CConfigStaticMerging& merging = CConfigStatic::Merging();
    const int stars = merging.GetStarsCount(itemRequiredToMerge);
    // A workshop runs one merge at a time; the server would refuse a second after the client had paid for it.
    if (DoErrorMessage(IsMergeRunning(workshopGuid),
                       fmt::format("A merge already runs in the workshop with guid:{0}!", workshopGuid)) ||
        DoErrorMessage(
            stars <= 0 || stars >= CConfigStaticMerging::MaxStarsCount,
            fmt::format("Item required to merge ({0}) is not possible to merge further!", itemRequiredToMerge)) ||
        DoErrorMessage(!HaveMaterialToMerge(itemRequiredToMerge),
                       fmt::format("Not enough evolution items to merge! Item:{0} has:{1}, should have:{2}",
                                   itemRequiredToMerge, GetMaterialAmount(itemRequiredToMerge),
                                   CConfigStaticMerging::ItemsRequiredToMerge)) ||
        DoErrorMessage(!HaveSoftCurrencyToMerge(stars), "Not enough currency to evolve!"))
        return nullptr;
    // Relies on the star check above, as an item at the top star count has no higher tier.
    const EMaterialId itemToEvolve = CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(itemRequiredToMerge);
    currencies->SpendCurrency(ECurrency::SoftCurrency, merging.GetRequiredSoftCurrency(stars));
    if (materials)
        materials->AddMaterial(itemRequiredToMerge, -CConfigStaticMerging::ItemsRequiredToMerge, {});
    // The data gets the item first, and the decorator then takes this function's share by move;
    // the other way round the data would be handed null.
    std::shared_ptr<CEvolutionMergeItem> merge = GetNewMergeItem(workshopGuid, stars, itemToEvolve);
    AddNewRunningMerge(merge);
    std::shared_ptr<CPlayerDataEvolutionMergeDecorator> decorator = AddNewDecorator(std::move(merge));
    CHitStartEvolutionItemMergeRequest request;
    request.BuildingId = workshopGuid;
    // The request names the item that the merge yields, not the one paid in.
    request.MaterialToMerge = itemToEvolve;
    // The answer is not waited for: the caller gets the decorator at once, with the merge already
    // running locally.
    hits->Hit(std::move(request), false)
        .SuccessCallback(Platform::Callback<const CHitStartEvolutionItemMergeResponse&>(
            this,
            [this](const CHitStartEvolutionItemMergeResponse& response) {
                OnMergeResponse(response.ModifiedData, response.RunningMerges);
            }))
        .Go();
    return decorator;
}

void CPlayerDataEvolutionManager::RequestClaimEvolutionItemMerge(int workshopGuid, bool isSpeedUp,
                                                                 CParticleSource rewardItemParticleSource,
                                                                 CParticleSource currencyExplosionOnSpeedup) {
    // This share keeps the decorator alive after `RemoveRunningMerge` takes it off the list, as
    // its item is still read for the reward.
    const std::shared_ptr<CPlayerDataEvolutionMergeDecorator> decorator = TryGetDecorator(workshopGuid, false, false);
    if (DoErrorMessage(!decorator, fmt::format("No running merge with this workshop guid:{0}!", workshopGuid)))
        return;
    if (isSpeedUp) {
        if (DoErrorMessage(!HaveCurrencyToSpeedupMerge(decorator->SecondsLeft()), "Not enough hard currency!"))
            return;
        currencies->SpendCurrency(ECurrency::HardCurrency,
                                  CConfigStaticMerging::GetSpeedupPrice(decorator->SecondsLeft()),
                                  std::move(currencyExplosionOnSpeedup));
        // Comes before the removal below, so a listener that looks the merge up by its guid still
        // finds it.
        decorator->OnSpeedup();
    }
    if (storyProgression)
        storyProgression->AddRequirementProgress(EStoryProgressionRequirement::MergeEvolutionItem, 1);
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::MergeEvolutionItem, 1);
    RemoveRunningMerge(workshopGuid);
    if (materials)
        materials->AddMaterial(decorator->ItemToEvolve(), CConfigStaticMerging::FinalAmountOfItemsAfterMerge,
                               std::move(rewardItemParticleSource));
    CHitClaimEvolutionItemMergeRequest request;
    request.BuildingId = workshopGuid;
    request.IsSpeedup = isSpeedUp;
    hits->Hit(std::move(request), false)
        .SuccessCallback(Platform::Callback<const CHitClaimEvolutionItemMergeResponse&>(
            this,
            [this](const CHitClaimEvolutionItemMergeResponse& response) {
                OnMergeResponse(response.ModifiedData, response.RunningMerges);
            }))
        .Go();
}

std::shared_ptr<CEvolutionMergeItem> CPlayerDataEvolutionManager::GetNewMergeItem(int workshopGuid, int stars,
                                                                                  EMaterialId itemToEvolve) const {
    // Uses the same server time that the decorators count against. At 1000 with a duration of 600
    // the merge ends at 1600, and at 1540 `SecondsLeft` gives 60.
    const int64_t start = hits->ServerTime().EpochTime;
    return std::make_shared<CEvolutionMergeItem>(start + GetMergingDuration(workshopGuid, stars), workshopGuid,
                                                 itemToEvolve);
}

void CPlayerDataEvolutionManager::AddNewRunningMerge(const std::shared_ptr<CEvolutionMergeItem>& merge) {
    data->AddNewMerge(merge);
}

std::shared_ptr<CPlayerDataEvolutionMergeDecorator>
CPlayerDataEvolutionManager::AddNewDecorator(std::shared_ptr<CEvolutionMergeItem> merge) {
    auto decorator =
        std::make_shared<CPlayerDataEvolutionMergeDecorator>(std::move(merge), *globalTimer, hits->ServerTime());
    evolutionMergeItemDecorators.push_back(decorator);
    return decorator;
}

void CPlayerDataEvolutionManager::RemoveRunningMerge(int workshopGuid) {
    // The lookup is told to keep quiet, because `RemoveMerge` logs a missing merge itself.
    TryGetDecorator(workshopGuid, true, true);
    data->RemoveMerge(workshopGuid);
}

// Returns the condition itself, so that checks can be chained inside an `if`; true means that the
// error was logged and the caller has to stop. The message goes in as an argument, so braces in it
// are not read as placeholders.
bool CPlayerDataEvolutionManager::DoErrorMessage(bool condition, std::string_view message) {
    if (condition)
        Platform::Log::Error("{0}", message);
    return condition;
}

void CPlayerDataEvolutionManager::OnMergeResponse(const std::shared_ptr<CModifiedDataDto>& modifiedData,
                                                  const std::shared_ptr<CPlayerDataEvolutionMergeDto>& runningMerges) {
    // A response may come without merges; those it has are written as `Remote` values before the
    // rest of the modified data is synced.
    if (runningMerges)
        data->UpdateData(*runningMerges, EPlayerDataType::Remote);
    (void)modifiedDataHandler->SyncData(modifiedData);
}

}  // namespace Brinmoor
