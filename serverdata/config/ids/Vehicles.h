/// Vehicle models, and the two traits by which a job chooses among them.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
/// Rarities are not ranked by these numbers but by `CConfigStaticGame::AllRaritiesSorted`.
FLAGS_ENUM(ERarity,
    None = 0, Common = 1, Uncommon = 2, Rare = 4, Epic = 8, Legendary = 16,
    All = 31, Top2 = Epic | Legendary, Top3 = Rare | Top2, Top4 = Uncommon | Top3,
    Low2 = Common | Uncommon, Low3 = Low2 | Rare);

// Each type has its own bit, so one value can hold a set of types: Air | Rail is 2 + 4 = 6, and a
// test for a shared bit finds Air in it but not Road. All is the sum of the four bits, 1 + 2 + 4 +
// 8 = 15. A fifth type would therefore need the next free bit, 16, and All would have to become
// 31, or sets meant to cover everything would leave the new type out. None has no bit and shares
// none with any set, not even with All. A number such as 3 is Sea and Air together, never a type
// of its own.
FLAGS_ENUM(ETransportType, None = 0, Sea = 1, Air = 2, Rail = 4, Road = 8, All = 15);

/// The hundreds group vehicles into series. A transport type comes from the vehicle table, never from the number.
ENUM(EVehicleId,
    None = 0,
    // Ships, and one aircraft
    DouglasExplorer = 1, TS31Internos = 2, Calypso = 3, Daring = 4, Helix = 5, Titanic = 100, Uk46 = 201,
    LochFyne = 202, Francine = 203, QMax = 204, Connector = 205, SunshineRocket = 300, Zhongtiandianyun001 = 401,
    Corystes = 402, LadyHilde = 403, USNSSpearhead = 404, GreenStream = 405, Scorpio = 406, Titan = 407,
    QueenMary = 500, Frontier = 601, CSIris = 602, SymphonyPerformer = 603, Yamal = 604, Batillus = 605, Toril = 606,
    Isbjorn = 607, Siberus = 700, Billy = 800, HermannMarwede = 801, Serena = 802, Polarstern = 803, WildOrca = 804,
    Dunav10 = 1000, Argo = 1001, Bari = 1002, Observer = 1003, QueenOfNetherlands = 1004, Concorde = 1500,
    // Aircraft
    A300 = 10000, TRA72 = 10001, DakotaDC3 = 10002, AR404 = 10003, TinGoose = 10004, Colossus = 10005,
    SuperGuppy = 10100, SaundersRoeQueen = 10200, Constellation = 10201, V22Osprey = 10202, B90C = 10203, S61 = 10204,
    Mriya = 10300, C5Galaxy = 10400, B52Stratofortress = 10401, CH47Chinook = 10402, GulfstreamI = 10403,
    SonicCruiser = 10404, JumboJet = 10600, FatFreddy = 10601, JungleJet175 = 10602, SarQueen = 10603,
    CasaCn235 = 10604, BirdOfPrey = 10700, Dornie = 10800, Aircopter117 = 10801, Airstreamer = 10802, Dream = 10803,
    Halo = 10804, Aircopter175 = 11000, Avant180 = 11001, Nexus = 11002, FZR1e = 11003, Whale = 11004, Shorty = 11005,
    // Trains
    BigBoy = 20000, DR18201 = 20001, PereMarquette1225 = 20002, AD606012 = 20003, DRGClass97 = 20004,
    DragoneBlanco = 20100, LNER4468Mallard = 20101, LMSPrincessCoronation6235 = 20102, Gg14868 = 20200,
    Ae11801 = 20201, EMDGP60 = 20202, BigBlow = 20203, DaylightExpress = 20204, AlcoFa = 20205, Eclipse = 20206,
    GoldenEye = 20300, TrainMaster = 20400, LittleJoe = 20401, AlcoRs3 = 20402, Re620 = 20403, Ice3 = 20404,
    BlackBeetle = 20500, Ace = 20600, BB63500 = 20601, AC60CW = 20602, Oskar = 20603, NsbEl18 = 20604, Polar = 20700,
    Effi300 = 20800, V200 = 20801, Bullet = 20802, Vector = 20803, Maximus = 20804, SncfCc40100 = 21000,
    CzLoko2m62um = 21001, PesaGama111Eb = 21002, GenesisP42DC = 21003, AGV = 21004, EMDDDA40X = 21005,
    // Road vehicles
    BulldogRModel1988 = 30000, TranstarEagle4070B = 30001, T815 = 30002, Petercar351 = 30003, Semi = 30004,
    PetercarOptimus = 30100, BulldogSuperliner = 30101, KWopperW900B = 30200, NL10320 = 30201, D95 = 30202,
    FreightshakerCoeFlt = 30203, RockBottom = 30204, MadMax = 30300, FreightshakerColumbia120 = 30400,
    KWopperChrome = 30401, KWopperT608 = 30402, Magnum420 = 30403, LionTGA18440 = 30404, Thor = 30500,
    Eagle9900ix = 30600, ActrosMp1 = 30601, ScannyR730 = 30602, BulldogGranite = 30603, One = 30604, Frostbite = 30700,
    V540 = 30800, Freightshaker122SD = 30801, FreightshakerArgosy = 30802, LoneStar = 30803, Tiny = 30804,
    Econ = 30805, Bandit = 30806, TLM15 = 31000, Reno440 = 31001, VikingNH16 = 31002, VNL860 = 31003,
    Annihilator = 31004,
    // A hundred for each live event, then premium vehicles of no event
    PumpkinWizard = 1000000, GhostTrain = 1000001, Skeleton = 1000002, FlyingDutchman = 1000003, Rudolf = 1000100,
    ChristmasSpirit = 1000101, Caroller = 1000102, SleighJet = 1000103, Cormorant = 1000200, Lastrolabe = 1000201,
    Snowblower = 1000202, Piercer = 1000203, Leprechaun = 1000300, EasterNA6A = 1000400, Maglev = 1100300,
    Quarterback = 1100301, Crescent = 1100302);
// clang-format on

}  // namespace ServerData
