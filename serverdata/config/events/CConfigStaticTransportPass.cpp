/*
 * Builds the transport pass presets and picks the one a player gets next. The constructor fills
 * three separate stores: the order of presets, the first premium rewards, and the presets
 * themselves, keyed by id. `GetPassContents` joins the first and the last, walking the order and
 * looking up each preset to compare its unlock level with the player's. The index it returns is
 * meant to come back as `currentPassIndex`, which moves the rotation on.
 */
#include "serverdata/config/events/CConfigStaticTransportPass.h"

#include "engine/base/CDebug.h"

#include <algorithm>

namespace ServerData {

namespace {

using R = ERewardId;

// Names the bare `true` in the item lists below, where it would otherwise be unreadable; leaving
// it out keeps the default.
constexpr bool doubles = true;
// Fills `ShowInCarousel`, the third member of a special reward. Entries without it stay out of the
// carousel.
constexpr bool inCarousel = true;

/// Presets differ only in their last premium item and in the rewards that they pin to tiers.
CConfigStaticTransportPassContent Preset(ETransportPassPreset preset, int unlockLevel, ERewardId lastPremiumItem) {
    // `SpecialRewardsSet` is left empty here for the callers to fill. The parentheses after
    // `std::vector` matter: they ask for a count and a value, which gives five copies of the same
    // extra reward.
    return {
        .UnlockLevel = unlockLevel,
        .PassPreset = preset,
        .TransportPassItemsFree = {{{R::TransportPassSilverCoinsSmall}, doubles},
                                   {{R::TransportPassSoftKeySmall}, doubles},
                                   {{R::TransportPassSoftKeySmall}, doubles},
                                   {{R::TransportPassHardCurrencySmall}, doubles},
                                   {{R::ScrewBox}}},
        .TransportPassItemsPremium = {{{R::TransportPassSilverCoinsBig}},
                                      {{R::TransportPassSoftKeyBig}},
                                      {{R::TransportPassHardCurrencyBig}},
                                      {{R::ScrewBox}},
                                      {{R::AdvancedScrewBox}},
                                      {{lastPremiumItem}}},
        .extraRewards = std::vector(CConfigStaticTransportPass::TransportPassExtraRewardsCount,
                                    R::TransportPass_SilverKeys_ExtraRewards),
    };
}

}  // namespace

const CTransportPassSpecialReward* CTransportPassSpecialRewards::Get(int index) const {
    // Matches on the tier in `Index`, not on the position in the list, so entries may have gaps.
    // If two had the same tier, the first would win.
    const auto found = std::ranges::find(SpecialRewards, index, &CTransportPassSpecialReward::Index);
    return found == SpecialRewards.end() ? nullptr : &*found;
}

auto CConfigStaticTransportPassBase::GetPassContents(int playerLevel, int currentPassIndex) const -> SPassContents {
    // Widened to 64 bits before adding one, so the largest int can't overflow. At level 45 after
    // index 0 (Screws), SpecialItems needs 63 and is skipped, so Vehicles at index 2 comes next.
    SPassContents next = FirstOpenPreset(playerLevel, int64_t{currentPassIndex} + 1);
    // Wraps round to the start when nothing later is open. At level 45 after index 2, this finds
    // Screws again at index 0. The current preset is included too, so a player at level 10, to
    // whom only Vehicles is open, gets it every time.
    if (!next.content)
        next = FirstOpenPreset(playerLevel, 0);
    if (!next.content)
        CDebug::LogError(fmt::format("No preset of the transport pass was found for level {}", playerLevel));
    return next;
}

auto CConfigStaticTransportPassBase::FirstOpenPreset(int playerLevel, int64_t fromIndex) const -> SPassContents {
    // The clamp turns a negative start into 0. A start past the end skips the loop and gives no
    // content.
    for (int64_t index = std::max<int64_t>(fromIndex, 0); index < std::ssize(presetsOrder); ++index) {
        const CConfigStaticTransportPassContent* content = transportPassPresets.GetPreset(presetsOrder[index]);
        // A preset that is listed in the order but was never added is passed over like a locked
        // one.
        if (content && content->UnlockLevel <= playerLevel)
            return {content, static_cast<int>(index)};
    }
    return {};
}

CConfigStaticTransportPass::CConfigStaticTransportPass() {
    // May run before the presets exist, since the order holds only their ids and they are looked
    // up when a pass is requested.
    InitPresetsOrder();
    InitFirstPremiumRewards();
    AddVehiclePassPreset();
    AddVehicleScrewsPreset();
    AddVehicleSpecialItemsPreset();
}

void CConfigStaticTransportPass::InitPresetsOrder() {
    using enum ETransportPassPreset;
    // The position here is the index that `GetPassContents` returns, so reordering the list
    // changes what an index kept by a caller refers to.
    for (const ETransportPassPreset preset : {Screws, SpecialItems, Vehicles})
        AddPresetToOrder(preset);
}

void CConfigStaticTransportPass::InitFirstPremiumRewards() {
    using enum ETransportPassFirstPremiumRewardId;

    // clang-format off
    static constexpr CTransportPassFirstPremiumReward rows[] = {
        //                    reward                             buys level
        {Princess,            R::TransportPassVehiclePrincess,   1,   1},
        {SuperLiner,          R::TransportPassVehicleSuperliner, 1,   30},
        {LegendaryVehicleBox, R::LegendaryVehicleBox,            -1,  1},
        {None,                R::None,                           -1,  1},
        {LegendaryVehicleBox, R::LegendaryVehicleBox,            -1,  1},
        {None,                R::None,                           -1,  1},
        {BuildingThePearl,    R::TransportPass_Building,         1,   15},
        {None,                R::None,                           -1,  1},
        {LegendaryVehicleBox, R::LegendaryVehicleBox,            -1,  1},
    };
    // clang-format on
    for (const CTransportPassFirstPremiumReward& row : rows)
        AddFirstPremiumReward(row);
}

// clang-format off
void CConfigStaticTransportPass::AddVehiclePassPreset() {
    // Unlock level 0 makes this the preset that keeps `GetPassContents` from coming back empty at
    // low levels. Raising it would leave players below the new level, and below 40, with no pass.
    auto pass = Preset(ETransportPassPreset::Vehicles, 0, R::VehicleBox);
    // Tiers count from 0, so 34 is the last of the 35 in `TransportPassCount`. The free track pins
    // nothing to tier 0, unlike the premium one.
    pass.SpecialRewardsSet.Free.SpecialRewards = {
        {9,  {R::VehicleBox}},
        {19, {R::PremiumVehicleBox}},
        {29, {R::VehicleBox}},
        {34, {R::EpicVehicleBox}},
    };
    pass.SpecialRewardsSet.Premium.SpecialRewards = {
        {0,  {R::TransportPassScrewsLegendaryBig}},
        {9,  {R::PremiumVehicleBox}},
        {19, {R::EpicVehicleBox}},
        {29, {R::PremiumVehicleBox}},
        {34, {R::LegendaryVehicleBox}, inCarousel},
    };
    // Comes last because the map stores a copy; changes made to `pass` afterwards would not reach
    // it.
    AddPass(pass);
}

void CConfigStaticTransportPass::AddVehicleScrewsPreset() {
    // Open from level 40, so it is the first preset to alternate with Vehicles as a player levels
    // up.
    auto pass = Preset(ETransportPassPreset::Screws, 40, R::TransportPassScrewsCommonNormal);
    pass.SpecialRewardsSet.Free.SpecialRewards = {
        {9,  {R::TransportPassScrewsUncommonSmall}},
        {19, {R::TransportPassScrewsEpicSmall}},
        {29, {R::TransportPassScrewsUncommonSmall}},
        {34, {R::TransportPassScrewsLegendaryNormal}},
    };
    // Here the carousel shows the reward of the first tier, whereas the Vehicles preset shows that
    // of the last.
    pass.SpecialRewardsSet.Premium.SpecialRewards = {
        {0,  {R::TransportPassScrewsLegendaryBig}, inCarousel},
        {9,  {R::TransportPassScrewsUncommonNormal}},
        {19, {R::TransportPassScrewsEpicNormal}},
        {29, {R::TransportPassScrewsUncommonNormal}},
        {34, {R::TransportPassScrewsLegendaryBig}},
    };
    AddPass(pass);
}

void CConfigStaticTransportPass::AddVehicleSpecialItemsPreset() {
    // The highest unlock level of the three: from 63 on, the rotation runs through the whole order
    // without skipping.
    auto pass = Preset(ETransportPassPreset::SpecialItems, 63, R::TransportPassHardKeyNormal);
    pass.SpecialRewardsSet.Free.SpecialRewards = {
        {9,  {R::TransportPassHardKeySmall}},
        {19, {R::TransportPassHardKeySmall}},
        {29, {R::TransportPassHardKeySmall}},
        {34, {R::TransportPassHardKeyNormal}},
    };
    pass.SpecialRewardsSet.Premium.SpecialRewards = {
        {0,  {R::TransportPassHardKeyExtraBig}, inCarousel},
        {9,  {R::SpecialItemBox}},
        {19, {R::SpecialItemBox}},
        {29, {R::SpecialItemBox}},
        {34, {R::TransportPassHardKeyExtraBig}},
    };
    AddPass(pass);
}
// clang-format on

}  // namespace ServerData
