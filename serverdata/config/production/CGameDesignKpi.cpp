/*
 * Weighs a reward as its worth times the chance to get it, and a support building as its boosted
 * fields times the bonus. The worths come from the game and material configuration.
 */
#include "serverdata/config/production/CGameDesignKpi.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

namespace ServerData {

float CGameDesignKpi::GetKpi(ECurrency currencyId, int value, float chanceToGet) {
    return CConfigStaticGame::GetCurrencyValue(currencyId, value) * chanceToGet;
}

float CGameDesignKpi::GetKpi(ERewardId crateId, float chanceToGet) {
    return CConfigStaticGame::GetCrateValue(crateId) * chanceToGet;
}

int CGameDesignKpi::GetKpi(EMaterialId materialId, int value, float chanceToGet) {
    // The chance is applied before rounding, so a price of 9 at 0.3 gives 3.
    return CMath::RoundToInt(float(CConfigStatic::Materials().MissingMaterialPrice(materialId, value)) * chanceToGet);
}

float CGameDesignKpi::GetKpiSupportBuilding(int boostedCityFieldsAmount, float boostBonus) {
    return float(boostedCityFieldsAmount) * boostBonus;
}

}  // namespace ServerData
