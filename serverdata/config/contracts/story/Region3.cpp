// The story of region 3, the alpine forest.
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"

namespace ServerData {

using namespace StoryRowNames;

// AddContract: contract, region, position, customer, opening level
// AddTask:     material, amount, travel time in seconds, and the rarities that may deliver if not all
// SetReward:   experience, soft currency, hard currency, soft keys, hard keys
void CConfigStaticStoryContract::SetRegion3StoryContracts() {
    // clang-format off
    AddContract(Region3_LimestoneQuarry, Region3, At::Region3_LimestoneQuarryPosition, Zizud, 50)
        .SetFinalReward(EWorldBuildingId::LimestoneQuarry, notShown)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region3.LimestoneQuarry")
        .AddTask(Tnt,             12, 180).SetReward(80, 60, 0, 0, 0)
        .AddTask(Steel,           12, 180).SetReward(80, 60, 0, 0, 0)
        .AddTask(ExcavatorBucket, 12, 180).SetReward(80, 60, 0, 0, 0)
        .AddTask(ConcreteMixer,   12, 180).SetReward(80, 60, 0, 0, 0);

    // Level 1 is only nominal, since Region3_LimestoneQuarry opens at 50. The dependency also puts
    // the 36 Limestone after the contract whose final reward is the quarry, so keep that order.
    // Three tasks pay 130 + 130 + 110 = 370 experience and 45 soft keys.
    AddContract(Region3_Tunnel, Region3, At::Region3_TunnelPosition, Bob, 1)
        .SetDependContract(Region3_LimestoneQuarry)
        .AddTask(Tnt,             24, 180).SetReward(130, 0, 0, 15, 0)
        .AddTask(ExcavatorBucket, 24, 180).SetReward(130, 0, 0, 15, 0)
        .AddTask(Limestone,       36, 180).SetReward(110, 0, 0, 15, 0);

    // Third in the opening line of quarry, tunnel and saw mill, still effectively at level 50.
    // Both the derailed train and the airport depend on it. The tasks pay 110 + 3 x 120 = 470
    // experience and 4 x 60 = 240 soft currency, and the building comes on top as the final
    // reward.
    AddContract(Region3_SawMill, Region3, At::Region3_SawMillPosition, Zizud, 1)
        .SetDependContract(Region3_Tunnel)
        .SetFinalReward(EWorldBuildingId::SawMill, notShown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region3.SawMill")
        .AddTask(Limestone, 36, 180).SetReward(110, 60, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,     26, 180).SetReward(120, 60, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Bearings,  26, 180).SetReward(120, 60, 0, 0, 0)
        .AddTask(Fasteners, 26, 180).SetReward(120, 60, 0, 0, 0);

    // The first contract in this region to ask for Wood, placed behind the one that has the saw
    // mill as its final reward. It is a side branch: no other contract here depends on it, and its
    // own final reward is a vehicle. Experience equals that of the saw mill, 470, with 60 soft
    // keys instead of currency.
    AddContract(Region3_DerailedTrain, Region3, At::Region3_DerailedTrainPosition, Tao, 1)
        .SetDependContract(Region3_SawMill)
        .SetFinalReward(EVehicleId::LittleJoe)
        .SetIntroCamera(A, RightLinear, 3, 2, "CameraIntro.Region3.DerailedTrain")
        .AddTask(Wood,      36, 180).SetReward(110, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Steel,     26, 180).SetReward(120, 0, 0, 15, 0)
        .AddTask(Bearings,  26, 180).SetReward(120, 0, 0, 15, 0)
        .AddTask(Fasteners, 26, 180).SetReward(120, 0, 0, 15, 0);

    // Depends on the saw mill and not on the derailed train, so a player can leave the train aside
    // and still go on. Amounts jump here: Limestone goes from 36 to 80 and Steel from 26 to 65.
    // The tasks pay 750 experience and 300 soft currency.
    AddContract(Region3_Airport, Region3, At::Region3_AirportPosition, Hugo, 1)
        .SetDependContract(Region3_SawMill)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region3.Airport")
        .AddTask(ExcavatorBucket, 50, 180).SetReward(160, 60, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Limestone,       80, 180).SetReward(120, 60, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(ConcreteMixer,   45, 180).SetReward(170, 60, 0, 0, 0).SetNameTagHeight(6)
        .AddTask(Steel,           65, 180).SetReward(140, 60, 0, 0, 0)
        .AddTask(Plastics,        60, 180).SetReward(160, 60, 0, 0, 0);

    // Level 52 is the first step above the 50 that the opening line rests on. The chalet and
    // Region3_MountRushmore depend on this contract. It gives the same 750 experience as the
    // airport, 2 x 130 + 190 + 2 x 150, but pays 5 x 15 = 75 soft keys.
    AddContract(Region3_RailwayViaduct, Region3, At::Region3_RailwayViaductPosition, Bob, 52)
        .SetDependContract(Region3_Airport)
        .AddTask(Wood,          80, 180).SetReward(130, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Limestone,     85, 180).SetReward(130, 0, 0, 15, 0).SetNameTagHeight(5.5f)
        .AddTask(ConcreteMixer, 50, 180).SetReward(190, 0, 0, 15, 0).SetNameTagHeight(8.5f)
        .AddTask(Steel,         70, 180).SetReward(150, 0, 0, 15, 0)
        .AddTask(Fasteners,     75, 180).SetReward(150, 0, 0, 15, 0);

    // Inherits level 52 from the viaduct. Wood is asked twice, and here the travel time sets the
    // tasks apart, not a rarity: 85 in three minutes or 60 in an hour, each for 130 experience and
    // 60 soft currency. Merging the two rows would lose the long trip and one reward.
    AddContract(Region3_Challet, Region3, At::Region3_VipChalletPosition, Hugo, 1)
        .SetDependContract(Region3_RailwayViaduct)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region3.Chalet")
        .AddTask(Limestone, 80,  180).SetReward(130, 60, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Wood,      85,  180).SetReward(130, 60, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Fasteners, 65,  180).SetReward(150, 60, 0, 0, 0)
        .AddTask(Coal,      95,  180).SetReward(130, 60, 0, 0, 0)
        .AddTask(Wood,      60, 3600).SetReward(130, 60, 0, 0, 0);

    // Carries the highest name tags of the region; the first four rise by about 8.5 a task up to
    // 33.5, so a new tagged row needs a height that fits this spacing. The 350 Wood is a bulk load
    // on the short trip and pays 20 soft keys, which makes 4 x 15 + 20 = 80.
    AddContract(Region3_ObservationTower, Region3, At::Region3_ObservationTowerPosition, Liesel, 1)
        .SetDependContract(Region3_Challet)
        .AddTask(ConcreteMixer,  45,  180).SetReward(190, 0, 0, 15, 0).SetNameTagHeight(8.5f)
        .AddTask(Steel,          65,  180).SetReward(150, 0, 0, 15, 0).SetNameTagHeight(17)
        .AddTask(Wood,          350,  180).SetReward(210, 0, 0, 20, 0).SetNameTagHeight(25)
        .AddTask(Fasteners,      70,  180).SetReward(150, 0, 0, 15, 0).SetNameTagHeight(33.5f)
        .AddTask(Plastics,       40, 3600).SetReward(170, 0, 0, 15, 0);

    // Stands alone behind level 54, without a dependency in either direction. Tools is asked for
    // the first time in this region. The tasks add up to 2 x 170 + 200 + 2 x 150 = 840 experience
    // and 300 soft currency.
    AddContract(Region3_GenericFactory, Region3, At::Region3_GenericFactoryPosition, Bob, 54)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.GenericFactory")
        .AddTask(ExcavatorBucket, 60, 180).SetReward(170, 60, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(ConcreteMixer,   50, 180).SetReward(200, 60, 0, 0, 0).SetNameTagHeight(3.5f)
        .AddTask(Steel,           70, 180).SetReward(150, 60, 0, 0, 0).SetNameTagHeight(5.5f)
        .AddTask(Bearings,        75, 180).SetReward(150, 60, 0, 0, 0)
        .AddTask(Tools,           75, 180).SetReward(170, 60, 0, 0, 0);

    // Level 55 is the only gate. Two rows pay 20 soft keys for different reasons: 350 Limestone
    // for its bulk, and 28 FilterCartridge for being limited to Low3 on an hour-long trip. With
    // five rows at 15 that makes 115 keys, and experience reaches 1370.
    AddContract(Region3_Dam, Region3, At::Region3_DamPosition, Senator, 55)
        .AddTask(Tnt,              60,  180)      .SetReward(180, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(ExcavatorBucket,  65,  180)      .SetReward(180, 0, 0, 15, 0).SetNameTagHeight(4.5f)
        .AddTask(Limestone,       350,  180)      .SetReward(230, 0, 0, 20, 0).SetNameTagHeight(7)
        .AddTask(ConcreteMixer,    60,  180)      .SetReward(200, 0, 0, 15, 0).SetNameTagHeight(9)
        .AddTask(Steel,            85,  180)      .SetReward(160, 0, 0, 15, 0).SetNameTagHeight(11.5f)
        .AddTask(Bearings,         55, 3600)      .SetReward(160, 0, 0, 15, 0)
        .AddTask(FilterCartridge,  28, 3600, Low3).SetReward(260, 0, 0, 20, 0);

    // A root without a dependency, open from level 55. The railway hub at 58 and the roundabout at
    // 63 depend on it, and six further contracts follow from the roundabout, so moving this row's
    // level above theirs would shift a large part of the region.
    AddContract(Region3_RoadBridgeLong, Region3, At::Region3_RoadBridgeLongPosition, Zizud, 55)
        .AddTask(ConcreteMixer,  50, 180).SetReward(200, 60, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Steel,          70, 180).SetReward(160, 60, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Fasteners,      75, 180).SetReward(160, 60, 0, 0, 0).SetNameTagHeight(6)
        .AddTask(Tools,          70, 180).SetReward(180, 60, 0, 0, 0)
        .AddTask(CrudeOil,      110, 180).SetReward(140, 60, 0, 0, 0);

    // Both the long road bridge and level 58 must be met. The 400 Coal is the bulk load of this
    // contract and earns 250 experience and 20 soft keys despite the short trip, for 5 x 15 + 20 =
    // 95 keys in total.
    AddContract(Region3_RailwayHub, Region3, At::Region3_RailwayHubPosition, Tao, 58)
        .SetDependContract(Region3_RoadBridgeLong)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region3.RailwayHub")
        .AddTask(Limestone, 100, 180).SetReward(160, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Wood,      110, 180).SetReward(160, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(Steel,      85, 180).SetReward(170, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Fasteners,  90, 180).SetReward(170, 0, 0, 15, 0)
        .AddTask(Tools,      85, 180).SetReward(200, 0, 0, 15, 0)
        .AddTask(Coal,      400, 180).SetReward(250, 0, 0, 20, 0);

    // Level 1 means that the hub's 58 decides. Only the Wood row takes an hour, and it pays the
    // least experience, 160, so a longer trip does not by itself raise the reward. Soft currency
    // is 4 x 65 = 260.
    AddContract(Region3_RailwayBridge, Region3, At::Region3_RailwayBridgePosition, Zizud, 1)
        .SetDependContract(Region3_RailwayHub)
        .AddTask(ConcreteMixer, 55,  180).SetReward(220, 65, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Steel,         80,  180).SetReward(170, 65, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Fasteners,     85,  180).SetReward(170, 65, 0, 0, 0)
        .AddTask(Wood,          75, 3600).SetReward(160, 65, 0, 0, 0);

    // All seven tasks travel an hour. The in-app tag belongs to the Legendary Plastics row and not
    // to the Lumber row after it, because it follows the task added last; a row inserted between
    // the two would take the tag over. Lumber occurs twice, 55 without a limit and 65 for
    // Legendary. Soft keys sum to 5 x 15 + 2 x 20 = 115.
    AddContract(Region3_NpcCity, Region3, At::Region3_NpcCityPosition, Senator, 60)
        .SetDependContract(Region3_RailwayBridge)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region2.NpcCity")
        .AddTask(Limestone,     65, 3600)           .SetReward(170, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(ConcreteMixer, 38, 3600)           .SetReward(230, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Lumber,        55, 3600)           .SetReward(180, 0, 0, 15, 0).SetNameTagHeight(7.5f)
        .AddTask(Steel,         55, 3600)           .SetReward(180, 0, 0, 15, 0).SetNameTagHeight(10.5f)
        .AddTask(Tools,         55, 3600)           .SetReward(210, 0, 0, 15, 0).SetNameTagHeight(13)
        .AddTask(Plastics,      55, 3600, Legendary).SetReward(270, 0, 0, 20, 0)
            .SetInAppServerTag(EInAppContractTag::LegendaryOffer)
        .AddTask(Lumber,        65, 3600, Legendary).SetReward(240, 0, 0, 20, 0);

    // Another root, gated by level 61 only. The cable station, the sport center, the café
    // restaurant and the short road bridge name it as their dependency, at levels from 64 to 88.
    // Raising it beyond 64 would begin to delay them too.
    AddContract(Region3_LiftingBridge, Region3, At::Region3_LiftingBridgePosition, Bob, 61)
        .AddTask(ConcreteMixer, 60,  180).SetReward(240, 65, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Steel,         85,  180).SetReward(190, 65, 0, 0, 0).SetNameTagHeight(5.5f)
        .AddTask(Bearings,      90,  180).SetReward(190, 65, 0, 0, 0).SetNameTagHeight(8.5f)
        .AddTask(Fasteners,     95,  180).SetReward(190, 65, 0, 0, 0)
        .AddTask(Tools,         55, 3600).SetReward(210, 65, 0, 0, 0);

    // The main hub of the later region: six contracts depend on it, from the product testing
    // facility at 65 to the waste incineration plant at 92. The rows set no name tag height. The
    // bulk load of 500 Limestone pays 290 experience and 20 soft keys, so the keys come to 80.
    AddContract(Region3_Roundabout, Region3, At::Region3_RoundaboutPosition, Senator, 63)
        .SetDependContract(Region3_RoadBridgeLong)
        .AddTask(ExcavatorBucket,  80,  180).SetReward(220, 0, 0, 15, 0)
        .AddTask(Limestone,       500,  180).SetReward(290, 0, 0, 20, 0)
        .AddTask(ConcreteMixer,    70,  180).SetReward(250, 0, 0, 15, 0)
        .AddTask(CrudeOil,         85, 3600).SetReward(180, 0, 0, 15, 0)
        .AddTask(Tools,            60, 3600).SetReward(220, 0, 0, 15, 0);

    // Follows the lifting bridge three levels later. The Low2 row asks just 32 Tools on an
    // hour-long trip but pays 300 experience, the most in this contract. Soft currency stays the
    // same for it, 6 x 65 = 390.
    AddContract(Region3_CableStation, Region3, At::Region3_CableStationPosition, Magnus, 64)
        .SetDependContract(Region3_LiftingBridge)
        .AddTask(Tnt,            80,  180)      .SetReward(230, 65, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(ConcreteMixer,  70,  180)      .SetReward(260, 65, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Steel,         100,  180)      .SetReward(200, 65, 0, 0, 0).SetNameTagHeight(6)
        .AddTask(Bearings,      100,  180)      .SetReward(200, 65, 0, 0, 0).SetNameTagHeight(8)
        .AddTask(Lumber,         70, 3600)      .SetReward(200, 65, 0, 0, 0)
        .AddTask(Tools,          32, 3600, Low2).SetReward(300, 65, 0, 0, 0);

    // Two levels above the roundabout it depends on. Paint is asked here for the first time in the
    // region. None of the rows is limited to a rarity or is a bulk load, and the soft keys stay at
    // 15 throughout, 90 in total.
    AddContract(Region3_ProductTestingFacility, Region3, At::Region3_ProductTestingFacilityPosition, Magnus, 65)
        .SetDependContract(Region3_Roundabout)
        .AddTask(ConcreteMixer,    65,  180).SetReward(260, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,            95,  180).SetReward(210, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(Paint,            75,  180).SetReward(260, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Tools,           100,  180).SetReward(240, 0, 0, 15, 0)
        .AddTask(Chemicals,        70, 3600).SetReward(210, 0, 0, 15, 0)
        .AddTask(FilterCartridge,  55, 3600).SetReward(260, 0, 0, 15, 0);

    // Depends on the viaduct from level 52, so level 68 is the gate that counts. Tnt and Tools
    // both come twice: Tnt as a short trip of 90 and an hour's trip of 65, Tools as 100 without a
    // limit and 50 for Low3. The six currency rows give 390, the Legendary Paint 20 soft keys, and
    // experience totals 2000.
    AddContract(Region3_MountRushmore, Region3, At::Region3_MountRushmorePosition, Senator, 68)
        .SetDependContract(Region3_RailwayViaduct)
        .AddTask(Tnt,        90,  180)           .SetReward(250, 65, 0,  0, 0).SetNameTagHeight(3)
        .AddTask(Lumber,    100,  180)           .SetReward(220, 65, 0,  0, 0).SetNameTagHeight(6.5f)
        .AddTask(Tools,     100,  180)           .SetReward(250, 65, 0,  0, 0).SetNameTagHeight(9.5f)
        .AddTask(Tnt,        65, 3600)           .SetReward(250, 65, 0,  0, 0).SetNameTagHeight(12.5f)
        .AddTask(Limestone, 550,  180)           .SetReward(330, 65, 0,  0, 0).SetNameTagHeight(15.5f)
        .AddTask(Tools,      50, 3600, Low3)     .SetReward(330, 65, 0,  0, 0).SetNameTagHeight(19)
        .AddTask(Paint,      60, 3600, Legendary).SetReward(370,  0, 0, 20, 0);

    // Wardrobe enters the region here, with the highest experience of the contract, 330 for 55
    // pieces. The trips are split evenly, three short and three of an hour, and each pays 15 soft
    // keys, 90 together.
    AddContract(Region3_IdeaStore, Region3, At::Region3_IdeaStorePosition, Hugo, 70)
        .SetDependContract(Region3_Roundabout)
        .AddTask(ConcreteMixer,  75,  180).SetReward(300, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,         110,  180).SetReward(240, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(Paint,          85,  180).SetReward(300, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Lumber,         75, 3600).SetReward(240, 0, 0, 15, 0)
        .AddTask(Fasteners,      80, 3600).SetReward(240, 0, 0, 15, 0)
        .AddTask(Wardrobe,       55, 3600).SetReward(330, 0, 0, 15, 0);

    // Level 72 lies 11 above the lifting bridge it depends on. The Low3 row pays 450 experience
    // for 38 Wardrobe, well above the 320 of the next best row, while the soft currency stays at
    // 70 for each of the six tasks, 420 in all.
    AddContract(Region3_SportCenter, Region3, At::Region3_SportCenterPosition, Hugo, 72)
        .SetDependContract(Region3_LiftingBridge)
        .AddTask(ExcavatorBucket, 100,  180)      .SetReward(280, 70, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(ConcreteMixer,    85,  180)      .SetReward(320, 70, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Lumber,          120,  180)      .SetReward(250, 70, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Plastics,         70, 3600)      .SetReward(280, 70, 0, 0, 0).SetNameTagHeight(6)
        .AddTask(Paint,            60, 3600)      .SetReward(320, 70, 0, 0, 0)
        .AddTask(Wardrobe,         38, 3600, Low3).SetReward(450, 70, 0, 0, 0);

    // Opens at the same level as the sport center, but on the roundabout's branch. It is the only
    // contract that the rockslide depends on, so the two form a line of their own. The tasks pay
    // 1350 experience and 5 x 15 = 75 soft keys.
    AddContract(Region3_RailwayBridgeWaterfall, Region3, At::Region3_RailwayBridgeWaterfallPosition, Zizud, 72)
        .SetDependContract(Region3_Roundabout)
        .AddTask(Tnt,           100,  180).SetReward(280, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(ConcreteMixer,  85,  180).SetReward(320, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Steel,         120,  180).SetReward(250, 0, 0, 15, 0).SetNameTagHeight(7)
        .AddTask(Fasteners,      80, 3600).SetReward(250, 0, 0, 15, 0)
        .AddTask(Lumber,         85, 3600).SetReward(250, 0, 0, 15, 0);

    // The intro camera is set here without the final text argument that the other calls pass, and
    // with 4 where they pass 3, so do not rely on a text being present for each intro. Level 75
    // comes on top of the waterfall bridge at 72. Rewards are 3 x 300 + 2 x 270 = 1440 experience
    // and 350 soft currency.
    AddContract(Region3_Rockslide, Region3, At::Region3_RockslidePosition, Bob, 75)
        .SetDependContract(Region3_RailwayBridgeWaterfall)
        .SetIntroCamera(A, ZoomIn, 4, 1)
        .AddTask(Tnt,             100,  180).SetReward(300, 70, 0, 0, 0).SetNameTagHeight(1)
        .AddTask(ExcavatorBucket, 110,  180).SetReward(300, 70, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Tools,           120,  180).SetReward(300, 70, 0, 0, 0)
        .AddTask(Steel,            85, 3600).SetReward(270, 70, 0, 0, 0)
        .AddTask(Lumber,           90, 3600).SetReward(270, 70, 0, 0, 0);

    // The contract with the most tasks in this region, eight, seven of them with name tags that
    // climb to 23. Four rows pay 20 soft keys: the two bulk loads of 700, the Low2 IronOre and the
    // Legendary Wardrobe, so the keys add up to 4 x 15 + 4 x 20 = 140. Experience reaches 3030.
    AddContract(Region3_Castle, Region3, At::Region3_CastlePosition, Senator, 78)
        .SetDependContract(Region3_Roundabout)
        .AddTask(ExcavatorBucket, 110,  180)           .SetReward(330, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Limestone,       700,  180)           .SetReward(420, 0, 0, 20, 0).SetNameTagHeight(6.5f)
        .AddTask(Wood,            700,  180)           .SetReward(420, 0, 0, 20, 0).SetNameTagHeight(10)
        .AddTask(Lumber,          140,  180)           .SetReward(290, 0, 0, 15, 0).SetNameTagHeight(13)
        .AddTask(Tools,            85, 3600)           .SetReward(330, 0, 0, 15, 0).SetNameTagHeight(16)
        .AddTask(IronOre,          65, 3600, Low2)     .SetReward(340, 0, 0, 20, 0).SetNameTagHeight(19.5f)
        .AddTask(Paint,            75, 3600)           .SetReward(370, 0, 0, 15, 0).SetNameTagHeight(23)
        .AddTask(Wardrobe,         70, 3600, Legendary).SetReward(530, 0, 0, 20, 0);

    // Paper is new in the region and is asked twice, both on hour-long trips: 90 without a limit
    // for 340 experience, and 65 for Low3 for 440. Keep the two rows apart, since the rarity limit
    // is set per task. Six times 70 gives 420 soft currency.
    AddContract(Region3_NewspaperCompany, Region3, At::Region3_NewspaperCompanyPosition, AgentSmith, 80)
        .SetDependContract(Region3_Roundabout)
        .AddTask(ConcreteMixer,  95,  180)      .SetReward(380, 70, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Steel,         140,  180)      .SetReward(300, 70, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Bearings,      140,  180)      .SetReward(300, 70, 0, 0, 0).SetNameTagHeight(7)
        .AddTask(Paint,          70, 3600)      .SetReward(380, 70, 0, 0, 0).SetNameTagHeight(9.5f)
        .AddTask(Paper,          90, 3600)      .SetReward(340, 70, 0, 0, 0)
        .AddTask(Paper,          65, 3600, Low3).SetReward(440, 70, 0, 0, 0);

    // The 190 Limestone earns the ordinary 15 soft keys; the 20 are kept for the Low2 Paper row
    // here, while elsewhere in the region loads of 350 and more get them too. That makes 5 x 15 +
    // 20 = 95 keys, with 2430 experience.
    AddContract(Region3_CafeRestaurant, Region3, At::Region3_CafeRestaurantPosition, Hugo, 84)
        .SetDependContract(Region3_LiftingBridge)
        .AddTask(Limestone,       190,  180)      .SetReward(300, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Lumber,          150,  180)      .SetReward(330, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Paint,           110,  180)      .SetReward(420, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(Wardrobe,         65, 3600)      .SetReward(470, 0, 0, 15, 0)
        .AddTask(FilterCartridge,  75, 3600)      .SetReward(420, 0, 0, 15, 0)
        .AddTask(Paper,            50, 3600, Low2).SetReward(490, 0, 0, 20, 0);

    // The latest of the four contracts behind the lifting bridge, 27 levels above it. With four
    // tasks it is a short one, but the single amounts are high: 2 x 460 + 2 x 360 = 1640
    // experience and 4 x 75 = 300 soft currency. Only the first row sets a name tag height.
    AddContract(Region3_RoadBridgeShort, Region3, At::Region3_RoadBridgeShortPosition, Zizud, 88)
        .SetDependContract(Region3_LiftingBridge)
        .AddTask(ConcreteMixer, 110,  180).SetReward(460, 75, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,         160,  180).SetReward(360, 75, 0, 0, 0)
        .AddTask(Fasteners,     100, 3600).SetReward(360, 75, 0, 0, 0)
        .AddTask(Paint,          80, 3600).SetReward(460, 75, 0, 0, 0);

    // Last of the contracts that depend on the roundabout. The 900 Coal and the 85 Paper for Low3
    // each pay 580 experience and 20 soft keys, one for sheer amount and one for the rarity limit.
    // With five rows at 15 the keys come to 115.
    AddContract(Region3_WasteIncinerationPlant, Region3, At::Region3_WasteIncinerationPlantPosition, Liesel, 92)
        .SetDependContract(Region3_Roundabout)
        .AddTask(ExcavatorBucket, 140,  180)      .SetReward(450, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(ConcreteMixer,   120,  180)      .SetReward(500, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Steel,           180,  180)      .SetReward(400, 0, 0, 15, 0).SetNameTagHeight(7.5f)
        .AddTask(Coal,            900,  180)      .SetReward(580, 0, 0, 20, 0).SetNameTagHeight(10.5f)
        .AddTask(Chemicals,       120, 3600)      .SetReward(400, 0, 0, 15, 0).SetNameTagHeight(13)
        .AddTask(FilterCartridge,  90, 3600)      .SetReward(500, 0, 0, 15, 0)
        .AddTask(Paper,            85, 3600, Low3).SetReward(580, 0, 0, 20, 0);

    // Closes the region at level 96 without a dependency, so a player who reaches that level meets
    // its gate whatever else is unfinished. Its building is passed as shown, while the quarry and
    // the saw mill use notShown. The 1500 Wood is the largest load of the region, still on the
    // short trip. Seven rows give 3570 experience and 7 x 80 = 560 soft currency.
    AddContract(Region3_LumberMill, Region3, At::Region3_LumberMillPosition, Zizud, 96)
        .SetFinalReward(EWorldBuildingId::LumberMill, shown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region3.LumberMill")
        .AddTask(ExcavatorBucket,  150,  180).SetReward(490, 80, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(ConcreteMixer,    130,  180).SetReward(550, 80, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Steel,            190,  180).SetReward(430, 80, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Bearings,         120, 3600).SetReward(430, 80, 0, 0, 0).SetNameTagHeight(5)
        .AddTask(Tools,            120, 3600).SetReward(490, 80, 0, 0, 0)
        .AddTask(Paint,            100, 3600).SetReward(550, 80, 0, 0, 0)
        .AddTask(Wood,            1500,  180).SetReward(630, 80, 0, 0, 0);
    // clang-format on
}

}  // namespace ServerData
