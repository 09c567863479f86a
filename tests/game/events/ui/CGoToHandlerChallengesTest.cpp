/// Where a challenge's go-to leads: the request of each challenge's place, the transport pass's challenges while the
/// pass is open, the hidden offers, and the refusals with their texts, on the real managers of a local game.
#include "game/events/ui/CGoToHandlerChallenges.h"

#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/ui/CGoToHandlersEvents.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/game/CRecordingTooltip.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <functional>

namespace Brinmoor {
namespace {

using namespace ServerData;
using EWay = SGoToChallengesPlan::EWay;

/// True when `request` is a `T` that `check` accepts.
template <class T>
std::function<bool(const IGoToData&)> Is(std::function<bool(const T&)> check = [](const T&) { return true; }) {
    // The returned function keeps its own copy of the check. The pointer cast gives null for a
    // request of another type, and the check then does not run, so a wrong type is a plain
    // mismatch and not an exception.
    return [check](const IGoToData& request) {
        const auto* typed = dynamic_cast<const T*>(&request);
        return typed && check(*typed);
    };
}

// Also asks that no contract is named: these challenges lead to a kind of contract, and a request
// for one particular contract would not match.
std::function<bool(const IGoToData&)> Contracts(EContractType type, CGoToContracts::ESpecialFlag flag) {
    return Is<CGoToContracts>(
        [=](const CGoToContracts& r) { return r.ContractType == type && r.SpecialFlag == flag && !r.ContractId; });
}

// The currency condition is compared even when left at its default, so a request that demands the
// currency unexpectedly fails as well.
std::function<bool(const IGoToData&)> Shop(EShopMenuTab tab, CGoToShop::ESpecialFlag flag, bool mustHave = false) {
    return Is<CGoToShop>([=](const CGoToShop& r) {
        return r.ShopMenuTab == tab && r.SpecialFlag == flag && r.MustHaveCurrency == mustHave;
    });
}

// Matches a request that leaves the tab and the special building open and is told apart by its
// flag. The building id is not compared, so a request that names one would still match.
std::function<bool(const IGoToData&)> Building(CGoToBuilding::EBuildingFlag flag) {
    return Is<CGoToBuilding>([=](const CGoToBuilding& r) {
        return r.SpecialFlag == flag && r.TabIndex == EBuildingsMenuTab::None && !r.GoToSpecialBuilding;
    });
}

// The items are compared as vectors, so their order counts as well as their content.
std::function<bool(const IGoToData&)> Workshop(std::vector<EMaterialId> items) {
    return Is<CGoToBuilding>([=](const CGoToBuilding& r) {
        // The special part is held by a base pointer and may be absent or of another kind. The
        // cast gives null in both cases, and the test for it has to come before the items are
        // read.
        const auto* workshop = dynamic_cast<const CGoToBuilding::CGoToWorkshop*>(r.GoToSpecialBuilding.get());
        return r.Building == ECityBuildingId::Workshop && r.TabIndex == EBuildingsMenuTab::Basic && workshop &&
               workshop->EvolutionPanelItemsToPulse == items;
    });
}

// A table of challenges, each with a matcher for the request it should lead to. The matchers test
// type and fields together, since many challenges share a request type and differ in a flag or a
// tab alone.
TEST(GoToChallenges, EachChallengeLeadsToTheRequestOfItsPlace) {
    using C = CGoToContracts::ESpecialFlag;
    using S = CGoToShop::ESpecialFlag;
    using B = CGoToBuilding::EBuildingFlag;
    using Pass = CGoToTransportPass::ETransportPassFlag;
    // A pass request must carry no rewards of its own here; the flag alone says what the pass
    // should point at.
    const auto pass = [](Pass flag) {
        return Is<CGoToTransportPass>([=](const CGoToTransportPass& r) { return r.Flag == flag && !r.Rewards; });
    };
    const auto vehicle = [](CGoToVehicle::ESpecialFlag flag) {
        return Is<CGoToVehicle>([=](const CGoToVehicle& r) { return r.SpecialFlag == flag; });
    };
    // The matchers are lambdas of different types, and std::function gives them one type that a
    // table row can hold.
    const struct {
        EChallengeId challenge;
        std::function<bool(const IGoToData&)> leadsTo;
    } cases[] = {
        {EChallengeId::CompleteAnyContract, Contracts(EContractType::Story, C::CompleteAnyContract)},
        {EChallengeId::UpgradeAnyVehicle, vehicle(CGoToVehicle::ESpecialFlag::UpgradeAnyVehicle)},
        {EChallengeId::ClaimNewLevel, Contracts(EContractType::Story, C::ShowXpRequiredForNextLevel)},
        {EChallengeId::WatchAd, Is<CGoToAnyAd>()},
        {EChallengeId::IncreasePopulation, Building(B::EconomyOrSupportWithUpgrade)},
        {EChallengeId::UpgradeAnyEconomyOrSupportBuilding, Building(B::EconomyOrSupportWithUpgrade)},
        {EChallengeId::CompleteAllDailyChallenges, pass(Pass::CompleteChallenge)},
        {EChallengeId::CompleteAnyDailyChallenge, pass(Pass::CompleteChallenge)},
        {EChallengeId::ClaimNewVehicle, Shop(EShopMenuTab::Vehicles, S::ShowAllVehicleBoxes)},
        {EChallengeId::OpenVehicleCrate, Shop(EShopMenuTab::Vehicles, S::ShowAllVehicleBoxes)},
        {EChallengeId::CompleteCasualContract, Contracts(EContractType::Casual, C::None)},
        {EChallengeId::ClaimTransportPassReward, pass(Pass::ClaimReward)},
        {EChallengeId::ClaimDailyDeal, Shop(EShopMenuTab::DailyDeals, S::None)},
        {EChallengeId::UseAnySpeedup, Is<CGoToAnySpeedUp>()},
        {EChallengeId::UpgradeWarehouse, Is<CGoToWarehouse>([](const CGoToWarehouse& r) {
             // All three flags are compared, because the upgrade has to be the one thing the
             // warehouse is opened to show.
             return r.ShowUpgradeWarehouseMenu && !r.PointAtAdButtons && !r.PulseDestroyButtons;
         })},
        {EChallengeId::RemoveWasteDump,
         Is<CGoToWasteObject>([](const CGoToWasteObject& r) { return r.FindWasteDump; })},
        {EChallengeId::ClaimMaterialMail, Building(B::BuildingWithMail)},
        {EChallengeId::ClaimCityHallCoinsReward,
         Is<CGoToCityHall>([](const CGoToCityHall& r) { return r.SpecialFlag == CGoToCityHall::ESpecialFlag::None; })},
        {EChallengeId::CompleteVipContract, Contracts(EContractType::Vip, C::None)},
        {EChallengeId::DispatchHyperloop, Building(B::Hyperloop)},
        {EChallengeId::EvolveVehicle, vehicle(CGoToVehicle::ESpecialFlag::EvolveAnyVehicle)},
        {EChallengeId::MergeEvolutionItem, Workshop({EMaterialId::None})},
        {EChallengeId::DiscardContract, Contracts(EContractType::Story, C::PulseDiscard)},
        {EChallengeId::CompleteLeagueContract, Contracts(EContractType::League, C::None)},
        {EChallengeId::OpenAnyBoxOfScrews, Shop(EShopMenuTab::Vehicles, S::ShowAnyBoxOfScrews)},
        {EChallengeId::OpenWasteContainer,
         Is<CGoToWasteObject>([](const CGoToWasteObject& r) { return !r.FindWasteDump; })},
        {EChallengeId::SpendSilverKeys, Shop(EShopMenuTab::Vehicles, S::ShowBasicVehicleBoxes, true)},
        {EChallengeId::GetTwoStarEvolutionItem, Workshop(CConfigStatic::Merging().GetItems(1))},
        {EChallengeId::BuyLeagueItem,
         Is<CGoToLeague>([](const CGoToLeague& r) { return r.EvolutionItem == EMaterialId::None; })},
    };
    for (const auto& each : cases) {
        // The three managers are null on purpose: the plans in this table follow from the
        // challenge id alone, and one that began to read player state would show up here.
        const SGoToChallengesPlan plan = CGoToHandlerChallenges::Plan(each.challenge, nullptr, nullptr, nullptr);
        EXPECT_EQ(plan.Way, EWay::Redirect) << EnumName(each.challenge);
        // The request is tested before its matcher runs, so a plan without one fails under the
        // challenge's name and the loop goes on to the next row.
        EXPECT_TRUE(plan.Request && each.leadsTo(*plan.Request)) << EnumName(each.challenge);
    }
    // The table takes its expected items from this same config call, so an empty list could match
    // an empty list. The count rules that out.
    EXPECT_EQ(CConfigStatic::Merging().GetItems(1).size(), 4u) << "the four one-star items pulse";
    // The wheel has a way of its own and is not a redirect, so the way is checked and no request
    // is expected.
    for (const EChallengeId spin : {EChallengeId::SpinWholeLuckyWheel, EChallengeId::SpinOneLuckyWheel})
        EXPECT_EQ(CGoToHandlerChallenges::Plan(spin, nullptr, nullptr, nullptr).Way, EWay::LuckyWheel);
    const SGoToChallengesPlan basicBox =
        CGoToHandlerChallenges::Plan(EChallengeId::OpenBasicVehicleBox, nullptr, nullptr, nullptr);
    EXPECT_EQ(basicBox.Way, EWay::Refuse);
    EXPECT_EQ(basicBox.RefusalKey, "GoTo.NotImplemented");
}

/// A player of a local game, as the controller's handlers see it.
class GoToChallengesInPlay : public ::Testing::StageTest {
protected:
    // Builds a game from a preset and wires a client and the controller to it. A test may call it
    // again to go on with another preset; the managers are then new objects, so pointers taken
    // from the earlier client must not be kept. It returns void because the fatal assertion inside
    // needs that.
    void Start(std::string preset, const std::function<void(CTransportUserInfoDto&)>& edit = {}) {
        game.emplace(std::move(preset));
        // An empty function counts as false, so a call without an edit leaves the preset as it is.
        if (edit)
            game->EditState(edit);
        // The edit has to be stored before this reconnect, and the client built after it, or the
        // managers would show the preset without the change.
        ASSERT_NE(game->Reconnect(), nullptr);
        client.emplace(*game);
        // Each manager is registered under its plain class. The loop variable is a reference, so
        // its declared type has to lose the reference before it can serve as the key.
        client->managers.ForEach(
            [this](auto& manager) { services.Bind<std::remove_cvref_t<decltype(manager)>>(manager); });
        // Comes after the bindings, so the container already holds this game's managers when the
        // controller receives it.
        controller.Construct(modes, nullptr, menus, arrows, nullptr, &services);
    }
    // Reads the managers at the time of the call, so after a second start it plans for the new
    // player.
    SGoToChallengesPlan Plan(EChallengeId challenge) {
        return CGoToHandlerChallenges::Plan(challenge, &client->managers.transportPass, nullptr,
                                            &client->managers.city);
    }
    /// The one result of a request that the handler sends straight away.
    EGoToActionSpecialResult Send(IGoToHandler& handler, std::shared_ptr<const IGoToData> request) {
        // A list and not a single value, so that a handler which answers twice, or not at all, is
        // noticed.
        std::vector<EGoToActionSpecialResult> results;
        // The callback refers to the local list, so this helper suits handlers that answer before
        // they return; one that answered later would write to a list that is gone.
        handler.ProcessAction(std::move(request), Platform::Unowned([&results](EGoToActionSpecialResult result) {
                                  results.push_back(result);
                              }));
        EXPECT_EQ(results.size(), 1u);
        // None is also a genuine result, but an empty list has already failed the count check
        // above.
        return results.empty() ? EGoToActionSpecialResult::None : results.front();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Both are optional because the preset is known only when a test starts. Members are destroyed
    // in reverse order, so the client goes before the game it was built on.
    std::optional<Testing::CLocalGame> game;
    std::optional<Testing::CLocalManagers> client;
    Platform::Container services;
    CGameModeManager& modes = Make<CGameModeManager>();
    CMenuManagerGlobal& menus = Make<CMenuManagerGlobal>();
    CHintArrowController& arrows = Make<CHintArrowController>();
    CGoToController& controller = Make<CGoToController>();
    Testing::CRecordingTooltip& tooltip = Testing::CRecordingTooltip::Install();
};

// Below the opening level the plan refuses and carries the level as an argument for the text; at
// level 12 the same request opens the pass at its challenges.
TEST_F(GoToChallengesInPlay, WithoutAChallengeTheRequestLeadsToThePassOrSaysWhenItOpens) {
    Start("level5");
    const SGoToChallengesPlan locked = Plan(EChallengeId::None);
    EXPECT_EQ(locked.Way, EWay::Refuse);
    EXPECT_EQ(locked.RefusalKey, "Challenges.NotAvailable");
    ASSERT_EQ(locked.RefusalArguments.size(), 1u);
    // The argument is compared in its formatted form, as the player's text would show it, and not
    // by its stored type.
    EXPECT_EQ(Platform::FormatList("{0}", locked.RefusalArguments), "8");
    EXPECT_TRUE(locked.PulseLevel);
    CGoToHandlerChallenges handler(controller);
    EXPECT_EQ(Send(handler, std::make_shared<CGoToChallenges>(EChallengeId::None)),
              EGoToActionSpecialResult::SimpleTooltipShow);
    EXPECT_EQ(tooltip.Take(), "Challenges.NotAvailable");

    Start("level12");
    const SGoToChallengesPlan open = Plan(EChallengeId::None);
    EXPECT_EQ(open.Way, EWay::TransportPass);
    // The request is dereferenced next, so a null has to stop the test here. The cast to a
    // reference throws if the type is wrong, where a pointer cast would give null.
    ASSERT_NE(open.Request, nullptr);
    EXPECT_EQ(dynamic_cast<const CGoToTransportPass&>(*open.Request).Flag,
              CGoToTransportPass::ETransportPassFlag::CompleteChallenge);
}

// Goes through three sets of deals: the economy building hidden, the support building hidden, and
// none hidden. The plan and the city's own answers are checked for each, since they have to agree
// on the same deal.
TEST_F(GoToChallengesInPlay, AHiddenDealOfTheDayLeadsToTheTabOfItsKindUntilAllAreRevealed) {
    Start("level30");
    // The day's deals: one of each kind, of which only the named one is hidden.
    const auto firstOf = [](ECityBuildingType type) {
        // Takes the first building of the type in config order, so the test does not depend on a
        // particular id. None means that the config has no such building, which the assertions
        // below rule out.
        for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings())
            if (building->Type == type)
                return building->Id;
        return ECityBuildingId::None;
    };
    const ECityBuildingId home = firstOf(ECityBuildingType::Economy);
    const ECityBuildingId boost = firstOf(ECityBuildingType::Support);
    ASSERT_NE(home, ECityBuildingId::None);
    ASSERT_NE(boost, ECityBuildingId::None);
    // Replaces the day's deals and plans anew. With home hidden, home is stored as not revealed
    // and boost as revealed; an empty optional equals neither, so both are revealed.
    const auto deals = [&](std::optional<ECityBuildingId> hidden) {
        CDailyBuildingsDto offers;
        for (const ECityBuildingId building : {home, boost})
            offers.DailyBuildings.push_back({.Guid = fmt::format("deal-{}", int(building)),
                                             .BuildingId = building,
                                             .RemainingCount = 1,
                                             .DealRevealed = hidden != building});
        client->managers.city.ReplaceDailyBuildingOffers(&offers);
        return Plan(EChallengeId::ClearHiddenOffer);
    };
    // The first entry spells out its pair type, which gives the list its element type and lets the
    // second be plain braces.
    for (const auto& [hidden, tab] :
         {std::pair{home, EBuildingsMenuTab::Economy}, {boost, EBuildingsMenuTab::Support}}) {
        const SGoToChallengesPlan plan = deals(hidden);
        // The city answers with the hidden offer's building, and with its kind.
        EXPECT_EQ(client->managers.city.AllDailyBuildingsRevealed(), hidden);
        // Starts as None, so the kind found below must have been written by the call.
        ECityBuildingType kind = ECityBuildingType::None;
        EXPECT_TRUE(client->managers.city.IsAnyBuildingOfferNotRevealed(kind));
        EXPECT_EQ(kind, hidden == home ? ECityBuildingType::Economy : ECityBuildingType::Support);
        ASSERT_EQ(plan.Way, EWay::Redirect) << EnumName(hidden);
        const auto& request = dynamic_cast<const CGoToBuilding&>(*plan.Request);
        EXPECT_EQ(request.TabIndex, tab) << EnumName(hidden);
        EXPECT_EQ(request.SpecialFlag, CGoToBuilding::EBuildingFlag::RevealHidden);
        // The request leads to a tab and a flag and leaves the building open, even though the city
        // can name the hidden one.
        EXPECT_EQ(request.Building, ECityBuildingId::None);
    }
    EXPECT_EQ(deals(std::nullopt).RefusalKey, "BuildingsMenu.DailyBuildingOffer.AllRevealed");
    EXPECT_EQ(client->managers.city.AllDailyBuildingsRevealed(), ECityBuildingId::None);
    // Starts as Economy on purpose: the None expected below shows that the call resets the kind
    // even when it finds nothing hidden.
    ECityBuildingType kind = ECityBuildingType::Economy;
    EXPECT_FALSE(client->managers.city.IsAnyBuildingOfferNotRevealed(kind));
    EXPECT_EQ(kind, ECityBuildingType::None);
}

/// A redirect reports first and then hands its request to the controller, which runs it as a request of its own.
TEST_F(GoToChallengesInPlay, ARedirectEndsTheChallengeAndStartsTheRequestOfItsPlace) {
    Start("level12");
    // Stands in for the vehicles handler. It stores the request and does not call back, so the
    // controller keeps the action open, which the last check of the test relies on.
    struct SRecorder final : CGoToHandlerBase {
        using CGoToHandlerBase::CGoToHandlerBase;
        void ProcessAction(std::shared_ptr<const IGoToData> data,
                           Platform::Callback<EGoToActionSpecialResult>) override {
            received.push_back(std::move(data));
        }
        std::vector<std::shared_ptr<const IGoToData>> received;
    };
    auto recorder = std::make_unique<SRecorder>(controller);
    // Taken before the pointer is moved away. The move passes on ownership and leaves the object
    // where it is, so the reference still reaches the handler that the controller now holds.
    SRecorder& vehicles = *recorder;
    controller.AddHandler<CGoToVehicle>(std::move(recorder));
    CGoToHandlerChallenges handler(controller);
    // None is the result of the challenge request itself, which ends when the redirect is handed
    // on. What becomes of the vehicles request is not part of it.
    EXPECT_EQ(Send(handler, std::make_shared<CGoToChallenges>(EChallengeId::EvolveVehicle)),
              EGoToActionSpecialResult::None);
    // The redirect arrives during the call above, without pumping the game, and exactly once.
    ASSERT_EQ(vehicles.received.size(), 1u);
    EXPECT_EQ(dynamic_cast<const CGoToVehicle&>(*vehicles.received[0]).SpecialFlag,
              CGoToVehicle::ESpecialFlag::EvolveAnyVehicle);
    EXPECT_TRUE(controller.IsProcessingAction()) << "the vehicles request runs on its own";
}

/// The league opens at level 28 and only while a season runs; the refusals name the level.
TEST_F(GoToChallengesInPlay, TheLeagueIsRefusedBelowItsLevelAndWhileNoSeasonRuns) {
    // One level short of the 28 that the refusal names. The last seen level is lowered with it, so
    // the stored state does not claim a level the player has not reached.
    Start("level30", [](CTransportUserInfoDto& state) { state.Progress->Level = state.Progress->LastSeenLevel = 27; });
    const SGoToLeaguePlan low = CGoToHandlerLeague::Plan(&client->managers.progress, &client->managers.league);
    EXPECT_EQ(low.RefusalKey, "Generic.UnlockAt");
    EXPECT_EQ(low.Argument, 28);
    CGoToHandlerLeague handler(controller);
    // The same refusal through the handler: the plan's key has to end up in the tooltip, and the
    // request has to finish with the tooltip result.
    EXPECT_EQ(Send(handler, std::make_shared<CGoToLeague>()), EGoToActionSpecialResult::SimpleTooltipShow);
    EXPECT_EQ(tooltip.Take(), "Generic.UnlockAt");

    Start("level30");
    const SGoToLeaguePlan at30 = CGoToHandlerLeague::Plan(&client->managers.progress, &client->managers.league);
    // Whether a season is locked at this moment depends on the game's clock, so the expected key
    // follows the league manager: the league's closing text while locked, and no refusal
    // otherwise.
    EXPECT_EQ(at30.RefusalKey, client->managers.league.IsLeagueLocked() ? "ContractsMenu.Item.Collect.LeagueEnds" : "");
    EXPECT_FALSE(at30.MenuChoosesTab) << "the preset is past the league's tutorial";
}

}  // namespace
}  // namespace Brinmoor
