// The story of region 5, the southern hills.
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"

namespace ServerData {

using namespace StoryRowNames;

// AddContract: contract, region, position, customer, opening level
// AddTask:     material, amount, travel time in seconds, and the rarities that may deliver if not all
// SetReward:   experience, soft currency, hard currency, soft keys, hard keys
void CConfigStaticStoryContract::SetRegion5StoryContracts() {
    // clang-format off
    AddContract(Region5_QuartzQuarry, Region5, At::Region5_QuartzQuarryPosition, Zizud, 200)
        .SetFinalReward(EWorldBuildingId::QuartzQuarry, notShown)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region5.QuartzQuarry")
        .AddTask(Bauxite,  60, 180).SetReward(2860, 0, 0, 15, 0)
        .AddTask(Can,      60, 180).SetReward(7480, 0, 0, 15, 0)
        .AddTask(Lumber,   60, 180).SetReward(2860, 0, 0, 15, 0).SetNameTagHeight(10)
        .AddTask(Plastics, 60, 180).SetReward(8800, 0, 0, 15, 0).SetNameTagHeight(15);

    // As in region 4, level 1 leaves the gating to the dependency, here a quarry that opens at
    // 200. The 90 Quartz come after that quarry has been granted. Amounts differ by value: 50
    // mixers pay 4100 experience, 90 Limestone only 2000.
    AddContract(Region5_Aqueduct, Region5, At::Region5_AqueductPosition, Senator, 1)
        .SetDependContract(Region5_QuartzQuarry)
        .AddTask(Limestone,     90, 180).SetReward(2000, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(ConcreteMixer, 50, 180).SetReward(4100, 0, 0, 15, 0).SetNameTagHeight(6)
        .AddTask(Quartz,        90, 180).SetReward(2000, 0, 0, 15, 0)
        .AddTask(Glue,          50, 180).SetReward(4100, 0, 0, 15, 0);

    // Third link of the chain and the first contract here to pay soft currency, 1500 per task or
    // 6000 in all. The farm is granted before the waste dump contract asks for Seeds, so keep this
    // order if the dependencies change.
    AddContract(Region5_SeedsFarm, Region5, At::Region5_SeedsFarmPosition, Liesel, 1)
        .SetDependContract(Region5_Aqueduct)
        .SetFinalReward(EWorldBuildingId::SeedsFarm, notShown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region5.SeedsFarm")
        .AddTask(ExcavatorBucket, 60, 180).SetReward(3100, 1500, 0, 0, 0)
        .AddTask(Lumber,          65, 180).SetReward(2400, 1500, 0, 0, 0)
        .AddTask(Tools,           60, 180).SetReward(3100, 1500, 0, 0, 0)
        .AddTask(Quartz,          90, 180).SetReward(2000, 1500, 0, 0, 0);

    // The first hour-long trips of the region, and they sit inside the main chain: the waste dump
    // depends on this contract, so its vehicle reward has to wait for these five tasks. Level 201
    // is one above the quarry's.
    AddContract(Region5_LogisticCenter, Region5, At::Region5_LogisticCenterPosition, Tao, 201)
        .SetDependContract(Region5_SeedsFarm)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region5.LogisticCenter")
        .AddTask(ConcreteMixer, 40, 3600).SetReward(4900, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,         60, 3600).SetReward(2800, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Aluminum,      65, 3600).SetReward(2800, 0, 0, 15, 0)
        .AddTask(Insulation,    50, 3600).SetReward(4900, 0, 0, 15, 0)
        .AddTask(Paper,         65, 3600).SetReward(3800, 0, 0, 15, 0);

    // Ends the opening chain with a vehicle, so SetFinalReward again takes just the id. Trips
    // return to 180 seconds although the previous link used an hour. No later contract in this
    // region depends on it.
    AddContract(Region5_IllegalWastedump, Region5, At::Region5_IllegalWastedumpPosition, Liesel, 202)
        .SetDependContract(Region5_LogisticCenter)
        .SetFinalReward(EVehicleId::Aircopter117)
        .SetIntroCamera(A, ZoomIn, 3, 2, "CameraIntro.Region5.IllegalWasteDump")
        .AddTask(ExcavatorBucket, 60, 180).SetReward(3200, 1500, 0, 0, 0)
        .AddTask(Chemicals,       65, 180).SetReward(2400, 1500, 0, 0, 0)
        .AddTask(FilterCartridge, 50, 180).SetReward(4200, 1500, 0, 0, 0)
        .AddTask(Seeds,           90, 180).SetReward(2000, 1500, 0, 0, 0);

    // Branches off at the seeds farm, beside the logistic center, so neither that contract nor the
    // waste dump is needed first. Level 204 is what places it after them in the usual order.
    AddContract(Region5_OfficePark, Region5, At::Region5_OfficeParkPosition, Hugo, 204)
        .SetDependContract(Region5_SeedsFarm)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region5.OfficePark")
        .AddTask(ConcreteMixer, 45, 3600).SetReward(5000, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Quartz,        90, 3600).SetReward(2400, 0, 0, 15, 0).SetNameTagHeight(5.5f)
        .AddTask(Aluminum,      70, 3600).SetReward(2900, 0, 0, 15, 0).SetNameTagHeight(8.5f)
        .AddTask(Wallpaper,     45, 3600).SetReward(6200, 0, 0, 15, 0)
        .AddTask(Wardrobe,      50, 3600).SetReward(6200, 0, 0, 15, 0);

    // Name tag heights start below zero, at -7, and climb to 4, so the value has to stay signed.
    // Open tasks ask for 40 units each and pay 1500 soft currency; the two Legendary tasks double
    // the amount to 80 and pay 15 soft keys instead. The server tag goes with the Insulation task.
    AddContract(Region5_NpcCity, Region5, At::Region5_NpcCityPosition, Senator, 205)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region5.NpcCity")
        .AddTask(Quartz,        40, 3600)           .SetReward(2205, 1500, 0,  0, 0).SetNameTagHeight(-7)
        .AddTask(Plastics,      40, 3600)           .SetReward(3465, 1500, 0,  0, 0).SetNameTagHeight(-2)
        .AddTask(Seeds,         40, 3600)           .SetReward(2205, 1500, 0,  0, 0).SetNameTagHeight(-2)
        .AddTask(ConcreteMixer, 40, 3600)           .SetReward(4725, 1500, 0,  0, 0).SetNameTagHeight(3)
        .AddTask(Can,           40, 3600)           .SetReward(3150, 1500, 0,  0, 0).SetNameTagHeight(4)
        .AddTask(Insulation,    80, 3600, Legendary).SetReward(8190,    0, 0, 15, 0)
            .SetInAppServerTag(EInAppContractTag::LegendaryOffer)
        .AddTask(Sulfur,        80, 3600, Legendary).SetReward(6930,    0, 0, 15, 0);

    // From the city contract at 205 on, opening levels rise by 5 up to 290, and the level is the
    // sole gate except for the sculpture park. A contract moved in this stretch should take its
    // level along, since no dependency would hold its place.
    AddContract(Region5_Factory01, Region5, At::Region5_Factory01Position, Bob, 210)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region5.Factory01")
        .AddTask(ConcreteMixer, 50, 3600).SetReward(5300, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Steel,         75, 3600).SetReward(3000, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Glass,         80, 3600).SetReward(3000, 0, 0, 15, 0)
        .AddTask(Bearings,      80, 3600).SetReward(3000, 0, 0, 15, 0)
        .AddTask(Tools,         80, 3600).SetReward(4000, 0, 0, 15, 0);

    // The position constant is named VipHotel while the contract id is Hotel, the same split as
    // for the spa in region 4. Five tasks at 1700 give 8500 soft currency.
    AddContract(Region5_Hotel, Region5, At::Region5_VipHotelPosition, Hugo, 215)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region5.Hotel")
        .AddTask(ConcreteMixer, 55, 3600).SetReward(5500, 1700, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Glass,         80, 3600).SetReward(3200, 1700, 0, 0, 0).SetNameTagHeight(6.5f)
        .AddTask(Wallpaper,     55, 3600).SetReward(6800, 1700, 0, 0, 0).SetNameTagHeight(9.5f)
        .AddTask(Wardrobe,      55, 3600).SetReward(6800, 1700, 0, 0, 0)
        .AddTask(Salmon,        95, 3600).SetReward(3200, 1700, 0, 0, 0);

    // First bulk task of the region: 900 Limestone at 180 seconds pay 4300 experience, the same as
    // 75 ExcavatorBucket at an hour. That is about 5 against 57 per unit, so the trip time and the
    // amount have to be changed together.
    AddContract(Region5_Factory02, Region5, At::Region5_Factory02Position, Bob, 220)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region5.Factory02")
        .AddTask(ExcavatorBucket,  75, 3600).SetReward(4300, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Limestone,       900,  180).SetReward(4300, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Aluminum,         95, 3600).SetReward(3200, 0, 0, 15, 0)
        .AddTask(Glass,           100, 3600).SetReward(3200, 0, 0, 15, 0)
        .AddTask(Insulation,       75, 3600).SetReward(5600, 0, 0, 15, 0);

    // FilterCartridge is asked for twice, 80 units from anyone and 40 from Common only, 120 in
    // total. The limited task pays 7600 against 5800 for half the amount, or 190 experience per
    // unit against 72.5.
    AddContract(Region5_AirFilters, Region5, At::Region5_AirFiltersPosition, Liesel, 225)
        .AddTask(Steel,            90, 3600)        .SetReward(3300, 1900, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Aluminum,         95, 3600)        .SetReward(3300, 1900, 0, 0, 0).SetNameTagHeight(6.5f)
        .AddTask(Coal,            950,  180)        .SetReward(4400, 1900, 0, 0, 0).SetNameTagHeight(9.5f)
        .AddTask(FilterCartridge,  80, 3600)        .SetReward(5800, 1900, 0, 0, 0)
        .AddTask(FilterCartridge,  40, 3600, Common).SetReward(7600, 1900, 0, 0, 0);

    // Quartz, the material of the region's first quarry, returns here in bulk: 1000 units for 4600
    // experience. Glass under Top3 pays 4500 for 120 units, about 37 each, above the 31 each for
    // the open Bearings task.
    AddContract(Region5_Observatory, Region5, At::Region5_ObservatoryPosition, Magnus, 230)
        .AddTask(ConcreteMixer,   70, 3600)      .SetReward(6000, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(Aluminum,       100, 3600)      .SetReward(3400, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Bearings,       110, 3600)      .SetReward(3400, 0, 0, 15, 0).SetNameTagHeight(7)
        .AddTask(Quartz,        1000,  180)      .SetReward(4600, 0, 0, 15, 0)
        .AddTask(Glass,          120, 3600, Top3).SetReward(4500, 0, 0, 15, 0);

    // No task sets a name tag height here. The 65 cartridges limited to Low3 carry 8100 of the
    // contract's 21000 experience, so changing that single task shifts the total most.
    AddContract(Region5_TarnRevitalisationPart01, Region5, At::Region5_TarnRevitalisationPart01Position, Liesel, 235)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region5.TarnRevitalisationPart01")
        .AddTask(ExcavatorBucket,   95, 3600)      .SetReward(4700, 2000, 0, 0, 0)
        .AddTask(Limestone,       1050,  180)      .SetReward(4700, 2000, 0, 0, 0)
        .AddTask(Chemicals,        120, 3600)      .SetReward(3500, 2000, 0, 0, 0)
        .AddTask(FilterCartridge,   65, 3600, Low3).SetReward(8100, 2000, 0, 0, 0);

    // Uncommon admits a single rarity, as Common and Legendary do elsewhere, so the 65 Can depend
    // on that one group. Their 6100 experience nearly match the 6200 paid for 90 Window or 100
    // FilterCartridge from anyone.
    AddContract(Region5_Brewery, Region5, At::Region5_BreweryPosition, Bob, 240)
        .AddTask(Limestone,        150, 3600)          .SetReward(3000, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,            120, 3600)          .SetReward(3500, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Window,            90, 3600)          .SetReward(6200, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Seeds,           1100,  180)          .SetReward(4700, 0, 0, 15, 0)
        .AddTask(FilterCartridge,  100, 3600)          .SetReward(6200, 0, 0, 15, 0)
        .AddTask(Can,               65, 3600, Uncommon).SetReward(6100, 0, 0, 15, 0);

    // Seeds and Fertilizer both pay 5000 experience, but one asks for 1150 units on short trips
    // and the other for 130 on hour trips. Swapping their travel times without the amounts would
    // upset that balance. Six tasks at 2200 give 13200 soft currency.
    AddContract(Region5_BotanicGarden, Region5, At::Region5_BotanicGardenPosition, Liesel, 245)
        .AddTask(Aluminum,             120, 3600)      .SetReward(3700, 2200, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Glass,                130, 3600)      .SetReward(3700, 2200, 0, 0, 0).SetNameTagHeight(3.5f)
        .AddTask(Window,                95, 3600)      .SetReward(6600, 2200, 0, 0, 0).SetNameTagHeight(5)
        .AddTask(Fertilizer,           130, 3600)      .SetReward(5000, 2200, 0, 0, 0)
        .AddTask(Seeds,               1150,  180)      .SetReward(5000, 2200, 0, 0, 0)
        .AddTask(FruitsAndVegetables,   70, 3600, Low2).SetReward(6500, 2200, 0, 0, 0);

    // The limited task is not the top earner in total: 100 Salmon under Low3 pay 5200, just below
    // the 5300 for Fertilizer. Per unit it still leads, 52 against about 44. Four tasks give 60
    // soft keys.
    AddContract(Region5_TarnRevitalisationPart02, Region5, At::Region5_TarnRevitalisationPart02Position, Liesel, 250)
        .AddTask(Lumber,      130, 3600)      .SetReward(4000, 0, 0, 15, 0)
        .AddTask(Fertilizer,  120, 3600)      .SetReward(5300, 0, 0, 15, 0)
        .AddTask(Seeds,      1200,  180)      .SetReward(5300, 0, 0, 15, 0)
        .AddTask(Salmon,      100, 3600, Low3).SetReward(5200, 0, 0, 15, 0);

    // ElectricParts under Top2 pay 5400 for 170 units, less than the 7300 for 110 mixers. The
    // extra for a rarity limit is measured against the same material, not against the other tasks
    // of the contract; the next contract shows the open rate.
    AddContract(Region5_WaterGiant, Region5, At::Region5_WaterGiantPosition, Senator, 255)
        .AddTask(Tnt,            120, 3600)      .SetReward(5600, 2300, 0, 0, 0).SetNameTagHeight(3.5f)
        .AddTask(Limestone,     1250,  180)      .SetReward(5600, 2300, 0, 0, 0).SetNameTagHeight(7)
        .AddTask(ConcreteMixer,  110, 3600)      .SetReward(7300, 2300, 0, 0, 0).SetNameTagHeight(11)
        .AddTask(Glass,          160, 3600)      .SetReward(4200, 2300, 0, 0, 0)
        .AddTask(ElectricParts,  170, 3600, Top2).SetReward(5400, 2300, 0, 0, 0);

    // ElectricParts appear twice and need separate deliveries: 180 from anyone for 4400
    // experience, about 24 each, and 190 from Legendary for 5700, exactly 30 each. Seven tasks at
    // 15 give 105 soft keys.
    AddContract(Region5_Cern, Region5, At::Region5_CernPosition, Magnus, 260)
        .AddTask(Tnt,            130, 3600)           .SetReward(5900, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(ConcreteMixer,  110, 3600)           .SetReward(7700, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(Steel,          650,  180)           .SetReward(7100, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Insulation,     120, 3600)           .SetReward(7700, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Quartz,        1300,  180)           .SetReward(5900, 0, 0, 15, 0)
        .AddTask(ElectricParts,  180, 3600)           .SetReward(4400, 0, 0, 15, 0)
        .AddTask(ElectricParts,  190, 3600, Legendary).SetReward(5700, 0, 0, 15, 0);

    // Equal amounts do not mean equal pay: 130 CannedSalmon give 8200 experience, while 130
    // Seafood give 5100 even though Rare alone may deliver them. Six tasks at 2500 give 15000 soft
    // currency.
    AddContract(Region5_FoodMarket, Region5, At::Region5_FoodMarketPosition, Tao, 265)
        .AddTask(Lumber,              150, 3600)      .SetReward(4700, 2500, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(Glass,               160, 3600)      .SetReward(4700, 2500, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Table,               120, 3600)      .SetReward(8200, 2500, 0, 0, 0)
        .AddTask(FruitsAndVegetables, 160, 3600)      .SetReward(6200, 2500, 0, 0, 0)
        .AddTask(CannedSalmon,        130, 3600)      .SetReward(8200, 2500, 0, 0, 0)
        .AddTask(Seafood,             130, 3600, Rare).SetReward(5100, 2500, 0, 0, 0);

    // SalmonSalad holds the largest experience reward of both regions, 13800 for 120 units under
    // Top3, or 115 each. The three tasks at 6600 range from 140 to 1400 units, balanced by trip
    // time and material.
    AddContract(Region5_GolfResort, Region5, At::Region5_GolfResortPosition, Hugo, 270)
        .AddTask(ExcavatorBucket,  140, 3600)      .SetReward( 6600, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Seeds,           1400,  180)      .SetReward( 6600, 0, 0, 15, 0)
        .AddTask(Fertilizer,       160, 3600)      .SetReward( 6600, 0, 0, 15, 0)
        .AddTask(Table,            130, 3600)      .SetReward( 8600, 0, 0, 15, 0)
        .AddTask(SalmonSalad,      120, 3600, Top3).SetReward(13800, 0, 0, 15, 0);

    // Seven tasks at 2600 give 18200 soft currency and, together, 64500 experience. The first five
    // set name tag heights rising from 2.5 to 11.5; Wardrobe and Table leave the height unset.
    AddContract(Region5_Palace, Region5, At::Region5_PalacePosition, Senator, 275)
        .AddTask(Limestone, 1450,  180)      .SetReward( 6900, 2600, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Lumber,     170, 3600)      .SetReward( 5200, 2600, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Window,     130, 3600)      .SetReward( 9100, 2600, 0, 0, 0).SetNameTagHeight(7)
        .AddTask(Paint,      140, 3600)      .SetReward( 9100, 2600, 0, 0, 0).SetNameTagHeight(9)
        .AddTask(Wallpaper,  130, 3600)      .SetReward(11200, 2600, 0, 0, 0).SetNameTagHeight(11.5f)
        .AddTask(Wardrobe,   130, 3600)      .SetReward(11200, 2600, 0, 0, 0)
        .AddTask(Table,      160, 3600, Top2).SetReward(11800, 2600, 0, 0, 0);

    // No task limits the rarity, so any deliverer can finish this contract. That matters because
    // the sculpture park depends on it: a rarity limit added here would hold back that contract as
    // well.
    AddContract(Region5_RoadBridge, Region5, At::Region5_RoadBridgePosition, Zizud, 280)
        .AddTask(ConcreteMixer, 120, 3600).SetReward(9500, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Steel,         750,  180).SetReward(8700, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Fasteners,     190, 3600).SetReward(5400, 0, 0, 15, 0)
        .AddTask(Paint,         150, 3600).SetReward(9500, 0, 0, 15, 0)
        .AddTask(LedBulb,       150, 3600).SetReward(9500, 0, 0, 15, 0);

    // The one contract after the office park with a dependency, so level 285 and the road bridge
    // both count. The 300 Seeds are no bulk task: they use hour trips and pay 16 experience each,
    // against about 5 for the 1550 Limestone.
    AddContract(Region5_SculpturePark, Region5, At::Region5_SculptureParkPosition, AgentSmith, 285)
        .SetDependContract(Region5_RoadBridge)
        .AddTask(Limestone, 1550,  180)      .SetReward( 7600, 2800, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(Tools,      170, 3600)      .SetReward( 7600, 2800, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Aluminum,   200, 3600)      .SetReward( 5700, 2800, 0, 0, 0)
        .AddTask(Glass,      210, 3600)      .SetReward( 5700, 2800, 0, 0, 0)
        .AddTask(Seeds,      300, 3600)      .SetReward( 4800, 2800, 0, 0, 0)
        .AddTask(LedBulb,    120, 3600, Low3).SetReward(13000, 2800, 0, 0, 0);

    // Closes the region as the aluminum factory closes region 4: a building granted with shown,
    // opened by level alone, and two bulk tasks at the end. Limestone and Quartz both pay 8000,
    // for 1600 and 2000 units, so 5 and 4 experience each. All seven tasks pay soft keys, 105 in
    // total.
    AddContract(Region5_GlassFactory, Region5, At::Region5_GlassFactoryPosition, Zizud, 290)
        .SetFinalReward(EWorldBuildingId::GlassFactory, shown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region5.GlassFactory")
        .AddTask(ConcreteMixer,  130, 3600).SetReward(10500, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,          190, 3600).SetReward( 6000, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Insulation,     150, 3600).SetReward(10500, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(ElectricParts,  220, 3600).SetReward( 6000, 0, 0, 15, 0).SetNameTagHeight(7)
        .AddTask(LedBulb,        170, 3600).SetReward(10500, 0, 0, 15, 0)
        .AddTask(Limestone,     1600,  180).SetReward( 8000, 0, 0, 15, 0)
        .AddTask(Quartz,        2000,  180).SetReward( 8000, 0, 0, 15, 0);
    // clang-format on
}

}  // namespace ServerData
