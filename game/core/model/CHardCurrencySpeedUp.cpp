/*
 * Check judges and changes nothing, while Pay spends without judging again, so a caller needs a
 * Payable verdict first.
 */
#include "game/core/model/CHardCurrencySpeedUp.h"

namespace Brinmoor {

ESpeedUpVerdict CHardCurrencySpeedUp::Check(const CPlayerDataCurrencyManager& currencies, int64_t secondsLeft,
                                            int price) {
    // Time is judged before money: with 1 second left the verdict is TooLate even when the price
    // is not held either, while 2 seconds still pass.
    if (secondsLeft < minimumSecondsLeft)
        return ESpeedUpVerdict::TooLate;
    if (currencies.GetCurrencyAmount(ServerData::ECurrency::HardCurrency, EPlayerDataType::Local) < price)
        return ESpeedUpVerdict::NotEnoughHardCurrency;
    return ESpeedUpVerdict::Payable;
}

void CHardCurrencySpeedUp::Pay(CPlayerDataCurrencyManager& currencies, IChallengesProgress* challenges, int price,
                               CParticleSource source) {
    currencies.SpendCurrency(ServerData::ECurrency::HardCurrency, price, source);
    if (challenges)
        challenges->AddChallengeProgress(ServerData::EChallengeId::UseAnySpeedup, 1);
}

}  // namespace Brinmoor
