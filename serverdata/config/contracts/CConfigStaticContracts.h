/// The constants and prices that hold for contracts of every kind.
#pragma once

#include "serverdata/Namespace.h"

namespace ServerData {

class CConfigStaticContracts {
public:
    static constexpr int UnlockLevelCasualContracts = 8;
    static constexpr int DiscardContractPrice = 40;

    /// The hard currency that skips the wait for a slot's next contract.
    static int SpeedupPrice(int seconds);
    static int DiscardPrice(int seconds);
};

}  // namespace ServerData
