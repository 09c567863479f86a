/// The orders of the contracts tabs, the list's scroll arithmetic, and what a card's reward row and delivery bar show.
#include "game/contracts/ui/CContractsComparers.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/contracts/ui/CContractsMenuItem.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/contracts/ui/CContractsMenuTabContentPoolHandler.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticVipContract.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

// Builds the contract through the game's own generator, so region, material and starting amount
// come from the table row for this task. The lookup result is dereferenced at once, so the story
// must have a row in the table.
CContractItemDto Story(EStoryContract story, int task, std::string id, int remaining) {
    const CConfigStaticStoryContractItem& row = *CConfigStatic::StoryContracts().GetStoryContract(story);
    CContractItemDto dto = CContractItemDto::FromStoryTemplate(
        CConfigStaticStoryContractBase::GenerateStoryContract(std::move(id), row, task));
    // Set after the conversion so that it replaces the amount from the template; 0 makes the
    // contract fully delivered, which the orders treat as ready.
    dto.RemainingMaterialAmount = remaining;
    return dto;
}

// Written out by hand, with no table row behind it. The two amounts are independent: 8 and 0 give
// a contract of eight units that is fully delivered, 40 and 40 an untouched one.
CContractItemDto Casual(std::string id, ERegion region, int amount, int remaining) {
    return {.Id = std::move(id),
            .Type = EContractType::Casual,
            .Region = region,
            .MaterialToTransport = EMaterialId::Coal,
            .InitialMaterialAmount = amount,
            .RemainingMaterialAmount = remaining,
            .Rewards = {.Xp = 3}};
}

// The unlocked flag is taken as given, so a test can compare a locked and an unlocked decorator of
// the very same contract. Each call makes a new item and a new decorator.
CContractDecoratorPtr Decorate(const CContractItemDto& dto, bool unlocked) {
    return std::make_shared<CPlayerDataContractDecorator>(std::make_shared<CContractItem>(dto), unlocked);
}

/// A contracts manager that holds `held`, with `finished` done; its decorators are the test's own where it needs
/// flags that the manager would work out otherwise.
class ContractsOrder : public Testing::PlayerDataTest {
protected:
    // The order matters: the DTOs are filled before the part is built on them, and the story
    // progression is constructed before the manager receives it. Initialize comes last, once all
    // of the manager's references are in place.
    void Hold(std::vector<CContractItemDto> held, std::vector<EStoryContract> finished = {}) {
        contractsDto.Contracts = std::move(held);
        storyDto.CompletedContracts = std::move(finished);
        part = std::make_unique<CPlayerDataContracts>(contractsDto, &storyDto);
        manager = std::make_unique<CPlayerDataContractsManager>(*part);
        storyProgression.Construct({.hits = hits, .progress = progress, .currencies = currencies});
        manager->Construct({.hits = hits,
                            .progress = progress,
                            .currencies = currencies,
                            .modifiedData = modifiedData,
                            .storyProgression = storyProgression,
                            .timer = screens});
        manager->Initialize();
    }

    // The members are destroyed in reverse order, so the manager goes before the story
    // progression, the part and the DTOs that it was built on. Keep each DTO declared above what
    // uses it.
    CContractsDto contractsDto;
    CPlayerDataStoryContractsDto storyDto;
    // Empty until Hold runs, because the part can only be built once the DTOs hold the test's
    // contracts; the same goes for the manager below.
    std::unique_ptr<CPlayerDataContracts> part;
    CStoryProgressionDto storyProgressionDto;
    CPlayerDataStoryProgression storyProgressionPart{storyProgressionDto};
    CPlayerDataStoryProgressionManager storyProgression{storyProgressionPart};
    std::unique_ptr<CPlayerDataContractsManager> manager;
};

// A comparer's answer counts by its sign alone, so the tests reduce it to -1, 0 or 1 before they
// compare: -7 and -1 both give -1.
int Sign(int value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// Each pair differs in just one respect, so a failure points at one rule of the order. Which rule
// wins when several disagree is not covered by these pairs.
TEST_F(ContractsOrder, TheStoryOrderPutsReadyUnlockedHigherAndLaterTasksFirst) {
    Hold({});
    const CStoryContractsComparer compare;
    // Compares both ways round. A result of (-1, 1) means that the first contract goes first and
    // that the swapped call agrees; (0, 0) is a tie.
    const auto pair = [&](CContractItemDto a, bool unlockedA, int levelA, CContractItemDto b, bool unlockedB,
                          int levelB) {
        CContractsMenuItemData x(Decorate(a, unlockedA), nullptr, unlockedA, levelA, true);
        CContractsMenuItemData y(Decorate(b, unlockedB), nullptr, unlockedB, levelB, true);
        // The sorting entry holds a pointer to its card, so both cards are locals that outlive the
        // two comparisons.
        const CItemDataForSorting first{&x, x.ContractDecorator};
        const CItemDataForSorting second{&y, y.ContractDecorator};
        return std::pair{Sign(compare.Compare(&first, &second)), Sign(compare.Compare(&second, &first))};
    };
    const CContractItemDto road = Story(EStoryContract::Region1_RoadClosed, 1, "road", 3);
    const CContractItemDto roadDone = Story(EStoryContract::Region1_RoadClosed, 1, "road", 0);
    // The same story with another region, so that nothing but the region can decide between the
    // two.
    CContractItemDto higher = road;
    higher.Region = ERegion::Region2;
    const CContractItemDto bridgeTask1 = Story(EStoryContract::Region1_BuildBridgeRight, 1, "bridge1", 3);
    const CContractItemDto bridgeTask2 = Story(EStoryContract::Region1_BuildBridgeRight, 2, "bridge2", 3);

    EXPECT_EQ(pair(roadDone, true, 1, road, true, 1), std::pair(-1, 1)) << "all dispatched goes first";
    EXPECT_EQ(pair(road, true, 1, road, false, 1), std::pair(-1, 1)) << "unlocked goes first";
    EXPECT_EQ(pair(higher, true, 1, road, true, 1), std::pair(-1, 1)) << "the higher region goes first";
    EXPECT_EQ(pair(road, true, 1, road, true, 4), std::pair(-1, 1)) << "the lower opening level goes first";
    EXPECT_EQ(pair(bridgeTask2, true, 1, bridgeTask1, true, 1), std::pair(-1, 1)) << "the later task goes first";
    EXPECT_EQ(pair(road, true, 1, road, true, 1), std::pair(0, 0));

    CContractsMenuItemData card(Decorate(road, true), nullptr, true, 1, true);
    const CItemDataForSorting some{&card, card.ContractDecorator};
    // Shares its card with the entry above; only the missing decorator makes it a placeholder.
    const CItemDataForSorting placeholder{&card, nullptr};
    // Both a null entry and one without a contract sort before a real one. These four checks ask
    // for exactly 1 and -1, not just for the sign.
    EXPECT_EQ(compare.Compare(&some, nullptr), 1);
    EXPECT_EQ(compare.Compare(nullptr, &some), -1);
    EXPECT_EQ(compare.Compare(&some, &placeholder), 1);
    EXPECT_EQ(compare.Compare(&placeholder, &some), -1);
}

// Checks the dependency rule twice, first on the comparer alone and then through the sorting
// manager that the tab uses.
TEST_F(ContractsOrder, AStoryContractGoesBeforeTheOneThatItBlocks) {
    // The road is done, so the coal for the purifier may open; the mine's fix waits for it.
    Hold({Story(EStoryContract::Region1_CoalForWaterPurifier, 1, "coal", 4),
          Story(EStoryContract::Region1_IronOreMineFix, 1, "mine", 12)},
         {EStoryContract::Region1_RoadClosed});
    const CStoryContractsComparer compare;
    // The indexes follow the order of the list given to Hold: 0 is the coal, 1 the mine. Both are
    // decorated as locked and at level 1, so neither flag nor level can settle the order.
    CContractsMenuItemData coal(Decorate(contractsDto.Contracts[0], false), nullptr, false, 1, true);
    CContractsMenuItemData mine(Decorate(contractsDto.Contracts[1], false), nullptr, false, 1, true);
    const CItemDataForSorting x{&mine, mine.ContractDecorator};
    const CItemDataForSorting y{&coal, coal.ContractDecorator};
    EXPECT_EQ(Sign(compare.Compare(&x, &y)), 1);
    EXPECT_EQ(Sign(compare.Compare(&y, &x)), -1);

    // The cards go in the wrong way round, so a sort that left the list alone would fail.
    const std::vector<CContractsMenuItemData> tab =
        CContractsMenuTabContentSortingManager(*manager).Sort(EContractType::Story, {mine, coal});
    // Stops the test here if a card went missing, since the next lines index into the list.
    ASSERT_EQ(tab.size(), 2u);
    EXPECT_EQ(tab[0].ContractId, "coal");
    EXPECT_EQ(tab[1].ContractId, "mine");
}

/// What a sort relies on: no entry before itself, opposite answers for swapped pairs, and order and equality that
/// carry over from pair to pair. Returns the first broken rule.
template <class Comparer>
std::string BrokenStrictWeakOrder(const Comparer& compare, const std::vector<const CItemDataForSorting*>& items) {
    const auto less = [&](const CItemDataForSorting* a, const CItemDataForSorting* b) {
        return compare.Compare(a, b) < 0;
    };
    // Two entries count as equal when neither goes before the other. This relation has to carry
    // over as well, which is the part that a comparer with several rules breaks most easily.
    const auto same = [&](const CItemDataForSorting* a, const CItemDataForSorting* b) {
        return !less(a, b) && !less(b, a);
    };
    // Tries every triple, so the work grows with the cube of the entries: 7 entries give 343
    // triples, 11 give 1331. The numbers in the messages are indexes into the list, where 0 is the
    // leading null.
    for (size_t a = 0; a < items.size(); ++a) {
        if (compare.Compare(items[a], items[a]) != 0)
            return fmt::format("{} is not equal to itself", a);
        for (size_t b = 0; b < items.size(); ++b) {
            // Only the signs have to mirror each other; the sizes of the two answers may differ.
            if (Sign(compare.Compare(items[a], items[b])) != -Sign(compare.Compare(items[b], items[a])))
                return fmt::format("{} and {} answer alike both ways", a, b);
            for (size_t c = 0; c < items.size(); ++c) {
                // If a goes before b and b before c, then a must go before c; a cycle of three
                // entries is caught here even though each pair looks fine by itself.
                if (less(items[a], items[b]) && less(items[b], items[c]) && !less(items[a], items[c]))
                    return fmt::format("{} < {} < {} but not {} < {}", a, b, c, a, c);
                if (same(items[a], items[b]) && same(items[b], items[c]) && !same(items[a], items[c]))
                    return fmt::format("{} = {} = {} but not {} = {}", a, b, c, a, c);
            }
        }
    }
    return {};
}

// Runs the rule check on both comparers, each with a null entry and two placeholders mixed in
// among real contracts.
TEST_F(ContractsOrder, BothOrdersAreStrictWeakOrdersWithEntriesThatLostTheirContract) {
    Hold({Casual("small", ERegion::Region1, 10, 10), Casual("large", ERegion::Region1, 40, 40),
          Casual("north", ERegion::Region2, 5, 5), Casual("ready", ERegion::Region1, 8, 0)});
    std::vector<CContractsMenuItemData> cards;
    // The entries below keep pointers into this vector, so it must not reallocate while cards are
    // added. Sixteen covers the larger round, which adds ten, and clear() leaves the capacity in
    // place for it.
    cards.reserve(16);
    std::vector<CItemDataForSorting> pairs;
    pairs.reserve(16);
    // The decorator is copied into the card first and moved into the entry second; the other way
    // round the card would get a null one. The test for null lets the same lambda add
    // placeholders.
    const auto add = [&](CContractDecoratorPtr decorator, int level) {
        cards.emplace_back(decorator, nullptr, decorator && decorator->IsStoryUnlocked, level, true);
        pairs.push_back({&cards.back(), std::move(decorator)});
    };
    // Collects the addresses only when called, after the last add of a round, and puts a null
    // entry in front.
    const auto items = [&] {
        std::vector<const CItemDataForSorting*> pointers{nullptr};
        for (const CItemDataForSorting& pair : pairs)
            pointers.push_back(&pair);
        return pointers;
    };

    for (const char* id : {"small", "large", "north", "ready"})
        add(manager->GetContract(id), -1);
    // Two of them, so that placeholders are also compared with each other and not just with real
    // contracts.
    add(nullptr, -1);
    add(nullptr, -1);
    EXPECT_EQ(BrokenStrictWeakOrder(CNonStoryContractsComparer(*manager), items()), "");

    // The second round starts afresh: the old entries point into the cards that are cleared here,
    // so both lists have to go together.
    cards.clear();
    pairs.clear();
    const CContractItemDto road = Story(EStoryContract::Region1_RoadClosed, 1, "road", 3);
    CContractItemDto higher = road;
    higher.Region = ERegion::Region2;
    add(Decorate(road, true), 1);
    add(Decorate(road, false), 1);
    add(Decorate(road, true), 4);
    add(Decorate(Story(EStoryContract::Region1_RoadClosed, 1, "done", 0), true), 1);
    add(Decorate(higher, true), 1);
    // The coal and the mine bring the dependency rule into the check, next to entries that are
    // ordered by state, region, level and task.
    add(Decorate(Story(EStoryContract::Region1_CoalForWaterPurifier, 1, "coal", 4), false), 1);
    add(Decorate(Story(EStoryContract::Region1_IronOreMineFix, 1, "mine", 12), false), 1);
    add(Decorate(Story(EStoryContract::Region1_BuildBridgeRight, 2, "bridge", 3), true), 1);
    add(nullptr, -1);
    add(nullptr, -1);
    EXPECT_EQ(BrokenStrictWeakOrder(CStoryContractsComparer(), items()), "");
}

// Walks the whole story table instead of picked examples, so a new row that depends on another is
// covered without a change here.
TEST_F(ContractsOrder, EveryStoryContractOfTheTableGoesBeforeThoseThatWaitForIt) {
    const CStoryContractsComparer compare;
    int pairsSeen = 0;
    for (const CConfigStaticStoryContractItem* row : CConfigStatic::StoryContracts().GetAllStoryContracts()) {
        if (row->DependsOnContract == EStoryContract::None)
            continue;
        const CConfigStaticStoryContractItem& before =
            *CConfigStatic::StoryContracts().GetStoryContract(row->DependsOnContract);
        // Alike in all that comes first, and with the later task on the one that waits.
        CContractItemDto waiting = Story(row->StoryContract, row->GetLastTask(), "waiting", 3);
        // Later tasks otherwise go first, so task 1 here against the last task above puts the
        // contract that must win at a disadvantage. The region is levelled next because a higher
        // one would decide; the opening levels stay as the table has them.
        CContractItemDto first = Story(before.StoryContract, 1, "first", 3);
        first.Region = waiting.Region;
        CContractsMenuItemData x(Decorate(waiting, false), nullptr, false, row->OpenLevel, true);
        CContractsMenuItemData y(Decorate(first, false), nullptr, false, before.OpenLevel, true);
        const CItemDataForSorting a{&x, x.ContractDecorator};
        const CItemDataForSorting b{&y, y.ContractDecorator};
        // A positive answer puts the waiting contract behind. The loop goes on after a failure, so
        // one run names every pair that is out of order.
        EXPECT_GT(compare.Compare(&a, &b), 0)
            << EnumName(row->StoryContract) << " waits for " << EnumName(before.StoryContract);
        ++pairsSeen;
    }
    // Guards against an empty pass: if the table came back without dependencies, the loop would
    // check nothing and still succeed.
    EXPECT_GT(pairsSeen, 100);
}

// The input is small, gone, large, north, ready. The placeholder keeps index 1, and the four
// contracts fill indexes 0, 2, 3 and 4 in sorted order: ready with nothing left, north for its
// region, then large with 40 before small with 10.
TEST_F(ContractsOrder, AnOrdersTabSortsReadyHigherAndLargerFirstAndLeavesPlaceholdersWhereTheyStand) {
    Hold({Casual("small", ERegion::Region1, 10, 10), Casual("large", ERegion::Region1, 40, 40),
          Casual("north", ERegion::Region2, 5, 5), Casual("ready", ERegion::Region1, 8, 0)});
    const auto entry = [&](const std::string& id) {
        return CContractsMenuItemData(manager->GetContract(id), nullptr, true, -1, true);
    };
    const std::vector<CContractsMenuItemData> tab = CContractsMenuTabContentSortingManager(*manager).Sort(
        EContractType::Casual,
        {entry("small"), CContractsMenuItemData("gone", true), entry("large"), entry("north"), entry("ready")});
    std::vector<std::string> order;
    for (const CContractsMenuItemData& item : tab)
        order.push_back(item.ContractId);
    EXPECT_THAT(order, testing::ElementsAre("ready", "gone", "north", "large", "small"));
    EXPECT_TRUE(tab[1].IsWaitingForActivation);
}

// In between, the position is the middle of the card: (4 + 0.5) / 10 = 0.45. The first and last
// cards are pinned to 0 and 1 instead of 0.05 and 0.95. An index one past the end is not clamped
// and gives 1.05, a lone card counts as the last, and an empty list gives 0.
TEST(ContractsTabList, ScrollsSoThatTheCardShows) {
    struct SCase {
        int index;
        int count;
        float position;
    };
    for (const SCase& c : {SCase{0, 10, 0.0f}, SCase{9, 10, 1.0f}, SCase{4, 10, 0.45f}, SCase{10, 10, 1.05f},
                           SCase{0, 0, 0.0f}, SCase{0, 1, 1.0f}})
        EXPECT_FLOAT_EQ(CContractsMenuTabContentPoolHandler::ScrollPositionFor(c.index, c.count), c.position)
            << c.index << " of " << c.count;
}

// The arguments are the remaining and the initial amount. With 40 of 100 left the bar stands at 1
// - 0.4 = 0.6; with 1 left it would be 0.99 but is held at 0.98, and only 0 left gives 1.
TEST(ContractCard, TheBarStopsShortOfFullUntilEverythingIsDelivered) {
    EXPECT_FLOAT_EQ(CContractsMenuItemMaterial::TargetFill(1, 100), 0.98f);
    EXPECT_FLOAT_EQ(CContractsMenuItemMaterial::TargetFill(40, 100), 0.6f);
    EXPECT_FLOAT_EQ(CContractsMenuItemMaterial::TargetFill(100, 100), 0.0f);
    EXPECT_FLOAT_EQ(CContractsMenuItemMaterial::TargetFill(0, 100), 1.0f);
    // A delivery moves it as far as 0.98, also when the last unit of a small contract arrives; the end of the move
    // fills it.
    EXPECT_FLOAT_EQ(CContractsMenuItemMaterial::MoveTarget(0, 10), 0.98f);
    // One of ten left is 0.9, below the cap, so it passes through unchanged.
    EXPECT_FLOAT_EQ(CContractsMenuItemMaterial::MoveTarget(1, 10), 0.9f);
    EXPECT_FLOAT_EQ(CContractsMenuItemMaterial::MoveTarget(0, 100), 0.98f);
}

// Turns each icon into one string, so a whole row can be compared at once, order included.
// Anything that is neither experience nor league points and has no material or currency becomes
// "special", so that word also tells that the actual item is not named.
std::vector<std::string> Describe(const std::vector<SRewardIcon>& icons) {
    std::vector<std::string> shown;
    for (const SRewardIcon& icon : icons) {
        std::string kind = icon.SpecialIcon == ESpecialIcon::Xp             ? "xp"
                           : icon.SpecialIcon == ESpecialIcon::LeaguePoints ? "lp"
                           : icon.Material                                  ? std::string(EnumName(*icon.Material))
                           : icon.Currency                                  ? std::string(EnumName(*icon.Currency))
                                                                            : "special";
        shown.push_back(kind + " " + icon.Value);
    }
    return shown;
}

// Amounts of zero, here the hard currency and the steel, get no icon. The value is the icon's own
// text, so the grouping of 1200 as "1 200" is checked too.
TEST(ContractCard, TheRewardRowShowsExperienceLeaguePointsMaterialsAndCurrenciesInThatOrder) {
    const CContractRewardsItem casual(CContractRewardsItemDto{
        .Xp = 50,
        .Rewards = {{ECurrency::SoftCurrency, 1200}, {ECurrency::HardCurrency, 0}},
        .Materials = {{EMaterialId::Coal, 2}, {EMaterialId::Steel, 0}, {EMaterialId::IronOre, 1}}});
    EXPECT_THAT(Describe(ContractRewardIcons(EContractType::Casual, casual, ERegion::Region1)),
                testing::ElementsAre("xp 50", "Coal 2", "IronOre 1", "SoftCurrency 1 200"));

    // No experience is given here, and no empty entry for it appears in the row.
    const CContractRewardsItem league(CContractRewardsItemDto{.LeaguePoints = 7});
    EXPECT_THAT(Describe(ContractRewardIcons(EContractType::League, league, ERegion::Region1)),
                testing::ElementsAre("lp 7"));
}

// The materials are taken from the front of the table's lists, so the test follows the table. The
// contract holds 2 repair items, yet the row shows the possible range instead of that amount.
TEST(ContractCard, AVipSpecialItemShowsTheRangeThatTheTableMayDraw) {
    const EMaterialId repair = CConfigStaticVipContract::VehicleRepairItems.front();
    const EMaterialId evolution = CConfigStaticVipContract::EvolutionItemsFirstTier.front();
    const CContractRewardsItem repairs(CContractRewardsItemDto{.Xp = 5, .Materials = {{repair, 2}}});
    const CContractRewardsItem evolutions(CContractRewardsItemDto{.Materials = {{evolution, 3}}});
    for (const ERegion region : {ERegion::Region1, ERegion::Region6}) {
        const int most = CConfigStatic::VipContracts()
                             .GetSpecialItemRewardRange(ESpecialItemType::VehicleRepairItem, region)
                             .ValueMax();
        // A range with a single value is written as one number: a maximum of 1 gives "1", a
        // maximum of 3 gives "1 - 3".
        const std::string range = most == 1 ? "1" : fmt::format("1 - {}", most);
        EXPECT_THAT(Describe(ContractRewardIcons(EContractType::Vip, repairs, region)),
                    testing::ElementsAre("xp 5", "special " + range));
    }
    // The contract holds three of the item, but the row still shows the range, which is 1 here.
    EXPECT_THAT(Describe(ContractRewardIcons(EContractType::Vip, evolutions, ERegion::Region3)),
                testing::ElementsAre("special 1"));
    // Outside a VIP contract the same material is shown as it is.
    EXPECT_THAT(Describe(ContractRewardIcons(EContractType::Casual, repairs, ERegion::Region1)),
                testing::ElementsAre("xp 5", std::string(EnumName(repair)) + " 2"));
}

// 100 / 3 gives 33 and 100 / 7 gives 14, so the shares of a list need not add up to 100: three
// rows show 99 in total.
TEST(ContractRewardList, SplitsTheChanceEvenlyInWholePercent) {
    EXPECT_EQ(CContractsMenuRewardList::Chance(3), 33);
    EXPECT_EQ(CContractsMenuRewardList::Chance(7), 14);
    EXPECT_EQ(CContractsMenuRewardList::MaterialsOf(ESpecialItemType::Evolution).size(),
              CConfigStaticVipContract::EvolutionItemsFirstTier.size());
    // A type without a list of materials gives an empty result.
    EXPECT_TRUE(CContractsMenuRewardList::MaterialsOf(ESpecialItemType::WarehouseIncreaseItem).empty());
}

}  // namespace
}  // namespace Brinmoor
