/*
 * Gathers the items that a crate can show from the static configuration and puts them in the
 * turntable's order. `Build` picks a gathering helper by the crate, sets the flags that describe
 * the list and pads it with `Repeat`. `Arrange` comes after it and works in place on that wheel:
 * it reads those flags, then shuffles, parts equal neighbours and turns the list, in that order,
 * since a later shuffle would undo the other two. Nothing is kept between calls.
 */
#include "serverdata/rules/CCrateWheel.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/rules/CCrateRules.h"

#include <algorithm>

namespace ServerData {
namespace {

constexpr int wheelItems = CCrateRules::WheelItemCount;
/// The copies of each vehicle that a wheel of one rarity carries.
constexpr int copiesPerVehicle = 6;
/// The place of the item that stands on the middle pedestal when the wheel is first shown.
constexpr size_t frontPlace = 5;

// An id that the table lacks still gives an item, with rarity `None`. It can stand on a basic
// box's wheel, while the rarity filter of `Copies` passes it over.
SCrateWheelItem VehicleItem(EVehicleId id, ERegion region) {
    const CConfigStaticVehicleItem* vehicle = CConfigStatic::Vehicles().GetVehicle(id);
    return {.Id = int32_t(id), .Rarity = vehicle ? vehicle->Rarity : ERarity::None, .Vehicle = id, .Region = region};
}

/// The region's vehicles that are not premium, in the table's order, leaving out those not shown.
std::vector<SCrateWheelItem> RegionVehicles(ERegion region, const CCrateWheel::Shown& shown) {
    std::vector<SCrateWheelItem> items;
    for (const EVehicleId id : CConfigStatic::Vehicles().GetVehicles(region, false))
        if (SCrateWheelItem item = VehicleItem(id, region); !shown || shown(item))
            items.push_back(item);
    return items;
}

/// The vehicles of these rarities, walked six times over: A, B, C, A, B, C...
std::vector<SCrateWheelItem> Copies(const std::vector<SCrateWheelItem>& vehicles, ERarity rarity) {
    std::vector<SCrateWheelItem> items;
    // The pass is the outer loop so that the copies of one vehicle stand apart. Three epic
    // vehicles give 18 items; a single one gives 6, which `Repeat` later doubles to 12.
    for (int pass = 0; pass < copiesPerVehicle; ++pass)
        for (const SCrateWheelItem& vehicle : vehicles)
            if (vehicle.Rarity == rarity)
                items.push_back(vehicle);
    return items;
}

/// Each vehicle of the rarities once, by rising rarity, and up to twelve with the further copies in that order.
std::vector<SCrateWheelItem> RarityMix(const std::vector<SCrateWheelItem>& vehicles, ERarity rarities) {
    std::vector<SCrateWheelItem> main;
    std::vector<SCrateWheelItem> spares;
    for (const ERarity rarity :
         {ERarity::Common, ERarity::Uncommon, ERarity::Rare, ERarity::Epic, ERarity::Legendary}) {
        if (!HasAnyFlag(rarities, rarity))
            continue;
        for (const SCrateWheelItem& item : Copies(vehicles, rarity)) {
            const bool first =
                std::ranges::none_of(main, [&](const SCrateWheelItem& kept) { return kept.Id == item.Id; });
            (first ? main : spares).push_back(item);
        }
    }
    // Two rares, an epic and a legendary put 4 items in `main` and 20 in `spares`; 8 are needed,
    // and the first 8 spares are all rares. The comparison comes first because the sizes are
    // unsigned: with more than twelve vehicles the subtraction would wrap.
    const size_t need = main.size() < wheelItems ? wheelItems - main.size() : 0;
    // A lone vehicle has 5 spares for 11 places, so nothing is added here and `Repeat` fills the
    // wheel instead. The check also keeps the end iterator inside `spares`.
    if (need > 0 && spares.size() >= need)
        main.insert(main.end(), spares.begin(), spares.begin() + static_cast<std::ptrdiff_t>(need));
    return main;
}

/// The event's vehicles in turn until twelve stand.
std::vector<SCrateWheelItem> EventVehicles(ELiveEvent event, const CCrateWheel::Shown& shown) {
    std::vector<SCrateWheelItem> vehicles;
    for (const EVehicleId id : CConfigStatic::Rewards().GetLiveEventVehicles(event))
        if (SCrateWheelItem item = VehicleItem(id, ERegion::Region1); !shown || shown(item))
            vehicles.push_back(item);
    std::vector<SCrateWheelItem> items;
    // The test for an empty list keeps the remainder from dividing by zero. Five vehicles go round
    // twice and the first two come a third time; of more than twelve, those past the twelfth get
    // no place.
    for (size_t place = 0; !vehicles.empty() && place < wheelItems; ++place)
        items.push_back(vehicles[place % vehicles.size()]);
    return items;
}

std::vector<SCrateWheelItem> Screws(ERewardId box, const CCrateWheel::Shown& shown) {
    const CConfigStaticScrew& screws = CConfigStatic::Screw();
    std::vector<SCrateWheelItem> items;
    for (const CScrewPattern& pattern :
         box == ERewardId::AdvancedScrewBox ? screws.GetAdvancedScrewBoxItems() : screws.GetScrewBoxItems()) {
        const SCrateWheelItem item{.Id = CCrateRules::ScrewId(pattern.Rarity, pattern.Size),
                                   .Rarity = pattern.Rarity,
                                   .ScrewSize = pattern.Size};
        if (!shown || shown(item))
            items.push_back(item);
    }
    return items;
}

std::vector<SCrateWheelItem> SpecialItems(const CCrateWheel::Shown& shown) {
    std::vector<SCrateWheelItem> items;
    // The loop variable must stay a reference: the item keeps its address, and the address of a
    // copy would dangle after the pass.
    for (const CSpecialItem& special : CConfigStatic::SpecialItem().GetSpecialItemCrateItems()) {
        const SCrateWheelItem item{.Id = CCrateRules::SpecialItemId(special.Size, special.GetMaterialIds()),
                                   .Rarity = CConfigStaticSpecialItem::GetSpecialItemRarity(special.Size),
                                   .SpecialItem = &special};
        if (!shown || shown(item))
            items.push_back(item);
    }
    return items;
}

/// A short list fills the pedestals with whole repeats of itself.
void Repeat(std::vector<SCrateWheelItem>& items) {
    // Fixed before the loop because the list grows inside it: five items end as 15 and are not cut
    // to 12. An empty list stays empty, as adding nothing to it would never end.
    const size_t once = items.size();
    while (once > 0 && items.size() < wheelItems)
        items.insert(items.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(once));
}

}  // namespace

// Compares the number alone, so the id must be of the same sort as the wheel's items: a screw's id
// means nothing on a vehicle wheel.
bool SCrateWheel::Holds(int32_t id) const {
    return std::ranges::count(Items, id, &SCrateWheelItem::Id) > 0;
}

// Tests for equality, not for a shared flag: a mask such as `Rare | Epic` does not find an item
// that is only rare.
bool SCrateWheel::HoldsRarity(ERarity rarity) const {
    return std::ranges::count(Items, rarity, &SCrateWheelItem::Rarity) > 0;
}

// Must name the same crates as the switch in `Build`. A vehicle crate added only there would get
// its items but the kind `None`, and `Arrange` would not turn it to the front.
ECrateWheelKind CCrateWheel::KindOf(ERewardId crate) {
    using enum ERewardId;
    switch (crate) {
    case VehicleBox:
    case AdvancedVehicleBox:
    case SpecialOffer_VehicleCrates:
    case EpicVehicleBox:
    case LegendaryVehicleBox:
    case PremiumVehicleBox:
    case HalloweenBox:
    case ChristmasBox:
    case WinterBox: return ECrateWheelKind::Vehicle;
    case ScrewBox:
    case AdvancedScrewBox: return ECrateWheelKind::Screw;
    case SpecialItemBox: return ECrateWheelKind::SpecialItem;
    default: return ECrateWheelKind::None;
    }
}

SCrateWheel CCrateWheel::Build(ERewardId crate, ERegion region, const Shown& shown) {
    using enum ERewardId;
    SCrateWheel wheel{.Kind = KindOf(crate)};
    switch (crate) {
    case VehicleBox:
    case AdvancedVehicleBox:
    case SpecialOffer_VehicleCrates:
        wheel.Items = RegionVehicles(region, shown);
        wheel.Shuffled = true;
        break;
    case EpicVehicleBox: wheel.Items = Copies(RegionVehicles(region, shown), ERarity::Epic); break;
    case LegendaryVehicleBox: wheel.Items = Copies(RegionVehicles(region, shown), ERarity::Legendary); break;
    case PremiumVehicleBox:
        wheel.Items = RarityMix(RegionVehicles(region, shown), ERarity::Rare | ERarity::Epic | ERarity::Legendary);
        wheel.Shuffled = true;
        wheel.MixedRarities = true;
        break;
    case HalloweenBox:
    case ChristmasBox:
    case WinterBox:
        // Without a generated-vehicle reward for the crate the wheel keeps its kind but has no
        // items, so callers cannot take the kind as proof of a filled wheel.
        if (const auto* box = CConfigStatic::Rewards().Get<CRewardGeneratedVehicle>(crate))
            wheel.Items = EventVehicles(box->EventId, shown);
        break;
    case ScrewBox:
    case AdvancedScrewBox: wheel.Items = Screws(crate, shown); break;
    case SpecialItemBox: wheel.Items = SpecialItems(shown); break;
    default: break;
    }
    Repeat(wheel.Items);
    return wheel;
}

void CCrateWheel::Arrange(SCrateWheel& wheel, const Random& random, const Owned& owned) {
    std::vector<SCrateWheelItem>& items = wheel.Items;
    // Swaps each place, from the last down, with a random one at or before it. `random` must stay
    // below its bound, or the index leaves the list; it is not called for a wheel that is not
    // shuffled.
    if (wheel.Shuffled)
        for (size_t last = items.size(); last > 1; --last)
            std::swap(items[last - 1], items[static_cast<size_t>(random(static_cast<int>(last)))]);
    if (wheel.MixedRarities)
        BreakUpNeighbours(items);
    // Comes last because turning keeps the order just made, while a swap after it could take the
    // chosen vehicle off the front place. Screws and special items keep their table's order.
    if (wheel.Kind == ECrateWheelKind::Vehicle)
        BringToFront(items, owned);
}

void CCrateWheel::BreakUpNeighbours(std::vector<SCrateWheelItem>& items) {
    const size_t count = items.size();
    if (count <= 2)
        return;
    for (size_t i = 0; i + 1 < count; ++i) {
        const int32_t id = items[i].Id;
        if (items[i + 1].Id != id)
            continue;
        // With A A B C D the pair at the start finds its place between B and D, and the swap gives
        // C A B A D. The ends of the list are never chosen as that place, and when there is none
        // the pair stays.
        for (size_t j = 0; j + 2 < count; ++j)
            if (items[j].Id != id && items[j + 2].Id != id) {
                std::swap(items[i], items[j + 1]);
                break;
            }
    }
}

void CCrateWheel::BringToFront(std::vector<SCrateWheelItem>& items, const Owned& owned) {
    const size_t count = items.size();
    if (count == 0)
        return;
    // Starting at common with a strict comparison means that a common vehicle never wins: if
    // nothing better is free, `front` stays 0.
    ERarity best = ERarity::Common;
    size_t front = 0;
    for (size_t i = 0; i < count; ++i) {
        const SCrateWheelItem& item = items[i];
        if (owned && owned(item.Vehicle))
            continue;
        // The first of equal rarity is kept, as only a higher one replaces it. This relies on the
        // enum's values rising with rarity.
        if (int(item.Rarity) > int(best)) {
            best = item.Rarity;
            front = i;
        }
        // Nothing ranks above a legendary, so the search can end. An owned one was skipped above
        // and does not end it.
        if (item.Rarity == ERarity::Legendary)
            break;
    }
    // A second list is needed, since writing in place would overwrite items that are still to be
    // read.
    std::vector<SCrateWheelItem> turned(count);
    // With 12 items and `front` at 8, the last step (i = 11) puts item 8 on place 5, and the first
    // puts item 9 on place 6. Both indexes wrap, so each place is written once.
    for (size_t i = 0; i < count; ++i)
        turned[(i + frontPlace + 1) % count] = items[(front + i + 1) % count];
    items = std::move(turned);
}

}  // namespace ServerData
