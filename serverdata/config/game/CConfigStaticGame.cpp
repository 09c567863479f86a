/*
 * Holds the formulas and value tables that apply across the game. Two functions price the skipping
 * of a timer by straight lines over the seconds left, rounded down. The others compare rarities by
 * their place in a list, or look up what a currency or a crate is worth. All of them depend on
 * their arguments and constants alone.
 */
#include "serverdata/config/game/CConfigStaticGame.h"

#include "engine/base/CMath.h"

#include <algorithm>

namespace ServerData {

namespace {

// The worth of a single unit. A currency without a case counts as nothing.
float GetUnitValue(ECurrency currency) {
    switch (currency) {
    case ECurrency::HardCurrency: return 2;
    case ECurrency::SoftCurrency: return 0.05f;
    case ECurrency::CommonScrew: return 0.21875f;
    case ECurrency::UncommonScrew: return 0.378f;
    case ECurrency::RareScrew: return 0.882f;
    case ECurrency::EpicScrew: return 1.976f;
    case ECurrency::LegendaryScrew: return 4.692f;
    case ECurrency::SoftKey: return 0.32f;
    case ECurrency::HardKey: return 2;
    default: return 0;
    }
}

}  // namespace

int CConfigStaticGame::SpeedupPriceSegmentGlobal(int64_t seconds) {
    // Single precision is part of the price: in double, an hour and a day would each cost one less.
    const float time = static_cast<float>(seconds);
    if (seconds <= 60)
        return 1;
    // Each line counts from the start of its own band. Half an hour is 1740 * 0.00537 + 1 = 10.3,
    // so 10.
    if (seconds <= 3600)
        return CMath::FloorToInt((time - 60) * 0.0053672316f + 1);
    // Two hours are 3600 * 0.00193 + 20 = 26.96, so 26.
    if (seconds <= 86400)
        return CMath::FloorToInt((time - 3600) * 0.0019323671f + 20);
    return CMath::FloorToInt((time - 86400) * 0.0014274692f + 260);
}

int CConfigStaticGame::SpeedupPriceGlobal(int seconds, float exponent) {
    const float perSecond = (exponent - 1) / 3540;
    // Below a minute the line falls under 1, and the maximum keeps the price at 1. With an
    // exponent of 15, 600 seconds give 540 * 0.00395 + 1 = 3.1, so 3.
    return CMath::FloorToInt(std::max(1.f, (static_cast<float>(seconds) - 60) * perSecond + 1));
}

bool CConfigStaticGame::IsRarityHigher(ERarity testedRarity, ERarity rarityToTestAgainst) const {
    size_t tested = 0;
    size_t against = 0;
    // Equal rarities match the first branch alone, so `against` stays 0: Epic against Epic
    // compares 2 with 0 and is true. A rarity that is not in the list also stays at 0, the place
    // of Common.
    for (size_t position = 0; position < AllRaritiesSorted.size(); ++position) {
        if (AllRaritiesSorted[position] == testedRarity)
            tested = position;
        else if (AllRaritiesSorted[position] == rarityToTestAgainst)
            against = position;
    }
    return tested > against;
}

// For example, 100 of SoftCurrency are worth 5, and 10 of HardCurrency are worth 20.
float CConfigStaticGame::GetCurrencyValue(ECurrency currency, int count) {
    return GetUnitValue(currency) * static_cast<float>(count);
}

// A reward without a case is worth 0 here, so a new crate needs its own line to count.
float CConfigStaticGame::GetCrateValue(ERewardId crateId) {
    switch (crateId) {
    case ERewardId::ScrewBox: return 15;
    case ERewardId::AdvancedScrewBox: return 50;
    case ERewardId::VehicleBox: return 40;
    case ERewardId::AdvancedVehicleBox: return 80;
    case ERewardId::EpicVehicleBox: return 500;
    case ERewardId::LegendaryVehicleBox: return 1600;
    case ERewardId::SpecialItemBox: return 200;
    case ERewardId::PremiumVehicleBox: return 150;
    case ERewardId::HalloweenBox:
    case ERewardId::ChristmasBox:
    case ERewardId::WinterBox: return 400;
    default: return 0;
    }
}

}  // namespace ServerData
