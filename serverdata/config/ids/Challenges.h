/// The short goals that pay pass tokens.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EChallengeId,
    None = 0, CompleteAnyContract = 1, UpgradeAnyVehicle = 2, ClaimNewLevel = 3, WatchAd = 4, IncreasePopulation = 5,
    CompleteAllDailyChallenges = 6, ClaimNewVehicle = 7, CompleteCasualContract = 8, ClaimTransportPassReward = 9,
    ClaimDailyDeal = 10, UseAnySpeedup = 11, UpgradeWarehouse = 12, RemoveWasteDump = 13, OpenVehicleCrate = 14,
    CompleteAnyDailyChallenge = 15, UpgradeAnyEconomyOrSupportBuilding = 16, ClaimMaterialMail = 17,
    ClaimCityHallCoinsReward = 18, SpinWholeLuckyWheel = 19, ClearHiddenOffer = 20, CompleteVipContract = 21,
    SpinOneLuckyWheel = 22, DispatchHyperloop = 23, EvolveVehicle = 24, MergeEvolutionItem = 25, DiscardContract = 26,
    CompleteLeagueContract = 27, OpenBasicVehicleBox = 28, OpenAnyBoxOfScrews = 29, OpenWasteContainer = 30,
    SpendSilverKeys = 31, GetTwoStarEvolutionItem = 32, BuyLeagueItem = 33);

// The set a challenge belongs to, named separately from its goal in EChallengeId. Two goals there,
// CompleteAnyDailyChallenge and CompleteAllDailyChallenges, are themselves about the daily set.
// Each value is written out, so the order of the members can change without changing a number, and
// 0 is taken by None and stands for no real set.
ENUM(EChallengeType, None = 0, Daily = 1, Seasonal = 2, Event = 3);
// clang-format on

}  // namespace ServerData
