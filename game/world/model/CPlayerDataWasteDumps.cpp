/*
 * Holds the day's list of dump rewards, hands them out in order and counts how many heaps were
 * generated within the hour. The server's list lands in CPlayerDataWasteDumps, and the manager
 * wraps each entry in a decorator that points into that list, so the decorators must be rebuilt
 * whenever the list is replaced; SyncData does both. A claim is paid and marked locally at once,
 * then sent as a hit, and the response later brings the server's claim time. Construct must run
 * before anything that needs the time or claims a reward.
 */
#include "game/world/model/CPlayerDataWasteDumps.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/world/CConfigStaticWasteDump.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

namespace {

std::vector<CWasteDumpItem> ItemsOf(const CWasteDumpsDto& dto) {
    std::vector<CWasteDumpItem> items;
    items.reserve(dto.Rewards.size());
    for (const CWasteDumpDto& reward : dto.Rewards)
        items.emplace_back(reward);
    return items;
}

}  // namespace

void PlayCurrencySound(IWasteFeedback* feedback, ECurrency currency) {
    if (feedback && (currency == ECurrency::HardCurrency || currency == ECurrency::SoftCurrency))
        feedback->PlayCurrencySound(currency);
}

CWasteDumpItem::CWasteDumpItem(const CWasteDumpDto& dto)
    : Index(dto.Index),
      ClaimTime(dto.ClaimTime),
      Reward{dto.Reward.CurrencyId, dto.Reward.Material, dto.Reward.RewardValue} {}

// Reward holds plain values with no LocalValue of their own, so only the two tracked cells are
// asked; both flags are ignored.
bool CWasteDumpItem::IsConsistent(bool, bool) const {
    return Index.IsConsistent() && ClaimTime.IsConsistent();
}

// A dump with index 3 and no claim reads "Index: 3, ClaimTime: 0".
std::string CWasteDumpItem::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Index", Index.LocalValue, "ClaimTime", ClaimTime.LocalValue);
}

CPlayerDataWasteDumps::CPlayerDataWasteDumps(const CWasteDumpsDto* dto) : Rewards(0, {}) {
    if (dto)
        UpdateData(*dto, EPlayerDataType::All);
}

void CPlayerDataWasteDumps::UpdateData(const CWasteDumpsDto& dto, EPlayerDataType) {
    // Replaces the whole vector, which ends the life of the old items; InitDecorators has to
    // follow before a decorator is used again.
    Rewards.Collection = ItemsOf(dto);
    Rewards.ServerItemsCount = static_cast<int>(dto.Rewards.size());
}

void CPlayerDataWasteDumps::UpdateReward(const CWasteDumpDto& dto, EPlayerDataType type) {
    // The sign is tested before the cast below, which would turn -1 into a huge position.
    if (dto.Index < 0 || dto.Index >= std::ssize(Rewards.Collection))
        return;
    Rewards.Collection[static_cast<size_t>(dto.Index)].ClaimTime.UpdateValue(dto.ClaimTime, type);
}

bool Walk(const CWalk& walk, const CPlayerDataWasteDumps& part) {
    for (const CWasteDumpItem& item : part.Rewards.Collection) {
        const std::string owner = item.ToString();
        if (!walk.Cell("Index", item.Index, owner) || !walk.Cell("ClaimTime", item.ClaimTime, owner))
            return false;
    }
    return walk.Cell("Rewards", part.Rewards, "CPlayerDataWasteDumps");
}

// Keeps addresses only, so the collaborators must outlive their use here. The last three may be
// null and are tested before use.
void CPlayerDataWasteDumpsManager::Construct(SCollaborators collaborators) {
    hits = &collaborators.hits;
    currencies = &collaborators.currencies;
    materials = &collaborators.materials;
    modifiedDataHandler = &collaborators.modifiedDataHandler;
    progress = &collaborators.progress;
    challenges = collaborators.challenges;
    storyProgression = collaborators.storyProgression;
    feedback = collaborators.feedback;
}

int64_t CPlayerDataWasteDumpsManager::Now() const {
    return hits->ServerTime().EpochTime;
}

void CPlayerDataWasteDumpsManager::InitDecorators() {
    rewards.clear();
    for (CWasteDumpItem& item : data->Rewards.Collection) {
        rewards.emplace_back(item);
        // The item carries no generation time, so its claim time stands in for one.
        if (item.ClaimTime.LocalValue > 0)
            generationTimes.push_back(item.ClaimTime.LocalValue);
    }
}

void CPlayerDataWasteDumpsManager::SyncData(const CWasteDumpsDto& dto) {
    data->UpdateData(dto, EPlayerDataType::All);
    InitDecorators();
}

void CPlayerDataWasteDumpsManager::SyncDayData(const CTransportUserInfoComplement& dayData) {
    // Without a dump section the current list and its decorators stay as they are.
    if (dayData.WasteDumpsDto)
        SyncData(*dayData.WasteDumpsDto);
}

// The pointer leads into `rewards` and is good only until InitDecorators rebuilds that vector.
CPlayerDataWasteDumpDecorator* CPlayerDataWasteDumpsManager::GetReward(int rewardIndex) {
    if (rewardIndex < 0 || rewardIndex >= RewardCount()) {
        Platform::Log::Error("Reward index is out of bounds!");
        return nullptr;
    }
    return &rewards[static_cast<size_t>(rewardIndex)];
}

int CPlayerDataWasteDumpsManager::GetRewardsGeneratedLastHour() const {
    const int64_t now = Now();
    // An age of exactly one hour no longer counts: with now at 10000, a time of 6401 (age 3599) is
    // counted and 6400 (age 3600) is not.
    return static_cast<int>(
        std::ranges::count_if(generationTimes, [now](int64_t time) { return now - time < secondsPerHour; }));
}

int CPlayerDataWasteDumpsManager::GetRemainingWasteDumpsTimeDependent() const {
    // With 10 rewards and 8 generated, 2 are free; if the hour still allows 5 the answer is 2, and
    // if it allows 1 the answer is 1. The floor of 0 covers an hour that already holds more times
    // than the limit.
    const int budget = std::max(0, CConfigStaticWasteDump::MaxWasteDumpsPerHour - GetRewardsGeneratedLastHour());
    return std::min(FreeWasteDumps(), budget);
}

bool CPlayerDataWasteDumpsManager::IsAnyWasteDumpClaimedLastHour() const {
    const int64_t now = Now();
    return std::ranges::any_of(rewards, [now](const CPlayerDataWasteDumpDecorator& reward) {
        // An unclaimed dump has claim time 0, so its age is the whole epoch time and falls far
        // outside the hour.
        return now - reward.Data->ClaimTime.LocalValue < secondsPerHour;
    });
}

int CPlayerDataWasteDumpsManager::GetRewardsClaimed() const {
    return static_cast<int>(std::ranges::count_if(rewards, &CPlayerDataWasteDumpDecorator::IsClaimed));
}

bool CPlayerDataWasteDumpsManager::TryGetNextRewardIndex(int& index) const {
    const auto free = std::ranges::find_if_not(rewards, &CPlayerDataWasteDumpDecorator::IsClaimed);
    if (free == rewards.end()) {
        index = 0;
        Platform::Log::Error("Free waste dump reward not found");
        return false;
    }
    index = static_cast<int>(free - rewards.begin());
    return true;
}

bool CPlayerDataWasteDumpsManager::RequestClaimReward(CParticleSource particleSource) {
    int index = 0;
    if (!TryGetNextRewardIndex(index))
        return false;
    CHitClaimWasteDumpRequest request;
    request.WasteDumpIndex = index;
    CBaseRequestData::Stamp(request);
    // The index was just found in `rewards`, so GetReward cannot return null here.
    CPlayerDataWasteDumpDecorator& dump = *GetReward(index);
    const CWasteDumpReward& reward = dump.Data->Reward;
    // Material is looked at first: a reward that names both a material and a currency pays the
    // material only.
    if (reward.Material != EMaterialId::None) {
        // An exact fit is accepted: 95 stored plus 5 is not above a capacity of 100, while 96 plus
        // 5 is refused. The test comes before any change, so a refused dump stays unclaimed and is
        // offered again by the next call.
        if (materials->GetTotalMaterialsAmount() + reward.Value > materials->WarehouseMaxCapacity()) {
            if (feedback)
                feedback->ShowWarehouseFull();
            return false;
        }
        materials->AddMaterial(reward.Material, reward.Value, particleSource);
    } else if (reward.CurrencyId != ECurrency::None) {
        PlayCurrencySound(feedback, reward.CurrencyId);
        currencies->AddCurrencyAmount(reward.CurrencyId, reward.Value, particleSource);
    }
    // Sets the local value only. It is read from the request before the request is moved into the
    // hit, and it makes the next claim skip this dump without waiting for the server.
    dump.SetClaimed(request.ClientTime);
    --ActiveWasteDumps;
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::RemoveWasteDump, 1);
    if (storyProgression)
        storyProgression->AddRequirementProgress(EStoryProgressionRequirement::ClearWasteDumps, 1);
    progress->IncrementWasteDumpsCount();
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this](const CHitClaimWasteDumpResponse& response) {
                              // When SyncData reports failure, the claim time from the server is
                              // not stored and the claim is not reported to analytics.
                              if (!modifiedDataHandler->SyncData(response.ModifiedDataDto))
                                  return;
                              if (response.ModifiedDump)
                                  data->UpdateReward(*response.ModifiedDump, EPlayerDataType::Remote);
                              CAnalytics::WastDumpRewardClaim();
                          }})
        .Go();
    return true;
}

void CPlayerDataWasteDumpsManager::OnProcessingRewardStart(CDumpObject dump, bool inCity) {
    std::set<CDumpObject>& clicked = inCity ? clickedInCity : clickedInWorld;
    // insert tells whether the pointer was new, so repeated clicks on one heap report a single
    // start. City and world heaps are kept in separate sets.
    if (clicked.insert(dump).second)
        CAnalytics::WastDumpRemoveStart();
}

// Forgetting the pointer lets a heap object that is used again be reported anew. Erasing one that
// was never clicked does nothing.
void CPlayerDataWasteDumpsManager::OnWasteDumpCollected(CDumpObject dump, bool inCity) {
    (inCity ? clickedInCity : clickedInWorld).erase(dump);
}

// The rewards and their claim times stay; with no generation times left, FreeWasteDumps equals the
// full number of rewards.
void CPlayerDataWasteDumpsManager::OnWasteDumpsReset() {
    clickedInCity.clear();
    clickedInWorld.clear();
    generationTimes.clear();
    ActiveWasteDumps = 0;
}

}  // namespace Brinmoor
