/*
 * Keeps the player's queue of waste containers and pays out the one whose turn it is. The queue
 * comes from a snapshot or from new day data, and a count of finished containers doubles as the
 * index of the current one, so claiming and discarding both move it forward. A claim changes the
 * local copies at once and then sends the request; the server's answer later updates the same
 * queue and may append another container. A second count holds the containers already given out,
 * and the spawning checks weigh both counts against the queue, the player's level and the advert
 * uses left.
 */
#include "game/world/model/CPlayerDataWasteContainers.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"
#include "serverdata/rules/CWasteRules.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

CWasteContainerItem::CWasteContainerItem(const CWasteContainerDto& dto)
    : ClaimTime(dto.ClaimTime),
      ContainerRewardsId(dto.ContainerRewardsId),
      FinalRewardId(dto.FinalRewardId),
      IsAdFree(dto.IsAdFree) {}

// Both flags are ignored: the item is consistent only if all four fields are.
bool CWasteContainerItem::IsConsistent(bool, bool) const {
    return ClaimTime.IsConsistent() && ContainerRewardsId.IsConsistent() && FinalRewardId.IsConsistent() &&
           IsAdFree.IsConsistent();
}

std::string CWasteContainerItem::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "ContainerRewardsId", ContainerRewardsId.LocalValue, "ClaimTime",
                       ClaimTime.LocalValue);
}

CPlayerDataWasteContainers::CPlayerDataWasteContainers(const CWasteContainersDto* dto) : ContainerRewards(0, {}) {
    if (dto)
        SetData(*dto);
}

void CPlayerDataWasteContainers::SetData(const CWasteContainersDto& dto) {
    std::vector<CWasteContainerItem> items;
    // Leaves room for at least ten, since the server's answers append to this list later.
    items.reserve(std::max(initialCapacity, dto.Containers.size()));
    for (const CWasteContainerDto& container : dto.Containers)
        items.emplace_back(container);
    // Replaces the whole list, so a reference obtained earlier from GetCurrentReward no longer
    // holds.
    ContainerRewards.Collection = std::move(items);
    ContainerRewards.ServerItemsCount = static_cast<int>(dto.Containers.size());
}

void CPlayerDataWasteContainers::UpdateData(const CWasteContainerDto* modifiedContainer,
                                            const CWasteContainerDto* newContainer, EPlayerDataType type) {
    std::vector<CWasteContainerItem>& items = ContainerRewards.Collection;
    // A missing record or an index outside the list is ignored, and of a valid record only the
    // claim time is taken.
    if (modifiedContainer && modifiedContainer->ContainerIndex >= 0 &&
        modifiedContainer->ContainerIndex < std::ssize(items))
        items[static_cast<size_t>(modifiedContainer->ContainerIndex)].ClaimTime.UpdateValue(
            modifiedContainer->ClaimTime, type);
    if (newContainer) {
        // Appending keeps the existing positions, so the index of the current container stays
        // right. The server count has to grow together with the list.
        items.emplace_back(*newContainer);
        ++ContainerRewards.ServerItemsCount;
    }
}

bool Walk(const CWalk& walk, const CPlayerDataWasteContainers& part) {
    for (const CWasteContainerItem& item : part.ContainerRewards.Collection) {
        const std::string owner = item.ToString();
        if (!walk.Cell("ClaimTime", item.ClaimTime, owner) ||
            !walk.Cell("ContainerRewardsId", item.ContainerRewardsId, owner) ||
            !walk.Cell("FinalRewardId", item.FinalRewardId, owner) || !walk.Cell("IsAdFree", item.IsAdFree, owner))
            return false;
    }
    return walk.Cell("ContainerRewards", part.ContainerRewards, "CPlayerDataWasteContainers");
}

// Must run before any method that uses a collaborator. Only pointers are kept, so the
// collaborators must outlive the manager.
void CPlayerDataWasteContainersManager::Construct(SCollaborators collaborators) {
    hits = &collaborators.hits;
    currencies = &collaborators.currencies;
    materials = &collaborators.materials;
    modifiedDataHandler = &collaborators.modifiedDataHandler;
    progress = &collaborators.progress;
    peers = &collaborators.peers;
    feedback = collaborators.feedback;
}

int64_t CPlayerDataWasteContainersManager::Now() const {
    return hits->ServerTime().EpochTime;
}

// Counts the containers with a claim time and adds them to the running count, so that count must
// be zero beforehand for the result to be a valid index. With five containers, the first two of
// them claimed, it goes from 0 to 2, and index 2 is the current one.
void CPlayerDataWasteContainersManager::InitClaimedContainers() {
    ContainersClaimedOrDiscarded +=
        static_cast<int>(std::ranges::count_if(data->ContainerRewards.Collection, [](const CWasteContainerItem& item) {
            return item.ClaimTime.LocalValue > 0;
        }));
}

void CPlayerDataWasteContainersManager::SyncData(const CWasteContainersDto& dto) {
    data->SetData(dto);
    InitClaimedContainers();
}

// Day data without a containers section leaves the queue and the counts as they are.
void CPlayerDataWasteContainersManager::SyncDayData(const CTransportUserInfoComplement& dayData) {
    if (dayData.ContainersDto)
        SyncData(*dayData.ContainersDto);
}

bool CPlayerDataWasteContainersManager::IsAdForWasteContainerAvailable() const {
    const std::optional<int> remaining = peers->ContainerAdRemainingUses();
    if (!remaining)
        return false;  // no record: the advert is not offered at all
    // Containers already out each reserve one use: with 3 uses left and 2 active another is
    // allowed, with 3 active it is not.
    return *remaining == -1 || ContainersActive < *remaining;
}

bool CPlayerDataWasteContainersManager::MeetsCriteriaToSpawnContainer() const {
    // Active containers are already spoken for: with 5 in the queue, 3 done and 2 active, 5 < 5
    // fails and nothing more is spawned.
    return ContainersClaimedOrDiscarded + ContainersActive < ContainerCount() &&
           progress->Level() >= CConfigStaticWasteContainer::RequiredPlayerLevel &&
           ContainersActive < CConfigStaticWasteContainer::MaxActiveWasteContainers && IsAdForWasteContainerAvailable();
}

const CWasteContainerItem& CPlayerDataWasteContainersManager::GetCurrentReward() const {
    return data->ContainerRewards.Collection.at(static_cast<size_t>(ContainersClaimedOrDiscarded));
}

bool CPlayerDataWasteContainersManager::IsAnyContainerClaimedLastHour() const {
    const int64_t now = Now();
    // An unclaimed container has claim time 0, which lies far more than an hour back, so it does
    // not match.
    return std::ranges::any_of(data->ContainerRewards.Collection, [now](const CWasteContainerItem& item) {
        return now - item.ClaimTime.LocalValue < CPlayerDataWasteDumpsManager::secondsPerHour;
    });
}

void CPlayerDataWasteContainersManager::Credit(const CWasteContainerItem& container, CParticleSource source) {
    const CConfigStaticWasteContainerRewardConfig* preset =
        CConfigStatic::WasteContainer().GetReward(container.ContainerRewardsId.LocalValue);
    // An unknown reward is logged by the table and pays nothing; the claim itself still counts.
    const CConfigStaticWasteContainerReward* reward =
        preset ? preset->GetReward(container.FinalRewardId.LocalValue) : nullptr;
    if (!preset)
        Platform::Log::Error("No container reward with Id:{0} found", container.ContainerRewardsId.LocalValue);
    if (!reward)
        return;
    // One amount, scaled by the highest unlocked region, serves both the material and the
    // currency; a reward that names both pays it twice, once in each.
    const int amount = reward->GetRewardValue(progress->HighestUnlockedRegion());
    if (reward->Material.Id != EMaterialId::None)
        materials->AddMaterial(reward->Material.Id, amount, source);
    if (reward->Currency.Id != ECurrency::None) {
        PlayCurrencySound(feedback, reward->Currency.Id);
        currencies->AddCurrencyAmount(reward->Currency.Id, amount, source);
    }
}

bool CPlayerDataWasteContainersManager::RequestClaimReward(bool isSkipped, CParticleSource particlesSource,
                                                           std::string_view analyticsSpawnPositionName) {
    if (ContainersLeft() <= 0) {
        Platform::Log::Error("No waste container is left to claim");
        return false;
    }
    CHitClaimWasteContainerRequest request;
    // The index is taken before the count moves on below, so the request names the container being
    // claimed.
    request.ContainerIndex = ContainersClaimedOrDiscarded;
    request.IsSkipped = isSkipped;
    CBaseRequestData::Stamp(request);
    CWasteContainerItem& current = data->ContainerRewards.Collection[static_cast<size_t>(ContainersClaimedOrDiscarded)];
    // A discarded container pays nothing, uses no advert view and does not raise the progress
    // count, yet it still advances the queue.
    if (!isSkipped) {
        Credit(current, particlesSource);
        if (ServerData::CWasteRules::ContainerNeedsAdvert(current.IsAdFree.LocalValue, peers->ContainersCanBeFree()))
            peers->MarkContainerAdUsed();
        progress->IncrementClaimedContainersCount();
    }
    // The stamped request time is used, so the local claim time equals the one sent. Being above
    // 0, it marks the container as done for a later recount.
    current.ClaimTime.LocalValue = request.ClientTime;
    ++ContainersClaimedOrDiscarded;
    --ContainersActive;
    // Built here as an owned string, because the view passed in may be gone when the answer
    // arrives.
    const std::string position = fmt::format("{0}_{1}", peers->GameModeName(), analyticsSpawnPositionName);
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this, isSkipped, position](const CHitClaimWasteContainerResponse& response) {
                              // The queue takes the answer before the delta is applied, so a
                              // refused delta skips only the analytics event.
                              data->UpdateData(response.ModifiedContainer.get(), response.NewContainer.get(),
                                               EPlayerDataType::Remote);
                              if (!modifiedDataHandler->SyncData(response.ModifiedDataDto))
                                  return;
                              if (!isSkipped && response.ModifiedContainer)
                                  CAnalytics::YellowContainerClaimRewardedPreset(
                                      response.ModifiedContainer->ContainerRewardsId, position);
                          }})
        .Go();
    return true;
}

// Clears the counts but keeps the list, so index 0 is current again until claimed containers are
// recounted.
void CPlayerDataWasteContainersManager::OnContainersReset() {
    ContainersClaimedOrDiscarded = 0;
    ContainersActive = 0;
}

}  // namespace Brinmoor
