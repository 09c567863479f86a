/*
 * Checks at which player level buildings become available, how many may be owned, and which ones
 * the daily offers hold. The level table is asked from both sides, by building and by level, and
 * the daily table by level range, by id, and by type with event. The answers come from the shared
 * config, so the counts here change with its rows.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ECityBuildingId;
using testing::ElementsAre;
using testing::IsEmpty;

// Turns rows into ids, keeping their order, so that a mismatch prints ids instead of pointers.
std::vector<ECityBuildingId> Ids(const CConfigStaticDailyBuildings::Rows& rows) {
    std::vector<ECityBuildingId> ids;
    for (const CConfigStaticDailyBuilding* row : rows)
        ids.push_back(row->BuildingId);
    return ids;
}

TEST(BuildingLevels, MoreAreAllowedStepByStep) {
    // The next level is the next one at which the count grows: at 14 four townhouses are allowed
    // and 15 adds none, so the answer is 16. INT32_MAX says that no further step follows.
    const struct {
        ECityBuildingId id;
        int level, count, next;
    } cases[] = {
        {ClassicTownhouse, 11, 0, 12},         {ClassicTownhouse, 12, 2, 13},  {ClassicTownhouse, 14, 4, 16},
        {ClassicTownhouse, 37, 11, INT32_MAX}, {EiffelTower, 1, 1, INT32_MAX}, {ClassicApartments, 399, 19, INT32_MAX},
    };
    for (const auto& [id, level, count, next] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", id, level));
        EXPECT_EQ(CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(id, level), count);
        EXPECT_EQ(CConfigStatic::CityBuildingsLevel().GetNextLevelForBuilding(id, level), next);
    }
}

TEST(BuildingLevels, ADailyOfferSetsTheUnlockLevel) {
    // -1 is a real answer, for a building open from the start, and None gives 399. Neither result
    // can therefore serve as a sign of an unknown id.
    for (const auto& [id, level] : {std::pair{ClassicApartments, 20}, {Headquarters, -1}, {Sphinx, 50}, {None, 399}})
        EXPECT_EQ(CConfigStatic::CityBuildingsLevel().GetBuildingUnlockLevel(id), level) << EnumName(id);
}

TEST(BuildingLevels, ALevelListsWhatItUnlocks) {
    const CConfigStaticCityBuildingsLevel& levels = CConfigStatic::CityBuildingsLevel();
    EXPECT_THAT(levels.GetAllBuildingsOnLevel(36, false).Keys(), ElementsAre(RecyclingCenter, RecyclingCenterPremium));
    EXPECT_EQ(levels.GetAllBuildingsOnLevel(19, false).At(ClassicSkyscraper), 4);
    EXPECT_THAT(levels.GetAllBuildingsOnLevel(-1, false).Keys(), ElementsAre(Headquarters));
    // The flag makes a large difference at level -1: 54 entries with it, Headquarters alone
    // without it.
    EXPECT_EQ(levels.GetAllBuildingsOnLevel(-1, true).size(), 54u);

    size_t entries = 0;
    // The loop starts at -1 because buildings available from the beginning are listed there, below
    // the first player level.
    for (int level = -1; level <= 400; ++level)
        entries += levels.GetAllBuildingsOnLevel(level, true).size();
    EXPECT_EQ(entries, 220u);
}

TEST(BuildingLevels, AnUnknownBuildingIsAnError) {
    // The capture has to exist before the call. An unknown id logs an error and returns 0, not the
    // INT32_MAX that stands for no further step.
    const Testing::LogCapture log;
    EXPECT_EQ(CConfigStatic::CityBuildingsLevel().GetNextLevelForBuilding(None, 1), 0);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Budova None neni definovana v configu")));
}

TEST(DailyBuildings, AreFoundByLevelInTableOrder) {
    const CConfigStaticDailyBuildings& daily = CConfigStatic::DailyBuildings();
    EXPECT_EQ(daily.AllDailyBuildings().size(), 42u);
    // Both ends of the range count, as the query from 50 to 50 below still finds a row. A range
    // without offers gives an empty list.
    EXPECT_EQ(daily.GetBuildingsByLevelRange(20, 24).size(), 22u);
    EXPECT_THAT(daily.GetBuildingsByLevelRange(25, 49), IsEmpty());
    EXPECT_EQ(daily.GetBuildingsByLevelRange(50, 50).front()->BuildingId, MarinaBaySands);
    EXPECT_EQ(daily.GetBuilding(GrandLisboa)->MaxCountThatPlayerCanOwn, 1);
    // A building that is not a daily offer gives null, even though it exists in the city table.
    EXPECT_EQ(daily.GetBuilding(SmallPark), nullptr);
}

TEST(DailyBuildings, AreFoundByTypeAndEventInReverseOrder) {
    const CConfigStaticDailyBuildings& daily = CConfigStatic::DailyBuildings();
    EXPECT_THAT(Ids(daily.GetBuildings(ECityBuildingType::Economy, ELiveEvent::Christmas)),
                ElementsAre(SantasWorkshop));
    EXPECT_THAT(Ids(daily.GetBuildings(ECityBuildingType::Support, ELiveEvent::Christmas)),
                ElementsAre(ChristmasBellTower));
    // The matches come in reverse table order, so front() is the matching row that stands last in
    // the table.
    EXPECT_EQ(daily.GetBuildings(ECityBuildingType::Economy, ELiveEvent::None).front()->BuildingId, TimesSquare);
}

}  // namespace
}  // namespace ServerData
