// The story of region 4, the arctic fjord.
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"

namespace ServerData {

using namespace StoryRowNames;

// AddContract: contract, region, position, customer, opening level
// AddTask:     material, amount, travel time in seconds, and the rarities that may deliver if not all
// SetReward:   experience, soft currency, hard currency, soft keys, hard keys
void CConfigStaticStoryContract::SetRegion4StoryContracts() {
    // clang-format off
    AddContract(Region4_BauxiteQuarry, Region4, At::Region4_BauxiteQuarryPosition, Zizud, 100)
        .SetFinalReward(EWorldBuildingId::BauxiteQuarry, notShown)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region4.BauxiteQuarry")
        .AddTask(Tnt,       24, 180).SetReward(600, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Limestone, 24, 180).SetReward(600, 0, 0, 15, 0).SetNameTagHeight(5.6f)
        .AddTask(Steel,     24, 180).SetReward(600, 0, 0, 15, 0).SetNameTagHeight(12.5f)
        .AddTask(Chemicals, 24, 180).SetReward(600, 0, 0, 15, 0);

    // Level 1 is no real gate here, because the quarry it depends on opens at 100. The dependency
    // holds the bridge's place in the chain; without it, nothing else would tie the contract to
    // region 4 progress.
    AddContract(Region4_LiftingRailwayBridge, Region4, At::Region4_LiftingRailwayBridgePosition, Bob, 1)
        .SetDependContract(Region4_BauxiteQuarry)
        .AddTask(ConcreteMixer, 30, 180).SetReward(700, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Steel,         45, 180).SetReward(600, 0, 0, 15, 0).SetNameTagHeight(7)
        .AddTask(Bearings,      45, 180).SetReward(600, 0, 0, 15, 0)
        .AddTask(Bauxite,       60, 180).SetReward(600, 0, 0, 15, 0);

    // Third link of the opening chain: quarry, bridge, farm. The later city contract asks for
    // Seafood and sits behind this farm through the road tunnel. Four tasks at 400 give 1600 soft
    // currency in place of keys.
    AddContract(Region4_SeafoodFarm, Region4, At::Region4_SeafoodFarmPosition, Tao, 1)
        .SetDependContract(Region4_LiftingRailwayBridge)
        .SetFinalReward(EWorldBuildingId::SeafoodFarm, notShown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region4.SeafoodFarm")
        .AddTask(Lumber,          45, 180).SetReward(600, 400, 0, 0, 0)
        .AddTask(Plastics,        40, 180).SetReward(650, 400, 0, 0, 0)
        .AddTask(FilterCartridge, 30, 180).SetReward(700, 400, 0, 0, 0)
        .AddTask(Tools,           40, 180).SetReward(650, 400, 0, 0, 0);

    // The final reward is a vehicle, so SetFinalReward takes the id alone, without the shown or
    // notShown argument used for buildings. Eight later contracts in this region name this one as
    // their dependency, so changing its id or its own dependency affects them too.
    AddContract(Region4_RoadTunnel, Region4, At::Region4_RoadTunnelPosition, Bob, 1)
        .SetDependContract(Region4_SeafoodFarm)
        .SetFinalReward(EVehicleId::BulldogGranite)
        .SetIntroCamera(A, ZoomIn, 3, 2, "CameraIntro.Region4.CarCrashAccident")
        .AddTask(Tools,           40, 180).SetReward(650, 0, 0, 15, 0)
        .AddTask(ExcavatorBucket, 40, 180).SetReward(650, 0, 0, 15, 0)
        .AddTask(ConcreteMixer,   30, 180).SetReward(700, 0, 0, 15, 0)
        .AddTask(Paint,           30, 180).SetReward(700, 0, 0, 15, 0);

    // First tasks with a travel time of 3600 seconds, one hour, after the 180 seconds used so far.
    // Longer trips pay more: 28 mixers give 850 experience here, while 30 gave 700 in the tunnel.
    // Level 1 again leaves the ordering to the dependency.
    AddContract(Region4_GenericFactory, Region4, At::Region4_GenericFactoryPosition, Zizud, 1)
        .SetDependContract(Region4_RoadTunnel)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.GenericFactory")
        .AddTask(ConcreteMixer, 28, 3600).SetReward(850, 400, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Steel,         40, 3600).SetReward(650, 400, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Bauxite,       60, 3600).SetReward(600, 400, 0, 0, 0)
        .AddTask(Tools,         40, 3600).SetReward(750, 400, 0, 0, 0);

    // Depends on the farm and not on the tunnel, so it runs as a branch beside the tunnel once
    // level 103 is reached. Bauxite is a bulk task: 550 units at 180 seconds for 1050 experience,
    // while the other tasks ask for 32 to 45 units at an hour each.
    AddContract(Region4_Shipyard, Region4, At::Region4_ShipyardPosition, Tao, 103)
        .SetDependContract(Region4_SeafoodFarm)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region4.Shipyard")
        .AddTask(ConcreteMixer,  32, 3600).SetReward( 900, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Steel,          45, 3600).SetReward( 700, 0, 0, 15, 0).SetNameTagHeight(5.5f)
        .AddTask(Bauxite,       550,  180).SetReward(1050, 0, 0, 15, 0).SetNameTagHeight(8.5f)
        .AddTask(Tools,          45, 3600).SetReward( 800, 0, 0, 15, 0)
        .AddTask(Paint,          38, 3600).SetReward( 900, 0, 0, 15, 0);

    // Five open tasks pay 450 soft currency each, 2250 together, and the two Legendary tasks pay
    // 15 soft keys each instead. The server tag belongs to the Wardrobe task by its place in the
    // chain, so keep it ahead of the AddTask for Bauxite.
    AddContract(Region4_NpcCity, Region4, At::Region4_NpcCityPosition, Senator, 105)
        .SetDependContract(Region4_RoadTunnel)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region4.NpcCity")
        .AddTask(Limestone,     60, 3600)           .SetReward( 650, 450, 0,  0, 0).SetNameTagHeight(2.5f)
        .AddTask(ConcreteMixer, 34, 3600)           .SetReward( 950, 450, 0,  0, 0).SetNameTagHeight(4.5f)
        .AddTask(Lumber,        50, 3600)           .SetReward( 750, 450, 0,  0, 0).SetNameTagHeight(7)
        .AddTask(Paint,         38, 3600)           .SetReward( 950, 450, 0,  0, 0).SetNameTagHeight(9)
        .AddTask(Seafood,       75, 3600)           .SetReward( 650, 450, 0,  0, 0).SetNameTagHeight(11.5f)
        .AddTask(Wardrobe,      38, 3600, Legendary).SetReward(1350,   0, 0, 15, 0)
            .SetInAppServerTag(EInAppContractTag::LegendaryOffer)
        .AddTask(Bauxite,       85, 3600, Legendary).SetReward( 900,   0, 0, 15, 0);

    // Several contracts share the tunnel as dependency, and their opening levels spread them out:
    // 105 for the city, 108 here, 115 for the spa. Experience follows the material, not just the
    // amount: 36 Wardrobe give 1100, about 31 each, but 65 Limestone give 700, about 11 each.
    AddContract(Region4_AuctionHouse, Region4, At::Region4_AuctionHousePosition, Hugo, 108)
        .SetDependContract(Region4_RoadTunnel)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region3.AuctionHouse")
        .AddTask(Limestone, 65, 3600).SetReward( 700, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Lumber,    50, 3600).SetReward( 800, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Paint,     40, 3600).SetReward(1000, 0, 0, 15, 0)
        .AddTask(Wardrobe,  36, 3600).SetReward(1100, 0, 0, 15, 0)
        .AddTask(Paper,     55, 3600).SetReward( 900, 0, 0, 15, 0);

    // No dependency is set, so the opening level alone places this contract. From 110 on, levels
    // in this region rise in steps of 5 up to 190. Low3 limits who may deliver Tools, and that
    // task asks for the fewest units, 40, yet pays the most experience, 1200.
    AddContract(Region4_WeatherStation, Region4, At::Region4_WeatherStationPosition, Liesel, 110)
        .AddTask(Steel,    50, 3600)      .SetReward( 800, 450, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Aluminum, 55, 3600)      .SetReward( 800, 450, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Bearings, 55, 3600)      .SetReward( 800, 450, 0, 0, 0)
        .AddTask(Plastics, 55, 3600)      .SetReward( 950, 450, 0, 0, 0)
        .AddTask(Tools,    40, 3600, Low3).SetReward(1200, 450, 0, 0, 0);

    // The position constant is named VipSpa while the contract id is just Spa, so a search for the
    // contract id does not find its position. Each of the five tasks pays 15 soft keys, 75 in all.
    AddContract(Region4_Spa, Region4, At::Region4_VipSpaPosition, Hugo, 115)
        .SetDependContract(Region4_RoadTunnel)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region4.SpaResort")
        .AddTask(Limestone,       75, 3600).SetReward( 800, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Lumber,          60, 3600).SetReward( 900, 0, 0, 15, 0)
        .AddTask(Aluminum,        65, 3600).SetReward( 900, 0, 0, 15, 0)
        .AddTask(FilterCartridge, 50, 3600).SetReward(1150, 0, 0, 15, 0)
        .AddTask(Sulfur,          65, 3600).SetReward(1050, 0, 0, 15, 0);

    // Contracts from the seafood farm on alternate between soft currency and soft keys. The key
    // amount stays at 15 per task while the currency amount climbs, here to 500, so five tasks
    // give 2500. Inserting a contract shifts that rhythm for its neighbours.
    AddContract(Region4_ResearchCenter, Region4, At::Region4_ResearchCenterPosition, Magnus, 120)
        .SetDependContract(Region4_RoadTunnel)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region4.ResearchCenter")
        .AddTask(ConcreteMixer, 45, 3600).SetReward(1250, 500, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Aluminum,      65, 3600).SetReward(1000, 500, 0, 0, 0).SetNameTagHeight(3.5f)
        .AddTask(Insulation,    50, 3600).SetReward(1250, 500, 0, 0, 0)
        .AddTask(Chemicals,     75, 3600).SetReward(1000, 500, 0, 0, 0)
        .AddTask(Paper,         70, 3600).SetReward(1150, 500, 0, 0, 0);

    // Seafood appears twice: 750 units on short trips open to all, and 55 units on hour trips
    // limited to Low2. Both must be delivered, 805 in total, so a material does not identify a
    // task within a contract.
    AddContract(Region4_PenguinHabitat, Region4, At::Region4_PenguinHabitatPosition, Liesel, 125)
        .AddTask(Limestone,        90, 3600)      .SetReward(1000, 0, 0, 15, 0)
        .AddTask(Insulation,       50, 3600)      .SetReward(1400, 0, 0, 15, 0)
        .AddTask(FilterCartridge,  55, 3600)      .SetReward(1400, 0, 0, 15, 0)
        .AddTask(Seafood,         750,  180)      .SetReward(1600, 0, 0, 15, 0)
        .AddTask(Seafood,          55, 3600, Low2).SetReward(1300, 0, 0, 15, 0);

    // The dependency is the bridge, second link of the opening chain, so the tunnel is not
    // required. Salmon limited to Top3 pays 1550 for 90 units, as much as 60 units of Insulation
    // that anyone may deliver.
    AddContract(Region4_FishMarket, Region4, At::Region4_FishMarketPosition, Tao, 130)
        .SetDependContract(Region4_LiftingRailwayBridge)
        .AddTask(Lumber,      75, 3600)      .SetReward(1200, 600, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(Aluminum,    75, 3600)      .SetReward(1200, 600, 0, 0, 0)
        .AddTask(Insulation,  60, 3600)      .SetReward(1550, 600, 0, 0, 0)
        .AddTask(Seafood,    800,  180)      .SetReward(1750, 600, 0, 0, 0)
        .AddTask(Salmon,      90, 3600, Top3).SetReward(1550, 600, 0, 0, 0);

    // The rarity limit is paid for in experience per unit: 70 Aluminum under Low3 give 1700, about
    // 24 each, while 85 Steel open to all give 1300, about 15 each. Keep that gap when changing
    // either amount.
    AddContract(Region4_SkiResortPart01, Region4, At::Region4_SkiResortPart01Position, Hugo, 135)
        .SetDependContract(Region4_RoadTunnel)
        .AddTask(Tnt,           70, 3600)      .SetReward(1500, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(ConcreteMixer, 60, 3600)      .SetReward(1650, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Steel,         85, 3600)      .SetReward(1300, 0, 0, 15, 0)
        .AddTask(Bearings,      90, 3600)      .SetReward(1300, 0, 0, 15, 0)
        .AddTask(Aluminum,      70, 3600, Low3).SetReward(1700, 0, 0, 15, 0);

    // Bulk amounts depend on the material. Steel asks for 450 units and pays 2300, about 5
    // experience each; the 950 Limestone of the next contract pay 2250, about 2.4 each. Name tag
    // heights rise in task order, 2.5 to 9.5, over the first four tasks.
    AddContract(Region4_GeothermalPowerPlant, Region4, At::Region4_GeothermalPowerPlantPosition, Liesel, 140)
        .SetDependContract(Region4_LiftingRailwayBridge)
        .AddTask(ExcavatorBucket,  75, 3600)      .SetReward(1650, 650, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(ConcreteMixer,    65, 3600)      .SetReward(1850, 650, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Steel,           450,  180)      .SetReward(2300, 650, 0, 0, 0).SetNameTagHeight(7)
        .AddTask(Aluminum,        100, 3600)      .SetReward(1450, 650, 0, 0, 0).SetNameTagHeight(9.5f)
        .AddTask(Insulation,       75, 3600)      .SetReward(1850, 650, 0, 0, 0)
        .AddTask(FilterCartridge,  80, 3600, Top3).SetReward(2350, 650, 0, 0, 0);

    // Opens by level alone, but the second monument part depends on this id, so removing or
    // renaming it breaks that link. Four tasks give 8350 experience and 60 soft keys.
    AddContract(Region4_VikingMonumentPart01, Region4, At::Region4_VikingMonumentPart01Position, Senator, 145)
        .AddTask(Tnt,            80, 3600)      .SetReward(1800, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Limestone,     950,  180)      .SetReward(2250, 0, 0, 15, 0).SetNameTagHeight(6)
        .AddTask(ConcreteMixer,  75, 3600)      .SetReward(2000, 0, 0, 15, 0)
        .AddTask(Tools,          65, 3600, Low3).SetReward(2300, 0, 0, 15, 0);

    // The 1000 Limestone come first, on 180-second trips, and carry the lowest name tag at 4; the
    // next two tasks raise it by 4 each, to 8 and 12. Five tasks at 700 add up to 3500 soft
    // currency.
    AddContract(Region4_Lighthouse, Region4, At::Region4_LighthousePosition, Tao, 150)
        .AddTask(Limestone,     1000,  180)      .SetReward(2450, 700, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(ConcreteMixer,   75, 3600)      .SetReward(2150, 700, 0, 0, 0).SetNameTagHeight(8)
        .AddTask(Aluminum,       110, 3600)      .SetReward(1700, 700, 0, 0, 0).SetNameTagHeight(12)
        .AddTask(Glue,            80, 3600)      .SetReward(2150, 700, 0, 0, 0)
        .AddTask(Paint,           85, 3600, Top2).SetReward(2800, 700, 0, 0, 0);

    // Two conditions are set: level 155 and the first monument part. Reaching the level is not
    // meant to be enough by itself, since part one opens at 145 and may still be unfinished by
    // then.
    AddContract(Region4_VikingMonumentPart02, Region4, At::Region4_VikingMonumentPart02Position, Senator, 155)
        .SetDependContract(Region4_VikingMonumentPart01)
        .AddTask(Wood,     1050,  180)      .SetReward(2700, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Lumber,    110, 3600)      .SetReward(1850, 0, 0, 15, 0).SetNameTagHeight(8)
        .AddTask(Glue,       80, 3600)      .SetReward(2350, 0, 0, 15, 0).SetNameTagHeight(12)
        .AddTask(Aluminum,  120, 3600)      .SetReward(1850, 0, 0, 15, 0)
        .AddTask(Paint,      90, 3600, Top3).SetReward(3050, 0, 0, 15, 0);

    // Six tasks at 750 give 4500 soft currency. CannedSalmon has the smallest amount, 70, and the
    // largest experience, 2550, because Low3 narrows who may deliver it.
    AddContract(Region4_SkiResortPart02, Region4, At::Region4_SkiResortPart02Position, Hugo, 160)
        .SetDependContract(Region4_RoadTunnel)
        .AddTask(Lumber,       110, 3600)      .SetReward(1550, 750, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Insulation,    80, 3600)      .SetReward(1950, 750, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Glue,          85, 3600)      .SetReward(1950, 750, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Wardrobe,      80, 3600)      .SetReward(2150, 750, 0, 0, 0)
        .AddTask(Can,          120, 3600)      .SetReward(1750, 750, 0, 0, 0)
        .AddTask(CannedSalmon,  70, 3600, Low3).SetReward(2550, 750, 0, 0, 0);

    // Shows the three pay scales side by side: 1150 Coal on short trips give about 2 experience
    // each, 150 Wood on hour trips give 10 each, and 50 Paint limited to Low2 give 54 each. An
    // amount moved from one scale to another needs a new reward.
    AddContract(Region4_Snowman, Region4, At::Region4_SnowmanPosition, Bob, 165)
        .SetDependContract(Region4_LiftingRailwayBridge)
        .AddTask(Wood,        150, 3600)      .SetReward(1500, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Insulation,   85, 3600)      .SetReward(2050, 0, 0, 15, 0).SetNameTagHeight(6.5f)
        .AddTask(Glue,         90, 3600)      .SetReward(2050, 0, 0, 15, 0).SetNameTagHeight(9.5f)
        .AddTask(Coal,       1150,  180)      .SetReward(2350, 0, 0, 15, 0)
        .AddTask(Paint,        50, 3600, Low2).SetReward(2700, 0, 0, 15, 0);

    // Three tasks draw on fish: 1200 Seafood in bulk, 140 Salmon, and 110 CannedSalmon limited to
    // Top2. They are separate materials, so progress on one does not count for another. Six tasks
    // at 800 give 4800 soft currency.
    AddContract(Region4_SnowKraken, Region4, At::Region4_SnowKrakenPosition, AgentSmith, 170)
        .SetDependContract(Region4_RoadTunnel)
        .AddTask(Steel,         120, 3600)      .SetReward(1750, 800, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Aluminum,      120, 3600)      .SetReward(1750, 800, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Insulation,     95, 3600)      .SetReward(2200, 800, 0, 0, 0).SetNameTagHeight(6)
        .AddTask(Seafood,      1200,  180)      .SetReward(2500, 800, 0, 0, 0)
        .AddTask(Salmon,        140, 3600)      .SetReward(1750, 800, 0, 0, 0)
        .AddTask(CannedSalmon,  110, 3600, Top2).SetReward(2850, 800, 0, 0, 0);

    // Paint is limited to Legendary, so the contract cannot be completed without such deliverers,
    // though the other four tasks are open to all. Unlike the city contract, it pays the same 15
    // soft keys as its neighbours and carries no server tag.
    AddContract(Region4_LandingPlatform, Region4, At::Region4_LandingPlatformPosition, Magnus, 175)
        .AddTask(ConcreteMixer,   90, 3600)           .SetReward(2350, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Steel,          130, 3600)           .SetReward(1850, 0, 0, 15, 0)
        .AddTask(Aluminum,       140, 3600)           .SetReward(1850, 0, 0, 15, 0)
        .AddTask(CrudeOil,      1250,  180)           .SetReward(2650, 0, 0, 15, 0)
        .AddTask(Paint,          110, 3600, Legendary).SetReward(3050, 0, 0, 15, 0);

    // There is no bulk task here: all six use hour trips, 720 units in total. Equal rewards group
    // the tasks, with 2450 for 100 or 110 units of three materials and 2150 for Tnt and Can, so
    // retune a group together.
    AddContract(Region4_SeedVault, Region4, At::Region4_SeedVaultPosition, Liesel, 180)
        .SetDependContract(Region4_LiftingRailwayBridge)
        .AddTask(Tnt,             120, 3600)      .SetReward(2150, 900, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(ConcreteMixer,   100, 3600)      .SetReward(2450, 900, 0, 0, 0)
        .AddTask(Insulation,      100, 3600)      .SetReward(2450, 900, 0, 0, 0)
        .AddTask(FilterCartridge, 110, 3600)      .SetReward(2450, 900, 0, 0, 0)
        .AddTask(Can,             140, 3600)      .SetReward(2150, 900, 0, 0, 0)
        .AddTask(Paper,           150, 3600, Top3).SetReward(2800, 900, 0, 0, 0);

    // Open tasks come in two pay groups, 2550 for mixers and Insulation and 2000 for Aluminum and
    // Chemicals. Wallpaper under Low3 stands apart with 3500 for 75 units, about 47 experience
    // each.
    AddContract(Region4_IceSkatingRink, Region4, At::Region4_IceSkatingRinkPosition, Hugo, 185)
        .SetDependContract(Region4_LiftingRailwayBridge)
        .AddTask(ConcreteMixer,  95, 3600)      .SetReward(2550, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Aluminum,      140, 3600)      .SetReward(2000, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Insulation,    110, 3600)      .SetReward(2550, 0, 0, 15, 0)
        .AddTask(Chemicals,     160, 3600)      .SetReward(2000, 0, 0, 15, 0)
        .AddTask(Wallpaper,      75, 3600, Low3).SetReward(3500, 0, 0, 15, 0);

    // The building is granted with shown, while the quarry and the farm earlier in this region
    // pass notShown. No dependency is set, so level 190 alone opens it. The closing Bauxite task,
    // 2000 units, is the one in this region that pays both kinds of reward, which brings the
    // contract to 6650 soft currency and 15 soft keys.
    AddContract(Region4_AluminumFactory, Region4, At::Region4_AluminumFactoryPosition, Zizud, 190)
        .SetFinalReward(EWorldBuildingId::AluminumFactory, shown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region4.AluminumFactory")
        .AddTask(ExcavatorBucket,  130, 3600).SetReward(2400, 950, 0,  0, 0).SetNameTagHeight(1.5f)
        .AddTask(ConcreteMixer,    110, 3600).SetReward(2700, 950, 0,  0, 0).SetNameTagHeight(3.5f)
        .AddTask(Steel,            160, 3600).SetReward(2100, 950, 0,  0, 0).SetNameTagHeight(5)
        .AddTask(Insulation,       120, 3600).SetReward(2700, 950, 0,  0, 0).SetNameTagHeight(7)
        .AddTask(FilterCartridge,  120, 3600).SetReward(2700, 950, 0,  0, 0)
        .AddTask(Coal,            1400,  180).SetReward(3100, 950, 0,  0, 0)
        .AddTask(Bauxite,         2000,  180).SetReward(3100, 950, 0, 15, 0);
    // clang-format on
}

}  // namespace ServerData
