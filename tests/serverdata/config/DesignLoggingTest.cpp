/*
 * Runs the design reports against the real config and compares the lines they log. The fixture
 * quiets printing and captures the log, so a test calls a report and then reads the captured infos
 * or errors. The general checks stay silent until the enabling flag is set, while the space,
 * ranking and price reports log without it. Since the numbers come from the config tables, a
 * change of balance there has to be carried over here.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/CGameDesignLogging.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

class DesignLogging : public testing::Test {
protected:
    // The flag and the print threshold outlive a test, so both are put back here. Otherwise the
    // test that expects silence would depend on which test ran before it.
    ~DesignLogging() override {
        CGameDesignLogging::Enable = false;
        Log::SetPrintThreshold(threshold);
    }

    // Setting the threshold returns the one it replaces, which the destructor restores. Captured
    // infos are unaffected by it, as the tests still read them.
    const Log::Severity threshold = Log::SetPrintThreshold(Log::Severity::Error);
    const Testing::LogCapture log;
};

TEST_F(DesignLogging, PopulationAndWasteAreReportedOnlyWhenEnabled) {
    CGameDesignLogging::Check();
    CGameDesignLogging::CheckWasteContainers();
    EXPECT_THAT(log.Infos(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(DesignLogging, PopulationCountsWhatEachRegionBringsWithinReach) {
    CGameDesignLogging::Enable = true;
    CGameDesignLogging::CheckCityPerRegion(ERegion::Region2);
    EXPECT_THAT(
        log.Infos(),
        ElementsAre("====== Region1 ======", "Max possible population without buildings for Hc:\n850",
                    "Max possible population:\n850", "Rough estimation of mail per day without buildings for Hc:\n40",
                    "Rough estimation of mail per day:\n40\n",  //
                    "====== Region2 ======", "Max possible population without buildings for Hc:\n2854",
                    "Max possible population:\n4584", "Rough estimation of mail per day without buildings for Hc:\n205",
                    "Rough estimation of mail per day:\n379\n"));
    EXPECT_THAT(log.Errors(), Contains("Buildings of type [Vehicle]\tcount: 4").Times(2));

    // With true as the second argument the maximum for Region2 rises from 4584 to 15643.
    CConfigStatic::CityBuildingsLevel().CheckTotalPopulationAndPostalPackagesGivenToPlayer(ERegion::Region2, true);
    EXPECT_THAT(log.Infos(), Contains("Max possible population:\n15643"));
}

TEST_F(DesignLogging, SpaceIsSummedWithAndWithoutDailyBuildings) {
    CGameDesignLogging::GetTotalSpaceOccupiedByCityBuildingsUpToRegion(ERegion::Region1, false);
    EXPECT_THAT(log.Infos(), ElementsAre(StartsWith("==="), "Highest unlocked region: Region1",
                                         "Total space of all buildings: 174", StartsWith("===")));

    CGameDesignLogging::GetTotalSpaceOccupiedByCityBuildingsUpToRegion(ERegion::Region2, true);
    // Sizes are fields times count: 11 townhouses of 3x3 take 99, and 2 of 5x3 take 30.
    EXPECT_THAT(log.Infos(), IsSupersetOf({"Total space of all buildings: 484",
                                           "Total space of all buildings(including Premium): 965",
                                           "* ClassicTownhouse(3x3), Count:11, SizeTotal:99",
                                           "* Elphi(5x3), Count:2, SizeTotal:30 (Premium)"}));
}

TEST_F(DesignLogging, SupportBuildingsAreRankedFromTheLeastValuable) {
    // The ranking starts at the second line. Four fields on every side of a 3x3 park make 11x11 -
    // 9 = 112 boosted fields, and 20% of those is the 22.4.
    CGameDesignLogging::CheckSupportBuildingsByKpi();
    EXPECT_EQ(log.Infos().at(1), "KPI: SmallPark: 22.4 -- Size(3x3), Bonus(20%), BoostArea(4x4), BoostedFields(112)");
}

TEST_F(DesignLogging, PriceListsKeepARunningTotalOfMaterials) {
    CGameDesignLogging::CheckGlobalSpeedUp();
    EXPECT_THAT(log.Infos(), ElementsAre("10m 3", "1h 20", "12h 96", "24h 180", "7day 1000"));

    CGameDesignLogging::CheckLandPrice();
    CGameDesignLogging::CheckWarehouseLevelInfo();
    // The three materials of this level make 6; the count of 9 also includes what earlier levels
    // asked for.
    EXPECT_THAT(log.Infos(), IsSupersetOf({"Cena pro level 49 Softcurrency 3500000", "Celkem materialu je potreba: 21",
                                           "Level 6 Cap 1000 - Pop needed: 1100, Price: 500, Materials: Camera-2, "
                                           "Lock-2, Rack-2, , complete materials count: 9"}));
}

}  // namespace
}  // namespace ServerData
