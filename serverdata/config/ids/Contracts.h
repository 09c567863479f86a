/// The kinds of contract, who orders them, and where on the world map they stand.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EContractType, None = 0, Story = 1, Casual = 2, Vip = 3, League = 4);

/// What a generated side contract asks for.
ENUM(EGeneratedContractType, None = 0, Easy = 1, Medium = 2, Hard = 3, MailPackage = 4, MailSack = 5);

// The named customers take 1 to 8 and the contractors start at 1001, so the two groups can each
// grow without renumbering the other. For a contractor, the value less 1000 is the number in its
// name: 1007 is Contractor07. The value 1000 itself has no member. The thousands here have nothing
// to do with regions, unlike those of EContractPosition below, where 1001 is a place in region 2
// and not a customer, so the two kinds of number must not be mixed. A new contractor continues at
// 1008 to keep name and value in step.
ENUM(ECustomer,
    None = 0, Zizud = 1, Liesel = 2, Magnus = 3, Senator = 4, AgentSmith = 5, Bob = 6, Tao = 7, Hugo = 8,
    // The customers of casual contracts
    Contractor01 = 1001, Contractor02 = 1002, Contractor03 = 1003, Contractor04 = 1004, Contractor05 = 1005,
    Contractor06 = 1006, Contractor07 = 1007);

/// Region N has the thousand from (N - 1) * 1000: casual positions from 1, story positions from 100, VIP positions
/// from 901. A casual position is named after the story contract that builds it.
ENUM(EContractPosition,
    None = 0,
    // Region 1
    Region1_CompletionBusinessParkPosition = 1, Region1_CompletionTransloadingPosition = 2,
    Region1_GenericFactoryPosition = 3, Region1_IronOreMineFixPosition = 100, Region1_BuildBridgeRightPosition = 101,
    Region1_StatueOfLibertyPosition = 102, Region1_SpaceXRampPosition = 103, Region1_SteelFactory = 104,
    Region1_Road = 105, Region1_WaterPurifier = 106, Region1_IronOreForAChemicalPlantPosition = 107,
    Region1_ChemicalPlantAccident = 108, Region1_RadioTelescopePosition = 109, Region1_BuildBridgeLeftPosition = 110,
    Region1_LieselOrcinusOrcaPosition = 111, Region1_AtomiumPosition = 112, Region1_TunnelExcavationPosition = 113,
    Region1_WaterPollution1Position = 114, Region1_WaterPollution2Position = 115,
    Region1_WaterPurifierUpgradePosition = 116, Region1_GiftFromZizudPosition = 117,
    Region1_CleanElectricityPosition = 118, Region1_WaterPollution3Position = 119,
    Region1_GiantCentrifugePosition = 120, Region1_VipPosition01 = 901,
    // Region 2
    Region2_GenericFactoryPosition = 1001, Region2_CargoAirportPosition = 1002, Region2_TranshipmentHubPosition = 1003,
    Region2_ShoppingCenterPosition = 1004, Region2_CrudeOilFieldPosition = 1100, Region2_SulfurMinePosition = 1101,
    Region2_TopSecretPosition = 1102, Region2_SmartFieldPart01Position = 1103, Region2_SmartFieldPart02Position = 1104,
    Region2_NFLStadiumPosition = 1106, Region2_AlcatrazPosition = 1107, Region2_RailwayBridgePosition = 1108,
    Region2_GoldenPyramidPosition = 1109, Region2_OasisCleaningPosition = 1110, Region2_Area51Position = 1111,
    Region2_OilRigPosition = 1113, Region2_OilRigExplosionPosition = 1114, Region2_GymPosition = 1116,
    Region2_BridgeReconstructionPosition = 1117, Region2_SolarPowerPlantPosition = 1118,
    Region2_BaseballStadiumPosition = 1119, Region2_Bridge01Position = 1120, Region2_NPCCityPosition = 1121,
    Region2_MotorsportPosition = 1122, Region2_ShipbuildingPosition = 1123, Region2_ThemeStudioPosition = 1124,
    Region2_ChemicalsFactoryPosition = 1125, Region2_VipPosition01 = 1901, Region2_VipParcelDepotPosition = 1903,
    // Region 3
    Region3_GenericFactoryPosition = 2001, Region3_RailwayHubPosition = 2002,
    Region3_ProductTestingFacilityPosition = 2003, Region3_AirportPosition = 2004, Region3_LumberMillPosition = 2100,
    Region3_LimestoneQuarryPosition = 2101, Region3_SawMillPosition = 2102, Region3_DamPosition = 2103,
    Region3_TunnelPosition = 2104, Region3_RoundaboutPosition = 2105, Region3_RailwayViaductPosition = 2106,
    Region3_ObservationTowerPosition = 2107, Region3_CableStationPosition = 2108, Region3_MountRushmorePosition = 2109,
    Region3_RailwayBridgeWaterfallPosition = 2110, Region3_RoadBridgeLongPosition = 2111,
    Region3_LiftingBridgePosition = 2112, Region3_RailwayBridgePosition = 2113, Region3_SportCenterPosition = 2114,
    Region3_CafeRestaurantPosition = 2115, Region3_NpcCityPosition = 2116, Region3_IdeaStorePosition = 2117,
    Region3_RoadBridgeShortPosition = 2118, Region3_RockslidePosition = 2119, Region3_CastlePosition = 2120,
    Region3_WasteIncinerationPlantPosition = 2121, Region3_DerailedTrainPosition = 2122,
    Region3_NewspaperCompanyPosition = 2123, Region3_VipPosition01 = 2901, Region3_VipChalletPosition = 2902,
    // Region 4
    Region4_GenericFactoryPosition = 3001, Region4_ShipyardPosition = 3002, Region4_AuctionHousePosition = 3003,
    Region4_ResearchCenterPosition = 3004, Region4_BauxiteQuarryPosition = 3100,
    Region4_LiftingRailwayBridgePosition = 3101, Region4_SeafoodFarmPosition = 3102, Region4_FishMarketPosition = 3103,
    Region4_NpcCityPosition = 3104, Region4_WeatherStationPosition = 3105, Region4_GeothermalPowerPlantPosition = 3106,
    Region4_RoadTunnelPosition = 3107, Region4_SeedVaultPosition = 3108, Region4_PenguinHabitatPosition = 3109,
    Region4_SkiResortPart01Position = 3110, Region4_SkiResortPart02Position = 3111, Region4_SnowmanPosition = 3112,
    Region4_VikingMonumentPart01Position = 3113, Region4_IceSkatingRinkPosition = 3114,
    Region4_VikingMonumentPart02Position = 3115, Region4_SnowKrakenPosition = 3116, Region4_LighthousePosition = 3117,
    Region4_AluminumFactoryPosition = 3118, Region4_LandingPlatformPosition = 3119, Region4_VipPosition01 = 3901,
    Region4_VipSpaPosition = 3902,
    // Region 5
    Region5_LogisticCenterPosition = 4001, Region5_Factory01Position = 4002, Region5_OfficeParkPosition = 4003,
    Region5_Factory02Position = 4004, Region5_QuartzQuarryPosition = 4100, Region5_AqueductPosition = 4101,
    Region5_SeedsFarmPosition = 4102, Region5_NpcCityPosition = 4103, Region5_SculptureParkPosition = 4104,
    Region5_FoodMarketPosition = 4105, Region5_ObservatoryPosition = 4106,
    Region5_TarnRevitalisationPart01Position = 4107, Region5_PalacePosition = 4108, Region5_BreweryPosition = 4109,
    Region5_WaterGiantPosition = 4110, Region5_GlassFactoryPosition = 4111, Region5_IllegalWastedumpPosition = 4112,
    Region5_BotanicGardenPosition = 4113, Region5_AirFiltersPosition = 4114,
    Region5_TarnRevitalisationPart02Position = 4115, Region5_CernPosition = 4116, Region5_GolfResortPosition = 4117,
    Region5_SparePosition = 4118, Region5_RoadBridgePosition = 4119, Region5_VipPosition01 = 4901,
    Region5_VipHotelPosition = 4902,
    // Region 6
    Region6_WholesaleStorePosition = 5001, Region6_HobbyMarketPosition = 5002, Region6_GenericFactory01Position = 5003,
    Region6_GenericFactory02Position = 5004, Region6_BridgePosition = 5100, Region6_WheatFarmPosition = 5102,
    Region6_LivestockFarmPosition = 5103, Region6_NPCCityPosition = 5105, Region6_RoadBridgePosition = 5106,
    Region6_FootballStadiumPosition = 5109, Region6_BakeryPosition = 5110, Region6_ZooPosition = 5111,
    Region6_BeachPosition = 5112, Region6_CropCirclesPosition = 5113, Region6_GasStationPosition = 5114,
    Region6_HorseRacingTrackPosition = 5115, Region6_VelodromePosition = 5116, Region6_CircusPosition = 5117,
    Region6_TidalPowerStationPosition = 5118, Region6_SparePosition = 5119, Region6_VineyardPosition = 5120,
    Region6_GaulishVillagePosition = 5121, Region6_MillPosition = 5122, Region6_VipPosition01 = 5901,
    Region6_VipPostOfficePosition = 5902,
    // Regions that are not open yet
    Region7_TestPosition = 6100, Region8_TestPosition = 7100, Region9_TestPosition = 8100,
    // The player's cities
    Region1_PlayerCity = 100000, Region4_PlayerCity = 100001, Region7_PlayerCity = 100002);
// clang-format on

}  // namespace ServerData
