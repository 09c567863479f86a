/// The chain of guided tasks that leads the player through the regions.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
/// Task k of region N is (N - 1) * 100 + k; the one that closes the region is N * 100.
ENUM(EStoryProgressionTaskId,
    None = 0,
    Region1_1 = 1, Region1_2 = 2, Region1_3 = 3, Region1_4 = 4, Region1_5 = 5, Region1_6 = 6, Region1_7 = 7,
    Region1_8 = 8, Region1_9 = 9, Region1_10 = 10, Region1_100 = 100,
    Region2_1 = 101, Region2_2 = 102, Region2_3 = 103, Region2_4 = 104, Region2_5 = 105, Region2_6 = 106,
    Region2_7 = 107, Region2_8 = 108, Region2_9 = 109, Region2_10 = 110, Region2_11 = 111, Region2_12 = 112,
    Region2_13 = 113, Region2_14 = 114, Region2_15 = 115, Region2_16 = 116, Region2_17 = 117, Region2_18 = 118,
    Region2_100 = 200,
    Region3_1 = 201, Region3_2 = 202, Region3_3 = 203, Region3_4 = 204, Region3_5 = 205, Region3_6 = 206,
    Region3_7 = 207, Region3_8 = 208, Region3_9 = 209, Region3_10 = 210, Region3_11 = 211, Region3_12 = 212,
    Region3_13 = 213, Region3_14 = 214, Region3_15 = 215, Region3_16 = 216, Region3_17 = 217, Region3_18 = 218,
    Region3_19 = 219, Region3_20 = 220, Region3_21 = 221, Region3_22 = 222, Region3_23 = 223, Region3_24 = 224,
    Region3_100 = 300,
    Region4_1 = 301, Region4_2 = 302, Region4_3 = 303, Region4_4 = 304, Region4_5 = 305, Region4_6 = 306,
    Region4_7 = 307, Region4_8 = 308, Region4_9 = 309, Region4_10 = 310, Region4_11 = 311, Region4_12 = 312,
    Region4_13 = 313, Region4_14 = 314, Region4_15 = 315, Region4_16 = 316, Region4_100 = 400,
    Region5_1 = 401, Region5_2 = 402, Region5_3 = 403, Region5_4 = 404, Region5_5 = 405, Region5_6 = 406,
    Region5_7 = 407, Region5_8 = 408, Region5_9 = 409, Region5_10 = 410, Region5_11 = 411, Region5_12 = 412,
    Region5_13 = 413, Region5_14 = 414, Region5_15 = 415, Region5_16 = 416, Region5_100 = 500,
    Region6_1 = 501, Region6_2 = 502, Region6_3 = 503, Region6_4 = 504, Region6_5 = 505, Region6_6 = 506,
    Region6_8 = 508, Region6_9 = 509, Region6_10 = 510, Region6_11 = 511, Region6_12 = 512, Region6_13 = 513,
    Region6_14 = 514, Region6_15 = 515, Region6_16 = 516);

// The numbers form two runs, 1 to 28 and 1000 to 1002, with nothing between, so a table indexed by
// the value would need 1003 places for 32 members; a map or a switch suits better. A new member of
// the first run would take 29. Some kinds come in broader and narrower forms that are separate
// values: a casual contract is 4, 27 for the actual region or 28 for a specific one, and a story
// contract is 8, or 12 for a concrete one. Code that looks only for 4 does not see 27 and 28. The
// numbers also overlap with EStoryProgressionTaskId, where 8 is the task Region1_8.
ENUM(EStoryProgressionRequirement,
    None = 0, ClearWasteDumps = 1, UpgradeAnyVehicle = 2, CompleteDailyChallenge = 3, CompleteCasualContract = 4,
    CompleteVipContract = 5, BuyBaseEconomyBuilding = 6, UpgradeAnyEconomyOrSupportBuilding = 7,
    CompleteStoryContract = 8, OpenVehicleBox = 9, UpgradeVehicleBuilding = 10, OpenSpecialItemBox = 11,
    CompleteConcreteStoryContract = 12, DiscardContract = 13, RemoveMaterial = 14, ReachPopulation = 15,
    ReachWarehouseCapacity = 16, BuyFreeLand = 17, UpgradeFactory = 18, DispatchHyperloop = 19,
    MakeMaterialInFactory = 20, OpenCrateFromPreviousRegion = 21, MergeEvolutionItem = 22, EvolveVehicle = 23,
    GainSilverCoins = 24, BuyItemFromLeagueShop = 25, UpgradeVehicleToMaxLevel = 26,
    CompleteCasualContractInActualRegion = 27, CompleteCasualContractInSpecificRegion = 28, BuyDispatcher = 1000,
    OpenRegion = 1001, BuildConstructionOffice = 1002);
// clang-format on

}  // namespace ServerData
