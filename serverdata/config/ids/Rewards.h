/// Everything that the game can grant, and how a grant is presented. The numbers are part of the protocol.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ERewardId,
    None = 0,
    // Currency packs
    SmallSilverPack = 1, NormalSilverPack = 2, BigSilverPack = 3, MicroGoldPack = 4, TinyGoldPack = 5,
    SmallGoldPack = 6, NormalGoldPack = 7, BigGoldPack = 8, MonsterGoldPack = 9, MicroGoldPack2 = 101,
    // Dispatchers
    DispatcherJacob = 10, DispatcherCaroline24h = 11, DispatcherCaroline7d = 12, DispatcherMaurice24h = 13,
    DispatcherMaurice7d = 14, DispatcherOliver24h = 15, DispatcherOliver7d = 16, DispatcherKiara = 17,
    DispatcherTJ = 18, DispatcherEmily = 19, DispatcherSebastian = 20, DispatcherLuna = 21,
    DispatchersTemporaryPack = 22, DispatcherPermanentPack1 = 23, DispatcherPermanentPack2 = 24,
    DispatcherPermanentPack3 = 25, DispatcherPermanentPack4 = 26, DispatcherPermanentPack5 = 27,
    DispatcherPermanentPack6 = 28, DispatcherSanjeev = 102,
    // Crates
    ScrewBox = 29, AdvancedScrewBox = 30, VehicleBox = 31, AdvancedVehicleBox = 32, EpicVehicleBox = 33,
    LegendaryVehicleBox = 34, SpecialItemBox = 40, PremiumVehicleBox = 41,
    // Transport-pass specials
    TransportPass_Building = 35, TransportPassVehiclePrincess = 36, TransportPassVehicleSuperliner = 37,
    TransportPass_SilverKeys_ExtraRewards = 39,
    // Daily rewards, and the reward for linking an account
    DailyRewardsDay1 = 50, DailyRewardsDay2 = 51, DailyRewardsDay3 = 52, DailyRewardsDay4 = 53, DailyRewardsDay5 = 54,
    DailyRewardsDay6 = 55, DailyRewardsDay7 = 56, SaveYourProgress = 100,
    // Live events, which own 1000 to 9999
    HalloweenBox = 1000, HaloweenEvent_Building = 1001, HalloweenFrame = 1002, ChristmasBox = 1050,
    ChristmasFrame = 1051, ChristmasEvent_Building = 1052, WinterBox = 1100, SnowstormFrame = 1101,
    WinterEvent_Building = 1102, StPatricksFrame = 1150, StPatricksPlane = 1151, EasterFrame = 1200,
    EasterNA6ATrain = 1201,
    // Transport-pass tiers
    TransportPassSilverCoinsSmall = 10000, TransportPassSoftKeySmall = 10001, TransportPassHardCurrencySmall = 10002,
    TransportPassSilverCoinsBig = 10005, TransportPassSoftKeyBig = 10006, TransportPassHardCurrencyBig = 10007,
    TransportPassSoftKeyExtraBig = 10008, TransportPassHardCurrencyExtraBig = 10009,
    TransportPassScrewsLegendaryBig = 10010, TransportPassScrewsLegendaryNormal = 10011,
    TransportPassScrewsEpicNormal = 10012, TransportPassScrewsEpicSmall = 10013,
    TransportPassScrewsUncommonNormal = 10014, TransportPassScrewsUncommonSmall = 10015,
    TransportPassScrewsCommonNormal = 10016, TransportPassHardKeyBig = 10017, TransportPassHardKeyNormal = 10018,
    TransportPassHardKeySmall = 10019, TransportPassScrewsLegendarySmall = 10020,
    TransportPassScrewsCommonSmall = 10021, TransportPassScrewsRareNormal = 10022,
    TransportPassScrewsRareSmall = 10023, TransportPassScrewsUncommonSmall2x = 10024,
    TransportPassHardKeyExtraBig = 10025,
    // Live-event leaderboards
    EventLeaderboardHardKeysBig = 11000, EventLeaderboardHardKeysNormal = 11001,
    EventLeaderboardHardKeysSmall = 11002, EventLeaderboardHardCurrencyBig = 11003,
    EventLeaderboardSoftCurrencyNormal = 11004, EventLeaderboardHardCurrencyNormal = 11005,
    // Region packs
    RegionPack1 = 20000, RegionPack2 = 20001, RegionPack3 = 20002, RegionPack4 = 20003, RegionPack5 = 20004,
    RegionPack6 = 20005,
    // Offers
    SpecialOffer_SuperGuppy = 20101, SpecialOffer_DragoneBlanco = 20102, SpecialOffer_PetercarOptimus = 20103,
    SpecialOffer_Titanic = 20104, SpecialOffer_Giant = 20105, SpecialOffer_RedStar = 20106,
    SpecialOffer_SunshineRocket = 20107, SpecialOffer_SandReaper = 20108, SpecialOffer_Concorde = 20109,
    SpecialOffer_QueenMary = 20110, SpecialOffer_Thor = 20111, SpecialOffer_BlackBeetle = 20112,
    SpecialOffer_VehicleCrates = 20113, VehiclePackSmallCurrency = 20114, VehiclePackBigCurrency = 20115,
    VehiclePackMonsterCurrency = 20116, SpecialOffer_Frostbite = 20117, SpecialOffer_Fenix = 20118,
    SpecialOffer_Polar = 20119, SpecialOffer_Siberus = 20120, SpecialOffer_FlyingDutchman = 20121,
    SpecialOffer_SleighJet = 20122, SpecialOffer_Piercer = 20123, SpecialOffer_Screw1 = 20200,
    SpecialOffer_Screw2 = 20201, SpecialOffer_Screw3 = 20202, ScrewSmallPackEpic = 20203, ScrewSmallPackRare = 20204,
    ScrewSmallPackLegendary = 20205, SpecialOffer_SmartGuyCurrency = 20300, SpecialOffer_WarehouseUpgradePack = 20301,
    SpecialOffer_CityExpansionPack = 20302, SpecialOffer_HalloweenCurrency = 20303,
    SpecialOffer_ChristmasCurrency = 20304, SpecialOffer_SnowstormCurrency = 20305, StarterPack = 20500,
    PopupOffer_HardCurrency = 20501, PopupOffer_ZizudSupportPack = 20502, PopupOffer_SilverCoinsBestOffer = 20503,
    SpecialOffer1 = 50000, SpecialOffer2 = 50001, SpecialOffer3 = 50002, SpecialOffer4 = 50003,
    // Story progression
    StoryProgressionSilverCoinsSmall = 60000, StoryProgressionHardCurrencySmall = 60001,
    StoryProgressionSoftKeySmall = 60002, StoryProgressionHardCurrencyNormal = 60004,
    StoryProgressionHardCurrencyFactorySlot = 60005,
    // Steps of the special reward packs
    WelcomeBackPack1 = 70000, WelcomeBackPack2 = 70001, WelcomeBackPack3 = 70002, WelcomeBackPack3_Crate = 70003,
    LuckyDayPack1 = 70004, LuckyDayPack2 = 70005, LuckyDayPack3 = 70006, LuckyDayPack1_Crate = 70007,
    LuckyDayPack2_Crate = 70008, LuckyDayPack3_Crate = 70009);

// The visual is chosen apart from the reward, because the number of an ERewardId does not tell
// what kind of thing it is. The rewards named as a box or crate are scattered: 29 to 34, then 40
// and 41, then 1000, 1050 and 1100 for the live events, and 70003 and 70007 to 70009 for the
// special packs. A range test would also catch neighbours that are no crates, such as
// TransportPass_Building at 35. The numbers here overlap with the first rewards as well: 2 is
// Crate here but NormalSilverPack in ERewardId.
ENUM(ERewardVisualId, None = 0, CurrencyGain = 1, Crate = 2);

// The steps of both packs are rewards from 70000 on in ERewardId, but the two are laid out
// differently, so one formula cannot serve both. Step k of LuckyDay is 70003 + k and its crate
// 70006 + k: step 2 is 70005 with crate 70008. Step k of WelcomeBack is 69999 + k, and only step 3
// has a crate, 70003. The blocks touch each other, so a fourth step of WelcomeBack could not
// follow its third; the next number free after both packs is 70010.
ENUM(ESpecialRewardPack, None = 0, WelcomeBack = 1, LuckyDay = 2);
// clang-format on

}  // namespace ServerData
