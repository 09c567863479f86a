// The tutorials' states as the server follows them from play: forward only, each move from the state just before.

#include "server/crates/CRewardQueue.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerPresets.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CTutorialMoves.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CCityGround.h"
#include "serverdata/rules/CCrateWheel.h"
#include "serverdata/rules/CVehicleRules.h"
#include "tests/server/CConnectedPlayer.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

const SPlayer player{.id = 1, .publicUid = "tutorial", .created = 1'700'000'000};
constexpr int64_t now = 1'700'000'000;

TEST(TutorialMoves, AMoveTakesOnlyTheStateJustBefore) {
    struct SRow {
        ETutorialState stored;
        ETutorialState from;
        ETutorialState to;
        bool moves;
    };
    const SRow rows[] = {
        {ETutorialState::None, ETutorialState::None, ETutorialState::FirstDispatcherOnTheWay, true},
        // A second request of the same kind, or one that comes late, finds the state past it.
        {ETutorialState::FirstDispatcherOnTheWay, ETutorialState::None, ETutorialState::FirstDispatcherOnTheWay, false},
        {ETutorialState::Done, ETutorialState::GoToCity, ETutorialState::MaterialInProduction, false},
        {ETutorialState::None, ETutorialState::MaterialClaimed, ETutorialState::MaterialSentToContract, false},
    };
    for (const SRow& row : rows) {
        const auto state = CNewPlayer::Make(player, 0, now);
        state->Progress->TutorialStates.TutorialStateGlobal = row.stored;
        EXPECT_EQ(TutorialMoves::Move(*state, row.from, row.to), row.moves) << int(row.stored);
        EXPECT_EQ(TutorialMoves::Main(*state), row.moves ? row.to : row.stored);
    }
    CTransportUserInfoDto empty;
    EXPECT_FALSE(TutorialMoves::Move(empty, ETutorialState::None, ETutorialState::FirstDispatcherOnTheWay));
    EXPECT_EQ(TutorialMoves::Main(empty), ETutorialState::Done);
}

TEST(TutorialMoves, TheFirstVehicleBoxAfterTheFirstLevelHoldsTheTutorialsVehicleOnItsWheel) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    bool keysBoxHolds = false;
    for (const ERewardId crate : rewards.VehicleBoxes) {
        if (CCrateWheel::KindOf(crate) != ECrateWheelKind::Vehicle)
            continue;
        const CRewardGeneratedVehicle& box = *rewards.Get<CRewardGeneratedVehicle>(crate);
        if (box.EventId != ELiveEvent::None)
            continue;
        const SCrateWheel wheel = CCrateWheel::Build(crate, ERegion::Region1);
        if (wheel.Items.empty())
            continue;
        for (const ETutorialState state : {ETutorialState::LevelClaimed, ETutorialState::TrainClaimed}) {
            const auto player1 = CNewPlayer::Make(player, 0, now);
            player1->Progress->TutorialStates.TutorialStateGlobal = state;
            const auto reward = CRewardQueue::OpenVehicleCrate(*player1, box, ERegion::Region1, 0);
            ASSERT_TRUE(reward) << Platform::EnumName(crate);
            EXPECT_TRUE(wheel.Holds(int32_t(reward->Vehicle))) << Platform::EnumName(crate) << " off its wheel";
            const bool shows = wheel.Holds(int32_t(CConfigStaticGame::FirstCrateReward));
            if (state == ETutorialState::LevelClaimed && shows) {
                EXPECT_EQ(reward->Vehicle, CConfigStaticGame::FirstCrateReward) << Platform::EnumName(crate);
                keysBoxHolds = keysBoxHolds || crate == ERewardId::VehicleBox;
            }
        }
    }
    // The box that a hundred keys buy, the first level's, is among them.
    EXPECT_TRUE(keysBoxHolds);
}

/// The tutorial's vehicle, however it comes, moves the tutorial only from the level's claim; the client's own test
/// has the same rows, so that the two sides keep one rule.
TEST(TutorialMoves, TheFirstCratesVehicleMovesTheTutorialOnlyFromTheLevelsClaim) {
    const std::pair<ETutorialState, ETutorialState> rows[] = {
        {ETutorialState::None, ETutorialState::None},
        {ETutorialState::SecondContractClaimed, ETutorialState::SecondContractClaimed},
        {ETutorialState::LevelClaimed, ETutorialState::TrainClaimed},
        {ETutorialState::TrainClaimed, ETutorialState::TrainClaimed},
        {ETutorialState::GoToCity, ETutorialState::GoToCity},
        {ETutorialState::Done, ETutorialState::Done},
    };
    for (const auto& [stored, after] : rows) {
        Testing::CStoredPlayer store(now, [stored](CTransportUserInfoDto& state) {
            state.Progress->TutorialStates.TutorialStateGlobal = stored;
        });
        CRequestContext context = store.Context();
        CPlayerSession session(context);
        CRewardQueue queue(session);
        CPlayerQueuedRewardDto reward;
        reward.Vehicle = CConfigStaticGame::FirstCrateReward;
        queue.RevealAtOnce(reward);
        ASSERT_NE(queue.Queue().QueuedReward, nullptr);
        const std::string guid = queue.Queue().QueuedReward->Guid;
        ASSERT_TRUE(queue.Confirm(guid)) << int(stored);
        EXPECT_EQ(TutorialMoves::Main(session.State()), after) << int(stored);
    }
}

TEST(TutorialMoves, TheTwoLevelClaimsOfTheTutorialLeadToTheCrateAndIntoTheCity) {
    CConnectedPlayer connected;
    const auto claimAt = [&](ETutorialState stored) {
        connected.Edit([stored](CTransportUserInfoDto& state) {
            state.Progress->TutorialStates.TutorialStateGlobal = stored;
            state.Progress->Level = state.Progress->LastSeenLevel + 1;
        });
        EXPECT_EQ(connected.Send(CHitClaimLevelRequest{}).Error, EErrorState::Ok);
        return connected.Stored()->Progress->TutorialStates.TutorialStateGlobal;
    };
    EXPECT_EQ(claimAt(ETutorialState::SecondContractClaimed), ETutorialState::LevelClaimed);
    // The crate has not been opened: the next level leaves the state where it is.
    EXPECT_EQ(claimAt(ETutorialState::LevelClaimed), ETutorialState::LevelClaimed);
    EXPECT_EQ(claimAt(ETutorialState::TrainClaimed), ETutorialState::GoToCity);
    EXPECT_EQ(claimAt(ETutorialState::Done), ETutorialState::Done);
}

/// A request that holds no record does nothing, so it moves no tutorial either.
TEST(TutorialMoves, AnEmptyTripOrCollectionRequestLeavesTheStateWhereItIs) {
    for (const ETutorialState stored :
         {ETutorialState::FirstContractClaimed, ETutorialState::DispatcherIsGoingForMaterial}) {
        Testing::CStoredPlayer store(now, [stored](CTransportUserInfoDto& state) {
            state.Progress->TutorialStates.TutorialStateGlobal = stored;
        });
        store.Send(CHitGoForMaterialRequest{});
        store.Send(CHitDispatcherCollectMaterialRequest{});
        EXPECT_EQ(store.State()->Progress->TutorialStates.TutorialStateGlobal, stored) << int(stored);
    }
}

/// A new player's requests down the map's coal and into the city's first production, as the client sends them. Each
/// step's request is first sent at a state that is not the one just before its move, or with what it waits for
/// missing, and must leave the state as it was; then at that state, and must move it on.
TEST(TutorialMoves, TheCoalAndTheFirstProductionMoveAtTheirRequestsFromTheStateJustBefore) {
    Testing::CStoredPlayer store(now);
    const auto tutorial = [&store] { return store.State()->Progress->TutorialStates.TutorialStateGlobal; };
    const EDispatcher dispatcher = CNewPlayer::FreeDispatchers(CNewPlayer::FirstLevel).front();
    const auto contract = [&store](EStoryContract story) {
        const auto state = store.State();
        for (const CContractItemDto& held : state->Contracts->Contracts)
            if (held.ContractStoryContext.Story == story)
                return held;
        ADD_FAILURE() << Platform::EnumName(story) << " is not held";
        return CContractItemDto{};
    };
    // The clock moves past the end of the dispatcher's trip.
    const auto tripEnds = [&] {
        const auto state = store.State();
        const auto busy = std::ranges::find(*state->Dispatchers, dispatcher, &CDispatcherItemDto::Id);
        store.now = std::max(store.now, busy->CompletionTime) + 1;
    };
    // The vehicles that the tutorial's cards offer first: the lorry for the road, the train for the coal.
    const auto toContract = [&](EStoryContract story, EVehicleId vehicle) {
        CHitGoForContractRequest request;
        request.GoForContractRecords = {{contract(story).Id, vehicle, dispatcher, store.now}};
        return store.Send(request).Error;
    };
    // With the id of the story's next task, which the client makes itself.
    int nextTask = 0;
    const auto claim = [&](EStoryContract story) {
        const CContractItemDto claimed = contract(story);
        CHitCollectContractRequest request{.ContractId = claimed.Id};
        if (CConfigStatic::StoryContracts().GetStoryContract(story)->GetNextTask(
                claimed.ContractStoryContext.ActualTask) > 0)
            request.NewContractId = fmt::format("nexttask{:02}", ++nextTask);
        return store.Send(request).Error;
    };
    const auto forCoal = [&] {
        CHitGoForMaterialRequest request;
        request.GoForMaterialRecords = {
            {EVehicleId::PereMarquette1225, EWorldBuildingId::CoalMine, dispatcher, store.now}};
        return store.Send(request).Error;
    };
    const auto collectCoal = [&] {
        CHitDispatcherCollectMaterialRequest request;
        request.Records = {{dispatcher, store.now}};
        return store.Send(request).Error;
    };
    constexpr EFactoryBuildingId smelter = EFactoryBuildingId::SmeltFactory;
    const CConfigStaticFactoryMaterial& firstRecipe =
        *CConfigStatic::Factories().GetFactory(smelter)->GetAllFactoryMaterials().front();
    std::string unit;
    const auto make = [&] {
        unit = fmt::format("feed{}", store.now);
        CHitFactoryMakeMaterialRequest request;
        request.MakeMaterialRecords = {{smelter, firstRecipe.Id, unit, store.now}};
        return store.Send(request).Error;
    };
    const auto collectTheUnit = [&] {
        const auto state = store.State();
        const CFactoryItemDto& factory = *std::ranges::find(*state->Factories, smelter, &CFactoryItemDto::Factory);
        store.now = std::max(store.now, factory.CompletionTime) + 1;
        CHitFactoryCollectRequest request;
        request.CollectMaterialRecords = {{smelter, unit, store.now}};
        return store.Send(request).Error;
    };

    // A request sent with the stored player changed by `edit`, which must answer `answer` and leave the state where
    // `edit` put it; the stored player is put back after.
    const auto leavesTheState = [&](const std::function<void(CTransportUserInfoDto&)>& edit,
                                    const std::function<EErrorState()>& send, const char* what,
                                    EErrorState answer = EErrorState::Ok) {
        const CTransportUserInfoDto kept = *store.State();
        store.Edit(edit);
        const ETutorialState before = tutorial();
        EXPECT_EQ(send(), answer) << what;
        EXPECT_EQ(tutorial(), before) << what;
        store.Edit([&kept](CTransportUserInfoDto& state) { state = kept; });
    };
    const auto at = [](ETutorialState state) {
        return [state](CTransportUserInfoDto& stored) { stored.Progress->TutorialStates.TutorialStateGlobal = state; };
    };

    struct SStep {
        const char* what;
        std::function<EErrorState()> send;
        ETutorialState to;
        std::function<void(CTransportUserInfoDto&)> aside;  // a state at which the same request moves nothing
        std::function<void()> after;
    };
    const SStep steps[] = {
        {"the blocked road's trip",
         [&] { return toContract(EStoryContract::Region1_RoadClosed, EVehicleId::Petercar351); },
         ETutorialState::FirstDispatcherOnTheWay, at(ETutorialState::Done), tripEnds},
        {"its claim", [&] { return claim(EStoryContract::Region1_RoadClosed); }, ETutorialState::FirstContractClaimed,
         at(ETutorialState::None), nullptr},
        {"the trip for coal", forCoal, ETutorialState::DispatcherIsGoingForMaterial,
         at(ETutorialState::FirstDispatcherOnTheWay), tripEnds},
        {"the coal's collection", collectCoal, ETutorialState::MaterialClaimed,
         at(ETutorialState::FirstContractClaimed), nullptr},
        {"the coal's trip to the water purifier",
         [&] { return toContract(EStoryContract::Region1_CoalForWaterPurifier, EVehicleId::PereMarquette1225); },
         ETutorialState::MaterialSentToContract,
         // A trip that leaves the contract wanting more coal is not the step.
         [&](CTransportUserInfoDto& state) {
             for (CContractItemDto& held : state.Contracts->Contracts)
                 if (held.ContractStoryContext.Story == EStoryContract::Region1_CoalForWaterPurifier)
                     held.RemainingMaterialAmount += 1000;
         },
         tripEnds},
        {"its claim", [&] { return claim(EStoryContract::Region1_CoalForWaterPurifier); },
         ETutorialState::SecondContractClaimed, at(ETutorialState::MaterialClaimed), nullptr},
    };
    for (const SStep& step : steps) {
        if (step.aside)
            leavesTheState(step.aside, step.send, step.what);
        ASSERT_EQ(step.send(), EErrorState::Ok) << step.what;
        EXPECT_EQ(tutorial(), step.to) << step.what;
        if (step.after)
            step.after();
    }

    // Into the city at the level that sends the player there, with none of the smelter's first recipe in stock.
    const int cityLevel = 3;
    ASSERT_TRUE(CConfigStatic::Factories().IsValidFactoryForLevel(smelter, cityLevel));
    store.Edit([&](CTransportUserInfoDto& state) {
        state.Progress->Level = state.Progress->LastSeenLevel = cityLevel;
        state.Progress->TutorialStates.TutorialStateGlobal = ETutorialState::GoToCity;
        for (const auto& required : firstRecipe.RequiredMaterials)
            std::erase_if(*state.Materials, [&](const CMaterialItemDto& held) { return held.Id == required.Id; });
    });
    // Short of the recipe's materials, only the tutorial's own step is topped up.
    leavesTheState(at(ETutorialState::TrainClaimed), make, "the first recipe before its step",
                   EErrorState::InternalHitError);
    ASSERT_EQ(make(), EErrorState::Ok);
    EXPECT_EQ(tutorial(), ETutorialState::MaterialInProduction);
    leavesTheState(at(ETutorialState::GoToCity), collectTheUnit, "a collection before the production's step");
    ASSERT_EQ(collectTheUnit(), EErrorState::Ok);
    EXPECT_EQ(tutorial(), ETutorialState::Done);
}

/// The tutorial gives nothing of its own: what its first two contracts and the first level pay must buy the first
/// vehicle box, a hundred keys, when the state waits for that crate.
TEST(TutorialMoves, TheKeysOfTheFirstContractsAndLevelBuyTheFirstBox) {
    int keys = Balance(*CNewPlayer::Make(player, 0, now), ECurrency::SoftKey);
    for (const EStoryContract story :
         {EStoryContract::Region1_RoadClosed, EStoryContract::Region1_CoalForWaterPurifier})
        for (const SCurrency& reward :
             CConfigStatic::StoryContracts().GetStoryContract(story)->Tasks.front().Reward.Rewards)
            if (reward.Id == ECurrency::SoftKey)
                keys += reward.Value;
    keys += CConfigStatic::Profile().GetLevelReward(2).NormalKeys;
    EXPECT_GE(keys, 100);
}

/// The two presets at the start of the side tutorials stand there, past the main tutorial.
TEST(TutorialMoves, TheSideTutorialsPresetsStandAtTheirStart) {
    const auto upgrade = CPlayerPresets::Make("upgrade-tutorial", player, 0, now);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(TutorialMoves::VehicleUpgrade(*upgrade), ETutorialStateVehicleUpgrade::None);
    EXPECT_EQ(TutorialMoves::Main(*upgrade), ETutorialState::Done);
    EXPECT_EQ(upgrade->Progress->Level, 4);
    const auto city = CPlayerPresets::Make("city-tutorial", player, 0, now);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(TutorialMoves::CityBuilding(*city), ETutorialStateCityBuilding::None);
    EXPECT_EQ(TutorialMoves::VehicleUpgrade(*city), ETutorialStateVehicleUpgrade::Done);
    EXPECT_EQ(city->Progress->LastSeenLevel, 12);
}

/// The vehicle that the preset gives its upgrades to: the first region's that the vehicles menu shows first.
EVehicleId FirstVehicle(const CTransportUserInfoDto& state) {
    const CConfigStaticVehicleItem* first = nullptr;
    for (const CVehicleItemDto& owned : state.Vehicles->Vehicles) {
        const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(owned.Id);
        const ERegion region = item->IsPremium ? owned.OverrideRegion : item->Region;
        if (region == ERegion::Region1 &&
            (!first || CVehicleRules::CompareMenuOrder(item->Rarity, item->Type, item->VehicleId, first->Rarity,
                                                       first->Type, first->VehicleId) < 0))
            first = item;
    }
    return first ? first->VehicleId : EVehicleId{};
}

/// The player who meets the vehicle-upgrade tutorial holds the price of its first steps, and the upgrade that leaves
/// that vehicle nothing more to pay ends it, from level 4 with the right bridge built, and only there.
TEST(TutorialMoves, TheVehicleUpgradeTutorialEndsAtTheUpgradeThatLeavesNothingPayable) {
    struct SRow {
        std::string_view what;
        std::function<void(CTransportUserInfoDto&)> edit;
        int upgrades;
        ETutorialStateVehicleUpgrade after;
    };
    const auto at = [](ETutorialStateVehicleUpgrade tutorial) {
        return [tutorial](CTransportUserInfoDto& state) {
            state.Progress->TutorialStates.TutorialStateStateVehicle = tutorial;
        };
    };
    const SRow rows[] = {
        {"one of three payable", at(ETutorialStateVehicleUpgrade::Started), 1, ETutorialStateVehicleUpgrade::Started},
        {"the last payable, as started", at(ETutorialStateVehicleUpgrade::Started), 3,
         ETutorialStateVehicleUpgrade::Done},
        {"the last payable, before the client's start", nullptr, 3, ETutorialStateVehicleUpgrade::Done},
        {"below level 4", [](CTransportUserInfoDto& state) { state.Progress->Level = 3; }, 3,
         ETutorialStateVehicleUpgrade::None},
        {"without the right bridge",
         [](CTransportUserInfoDto& state) {
             std::erase(state.StoryContracts->CompletedContracts, EStoryContract::Region1_BuildBridgeRight);
         },
         3, ETutorialStateVehicleUpgrade::None},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        Testing::CStoredPlayer store(now, [&](CTransportUserInfoDto& state) {
            state = *CPlayerPresets::Make("upgrade-tutorial", player, 0, now);
            if (row.edit)
                row.edit(state);
        });
        const EVehicleId vehicle = FirstVehicle(*store.State());
        ASSERT_NE(vehicle, EVehicleId{});
        for (int upgrade = 0; upgrade < row.upgrades; ++upgrade) {
            CHitVehicleUpgradeRequest request;
            request.Records = {{vehicle, 1}};
            ASSERT_EQ(store.Send(request).Error, EErrorState::Ok) << "upgrade " << upgrade + 1 << " is paid";
        }
        EXPECT_EQ(TutorialMoves::VehicleUpgrade(*store.State()), row.after);
    }
}

/// Upgrades of two vehicles sent together: the tutorial's vehicle, whose last payable step comes first, ends the
/// tutorial, whichever vehicle's record comes last and however much that one can still pay.
TEST(TutorialMoves, TheVehicleUpgradeTutorialJudgesEveryVehicleOfTheRequest) {
    const auto next = [](const CTransportUserInfoDto& state, EVehicleId id) {
        const CVehicleItemDto& owned = *std::ranges::find(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id);
        const CConfigStaticVehicleItem& item = *CConfigStatic::Vehicles().GetVehicle(id);
        return CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(item.Rarity, owned.CurrentCapacity + 1,
                                                                  ERegion::Region1);
    };
    EVehicleId other{};
    EVehicleId tutorial{};
    Testing::CStoredPlayer store(now, [&](CTransportUserInfoDto& state) {
        state = *CPlayerPresets::Make("upgrade-tutorial", player, 0, now);
        tutorial = FirstVehicle(state);
        const CConfigStaticVehicleUpgradeItem tutorialStep = next(state, tutorial);
        const auto tutorials = [&](ECurrency screw) {
            return screw == tutorialStep.BasicScrews.Id || screw == tutorialStep.SecondaryScrew.Id;
        };
        // Another vehicle of the first region whose steps take none of the tutorial vehicle's screws, with enough of
        // its own for many steps: a later crate's (of a higher rarity), since the fleet of level 4 has none.
        for (const ETransportType type :
             {ETransportType::Road, ETransportType::Rail, ETransportType::Sea, ETransportType::Air}) {
            for (const EVehicleId id : CConfigStatic::Vehicles().GetVehicles(ERegion::Region1, type, false)) {
                const CConfigStaticVehicleItem& item = *CConfigStatic::Vehicles().GetVehicle(id);
                if (id == tutorial || item.LiveEvent != ELiveEvent::None ||
                    std::ranges::find(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id) !=
                        state.Vehicles->Vehicles.end())
                    continue;
                state.Vehicles->Vehicles.push_back(CNewPlayer::Vehicle(id));
                const CConfigStaticVehicleUpgradeItem step = next(state, id);
                if (step.BasicScrews.Id == ECurrency::None || tutorials(step.BasicScrews.Id) ||
                    (step.SecondaryScrew.Id != ECurrency::None && tutorials(step.SecondaryScrew.Id))) {
                    state.Vehicles->Vehicles.pop_back();
                    continue;
                }
                other = id;
                for (const SCurrency more : {SCurrency{step.BasicScrews.Id, step.BasicScrews.Value * 10},
                                             SCurrency{step.SecondaryScrew.Id, step.SecondaryScrew.Value * 10},
                                             SCurrency{ECurrency::SoftCurrency, step.SoftCurrency * 10}}) {
                    if (more.Id == ECurrency::None)
                        continue;
                    const auto held = std::ranges::find(*state.Currencies, more.Id, &SCurrency::Id);
                    if (held != state.Currencies->end())
                        held->Value += more.Value;
                    else
                        state.Currencies->push_back(more);
                }
                return;
            }
        }
    });
    ASSERT_NE(other, EVehicleId{}) << "the first region has no second vehicle of other screws";
    CHitVehicleUpgradeRequest request;
    request.Records = {{tutorial, 3}, {other, 1}};
    ASSERT_EQ(store.Send(request).Error, EErrorState::Ok);
    EXPECT_EQ(TutorialMoves::VehicleUpgrade(*store.State()), ETutorialStateVehicleUpgrade::Done);
}

/// The preset holds the screws of exactly three steps of that vehicle, and their coins.
TEST(TutorialMoves, TheUpgradeTutorialsPresetPaysThreeStepsAndNoFourth) {
    const auto state = CPlayerPresets::Make("upgrade-tutorial", player, 0, now);
    const EVehicleId id = FirstVehicle(*state);
    const CVehicleItemDto& vehicle = *std::ranges::find(state->Vehicles->Vehicles, id, &CVehicleItemDto::Id);
    const CConfigStaticVehicleItem& item = *CConfigStatic::Vehicles().GetVehicle(id);
    const auto step = [&](int at) {
        return CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(item.Rarity, vehicle.CurrentCapacity + at,
                                                                  ERegion::Region1);
    };
    int screws = 0;
    int coins = 0;
    for (int at = 1; at <= 3; ++at) {
        screws += step(at).BasicScrews.Value;
        coins += step(at).SoftCurrency;
    }
    EXPECT_EQ(Balance(*state, step(1).BasicScrews.Id), screws);
    EXPECT_GE(Balance(*state, ECurrency::SoftCurrency), coins);
    EXPECT_GT(step(4).BasicScrews.Value, 0) << "a fourth step is not paid for";
}

/// A player who plays the story reaches the upgrade tutorial at level 4 able to pay the same three steps: a new
/// player's screws and coins with the rewards of the levels up to 4.
TEST(TutorialMoves, AStoryPlayerReachesTheUpgradeTutorialAbleToPayIt) {
    const auto state = CPlayerPresets::Make("upgrade-tutorial", player, 0, now);
    const EVehicleId id = FirstVehicle(*state);
    const CVehicleItemDto& vehicle = *std::ranges::find(state->Vehicles->Vehicles, id, &CVehicleItemDto::Id);
    const CConfigStaticVehicleItem& item = *CConfigStatic::Vehicles().GetVehicle(id);
    std::map<ECurrency, int> price;
    for (int at = 1; at <= 3; ++at) {
        const CConfigStaticVehicleUpgradeItem step = CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(
            item.Rarity, vehicle.CurrentCapacity + at, ERegion::Region1);
        price[ECurrency::SoftCurrency] += step.SoftCurrency;
        price[step.BasicScrews.Id] += step.BasicScrews.Value;
        if (step.SecondaryScrew.Value > 0)
            price[step.SecondaryScrew.Id] += step.SecondaryScrew.Value;
    }
    const auto fresh = CNewPlayer::Make(player, 0, now);
    for (const auto& [currency, amount] : price) {
        int held = Balance(*fresh, currency);
        for (int level = 2; level <= 4; ++level) {
            const CConfigStaticLevelReward& reward = CConfigStatic::Profile().GetLevelReward(level);
            held += currency == ECurrency::SoftCurrency ? reward.SoftCurrency : 0;
            for (const SCurrency& screws : reward.Screws)
                held += screws.Id == currency ? screws.Value : 0;
        }
        EXPECT_GE(held, amount) << Platform::EnumName(currency);
    }
}

/// The ground as the server reads it: the plots owned, the roads and the buildings that stand.
CCityGround GroundOf(const CTransportUserInfoDto& state) {
    CCityGround ground(*state.OwnedLandForSale, ReadRoads(state.City->RoadsString));
    for (const CPlayerDataBuildingDto& building : state.City->Buildings)
        if (!building.IsInStash)
            ground.Occupy(building.Position2D, CCityBuildingRules::Size(building));
    return ground;
}

/// A free cell beside a road of the city.
SInt2 FreeCellBesideARoad(const CTransportUserInfoDto& state) {
    const CCityGround ground = GroundOf(state);
    for (const SInt2 cell : ReadRoads(state.City->RoadsString))
        for (const SInt2 side : {SInt2{1, 0}, SInt2{-1, 0}, SInt2{0, 1}, SInt2{0, -1}})
            if (ground.IsFree(cell + side))
                return cell + side;
    ADD_FAILURE() << "no free cell beside a road";
    return {};
}

/// The city-building tutorial: its first road once the level that opens the city has been seen, then the next
/// building, which it gives free of charge.
TEST(TutorialMoves, TheCityBuildingTutorialMovesAtItsFirstRoadThenAtTheNextBuilding) {
    struct SRow {
        std::string_view what;
        ETutorialStateCityBuilding stored;
        int seenLevel;
        ETutorialStateCityBuilding afterRoad;
    };
    const SRow rows[] = {
        {"not begun", ETutorialStateCityBuilding::None, 12, ETutorialStateCityBuilding::RoadBuilded},
        {"begun", ETutorialStateCityBuilding::Started, 12, ETutorialStateCityBuilding::RoadBuilded},
        {"the city's level not seen yet", ETutorialStateCityBuilding::Started, 11, ETutorialStateCityBuilding::Started},
        {"past its road", ETutorialStateCityBuilding::RoadBuilded, 12, ETutorialStateCityBuilding::RoadBuilded},
        {"done", ETutorialStateCityBuilding::Done, 12, ETutorialStateCityBuilding::Done},
    };
    constexpr ECityBuildingId home = ECityBuildingId::ClassicTownhouse;
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        Testing::CStoredPlayer store(now, [&](CTransportUserInfoDto& state) {
            state = *CPlayerPresets::Make("city-tutorial", player, 0, now);
            state.Progress->TutorialStates.TutorialStateCityBuilding = row.stored;
            state.Progress->LastSeenLevel = row.seenLevel;
            // Homes left to place, and no coins to pay for one.
            std::erase_if(state.City->Buildings,
                          [](const CPlayerDataBuildingDto& building) { return building.CityBuildingId == home; });
            SetBalance(state, ECurrency::SoftCurrency, 0);
            SetBalance(state, ECurrency::HardCurrency, 0);
        });
        CHitCityRoadsChangeRequest road;
        road.RoadsToBuild = WriteRoads(std::vector{FreeCellBesideARoad(*store.State())});
        ASSERT_EQ(store.Send(road).Error, EErrorState::Ok);
        EXPECT_EQ(TutorialMoves::CityBuilding(*store.State()), row.afterRoad);

        // The next building: free and the end while the tutorial stands at its road, paid for otherwise.
        const SInt2 size = CConfigStatic::CityBuildings().GetBuilding(home)->Size;
        const std::optional<SInt2> place = GroundOf(*store.State()).FindPlace(size, {0, 0}, false);
        ASSERT_TRUE(place);
        CBuildBuildingRequest build;
        build.Id = home;
        build.Variant = ECityBuildingVariant::A;
        build.Position = *place;
        build.Guid = 777001;
        const bool free = row.afterRoad != ETutorialStateCityBuilding::Done;
        EXPECT_EQ(store.Send(build).Error == EErrorState::Ok, free);
        EXPECT_EQ(TutorialMoves::CityBuilding(*store.State()), row.afterRoad == ETutorialStateCityBuilding::RoadBuilded
                                                                   ? ETutorialStateCityBuilding::Done
                                                                   : row.afterRoad);
    }
}

}  // namespace
}  // namespace LocalServer
