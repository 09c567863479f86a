/// What the warehouse holds, and the factories that make it.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EMaterialId,
    None = 0,
    // Goods
    Mail = 1, Coal = 2, IronOre = 3, Steel = 4, Fasteners = 5, ExcavatorBucket = 6, Bearings = 7, SulfurOre = 8,
    CrudeOil = 9, Sulfur = 10, Chemicals = 11, Tnt = 12, Plastics = 13, Tools = 14, FilterCartridge = 15, Wood = 16,
    Limestone = 17, ConcreteMixer = 18, Lumber = 19, Paint = 20, Wardrobe = 21, Paper = 22, MailPackage = 23,
    MailSack = 24, Bauxite = 25, Seafood = 26, Aluminum = 27, Insulation = 28, Salmon = 29, Can = 30, Glue = 31,
    CannedSalmon = 32, Wallpaper = 33, Quartz = 34, Seeds = 35, Glass = 36, Fertilizer = 37, FruitsAndVegetables = 38,
    Window = 39, ElectricParts = 40, Table = 41, SalmonSalad = 42, LedBulb = 43, Wheat = 44, Livestock = 45,
    Flour = 46, Wool = 47, Bottle = 48, Biofuel = 49, Milk = 50, ElectricMotor = 51, Carpet = 52,
    // Special items
    Wrench = 10000, MotorOil = 10001, BenchVise = 10002, BuildingPlans = 10003, TotalStation = 10004,
    RoadBarricade = 10005, Camera = 10006, Lock = 10007, Rack = 10008, AirConditioning = 10009, Boiler = 10010,
    FireHydrant = 10011,
    // Evolution parts, five tiers for each transport type
    PlaneEngine1 = 20000, PlaneEngine2 = 20001, PlaneEngine3 = 20002, PlaneEngine4 = 20003, PlaneEngine5 = 20004,
    ShipPropeller1 = 20005, ShipPropeller2 = 20006, ShipPropeller3 = 20007, ShipPropeller4 = 20008,
    ShipPropeller5 = 20009,
    TruckWheel1 = 20010, TruckWheel2 = 20011, TruckWheel3 = 20012, TruckWheel4 = 20013, TruckWheel5 = 20014,
    TrainAxle1 = 20015, TrainAxle2 = 20016, TrainAxle3 = 20017, TrainAxle4 = 20018, TrainAxle5 = 20019);

// Each difficulty owns one bit, so a set of them is a sum: Raw with Medium is 1 + 4 = 5, and a new
// one would take 32. All is -1, which has every bit set, so a mask test against it also matches
// bits that are added later. It is not the sum of the named flags, which is 31, so a set built
// from all five does not compare equal to All. None has no bits and can be found only by comparing
// with zero, not by masking.
FLAGS_ENUM(EObtainingDifficultyMaterial, None = 0, Raw = 1, Easy = 2, Medium = 4, Hard = 8, VeryHard = 16, All = -1);

/// What a special item is used for.
ENUM(ESpecialItemType,
    None = 0, WarehouseIncreaseItem = 1, CityExpansionsItem = 2, VehicleRepairItem = 3, BuildingUpgrade = 4,
    Evolution = 5);

// These ids are separate from EWorldBuildingId, though both have a ChemicalFactory: it is 3 here
// and 101 there, so a number must not be carried from one type to the other. The second mail
// factory has an id of its own, so a test for MailFactory (9) does not match MailFactory2 (10).
ENUM(EFactoryBuildingId,
    None = 0, SmeltFactory = 1, ForgeFactory = 2, ChemicalFactory = 3, ConstructionFactory = 4, WoodFactory = 5,
    TextileFactory = 6, HighTechFactory = 7, FoodFactory = 8, MailFactory = 9, MailFactory2 = 10);
// clang-format on

}  // namespace ServerData
