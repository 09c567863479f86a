/// The asset bundles. Tables name the one that holds a row's assets, and a member's name is the bundle's name.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EBundleId,
    None = 0,
    // Core
    CoreSingleton = 1, OrvelEngine = 2, Scene_CoreContext = 3, Scene_City = 4, Scene_CrateOpening = 5, CoreContext = 6,
    CityCore = 7, Scene_World = 8, Scene_VehicleLive = 9, ExtendedFonts = 10, EventsQ1 = 11, EventsQ2 = 12,
    EventsQ3 = 13, EventsQ4 = 14, EventsCore = 15,
    // World scenes
    Scene_WorldRegion1 = 1000, Scene_WorldRegion2 = 1001, Scene_WorldRegion3 = 1002, Scene_WorldRegion4 = 1003,
    Scene_WorldRegion5 = 1004, Scene_WorldRegion6 = 1005, Scene_WorldRegion7 = 1006, Scene_WorldRegion8 = 1007,
    Scene_WorldRegion9 = 1008, Scene_Continent1 = 1009, Scene_Continent2 = 1010, Scene_Continent3 = 1011,
    // World cores and environments
    WorldRegion1Core = 2000, WorldRegion2Core = 2001, WorldRegion3Core = 2002, WorldRegion4Core = 2003,
    WorldRegion1Enviroment = 2004, WorldRegion2Enviroment = 2005, WorldRegion3Enviroment = 2006,
    WorldRegion4Enviroment = 2007, WorldRegion5Core = 2008, WorldRegion5Enviroment = 2009, WorldRegion6Core = 2010,
    WorldRegion6Enviroment = 2011, WorldRegion7Core = 2012, WorldRegion7Enviroment = 2013, WorldRegion8Core = 2014,
    WorldRegion8Enviroment = 2015, WorldRegion9Core = 2016, WorldRegion9Enviroment = 2017, VehicleLiveCore = 2018,
    // Live views of vehicles
    Scene_VehicleLiveAir = 3000, Scene_VehicleLiveRails = 3001, Scene_VehicleLiveRoad = 3002,
    Scene_VehicleLiveSea = 3003,
    // Offers
    Offer_VehicleMaglev = 4000, Offer_BuildingToystore = 4001, Offer_VehicleQuarterback = 4002, Offer_Ramadan = 4003);
// clang-format on

}  // namespace ServerData
