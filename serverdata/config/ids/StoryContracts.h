/// The story contracts, and how the camera presents them.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
/// Those of region N are numbered from (N - 1) * 1000 + 1, not in the order of play.
ENUM(EStoryContract,
    None = 0,
    // Region 1
    Region1_IronOreMineFix = 1, Region1_BuildBridgeRight = 2, Region1_SpaceXRamp = 3, Region1_CleanElectricity = 4,
    Region1_SteelFactory = 5, Region1_RoadClosed = 6, Region1_CoalForWaterPurifier = 7,
    Region1_IronOreForAChemicalPlant = 8, Region1_ChcemicalAccident = 9, Region1_CompletionBusinessPark = 10,
    Region1_CompletionTransloading = 11, Region1_RadioTelescope = 12, Region1_WaterPollution1 = 13,
    Region1_StatueOfLiberty = 14, Region1_TunnelExcavation = 15, Region1_WaterPollution2 = 16,
    Region1_BuildBridgeLeft = 17, Region1_LieselOrcinusOrca = 18, Region1_WaterPurifierUpgrade = 19,
    Region1_Atomium = 20, Region1_GiftFromZizud = 21, Region1_WaterPollution3 = 22, Region1_GiantCentrifuge = 23,
    Region1_GenericFactory = 24,
    // Region 2
    Region2_CrudeOilField = 1001, Region2_SulfurMine = 1002, Region2_Shipbuilding = 1003, Region2_TopSecret = 1004,
    Region2_CargoAirport = 1005, Region2_SmartFieldPart01 = 1006, Region2_Area51 = 1007, Region2_Bridge01 = 1008,
    Region2_ShoppingCenter = 1009, Region2_BaseballStadium = 1010, Region2_GenericFactory = 1011,
    Region2_BridgeReconstruction = 1012, Region2_RailwayBridge = 1013, Region2_ThemeStudio = 1014,
    Region2_OilRigExplosion = 1015, Region2_OilRig = 1016, Region2_Gym = 1017, Region2_Alcatraz = 1018,
    Region2_SolarPowerPlant = 1019, Region2_NFLStadium = 1020, Region2_OasisCleaning = 1021, Region2_NPCCity = 1022,
    Region2_ChemicalsFactory = 1023, Region2_SmartFieldPart02 = 1025, Region2_TranshipmentHub = 1026,
    Region2_Motorsport = 1029, Region2_GoldenPyramid = 1030, Region2_ParcelDepot = 1031,
    // Region 3
    Region3_Tunnel = 2001, Region3_LimestoneQuarry = 2002, Region3_SawMill = 2003, Region3_Dam = 2004,
    Region3_ObservationTower = 2005, Region3_GenericFactory = 2006, Region3_RoadBridgeLong = 2007,
    Region3_LiftingBridge = 2008, Region3_Challet = 2009, Region3_RailwayViaduct = 2010, Region3_Roundabout = 2011,
    Region3_MountRushmore = 2012, Region3_CableStation = 2013, Region3_ProductTestingFacility = 2014,
    Region3_Castle = 2015, Region3_IdeaStore = 2016, Region3_RailwayBridge = 2017, Region3_SportCenter = 2018,
    Region3_NewspaperCompany = 2019, Region3_NpcCity = 2020, Region3_RailwayHub = 2021, Region3_Airport = 2022,
    Region3_RoadBridgeShort = 2023, Region3_CafeRestaurant = 2024, Region3_RailwayBridgeWaterfall = 2025,
    Region3_WasteIncinerationPlant = 2026, Region3_LumberMill = 2027, Region3_Rockslide = 2028,
    Region3_DerailedTrain = 2029,
    // Region 4
    Region4_BauxiteQuarry = 3001, Region4_LiftingRailwayBridge = 3002, Region4_SeafoodFarm = 3003,
    Region4_RoadTunnel = 3004, Region4_GenericFactory = 3005, Region4_Shipyard = 3006, Region4_NpcCity = 3007,
    Region4_AuctionHouse = 3008, Region4_WeatherStation = 3009, Region4_Spa = 3010, Region4_ResearchCenter = 3011,
    Region4_FishMarket = 3012, Region4_PenguinHabitat = 3013, Region4_SkiResortPart01 = 3014, Region4_Lighthouse = 3015,
    Region4_GeothermalPowerPlant = 3016, Region4_SnowKraken = 3017, Region4_SeedVault = 3018,
    Region4_VikingMonumentPart01 = 3019, Region4_VikingMonumentPart02 = 3020, Region4_SkiResortPart02 = 3021,
    Region4_Snowman = 3022, Region4_LandingPlatform = 3023, Region4_IceSkatingRink = 3024,
    Region4_AluminumFactory = 3025,
    // Region 5
    Region5_QuartzQuarry = 4001, Region5_Aqueduct = 4002, Region5_SeedsFarm = 4003, Region5_LogisticCenter = 4004,
    Region5_OfficePark = 4005, Region5_NpcCity = 4006, Region5_Factory01 = 4007, Region5_Hotel = 4008,
    Region5_Factory02 = 4009, Region5_IllegalWastedump = 4010, Region5_AirFilters = 4011, Region5_Observatory = 4012,
    Region5_Palace = 4013, Region5_Brewery = 4014, Region5_BotanicGarden = 4015, Region5_GlassFactory = 4016,
    Region5_TarnRevitalisationPart02 = 4017, Region5_WaterGiant = 4018, Region5_TarnRevitalisationPart01 = 4019,
    Region5_FoodMarket = 4020, Region5_Cern = 4021, Region5_GolfResort = 4022, Region5_RoadBridge = 4023,
    Region5_SculpturePark = 4024,
    // Region 6
    Region6_Bridge = 5001, Region6_WheatFarm = 5002, Region6_LivestockFarm = 5003, Region6_WholesaleStore = 5004,
    Region6_HobbyMarket = 5005, Region6_NPCCity = 5006, Region6_RoadBridge = 5007, Region6_GenericFactory01 = 5008,
    Region6_GenericFactory02 = 5009, Region6_PostOffice = 5010, Region6_CropCircles = 5011, Region6_Zoo = 5012,
    Region6_Beach = 5013, Region6_FootballStadium = 5014, Region6_GasStation = 5015, Region6_Velodrome = 5016,
    Region6_Bakery = 5017, Region6_Circus = 5018, Region6_TidalPowerStation = 5019, Region6_HorseRacingTrack = 5020,
    Region6_Vineyard = 5021, Region6_GaulishVillage = 5022, Region6_Mill = 5023,
    // Regions that are not open yet
    Region7_Test = 6001, Region8_Test = 7001, Region9_Test = 8001);

// There are two members that sound empty: None is 0 and Nothing is 5. They are different values,
// so a test against None lets Nothing through, and a switch needs a case for each. The effect says
// only how the camera moves; the viewpoint is a separate value, an ECameraEffectPosition. Both
// types count up from 1, so swapped numbers would still look valid: 1 to 5 are members of both,
// and only 6 is out of range here.
ENUM(ECameraEffect, None = 0, ZoomIn = 1, ZoomOut = 2, LeftLinear = 3, RightLinear = 4, Nothing = 5);

/// A viewpoint at the site of a story contract.
ENUM(ECameraEffectPosition, None = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6);

// A value holds one tag, not a set. The members are consecutive numbers and not bits, so joining
// them gives a wrong tag instead of a pair: LegendaryOffer with Tag2 is 1 | 2 = 3, which is Tag3.
// The names of Tag2 and Tag3 carry nothing but their number, and LegendaryOffer fills the place of
// the first. If one of them gets a telling name, its number has to stay, as with the other ids.
ENUM(EInAppContractTag, None = 0, LegendaryOffer = 1, Tag2 = 2, Tag3 = 3);
// clang-format on

}  // namespace ServerData
