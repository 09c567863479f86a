/*
 * Checks how a crate's wheel is filled and then put in order. Build picks the items for a reward
 * and region, drops those the optional filter refuses and repeats a short list; Arrange then
 * shuffles the lists marked for it and turns vehicle wheels so that the most wanted vehicle stands
 * in front. BringToFront and BreakUpNeighbours are also tested alone on small lists of plain ids.
 * Most expectations are derived from the configuration tables, so they follow changes in the
 * tables, but some rely on the number of entries there.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/rules/CCrateRules.h"
#include "serverdata/rules/CCrateWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ServerData {
namespace {

std::vector<int32_t> Ids(const std::vector<SCrateWheelItem>& items) {
    std::vector<int32_t> ids;
    for (const SCrateWheelItem& item : items)
        ids.push_back(item.Id);
    return ids;
}

// A vehicle item's id is the vehicle's own number, so lists from both overloads can be compared
// directly.
std::vector<int32_t> Ids(const std::vector<EVehicleId>& vehicles) {
    std::vector<int32_t> ids;
    for (const EVehicleId vehicle : vehicles)
        ids.push_back(int32_t(vehicle));
    return ids;
}

/// The region's vehicles that are not premium, of one rarity, in the table's order.
std::vector<EVehicleId> OfRarity(ERegion region, ERarity rarity) {
    std::vector<EVehicleId> ids;
    for (const EVehicleId id : CConfigStatic::Vehicles().GetVehicles(region, false))
        if (CConfigStatic::Vehicles().GetVehicle(id)->Rarity == rarity)
            ids.push_back(id);
    return ids;
}

// The list is captured by value because callers pass temporaries, which are gone once the filter
// has been made. An empty list gives a filter that shows nothing.
CCrateWheel::Shown Only(const std::vector<EVehicleId>& vehicles) {
    return [vehicles](const SCrateWheelItem& item) { return std::ranges::count(vehicles, item.Vehicle) > 0; };
}

TEST(CrateWheel, EachCrateHoldsWhatItsWheelShows) {
    const ERegion region = ERegion::Region2;
    const SCrateWheel basic = CCrateWheel::Build(ERewardId::VehicleBox, region);
    EXPECT_EQ(basic.Kind, ECrateWheelKind::Vehicle);
    EXPECT_TRUE(basic.Shuffled);
    EXPECT_EQ(Ids(basic.Items), Ids(CConfigStatic::Vehicles().GetVehicles(region, false))) << "each vehicle once";
    // The special offer's crate shares the basic box's list, with the same items in the same
    // order.
    EXPECT_EQ(CCrateWheel::Build(ERewardId::SpecialOffer_VehicleCrates, region).Items, basic.Items);

    // Six copies of each epic vehicle, in turns, unshuffled.
    const std::vector<EVehicleId> epic = OfRarity(region, ERarity::Epic);
    ASSERT_FALSE(epic.empty());
    const SCrateWheel epicBox = CCrateWheel::Build(ERewardId::EpicVehicleBox, region);
    EXPECT_FALSE(epicBox.Shuffled);
    // This has to stop the test on a wrong size, since the loop below reads the expected vehicle
    // for each place. With two epic vehicles P and Q the wheel would be P, Q, P, Q and so on,
    // twelve in all.
    ASSERT_EQ(epicBox.Items.size(), 6 * epic.size());
    for (size_t place = 0; place < epicBox.Items.size(); ++place)
        EXPECT_EQ(epicBox.Items[place].Vehicle, epic[place % epic.size()]);

    // An event's three vehicles, in turns up to twelve, from the first region whatever the crate's.
    const std::span<const EVehicleId> event = CConfigStatic::Rewards().GetLiveEventVehicles(ELiveEvent::Halloween);
    ASSERT_EQ(event.size(), 3u);
    // Region4 is passed on purpose: the items must still carry Region1.
    const SCrateWheel halloween = CCrateWheel::Build(ERewardId::HalloweenBox, ERegion::Region4);
    ASSERT_EQ(halloween.Items.size(), 12u);
    for (size_t place = 0; place < 12; ++place) {
        EXPECT_EQ(halloween.Items[place].Vehicle, event[place % 3]);
        EXPECT_EQ(halloween.Items[place].Region, ERegion::Region1);
    }

    const SCrateWheel screws = CCrateWheel::Build(ERewardId::ScrewBox, region);
    EXPECT_EQ(screws.Kind, ECrateWheelKind::Screw);
    ASSERT_EQ(screws.Items.size(), CConfigStatic::Screw().GetScrewBoxItems().size());
    const CScrewPattern& first = CConfigStatic::Screw().GetScrewBoxItems().front();
    // The whole item is compared, so the fields not named here must keep their defaults.
    EXPECT_EQ(screws.Items.front(), (SCrateWheelItem{.Id = CCrateRules::ScrewId(first.Rarity, first.Size),
                                                     .Rarity = first.Rarity,
                                                     .ScrewSize = first.Size}));

    const SCrateWheel items = CCrateWheel::Build(ERewardId::SpecialItemBox, region);
    EXPECT_EQ(items.Kind, ECrateWheelKind::SpecialItem);
    const auto table = CConfigStatic::SpecialItem().GetSpecialItemCrateItems();
    ASSERT_EQ(items.Items.size(), table.size());
    // Compares addresses: the wheel item points at the table's own entry instead of holding a
    // copy.
    EXPECT_EQ(items.Items[3].SpecialItem, &table[3]);
    EXPECT_EQ(items.Items[3].Rarity, CConfigStaticSpecialItem::GetSpecialItemRarity(table[3].Size));

    // A reward without a wheel gives an empty one of kind None, so a caller can test the kind
    // before it spins.
    for (const ERewardId none : {ERewardId::LuckyDayPack2_Crate, ERewardId::MicroGoldPack, ERewardId::None}) {
        EXPECT_EQ(CCrateWheel::Build(none, region).Kind, ECrateWheelKind::None) << Platform::EnumName(none);
        EXPECT_TRUE(CCrateWheel::Build(none, region).Items.empty()) << Platform::EnumName(none);
    }
}

TEST(CrateWheel, ThePremiumBoxMixesRarerVehiclesAndFillsUpWithTheirCopies) {
    // Three rare vehicles A, B, C, one epic D and one legendary E of a region.
    ERegion region = ERegion::None;
    // These live outside the loop so that, after the break, they still hold the lists of the
    // region that was found.
    std::vector<EVehicleId> rare;
    std::vector<EVehicleId> epic;
    std::vector<EVehicleId> legendary;
    for (const auto& row : CConfigStatic::Regions().GetAllRegions()) {
        rare = OfRarity(row.Region, ERarity::Rare);
        epic = OfRarity(row.Region, ERarity::Epic);
        legendary = OfRarity(row.Region, ERarity::Legendary);
        if (rare.size() >= 3 && !epic.empty() && !legendary.empty()) {
            region = row.Region;
            break;
        }
    }
    // Must come before the lists are indexed: without a matching region they hold the last
    // region's vehicles and may be too short.
    ASSERT_NE(region, ERegion::None);
    const EVehicleId a = rare[0], b = rare[1], c = rare[2], d = epic[0], e = legendary[0];
    // The filter lets one common vehicle through if the region has any, so its absence from the
    // wheel is Build's own choice and not the filter's.
    const std::vector<EVehicleId> common = OfRarity(region, ERarity::Common);
    std::vector<EVehicleId> shown{a, b, c, d, e};
    if (!common.empty())
        shown.push_back(common[0]);  // never on this wheel

    const SCrateWheel wheel = CCrateWheel::Build(ERewardId::PremiumVehicleBox, region, Only(shown));
    EXPECT_TRUE(wheel.Shuffled);
    EXPECT_TRUE(wheel.MixedRarities);
    // The five vehicles come first, then only the rare ones repeat, and the last turn is cut off
    // at twelve: 5 + 3 + 3 + 1. The epic and the legendary stay single.
    EXPECT_EQ(Ids(wheel.Items), Ids(std::vector{a, b, c, d, e, a, b, c, a, b, c, a}));
}

TEST(CrateWheel, AShortListRepeatsWholeAndWhatCannotBeShownIsLeftOut) {
    const auto patterns = CConfigStatic::Screw().GetScrewBoxItems();
    // Only five of the screws have a model to show.
    std::set<int32_t> modelled;
    for (size_t place = 0; place < 5; ++place)
        modelled.insert(CCrateRules::ScrewId(patterns[place].Rarity, patterns[place].Size));
    const SCrateWheel screws = CCrateWheel::Build(
        ERewardId::ScrewBox, ERegion::Region1, [&](const SCrateWheelItem& item) { return modelled.contains(item.Id); });
    // Whole passes are added until there are at least twelve items: 5, 10, 15. The list is not cut
    // at twelve as the premium box is, so each screw appears equally often.
    ASSERT_EQ(screws.Items.size(), 15u);
    for (size_t place = 0; place < 15; ++place)
        EXPECT_EQ(screws.Items[place].Id, CCrateRules::ScrewId(patterns[place % 5].Rarity, patterns[place % 5].Size));

    const auto table = CConfigStatic::SpecialItem().GetSpecialItemCrateItems();
    const SCrateWheel items =
        CCrateWheel::Build(ERewardId::SpecialItemBox, ERegion::Region1,
                           [&](const SCrateWheelItem& item) { return item.SpecialItem != &table[0]; });
    // This depends on the table's length. From a table of twelve, eleven items are left, which is
    // below the least size, so a second pass makes 22. With a thirteenth entry twelve would be
    // left and nothing would repeat.
    EXPECT_EQ(items.Items.size(), 2 * (table.size() - 1));
    EXPECT_FALSE(items.Holds(CCrateRules::SpecialItemId(table[0].Size, table[0].GetMaterialIds())));

    // An event's box with one vehicle left out takes turns of the other two.
    const std::span<const EVehicleId> event = CConfigStatic::Rewards().GetLiveEventVehicles(ELiveEvent::Winter);
    // The filter works before the turns are taken: two vehicles give six turns, where all three
    // would give four.
    const SCrateWheel winter = CCrateWheel::Build(ERewardId::WinterBox, ERegion::Region1, Only({event[0], event[2]}));
    EXPECT_EQ(Ids(winter.Items), Ids(std::vector{event[0], event[2], event[0], event[2], event[0], event[2], event[0],
                                                 event[2], event[0], event[2], event[0], event[2]}));

    // One epic vehicle makes six copies, repeated to twelve; none makes no wheel at all.
    const std::vector<EVehicleId> epic = OfRarity(ERegion::Region2, ERarity::Epic);
    EXPECT_EQ(CCrateWheel::Build(ERewardId::EpicVehicleBox, ERegion::Region2, Only({epic[0]})).Items.size(), 12u);
    // An empty list can never grow to twelve by repeating, so it has to be returned as it is.
    EXPECT_TRUE(CCrateWheel::Build(ERewardId::EpicVehicleBox, ERegion::Region2, Only({})).Items.empty());
}

/// Items of plain ids, whose rarity and ownership a test sets.
struct SFixture {
    std::vector<SCrateWheelItem> items;
    std::set<int32_t> owned;

    // The vehicle gets the same number as the id, which lets the owned set answer for both.
    SFixture(std::initializer_list<std::pair<int32_t, ERarity>> rows, std::set<int32_t> ownedIds = {})
        : owned(std::move(ownedIds)) {
        for (const auto& [id, rarity] : rows)
            items.push_back({.Id = id, .Rarity = rarity, .Vehicle = EVehicleId(id)});
    }
    // The returned function keeps a pointer to this fixture, so the fixture must outlive it. The
    // test below uses it within a single call.
    CCrateWheel::Owned Owned() const {
        return [this](EVehicleId vehicle) { return owned.contains(int32_t(vehicle)); };
    }
};

TEST(CrateWheel, TheVehicleToWantMostStandsInFrontWithItsNeighboursInOrder) {
    using enum ERarity;
    struct SCase {
        const char* name;
        SFixture fixture;
        int32_t front;
    };
    std::vector<std::pair<int32_t, ERarity>> twenty;
    std::set<int32_t> allButOne;
    for (int32_t id = 1; id <= 20; ++id) {
        // Ids 5, 10, 15 and 20 are legendary but owned, so the rare 13 has to win as the only
        // vehicle still missing.
        twenty.push_back({id, id == 13 ? Rare : id % 5 == 0 ? Legendary : Uncommon});
        if (id != 13)
            allButOne.insert(id);
    }
    // Filled by hand because the constructor takes an initializer list, which cannot be made from
    // a vector.
    SFixture ownsAllButARare({}, allButOne);
    for (const auto& [id, rarity] : twenty)
        ownsAllButARare.items.push_back({.Id = id, .Rarity = rarity, .Vehicle = EVehicleId(id)});

    SCase cases[] = {
        {"the one rare not owned", ownsAllButARare, 13},
        {"the first of two legendaries", SFixture({{1, Common}, {2, Legendary}, {3, Epic}, {4, Legendary}}), 2},
        {"the first of the best rarity", SFixture({{1, Common}, {2, Rare}, {3, Uncommon}, {4, Rare}, {5, Common}}), 2},
        {"an owned legendary counts for nothing",
         SFixture({{1, Common}, {2, Legendary}, {3, Uncommon}, {4, Common}}, {2}), 3},
        {"only commons: the first", SFixture({{1, Common}, {2, Common}, {3, Common}}), 1},
        {"all owned: the first", SFixture({{1, Epic}, {2, Legendary}, {3, Rare}}, {1, 2, 3}), 1},
    };
    for (SCase& c : cases) {
        // Works on a copy, since the untouched list is needed below to check the order.
        std::vector<SCrateWheelItem> items = c.fixture.items;
        CCrateWheel::BringToFront(items, c.fixture.Owned());
        ASSERT_EQ(items.size(), c.fixture.items.size()) << c.name;
        const size_t n = items.size();
        // The front of the wheel is place 5, counted from zero and wrapped on short lists: place 1
        // of four items, place 2 of three.
        EXPECT_EQ(items[5 % n].Id, c.front) << c.name;
        // The ring is only turned: each item is followed by the one that followed it before.
        const auto at = std::ranges::find(c.fixture.items, c.front, &SCrateWheelItem::Id) - c.fixture.items.begin();
        // Walks both rings from the front item. In the first case 13 moves from place 12 to place
        // 5, so 14 must stand at place 6. With three commons, 1, 2, 3 becomes 2, 3, 1.
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(items[(5 + i) % n].Id, c.fixture.items[(size_t(at) + i) % n].Id) << c.name << " " << i;
    }
}

TEST(CrateWheel, NeighboursOfTheSameVehicleAreBrokenUpWhereASwapCanHelp) {
    struct SCase {
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    };
    // Places count from zero. In the first case the pair's first item changes with place 3, whose
    // neighbours 2 and 4 both differ from 1; place 2 is passed over because it touches a 1. In the
    // second case place 4 touches a 3, so place 5, between 4 and 6, is taken.
    const SCase cases[] = {
        {{1, 1, 2, 3, 4}, {3, 1, 2, 1, 4}},
        {{1, 2, 3, 3, 4, 5, 6}, {1, 2, 5, 3, 4, 3, 6}},
        // No item has two neighbours of another id than the pair's, so the pair stays.
        {{1, 2, 2, 3, 4}, {1, 2, 2, 3, 4}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {{1, 1}, {1, 1}},
        {{1, 1, 1}, {1, 1, 1}},
        {{2, 1, 3, 1}, {2, 1, 3, 1}},
    };
    for (const SCase& c : cases) {
        std::vector<SCrateWheelItem> items;
        for (const int32_t id : c.before)
            items.push_back({.Id = id});
        CCrateWheel::BreakUpNeighbours(items);
        EXPECT_EQ(Ids(items), c.after) << ::testing::PrintToString(c.before);
    }
}

TEST(CrateWheel, ArrangingShufflesOnlyTheListsThatAreShuffledAndTurnsOnlyVehicles) {
    int draws = 0;
    // Draws 0 each time and counts the calls, which shows whether a list was shuffled and keeps
    // the result repeatable.
    const CCrateWheel::Random first = [&draws](int) {
        ++draws;
        return 0;
    };
    const CCrateWheel::Owned none = [](EVehicleId) { return false; };

    SCrateWheel epic = CCrateWheel::Build(ERewardId::EpicVehicleBox, ERegion::Region2);
    const std::vector<SCrateWheelItem> built = epic.Items;
    CCrateWheel::Arrange(epic, first, none);
    EXPECT_EQ(draws, 0) << "the epic box is not shuffled";
    // For this unshuffled list Arrange must do no more than the turn, so the same turn on a copy
    // gives the expected order.
    std::vector<SCrateWheelItem> turned = built;
    CCrateWheel::BringToFront(turned, none);
    EXPECT_EQ(epic.Items, turned);

    SCrateWheel basic = CCrateWheel::Build(ERewardId::VehicleBox, ERegion::Region2);
    const size_t count = basic.Items.size();
    CCrateWheel::Arrange(basic, first, none);
    // A shuffle draws once for each item but the last, which has no other place left to go.
    EXPECT_EQ(draws, int(count) - 1);
    // The order has changed, so both sides are sorted to show that no vehicle was lost or doubled.
    std::vector<int32_t> sorted = Ids(basic.Items);
    std::ranges::sort(sorted);
    std::vector<int32_t> expected = Ids(CCrateWheel::Build(ERewardId::VehicleBox, ERegion::Region2).Items);
    std::ranges::sort(expected);
    EXPECT_EQ(sorted, expected) << "the same vehicles";

    SCrateWheel screws = CCrateWheel::Build(ERewardId::ScrewBox, ERegion::Region1);
    const std::vector<SCrateWheelItem> pattern = screws.Items;
    CCrateWheel::Arrange(screws, first, none);
    // Turning would show here: BringToFront moves an item to place 5 even when none stands out, as
    // the case of only commons shows.
    EXPECT_EQ(screws.Items, pattern) << "a screw box keeps its pattern's order";
}

}  // namespace
}  // namespace ServerData
