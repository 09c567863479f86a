#include "serverdata/config/contracts/CConfigStaticContracts.h"

#include "engine/base/CMath.h"
#include "serverdata/config/game/CConfigStaticGame.h"

#include <algorithm>
#include <cmath>

namespace ServerData {

int CConfigStaticContracts::SpeedupPrice(int seconds) {
    const int minutes = std::max(1, seconds / 60);
    const float power = CMath::Pow(float(minutes) * 0.5f, 14);
    // The power outgrows a float at 1131 minutes. The server then charges the least price, and we must show the same.
    if (std::isinf(power))
        return 1;
    return std::max(1, CMath::RoundToInt(CMath::Log10(power)));
}

int CConfigStaticContracts::DiscardPrice(int seconds) {
    return CConfigStaticGame::SpeedupPriceGlobal(seconds, 20);
}

}  // namespace ServerData
