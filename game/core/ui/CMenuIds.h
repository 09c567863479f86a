/// The ids of the menus, one enum per menu manager. An id is unique within its manager only; 0 is never a menu, and
/// the gaps are ids that are not used.
#pragma once

#include "platform/base/Enum.h"

namespace Brinmoor {

/// Menus that can be open in every mode. `Language` has no menu and stays reserved.
ENUM(EGlobalMenuId, None = 0, TestMenu = 3, Settings = 4, Language = 5, NewLevel = 6, Warehouse = 7,
     NewLevelWithoutUnlocks = 8, Vehicles = 9, Shop = 11, Contracts = 12, WarehouseUpgrade = 13, Dispatchers = 14,
     Announcements = 15, ConfirmHardCurrency = 16, VehicleDetail = 19, DestroyMaterial = 20, SkipMenu = 21,
     TutorialCommentatorRight = 22, NeedMoreResources = 23, ComingSoon = 24, ProfileConflict = 25,
     WelcomeRewards = 26, Descriptions = 27, LuckyWheel = 28, RateUs = 29, CurrencyExchange = 30, SaveProgress = 31,
     VehicleRepair = 32, Message = 33, StoryProgression = 34, DownloadFont = 35, ContainerReward = 36,
     VehicleTutorialBubble = 37, Continents = 38, StarterPack = 39, LiveEventLeaderboardRewards = 40,
     VehicleEvolution = 41, ServiceLogin = 43, FollowVehicle = 44, SpecialDispatchersPack = 45, OfferwallClaim = 47,
     PromoCodeInput = 48, PromoCodeClaim = 49, WeekendMiniEvent = 50, League = 51, LeagueChanged = 52,
     LeagueExpired = 53, LeagueResults = 54, DeleteAccount = 55, LiveEvent = 56, LiveEventBuyPremium = 57,
     TutorialCommentatorLeft = 58, LeaguePlayerDetail = 59, DynamicOffer = 60, NotificationPermissionNeeded = 61);

ENUM(ECityMenuId, None = 0, BuildBuilding = 1, BuildRoads = 2, Buildings = 4, Factories = 5, BuyLand = 6,
     BuildingDetail = 7, TransportPass = 8, TransportPassBuyPremium = 9, Hyperloop = 10, CompanyVisuals = 11);

ENUM(EWorldMenuId, None = 0, Materials = 1, DispatchForMaterial = 2, DispatchForContract = 3, NewRegion = 4,
     NewMaterial = 5);

ENUM(ECrateOpeningMenuId, None = 0, VehicleWheel = 1, VehicleShowcase = 2, ScrewWheel = 3, ScrewShowcase = 4,
     ScrewCompensationShowcase = 5, SpecialItemWheel = 6, SpecialItemShowcase = 7);

ENUM(EBuildingLiveMenuId, None = 0, BuildingLive = 1);

/// The start-up dialogs, which exist before any mode.
ENUM(EBasicMenuId, None = 0, BasicDialog = 1, NewUpdate = 2, AttPreprompt = 3);

}  // namespace Brinmoor
