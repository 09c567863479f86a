// The order in which a turntable shows a crate's list: the rarity mix of the premium box, its neighbours broken up,
// and the turn that brings the vehicle most wanted to the middle pedestal.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/rules/CCrateWheel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace ServerData {
namespace {

using testing::ElementsAre;

std::vector<SCrateWheelItem> List(std::initializer_list<std::pair<int32_t, ERarity>> entries) {
    std::vector<SCrateWheelItem> items;
    for (const auto& [id, rarity] : entries)
        items.push_back({.Id = id, .Rarity = rarity, .Vehicle = EVehicleId(id)});
    return items;
}

std::vector<int32_t> Ids(const std::vector<SCrateWheelItem>& items) {
    std::vector<int32_t> ids;
    for (const SCrateWheelItem& item : items)
        ids.push_back(item.Id);
    return ids;
}

TEST(CrateWheel, TheMostWantedVehicleLandsOnTheSixthPlaceWithItsNeighboursInOrder) {
    using enum ERarity;
    struct SCase {
        const char* name;
        std::set<int32_t> owned;
        int32_t front;
    };
    // Twenty vehicles: commons, a rare at 7, an epic at 12, legendaries at 15 and 18.
    std::vector<SCrateWheelItem> items;
    for (int32_t id = 1; id <= 20; ++id)
        items.push_back(List({{id, id == 7 ? Rare : id == 12 ? Epic : id == 15 || id == 18 ? Legendary : Common}})[0]);
    std::set<int32_t> allButSeven;
    for (int32_t id = 1; id <= 20; ++id)
        if (id != 7)
            allButSeven.insert(id);
    const SCase cases[] = {
        {"nothing owned: the first of two legendaries", {}, 15},     {"the first legendary owned", {15}, 18},
        {"both legendaries owned: the epic", {15, 18}, 12},          {"all but a rare owned", allButSeven, 7},
        {"only commons lacked: the first item", {7, 12, 15, 18}, 1},
    };
    for (const SCase& c : cases) {
        std::vector<SCrateWheelItem> turned = items;
        CCrateWheel::BringToFront(turned, [&](EVehicleId id) { return c.owned.contains(int32_t(id)); });
        ASSERT_EQ(turned.size(), items.size());
        EXPECT_EQ(turned[5].Id, c.front) << c.name;
        EXPECT_EQ(turned[6].Id, c.front % 20 + 1) << c.name << ": the next one follows";
        EXPECT_EQ(turned[4].Id, (c.front + 18) % 20 + 1) << c.name << ": the one before precedes";
    }
}

TEST(CrateWheel, NeighboursOfOneIdAreBrokenUpOnceFromTheFront) {
    std::vector<SCrateWheelItem> items = List({{1, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}});
    CCrateWheel::BreakUpNeighbours(items);
    EXPECT_THAT(Ids(items), ElementsAre(3, 1, 2, 1, 4));

    std::vector<SCrateWheelItem> two = List({{5, {}}, {5, {}}});
    CCrateWheel::BreakUpNeighbours(two);
    EXPECT_THAT(Ids(two), ElementsAre(5, 5)) << "two items cannot be parted";
}

TEST(CrateWheel, ThePremiumBoxShowsEachRareEpicAndLegendaryOnceThenTheirFurtherCopiesUpToTwelve) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    for (const auto& row : CConfigStatic::Regions().GetAllRegions()) {
        const SCrateWheel wheel = CCrateWheel::Build(ERewardId::PremiumVehicleBox, row.Region);
        if (wheel.Items.empty())
            continue;
        EXPECT_TRUE(wheel.Shuffled && wheel.MixedRarities);
        std::vector<int32_t> distinct;
        for (const EVehicleId id : vehicles.GetVehicles(row.Region, false))
            if (const ERarity rarity = vehicles.GetVehicle(id)->Rarity;
                rarity == ERarity::Rare || rarity == ERarity::Epic || rarity == ERarity::Legendary)
                distinct.push_back(int32_t(id));
        ASSERT_GE(wheel.Items.size(), std::max<size_t>(12, distinct.size())) << EnumName(row.Region);
        // The main list first, by rising rarity, each vehicle once; then the spares in the order of their copies.
        std::set<int32_t> seen;
        int lastRarity = 0;
        for (size_t i = 0; i < distinct.size(); ++i) {
            EXPECT_TRUE(seen.insert(wheel.Items[i].Id).second) << EnumName(row.Region) << " " << i;
            EXPECT_GE(int(wheel.Items[i].Rarity), lastRarity) << EnumName(row.Region) << " " << i;
            lastRarity = int(wheel.Items[i].Rarity);
        }
        for (size_t i = distinct.size(); i < wheel.Items.size(); ++i)
            EXPECT_TRUE(seen.contains(wheel.Items[i].Id)) << EnumName(row.Region) << ": spares are further copies";
    }
}

}  // namespace
}  // namespace ServerData
