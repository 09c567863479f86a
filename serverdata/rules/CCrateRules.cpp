/*
 * Holds the arithmetic and decisions around crates: item ids, screw amounts, compensation, the
 * rotation to a reward, and the claim cycle of the screw box. The functions keep no state; they
 * work from their arguments and the static config. The screw box goes from free to an advert claim
 * to a cooldown and back to free, with `StateAt` reading the state, `ClaimFor` judging a claim and
 * `AfterClaim` returning the next record for the caller to keep.
 */
#include "serverdata/rules/CCrateRules.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"

namespace ServerData {

bool CCrateRules::CountsPity(ERewardId crate) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    const auto* vehicles = rewards.IsRewardDefined(crate) ? rewards.Get<CRewardGeneratedVehicle>(crate) : nullptr;
    // A legendary entry with a drop chance of 0 does not count.
    return vehicles && std::ranges::any_of(vehicles->sortedRarities, [](const SGeneratedRarity& rarity) {
               return rarity.rarity == ERarity::Legendary && rarity.dropChance > 0;
           });
}

int32_t CCrateRules::SpecialItemId(ESpecialItemSize size, std::span<const EMaterialId> materials) {
    int32_t id = int32_t(size);
    // Each material adds its distance from `Wrench`, weighted by its place, so order matters:
    // distances 1 and 2 add 10 + 40 = 50, while 2 and 1 add 20 + 20 = 40. An empty list leaves the
    // bare size number.
    for (size_t place = 0; place < materials.size(); ++place)
        id += 10 * int32_t(place + 1) * (int32_t(materials[place]) - int32_t(EMaterialId::Wrench));
    return id;
}

// The first part that is set decides, in the order vehicle, screws, special item; 0 means that
// none gives an id. Once a screw size is set, a currency without a rarity gives 0 and the item is
// not tried.
int32_t CCrateRules::RewardItemId(EVehicleId vehicle, ECurrency screws, EScrewSize screwSize, ESpecialItemSize itemSize,
                                  std::span<const EMaterialId> itemMaterials) {
    if (vehicle != EVehicleId::None)
        return int32_t(vehicle);
    if (screwSize != EScrewSize::None) {
        const ERarity rarity = CConfigStaticScrew::GetScrewRarity(screws);
        return rarity == ERarity::None ? 0 : ScrewId(rarity, screwSize);
    }
    if (itemSize != ESpecialItemSize::None)
        return SpecialItemId(itemSize, itemMaterials);
    return 0;
}

std::optional<int> CCrateRules::ScrewReward(ERewardId box, ERarity rarity, EScrewSize size, ERegion region) {
    EScrewMultiplier purpose = EScrewMultiplier::None;
    if (box == ERewardId::ScrewBox)
        purpose = EScrewMultiplier::ShopScrewsBox;
    else if (box == ERewardId::AdvancedScrewBox)
        purpose = EScrewMultiplier::ShopBigScrewsBox;
    else
        return std::nullopt;
    const CConfigStaticScrew& screws = CConfigStatic::Screw();
    return ScrewCount(screws.GetBaseNumberOfScrewsForRewards(rarity, region, purpose),
                      screws.GetScrewSizeToMultiplier(size));
}

int CCrateRules::ScrewCount(int base, float sizeFactor) {
    // Rounds down: a base of 5 at a factor of 1.5 gives 7.
    return CMath::FloorToInt(sizeFactor * static_cast<float>(base));
}

int CCrateRules::DropChancePercent(double chance) {
    // Rounding matters because 0.29 * 100 falls just below 29 in floating point, and truncating
    // would show 28.
    return CMath::RoundToInt(chance * 100);
}

CCrateRules::SCompensationSplit CCrateRules::SplitCompensation(int amount, std::optional<float> bonus) {
    if (!bonus)
        return {amount, 0};
    // `amount` already includes the bonus. With 100 and a bonus of 0.5 the base is 67 and the rest
    // 33; taking the rest by subtraction keeps the sum exact whatever the rounding.
    const int base = CMath::RoundToInt(static_cast<float>(amount) / (*bonus + 1));
    return {base, amount - base};
}

int CCrateRules::BoostedCompensation(int amount, std::optional<float> bonus) {
    return bonus ? CMath::RoundToInt(static_cast<float>(amount) * (*bonus + 1)) : amount;
}

float CCrateRules::RequiredRotation(std::optional<int> rewardIndex, int middleIndex, int itemCount, int rounds,
                                    float segmentRotation, float offset) {
    int index = rewardIndex.value_or(middleIndex);
    // A reward before the middle is reached one lap later, which keeps the wheel turning forward.
    // With middle 2, 8 items and index 1, the index becomes 9, so 7 segments; 3 rounds add 24,
    // making 31 segments in all.
    if (index < middleIndex)
        index += itemCount;
    const int whole = (index - middleIndex) * SegmentAngle + itemCount * rounds * SegmentAngle;
    return offset + (static_cast<float>(whole) - segmentRotation);
}

EScrewBoxState CScrewBoxRules::StateAt(const CStoreScrewBoxDto& box, int64_t now) {
    // The cooldown is over at the very second of `NextAvailableTime`. The stored state stays
    // `OnCooldown`, so callers need this method to see the box as free.
    if (box.State == EScrewBoxState::OnCooldown && now >= box.NextAvailableTime)
        return EScrewBoxState::Free;
    return box.State;
}

std::optional<CScrewBoxRules::EClaim> CScrewBoxRules::ClaimFor(const CStoreScrewBoxDto& box, EProductId product,
                                                               int64_t now) {
    switch (StateAt(box, now)) {
    case EScrewBoxState::Free:
        if (product == EProductId::ScrewBox)
            return EClaim::Free;
        return std::nullopt;
    case EScrewBoxState::ForAd:
        // Which of the two the advert pays for is the client's choice by a remote value that it does not send.
        if (product == EProductId::ScrewBox || product == EProductId::ScrewBox2)
            return EClaim::Advert;
        return std::nullopt;
    default: return std::nullopt;
    }
}

CStoreScrewBoxDto CScrewBoxRules::AfterClaim(const CStoreScrewBoxDto& box, EClaim claim, int64_t now) {
    // The free claim leaves the time as it was, as the client's prediction does.
    if (claim == EClaim::Free)
        return {.State = EScrewBoxState::ForAd, .NextAvailableTime = box.NextAvailableTime};
    // The wait counts from this claim, not from the earlier time. `StateAt` reads the time only
    // during a cooldown, so the old value kept after a free claim has no effect there.
    return {.State = EScrewBoxState::OnCooldown,
            .NextAvailableTime = now + CConfigStaticRewards::DelayBetweenScrewBoxesInSecs};
}

}  // namespace ServerData
