/*
 * Holds the table of special offer sets and answers lookups by type and by product. The
 * constructor sends every row through AddSet, which stores the set once and files plain pointers
 * to it under its type and under each of its products. The queries read those indexes and hand out
 * pointers that own nothing, so what they return must not outlive the config. Lists by type follow
 * the order in which the rows are added.
 */
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"

#include "serverdata/config/SharedSort.h"

#include <algorithm>

namespace ServerData {

namespace {

using Set = CStaticSpecialOffersSet;
using E = ELiveEvent;
using P = EProductId;

}  // namespace

bool CStaticSpecialOffersSet::Contains(EProductId productId) const {
    return std::ranges::find(Offers, productId, &CStaticSpecialOffer::ProductId) != Offers.end();
}

// Only GenerationPriority counts, so sets that share one, such as the many rows at 10, are not
// told apart. Neither pointer may be null.
int CStaticSpecialOffersSetComparer::operator()(const Set* x, const Set* y) const {
    return SharedSort::NaturalOrder()(x->GenerationPriority, y->GenerationPriority);
}

std::vector<const Set*> CConfigStaticSpecialOffersBase::SpecialRewardConfigs() const {
    std::vector<const Set*> sets;
    for (const auto& set : specialRewardConfigs)
        sets.push_back(set.get());
    return sets;
}

// The span looks straight into the list in the index, so a later AddSet of the same type may
// reallocate that list and leave the span dangling. The table has to be full before any span is
// handed out. A type without rows gives an empty span.
std::span<const Set* const> CConfigStaticSpecialOffersBase::GetSpecialOffers(ESpecialOfferType type) const {
    if (const std::vector<const Set*>* sets = specialRewardsByType.Find(type))
        return *sets;
    return {};
}

// Nothing is sorted here: the packs come in the order of their rows, whose levels rise from 0
// through 15, 50, 100 and 200 to 300. A new pack must be put at its place in the table.
std::span<const Set* const> CConfigStaticSpecialOffersBase::GetOrderedRegionPacks() const {
    return GetSpecialOffers(ESpecialOfferType::RegionPack);
}

const Set* CConfigStaticSpecialOffersBase::GetOfferConfig(EProductId productId) const {
    return specialRewardsByProduct.ValueOr(productId, nullptr);
}

// Searches the sets of the type instead of asking GetOfferConfig, which knows a single set for a
// product. A product in sets of two types is thus found under both.
bool CConfigStaticSpecialOffersBase::IsSpecialOfferOfType(EProductId productId, ESpecialOfferType type) const {
    return std::ranges::any_of(GetSpecialOffers(type), [&](const Set* set) { return set->Contains(productId); });
}

void CConfigStaticSpecialOffersBase::AddSet(std::unique_ptr<const Set> set) {
    // The raw pointers have to be taken before the move at the end, after which `set` is null.
    // They stay valid when the vector grows, since the unique_ptr moves but the set stays where it
    // is on the heap.
    specialRewardsByType[set->Type].push_back(set.get());
    for (const CStaticSpecialOffer& offer : set->Offers)
        specialRewardsByProduct[offer.ProductId] = set.get();
    specialRewardConfigs.push_back(std::move(set));
}

// Live event sets go in first and so lead the lists they share with plain ones: the Vehicle list
// starts with SleighJet and Piercer, and DragoneBlanco follows.
CConfigStaticSpecialOffers::CConfigStaticSpecialOffers() {
    InitLiveEventSets();
    InitPlainSets();
}

void CConfigStaticSpecialOffers::InitLiveEventSets() {
    using enum ESpecialOfferType;
    constexpr int noLimit = SSpecialOffersTerms::noLimit;
    // The cap per event travels beside the terms, which have no field for it. The SleighJet row
    // has no daily cap but allows one buy per event.
    struct Row {
        SSpecialOffersTerms terms;
        int buysPerEvent;
    };

    // clang-format off
    const Row rows[] = {
        // type          a day    level priority over limit event         products                            buys
        {{LiveEventPack, noLimit, 20,   10,      true,      E::Halloween, {{P::SpecialOffer_HalloweenPack}}}, 3},
        {{Vehicle,       noLimit, 20,   10,      true,      E::Christmas, {{P::SpecialOffer_SleighJet}}},     1},
        {{LiveEventPack, noLimit, 20,   10,      true,      E::Christmas, {{P::SpecialOffer_ChristmasPack}}}, 3},
        {{LiveEventPack, noLimit, 20,   10,      true,      E::Winter,    {{P::SnowstormPack}}},              3},
        {{Vehicle,       noLimit, 20,   10,      true,      E::Winter,    {{P::SpecialOffer_Piercer}}},       1},
    };
    // clang-format on
    for (const auto& [terms, buysPerEvent] : rows)
        AddSet(std::make_unique<CStaticSpecialOffersSetLiveEvent>(terms, buysPerEvent));
}

// A row may put several products under the same terms: the three vehicle crates share one set, so
// GetOfferConfig gives the same pointer for each. FlyingDutchman names Halloween and is still a
// plain set, with one buy a day and no cap per event.
void CConfigStaticSpecialOffers::InitPlainSets() {
    using enum ESpecialOfferType;

    // clang-format off
    const SSpecialOffersTerms rows[] = {
        // type      a day level priority over limit event         products
        {RegionPack, 1,    0,    10,      true,      E::None,      {{P::RegionPack1}}},
        {RegionPack, 1,    15,   10,      true,      E::None,      {{P::RegionPack2}}},
        {RegionPack, 1,    50,   10,      true,      E::None,      {{P::RegionPack3}}},
        {RegionPack, 1,    100,  10,      true,      E::None,      {{P::RegionPack4}}},
        {RegionPack, 1,    200,  10,      true,      E::None,      {{P::RegionPack5}}},
        {RegionPack, 1,    300,  10,      true,      E::None,      {{P::RegionPack6}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_DragoneBlanco}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_PetercarOptimus}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_SuperGuppy}}},
        {Vehicle,    1,    0,    20,      false,     E::None,      {{P::SpecialOffer_Titanic}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_RedStar}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_SandReaper}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_Giant}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_SunshineRocket}}},
        {Vehicle,    1,    0,    10,      false,     E::Halloween, {{P::SpecialOffer_FlyingDutchman}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_Concorde}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_QueenMary}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_BlackBeetle}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_Thor}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_Fenix}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_Siberus}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_Polar}}},
        {Vehicle,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_Frostbite}}},
        {Screw,      5,    0,    10,      false,     E::None,      {{P::SpecialOffer_Screw1}}},
        {Screw,      5,    0,    10,      false,     E::None,      {{P::SpecialOffer_Screw2}}},
        {Screw,      5,    0,    10,      false,     E::None,      {{P::SpecialOffer_Screw3}}},
        {Monthly,    1,    0,    10,      false,     E::None,      {{P::SpecialOffer_SmartGuyOffer}}},
        {Smart,      5,    7,    10,      false,     E::None,      {{P::ScrewSmallPackEpic}, {P::ScrewSmallPackRare}, {P::ScrewSmallPackLegendary}}},
        {Smart,      1,    10,   20,      false,     E::None,      {{P::SpecialOffer_VehicleCrateSmall}, {P::SpecialOffer_VehicleCrateBig}, {P::SpecialOffer_VehicleCrateMonster}}},
    };
    // clang-format on
    for (const SSpecialOffersTerms& terms : rows)
        AddSet(std::make_unique<Set>(terms));
}

}  // namespace ServerData
