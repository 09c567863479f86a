/// Which plots of land are offered, as the city's plot markers show them and the server sells them: those of the
/// starting ring around the city, and those next to a plot already owned.
#pragma once

#include "serverdata/config/ids/City.h"

#include <span>

namespace ServerData {

struct CLandForSaleRules {
    /// The centre of the starting ring.
    static constexpr float centerX = 0;
    static constexpr float centerY = -15;

    /// Whether the plot lies within the starting ring or beside one of `owned`; a plot owned already passes too.
    /// False for a plot that the configuration does not know.
    static bool IsForSale(ELandForSale id, std::span<const ELandForSale> owned);
};

}  // namespace ServerData
