// The story of region 2, the dry coast.
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"

namespace ServerData {

using namespace StoryRowNames;

// AddContract: contract, region, position, customer, opening level
// AddTask:     material, amount, travel time in seconds, and the rarities that may deliver if not all
// SetReward:   experience, soft currency, hard currency, soft keys, hard keys
void CConfigStaticStoryContract::SetRegion2StoryContracts() {
    // clang-format off
    AddContract(Region2_CrudeOilField, Region2, At::Region2_CrudeOilFieldPosition, Zizud, 15)
        .SetFinalReward(EWorldBuildingId::CrudeOilField, notShown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.CrudeOilField")
        .AddTask(Steel,     10, 120).SetReward(25, 30, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Fasteners, 10, 120).SetReward(25, 30, 0, 0, 0)
        .AddTask(Bearings,  10, 120).SetReward(25, 30, 0, 0, 0);

    // Opening level 1 does not make this an early contract: it depends on Region2_CrudeOilField,
    // which opens at 15. The order also matters for the 24 CrudeOil asked here, since that earlier
    // contract has the oil field as its final reward. Lowering the gate or dropping the dependency
    // would ask for oil before that reward.
    AddContract(Region2_SulfurMine, Region2, At::Region2_SulfurMinePosition, Bob, 1)
        .SetDependContract(Region2_CrudeOilField)
        .SetFinalReward(EWorldBuildingId::SulfurMine, notShown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.SulfurMine")
        .AddTask(ExcavatorBucket, 16, 120).SetReward(30, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(CrudeOil,        24, 120).SetReward(25, 0, 0, 15, 0)
        .AddTask(Steel,           18, 120).SetReward(25, 0, 0, 15, 0);

    // Third link of a chain: CrudeOilField, then SulfurMine, then this one, so the level 15 of the
    // first still applies although 1 is written here. There is no final reward, so the payout is
    // the sum of the tasks: 4 x 25 = 100 experience and 4 x 30 = 120 soft currency.
    AddContract(Region2_ParcelDepot, Region2, At::Region2_VipParcelDepotPosition, Hugo, 1)
        .SetDependContract(Region2_SulfurMine)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.ParcelDepot")
        .AddTask(Steel,     18, 120).SetReward(25, 30, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Fasteners, 18, 120).SetReward(25, 30, 0, 0, 0)
        .AddTask(CrudeOil,  24, 120).SetReward(25, 30, 0, 0, 0)
        .AddTask(Bearings,  18, 120).SetReward(25, 30, 0, 0, 0);

    // Hangs on Region2_CrudeOilField just as the sulfur mine does, so the story splits into two
    // branches there. The final reward is an EVehicleId and takes no shown or notShown argument,
    // unlike the building rewards. The tasks add 4 x 15 = 60 soft keys.
    AddContract(Region2_Shipbuilding, Region2, At::Region2_ShipbuildingPosition, Tao, 1)
        .SetDependContract(Region2_CrudeOilField)
        .SetFinalReward(EVehicleId::LochFyne)
        .SetIntroCamera(A, RightLinear, 3, 0.5f, "CameraIntro.Region2.Shipbuilding")
        .AddTask(Steel,     18, 120).SetReward(25, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Fasteners, 18, 120).SetReward(25, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Bearings,  18, 120).SetReward(25, 0, 0, 15, 0)
        .AddTask(CrudeOil,  24, 120).SetReward(25, 0, 0, 15, 0);

    // Continues the shipbuilding branch. The travel time rises here from the 120 seconds used so
    // far to 180, and the amounts rise with it, for example CrudeOil from 24 to 40. The tasks pay
    // 35 + 3 x 30 = 125 experience and 120 soft currency.
    AddContract(Region2_SmartFieldPart01, Region2, At::Region2_SmartFieldPart01Position, Liesel, 1)
        .SetDependContract(Region2_Shipbuilding)
        .AddTask(ExcavatorBucket, 24, 180).SetReward(35, 30, 0, 0, 0)
        .AddTask(Steel,           28, 180).SetReward(30, 30, 0, 0, 0)
        .AddTask(Bearings,        30, 180).SetReward(30, 30, 0, 0, 0)
        .AddTask(CrudeOil,        40, 180).SetReward(30, 30, 0, 0, 0);

    // Reached through the parcel depot, so it sits four contracts deep in the sulfur mine branch.
    // It pays soft keys where the depot paid soft currency: 5 x 15 = 75. Each SetReward belongs to
    // the AddTask before it, so move the two together when reordering rows.
    AddContract(Region2_CargoAirport, Region2, At::Region2_CargoAirportPosition, Hugo, 1)
        .SetDependContract(Region2_ParcelDepot)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.CargoAirport")
        .AddTask(ExcavatorBucket, 24, 180).SetReward(35, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(CrudeOil,        38, 180).SetReward(30, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Steel,           30, 180).SetReward(30, 0, 0, 15, 0).SetNameTagHeight(6)
        .AddTask(Fasteners,       32, 180).SetReward(30, 0, 0, 15, 0)
        .AddTask(Bearings,        32, 180).SetReward(30, 0, 0, 15, 0);

    // One of three contracts that depend directly on Region2_SulfurMine, beside the parcel depot
    // and Region2_TopSecret, so changing the mine's place in the story moves all three. Experience
    // adds up to 35 + 4 x 30 = 155, the same as the cargo airport, but with 150 soft currency in
    // place of the keys.
    AddContract(Region2_ShoppingCenter, Region2, At::Region2_ShoppingCenterPosition, Senator, 1)
        .SetDependContract(Region2_SulfurMine)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.ShoppingCenter")
        .AddTask(ExcavatorBucket, 24, 180).SetReward(35, 30, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,           28, 180).SetReward(30, 30, 0, 0, 0).SetNameTagHeight(3)
        .AddTask(Fasteners,       30, 180).SetReward(30, 30, 0, 0, 0)
        .AddTask(CrudeOil,        40, 180).SetReward(30, 30, 0, 0, 0)
        .AddTask(Bearings,        32, 180).SetReward(30, 30, 0, 0, 0);

    // Two gates apply here: the sulfur mine contract and level 20, which is above the 15 inherited
    // through that chain. SulfurOre, Sulfur and Chemicals are asked for the first time in this
    // region, and the dependency keeps the 50 SulfurOre behind the contract that has the mine as
    // its final reward.
    AddContract(Region2_TopSecret, Region2, At::Region2_TopSecretPosition, AgentSmith, 20)
        .SetDependContract(Region2_SulfurMine)
        .SetIntroCamera(A, ZoomIn, 3, 2, "CameraIntro.Region2.TopSecret")
        .AddTask(SulfurOre, 50, 180).SetReward(40, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Steel,     40, 180).SetReward(40, 0, 0, 15, 0)
        .AddTask(Sulfur,    38, 180).SetReward(45, 0, 0, 15, 0)
        .AddTask(Chemicals, 45, 180).SetReward(40, 0, 0, 15, 0)
        .AddTask(Bearings,  45, 180).SetReward(40, 0, 0, 15, 0);

    // Level 1 is written, but Region2_TopSecret already demands 20. Chemicals appears in two
    // separate tasks, 36 for Low3 and 55 for Legendary, so a material does not identify a task
    // within a contract. The Legendary task swaps the 35 soft currency for 25 soft keys, which
    // leaves 7 x 35 = 245 currency in total. The 130 CrudeOil travels a full hour.
    AddContract(Region2_Area51, Region2, At::Region2_Area51Position, AgentSmith, 1)
        .SetDependContract(Region2_TopSecret)
        .AddTask(ExcavatorBucket,  34,  180)           .SetReward(45, 35, 0,  0, 0).SetNameTagHeight(1)
        .AddTask(Steel,            40,  180)           .SetReward(40, 35, 0,  0, 0).SetNameTagHeight(2.5f)
        .AddTask(Fasteners,        40,  180)           .SetReward(40, 35, 0,  0, 0).SetNameTagHeight(4)
        .AddTask(Sulfur,           40,  180)           .SetReward(45, 35, 0,  0, 0).SetNameTagHeight(5)
        .AddTask(CrudeOil,        130, 3600)           .SetReward(60, 35, 0,  0, 0).SetNameTagHeight(6)
        .AddTask(Bearings,         50,  180)           .SetReward(40, 35, 0,  0, 0)
        .AddTask(Chemicals,        36,  180, Low3)     .SetReward(55, 35, 0,  0, 0)
        .AddTask(Chemicals,        55,  180, Legendary).SetReward(55,  0, 0, 25, 0);

    // A fresh root without a dependency, gated by level 24 alone. Four contracts name it directly:
    // the bridge reconstruction, the generic factory, the transhipment hub and the golden pyramid.
    // Raising this level therefore also delays the reconstruction and what follows from it,
    // because those contracts rely on it for their own gate.
    AddContract(Region2_Bridge01, Region2, At::Region2_Bridge01Position, Bob, 24)
        .AddTask(ExcavatorBucket, 40, 180).SetReward(60, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Steel,           50, 180).SetReward(50, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Fasteners,       50, 180).SetReward(50, 0, 0, 15, 0)
        .AddTask(CrudeOil,        75, 180).SetReward(45, 0, 0, 15, 0);

    // Takes its real gate from Region2_Bridge01, so level 24 holds although 1 is written. The four
    // tasks pay 60 + 3 x 50 = 210 experience and 4 x 40 = 160 soft currency.
    AddContract(Region2_BridgeReconstruction, Region2, At::Region2_BridgeReconstructionPosition, Bob, 1)
        .SetDependContract(Region2_Bridge01)
        .AddTask(ExcavatorBucket, 40, 180).SetReward(60, 40, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Chemicals,       50, 180).SetReward(50, 40, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Steel,           50, 180).SetReward(50, 40, 0, 0, 0)
        .AddTask(Fasteners,       55, 180).SetReward(50, 40, 0, 0, 0);

    // The middle link between the bridge reconstruction and the city. IronOre is asked here for
    // the first time in this region. The tasks pay 45 + 3 x 50 = 195 experience and 60 soft keys.
    AddContract(Region2_RailwayBridge, Region2, At::Region2_RailwayBridgePosition, Zizud, 1)
        .SetDependContract(Region2_BridgeReconstruction)
        .AddTask(IronOre,   65, 180).SetReward(45, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Steel,     50, 180).SetReward(50, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Fasteners, 50, 180).SetReward(50, 0, 0, 15, 0)
        .AddTask(Bearings,  55, 180).SetReward(50, 0, 0, 15, 0);

    // Steel is asked twice: 50 without a rarity limit and 65 for Legendary only, so 115 in all.
    // The in-app tag comes after the Legendary task because builder calls act on the task added
    // last; placed higher up it would mark another row. Six tasks pay 40 soft currency each, 240
    // together, and the Legendary one pays 25 soft keys instead.
    AddContract(Region2_NPCCity, Region2, At::Region2_NPCCityPosition, Senator, 1)
        .SetDependContract(Region2_RailwayBridge)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region2.NpcCity")
        .AddTask(ExcavatorBucket, 40, 180)           .SetReward(60, 40, 0,  0, 0).SetNameTagHeight(2.5f)
        .AddTask(CrudeOil,        65, 180)           .SetReward(45, 40, 0,  0, 0).SetNameTagHeight(5)
        .AddTask(Steel,           50, 180)           .SetReward(50, 40, 0,  0, 0).SetNameTagHeight(7.5f)
        .AddTask(Fasteners,       55, 180)           .SetReward(50, 40, 0,  0, 0).SetNameTagHeight(10.5f)
        .AddTask(Sulfur,          50, 180)           .SetReward(60, 40, 0,  0, 0).SetNameTagHeight(13)
        .AddTask(Chemicals,       60, 180)           .SetReward(50, 40, 0,  0, 0)
        .AddTask(Steel,           65, 180, Legendary).SetReward(65,  0, 0, 25, 0)
            .SetInAppServerTag(EInAppContractTag::LegendaryOffer);

    // Shares the city as its dependency with the oil rig, so both become available from the same
    // point, the rig with a level of its own on top. The hour-long IronOre task asks 150 and pays
    // 25 soft keys against 15 for the short ones, which makes 5 x 15 + 25 = 100 keys.
    AddContract(Region2_NFLStadium, Region2, At::Region2_NFLStadiumPosition, Hugo, 1)
        .SetDependContract(Region2_NPCCity)
        .AddTask(ExcavatorBucket,  40,  180).SetReward(60, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(IronOre,         150, 3600).SetReward(75, 0, 0, 25, 0).SetNameTagHeight(4)
        .AddTask(Steel,            50,  180).SetReward(50, 0, 0, 15, 0).SetNameTagHeight(6)
        .AddTask(Fasteners,        55,  180).SetReward(50, 0, 0, 15, 0).SetNameTagHeight(8)
        .AddTask(Bearings,         55,  180).SetReward(50, 0, 0, 15, 0)
        .AddTask(Chemicals,        60,  180).SetReward(50, 0, 0, 15, 0);

    // Level 25 is just one above the 24 that the city chain already requires through
    // Region2_Bridge01, so the dependency does most of the gating. The baseball stadium and the
    // oil rig explosion build on this contract. Rewards come to 360 experience and 6 x 40 = 240
    // soft currency.
    AddContract(Region2_OilRig, Region2, At::Region2_OilRigPosition, Tao, 25)
        .SetDependContract(Region2_NPCCity)
        .AddTask(Steel,      50,  180).SetReward(55, 40, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Fasteners,  50,  180).SetReward(55, 40, 0, 0, 0).SetNameTagHeight(5.5f)
        .AddTask(Tnt,        50,  180).SetReward(60, 40, 0, 0, 0).SetNameTagHeight(8)
        .AddTask(Bearings,   55,  180).SetReward(55, 40, 0, 0, 0).SetNameTagHeight(10.5f)
        .AddTask(Chemicals,  60,  180).SetReward(55, 40, 0, 0, 0)
        .AddTask(Coal,      160, 3600).SetReward(80, 40, 0, 0, 0);

    // Level 30 applies in addition to the stadium, whose chain demands only 24. The IronOre task
    // is limited to Low3 and is the best paid one: 80 experience and 25 soft keys, for a contract
    // total of 100 keys.
    AddContract(Region2_Gym, Region2, At::Region2_GymPosition, Hugo, 30)
        .SetDependContract(Region2_NFLStadium)
        .AddTask(ExcavatorBucket, 55, 180)      .SetReward(75, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(Steel,           65, 180)      .SetReward(65, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Plastics,        60, 180)      .SetReward(75, 0, 0, 15, 0)
        .AddTask(Fasteners,       70, 180)      .SetReward(65, 0, 0, 15, 0)
        .AddTask(Bearings,        75, 180)      .SetReward(65, 0, 0, 15, 0)
        .AddTask(IronOre,         75, 180, Low3).SetReward(80, 0, 0, 25, 0);

    // Depends on Region2_Bridge01 directly and so skips the reconstruction, railway bridge and
    // city line. With that bridge at 24, level 31 is normally the later gate. The tasks give 2 x
    // 80 + 3 x 70 = 370 experience and 5 x 45 = 225 soft currency.
    AddContract(Region2_GenericFactory, Region2, At::Region2_GenericFactoryPosition, Bob, 31)
        .SetDependContract(Region2_Bridge01)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.GenericFactory")
        .AddTask(Tnt,       55, 180).SetReward(80, 45, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Steel,     65, 180).SetReward(70, 45, 0, 0, 0).SetNameTagHeight(3.5f)
        .AddTask(Fasteners, 70, 180).SetReward(70, 45, 0, 0, 0).SetNameTagHeight(5.5f)
        .AddTask(Bearings,  75, 180).SetReward(70, 45, 0, 0, 0)
        .AddTask(Plastics,  70, 180).SetReward(80, 45, 0, 0, 0);

    // End of the longest line that starts at Region2_Bridge01: reconstruction, railway bridge,
    // city, stadium, gym and then this contract. The Tnt task shows how a rarity limit is
    // balanced: the smallest amount, 38, earns the highest reward, 105 experience and 25 soft
    // keys.
    AddContract(Region2_ThemeStudio, Region2, At::Region2_ThemeStudioPosition, Magnus, 32)
        .SetDependContract(Region2_Gym)
        .AddTask(ExcavatorBucket, 60, 180)      .SetReward( 80, 0, 0, 15, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,           70, 180)      .SetReward( 70, 0, 0, 15, 0).SetNameTagHeight(3.5f)
        .AddTask(Plastics,        65, 180)      .SetReward( 80, 0, 0, 15, 0).SetNameTagHeight(5)
        .AddTask(Fasteners,       75, 180)      .SetReward( 70, 0, 0, 15, 0)
        .AddTask(Chemicals,       80, 180)      .SetReward( 70, 0, 0, 15, 0)
        .AddTask(Tnt,             38, 180, Low2).SetReward(105, 0, 0, 25, 0);

    // No dependency, so level 33 alone opens it and no other contract in the region refers to it.
    // Steel is split into 75 without a limit and 60 for Low3, where the smaller load pays more, 95
    // experience against 75. Soft currency is flat at 45 a task, 270 in all.
    AddContract(Region2_Alcatraz, Region2, At::Region2_AlcatrazPosition, AgentSmith, 33)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region2.Alcatraz")
        .AddTask(Tnt,        60,  180)      .SetReward( 85, 45, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(IronOre,   200, 3600)      .SetReward(110, 45, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Steel,      75,  180)      .SetReward( 75, 45, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(Fasteners,  80,  180)      .SetReward( 75, 45, 0, 0, 0)
        .AddTask(Plastics,   75,  180)      .SetReward( 85, 45, 0, 0, 0)
        .AddTask(Steel,      60,  180, Low3).SetReward( 95, 45, 0, 0, 0);

    // Needs both Region2_Bridge01 and level 35, 11 levels above the bridge itself. ConcreteMixer
    // enters the region's material list here. The 210 CrudeOil takes an hour and carries 25 soft
    // keys, so the six tasks pay 5 x 15 + 25 = 100.
    AddContract(Region2_TranshipmentHub, Region2, At::Region2_TranshipmentHubPosition, Tao, 35)
        .SetDependContract(Region2_Bridge01)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.TransshipmentHub")
        .AddTask(ExcavatorBucket,  65,  180).SetReward( 90, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(ConcreteMixer,    55,  180).SetReward(100, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Steel,            80,  180).SetReward( 80, 0, 0, 15, 0).SetNameTagHeight(6)
        .AddTask(Bearings,         85,  180).SetReward( 80, 0, 0, 15, 0).SetNameTagHeight(8)
        .AddTask(Plastics,         80,  180).SetReward( 90, 0, 0, 15, 0)
        .AddTask(CrudeOil,        210, 3600).SetReward(115, 0, 0, 25, 0);

    // Follows the oil rig, but level 37 lies 12 above the rig's 25. It is also the gate for the
    // solar power plant, so it holds back the two contracts behind that plant as well. Six tasks
    // at 50 soft currency make 300.
    AddContract(Region2_BaseballStadium, Region2, At::Region2_BaseballStadiumPosition, Hugo, 37)
        .SetDependContract(Region2_OilRig)
        .AddTask(ExcavatorBucket,  70,  180).SetReward( 95, 50, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(ConcreteMixer,    60,  180).SetReward(110, 50, 0, 0, 0).SetNameTagHeight(3.5f)
        .AddTask(Steel,            85,  180).SetReward( 85, 50, 0, 0, 0).SetNameTagHeight(5)
        .AddTask(Fasteners,        90,  180).SetReward( 85, 50, 0, 0, 0)
        .AddTask(Plastics,         85,  180).SetReward( 95, 50, 0, 0, 0)
        .AddTask(SulfurOre,       230, 3600).SetReward(125, 50, 0, 0, 0);

    // Two later contracts depend on this one, the oasis cleaning at level 45 and the motorsport at
    // 47, so their levels should stay at or above 40 to have an effect of their own.
    // FilterCartridge is first asked here. Keys add up to 6 x 15 = 90.
    AddContract(Region2_SolarPowerPlant, Region2, At::Region2_SolarPowerPlantPosition, Liesel, 40)
        .SetDependContract(Region2_BaseballStadium)
        .AddTask(ConcreteMixer,   60, 180).SetReward(120, 0, 0, 15, 0).SetNameTagHeight(2.5f)
        .AddTask(Steel,           85, 180).SetReward( 95, 0, 0, 15, 0).SetNameTagHeight(4.5f)
        .AddTask(Bearings,        90, 180).SetReward( 95, 0, 0, 15, 0).SetNameTagHeight(7)
        .AddTask(Chemicals,       95, 180).SetReward( 95, 0, 0, 15, 0).SetNameTagHeight(9.5f)
        .AddTask(Plastics,        90, 180).SetReward(110, 0, 0, 15, 0)
        .AddTask(FilterCartridge, 75, 180).SetReward(120, 0, 0, 15, 0);

    // Only level 39 gates this part; there is no SetDependContract, so its place in the list does
    // not tie it to the contracts around it. It stands after a level 40 contract, which shows that
    // rows are not sorted by level. The Low2 task asks 50 Bearings for 120 experience.
    AddContract(Region2_SmartFieldPart02, Region2, At::Region2_SmartFieldPart02Position, Liesel, 39)
        .AddTask(SulfurOre, 240, 3600)      .SetReward(135, 50, 0, 0, 0)
        .AddTask(Sulfur,     75,  180)      .SetReward(105, 50, 0, 0, 0)
        .AddTask(Plastics,   80,  180)      .SetReward(105, 50, 0, 0, 0)
        .AddTask(Chemicals,  95,  180)      .SetReward( 90, 50, 0, 0, 0)
        .AddTask(Bearings,   50,  180, Low2).SetReward(120, 50, 0, 0, 0);

    // Must stay behind Region2_OilRig, the contract it names as its dependency. FilterCartridge is
    // requested as 70 without a limit for 135 experience and as 60 for Low3 for 160, together 130.
    // Soft keys sum to 5 x 15 + 25 = 100.
    AddContract(Region2_OilRigExplosion, Region2, At::Region2_OilRigExplosionPosition, Tao, 43)
        .SetDependContract(Region2_OilRig)
        .SetIntroCamera(A, ZoomIn, 3, 2, "CameraIntro.Region2.OilPlatformAccident")
        .AddTask(Chemicals,        90, 180)      .SetReward(105, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(FilterCartridge,  70, 180)      .SetReward(135, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Plastics,         90, 180)      .SetReward(120, 0, 0, 15, 0)
        .AddTask(Steel,           100, 180)      .SetReward(105, 0, 0, 15, 0)
        .AddTask(Fasteners,       110, 180)      .SetReward(105, 0, 0, 15, 0)
        .AddTask(FilterCartridge,  60, 180, Low3).SetReward(160, 0, 0, 25, 0);

    // FilterCartridge again comes in two tasks, 80 without a limit and 45 for Low2, which pays 160
    // experience against 140. Unlike the key rewards elsewhere, the soft currency does not rise
    // for the limited or hour-long rows: 6 x 55 = 330.
    AddContract(Region2_OasisCleaning, Region2, At::Region2_OasisCleaningPosition, Liesel, 45)
        .SetDependContract(Region2_SolarPowerPlant)
        .AddTask(ExcavatorBucket,  85,  180)      .SetReward(125, 55, 0, 0, 0)
        .AddTask(Coal,            270, 3600)      .SetReward(160, 55, 0, 0, 0)
        .AddTask(Chemicals,       100,  180)      .SetReward(110, 55, 0, 0, 0)
        .AddTask(FilterCartridge,  80,  180)      .SetReward(140, 55, 0, 0, 0)
        .AddTask(Plastics,        100,  180)      .SetReward(125, 55, 0, 0, 0)
        .AddTask(FilterCartridge,  45,  180, Low2).SetReward(160, 55, 0, 0, 0);

    // Shares the solar power plant as its gate with the oasis cleaning, two levels later. Two rows
    // pay the higher 25 soft keys, the hour-long CrudeOil and the Legendary Bearings, so the total
    // is 5 x 15 + 2 x 25 = 125.
    AddContract(Region2_Motorsport, Region2, At::Region2_MotorsportPosition, Magnus, 47)
        .SetDependContract(Region2_SolarPowerPlant)
        .AddTask(Tnt,              90,  180)           .SetReward(135, 0, 0, 15, 0).SetNameTagHeight(1)
        .AddTask(ExcavatorBucket,  95,  180)           .SetReward(135, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(ConcreteMixer,    80,  180)           .SetReward(150, 0, 0, 15, 0).SetNameTagHeight(3)
        .AddTask(CrudeOil,        280, 3600)           .SetReward(160, 0, 0, 25, 0)
        .AddTask(Steel,           120,  180)           .SetReward(120, 0, 0, 15, 0)
        .AddTask(Plastics,        110,  180)           .SetReward(135, 0, 0, 15, 0)
        .AddTask(Bearings,        130,  180, Legendary).SetReward(155, 0, 0, 25, 0);

    // Its dependency, Region2_Bridge01, opens at 24, so level 49 is what places this at the end of
    // the region. Six tasks pay 60 soft currency, 360 together, while the Legendary Sulfur task
    // pays none and gives 25 soft keys. The first five tasks carry rising name tag heights, from 3
    // to 14.5.
    AddContract(Region2_GoldenPyramid, Region2, At::Region2_GoldenPyramidPosition, AgentSmith, 49)
        .SetDependContract(Region2_Bridge01)
        .SetIntroCamera(A, ZoomIn, 3, 0.5f, "CameraIntro.Region2.GoldenPyramid")
        .AddTask(Tnt,              90,  180)           .SetReward(145, 60, 0,  0, 0).SetNameTagHeight(3)
        .AddTask(ExcavatorBucket, 100,  180)           .SetReward(145, 60, 0,  0, 0).SetNameTagHeight(5.5f)
        .AddTask(ConcreteMixer,    80,  180)           .SetReward(160, 60, 0,  0, 0).SetNameTagHeight(8.5f)
        .AddTask(SulfurOre,       290, 3600)           .SetReward(160, 60, 0,  0, 0).SetNameTagHeight(11.5f)
        .AddTask(Steel,           130,  180)           .SetReward(125, 60, 0,  0, 0).SetNameTagHeight(14.5f)
        .AddTask(Chemicals,       130,  180)           .SetReward(125, 60, 0,  0, 0)
        .AddTask(Sulfur,          130,  180, Legendary).SetReward(160,  0, 0, 25, 0);

    // The only final reward in this region passed as shown; the other two buildings use notShown.
    // Nothing here depends on this contract and it depends on nothing, so level 49 can be changed
    // without moving others. The two hour-long loads of 290 pay 25 soft keys each, which gives 4 x
    // 15 + 2 x 25 = 110.
    AddContract(Region2_ChemicalsFactory, Region2, At::Region2_ChemicalsFactoryPosition, Zizud, 49)
        .SetFinalReward(EWorldBuildingId::ChemicalFactory, shown)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region2.ChemicalFactory")
        .AddTask(ConcreteMixer,    75,  180).SetReward(160, 0, 0, 15, 0).SetNameTagHeight(2)
        .AddTask(Steel,           110,  180).SetReward(125, 0, 0, 15, 0).SetNameTagHeight(4)
        .AddTask(Plastics,        100,  180).SetReward(145, 0, 0, 15, 0).SetNameTagHeight(6)
        .AddTask(FilterCartridge,  85,  180).SetReward(160, 0, 0, 15, 0).SetNameTagHeight(8)
        .AddTask(CrudeOil,        290, 3600).SetReward(160, 0, 0, 25, 0)
        .AddTask(SulfurOre,       290, 3600).SetReward(160, 0, 0, 25, 0);
    // clang-format on
}

}  // namespace ServerData
