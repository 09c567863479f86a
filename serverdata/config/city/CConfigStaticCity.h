/// The city grid as a new player finds it: its size, its roads, and the cells where nothing may be built.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/values/SInt2.h"

#include <vector>

namespace ServerData {

class CConfigStaticCityBase {
public:
    const std::vector<SInt2>& GetRoads() const { return roads; }
    bool IsPossibleToBuildOnPosition(int x, int y) const { return !buildingMask.Contains({x, y}); }

protected:
    void AddRoad(int x, int y) { roads.push_back({x, y}); }
    void AddBuildingMask(int x, int y) { buildingMask.Add({x, y}); }

private:
    std::vector<SInt2> roads;
    OrderedSet<SInt2> buildingMask;
};

class CConfigStaticCity : public CConfigStaticCityBase {
public:
    static constexpr int CityWidth = 100;
    static constexpr int CityHeight = 100;
    /// Where the highway meets the city. A road counts as connected when it leads here.
    static constexpr SInt2 HighwayPosition{-1, -14};

    CConfigStaticCity();

private:
    void AddStraightRoad(SInt2 from, SInt2 to);
};

}  // namespace ServerData
