/*
 * Checks which plots of land are offered: those of the starting ring, and those that share a side
 * with an owned plot.
 */
#include "serverdata/rules/CLandForSaleRules.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace ServerData {
namespace {

TEST(LandForSaleRules, ThePlotsOfTheRingAndThoseBesideAnOwnedOneAreOffered) {
    using enum ELandForSale;
    struct SCase {
        std::string_view what;
        ELandForSale plot;
        std::vector<ELandForSale> owned;
        bool forSale;
    };
    // 11, 12 and 13 lie in a row far up the map, 21 below 11, 22 below 12; 52 lies in the starting ring.
    const std::vector<SCase> cases = {
        {"in the ring", LandForSale52, {}, true},
        {"far from the ring", LandForSale12, {}, false},
        {"beside an owned plot", LandForSale12, {LandForSale11}, true},
        {"below an owned plot", LandForSale21, {LandForSale13, LandForSale11}, true},
        {"two plots away", LandForSale13, {LandForSale11}, false},
        {"diagonal to an owned plot", LandForSale22, {LandForSale11}, false},
        {"owned already", LandForSale11, {LandForSale11}, true},
        {"unknown", None, {}, false},
    };
    // One call for each case; the plot's own text names the case that fails.
    for (const SCase& test : cases)
        EXPECT_EQ(CLandForSaleRules::IsForSale(test.plot, test.owned), test.forSale) << test.what;
}

}  // namespace
}  // namespace ServerData
