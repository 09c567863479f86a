/// The game's sounds, and what each one plays: its clips, volumes and pitches, as the engine's audio controller wants
/// them.
#pragma once

#include "engine/core/audio/CConfigAudioClip.h"

namespace Brinmoor {

// clang-format off
ENUM(EAudioSound,
    None = 0, ButtonDefault = 1, ButtonDecline = 2, TabChange = 3, ProductionButton = 4, FastFoward = 5, Coins = 50,
    Bucks = 51, KaChing = 52, LevelUp = 53, Xp = 54, Token = 55, Screws = 56, Keys = 57, KaChingCoins = 58,
    Trophy = 59, Airplane = 100, Train = 101, Truck = 102, Ship = 103, TrainLoopLow = 104, TruckLoopLow = 105,
    AirplaneLoopLow = 106, AirplaneTakeOff = 107, ShipLoopLow = 108, HelicopterLoopLow = 109, ShipHorn = 110,
    TrainHorn = 111, CarHorn = 112, EnterCity = 150, EnterWorld = 151, CityLoop = 152, ConstractionLoop = 153,
    WorldLoop = 154, WasteDumpExplosion = 155, WasteDumpStart = 156, PopUpObject = 157, PopDownObject = 158,
    ScaffoldOut = 159, ScaffoldIn = 160, TrainCrossing = 161, PlaceBuilding = 300, NewLand = 301, Jackhammer = 302,
    BuildRoad = 303, DestroyRoad = 304, BuildStash = 305, BuildCancel = 306, BuildRotate = 307, BuildLift = 308,
    ProductionLoop = 450, RecyclatorLoop = 451, RecyclatorRecycling = 452, ModelDecompose1 = 453,
    ModelDecompose2 = 454, ModelDecompose3 = 455, ChestCracking = 456, ChestExplosion = 457, ChestTension = 458,
    ChestBigSpin = 459, ChestClick1 = 460, ChestClick2 = 461, ChestClick3 = 462, ChestDown = 463, ChestUp = 464,
    ChestSticker = 465, ChestIronCreak = 466, ChestSpinWhoosh = 467, SpinBasicPrice = 468, SpinButton = 469,
    SpinElectricPrice = 470, SpinWhoosh = 471, SpinShocks = 472, WheelOpen = 473, WheelSwitch = 474,
    DirtRemove = 475, BubbleCleaner = 476, ChemicalExplosion = 477, RocketLunch = 478, WaterSplash = 479,
    OpeningAmbient = 480, RocketX_1 = 481, RocketX_2 = 482, Orca_1 = 483, Orca_2 = 484, Centrifuge_1 = 485,
    Centrifuge_2 = 486, Statue = 487, ZizudGift = 488, Chemical = 489, ShardExplode = 490, ShardHit = 491,
    HammerPop = 492, CoalMine = 500, WaterMine = 501, WoodMine = 502, MainMusic = 1000, MainMusicChristmas = 1001,
    Warehouse = 1050, VehicleUpgrade = 1051, VehicleScrew = 1052, Contract = 1053, BuildingUpgrade = 1054,
    DispatchCar = 1055, DispatchPlane = 1056, DispatchTrain = 1057, TrainMoveFoward = 1058, BuyTicketPass = 1059,
    DispatchShip = 1060, Block = 1061, FactoryTicket = 1062, TextType = 1063, BuildingQuickUpgrade = 1064,
    BuildingBasicUpgrade = 1065, Notification = 1066, ContractFinished = 1067, ClaimChallenges = 1068, Unlock = 1069,
    DailyReward = 1070, TabOpen = 1071, NoMaterial = 1072, GoToButton = 1073, TakeStory = 1074,
    CameraBuildWhoosh = 1075, BuildingFromDaily = 1076, FanfareShow = 1077, VuzirPop = 1078, MaterialPick = 1079,
    MaterialPopUp = 1080, NewMaterialIntro = 1081, Garbage_Loop = 1182, Garbage_Open = 1183, Garbage_AfterAd = 1184,
    Veh_Fix = 1185, Evolve = 1186, Discard = 1187, SpecialOffers = 1188, Merge = 1189, Merge_Loop = 1190,
    LeagueBuy = 1191, Guide1 = 1192, Guide2 = 1193, Guide3 = 1194, CollectAnnouncements = 1195, LeagueReward = 1196,
    LeagueInfo = 1197, Smelter_HydraulicPress = 1100, Smelter_Lava = 1101, Box = 1102, Smelter_Push = 1103,
    Forge_Scan = 1104, Forge_Sparks = 1105, Construction_DropStuff = 1106, Construction_PistonLoop = 1107,
    Chemical_Burner = 1108, Chemical_LiquidPump = 1109, Post_ArmBox = 1110, HYP_Close = 1111, HYP_Shot = 1112,
    HYP_Button = 1113, HYP_ARM = 1114, Wood_Saw = 1115, Wood_Piston1 = 1116, Wood_Piston2UP = 1117,
    Wood_Piston2Down = 1118, HYP_Back = 1119, Food_DragLoop = 1120, Food_Liquid = 1121, Food_OpenAndClose = 1122,
    Food_MidOpenAndClose = 1123, HighTech_Scan1 = 1124, HighTech_Scan2 = 1125, HighTech_Loop = 1126,
    Textile_ON = 1127, Textile_LOOP = 1128, Textile_POP = 1129, Tutorial_Voice = 1300);
// clang-format on

class CConfigAudioClip : public OrvelEngine::CConfigAudioClipBase<EAudioSound> {
    // The class adds nothing to the engine's base but the enum that keys it, so a sound's clips,
    // volumes and pitches are all kept by `CConfigAudioClipBase`, and no field is named to the
    // macro here. The enum above spells out each number, and its order in the source says nothing
    // about its values: `Garbage_Loop` = 1182 to `LeagueInfo` = 1197 stand before
    // `Smelter_HydraulicPress` = 1100. A new sound therefore needs a number that is unused in the
    // whole list, not one more than its neighbour's: after `LeagueInfo` 1198 is free, but after
    // `NewMaterialIntro` = 1081 the next free one is 1082.
    DATA_ASSET(CConfigAudioClip, OrvelEngine::CConfigAudioClipBase<EAudioSound>)
};

}  // namespace Brinmoor
