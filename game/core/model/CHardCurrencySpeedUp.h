/// A timer that the player ends at once for hard currency, as the trips and the factories sell it: with under two
/// seconds left it is too late, the player must hold the price, and every speed-up, paid or watched, counts for the
/// challenge of speed-ups.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "platform/base/Enum.h"

#include <cstdint>

namespace Brinmoor {

ENUM(ESpeedUpVerdict, Payable = 0, TooLate = 1, NotEnoughHardCurrency = 2);

class CHardCurrencySpeedUp {
public:
    static constexpr int64_t minimumSecondsLeft = 2;

    static ESpeedUpVerdict Check(const CPlayerDataCurrencyManager& currencies, int64_t secondsLeft, int price);
    /// Spends the price locally (nothing for 0) and counts the speed-up.
    static void Pay(CPlayerDataCurrencyManager& currencies, IChallengesProgress* challenges, int price,
                    CParticleSource source);
};

}  // namespace Brinmoor
