// The story of region 6, the farmland.
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"

namespace ServerData {

using namespace StoryRowNames;

// AddContract: contract, region, position, customer, opening level
// AddTask:     material, amount, travel time in seconds, and the rarities that may deliver if not all
// SetReward:   experience, soft currency, hard currency, soft keys, hard keys
void CConfigStaticStoryContract::SetRegion6StoryContracts() {
    // clang-format off
    AddContract(Region6_Bridge, Region6, At::Region6_BridgePosition, Zizud, 300)
        .AddTask(Quartz,          60, 180).SetReward( 9260, 4000, 0, 0, 0)
        .AddTask(ExcavatorBucket, 60, 180).SetReward(21864, 4000, 0, 0, 0)
        .AddTask(Glass,           60, 180).SetReward( 9260, 4000, 0, 0, 0)
        .AddTask(Plastics,        60, 180).SetReward(28616, 4000, 0, 0, 0);

    // Contracts pay in soft currency and soft keys by turns: the bridge above gives 4000 currency
    // a task, this one 15 keys a task, 60 in all, and so on down to the mill. A contract put in
    // between breaks that rhythm. SetReward and SetNameTagHeight name no task, so they must stay
    // behind the AddTask they belong to. Within a contract the heights never fall from one task to
    // the next, and the last task is given none.
    AddContract(Region6_WheatFarm, Region6, At::Region6_WheatFarmPosition, Bob, 300)
        .SetDependContract(Region6_Bridge)
        .SetFinalReward(EWorldBuildingId::WheatFarm, notShown)
        .SetIntroCamera(A, ECameraEffect::None, 3, 1, "CameraIntro.Region6.WheatFarm")
        .AddTask(Lumber,      75, 180).SetReward( 8000, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Tools,       70, 180).SetReward(11000, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Fertilizer,  70, 180).SetReward(11000, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Seeds,      105, 180).SetReward( 7000, 0, 0, 15, 0);

    // The last task asks for wheat, and the contract this one depends on has the WheatFarm
    // building as its final reward, so keep the dependency if the tasks are reordered or swapped.
    // The four tasks pay 4 x 4000 = 16000 soft currency before the final reward.
    AddContract(Region6_LivestockFarm, Region6, At::Region6_LivestockFarmPosition, Liesel, 301)
        .SetDependContract(Region6_WheatFarm)
        .SetFinalReward(EWorldBuildingId::LivestockFarm, notShown)
        .SetIntroCamera(A, ECameraEffect::None, 3, 1, "CameraIntro.Region6.LivestockFarm")
        .AddTask(Lumber,      75, 180).SetReward( 8500, 4000, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Fasteners,   75, 180).SetReward( 8500, 4000, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Insulation,  55, 180).SetReward(14500, 4000, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Wheat,      105, 180).SetReward( 7000, 4000, 0, 0, 0);

    // Shares its prerequisite with the livestock farm, so finishing the wheat farm serves both,
    // and the opening level, 302 against 301, sets them apart. Every trip here takes 3600 seconds,
    // an hour, where the contracts above use 180.
    AddContract(Region6_WholesaleStore, Region6, At::Region6_WholesaleStorePosition, Tao, 302)
        .SetDependContract(Region6_WheatFarm)
        .SetIntroCamera(A, ECameraEffect::None, 3, 1, "CameraIntro.Region6.WholesaleStore")
        .AddTask(ConcreteMixer,  50, 3600).SetReward(17500, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Aluminum,       75, 3600).SetReward(10000, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(LedBulb,        55, 3600).SetReward(17500, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Wheat,         110, 3600).SetReward( 8000, 0, 0, 15, 0).SetNameTagHeight(6.5f)
        .AddTask(CannedSalmon,   65, 3600).SetReward(17500, 0, 0, 15, 0);

    // Hangs on the bridge alone, so it does not wait for either farm and can run beside them once
    // level 303 is reached. Its goods match that: no task asks for wheat or livestock.
    AddContract(Region6_HobbyMarket, Region6, At::Region6_HobbyMarketPosition, Bob, 303)
        .SetDependContract(Region6_Bridge)
        .SetIntroCamera(A, ECameraEffect::None, 3, 1, "CameraIntro.Region6.HobbyMarket")
        .AddTask(ConcreteMixer, 50, 3600).SetReward(17500, 4000, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Window,        55, 3600).SetReward(17500, 4000, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Lumber,        80, 3600).SetReward(10000, 4000, 0, 0, 0).SetNameTagHeight(5)
        .AddTask(Paint,         60, 3600).SetReward(17500, 4000, 0, 0, 0).SetNameTagHeight(6.5f)
        .AddTask(Tools,         80, 3600).SetReward(13500, 4000, 0, 0, 0);

    // End of the longest chain so far: bridge, wheat farm, livestock farm, then this. Both farm
    // goods are asked for, 130 livestock and 140 wheat. Two tasks are limited to Legendary, and
    // the last pays 4250 soft currency on top of its 15 keys, so the contract yields 7 x 15 = 105
    // keys in total. The camera text key spells the name NpcCity, unlike the contract id, so a
    // search for one misses the other.
    AddContract(Region6_NPCCity, Region6, At::Region6_NPCCityPosition, Senator, 305)
        .SetDependContract(Region6_LivestockFarm)
        .SetIntroCamera(A, ECameraEffect::None, 3, 1, "CameraIntro.Region6.NpcCity")
        .AddTask(Limestone,     100, 3600)           .SetReward( 8500,    0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(ConcreteMixer,  60, 3600)           .SetReward(18000,    0, 0, 15, 0).SetNameTagHeight(4.5f)
        .AddTask(Window,         60, 3600)           .SetReward(18000,    0, 0, 15, 0).SetNameTagHeight(7)
        .AddTask(LedBulb,        65, 3600)           .SetReward(18000,    0, 0, 15, 0).SetNameTagHeight(9)
        .AddTask(Livestock,     130, 3600)           .SetReward( 8500,    0, 0, 15, 0).SetNameTagHeight(11.5f)
        .AddTask(Table,          70, 3600, Legendary).SetReward(23000,    0, 0, 15, 0).SetNameTagHeight(13.5f)
        .AddTask(Wheat,         140, 3600, Legendary).SetReward(11000, 4250, 0, 15, 0);

    // Five later contracts name this one as their prerequisite: the first generic factory, the
    // zoo, the gas station, the circus and the vineyard. Raising its level or amounts therefore
    // delays all of them. Steel is the bulk task: 700 units at 180 seconds a trip, while the other
    // three ask for under 100 units at an hour a trip.
    AddContract(Region6_RoadBridge, Region6, At::Region6_RoadBridgePosition, Zizud, 310)
        .SetDependContract(Region6_Bridge)
        .AddTask(ConcreteMixer,  60, 3600).SetReward(18500, 4500, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Steel,         700,  180).SetReward(17000, 4500, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Fasteners,      95, 3600).SetReward(10500, 4500, 0, 0, 0).SetNameTagHeight(7)
        .AddTask(LedBulb,        75, 3600).SetReward(18500, 4500, 0, 0, 0);

    // First of the contracts behind the road bridge. All five trips take an hour, so there is no
    // bulk task, and steel is asked for in a small lot of 100 where the road bridge wanted 700.
    // Amount and travel time belong together and should be changed as a pair.
    AddContract(Region6_GenericFactory01, Region6, At::Region6_GenericFactory01Position, Bob, 315)
        .SetDependContract(Region6_RoadBridge)
        .AddTask(ConcreteMixer,  70, 3600).SetReward(19500, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Steel,         100, 3600).SetReward(11000, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Window,         80, 3600).SetReward(19500, 0, 0, 15, 0).SetNameTagHeight(5.5f)
        .AddTask(ElectricParts, 110, 3600).SetReward(11000, 0, 0, 15, 0).SetNameTagHeight(7)
        .AddTask(Tools,         110, 3600).SetReward(15000, 0, 0, 15, 0);

    // The camera text key says CropField while the contract and its position say CropCircles, so
    // renaming one does not cover the other. The third SetIntroCamera argument is 3.5 here against
    // 3 in the other contracts of this region. Wheat is the bulk task with 1600 units on short
    // trips, and only the last task limits the rarities.
    AddContract(Region6_CropCircles, Region6, At::Region6_CropCirclesPosition, AgentSmith, 320)
        .SetDependContract(Region6_Bridge)
        .SetIntroCamera(A, ECameraEffect::None, 3.5f, 1, "CameraIntro.Region6.CropField")
        .AddTask(Seeds,          140, 3600)      .SetReward( 9500, 4750, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(Fertilizer,     100, 3600)      .SetReward(15500, 4750, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(Wheat,         1600,  180)      .SetReward(15500, 4750, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(ElectricParts,  120, 3600)      .SetReward(11500, 4750, 0, 0, 0)
        .AddTask(LedBulb,         95, 3600, Top3).SetReward(26500, 4750, 0, 0, 0);

    // The position constant carries a Vip prefix that the contract id lacks, so look for both
    // names when moving the building. Five tasks at 15 keys make 75 keys, and no soft currency is
    // paid.
    AddContract(Region6_PostOffice, Region6, At::Region6_VipPostOfficePosition, Hugo, 325)
        .SetDependContract(Region6_Bridge)
        .SetIntroCamera(A, ECameraEffect::None, 3, 1, "CameraIntro.Region6.PostOffice")
        .AddTask(Limestone, 160, 3600).SetReward(10000, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Window,     90, 3600).SetReward(21500, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Table,      95, 3600).SetReward(21500, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Paper,     120, 3600).SetReward(16000, 0, 0, 15, 0).SetNameTagHeight(6.5f)
        .AddTask(Glue,      100, 3600).SetReward(21500, 0, 0, 15, 0);

    // No prerequisite contract is set, which leaves level 330 as the only condition given here.
    // The first generic factory, by contrast, also waits for the road bridge. The payout is 5 x
    // 5250 = 26250 soft currency.
    AddContract(Region6_GenericFactory02, Region6, At::Region6_GenericFactory02Position, Bob, 330)
        .AddTask(ExcavatorBucket, 110, 3600).SetReward(17000, 5250, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(ConcreteMixer,    95, 3600).SetReward(22500, 5250, 0, 0, 0).SetNameTagHeight(3.5f)
        .AddTask(Aluminum,        140, 3600).SetReward(12500, 5250, 0, 0, 0).SetNameTagHeight(5.5f)
        .AddTask(Insulation,      110, 3600).SetReward(22500, 5250, 0, 0, 0).SetNameTagHeight(7)
        .AddTask(Bottle,          140, 3600).SetReward(17000, 5250, 0, 0, 0);

    // The last task mixes both payouts, 5500 soft currency and 15 keys, and is the only one with a
    // rarity limit. The contract thus gives 6 x 15 = 90 keys. Wheat is the bulk task here, 1900
    // units at 180 seconds a trip.
    AddContract(Region6_Zoo, Region6, At::Region6_ZooPosition, Liesel, 335)
        .SetDependContract(Region6_RoadBridge)
        .AddTask(Lumber,               140, 3600)      .SetReward(13500,    0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Steel,                140, 3600)      .SetReward(13500,    0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Glass,                150, 3600)      .SetReward(13500,    0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Wheat,               1900,  180)      .SetReward(17500,    0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(FruitsAndVegetables,  150, 3600)      .SetReward(17500,    0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Livestock,            170, 3600, Low3).SetReward(14500, 5500, 0, 15, 0);

    // Like the second generic factory it names no prerequisite and is gated by its level alone.
    // The smallest amount earns the most experience: 55 salmon salads give 39000, while 2000
    // quartz on short trips give 18500. Amounts alone say little about what a task is worth.
    AddContract(Region6_Beach, Region6, At::Region6_BeachPosition, Hugo, 340)
        .AddTask(Quartz,      2000,  180)      .SetReward(18500, 5500, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(Lumber,       150, 3600)      .SetReward(14000, 5500, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Table,        120, 3600)      .SetReward(24500, 5500, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Bottle,       160, 3600)      .SetReward(18500, 5500, 0, 0, 0)
        .AddTask(SalmonSalad,   55, 3600, Low2).SetReward(39000, 5500, 0, 0, 0);

    // Seven tasks need seven places above the building, so the heights climb in even steps of 2
    // from 2 to 12. A task added in the middle means shifting every height after it. The last task
    // adds 5750 soft currency to its 15 keys, the same mixed ending as in the zoo.
    AddContract(Region6_FootballStadium, Region6, At::Region6_FootballStadiumPosition, Senator, 345)
        .SetDependContract(Region6_Bridge)
        .AddTask(ExcavatorBucket,  140, 3600)      .SetReward(19500,    0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(ConcreteMixer,    120, 3600)      .SetReward(25500,    0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Steel,           1050,  180)      .SetReward(23000,    0, 0, 15, 0).SetNameTagHeight(6)
        .AddTask(Plastics,         170, 3600)      .SetReward(19500,    0, 0, 15, 0).SetNameTagHeight(8)
        .AddTask(Seeds,            260, 3600)      .SetReward(12000,    0, 0, 15, 0).SetNameTagHeight(10)
        .AddTask(LedBulb,          150, 3600)      .SetReward(25500,    0, 0, 15, 0).SetNameTagHeight(12)
        .AddTask(Bottle,           190, 3600, Top2).SetReward(25000, 5750, 0, 15, 0);

    // Crude oil is the bulk task, 2200 units on short trips. Biofuel closes the list with only 90
    // units, a rarity limit and the highest experience of the five, 42500. Soft currency comes to
    // 5 x 6000 = 30000.
    AddContract(Region6_GasStation, Region6, At::Region6_GasStationPosition, Tao, 350)
        .SetDependContract(Region6_RoadBridge)
        .AddTask(ConcreteMixer,  120, 3600)      .SetReward(26500, 6000, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(Aluminum,       170, 3600)      .SetReward(15000, 6000, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(LedBulb,        130, 3600)      .SetReward(26500, 6000, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(CrudeOil,      2200,  180)      .SetReward(20000, 6000, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Biofuel,         90, 3600, Low3).SetReward(42500, 6000, 0, 0, 0);

    // Needs the first bridge, not the road bridge, so it can open without that branch. Keys are
    // the only payout besides experience: 6 x 15 = 90, with no currency added on the last task.
    AddContract(Region6_Velodrome, Region6, At::Region6_VelodromePosition, Magnus, 355)
        .SetDependContract(Region6_Bridge)
        .AddTask(ConcreteMixer,  130, 3600)      .SetReward(27500, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Wood,          2300,  180)      .SetReward(21000, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Lumber,         200, 3600)      .SetReward(15500, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Glue,           150, 3600)      .SetReward(27500, 0, 0, 15, 0).SetNameTagHeight(6.5f)
        .AddTask(Window,         160, 3600)      .SetReward(27500, 0, 0, 15, 0).SetNameTagHeight(8.5f)
        .AddTask(Bearings,       230, 3600, Top3).SetReward(20500, 0, 0, 15, 0);

    // Two stages of the same goods are asked for: 2400 wheat on short trips and 170 flour on
    // hour-long ones, the flour with a rarity limit. Six tasks at 6500 give 39000 soft currency,
    // more than any other contract of this region.
    AddContract(Region6_Bakery, Region6, At::Region6_BakeryPosition, Hugo, 360)
        .SetDependContract(Region6_Bridge)
        .AddTask(Limestone,      250, 3600)      .SetReward(13500, 6500, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(Window,         140, 3600)      .SetReward(28500, 6500, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(ElectricMotor,  150, 3600)      .SetReward(28500, 6500, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Wheat,         2400,  180)      .SetReward(22000, 6500, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Milk,           170, 3600)      .SetReward(28500, 6500, 0, 0, 0).SetNameTagHeight(5)
        .AddTask(Flour,          170, 3600, Low3).SetReward(21500, 6500, 0, 0, 0);

    // Belongs to the road bridge branch. There is no bulk task: all six trips take an hour, and
    // livestock has the largest amount with 350 units, limited by rarity. The heights rise by 2
    // from 2 to 10.
    AddContract(Region6_Circus, Region6, At::Region6_CircusPosition, Magnus, 365)
        .SetDependContract(Region6_RoadBridge)
        .AddTask(Steel,         190, 3600)      .SetReward(17000, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Wool,          190, 3600)      .SetReward(22500, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Paint,         160, 3600)      .SetReward(30000, 0, 0, 15, 0).SetNameTagHeight(6)
        .AddTask(LedBulb,       170, 3600)      .SetReward(30000, 0, 0, 15, 0).SetNameTagHeight(8)
        .AddTask(ElectricMotor, 180, 3600)      .SetReward(30000, 0, 0, 15, 0).SetNameTagHeight(10)
        .AddTask(Livestock,     350, 3600, Top3).SetReward(18500, 0, 0, 15, 0);

    // The opening level jumps by 10 here, from 365 to 375, where the contracts since the road
    // bridge were 5 apart. Seeds take the bulk role with 2700 units, while wheat, the bulk good of
    // the bakery, is an ordinary hour-long task of 350.
    AddContract(Region6_HorseRacingTrack, Region6, At::Region6_HorseRacingTrackPosition, Senator, 375)
        .SetDependContract(Region6_Bridge)
        .AddTask(ExcavatorBucket,  200, 3600)      .SetReward(24500, 7000, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Lumber,           230, 3600)      .SetReward(18500, 7000, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Seeds,           2700,  180)      .SetReward(24500, 7000, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Wheat,            350, 3600)      .SetReward(15500, 7000, 0, 0, 0).SetNameTagHeight(5.5f)
        .AddTask(Livestock,        360, 3600, Top2).SetReward(20000, 7000, 0, 0, 0);

    // Prerequisite of the village below, so its level of 380 has to stay under that contract's 385
    // to keep the order sensible. The last task pays 7250 soft currency in addition to its keys,
    // and no task limits the rarities.
    AddContract(Region6_Vineyard, Region6, At::Region6_VineyardPosition, Liesel, 380)
        .SetDependContract(Region6_RoadBridge)
        .AddTask(Lumber,               220, 3600).SetReward(19000,    0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Seeds,               2800,  180).SetReward(25500,    0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Fertilizer,           230, 3600).SetReward(25500,    0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(FruitsAndVegetables,  240, 3600).SetReward(25500,    0, 0, 15, 0)
        .AddTask(Bottle,               250, 3600).SetReward(25500, 7250, 0, 15, 0);

    // Sits at the end of the chain bridge, road bridge, vineyard. The payout pattern turns around
    // at the end: five tasks give 7500 soft currency each, 37500 in all, and the Legendary task
    // gives 15 keys and no currency.
    AddContract(Region6_GaulishVillage, Region6, At::Region6_GaulishVillagePosition, AgentSmith, 385)
        .SetDependContract(Region6_Vineyard)
        .AddTask(Wood,      2900,  180)           .SetReward(26500, 7500, 0,  0, 0).SetNameTagHeight(1)
        .AddTask(Limestone,  340, 3600)           .SetReward(16500, 7500, 0,  0, 0).SetNameTagHeight(2)
        .AddTask(Wool,       240, 3600)           .SetReward(26500, 7500, 0,  0, 0).SetNameTagHeight(3)
        .AddTask(Carpet,     180, 3600)           .SetReward(43000, 7500, 0,  0, 0).SetNameTagHeight(4)
        .AddTask(Milk,       210, 3600)           .SetReward(34500, 7500, 0,  0, 0)
        .AddTask(Livestock,  420, 3600, Legendary).SetReward(21500,    0, 0, 15, 0);

    // One of three contracts here with a building as final reward, next to the wheat and livestock
    // farms. It has the largest single amount of the region, 4000 wheat at 180 seconds a trip, and
    // that task alone adds 7500 soft currency to the keys. Although it opens last, at level 390,
    // it depends only on the first bridge.
    AddContract(Region6_Mill, Region6, At::Region6_MillPosition, Zizud, 390)
        .SetDependContract(Region6_Bridge)
        .SetFinalReward(EWorldBuildingId::FlourMill, notShown)
        .SetIntroCamera(A, ECameraEffect::None, 3, 1, "CameraIntro.Region6.Mill")
        .AddTask(ConcreteMixer,  180, 3600).SetReward(36000,    0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(Lumber,         260, 3600).SetReward(20500,    0, 0, 15, 0).SetNameTagHeight(4.5f)
        .AddTask(Bearings,       270, 3600).SetReward(20500,    0, 0, 15, 0).SetNameTagHeight(7)
        .AddTask(ElectricMotor,  210, 3600).SetReward(36000,    0, 0, 15, 0).SetNameTagHeight(9)
        .AddTask(Window,         220, 3600).SetReward(36000,    0, 0, 15, 0).SetNameTagHeight(11.5f)
        .AddTask(Biofuel,        200, 3600).SetReward(44500,    0, 0, 15, 0).SetNameTagHeight(13.5f)
        .AddTask(Wheat,         4000,  180).SetReward(27500, 7500, 0, 15, 0);
    // clang-format on
}

}  // namespace ServerData
