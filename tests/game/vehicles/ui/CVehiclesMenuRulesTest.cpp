/// The vehicles menu's rules with no window: the cards' order, the badges, where the go-to navigation scrolls to,
/// the arrows' walk, the crate card's cell and when it shows, and how many tabs a player has.
#include "game/core/model/CPlayerDataProfile.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "game/vehicles/ui/menu/CVehiclesMenuParts.h"
#include "game/vehicles/ui/menu/CVehiclesMenuPoolHandler.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CVehiclesFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

using Data = CVehiclesMenuItemData;

TEST(VehicleRarityComparer, OrdersByRarityThenTransportThenIdAllDescending) {
    const CVehicleRarityComparer comparer;
    // The ids are set against the other keys. The legendary card has the lowest id and still comes
    // first, and road 102 comes before sea 103, as rail 104 does before air 105. An order by id
    // alone would fail these cases.
    const Data legendaryRoad(EVehicleId(101), true, ERarity::Legendary, ETransportType::Road);
    const Data commonRoad(EVehicleId(102), true, ERarity::Common, ETransportType::Road);
    const Data commonSea(EVehicleId(103), true, ERarity::Common, ETransportType::Sea);
    const Data commonRail(EVehicleId(104), true, ERarity::Common, ETransportType::Rail);
    const Data commonAir(EVehicleId(105), true, ERarity::Common, ETransportType::Air);
    const Data commonRoadHigher(EVehicleId(106), true, ERarity::Common, ETransportType::Road);
    const struct {
        const Data* x;
        const Data* y;
        int expected;
    } cases[] = {
        {&legendaryRoad, &commonRoad, -1},                                    // the rarer first
        {&commonRoad, &legendaryRoad, 1},     {&commonRoad, &commonSea, -1},  // road before sea
        {&commonRail, &commonAir, -1},                                        // rail before air
        {&commonAir, &commonSea, -1},                                         // air before sea
        {&commonRoadHigher, &commonRoad, -1},                                 // the higher id first
        {&commonRoad, &commonRoad, 0},        {&commonRoad, nullptr, 1},      // a missing entry comes first
        {nullptr, &commonRoad, -1},           {nullptr, nullptr, 0},
    };
    // A negative result puts `x` first, a positive one `y`, and zero means that neither goes
    // before the other. The names in the message are looked up only for entries that are not null.
    for (const auto& [x, y, expected] : cases)
        EXPECT_EQ(comparer.Compare(x, y), expected)
            << (x ? EnumName(x->Id) : "none") << " against " << (y ? EnumName(y->Id) : "none");

    // The same comparer also serves as the predicate of a sort. The three road cards come first,
    // the legendary one ahead of 106 and 102, then rail 104, air 105 and sea 103. The starting
    // order is mixed so that cards have to move.
    std::vector<Data> sorted{commonSea, commonRoad, legendaryRoad, commonAir, commonRoadHigher, commonRail};
    std::ranges::sort(sorted, comparer);
    std::vector<EVehicleId> order;
    for (const Data& card : sorted)
        order.push_back(card.Id);
    EXPECT_THAT(order, testing::ElementsAre(EVehicleId(101), EVehicleId(106), EVehicleId(102), EVehicleId(104),
                                            EVehicleId(105), EVehicleId(103)));
}

// The expected values follow the column's right edge as a share of the list. With two rows card 7
// lies in column 3, counted from zero, which gives (3 + 1) * 2 / 12 = 8/12, and card 5 in column 2
// gives 6/12. The first column is the exception, 0 and not 2/12, so that the list stays at its
// start. Index 3 of three cards is past the end and gives 1, not 4/3.
TEST(VehiclesMenuScroll, TheTargetBringsTheCardsColumnIntoView) {
    const struct {
        int index;
        int count;
        int rows;
        float expected;
    } cases[] = {
        {0, 12, 2, 0},    {1, 12, 2, 0},                                          // the first column
        {5, 12, 2, 0.5f}, {7, 12, 2, 8.0f / 12}, {10, 12, 2, 1}, {11, 12, 2, 1},  // the last column
        {3, 3, 1, 1},     {0, 1, 2, 0},                                           // a short list
    };
    for (const auto& [index, count, rows, expected] : cases)
        EXPECT_FLOAT_EQ(CVehiclesMenuPoolHandler::ScrollPositionFor(index, count, rows), expected)
            << "card " << index << " of " << count << " in " << rows << " rows";
}

TEST(VehiclesMenuCrateCard, TakesTheNextCellOfTheGrid) {
    // Five cards in two rows fill three columns, the crate the sixth cell; six would need a fourth column.
    EXPECT_FLOAT_EQ(CVehiclesMenuPoolHandler::WidthWithExtraCell(5, 2, 260, 16, 48), 3 * 260 + 2 * 16 + 48);
    // The columns are the cards divided by the rows, rounded down, plus one: 6 / 2 + 1 = 4. The
    // gaps number one less than the columns, and the last argument is added once, so the width is
    // 1040 + 48 + 48 = 1136.
    EXPECT_FLOAT_EQ(CVehiclesMenuPoolHandler::WidthWithExtraCell(6, 2, 260, 16, 48), 4 * 260 + 3 * 16 + 48);
    // With no cards the crate has the only column, so no gap is added: 260 + 48 = 308.
    EXPECT_FLOAT_EQ(CVehiclesMenuPoolHandler::WidthWithExtraCell(0, 2, 260, 16, 48), 260 + 48);
    // In a single row each card is a column of its own, so three cards and the crate make four:
    // 400 + 30 = 430.
    EXPECT_FLOAT_EQ(CVehiclesMenuPoolHandler::WidthWithExtraCell(3, 1, 100, 10, 0), 4 * 100 + 3 * 10);
}

TEST(VehiclesMenuTabs, EveryOpenRegionAndTheNextAtMostNine) {
    // The argument is the highest open region. One more tab is added for the next region, so
    // Region1 gives 2 and Region8 gives 9.
    EXPECT_EQ(CVehiclesMenu::TabCountFor(ERegion::Region1), 2);
    EXPECT_EQ(CVehiclesMenu::TabCountFor(ERegion::Region3), 4);
    EXPECT_EQ(CVehiclesMenu::TabCountFor(ERegion::Region8), 9);
    // The last region has no next one, so the count stays at 9 and does not go on to 10.
    EXPECT_EQ(CVehiclesMenu::TabCountFor(ERegion::Region9), 9);
}

TEST(VehiclesMenuNavigation, TheArrowsGoRoundTheRegionAndStayOnAVehicleItsListLacks) {
    // `stray` is put in the second region's list only, so opening it under the first region finds
    // no entry for it.
    const EVehicleId a = EVehicleId(101), b = EVehicleId(102), c = EVehicleId(103), stray = EVehicleId(201);
    const auto lost = testing::HasSubstr("[Darvel] Current vehicle not found.");
    CVehiclesMenuNavigation navigation;
    {
        // Each part of the test has a log capture in its own scope, so its errors are counted
        // apart from those of the other parts.
        const ::Testing::LogCapture log;
        EXPECT_EQ(navigation.Next(), EVehicleId::None) << "nothing shown yet";
        EXPECT_THAT(log.Errors(), testing::ElementsAre(lost));
    }
    navigation.SetOrder(ERegion::Region1, {a, b, c});
    navigation.SetOrder(ERegion::Region2, {stray});

    // Opened on the last entry, so that the very first step has to wrap round. The walk is then c,
    // a, b, a, c, which crosses the end once in each direction.
    ASSERT_TRUE(navigation.Open(ERegion::Region1, c));
    EXPECT_EQ(navigation.Next(), a) << "after the last, the first";
    EXPECT_EQ(navigation.Next(), b);
    EXPECT_EQ(navigation.Previous(), a);
    EXPECT_EQ(navigation.Previous(), c) << "before the first, the last";

    {
        // The list rebuilt meanwhile without the vehicle shown.
        const ::Testing::LogCapture log;
        // Replacing the order does not change the vehicle shown: c stays current although the new
        // list has only a and b. Each arrow call then returns c and logs one error, hence two in
        // all.
        navigation.SetOrder(ERegion::Region1, {a, b});
        EXPECT_EQ(navigation.Next(), c);
        EXPECT_EQ(navigation.Previous(), c);
        EXPECT_THAT(log.Errors(), testing::ElementsAre(lost, lost));
    }

    const ::Testing::LogCapture log;
    // `Open` fails but still takes `stray` as the vehicle shown, which is why the arrows return
    // it. The two further errors show that they search the region passed to `Open`: the second
    // region's list does hold `stray` and would have raised none.
    EXPECT_FALSE(navigation.Open(ERegion::Region1, stray));
    EXPECT_EQ(navigation.Next(), stray) << "the arrows stay on the vehicle shown, never on none";
    EXPECT_EQ(navigation.Previous(), stray);
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::HasSubstr("Found null in linked list of opened vehicle"), lost, lost));
}

/// A new player's fleet under the real manager.
class VehiclesMenuRules : public VehiclesTest {
protected:
    /// Enough of everything for the vehicle's next upgrade.
    void AffordNextUpgrade(EVehicleId id) {
        // The price depends on the vehicle's present state, so the helper has to be called again
        // after an upgrade if the next one is to be paid for as well.
        const CConfigStaticVehicleUpgradeItem price = vehicles.GetNextUpgradePrice(id);
        currencies.ForceCurrencyAmount(ECurrency::SoftCurrency, price.SoftCurrency, EPlayerDataType::All);
        currencies.ForceCurrencyAmount(price.BasicScrews.Id, price.BasicScrews.Value, EPlayerDataType::All);
        // Not every upgrade asks for a second kind of screw. `None` marks its absence and is no
        // currency to set an amount for.
        if (price.SecondaryScrew.Id != ECurrency::None)
            currencies.ForceCurrencyAmount(price.SecondaryScrew.Id, price.SecondaryScrew.Value, EPlayerDataType::All);
    }

    // The tests dereference `GetVehicle(owned)` without a null check, so they rely on the
    // fixture's new player already having this vehicle.
    const EVehicleId owned = CConfigStaticGame::FirstCrateReward;
};

TEST_F(VehiclesMenuRules, ARegionListsItsOwnedVehiclesThenTheOthersButNoPremiumOneNotOwned) {
    const ERegion region = vehicles.GetVehicleRegion(owned);
    const std::vector<Data> cards = CVehiclesMenuPoolHandler::ListRegion(vehicles, region);
    // This has to stop the test and not just report, since `cards[10]` is read further down.
    ASSERT_GT(cards.size(), 10u) << "enough cards for the eleventh's delay";
    // Counted from the manager and not from the cards, so that it gives an independent place for
    // the border between the owned block and the rest.
    size_t ownedCount = 0;
    for (const CPlayerDataVehicleDecorator* vehicle : vehicles.GetAllVehicles())
        ownedCount += vehicles.GetVehicleRegion(vehicle->Id()) == region ? 1 : 0;
    const CVehicleRarityComparer comparer;
    for (size_t index = 0; index < cards.size(); ++index) {
        const Data& card = cards[index];
        const CConfigStaticVehicleItem& config = *CConfigStatic::Vehicles().GetVehicle(card.Id);
        EXPECT_EQ(card.IsUnlocked, index < ownedCount) << EnumName(card.Id);
        EXPECT_EQ(card.IsUnlocked, vehicles.GetVehicle(card.Id) != nullptr);
        EXPECT_FALSE(config.IsPremium && !card.IsUnlocked) << EnumName(card.Id);
        EXPECT_EQ(vehicles.GetVehicleRegion(card.Id), region);
        EXPECT_NEAR(card.AnimationDelay, 0.05f * float(index), 1e-5f);
        // The pair across the border is skipped, because the first card not owned may well rank
        // above the last owned one. Inside a block the result must be below zero, not equal to it,
        // which also rules out the same card twice in a row.
        if (index > 0 && index != ownedCount)
            EXPECT_LT(comparer.Compare(&cards[index - 1], &card), 0) << "each block in order at " << index;
    }
    EXPECT_EQ(cards.front().Id, owned);
    // The eleventh card has index 10, and 10 * 0.05 = 0.5: the delay goes on growing past the
    // tenth card.
    EXPECT_NEAR(cards[10].AnimationDelay, 0.5f, 1e-5f);
    const int missing = vehicles.GetMissingVehiclesFromRegion(region, true);
    // The listing and the manager's own count of missing vehicles must agree. Changing which
    // vehicles one of them leaves out, and not the other, fails here.
    EXPECT_EQ(cards.size(), ownedCount + size_t(missing));
}

TEST_F(VehiclesMenuRules, ABrokenVehicleCountsOnBothBadgesButIsNotPointedAtForAnUpgrade) {
    const ERegion region = vehicles.GetVehicleRegion(owned);
    // Any region but the vehicle's own will do; it serves to show that a tab counts only its own
    // vehicles.
    const ERegion other = region == ERegion::Region1 ? ERegion::Region2 : ERegion::Region1;
    EXPECT_EQ(CVehiclesMenuTabButton::UpgradableIn(vehicles, region), 0) << "nothing to pay with";
    EXPECT_EQ(CVehiclesMainMenuButton::UpgradableVehicles(vehicles), 0);

    // The counts were zero just before for want of money, so the change to 1 comes from these
    // funds alone.
    AffordNextUpgrade(owned);
    ASSERT_TRUE(vehicles.CanBeUpgraded(owned));
    EXPECT_EQ(CVehiclesMenuTabButton::UpgradableIn(vehicles, region), 1);
    EXPECT_EQ(CVehiclesMenuTabButton::UpgradableIn(vehicles, other), 0) << "another region's tab";
    EXPECT_EQ(CVehiclesMainMenuButton::UpgradableVehicles(vehicles), 1);
    EXPECT_TRUE(CVehiclesMenuPoolHandler::Matches(vehicles, owned, EVehiclesToPointAt::CanBeUpgraded));

    CPlayerDataVehicleDecorator& vehicle = *vehicles.GetVehicle(owned);
    // Reliability at zero is what makes the vehicle broken. The funds are untouched, so a badge
    // that left out broken vehicles would fall back to 0 here. `Matches` does leave them out for
    // `CanBeUpgraded`, but not for `Any`.
    vehicle.Data.Reliability.UpdateValue(0, EPlayerDataType::All);
    ASSERT_TRUE(vehicle.IsBroken());
    EXPECT_EQ(CVehiclesMenuTabButton::UpgradableIn(vehicles, region), 1);
    EXPECT_EQ(CVehiclesMainMenuButton::UpgradableVehicles(vehicles), 1);
    EXPECT_FALSE(CVehiclesMenuPoolHandler::Matches(vehicles, owned, EVehiclesToPointAt::CanBeUpgraded));
    EXPECT_TRUE(CVehiclesMenuPoolHandler::Matches(vehicles, owned, EVehiclesToPointAt::Any));

    // At its full capacity it has no upgrade left to count.
    vehicle.Data.CurrentCapacity.UpdateValue(vehicle.GetMaxCapacity(), EPlayerDataType::All);
    // The funds are still there and a broken vehicle was counted a moment ago, so only the full
    // capacity can explain the fall from 1 to 0.
    EXPECT_EQ(CVehiclesMainMenuButton::UpgradableVehicles(vehicles), 0);
    EXPECT_EQ(CVehiclesMenuTabButton::UpgradableIn(vehicles, region), 0);
}

TEST_F(VehiclesMenuRules, OnlyAnOwnedVehicleIsPointedAtForWhatItCanDo) {
    const ERegion region = vehicles.GetVehicleRegion(owned);
    const std::vector<Data> cards = CVehiclesMenuPoolHandler::ListRegion(vehicles, region);
    // The first card whose `IsUnlocked` is false, that is, the first vehicle of the region the
    // player does not own.
    const auto stranger = std::ranges::find(cards, false, &Data::IsUnlocked);
    ASSERT_NE(stranger, cards.end());
    // Paid for in advance, so that the refusals below come from the vehicle not being owned and
    // not from missing funds.
    AffordNextUpgrade(stranger->Id);
    for (const EVehiclesToPointAt kind : {EVehiclesToPointAt::CanBeUpgraded, EVehiclesToPointAt::CanBeEvolved,
                                          EVehiclesToPointAt::CanBeEvolvedButHasMissingRequirements})
        EXPECT_FALSE(CVehiclesMenuPoolHandler::Matches(vehicles, stranger->Id, kind)) << int(kind);
    EXPECT_TRUE(CVehiclesMenuPoolHandler::Matches(vehicles, stranger->Id, EVehiclesToPointAt::Any));

    CPlayerDataVehicleDecorator& vehicle = *vehicles.GetVehicle(owned);
    EXPECT_FALSE(
        CVehiclesMenuPoolHandler::Matches(vehicles, owned, EVehiclesToPointAt::CanBeEvolvedButHasMissingRequirements));
    // Set directly, with no stars or resources changed, so the flag is the only difference between
    // the false above and the true below.
    vehicle.CanBeEvolved = true;
    EXPECT_TRUE(
        CVehiclesMenuPoolHandler::Matches(vehicles, owned, EVehiclesToPointAt::CanBeEvolvedButHasMissingRequirements))
        << "the flag alone, whatever the resources";
}

TEST_F(VehiclesMenuRules, TheCrateCardShowsOnALowerRegionThatStillHidesVehicles) {
    const ERegion region = vehicles.GetVehicleRegion(owned);
    // Without a missing vehicle the card would have no reason to show, and the first check below
    // would fail for the wrong cause.
    ASSERT_GT(vehicles.GetMissingVehiclesFromRegion(region, true), 0);
    const ERegion higher = ERegion(int(region) + 1);
    // The second argument is the highest open region and the third the region of the tab. The card
    // needs the tab to be below the highest: the same region fails, and so does a tab above it.
    EXPECT_TRUE(CVehiclesMenuCrateFromPreviousRegion::ShouldShow(vehicles, higher, region));
    EXPECT_FALSE(CVehiclesMenuCrateFromPreviousRegion::ShouldShow(vehicles, region, region)) << "the highest";
    EXPECT_FALSE(CVehiclesMenuCrateFromPreviousRegion::ShouldShow(vehicles, region, higher)) << "the locked tab";
    // Gives the player what the region still lacks. Premium vehicles are left out on purpose, to
    // show that they do not keep the card up, and those already owned are passed over so that none
    // is added twice.
    for (const CConfigStaticVehicleItem* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems())
        if (vehicle->Region == region && !vehicle->IsPremium && !vehicles.ContainsVehicle(vehicle->VehicleId))
            vehicles.AddVehicle(vehicle->VehicleId, ERegion::None);
    EXPECT_FALSE(CVehiclesMenuCrateFromPreviousRegion::ShouldShow(vehicles, higher, region))
        << "every vehicle but the premium ones is owned";
}

}  // namespace
}  // namespace Brinmoor::Testing
