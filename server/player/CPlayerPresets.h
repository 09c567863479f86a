/// Prepared players for development, which the server makes for an unknown device that asks for one by name. Each
/// has played as far as its level: the tutorials done, the story contracts that open below the level finished in the
/// order that they depend on each other, each level claimed with its reward, the vehicles of the regions reached,
/// the dispatchers and factories of the level, and the city that the level allows: its buildings, each joined by road
/// to the highway, on the plots that the coins pay for, at levels of their own.
#pragma once

#include "server/CAccounts.h"
#include "serverdata/protocol/dto/Connection.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace LocalServer {

/// What a preset changes of the fleet for the vehicles' stars: the first vehicle of the first region at its full
/// capacity with two stars, with the coins and the part for its third, or one coin short of them; the second with all
/// five.
enum class EEvolutionPreset { None, NextStarAffordable, NextStarShort };

/// What a preset changes of the warehouse after its level has been played.
enum class EWarehousePreset { None, Full, NextLevelAffordable, NextLevelLast, LastLevel };

/// What a preset changes of the first region's owned vehicle of the lowest id after its level has been played: broken
/// with its repair paid for;
/// screws and coins for many upgrades; the next upgrade's price but one basic screw, or but one coin; or the screws of
/// its next three upgrades, with the coins for them if the level left fewer, which the vehicle-upgrade tutorial spends.
enum class EVehiclePreset {
    None,
    BrokenRepairable,
    BrokenWithItems,
    UpgradeScrews,
    OneScrewShort,
    OneCoinShort,
    FirstUpgrades
};

/// What a preset changes for the crates after its level has been played: the keys for one vehicle box, the golden keys
/// for one special-item box and the gold for one big screw box; keys too few for a vehicle box and gold too little
/// for its price in gold; or an event's box from its pack waiting to be opened, with that many shards of each of the
/// event's vehicles.
enum class ECratePreset { None, Keys, FewKeys, HolidayBox0, HolidayBox2, HolidayBox3, Duplicates };
/// What a preset changes of the hyperloop: its train in the city since ten minutes ago, with every material that it
/// asks for in the warehouse, or with the first of them only half there; either with the gold that calls the next
/// train at once.
enum class EHyperloopPreset { None, InCityLoaded, InCityShort };
/// What a preset changes of the shop's offers after its level has been played: a fresh reward pack of that kind, its
/// first day to claim; or the day's region packs under the server's override, at a dearer price crossed out, with
/// extra coins and gold.
enum class EShopPreset { None, WelcomeBackPack, LuckyDayPack, OfferOverride, MultiScrews, MultiCrates, DealsBox };
/// What a preset changes of the league's period: two days into it, seventh of the group, with a league contract all
/// delivered whose points bring the player to fourth; with the points that stand third of the group at the lock; or
/// in the first silver league without a point, among the last of the group at the lock.
enum class ELeaguePreset { None, RankUp, TopAtLock, BottomAtLock };

/// A story contract of the level part of the way through: the tasks before `task` collected, `task` not begun. At its
/// first task it is on offer and not begun at all.
struct SStoryUnderWay {
    EStoryContract story = EStoryContract::None;
    int task = 0;
};

struct SPlayerPreset {
    std::string_view name;
    /// The last level claimed.
    int level = 0;
    /// Levels that the experience has reached above `level`, whose level-up menus wait to be claimed.
    int unclaimed = 0;
    /// A held story contract carried to its end: at its last task, all of it delivered, its rewards to collect.
    EStoryContract delivered = EStoryContract::None;
    /// The story progression goal under way, every goal before it claimed; without one, the chain's first.
    EStoryProgressionTaskId goal = EStoryProgressionTaskId::None;
    /// The goal has reached its target and waits to be claimed.
    bool goalReached = false;
    /// Heaps of waste that the player has cleared from the city, which the goals that count them have counted.
    int wasteDumpsCleared = 0;
    /// Full to the last unit; at the level before one that it can just afford; before the last level, with all that
    /// the last one takes but the population; or at the last.
    EWarehousePreset warehouse = EWarehousePreset::None;
    /// The forge has two slots, two finished tickets waiting to be collected and a third in production since now.
    bool factoryAtWork = false;
    EEvolutionPreset evolution = EEvolutionPreset::None;
    EVehiclePreset vehicles = EVehiclePreset::None;
    /// A workshop placed in the city, three of this evolution item and the coins that their merge takes.
    EMaterialId workshopItems = EMaterialId::None;
    /// Every factory has two slots and two finished tickets of its first recipe waiting to be collected, and the
    /// warehouse, upgraded as far as it must be, holds what two more of that recipe take.
    bool factoriesStocked = false;
    /// One building's upgrade under way and another's finished, waiting to be claimed.
    bool cityUpgrades = false;
    /// A home that the coins pay for left to buy, a park in the stash, the offers of the day drawn at the level
    /// rather than the first, the first of them revealed, and the gold for the dearest of them.
    bool buildingsToBuy = false;
    /// The homes that the levels allow are all left to build, with the coins that they cost.
    bool homesToBuild = false;
    ECratePreset crates = ECratePreset::None;
    /// Where the city-building tutorial stands; the other presets have finished it.
    ETutorialStateCityBuilding cityBuildingTutorial = ETutorialStateCityBuilding::Done;
    /// Where the vehicle-upgrade tutorial stands; the other presets have finished it.
    ETutorialStateVehicleUpgrade vehicleUpgradeTutorial = ETutorialStateVehicleUpgrade::Done;
    EHyperloopPreset hyperloop = EHyperloopPreset::None;
    /// The day's first waste dump, the one that a claim takes first, holds coal.
    bool wasteMaterialFirst = false;
    /// A player of the first level whose tutorials are all done.
    bool tutorialsSkipped = false;
    /// The remote switch is on that plays a finished story contract's outro in the world once its rewards are taken.
    bool showOutro = false;
    /// Two rewards that the offerwall's partner has reported wait to be claimed, the first earned in a bonus window.
    bool offerwallRewards = false;
    EShopPreset shop = EShopPreset::None;
    /// The level whose story contracts the player stands at, for one whose levels came faster than the story; 0 for
    /// the level itself.
    int storyLevel = 0;
    /// Like `delivered`, for a story contract that the level's story has not reached: the contracts that it waits for
    /// are finished first.
    EStoryContract deliveredAfterItsChain = EStoryContract::None;
    /// The welcome week as it opens, no day of it claimed. The other presets past the story contract that opens it
    /// have taken all seven of its days, as a player who has played a week has.
    bool welcomeWeekOpen = false;
    /// Of the day's challenges after the special one, the first is done and waits to be claimed and the second is
    /// claimed; the rest stand at no progress.
    bool challengesUnderWay = false;
    /// The leagues tutorial not begun, as for a player who has just reached the league: the other presets past the
    /// league's level have finished it.
    bool leaguesTutorialOpen = false;
    /// During a live event: its first challenge that every player may do is done and waits to be claimed, and the
    /// player holds the gold for a tier skip and a paid discard.
    bool liveEventUnderWay = false;
    /// Tokens for the whole track of the season and two of the extra tiers past its end, and half of a third.
    bool passExtraTiers = false;
    /// The highest region that the level opens has not been shown yet, as after a level claimed in the city that
    /// opened it: the game starts on its map and reveals it there.
    bool regionUnseen = false;
    /// The transport pass's tutorial played at the level that opens the pass, as by a player who has gone on from it;
    /// the other presets at that level have it still to come.
    bool passTutorialPlayed = false;
    /// League coins to spend in the league shop.
    int leagueCoins = 0;
    ELeaguePreset league = ELeaguePreset::None;
    /// Held story contracts part of the way through, their earlier tasks' rewards paid, however early they open. What
    /// waits for one of them is not finished either.
    std::array<SStoryUnderWay, 4> underWay{};
    /// Experience earned towards the next level since `level` was reached, as the play that the preset stands for left
    /// it.
    int xp = 0;
    /// The warehouse as that play left it: the materials listed hold their amounts and every other none. Without a
    /// list the warehouse holds what the level's play gave.
    std::array<SMaterial, 6> stockLeft{};
    /// Only the fleet that the game gave (the starting vehicles, the first crate's and the story's), as a player who
    /// has opened no crate yet; below the fifth level every preset has only that.
    bool fleetAsGiven = false;
    /// The last region reached holds only these vehicles, as its boxes gave them to a player who has just opened it,
    /// in place of one of each kind.
    std::array<EVehicleId, 3> boxFleet{};
};

class CPlayerPresets {
public:
    /// Each stands at the first story goal that the game lets a player meet yet, every goal before it claimed. The
    /// goals that a preset passes over ask for what is still to come (vehicle boxes, waste dumps, the city, vehicle
    /// upgrades, daily challenges, story contracts that need a factory's goods) or for a story contract that the level
    /// has finished. A player of the fifth level has not hired Kiara yet: she costs gold in the shop, which is what the
    /// chain's first goal asks for. The fourth region's goals at level 100 all wait for what is to come, so that
    /// player is still at a goal of the third.
    static constexpr SPlayerPreset Presets[] = {
        {"new", 1},
        // A new player who has skipped the tutorials, with the vehicle of the tutorial's first crate: the first day of
        // play for what is not about the tutorial.
        {.name = "tutorial-skipped", .level = 1, .tutorialsSkipped = true},
        {"level5", 5},
        // The first day of the shop's best offers, whose tab opens at this level. No story contract opens at it, so the
        // player is still at those of the fifth.
        {.name = "level6", .level = 6, .storyLevel = 5},
        // The first day of the transport pass, whose tutorial waits at this level, with the story of the fifth.
        {.name = "level8", .level = 8, .storyLevel = 5},
        {.name = "level12", .level = 12, .goal = EStoryProgressionTaskId::Region1_4},
        // A player of the twelfth level halfway through the day's challenges: one done (which an advert may double),
        // one claimed.
        {.name = "pass-challenges",
         .level = 12,
         .goal = EStoryProgressionTaskId::Region1_4,
         .challengesUnderWay = true},
        // A player of the twelfth level whose tokens have carried the train to the track's end and on through two
        // extra tiers, halfway through a third; nothing of the track is claimed yet.
        {.name = "pass-extra-tiers", .level = 12, .goal = EStoryProgressionTaskId::Region1_4, .passExtraTiers = true},
        {.name = "level30", .level = 30, .goal = EStoryProgressionTaskId::Region2_7, .cityUpgrades = true},
        // A player of the thirtieth level who has never opened the league, whose tutorial waits for the first opening.
        {.name = "league-tutorial",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .cityUpgrades = true,
         .leaguesTutorialOpen = true},
        // The same player during a live event, with an event challenge done and the gold to spend in the event.
        {.name = "live-event",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .cityUpgrades = true,
         .liveEventUnderWay = true},
        // Just into the third region.
        {.name = "level50", .level = 50, .goal = EStoryProgressionTaskId::Region2_7},
        {.name = "level100", .level = 100, .goal = EStoryProgressionTaskId::Region3_4},
        {.name = "level350", .level = 350, .goal = EStoryProgressionTaskId::Region6_3},
        {.name = "region2-ready", .level = 14, .unclaimed = 1, .goal = EStoryProgressionTaskId::Region1_4},
        // The same for each later region of the first continent: the level before its own claimed, that one reached,
        // so that the claim opens the region and its first story contract.
        {.name = "region3-ready", .level = 49, .unclaimed = 1, .goal = EStoryProgressionTaskId::Region2_7},
        {.name = "region4-ready", .level = 99, .unclaimed = 1, .goal = EStoryProgressionTaskId::Region3_4},
        {.name = "region5-ready", .level = 199, .unclaimed = 1, .goal = EStoryProgressionTaskId::Region4_13},
        {.name = "region6-ready", .level = 299, .unclaimed = 1, .goal = EStoryProgressionTaskId::Region5_13},
        // The chemical plant's level reached and waiting to be claimed.
        {.name = "chemical-ready",
         .level = 19,
         .unclaimed = 1,
         .goal = EStoryProgressionTaskId::Region1_100,
         .goalReached = true},
        {.name = "crude-oil-ready",
         .level = 15,
         .delivered = EStoryContract::Region2_CrudeOilField,
         .goal = EStoryProgressionTaskId::Region1_4},
        // The story contract after which the game first asks to save the progress, all delivered and to collect.
        {.name = "shopping-center-ready",
         .level = 15,
         .delivered = EStoryContract::Region2_ShoppingCenter,
         .goal = EStoryProgressionTaskId::Region1_4},
        {.name = "new-horizons-ready", .level = 15, .goal = EStoryProgressionTaskId::Region1_100, .goalReached = true},
        {.name = "warehouse-full",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .warehouse = EWarehousePreset::Full},
        // A player of the fifth level whose first waste dump holds coal that the full warehouse cannot take.
        {.name = "waste-full", .level = 5, .warehouse = EWarehousePreset::Full, .wasteMaterialFirst = true},
        {.name = "warehouse-upgrade-ready",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .warehouse = EWarehousePreset::NextLevelAffordable},
        {.name = "warehouse-53",
         .level = 350,
         .goal = EStoryProgressionTaskId::Region6_3,
         .warehouse = EWarehousePreset::NextLevelLast},
        {.name = "warehouse-54",
         .level = 350,
         .goal = EStoryProgressionTaskId::Region6_3,
         .warehouse = EWarehousePreset::LastLevel},
        {.name = "factory-at-work", .level = 12, .goal = EStoryProgressionTaskId::Region1_4, .factoryAtWork = true},
        {.name = "evolution-ready",
         .level = 100,
         .goal = EStoryProgressionTaskId::Region3_4,
         .evolution = EEvolutionPreset::NextStarAffordable},
        {.name = "evolution-short",
         .level = 100,
         .goal = EStoryProgressionTaskId::Region3_4,
         .evolution = EEvolutionPreset::NextStarShort},
        {.name = "vehicle-broken",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .vehicles = EVehiclePreset::BrokenRepairable},
        // As many repairs behind it as its region's price takes to ask for repair items too.
        {.name = "vehicle-broken-items",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .vehicles = EVehiclePreset::BrokenWithItems},
        {.name = "vehicle-screws",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .vehicles = EVehiclePreset::UpgradeScrews},
        {.name = "vehicle-screw-short",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .vehicles = EVehiclePreset::OneScrewShort},
        {.name = "vehicle-coin-short",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .vehicles = EVehiclePreset::OneCoinShort},
        // The workshop opens at level 68: three of the panel's first item, ready to merge.
        {.name = "workshop-ready",
         .level = 68,
         .goal = EStoryProgressionTaskId::Region3_4,
         .workshopItems = EMaterialId::PlaneEngine1},
        {.name = "buildings-shop", .level = 30, .goal = EStoryProgressionTaskId::Region2_7, .buildingsToBuy = true},
        {.name = "offerwall", .level = 30, .goal = EStoryProgressionTaskId::Region2_7, .offerwallRewards = true},
        // A level below the hyperloop's; that level reached and waiting to be claimed; and a train in the city,
        // loaded or not.
        {.name = "level17", .level = 17, .goal = EStoryProgressionTaskId::Region1_4},
        // The goal after the casual contract at level 12, which asks for homes of the city: its go-to leads from the
        // map into the city.
        {.name = "goal-city", .level = 12, .goal = EStoryProgressionTaskId::Region1_2, .homesToBuild = true},
        {.name = "hyperloop-ready", .level = 17, .unclaimed = 1, .goal = EStoryProgressionTaskId::Region1_4},
        {.name = "hyperloop-loaded",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .hyperloop = EHyperloopPreset::InCityLoaded},
        {.name = "hyperloop-short",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .hyperloop = EHyperloopPreset::InCityShort},
        {.name = "factories-stocked",
         .level = 350,
         .goal = EStoryProgressionTaskId::Region6_3,
         .factoriesStocked = true},
        {.name = "crate-keys", .level = 30, .goal = EStoryProgressionTaskId::Region2_7, .crates = ECratePreset::Keys},
        // The keys of a vehicle box whose every vehicle the player owns already: what it draws dissolves into screws.
        {.name = "crate-duplicate",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .crates = ECratePreset::Duplicates},
        {.name = "crate-few-keys",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .crates = ECratePreset::FewKeys},
        {.name = "holiday-box-0",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .crates = ECratePreset::HolidayBox0},
        {.name = "holiday-box-2",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .crates = ECratePreset::HolidayBox2},
        {.name = "holiday-box-3",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .crates = ECratePreset::HolidayBox3},
        // The story contract whose last reward is a vehicle, all delivered.
        {.name = "zizud-ready", .level = 5, .delivered = EStoryContract::Region1_GiftFromZizud},
        // The same, with the contract's outro switched on.
        {.name = "zizud-outro", .level = 5, .delivered = EStoryContract::Region1_GiftFromZizud, .showOutro = true},
        // A player who has not begun building the city yet, whose plain still lies under the fog.
        {.name = "city-fog", .level = 5, .cityBuildingTutorial = ETutorialStateCityBuilding::None},
        // The side tutorials at their start: the first vehicle upgrade, at the level that opens it with the right
        // bridge built, and the first road and building of the city, at the level that opens the city.
        {.name = "upgrade-tutorial",
         .level = 4,
         .vehicles = EVehiclePreset::FirstUpgrades,
         .vehicleUpgradeTutorial = ETutorialStateVehicleUpgrade::None},
        // Level 4 reached and waiting to be claimed, as the first region's last early story contract leaves a player:
        // every contract of the third level finished, the fourth's open, and the vehicle upgrades not begun; the
        // claim's level-up menu pays the screws of the upgrade tutorial as cards.
        {.name = "level4-ready",
         .level = 3,
         .unclaimed = 1,
         .vehicleUpgradeTutorial = ETutorialStateVehicleUpgrade::None,
         .storyLevel = 4},
        {.name = "city-tutorial",
         .level = 12,
         .goal = EStoryProgressionTaskId::Region1_4,
         .cityBuildingTutorial = ETutorialStateCityBuilding::None},
        // The level that opens the city reached and waiting to be claimed: the claim in the city begins the tutorial,
        // as a player meets it.
        {.name = "city-tutorial-ready", .level = 11, .unclaimed = 1, .goal = EStoryProgressionTaskId::Region1_4},
        // The shop's best offers at level 30: a reward pack of either kind just given, and the day's region packs
        // under an override of the server.
        {.name = "reward-pack",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .shop = EShopPreset::WelcomeBackPack},
        {.name = "lucky-day-pack",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .shop = EShopPreset::LuckyDayPack},
        {.name = "offer-override",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .shop = EShopPreset::OfferOverride},
        // The day's multi-offer is the small screw packs', or the vehicle crates', whatever the day's draw.
        {.name = "multi-screws",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .shop = EShopPreset::MultiScrews},
        {.name = "multi-crates",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .shop = EShopPreset::MultiCrates},
        // A level 30 player with the silver for every buy of the day's vehicle crate deal.
        {.name = "deals-box",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .cityUpgrades = true,
         .shop = EShopPreset::DealsBox},
        // A player of the fifth level on the first day of the welcome week; `welcome-ready` is one of the fourth level,
        // still in the story of the first, whose story contract that opens the week is all delivered, its rewards to
        // collect.
        {.name = "welcome", .level = 5, .welcomeWeekOpen = true},
        {.name = "welcome-ready",
         .level = 4,
         .storyLevel = 1,
         .deliveredAfterItsChain = EStoryContract::Region1_WaterPurifierUpgrade,
         .welcomeWeekOpen = true},
        // The second region opened and not shown yet, the city-building tutorial not begun: the start lands on the
        // map, which reveals the region and points the way into the city.
        {.name = "city-tutorial-map",
         .level = 15,
         .goal = EStoryProgressionTaskId::Region1_4,
         .cityBuildingTutorial = ETutorialStateCityBuilding::None,
         .regionUnseen = true},
        // A player of the thirtieth level with the league coins for the shop's three vehicle crates and, to the last
        // coin, its soft currency.
        {.name = "league-shop",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .cityUpgrades = true,
         .leagueCoins = 95},
        // Players of the thirtieth level at a league's moments: seventh of the group with the league contract to
        // collect that makes them fourth; third of the group when the period locks; without a point in a silver
        // league then.
        {.name = "league-rank-up",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .league = ELeaguePreset::RankUp},
        {.name = "league-top",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .league = ELeaguePreset::TopAtLock},
        {.name = "league-bottom",
         .level = 30,
         .goal = EStoryProgressionTaskId::Region2_7,
         .league = ELeaguePreset::BottomAtLock},
        // The game's last level, at which the HUD tells what is on its way.
        {.name = "level399", .level = 399, .goal = EStoryProgressionTaskId::Region6_3},
        // A player who has played from the start to the fifth level with the fleet that the game gave: Liesel's
        // first water contract and Zizud's gift each at their fasteners, their first tasks collected.
        {.name = "play-level5",
         .level = 5,
         .underWay = {{{EStoryContract::Region1_WaterPollution1, 2}, {EStoryContract::Region1_GiftFromZizud, 2}}},
         .fleetAsGiven = true},
        // The same player where the fifth level's story ends: Zizud's gift and the Senator's business park finished,
        // the sixth level claimed, Liesel's second water contract and Zizud's left bridge on offer and not begun, and
        // the fleet that the game gave with the gift's Dakota.
        {.name = "play-level6",
         .level = 6,
         .underWay = {{{EStoryContract::Region1_WaterPollution2, 1}, {EStoryContract::Region1_BuildBridgeLeft, 1}}},
         .fleetAsGiven = true},
        // The same player where the sixth level's story ends: the left bridge finished, the seventh level claimed,
        // Liesel's orca on offer and not begun (the Atomium, which waits for it, with it), Magnus's radio telescope and
        // Liesel's third water contract on offer as the level opens them, Kiara hired and her goal claimed, a heap of
        // waste cleared for the next, and the fleet that the game gave.
        {.name = "play-level7",
         .level = 7,
         .goal = EStoryProgressionTaskId::Region1_1,
         .wasteDumpsCleared = 1,
         .underWay = {{{EStoryContract::Region1_LieselOrcinusOrca, 1}}},
         .fleetAsGiven = true},
        // The same player where the seventh level's story ends: the orca and the radio telescope finished, the eighth
        // level claimed with the transport pass's tutorial played, the Atomium at its fasteners, Liesel's third water
        // contract and clean electricity on offer and not begun, Zizud's tunnel as the eighth level opens it, and the
        // same fleet.
        {.name = "play-level8",
         .level = 8,
         .goal = EStoryProgressionTaskId::Region1_1,
         .wasteDumpsCleared = 1,
         .passTutorialPlayed = true,
         .underWay = {{{EStoryContract::Region1_Atomium, 2},
                       {EStoryContract::Region1_WaterPollution3, 1},
                       {EStoryContract::Region1_CleanElectricity, 1}}},
         .fleetAsGiven = true},
        // The same player where the eighth level's story ends: the Atomium at its bearings, Liesel's third water
        // contract at its coal, Zizud's tunnel at its steel, clean electricity not begun, the first order filled, the
        // experience near the ninth level, the warehouse as that play left it, and the same heap cleared and fleet.
        {.name = "play-level9",
         .level = 8,
         .goal = EStoryProgressionTaskId::Region1_1,
         .wasteDumpsCleared = 1,
         .passTutorialPlayed = true,
         .underWay = {{{EStoryContract::Region1_Atomium, 3},
                       {EStoryContract::Region1_WaterPollution3, 2},
                       {EStoryContract::Region1_TunnelExcavation, 2},
                       {EStoryContract::Region1_CleanElectricity, 1}}},
         .xp = 77,
         .stockLeft = {{{EMaterialId::ExcavatorBucket, 52}, {EMaterialId::IronOre, 5}, {EMaterialId::Fasteners, 16}}},
         .fleetAsGiven = true},
        // The same player where the ninth level's played story ends: the Atomium and Liesel's third water contract
        // finished, the tenth level claimed, clean electricity at its bearings and the tunnel at its fasteners, the
        // Senator's generic factory and the Statue of Liberty, which wait for them, not begun, the experience that play
        // earned, its warehouse, and the same heap cleared and fleet.
        {.name = "play-level10",
         .level = 10,
         .goal = EStoryProgressionTaskId::Region1_1,
         .wasteDumpsCleared = 1,
         .passTutorialPlayed = true,
         .underWay = {{{EStoryContract::Region1_TunnelExcavation, 3}, {EStoryContract::Region1_CleanElectricity, 3}}},
         .xp = 2,
         .stockLeft = {{{EMaterialId::ExcavatorBucket, 52},
                        {EMaterialId::Coal, 12},
                        {EMaterialId::IronOre, 1},
                        {EMaterialId::Steel, 20},
                        {EMaterialId::Fasteners, 32},
                        {EMaterialId::Bearings, 33}}},
         .fleetAsGiven = true},
        // A player who has opened the second region and played its story as far as the oil field, with the two
        // vehicles that its boxes gave: Zizud's oil field finished, Bob's sulfur mine at its crude oil and Tao's
        // shipbuilding at its fasteners, their first tasks collected.
        {.name = "play-region2",
         .level = 15,
         .goal = EStoryProgressionTaskId::Region1_4,
         .underWay = {{{EStoryContract::Region2_SulfurMine, 2}, {EStoryContract::Region2_Shipbuilding, 2}}},
         .boxFleet = {EVehicleId::S61, EVehicleId::DaylightExpress}},
        // The same player where that play ends: the sulfur mine finished, Tao's shipbuilding at its crude oil, Hugo's
        // parcel depot at its fasteners, the Senator's shopping centre on offer, a lorry of the region's box besides,
        // the experience and the warehouse as that play left them, and the helicopter home, its first fetch of the
        // crude oil not begun.
        {.name = "play-region2-crude-oil",
         .level = 15,
         .goal = EStoryProgressionTaskId::Region1_4,
         .underWay = {{{EStoryContract::Region2_Shipbuilding, 4}, {EStoryContract::Region2_ParcelDepot, 2}}},
         .xp = 125,
         .stockLeft = {{{EMaterialId::Mail, 25},
                        {EMaterialId::Coal, 12},
                        {EMaterialId::IronOre, 4},
                        {EMaterialId::Fasteners, 22},
                        {EMaterialId::Bearings, 42}}},
         .boxFleet = {EVehicleId::S61, EVehicleId::DaylightExpress, EVehicleId::D95}},
        // The same player further on, at the twentieth level, which opens Agent Smith's top secret: the region's story
        // below that level finished, the top secret on offer with its camera intro still to come, and the same boxes'
        // vehicles with Tao's ship.
        {.name = "play-region2-top-secret",
         .level = 20,
         .goal = EStoryProgressionTaskId::Region1_4,
         .underWay = {{{EStoryContract::Region2_TopSecret, 1}}},
         .boxFleet = {EVehicleId::S61, EVehicleId::DaylightExpress, EVehicleId::D95}},
        // Players who have just opened each later region of the first continent, with the one vehicle that its first
        // box gave: the third region's limestone quarry at its second task, the first contract of the others on offer.
        {.name = "play-region3",
         .level = 50,
         .goal = EStoryProgressionTaskId::Region2_7,
         .underWay = {{{EStoryContract::Region3_LimestoneQuarry, 2}}},
         .boxFleet = {EVehicleId::CH47Chinook}},
        // The same player with the quarry's steel collected and the lorry of the region's second box: the quarry at
        // its excavator buckets, the helicopter and the lorry its only vehicles there.
        {.name = "play-region3-buckets",
         .level = 50,
         .goal = EStoryProgressionTaskId::Region2_7,
         .underWay = {{{EStoryContract::Region3_LimestoneQuarry, 3}}},
         .boxFleet = {EVehicleId::CH47Chinook, EVehicleId::Magnum420}},
        {.name = "play-region4",
         .level = 100,
         .goal = EStoryProgressionTaskId::Region3_4,
         .underWay = {{{EStoryContract::Region4_BauxiteQuarry, 1}}},
         .boxFleet = {EVehicleId::CasaCn235}},
        {.name = "play-region5",
         .level = 200,
         .goal = EStoryProgressionTaskId::Region4_13,
         .underWay = {{{EStoryContract::Region5_QuartzQuarry, 1}}},
         .boxFleet = {EVehicleId::Effi300}},
        {.name = "play-region6",
         .level = 300,
         .goal = EStoryProgressionTaskId::Region5_13,
         .underWay = {{{EStoryContract::Region6_Bridge, 1}}},
         .boxFleet = {EVehicleId::CzLoko2m62um}},
    };

    /// Whether a preset has that name.
    static bool Has(std::string_view name);
    /// The remote values that the preset's player has in place of the service's; none for a name that no preset has.
    static CRemoteConfigDto RemoteValues(std::string_view name);
    /// Every preset's name, in the table's order, separated by commas.
    static std::string Names();
    /// Null for a name that no preset has.
    static std::shared_ptr<CTransportUserInfoDto> Make(std::string_view name, const SPlayer& player,
                                                       int64_t timeZoneOffset, int64_t now);
    /// A player who has played up to `level`; at the first level, a new player.
    static std::shared_ptr<CTransportUserInfoDto> AtLevel(int level, const SPlayer& player, int64_t timeZoneOffset,
                                                          int64_t now);

private:
    static std::shared_ptr<CTransportUserInfoDto> Play(const SPlayerPreset& preset, const SPlayer& player,
                                                       int64_t timeZoneOffset, int64_t now);
};

}  // namespace LocalServer
