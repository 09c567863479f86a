/// What client and server both know of crate openings: the ids that tie a drawn reward to an item on the turntable,
/// what a screw item pays, the pity count, the screw box's cycle and the turn that brings the reward to the front.
#pragma once

#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/RewardSizes.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/protocol/dto/Rewards.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

namespace ServerData {

struct CCrateRules {
    /// A crate kind's count of openings until a legendary vehicle is certain, when it starts and after each legendary.
    static constexpr int SpinsToGuaranteedLegendary = 10;
    /// Pedestals on a turntable, and the degrees between two of them.
    static constexpr int WheelItemCount = 12;
    static constexpr int SegmentAngle = 30;

    /// Only a vehicle crate that can pay a legendary counts its openings toward one: a crate without legendaries
    /// would otherwise be made to pay a vehicle that it does not hold.
    static bool CountsPity(ERewardId crate);
    /// The opening with this count left pays a legendary.
    static bool PityForcesLegendary(int remaining) { return remaining <= 1; }
    /// The count after an opening: it starts again after a legendary, and stays at 1 while the region's wheel has
    /// none to give.
    static int PityAfterOpening(int remaining, bool legendary) {
        return legendary ? SpinsToGuaranteedLegendary : std::max(1, remaining - 1);
    }

    /// A screw's item id: its size, plus ten times its rarity's flag (a rare L screw is 43).
    static int32_t ScrewId(ERarity rarity, EScrewSize size) { return int32_t(size) + 10 * int32_t(rarity); }
    /// A special item's id: its size, plus ten times each material's place (from 1) times its number above the
    /// first special material. The order of the materials counts.
    static int32_t SpecialItemId(ESpecialItemSize size, std::span<const EMaterialId> materials);

    /// The id of the item that a revealed reward stops the wheel on: its vehicle's; else, for screws of a size, the
    /// screw's id by the rarity of their currency; else the id of its first special item; else 0, which no item has.
    static int32_t RewardItemId(EVehicleId vehicle, ECurrency screws, EScrewSize screwSize, ESpecialItemSize itemSize,
                                std::span<const EMaterialId> itemMaterials);

    /// What a screw item of a box pays: the base for the box, rarity and region, times the size's factor in single
    /// precision, rounded down, as the wheel shows it. None for a crate that is no screw box.
    static std::optional<int> ScrewReward(ERewardId box, ERarity rarity, EScrewSize size, ERegion region);
    static int ScrewCount(int base, float sizeFactor);

    /// A rarity's chance as the wheel shows it: in whole percent, a half rounded up (0.125 shows 13).
    static int DropChancePercent(double chance);

    /// A compensation amount that a weekend bonus raised, split into the amount before the bonus, rounded half up,
    /// and what the bonus added (30 at a bonus of 0.5 is 20 and 10). Without a bonus all of it is the first part.
    struct SCompensationSplit {
        int base = 0;
        int bonus = 0;
        bool operator==(const SCompensationSplit&) const = default;
    };
    static SCompensationSplit SplitCompensation(int amount, std::optional<float> bonus);
    /// The compensation that the weekend's bonus on taking vehicles apart raises by its share; the split above takes
    /// it back apart.
    static int BoostedCompensation(int amount, std::optional<float> bonus);

    /// The degrees that the final spin turns: `rounds` passes through the whole list of `itemCount` items, onto the
    /// reward's item, to `offset` degrees inside its segment. A reward that is not on the wheel (no index) stops on
    /// the middle item, so that the spin still ends and the reward is still shown.
    static float RequiredRotation(std::optional<int> rewardIndex, int middleIndex, int itemCount, int rounds,
                                  float segmentRotation, float offset);
};

/// The free screw box: free, then one for an advert, then a cooldown after which it is free again.
struct CScrewBoxRules {
    enum class EClaim { Free, Advert };

    /// The state as it stands at `now`: a cooldown that has run out is free.
    static EScrewBoxState StateAt(const CStoreScrewBoxDto& box, int64_t now);
    /// How a purchase of the product is paid in the box's state at `now`: the free box's product while it is free,
    /// either box's product for an advert while it waits for one; none otherwise, and then nothing is given.
    static std::optional<EClaim> ClaimFor(const CStoreScrewBoxDto& box, EProductId product, int64_t now);
    /// The box after a claim at `now`: waiting for an advert after the free one, else cooling down from `now`.
    static CStoreScrewBoxDto AfterClaim(const CStoreScrewBoxDto& box, EClaim claim, int64_t now);
};

}  // namespace ServerData
