/// The one-shot funnels and conversion trackers of analytics. Their member names reach the analytics service.
#pragma once

#include "platform/base/Enum.h"

namespace Brinmoor {

// Each value is fixed by hand and is not the player's level: PlayerLevel10 is 4 and PlayerLevel15
// is 6, because BuyStarterPack holds 5 between them. Read the level from the member, not from its
// number, and give a new tracker an unused value instead of shifting those that follow.
ENUM(EConversionTracker, None = 0, TutorialGameFinish = 1, PlayerLevel2 = 2, PlayerLevel4 = 3, PlayerLevel10 = 4,
     BuyStarterPack = 5, PlayerLevel15 = 6, PlayerLevel20 = 7, PlayerLevel30 = 8, PlayerLevel40 = 9);

// None at zero keeps a value-initialised variable apart from the steps, which run from 1 to 9
// without a gap. A step put in the middle would shift the numbers behind it: one added after
// ShowVuzirVehicles2 would move ClickVehiclesButton from 3 to 4.
ENUM(ETutorialVehicleUpgrade, None = 0, ShowVuzirVehicles1 = 1, ShowVuzirVehicles2 = 2, ClickVehiclesButton = 3,
     ShowVuzirCargoInfo1 = 4, ShowVuzirCargoInfo2 = 5, ShowVuzirCargoInfo3 = 6, ShowVuzirCargoInfo4 = 7,
     ClickUpgradeVehicleMenu = 8, ClickUpgradeVehicleDetail = 9);

// The start and the end are steps of their own here, 1 and 9 with seven steps between them, so a
// funnel that has just begun already differs from None.
ENUM(ETutorialBuildingCity, None = 0, StartTutorial = 1, ShowVuzir1 = 2, ShowVuzir2 = 3, ClickBuildingMenuIcon = 4,
     ClickBuildRoad = 5, ClickAcceptBuildRoad = 6, ClickSelectBuilding = 7, ClickAcceptBuildBuilding = 8,
     FinishTutorial = 9);

// clang-format off
ENUM(EFirstTimeGameProgress,
    None = 0, ShowVuzirRoadBlocked1 = 1, ShowVuzirRoadBlocked2 = 2, ClickToRoadContract = 3,
    ClickSendVehicleRoadContract = 4, ClickSendVehicleRoadContractConfirm = 5, ClickCollectRoadContractWorld = 6,
    ClickCollectRoadContractMenu = 7, ShowVuzirExcelent1 = 8, ShowVuzirExcelent2 = 9, ClickGetSomeCoal = 10,
    ClickSendAnyVehicle = 11, ClickSendAnyVehicleConfirm = 12, ShowVuzirWarehouse1 = 13, ShowVuzirWarehouse2 = 14,
    ShowVuzirWarehouse3 = 15, ClickCoalForWaterPurifierAContract = 16,
    ClickSendVehicleCoalForWaterPurifierAContract = 17, ClickSendVehicleCoalForWaterPurifierAContractConfirm = 18,
    ClickCollectVehicleCoalForWaterPurifierAContract = 19, ShowVuzirKeysInfo = 20, ClickOpenTheShop = 21,
    ClickKeyButton = 22, ClickOpenCrate = 23, ClickCollect = 24, ShowVuzirWastewaterNeedsMoreCole1 = 25,
    ShowVuzirWastewaterNeedsMoreCole2 = 26, ClickCollectCoalForWaterPurifierBContract = 27,
    ClickCollectIronOreMineFixContract = 28, ClickCollectIronOreForAChemicalPlantContract = 29,
    ShowVuzirGoodWork1 = 30, ShowVuzirGoodWork2 = 31, ClickGoToCity = 32, ClickOpenFactory = 33,
    ClickStartProduction = 34, ClickConfirmProduction = 35, ClickSpeedupProduction = 36, ClickClaimMaterial = 37,
    ClickGoBackToCity = 38, ShowVuzirInfoAllContracts = 39, ClickAllContract = 40, ClickFirstContract = 41,
    ClickCollectChemicalAccidentAContract = 42, ClickCollectChemicalAccidentBContract = 43);

// Unlike the enums above it, this one has no None: zero is Start, a step in its own right, so a
// value-initialised variable reads as Start and cannot stand for "no step". The members run from 0
// to 34 without a gap.
ENUM(EFirstTechnicalFlow,
    Start = 0, StartCreatingBg = 1, CachingReady = 2, LoadingCoreBundleStarted = 3, CoreBundleUnpacking = 4,
    GoCreateBaseGame = 5, BgInitStart = 6, ComponentsCached = 7, ResourcesInited = 8, GoInitSettings = 9,
    SettingsInited = 10, AudioInited = 11, UiElementsInited = 12, MenuManagerInited = 13, BgDone = 14,
    BaseGameCreaded = 15, BgCompletedGoToLoad = 16, LoadProcessStarted = 17, ServerConectionStarted = 18,
    ServerHitsInited = 19, ServerConfigInited = 20, ServerIpFetched = 21, AuthInited = 22, ConnectHitSend = 23,
    ConnectHitResponded = 24, ConnectHitProcessed = 25, ServerConnected = 26, MainShadersPrewarmed = 27,
    GoLoadBundles = 28, BundlesUnpacked = 29, WaitForServices = 30, ServicesDone = 31, AllDoneGoLoadScene = 32,
    GameLoaded = 33, LoadingScreenLoadingDone = 34);
// clang-format on

}  // namespace Brinmoor
