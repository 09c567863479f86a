/*
 * Builds the reward catalogue during construction and answers look-ups on it afterwards. The base
 * constructor fills the event vehicles and the open-region crates; the derived one then adds the
 * shard crates, the packs, the plans for first crates and the reward definitions. Every definition
 * enters through the `AddReward` overload that takes a `unique_ptr`, which also records the
 * vehicle crates. Prices and compensations are not stored: each call works them out from the
 * definitions and from the shop, vehicle and screw sections.
 */
#include "serverdata/config/rewards/CConfigStaticRewards.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"

#include <stdexcept>

namespace ServerData {

namespace {

/// The packs of soft currency from the largest to the smallest, each with the product that sells it.
constexpr std::pair<ERewardId, EProductId> hardCurrencyExchangeProducts[] = {
    {ERewardId::BigSilverPack, EProductId::BigSilverPack},
    {ERewardId::NormalSilverPack, EProductId::NormalSilverPack},
    {ERewardId::SmallSilverPack, EProductId::SmallSilverPack},
};

}  // namespace

// Runs before the derived constructor, so no reward is defined yet and these tables hold bare ids
// only.
CConfigStaticRewardsBase::CConfigStaticRewardsBase() {
    using enum ERewardId;
    using V = EVehicleId;

    // These are the same events that the crate rows in `InitCrates` name. A new event crate needs
    // its vehicles here too, or `GetLiveEventVehicles` answers an empty span for it.
    liveOpsVehicles.Add(ELiveEvent::Halloween, {V::PumpkinWizard, V::GhostTrain, V::Skeleton});
    liveOpsVehicles.Add(ELiveEvent::Christmas, {V::Rudolf, V::ChristmasSpirit, V::Caroller});
    liveOpsVehicles.Add(ELiveEvent::Winter, {V::Cormorant, V::Lastrolabe, V::Snowblower});

    // The `_Crate` ids of the welcome-back and lucky-day packs are vehicle crates as well, but are
    // not listed, so `IsRewardWithVariableRegion` answers false for them.
    cratesWithVariableRegion = {VehicleBox,     AdvancedVehicleBox,  PremiumVehicleBox,
                                EpicVehicleBox, LegendaryVehicleBox, SpecialOffer_VehicleCrates,
                                HalloweenBox,   ChristmasBox,        WinterBox};
}

const CRewardDataBase& CConfigStaticRewardsBase::operator[](ERewardId rewardId) const {
    // The map holds a pointer to each definition, so the reference leads to an object on the heap
    // that stays put for as long as the catalogue owns it.
    return *allRewards.At(rewardId);
}

bool CConfigStaticRewardsBase::IsRewardDefined(ERewardId rewardId) const {
    return allRewards.Contains(rewardId);
}

bool CConfigStaticRewardsBase::IsRewardUsingShardSystem(ERewardId rewardId) const {
    return rewardsUsingShardSystem.Contains(rewardId);
}

bool CConfigStaticRewardsBase::IsRewardWithVariableRegion(ERewardId rewardId) const {
    return cratesWithVariableRegion.Contains(rewardId);
}

const CConfigSpecialRewardPack* CConfigStaticRewardsBase::GetSpecialRewardPack(ESpecialRewardPack id) const {
    return specialRewardPacks.Find(id);
}

// The span borrows the stored vector, so it must not outlive this section.
std::span<const EVehicleId> CConfigStaticRewardsBase::GetLiveEventVehicles(ELiveEvent type) const {
    if (const std::vector<EVehicleId>* vehicles = liveOpsVehicles.Find(type))
        return *vehicles;
    return {};
}

// An undefined id throws inside `Get`, while a crate or a constant without soft currency gives 0.
// Only the first soft currency entry counts, and its upper bound is taken, so no random draw takes
// place and repeated calls agree.
int CConfigStaticRewardsBase::GetSoftCurrencyReward(ERewardId rewardId, ERegion region) const {
    const auto* constant = Get<CRewardConstant>(rewardId);
    if (!constant)
        return 0;
    const auto soft = std::ranges::find(constant->reward, ECurrency::SoftCurrency, &SCurrencyReward::currency);
    return soft == constant->reward.end() ? 0 : soft->GetCurrency(region, false).max;
}

// Gives one entry for each screw currency that the vehicle section lists for the vehicle's rarity.
// The number depends on the screw's own rarity and on the region, not on the single vehicle.
std::vector<SCurrency> CConfigStaticRewardsBase::GetVehicleCurrencyCompensation(EVehicleId vehicleId,
                                                                                ERegion region) const {
    const auto* vehicle = CConfigStatic::Vehicles().GetVehicle(vehicleId);
    if (!vehicle)
        throw std::out_of_range(fmt::format("There is no vehicle {} to compensate for", vehicleId));

    const CConfigStaticScrew& screws = CConfigStatic::Screw();
    std::vector<SCurrency> compensation;
    for (const ECurrency screw : CConfigStatic::VehicleUpgrades().GetVehicleCurrencies(vehicle->Rarity)) {
        const ERarity rarity = screws.GetScrewRarity(screw);
        compensation.push_back(
            {screw, screws.GetBaseNumberOfScrewsForRewards(rarity, region, EScrewMultiplier::VehicleCompensation)});
    }
    return compensation;
}

// The rarities are single bits, so a combination of several matches no case and ends in the
// exception, just as `None` does.
ECurrency CConfigStaticRewardsBase::GetScrewByRarity(ERarity rarity) {
    switch (rarity) {
    case ERarity::Common: return ECurrency::CommonScrew;
    case ERarity::Uncommon: return ECurrency::UncommonScrew;
    case ERarity::Rare: return ECurrency::RareScrew;
    case ERarity::Epic: return ECurrency::EpicScrew;
    case ERarity::Legendary: return ECurrency::LegendaryScrew;
    default: throw std::out_of_range(fmt::format("The rarity {} has no screw", rarity));
    }
}

ERarity CConfigStaticRewardsBase::GetRarityFromScrew(ECurrency currency) {
    const ERarity rarity = CConfigStaticScrewBase::GetScrewRarity(currency);
    // `None` is turned into an exception here, so a caller never has to test the answer for it.
    if (rarity == ERarity::None)
        throw std::out_of_range(fmt::format("The currency {} is no screw", currency));
    return rarity;
}

// The id and the kind are read while `reward` still owns the object; after the move the pointer is
// null. Filling `VehicleBoxes` here keeps it in step with the catalogue, whichever method adds the
// crate.
void CConfigStaticRewardsBase::AddReward(std::unique_ptr<const CRewardDataBase> reward) {
    const ERewardId id = reward->rewardId;
    if (dynamic_cast<const CRewardGeneratedVehicle*>(reward.get()))
        VehicleBoxes.Add(id);
    allRewards.Add(id, std::move(reward));
}

void CConfigStaticRewardsBase::AddReward(ERewardId rewardId, ERewardVisualId visual, SRewardContent content,
                                         bool isAutoClaim) {
    AddReward(std::make_unique<CRewardConstant>(rewardId, visual, std::move(content), isAutoClaim));
}

// The short form for a single fixed amount: it shows as a currency gain and is claimed
// automatically.
void CConfigStaticRewardsBase::AddReward(ERewardId rewardId, ECurrency currency, int currencyValue) {
    AddReward(rewardId, ERewardVisualId::CurrencyGain, {.reward = {{currency, currencyValue}}}, true);
}

void CConfigStaticRewardsBase::AddShardSystemReward(ERewardId rewardId) {
    rewardsUsingShardSystem.Add(rewardId);
}

void CConfigStaticRewardsBase::AddSpecialRewardsPack(ESpecialRewardPack packId, CConfigSpecialRewardPack config) {
    specialRewardPacks.Add(packId, std::move(config));
}

void CConfigStaticRewardsBase::AddPredefinedTypesToDropFromFirstCratesInRegion(
    ERegion region, CPredefinedTypesToDropFromFirstCratesInRegion dropConfig) {
    PredefinedTypesToDropFromFirstCratesInRegion.Add(region, std::move(dropConfig));
}

// None of these steps reads what another has filled, and the packs may name rewards that
// `InitRewards` defines later, because an id is resolved only when someone looks it up.
CConfigStaticRewards::CConfigStaticRewards() {
    for (const ERewardId crate : {ERewardId::ChristmasBox, ERewardId::HalloweenBox, ERewardId::WinterBox})
        AddShardSystemReward(crate);
    InitSpecialRewardPacks();
    InitFirstCrates();
    InitRewards();
}

// Walks the packs from large to small and keeps the rate of the last one visited. If the region
// left the packs at 100000, 10000 and 1000, a need of 25000 would pass the first and stop at the
// second; at a price of 100 for that pack the rate is 0.01 and the answer 250.
int CConfigStaticRewards::GetExchangeHardCurrencyPrice(int requiredSoftCurrency, ERegion region) const {
    float rate = 0;
    for (const auto& [reward, product] : hardCurrencyExchangeProducts) {
        const int softAmount = GetSoftCurrencyReward(reward, region);
        const int price = CConfigStatic::StoreSortiment().GetProductHardCurrencyPrice(product);
        rate = static_cast<float>(price) / static_cast<float>(softAmount);
        // The rate is set before this test, so a need below even the smallest pack still leaves
        // the loop with the smallest pack's rate. The test relies on the table running from large
        // to small.
        if (softAmount <= requiredSoftCurrency)
            break;
    }
    // The floor applies before rounding: a product of 0.3 becomes 1, and so does a need of 0.
    return CMath::RoundToInt(CMath::Max(1.0f, rate * static_cast<float>(requiredSoftCurrency)));
}

void CConfigStaticRewards::InitSpecialRewardPacks() {
    using enum ERewardId;
    // Every step of both packs carries this same product.
    constexpr EProductId spun = EProductId::NullProductToSpin;

    // clang-format off
    AddSpecialRewardsPack(ESpecialRewardPack::WelcomeBack, {{
        {{WelcomeBackPack1},                      spun},
        {{WelcomeBackPack2},                      spun},
        {{WelcomeBackPack3, LegendaryVehicleBox}, spun},
    }});
    // Each step grants all of its ids together. The second one, for example, gives the 25 hard
    // currency of `LuckyDayPack2` and an `EpicVehicleBox`.
    AddSpecialRewardsPack(ESpecialRewardPack::LuckyDay, {{
        {{LuckyDayPack1, LegendaryVehicleBox}, spun},
        {{LuckyDayPack2, EpicVehicleBox},      spun},
        {{LuckyDayPack3, LegendaryVehicleBox}, spun},
    }});
    // clang-format on
}

void CConfigStaticRewards::InitFirstCrates() {
    using Drop = CPredefinedTypesToDropFromFirstCratesInRegion::STypeToDrop;
    using R = ERegion;
    using V = EVehicleId;
    // The flag is `OnlyUniqueVehicles`, so `any` is the one entry that leaves repeats open. The
    // position in a row is the number of the crate: the third crate of Region1 is `newAir`. Rows
    // differ in length, with eight crates in Region1, seven in Region2 and five in the others.
    constexpr Drop newRoad{ETransportType::Road, true}, newRail{ETransportType::Rail, true},
        newAir{ETransportType::Air, true}, newSea{ETransportType::Sea, true}, anyNew{ETransportType::All, true},
        any{ETransportType::All, false};

    // clang-format off
    const std::pair<ERegion, CPredefinedTypesToDropFromFirstCratesInRegion> rows[] = {
        //             banned                crates
        {R::Region1, {{V::DakotaDC3},      {newRoad, newRail, newAir, newSea, newRoad, any, anyNew, anyNew}}},
        {R::Region2, {{V::LochFyne},       {newAir, newRail, anyNew, any, anyNew, any, anyNew}}},
        {R::Region3, {{V::LittleJoe},      {newAir, newRoad, anyNew, any, anyNew}}},
        {R::Region4, {{V::BulldogGranite}, {newAir, newRail, anyNew, any, anyNew}}},
        {R::Region5, {{V::Aircopter117},   {newRail, newSea, anyNew, any, anyNew}}},
        {R::Region6, {{V::None},           {newRail, newRoad, anyNew, any, anyNew}}},
    };
    // clang-format on
    for (const auto& [region, drops] : rows)
        AddPredefinedTypesToDropFromFirstCratesInRegion(region, drops);
}

}  // namespace ServerData
