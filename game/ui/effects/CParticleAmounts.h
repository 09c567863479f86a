/// The flights of reward pictures across the HUD: which module flies what (`EParticleModule`), and how many pictures an
/// amount makes (`CParticleAmounts`). A currency counter converts its gain, asks a particles manager for the module and
/// emits that many.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/config/ids/Currencies.h"

namespace Brinmoor {

ENUM(EParticleModule, None = 0, Exp = 1, SoftCurrency = 2, HardCurrency = 3, SilverKeys = 4, GoldKeys = 5,
     Materials = 6, CommonScrew = 7, UncommonScrew = 8, RareScrew = 9, EpicScrew = 10, LegendaryScrew = 11,
     WarehouseUpgradeCoins = 12, TransportTokens = 13, HardCurrencySplash = 14, Dispatchers = 15, Buildings = 16,
     LeagueCoins = 17, LeaguePoints = 18, EventTokens = 19, Frames = 20, SpecialItems = 21);

class CParticleAmounts {
public:
    /// How many pictures fly for the amount: the count of the highest threshold that the amount reaches, or below
    /// every threshold a tenth (or so) of the amount, rounded up. Every screw counts as a common one, and a module
    /// without a row of its own takes the row of `None`.
    static int Convert(int value, EParticleModule module);
    static bool IsScrew(EParticleModule module);
    /// `None`, with an error logged, for a currency that flies no pictures.
    static EParticleModule CurrencyToParticles(ServerData::ECurrency currency);
};

}  // namespace Brinmoor
