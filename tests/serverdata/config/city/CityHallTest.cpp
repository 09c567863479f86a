/*
 * Runs the city hall income formula on fixed inputs and compares the whole results.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityHall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

// A pollution of -4 earns the same 80 as none, and the unknown league 99 counts like
// ELeague::None, while Silver2 lifts the same city to 150.
TEST(CityHall, EachTermIsFlooredByItself) {
    const struct {
        int taxRate, population, level, vehicles;
        bool pass;
        double pollution;
        ELeague league;
        int income;
    } cases[] = {
        {5, 1000, 0, 0, false, 0, ELeague::None, 80},   {5, 1000, 0, 0, false, -4, ELeague::None, 80},
        {3, 250, 20, 7, true, 2.25, ELeague::None, 70}, {5, 1000, 0, 0, false, 0, ELeague::Silver2, 150},
        {5, 1000, 0, 0, false, 0, ELeague(99), 80},
    };
    // Iterate by reference: the case number is the distance of c from the array's start, which a
    // copy would not have.
    for (const auto& c : cases) {
        EXPECT_EQ(CConfigStatic::CityHall().ComputeCityHallReward(c.taxRate, c.population, c.level, c.vehicles, c.pass,
                                                                  c.pollution, c.league),
                  c.income)
            << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace ServerData
