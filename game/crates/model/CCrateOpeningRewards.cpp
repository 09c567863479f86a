/*
 * Turns opened crates into requests to the server and changes of the player's data. A dynamic
 * reward goes out as a hit, whose response updates the pity counts first and then passes to the
 * queued rewards manager. A revealed reward is added by crate type as materials, currencies or
 * vehicles, and confirmed afterwards. Particle sources are matched to amounts by position.
 * `Construct` must come before the claims, which use every collaborator but `materials` unchecked.
 */
#include "game/crates/model/CCrateOpeningRewards.h"

#include "game/core/model/CServerHits.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/messages/Rewards.h"

namespace Brinmoor {

using namespace ServerData;

namespace {

/// The i-th reward flies from the i-th source, or from none when there are fewer.
CParticleSource SourceOf(std::span<const CParticleSource> sources, size_t index) {
    return index < sources.size() ? sources[index] : CParticleSource();
}

}  // namespace

// Only addresses are kept, so the collaborators must outlive their use here. `materials` may stay
// null; special items then add nothing.
void CCrateOpeningRewards::Construct(SCollaborators collaborators) {
    hits = &collaborators.hits;
    currencies = &collaborators.currencies;
    vehicles = &collaborators.vehicles;
    queuedRewards = &collaborators.queuedRewards;
    pityGatcha = &collaborators.pityGatcha;
    materials = collaborators.materials;
}

void CCrateOpeningRewards::ClaimDynamicReward(const CPlayerDataQueuedDynamicReward& reward, ERegion region) {
    CHitClaimDynamicRewardRequest request;
    request.RewardGuid = reward.Guid;
    request.Region = region;
    hits->Hit(std::move(request), false).SuccessCallback({this, &CCrateOpeningRewards::OnDynamicRewardClaimed}).Go();
}

void CCrateOpeningRewards::OnDynamicRewardClaimed(const CHitClaimDynamicRewardResponse& response) {
    // The pity counts are brought up to date first, so whatever `HandlePurchase` sets off already
    // reads the new figures.
    pityGatcha->Sync(response.PityGachaInfo.get());
    queuedRewards->HandlePurchase(response, true);
}

void CCrateOpeningRewards::ClaimQueuedReward(ECrateOpeningType type, ERewardId rewardId,
                                             const std::shared_ptr<CPlayerQueuedReward>& reward,
                                             std::span<const CParticleSource> sources) {
    // The order matters: a null or already confirmed reward stops here, and confirmation is sent
    // only after the reward has been added.
    if (reward && AddQueuedReward(type, rewardId, *reward, sources))
        queuedRewards->ConfirmReward(reward);
}

bool CCrateOpeningRewards::AddQueuedReward(ECrateOpeningType type, ERewardId rewardId,
                                           const CPlayerQueuedReward& reward,
                                           std::span<const CParticleSource> sources) {
    if (reward.IsConfirmed)
        return false;  // given already
    switch (type) {
    case ECrateOpeningType::SpecialItem:
        if (!reward.SpecialItems.empty() && materials) {
            // The index runs over the materials of the first special item, so its second material
            // takes `sources[1]`.
            size_t index = 0;
            for (const CSpecialItemMaterial& material : reward.SpecialItems.front().Materials)
                materials->AddMaterial(material.MaterialId, material.Count, SourceOf(sources, index++));
        }
        break;
    case ECrateOpeningType::Screw: AddCurrencies(reward.CurrencyRewards, sources); break;
    case ECrateOpeningType::Vehicle: AddVehicle(rewardId, reward, sources); break;
    default: break;
    }
    // True means that the reward was not confirmed before, not that an amount was added: types
    // without a case end here too.
    return true;
}

void CCrateOpeningRewards::AddVehicle(ERewardId rewardId, const CPlayerQueuedReward& reward,
                                      std::span<const CParticleSource> sources) {
    // Compensation is tested first, since it replaces the vehicle altogether. Next, a shard crate
    // adds one shard per claim, and any other crate adds the whole vehicle unless the player has
    // it.
    if (!reward.CurrencyCompensation.empty())
        AddCurrencies(reward.CurrencyCompensation, sources);  // the server turned a vehicle owned already into these
    else if (CConfigStatic::Rewards().IsRewardUsingShardSystem(rewardId))
        vehicles->AddVehicleShard(reward.Vehicle, reward.Region);
    else if (!vehicles->ContainsVehicle(reward.Vehicle))
        vehicles->AddVehicle(reward.Vehicle, reward.Region);
}

void CCrateOpeningRewards::ClaimSingleVehicle(EVehicleId vehicle, std::span<const SCurrency> compensation,
                                              std::span<const CParticleSource> sources) {
    // Ownership is checked at the moment of the claim, so exactly one of vehicle and compensation
    // is given.
    if (!vehicles->ContainsVehicle(vehicle))
        vehicles->AddVehicle(vehicle, ERegion::None);
    else
        AddCurrencies(compensation, sources);
}

void CCrateOpeningRewards::AddCurrencies(std::span<const SCurrency> amounts, std::span<const CParticleSource> sources) {
    for (size_t i = 0; i < amounts.size(); ++i)
        currencies->AddCurrencyAmount(amounts[i], SourceOf(sources, i));
}

EVehicleGlassState CCrateOpeningRewards::GetVehicleGlassState(EVehicleId vehicle, ERewardId crate) const {
    if (vehicles->ContainsVehicle(vehicle))
        return EVehicleGlassState::None;
    if (!CConfigStatic::Rewards().IsRewardUsingShardSystem(crate))
        return EVehicleGlassState::Full;
    const int shards = vehicles->GetVehicleShards(vehicle);
    // The cast relies on the order of the enum's values: 1 shard gives 2, `ThreeQuarters`, and 3
    // shards give 4, `OneQuarter`. With 0 shards, or more than 3, the picture is full glass.
    return shards >= 1 && shards <= 3 ? EVehicleGlassState(shards + 1) : EVehicleGlassState::Full;
}

}  // namespace Brinmoor
