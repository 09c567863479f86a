/// The items that stand on a crate's turntable for a region. The server draws only what the wheel holds, and the
/// client builds its pedestals from the same list, so that every spin can stop on the server's reward.
///
/// `Build` gives the items in the tables' order, with the copies that each crate's wheel carries; the client then
/// arranges them for show (`Arrange`): it shuffles the lists that are shuffled with its own unseeded generator, breaks
/// up neighbours of the rarity mix, and turns the list so that the most wanted vehicle stands in front.
#pragma once

#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/RewardSizes.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ServerData {

struct CSpecialItem;

enum class ECrateWheelKind { None, Vehicle, Screw, SpecialItem };

struct SCrateWheelItem {
    /// What ties a drawn reward to the item: the vehicle's id, or the screw's or special item's id of `CCrateRules`.
    int32_t Id = 0;
    ERarity Rarity{};
    EVehicleId Vehicle{};
    /// A vehicle's region on the wheel: the crate's, or the first for the models of an event's crate.
    ERegion Region{};
    EScrewSize ScrewSize{};
    /// Into the special items' table, which lives as long as the configuration.
    const CSpecialItem* SpecialItem = nullptr;

    bool operator==(const SCrateWheelItem&) const = default;
};

struct SCrateWheel {
    ECrateWheelKind Kind = ECrateWheelKind::None;
    /// At least `CCrateRules::WheelItemCount`, or none when the crate has no wheel or the region nothing for it.
    std::vector<SCrateWheelItem> Items;
    /// The client shuffles the list before it is shown.
    bool Shuffled = false;
    /// A mix of rarities, whose neighbours of the same id are broken up after the shuffle.
    bool MixedRarities = false;

    /// Whether an item of this id stands on the wheel.
    bool Holds(int32_t id) const;
    /// Whether an item of this rarity does.
    bool HoldsRarity(ERarity rarity) const;
};

class CCrateWheel {
public:
    /// Whether the item is shown: the client leaves out what it has no model for, as an empty pedestal cannot turn.
    using Shown = std::function<bool(const SCrateWheelItem&)>;
    /// Returns a whole number from 0 below the bound, for the client's shuffle.
    using Random = std::function<int(int bound)>;
    using Owned = std::function<bool(EVehicleId)>;

    static ECrateWheelKind KindOf(ERewardId crate);

    /// The crate's wheel for the region, in the tables' order:
    /// - the basic vehicle boxes: each vehicle of the region that is not premium, once;
    /// - the epic and the legendary box: the region's vehicles of that rarity, six times over;
    /// - the premium box: each of the region's rare, epic and legendary vehicles once, filled up to twelve with
    ///   their further copies;
    /// - an event's box: the event's vehicles in turn, twelve in all;
    /// - a screw box: a screw for each segment of its pattern; the special-item box: its table's items.
    /// Items that are not `shown` are left out, and a list shorter than twelve is repeated whole until it is not.
    static SCrateWheel Build(ERewardId crate, ERegion region, const Shown& shown = {});

    /// Puts the wheel in the order that the turntable shows: shuffled where it is shuffled, neighbours broken up in
    /// a mix, and turned so that the vehicle to show first stands on the sixth place, which is the middle pedestal's.
    static void Arrange(SCrateWheel& wheel, const Random& random, const Owned& owned);

    /// Breaks up neighbours that share an id: the first of such a pair changes places with the first item whose two
    /// neighbours both have other ids. A pair that a swap makes is not looked at again, nor is the pair of the last
    /// and the first item.
    static void BreakUpNeighbours(std::vector<SCrateWheelItem>& items);
    /// Turns the list so that the first vehicle not owned of the best rarity above common (a legendary at best), else
    /// the first item, lands on the sixth place; the items around it keep their order.
    static void BringToFront(std::vector<SCrateWheelItem>& items, const Owned& owned);
};

}  // namespace ServerData
