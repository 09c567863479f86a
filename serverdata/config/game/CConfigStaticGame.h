/// What holds for the whole game: a few unlock levels, the order of rarities, the price of finishing a timer at once,
/// and what rewards are worth against each other.
#pragma once

#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"

#include <array>

namespace ServerData {

class CConfigStaticGame {
public:
    static constexpr int SpecialItemsUnlockLevel = 18;
    /// The level from which the need-more-resources menu offers to buy the missing amount outright.
    static constexpr int ShowPaymentWithHcForMissingMaterialAfterLevel = 9;

    /// Obtaining this vehicle moves the tutorial on.
    static constexpr EVehicleId FirstCrateReward = EVehicleId::Calypso;
    /// The order in which rarities are listed and compared. The server too has `Epic` before `Rare`.
    static constexpr std::array AllRaritiesSorted{ERarity::Common, ERarity::Uncommon, ERarity::Epic, ERarity::Rare,
                                                  ERarity::Legendary};

    /// In hard currency, for a building upgrade, a merge or the hyperloop with so many seconds left.
    static int SpeedupPriceSegmentGlobal(int64_t seconds);
    /// A straight line from 1 at a minute through `exponent` at an hour.
    static int SpeedupPriceGlobal(int seconds, float exponent);

    /// Also true for two equal rarities other than `Common`, as on the server.
    bool IsRarityHigher(ERarity testedRarity, ERarity rarityToTestAgainst) const;

    static float GetCurrencyValue(ECurrency currency, int count);
    static float GetCrateValue(ERewardId crateId);
};

}  // namespace ServerData
