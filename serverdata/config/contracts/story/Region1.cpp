// The story of region 1, the green river valley, where the tutorial plays.
// No other contract pays experience before level 8, and the player owns no aircraft before Zizud's gift.
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"

namespace ServerData {

using namespace StoryRowNames;

// AddContract: contract, region, position, customer, opening level
// AddTask:     material, amount, travel time in seconds, and the rarities that may deliver if not all
// SetReward:   experience, soft currency, hard currency, soft keys, hard keys
void CConfigStaticStoryContract::SetRegion1StoryContracts() {
    // clang-format off
    AddContract(Region1_RoadClosed, Region1, At::Region1_Road, Zizud, 1)
        .SetFinalReward(EWorldBuildingId::CoalMine, notShown)
        .AddTask(ExcavatorBucket, FirstContractExcavatorBucket, 7).SetReward(5, 0, 0, 25, 0);

    // Both tasks ask for coal, but each waits for its own tutorial state. The state goes to the
    // task added last, so each call must stay on the line of its own `AddTask`.
    AddContract(Region1_CoalForWaterPurifier, Region1, At::Region1_WaterPurifier, Liesel, 1)
        .SetDependContract(Region1_RoadClosed)
        .SetIntroCamera(A, ZoomIn, 3, 2, "CameraIntro.Region1.CoalForWaterPurifier")
        .AddTask(Coal,  4, 6).SetReward(5, 0, 0, 25, 0).SetShowTaskAfterTutorialState(ETutorialState::MaterialClaimed)
        .AddTask(Coal, 16, 8).SetReward(5, 0, 0, 25, 0).SetShowTaskAfterTutorialState(ETutorialState::TrainClaimed);

    // Its final reward is the iron ore mine, and the next contract is the first to ask for iron
    // ore. Keep this order, or that ore is asked for before the story has given the mine.
    AddContract(Region1_IronOreMineFix, Region1, At::Region1_IronOreMineFixPosition, Zizud, 1)
        .SetDependContract(Region1_CoalForWaterPurifier)
        .SetFinalReward(EWorldBuildingId::IronOreMine, notShown)
        .AddTask(Coal, 12, 8).SetReward(5, 0, 0, 25, 0);

    // Depends on the contract that gives the mine. The chain up to here has paid 5 + 10 + 5 + 10 =
    // 30 experience.
    AddContract(Region1_IronOreForAChemicalPlant, Region1, At::Region1_IronOreForAChemicalPlantPosition, Senator, 1)
        .SetDependContract(Region1_IronOreMineFix)
        .SetIntroCamera(A, ZoomIn, 3, 2, "CameraIntro.Region1.IronOreForChemicalPlant")
        .AddTask(IronOre, 12, 8).SetReward(10, 0, 0, 25, 0);

    // The two intro moves are kept in the order of the calls, A and then B, with durations of 4
    // and 3. The indented line belongs to the steel task; the coal task has no tutorial state to
    // wait for. Two contracts depend on this one, so the story branches here.
    AddContract(Region1_ChcemicalAccident, Region1, At::Region1_ChemicalPlantAccident, Senator, 1)
        .SetDependContract(Region1_IronOreForAChemicalPlant, noPrediction)
        .SetIntroCamera(A, ZoomIn, 4, 2, "CameraIntro.Region1.ChcemicalAccidentProblem")
        .SetIntroCamera(B, ZoomIn, 3, 2, "CameraIntro.Region1.ChcemicalAccidentNeedHelp")
        .SetOutroCamera(C, ZoomIn, 3, 1)
        .SetIntroAnimationDelay(1)
        .AddTask(Steel, 12, 10).SetReward(10, 20, 0, 0, 0)
            .SetShowTaskAfterTutorialState(ETutorialState::MaterialInProduction)
        .AddTask(Coal,  12, 10).SetReward( 5, 20, 0, 0, 0);

    // A side branch: no other contract of the region depends on it, so the player can leave it
    // open and still go on over the right bridge.
    AddContract(Region1_WaterPurifierUpgrade, Region1, At::Region1_WaterPurifierUpgradePosition, Liesel, 1)
        .SetDependContract(Region1_ChcemicalAccident)
        .SetIntroCamera(A, ZoomIn, 3, 2, "CameraIntro.Region1.WaterPurifierUpgrade")
        .AddTask(Steel,  8, 15).SetReward(5, 20, 0, 0, 0).SetNameTagHeight(2)
        .AddTask(Coal,  16, 15).SetReward(5, 20, 0, 0, 0);

    // Three contracts depend on this one, two of them from level 4 and one from level 1. The two
    // steel tasks are separate deliveries of 10 and 12, each with its own reward. The last task
    // sets no name tag height and keeps the default.
    AddContract(Region1_BuildBridgeRight, Region1, At::Region1_BuildBridgeRightPosition, Zizud, 1)
        .SetDependContract(Region1_ChcemicalAccident)
        .SetIntroCamera(A, RightLinear, 4.5f, 4, "CameraIntro.Region1.BuildBridgeRight")
        .AddTask(IronOre, 16, 15).SetReward(10, 0, 0, 20, 0).SetNameTagHeight(2)
        .AddTask(Steel,   10, 20).SetReward(10, 0, 0, 20, 0).SetNameTagHeight(4)
        .AddTask(Steel,   12, 20).SetReward(10, 0, 0, 20, 0);

    // Needs level 4 as well as the bridge. The contracts that can be finished before that level
    // pay 5 + 10 + 5 + 10 + 15 + 10 + 30 + 60 = 145 experience. As no contract outside this story
    // pays any so early, lowering one of these rewards can leave the player short of level 4.
    AddContract(Region1_CompletionTransloading, Region1, At::Region1_CompletionTransloadingPosition, Zizud, 4)
        .SetDependContract(Region1_BuildBridgeRight)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region1.Transloading")
        .AddTask(Steel,     16, 30).SetReward(15, 30, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Fasteners, 16, 30).SetReward(15, 30, 0, 0, 0).SetNameTagHeight(4.5f)
        .AddTask(Coal,      30, 30).SetReward(15, 30, 0, 0, 0);

    // Pays 20 experience and the transloading contract 45, which brings the sum that can be earned
    // before level 5 from 145 to 210. No other contract depends on this one.
    AddContract(Region1_WaterPollution1, Region1, At::Region1_WaterPollution1Position, Liesel, 4)
        .SetDependContract(Region1_BuildBridgeRight)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region1.WaterPollution")
        .AddTask(Coal,      20, 30).SetReward(10, 0, 0, 15, 0)
        .AddTask(Fasteners, 10, 30).SetReward(10, 0, 0, 15, 0);

    // Follows the transloading contract, not the first pollution contract, so both pollution
    // contracts can be open at once. All three pollution contracts use the same intro key, and a
    // change to that text shows in each.
    AddContract(Region1_WaterPollution2, Region1, At::Region1_WaterPollution2Position, Liesel, 5)
        .SetDependContract(Region1_CompletionTransloading, noPrediction)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region1.WaterPollution")
        .AddTask(Coal,     30, 60).SetReward(15, 0, 0, 15, 0)
        .AddTask(Bearings, 12, 60).SetReward(15, 0, 0, 15, 0);

    // Opens at level 1, so once the right bridge is done it does not wait for level 4. Its 4 × 15
    // = 60 experience is the largest share of what can be earned before then.
    AddContract(Region1_SpaceXRamp, Region1, At::Region1_SpaceXRampPosition, Magnus, 1)
        .SetDependContract(Region1_BuildBridgeRight)
        .SetOutroCamera(A, ZoomIn, 3, 1)
        .SetOutroCamera(B, Nothing, 4.5f, 1)
        .SetFog(150, 200)
        .AddTask(Fasteners, 20, 25).SetReward(15, 0, 0, 20, 0).SetNameTagHeight(9.5f)
        .AddTask(Steel,     16, 25).SetReward(15, 0, 0, 20, 0).SetNameTagHeight(9.5f)
        .AddTask(Bearings,  16, 25).SetReward(15, 0, 0, 20, 0).SetNameTagHeight(17.15f)
        .AddTask(Steel,     20, 25).SetReward(15, 0, 0, 20, 0);

    // Pays soft currency, 3 × 25 = 75, but no experience, so it does not help the player towards
    // level 7. The final reward uses the overload for vehicles and names no world building.
    AddContract(Region1_GiftFromZizud, Region1, At::Region1_GiftFromZizudPosition, Zizud, 5)
        .SetDependContract(Region1_CompletionTransloading)
        .SetFinalReward(EVehicleId::DakotaDC3)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region1.GiftFromZizud")
        .SetOutroCamera(B, ZoomIn, 4, 0.5f)
        .AddTask(Steel,     15, 180).SetReward(0, 25, 0, 0, 0)
        .AddTask(Fasteners, 15, 180).SetReward(0, 25, 0, 0, 0)
        .AddTask(Steel,     15, 180).SetReward(0, 25, 0, 0, 0);

    // Four contracts depend on this one: the left bridge, the tunnel, the third pollution contract
    // and the centrifuge. A higher opening level here would hold all of them back.
    AddContract(Region1_CompletionBusinessPark, Region1, At::Region1_CompletionBusinessParkPosition, Senator, 5)
        .SetDependContract(Region1_CompletionTransloading)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region1.BusinnesPark")
        .AddTask(IronOre,   30, 30).SetReward(15, 35, 0, 0, 0).SetNameTagHeight(3.5f)
        .AddTask(Steel,     20, 60).SetReward(15, 35, 0, 0, 0).SetNameTagHeight(6.5f)
        .AddTask(Fasteners, 20, 60).SetReward(15, 35, 0, 0, 0);

    // The opening level of 1 adds no wait of its own; the business park before it already needs
    // level 5.
    AddContract(Region1_BuildBridgeLeft, Region1, At::Region1_BuildBridgeLeftPosition, Zizud, 1)
        .SetDependContract(Region1_CompletionBusinessPark)
        .SetIntroCamera(A, RightLinear, 4.5f, 4, "CameraIntro.Region1.BuildBridgeLeft")
        .AddTask(Steel,     24, 60).SetReward(15, 0, 0, 20, 0).SetNameTagHeight(2)
        .AddTask(Fasteners, 20, 60).SetReward(15, 0, 0, 20, 0).SetNameTagHeight(4)
        .AddTask(Bearings,  16, 60).SetReward(15, 0, 0, 20, 0);

    // Leads to two contracts, one open from level 1 and one from level 7.
    AddContract(Region1_LieselOrcinusOrca, Region1, At::Region1_LieselOrcinusOrcaPosition, Liesel, 1)
        .SetDependContract(Region1_BuildBridgeLeft)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region1.OrcinusOrca")
        .SetOutroCamera(B, ZoomOut, 4, 1)
        .SetFog(100, 150)
        .AddTask(Steel,     16, 60).SetReward(20, 40, 0, 0, 0)
        .AddTask(Fasteners, 16, 60).SetReward(20, 40, 0, 0, 0);

    // With this contract's 60, the experience within reach before level 7 comes to 210 + 30 + 45 +
    // 45 + 40 + 60 = 430. Nothing depends on it, but its reward counts towards that level.
    AddContract(Region1_Atomium, Region1, At::Region1_AtomiumPosition, Magnus, 1)
        .SetDependContract(Region1_LieselOrcinusOrca, noPrediction)
        .SetOutroCamera(A, ZoomOut, 3, 1)
        .AddTask(Steel,     30,  60).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(4.5f)
        .AddTask(Fasteners, 24,  60).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(9.5f)
        .AddTask(Bearings,  27, 180).SetReward(20, 0, 0, 20, 0);

    // The contract before it can be finished early, so it is mostly level 7 that holds this one
    // back.
    AddContract(Region1_RadioTelescope, Region1, At::Region1_RadioTelescopePosition, Magnus, 7)
        .SetDependContract(Region1_SpaceXRamp)
        .AddTask(Steel,     20,  60).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(4)
        .AddTask(Fasteners, 20,  60).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(8)
        .AddTask(Bearings,  24, 180).SetReward(20, 0, 0, 20, 0);

    // The three contracts that open at level 7 pay 60 + 60 + 40, so 430 + 160 = 590 experience can
    // be earned from the story before level 8.
    AddContract(Region1_TunnelExcavation, Region1, At::Region1_TunnelExcavationPosition, Zizud, 8)
        .SetDependContract(Region1_CompletionBusinessPark)
        .AddTask(ExcavatorBucket, 16,  60).SetReward(20, 40, 0, 0, 0).SetNameTagHeight(1.5f)
        .AddTask(Steel,           30, 180).SetReward(20, 40, 0, 0, 0)
        .AddTask(Fasteners,       24, 180).SetReward(20, 40, 0, 0, 0);

    // Has the same opening level as the tunnel it depends on, so finishing the tunnel is what
    // opens it.
    AddContract(Region1_GenericFactory, Region1, At::Region1_GenericFactoryPosition, Senator, 8)
        .SetDependContract(Region1_TunnelExcavation)
        .AddTask(ExcavatorBucket, 16, 180).SetReward(20, 45, 0, 0, 0).SetNameTagHeight(2.5f)
        .AddTask(Steel,           30, 180).SetReward(20, 45, 0, 0, 0).SetNameTagHeight(5.5f)
        .AddTask(Bearings,        24, 180).SetReward(20, 45, 0, 0, 0);

    // Stands between the orca contract and the statue, which cannot open before this is done, even
    // at level 11.
    AddContract(Region1_CleanElectricity, Region1, At::Region1_CleanElectricityPosition, Liesel, 7)
        .SetDependContract(Region1_LieselOrcinusOrca)
        .AddTask(Steel,     30, 180).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(4.5f)
        .AddTask(Fasteners, 24, 180).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(9.5f)
        .AddTask(Bearings,  30, 180).SetReward(20, 0, 0, 20, 0);

    // Waits for the business park and level 7, not for either of the earlier pollution contracts.
    AddContract(Region1_WaterPollution3, Region1, At::Region1_WaterPollution3Position, Liesel, 7)
        .SetDependContract(Region1_CompletionBusinessPark)
        .SetIntroCamera(A, ZoomIn, 3, 1, "CameraIntro.Region1.WaterPollution")
        .AddTask(ExcavatorBucket, 12, 180).SetReward(20, 0, 0, 20, 0)
        .AddTask(Coal,            40, 180).SetReward(20, 0, 0, 20, 0);

    // The first five tasks travel 180 seconds each, 15 minutes in all, while the last takes an
    // hour and pays 40 experience instead of 20. The whole contract pays 5 × 20 + 40 = 140
    // experience and 6 × 50 = 300 soft currency.
    AddContract(Region1_StatueOfLiberty, Region1, At::Region1_StatueOfLibertyPosition, Senator, 11)
        .SetDependContract(Region1_CleanElectricity)
        .SetOutroCamera(A, ZoomOut, 4, 1)
        .AddTask(ExcavatorBucket, 20,  180).SetReward(20, 50, 0, 0, 0).SetNameTagHeight(4)
        .AddTask(IronOre,         60,  180).SetReward(20, 50, 0, 0, 0).SetNameTagHeight(8)
        .AddTask(Steel,           40,  180).SetReward(20, 50, 0, 0, 0).SetNameTagHeight(12)
        .AddTask(Fasteners,       30,  180).SetReward(20, 50, 0, 0, 0).SetNameTagHeight(16)
        .AddTask(Bearings,        20,  180).SetReward(20, 50, 0, 0, 0).SetNameTagHeight(20)
        .AddTask(Coal,            80, 3600).SetReward(40, 50, 0, 0, 0);

    // Depends on the business park, though it opens seven levels later. Experience rises from 20
    // to 25 with the third task, which makes 90 in all.
    AddContract(Region1_GiantCentrifuge, Region1, At::Region1_GiantCentrifugePosition, Magnus, 12)
        .SetDependContract(Region1_CompletionBusinessPark)
        .AddTask(ExcavatorBucket, 20, 180).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(2)
        .AddTask(Steel,           40, 180).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(3.5f)
        .AddTask(Bearings,        40, 180).SetReward(25, 0, 0, 20, 0).SetNameTagHeight(5)
        .AddTask(Fasteners,       30, 180).SetReward(25, 0, 0, 20, 0);

    // Names no contract to depend on, so level 13 is its one condition here. `shown` is false,
    // because the parameter asks whether the building is kept out of the final reward; the factory
    // is therefore shown. Both intro moves carry the same key. The two tasks of 150 take an hour
    // each and pay three times the experience and twice the soft keys of the others: 3 × 20 + 2 ×
    // 60 = 180 experience.
    AddContract(Region1_SteelFactory, Region1, At::Region1_SteelFactory, Zizud, 13)
        .SetFinalReward(EWorldBuildingId::SteelFactory, shown)
        .SetIntroCamera(A, ZoomIn, 1.5f, 2, "CameraIntro.Region1.SteelFactory")
        .SetIntroCamera(B, ZoomIn, 1.5f, 2, "CameraIntro.Region1.SteelFactory")
        .AddTask(ExcavatorBucket,  20,  180).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(0.5f)
        .AddTask(Fasteners,        20,  180).SetReward(20, 0, 0, 20, 0).SetNameTagHeight(7.5f)
        .AddTask(Bearings,         20,  180).SetReward(20, 0, 0, 20, 0)
        .AddTask(Coal,            150, 3600).SetReward(60, 0, 0, 40, 0)
        .AddTask(IronOre,         150, 3600).SetReward(60, 0, 0, 40, 0);
    // clang-format on
}

}  // namespace ServerData
