/// The places of the world map: continents, their regions, and the buildings outside the city.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ERegion,
    None = 0, Region1 = 1, Region2 = 2, Region3 = 3, Region4 = 4, Region5 = 5, Region6 = 6, Region7 = 7, Region8 = 8,
    Region9 = 9);

ENUM(EContinent, None = 0, Continent1_America = 1, Continent2_Europe = 2, Continent3_Asia = 3);

ENUM(EWorldBuildingId,
    None = 0, PlayerCity_Continent1 = 1, PlayerCity_Continent2 = 2, PlayerCity_Continent3 = 3,
    // Sites of raw materials
    CoalMine = 5, IronOreMine = 6, CrudeOilField = 7, SulfurMine = 8, SawMill = 9, LimestoneQuarry = 10,
    BauxiteQuarry = 11, SeafoodFarm = 12, QuartzQuarry = 13, SeedsFarm = 14, WheatFarm = 15, LivestockFarm = 16,
    // Processing plants
    SteelFactory = 100, ChemicalFactory = 101, LumberMill = 102, AluminumFactory = 103, GlassFactory = 104,
    FlourMill = 105);
// clang-format on

}  // namespace ServerData
