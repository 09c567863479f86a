/// The keys of the traffic networks: which world a network belongs to, what its stations and signals are, and the named
/// positions by which dispatch asks for a station.
#pragma once

#include "platform/base/Enum.h"

namespace Brinmoor {

/// The worlds whose traffic runs, each with a network of its own.
ENUM(ETrafficWorld, None = 0, City = 1, Continent1 = 2, Continent2 = 3, Continent3 = 4);

/// The bridges whose moving parts come from a scene that is loaded after their network.
ENUM(ETrafficInjectType, None = 0, Region_03_BasculeBridge = 1, Region_04_LiftingRailwayBridge = 2,
     Region_06_LiftingBridge = 3);

/// The speed class of a segment; each vehicle has its own speeds for them.
ENUM(ETrafficSpeedModifier, None = 0, Road = 1, Highway = 2, Airport = 3);

ENUM(ETrafficStationType, None = 0, Material = 1, Contract = 2, Vehicle = 3, Garage = 4, Enviro = 5, City = 6,
     Premium = 7);

/// The kinds of signal, as a network's data names them.
ENUM(ETrafficSignalKind, None = 0, Simple = 1, Lights = 2, Priority = 3, Airport = 4, LevelCrossing = 5,
     BasculeBridge = 6, LiftingBridge = 7, BridgeCustom = 8);

/// The city's garages, handed out in this order.
ENUM(ETrafficGaragePosition, None = 0, Position_01 = 1, Position_02 = 2, Position_03 = 3, Position_04 = 4,
     Position_05 = 5, Position_06 = 6, Position_07 = 7);

// clang-format off
ENUM(ETrafficCityPosition,
    None = 0, Highway_East_Fast = 1, Highway_East_Slow = 2, Highway_West_Fast = 3, Highway_West_Slow = 4, Tunnel = 5,
    River = 100, Sea = 101, Railway = 200, Air_Desert = 300, Air_Mountains = 301, Air_River = 302,
    Air_Helicopter = 400);

/// The ends of ambient traffic. Region N has the hundred from (N - 1) * 100; region 1 counts from 1.
ENUM(ETrafficEnviroPosition,
    None = 0,
    Region1_City = 1, Region1_ChemicalPlant = 2, Region1_TunnelExit = 3, Region1_TransloadingExit = 4,
    Region1_SpaceXExit = 5, Region1_EastExit = 6, Region1_AtomiumExit = 7,
    Region2_ParcelDepotExit = 100, Region2_MotorsportExit = 101, Region2_TunnelExit = 102, Region2_City = 103,
    Region2_Gym = 104, Region2_MotorsportParkingLot = 105, Region2_BaseballStadium = 106, Region2_NFLStadium = 107,
    Region3_City = 200, Region3_GenericFactory = 201, Region3_SportCenter = 202, Region3_CableStation = 203,
    Region3_CafeRestaurant = 204, Region3_NewspaperCompany = 205, Region3_IdeaStore01 = 206,
    Region3_IdeaStore02 = 207, Region3_WasterIncinerationPlant = 208, Region3_ProductTestingFacility = 209,
    Region3_WIPExit = 210, Region3_NewspaperExit = 211, Region3_NorthTunnelExit = 212,
    Region4_City = 300, Region4_GenFactory = 301, Region4_AuctionHouse = 302, Region4_NpcCity = 303,
    Region4_ResearchCenter = 304, Region4_SkiResort = 305, Region4_Kraken = 306, Region4_SouthExit = 307,
    Region5_City = 400, Region5_ExitSouth = 401, Region5_Observatory = 402, Region5_WaterGiant = 403,
    Region5_Hotel = 404, Region5_OfficePark = 405, Region5_GolfResort = 406,
    Region6_City = 500, Region6_Mill = 501, Region6_LivestockFarm = 502, Region6_Zoo = 503, Region6_Circus = 504,
    Region6_GasStation = 505, Region6_Vineyard = 506, Region6_WholesaleStore = 507, Region6_South = 508);

/// The ends of the premium showcase trips. Region N has the thousand from (N - 1) * 1000, with the hundreds by kind:
/// trucks 0, ships 100, trains 200, planes 300; region 1's trucks count from 1.
ENUM(ETrafficPremiumPosition,
    None = 0,
    Region1_Truck_PlayerCity = 1, Region1_Truck_TunnelExit = 2, Region1_Truck_Atomium = 3, Region1_Truck_SpaceX = 4,
    Region1_Truck_Transloading = 5, Region1_Ship_PlayerCity = 100, Region1_Ship_NorthRiver = 101,
    Region1_Ship_EastRiver = 102, Region1_Ship_WestRiver = 103, Region1_Train_PlayerCity = 200,
    Region1_Train_TunnelExit = 201, Region1_Train_Atomium = 202, Region1_Train_SpaceX = 203,
    Region1_Train_BusinessPark = 204, Region1_Plane_PlayerCity = 300, Region1_Plane_ChemicalFactory = 301,
    Region1_Plane_North = 302, Region1_Plane_South = 303, Region1_Plane_East = 304, Region1_Plane_West = 305,
    Region2_Truck_City = 1000, Region2_Truck_Tunnel = 1001, Region2_Truck_Motorsport = 1002,
    Region2_Truck_ParcelDepot = 1003, Region2_Ship_SouthRiver = 1100, Region2_Ship_NorthRiver = 1101,
    Region2_Ship_EastRiver = 1102, Region2_Train_Tunnel = 1200, Region2_Train_ChemicalFactory = 1201,
    Region2_Train_Hub = 1202, Region2_Plane = 1300, Region2_Plane_North = 1301, Region2_Plane_EastRiver = 1302,
    Region3_Truck_Tunnel = 2000, Region3_Truck_West = 2001, Region3_Truck_South = 2002,
    Region3_Ship_SouthRiver = 2100, Region3_Train_RailwayDepot = 2200, Region3_Train_MountRushmore = 2201,
    Region3_Plane_West = 2300, Region3_Plane_North = 2301,
    Region4_Truck_ParkingLot = 3000, Region4_Truck_ExitSouth = 3001, Region4_Ship_EastRiver = 3100,
    Region4_Ship_WestSea = 3101, Region4_Train_NorthTunnel = 3200, Region4_Train_ExitSouth = 3201,
    Region4_Plane_North = 3300, Region4_Plane_West = 3301,
    Region5_Truck_ExitEast = 4000, Region5_Truck_GolfResort = 4001, Region5_Truck_ExitSotuh = 4002,
    Region5_Truck_WaterGiant = 4003, Region5_Truck_Observatory = 4004, Region5_Ship_ExitSouthRiver = 4100,
    Region5_Ship_ExitSouthCannal = 4101, Region5_Train_ExitSouth = 4200, Region5_Plane_South = 4300,
    Region6_Truck_South = 5000, Region6_Truck_Vineyard = 5001, Region6_Truck_Zoo = 5002,
    Region6_Truck_GasStation = 5003, Region6_Train_Bakery = 5200, Region6_Train_HorseTrack = 5201,
    Region6_Train_NPCCity = 5202, Region6_Plane_South = 5300);
// clang-format on

}  // namespace Brinmoor
