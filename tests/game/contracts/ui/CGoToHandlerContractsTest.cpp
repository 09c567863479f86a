/// Where a go-to request for contracts leads, on the real managers of a local game: the tab that the menu opens on,
/// the tooltip that refuses it, or nothing; and that neither a refusal nor nothing opens the menu.
#include "game/contracts/ui/CGoToHandlerContracts.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenu.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/assets/TextAsset.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <algorithm>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Testing::CLocalGame;
using Testing::CLocalManagers;

/// A level 12 player of the local server, whose held contracts `keep` may thin out.
class GoToContracts : public ::Testing::StageTest {
protected:
    // Without `keep` the held contracts stay as the level 12 state has them. The thinning is done
    // before the reconnect, so the managers are built from the reduced state and never hold the
    // others.
    void Start(const std::function<bool(const CContractItemDto&)>& keep = {}) {
        if (keep)
            game.EditState([&keep](CTransportUserInfoDto& state) {
                std::erase_if(state.Contracts->Contracts,
                              [&keep](const CContractItemDto& held) { return !keep(held); });
            });
        ASSERT_NE(game.Reconnect(), nullptr);
        client.emplace(game);
    }
    // The request is taken by mutable reference because planning may write to it: a request
    // without a type gets the type of the contract that it names.
    SGoToContractsPlan Plan(CGoToContracts& request) {
        return CGoToHandlerContracts::Plan(request, client->managers.contracts, client->managers.progress);
    }
    // Reads the game's own state and not the managers, so it works as soon as the game has
    // connected. It gives an empty id when no contract of the type is held.
    std::string HeldOf(EContractType type) const {
        for (const CContractItemDto& held : game.Snapshot()->Contracts->Contracts)
            if (held.Type == type)
                return held.Id;
        return {};
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CLocalGame game{"level12"};
    std::optional<CLocalManagers> client;
};

TEST_F(GoToContracts, ARequestOpensTheTabOfWhatItNamesOrOfTheFirstTypeThatHasSomething) {
    Start();
    const std::string casual = HeldOf(EContractType::Casual);
    ASSERT_FALSE(casual.empty());
    // Taken from a contract that is held, so the request for orders of a region below is sure to
    // name a region that has some.
    const ERegion casualRegion = client->managers.contracts.GetContract(casual)->Contract->Region;
    struct SCase {
        const char* what;
        CGoToContracts request;
        EContractType tab;
    };
    // Each row is a different way to reach a tab: by the named contract, by the wanted reward, by
    // the first type that fits, by the open story, by region, or by the plain type.
    const SCase cases[] = {
        {"a contract learns its type", CGoToContracts(EContractType::None).SetPulseSpecific(casual),
         EContractType::Casual},
        {"a reward without a type is looked for among VIP contracts",
         CGoToContracts(EContractType::None).SetPulseSpecific(ESpecialItemType::Evolution), EContractType::Vip},
        {"a discard goes to the first type with a contract to discard", CGoToContracts().SetPulseDiscard(),
         EContractType::Casual},
        {"any contract means the story while one is open", CGoToContracts().SetGoToAnyOpenContract(),
         EContractType::Story},
        {"orders of a region that has some", CGoToContracts(EContractType::Casual).SetRegion(casualRegion),
         EContractType::Casual},
        {"a plain request keeps its type", CGoToContracts(EContractType::Vip), EContractType::Vip},
    };
    // Each case is copied, because Plan needs a request that it may change and the table is const.
    for (SCase c : cases) {
        const SGoToContractsPlan plan = Plan(c.request);
        // The refusal key is printed on failure, as it tells which rule turned the request down.
        EXPECT_TRUE(plan.Opens()) << c.what << ": " << plan.RefusalKey;
        EXPECT_EQ(plan.Tab, c.tab) << c.what;
    }
    // The copies in the loop are gone by now, so the change that Plan makes to a request is
    // checked on one that outlives the call.
    CGoToContracts named(EContractType::None);
    named.SetPulseSpecific(casual);
    Plan(named);
    EXPECT_EQ(named.ContractType, EContractType::Casual) << "the pulse looks in the tab of the contract";
}

TEST_F(GoToContracts, WhatCannotBeShownIsRefusedWithItsReason) {
    Start();
    // Serves both the key of the text and the expected arguments, so the two agree whichever
    // region the state has open.
    const ERegion highest = client->managers.progress.HighestUnlockedRegion();
    // The texts as the content builder writes them.
    auto texts = std::make_shared<Platform::TextAsset>();
    // A line holds the key, two empty columns and the text. For region 2 it would be the key
    // Region.2.Name with Green valley in the last column.
    texts->text = fmt::format("\"Region.{}.Name\":\"\":\"\":\"Green valley\"\n", int(highest));
    assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
    CGoToContracts specific;
    specific.SetPulseSpecific(std::string());
    EXPECT_EQ(Plan(specific).RefusalKey, "ContractsMenu.Item.ComingSoon.Info") << "a story contract not held";

    // Orders in a region that has none: the tooltip names the highest open region.
    CGoToContracts elsewhere(EContractType::Casual);
    elsewhere.SetRegion(ERegion::Region9);
    const SGoToContractsPlan plan = Plan(elsewhere);
    EXPECT_EQ(plan.RefusalKey, "GoTo.Contracts.CasualActualRegion");
    ASSERT_EQ(plan.RefusalArguments.size(), 2u);
    // Putting both arguments through one pattern checks their values and their order at once: for
    // region 2 the result is "2, Green valley", the number first and the name second.
    EXPECT_EQ(Platform::FormatList("{0}, {1}", plan.RefusalArguments), fmt::format("{}, Green valley", int(highest)));

    CGoToContracts activate;
    activate.SetPulseActivateContract();
    // This is a third outcome beside opening and refusing: the flag is set and the key stays
    // empty, so a caller must not take an empty key alone to mean that the menu opens.
    const SGoToContractsPlan nothing = Plan(activate);
    EXPECT_TRUE(nothing.Nothing) << "no contract waits for activation";
    EXPECT_TRUE(nothing.RefusalKey.empty()) << "and nothing says so";
}

TEST_F(GoToContracts, WithoutContractsTheRequestsThatNeedOneAreRefused) {
    // The predicate keeps nothing, so both requests below meet an empty list whatever the level 12
    // state holds.
    Start([](const CContractItemDto&) { return false; });
    CGoToContracts any;
    any.SetGoToAnyOpenContract();
    EXPECT_EQ(Plan(any).RefusalKey, "ContractsMenu.NoContractsToComplete");
    CGoToContracts discard;
    discard.SetPulseDiscard();
    EXPECT_EQ(Plan(discard).RefusalKey, "ContractsMenu.Discard");
}

TEST_F(GoToContracts, WithoutAStoryContractAnyContractMeansTheFirstTypeHeld) {
    // Keeping only VIP contracts makes the search pass over the story and the orders before it
    // finds something.
    Start([](const CContractItemDto& held) { return held.Type == EContractType::Vip; });
    CGoToContracts any;
    any.SetGoToAnyOpenContract();
    const SGoToContractsPlan plan = Plan(any);
    EXPECT_TRUE(plan.Opens());
    EXPECT_EQ(plan.Tab, EContractType::Vip) << "no story contract and no orders are held";
}

TEST_F(GoToContracts, ARefusalReportsItsTooltipAndNeitherItNorNothingOpensTheMenu) {
    // Without contracts the discard request is sure to be refused, while the activation request
    // finds nothing to show. One setup thus covers both ways of not opening.
    Start([](const CContractItemDto&) { return false; });
    auto& modes = Make<CGameModeManager>();
    auto& menus = Make<CMenuManagerGlobal>();
    auto& arrows = Make<CHintArrowController>();
    auto& controller = Make<CGoToController>();
    auto& menu = Make<CContractsMenu>();
    controller.Construct(modes, nullptr, menus, arrows);
    CGoToHandlerContracts handler(controller, menu, client->managers.contracts, client->managers.progress);

    // The callback writes here by reference. The list is read right after each send, so the
    // handler has to report within the call.
    std::vector<EGoToActionSpecialResult> results;
    const auto send = [&](CGoToContracts request) {
        handler.ProcessAction(
            std::make_shared<CGoToContracts>(std::move(request)),
            Platform::Unowned([&results](EGoToActionSpecialResult result) { results.push_back(result); }));
    };
    CGoToContracts discard;
    discard.SetPulseDiscard();
    send(discard);
    // The whole list is compared, so a second report for the same request would fail as well as a
    // wrong one.
    EXPECT_EQ(results, std::vector{EGoToActionSpecialResult::SimpleTooltipShow});
    // Asks about the queue too, because a menu that waits for its turn to open is not active yet
    // but would still appear.
    EXPECT_FALSE(menus.IsMenuActiveOrInQueue(int(EGlobalMenuId::Contracts)));

    CGoToContracts activate;
    activate.SetPulseActivateContract();
    send(activate);
    // Nothing to show is still reported, as None, so whoever sent the request gets an answer.
    EXPECT_EQ(results.back(), EGoToActionSpecialResult::None);
    EXPECT_FALSE(menus.IsMenuActiveOrInQueue(int(EGlobalMenuId::Contracts))) << "nothing to show, and no tooltip";
}

}  // namespace
}  // namespace Brinmoor
