// Vehicle crates and the reward queue. The server draws a crate's content when it is opened, from the player's seeded
// source: a rarity by the crate's chances, or a legendary once the crate's pity count runs out, then a vehicle of that
// rarity in the region. A vehicle that the player owns already comes as its compensation. The revealed reward stays in
// the queue, and is given, until the client confirms it.

#include "engine/base/CThreadSafeRandom.h"
#include "server/CHitHandlers.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/events/CServerChallenges.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/rules/CCrateRules.h"

#include <algorithm>

namespace LocalServer {
namespace {

bool Owns(const CTransportUserInfoDto& state, EVehicleId id) {
    return std::ranges::count(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id) > 0;
}

CPityGachaRecordDto& PityRecord(CTransportUserInfoDto& state, ERewardId crate) {
    if (!state.PityGacha)
        state.PityGacha = std::make_shared<CPityGachaDto>();
    auto& records = state.PityGacha->Records;
    const auto found = std::ranges::find(records, crate, &CPityGachaRecordDto::Reward);
    if (found != records.end())
        return *found;
    return records.emplace_back(CPityGachaRecordDto{crate, CCrateRules::SpinsToGuaranteedLegendary});
}

/// By the crate's chances; the last rarity takes what rounding leaves over.
ERarity DrawRarity(const CRewardGeneratedVehicle& crate) {
    double roll = OrvelEngine::CThreadSafeRandom::NextDouble();
    for (const SGeneratedRarity& rarity : crate.sortedRarities) {
        if (roll < rarity.dropChance)
            return rarity.rarity;
        roll -= rarity.dropChance;
    }
    return crate.sortedRarities.empty() ? ERarity::None : crate.sortedRarities.back().rarity;
}

/// A vehicle of the rarity in the region, or of the nearest rarity below that the region has.
EVehicleId DrawVehicle(const CRewardGeneratedVehicle& crate, ERarity rarity, ERegion region) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    for (int bit = int(rarity); bit > 0; bit >>= 1) {
        const std::vector<EVehicleId> candidates =
            vehicles.GetVehicles(ERarity(bit), region, ETransportType::All, false, crate.EventId);
        if (!candidates.empty())
            return candidates[size_t(OrvelEngine::CThreadSafeRandom::Next(int(candidates.size())))];
    }
    return EVehicleId::None;
}

/// The content of one opening of `crate` for the region; the pity count moves on.
std::shared_ptr<CPlayerQueuedRewardDto> OpenVehicleCrate(CTransportUserInfoDto& state,
                                                         const CRewardGeneratedVehicle& crate, ERegion region) {
    CPityGachaRecordDto& pity = PityRecord(state, crate.rewardId);
    const ERarity rarity = pity.RemainingSpinsToGuaranteedLegendary <= 1 ? ERarity::Legendary : DrawRarity(crate);
    const EVehicleId vehicle = DrawVehicle(crate, rarity, region);
    if (vehicle == EVehicleId::None)
        return nullptr;
    const bool legendary = CConfigStatic::Vehicles().GetVehicle(vehicle)->Rarity == ERarity::Legendary;
    pity.RemainingSpinsToGuaranteedLegendary =
        legendary ? CCrateRules::SpinsToGuaranteedLegendary : pity.RemainingSpinsToGuaranteedLegendary - 1;
    auto reward = std::make_shared<CPlayerQueuedRewardDto>();
    reward->Vehicle = vehicle;
    reward->Region = region;
    reward->RewardVisual = ERewardVisualId::Crate;
    reward->SourceReward = crate.rewardId;
    if (Owns(state, vehicle))
        reward->CurrencyCompensation = CConfigStatic::Rewards().GetVehicleCurrencyCompensation(vehicle, region);
    return reward;
}

CPlayerQueuedRewardsDto& Queue(CTransportUserInfoDto& state) {
    if (!state.QueuedReward)
        state.QueuedReward = std::make_shared<CPlayerQueuedRewardsDto>();
    return *state.QueuedReward;
}

CHitClaimDynamicRewardResponse ClaimDynamicReward(CRequestContext& context,
                                                  const CHitClaimDynamicRewardRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CPlayerQueuedRewardsDto& queue = Queue(state);
    auto& dynamic = queue.DynamicRewardsInQueue;
    const auto found = std::ranges::find(dynamic, request.RewardGuid, &CPlayerQueuedRewardDynamicDto::Guid);
    // One reward is revealed at a time: the one before must be confirmed first.
    if (found == dynamic.end() || queue.QueuedReward || !state.Progress)
        return session.Refuse<CHitClaimDynamicRewardResponse>(EErrorState::InternalHitError);
    const ERegion region = found->OverrideRegion != ERegion::None ? found->OverrideRegion : request.Region;
    const auto* crate = CConfigStatic::Rewards().Get<CRewardGeneratedVehicle>(found->SourceReward);
    if (!crate || region == ERegion::None || region > state.Progress->HighestUnlockedRegion)
        return session.Refuse<CHitClaimDynamicRewardResponse>(EErrorState::InternalHitError);
    // TODO(shop): dynamic rewards of screw and special-item crates.
    std::shared_ptr<CPlayerQueuedRewardDto> reward = OpenVehicleCrate(state, *crate, region);
    if (!reward)
        return session.Refuse<CHitClaimDynamicRewardResponse>(EErrorState::InternalHitError);
    reward->SourceProduct = found->SourceProduct;
    reward->Guid = found->Guid;
    dynamic.erase(found);
    queue.QueuedReward = reward;
    queue.RewardsInQueue.insert(queue.RewardsInQueue.begin(), reward->Guid);
    CHitClaimDynamicRewardResponse response;
    response.PityGachaInfo = std::make_shared<CPityGachaDto>(CPityGachaDto{{PityRecord(state, crate->rewardId)}});
    response.QueuedRewards = std::make_shared<CPlayerQueuedRewardsDto>(queue);
    response.ModifiedData = session.Finish();
    return response;
}

/// Gives the revealed reward's vehicle: whole, or as a shard of a crate that pays in shards, which obtains it with
/// the last shard needed. A vehicle owned already was compensated when it was drawn.
void GiveVehicle(CPlayerSession& session, const CPlayerQueuedRewardDto& reward) {
    CTransportUserInfoDto& state = session.State();
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(reward.Vehicle);
    if (!item || !reward.CurrencyCompensation.empty() || Owns(state, reward.Vehicle))
        return;
    if (CConfigStatic::Rewards().IsRewardUsingShardSystem(reward.SourceReward)) {
        auto& shards = state.Vehicles->VehicleShards;
        auto shard = std::ranges::find(shards, reward.Vehicle, &CVehicleShardDataDto::VehicleId);
        if (shard == shards.end())
            shard = shards.insert(shards.end(), CVehicleShardDataDto{reward.Vehicle, 0});
        ++shard->ShardsCount;
        session.Delta().VehicleShardsData.push_back(*shard);
        if (shard->ShardsCount < CConfigStaticVehicle::ShardsRequiredToObtainVehicle)
            return;
    }
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    // Stored with its region, as the client stores a vehicle that it obtains.
    const ERegion region = reward.Region != ERegion::None ? reward.Region : item->Region;
    state.Vehicles->Vehicles.push_back({.Id = reward.Vehicle,
                                        .CurrentCapacity = vehicles.GetInitialCapacity(item->Rarity),
                                        .IsOwned = true,
                                        .Reliability = 1,
                                        .OverrideRegion = region});
    session.ChangedVehicle(reward.Vehicle);
    Challenges::Count(session, EChallengeId::ClaimNewVehicle, 1);
}

/// The challenges and story goals that a confirmed reward counts, by the box it came from, as the client counts them.
void CountOpened(CPlayerSession& session, const CPlayerQueuedRewardDto& reward) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    CStoryProgressionCount story(session);
    if (rewards.VehicleBoxes.Contains(reward.SourceReward)) {
        Challenges::Count(session, EChallengeId::OpenVehicleCrate, 1);
        if (reward.RewardVisual == ERewardVisualId::Crate &&
            reward.Region != session.State().Progress->HighestUnlockedRegion)
            story.Add(EStoryProgressionRequirement::OpenCrateFromPreviousRegion, 1);
    }
    if (rewards.BasicVehicleBoxes.Contains(reward.SourceReward)) {
        Challenges::Count(session, EChallengeId::OpenBasicVehicleBox, 1);
        story.Add(EStoryProgressionRequirement::OpenVehicleBox, 1);
    }
    if (rewards.ScrewBoxes.Contains(reward.SourceReward))
        Challenges::Count(session, EChallengeId::OpenAnyBoxOfScrews, 1);
    if (reward.SourceReward == ERewardId::SpecialItemBox)
        story.Add(EStoryProgressionRequirement::OpenSpecialItemBox, 1);
}

CRewardSeenResponse RewardSeen(CRequestContext& context, const CRewardSeenRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CPlayerQueuedRewardsDto& queue = Queue(state);
    if (!queue.QueuedReward || queue.QueuedReward->Guid != request.RewardGuid || !state.Progress)
        return session.Refuse<CRewardSeenResponse>(EErrorState::InternalHitError);
    const CPlayerQueuedRewardDto reward = *queue.QueuedReward;
    CountOpened(session, reward);
    for (const std::vector<SCurrency>* amounts : {&reward.CurrencyRewards, &reward.CurrencyCompensation})
        for (const SCurrency& amount : *amounts)
            if (!session.Credit(amount, ESpendCurrencySource::None, reward.SourceReward))
                return session.Refuse<CRewardSeenResponse>(EErrorState::InternalHitError);
    for (const CPlayerSpecialItemRewardDto& item : reward.SpecialItems)
        for (const CPlayerSpecialItemMaterialDto& material : item.Materials)
            if (!session.AddMaterial({material.MaterialId, material.Count}, ESpendMaterialSource::None))
                return session.Refuse<CRewardSeenResponse>(EErrorState::InternalHitError);
    GiveVehicle(session, reward);
    // TODO(city): buildings of a revealed reward. TODO(dispatch): its dispatchers.
    queue.QueuedReward = nullptr;
    std::erase(queue.RewardsInQueue, reward.Guid);
    CRewardSeenResponse response;
    response.QueuedRewards = std::make_shared<CPlayerQueuedRewardsDto>(queue);
    response.ModifiedDataDto = session.Finish();
    return response;
}

void AddCrateHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitClaimDynamicRewardRequest>(ClaimDynamicReward);
    handlers.Add<CRewardSeenRequest>(RewardSeen);
}
REGISTER_HANDLERS(AddCrateHandlers);

}  // namespace
}  // namespace LocalServer
