/// What the shop sells. A product often shares its name with its reward, but seldom its number.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EProductId,
    None = 0,
    // Currency packs
    SmallSilverPack = 1, NormalSilverPack = 2, BigSilverPack = 3, MicroGoldPack = 4, TinyGoldPack = 5,
    SmallGoldPack = 6, NormalGoldPack = 7, BigGoldPack = 8, MonsterGoldPack = 9, MicroGoldPack2 = 78,
    // Dispatchers
    DispatcherJacob = 10, DispatcherCaroline24h = 11, DispatcherCaroline7d = 12, DispatcherMaurice24h = 13,
    DispatcherMaurice7d = 14, DispatcherOliver24h = 15, DispatcherOliver7d = 16, DispatcherKiara = 17,
    DispatcherTJ = 18, DispatcherEmily = 19, DispatcherSebastian = 20, DispatcherLuna = 21,
    DispatchersTemporaryPack = 22, DispatcherPermanentPack1 = 23, DispatcherPermanentPack2 = 24,
    DispatcherPermanentPack3 = 25, DispatcherPermanentPack4 = 26, DispatcherPermanentPack5 = 27,
    DispatcherSanjeev = 98, DispatcherPermanentPack6 = 99,
    // Live events
    HalloweenBox = 1000, SpecialOffer_HalloweenPack = 1001, SpecialOffer_FlyingDutchman = 1002, ChristmasBox = 1003,
    SpecialOffer_SleighJet = 1004, SpecialOffer_ChristmasPack = 1005, WinterBox = 1006, SnowstormPack = 1007,
    SpecialOffer_Piercer = 1008,
    // Crates
    ScrewBox = 28, AdvancedScrewBox = 29, VehicleBoxHard = 30, VehicleBoxKeys = 31, AdvancedVehicleBoxHard = 32,
    AdvancedVehicleBoxKeys = 33, SpecialItemBoxKeys = 55, SpecialItemBoxHard = 56, PremiumVehicleBox = 59,
    ScrewBox2 = 79,
    // Passes
    TransportPassPremium = 34, TransportPassPremium2 = 69, TransportPassPremiumWithBonus = 75,
    TransportPassPremiumWithBonus2 = 81, EventPassPremium = 96, EventPassPremiumWithBonus = 97,
    // Region packs
    RegionPack1 = 35, RegionPack2 = 36, RegionPack3 = 37, RegionPack4 = 38, RegionPack5 = 39, RegionPack6 = 150,
    // Offers
    SpecialOffer_SuperGuppy = 40, SpecialOffer_DragoneBlanco = 41, SpecialOffer_PetercarOptimus = 42,
    SpecialOffer_Titanic = 43, SpecialOffer_Screw1 = 44, SpecialOffer_Screw2 = 45, SpecialOffer_Screw3 = 46,
    SpecialOffer_Giant = 47, SpecialOffer_SunshineRocket = 48, SpecialOffer_RedStar = 49,
    SpecialOffer_SandReaper = 50, SpecialOffer_Concorde = 51, SpecialOffer_QueenMary = 52, SpecialOffer_Thor = 53,
    SpecialOffer_BlackBeetle = 54, SpecialOffer_SmartGuyOffer = 57, SpecialOffer_WarehouseUpgradePack = 58,
    StarterPack = 60, ScrewSmallPackEpic = 61, ScrewSmallPackRare = 62, ScrewSmallPackLegendary = 63,
    SpecialOffer_VehicleCrateSmall = 64, SpecialOffer_VehicleCrateBig = 66, SpecialOffer_VehicleCrateMonster = 67,
    SpecialOffer_ZizudSupportPack = 68, SpecialOffer_Frostbite = 71, SpecialOffer_Fenix = 72, SpecialOffer_Polar = 73,
    SpecialOffer_Siberus = 74, DynamicOffer = 100,
    // The source of a reward that was not bought; it decides whether a crate is opened on the wheel
    NullProductToSpin = 76, NullProductToDoNotSpin = 77);

// The category is a value of its own and cannot be read off the number of an EProductId. The
// products grouped there under live events start at 1000, yet EventPassPremium and
// EventPassPremiumWithBonus are 96 and 97, among the ordinary products. A check such as "1000 or
// more" would therefore miss the event passes. None is zero, so a value that was zero-initialised
// names no category.
ENUM(EProductCategory, None = 0, Event = 1);

// Not to be confused with ESpecialOfferType, which has a OneTime too: that one is 5, this one is
// 1. The numbers overlap without agreeing, so a value cast from here to there changes its meaning:
// OneTime (1) would turn into Vehicle, and Repeatable (2) into Screw. The two members are
// alternatives and not flags, and None is a third state that code has to handle apart from both,
// since "not OneTime" does not imply Repeatable.
ENUM(EStoreOfferType, None = 0, OneTime = 1, Repeatable = 2);
// clang-format on

}  // namespace ServerData
