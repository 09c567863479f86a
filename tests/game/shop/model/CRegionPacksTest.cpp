/*
 * Checks which region pack the shop shows to a player and how the contents of a pack are laid out
 * for display. The choice is tested on a store manager rebuilt for each set of offered and bought
 * packs, together with the highest region reached. The table tests cover the conversions between
 * indexes, products and regions, also outside their range. The layout tests take a pack without an
 * override as the baseline and compare it with the same pack once extras are added.
 */
#include "game/shop/model/CRegionPacks.h"

#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

/// A store whose day offers the region packs given, and which has had those bought.
class RegionPackChoice : public Testing::PlayerDataTest {
protected:
    // Rebuilds the whole chain: the part points at the fixture's sortiment and purchases, and the
    // manager is built on the part, so the data is filled in first. Each call destroys the manager
    // before it, so a reference from an earlier call must not be used after the next.
    CPlayerDataStoreManager& Store(std::vector<EProductId> offered, std::vector<EProductId> bought = {}) {
        sortiment.SpecialOffers = std::make_shared<CSpecialOffersDto>();
        for (const EProductId id : offered)
            sortiment.SpecialOffers->SpecialOffers.push_back({.Id = id, .RemainingCount = 1});
        purchases.PurchasedOffers = std::move(bought);
        part.emplace(&sortiment, &purchases, nullptr);
        manager.emplace(*part);
        manager->Construct({.hits = hits, .progress = progress, .inAppPricer = pricer, .purchasing = purchasing});
        return *manager;
    }

    CPlayerDataShopSortimentDto sortiment;
    CPurchasesDto purchases;
    // Optional only so that Store can build them anew for each case.
    std::optional<CPlayerDataStoreSortiment> part;
    std::optional<CPlayerDataStoreManager> manager;
    CInAppPricer pricer;
    CPurchasingBq purchasing;
};

TEST_F(RegionPackChoice, TheFirstOfferedPackWhoseRegionThePlayerHasReached) {
    using enum EProductId;
    // Taken from the table itself, in its order.
    const std::vector<EProductId> all(RegionPacks::products.begin(), RegionPacks::products.end());
    struct SCase {
        const char* what;
        std::vector<EProductId> offered;
        ERegion highest;
        int index;
    };
    // Only the first offered pack is considered, and it needs the region of its own number. With
    // packs 3 and 4 offered in region 2, pack 3 comes first and is not reached, so the answer is
    // -1; pack 4 alone in region 4 gives index 3.
    const SCase cases[] = {
        {"all offered in region 2", all, ERegion::Region2, 0},
        {"the first bought, in region 2", {RegionPack2, RegionPack3, RegionPack4}, ERegion::Region2, 1},
        {"the second bought too: the third waits for its region", {RegionPack3, RegionPack4}, ERegion::Region2, -1},
        {"only the fourth offered, in region 2", {RegionPack4}, ERegion::Region2, -1},
        {"the fourth in region 4", {RegionPack4}, ERegion::Region4, 3},
        {"none offered", {}, ERegion::Region6, -1},
    };
    for (const SCase& test : cases) {
        const CPlayerDataStoreManager& store = Store(test.offered);
        EXPECT_EQ(RegionPacks::PackIndex(store, test.highest), test.index) << test.what;
        EXPECT_EQ(RegionPacks::IsShown(store, test.highest), test.index >= 0) << test.what;
    }
    // Past the regions of the table, whatever pack is offered first.
    EXPECT_EQ(RegionPacks::PackIndex(Store({RegionPack6}), ERegion(10)), 5);
    // A pack that was bought is never shown, even while the day still offers it.
    EXPECT_FALSE(RegionPacks::IsShown(Store({RegionPack1}, {RegionPack1}), ERegion::Region2));
}

TEST(RegionPackTable, IndexesRunFromTheFirstRegion) {
    EXPECT_EQ(RegionPacks::ProductByIndex(0), EProductId::RegionPack1);
    EXPECT_EQ(RegionPacks::ProductByIndex(5), EProductId::RegionPack6);
    // Six packs fill indexes 0 to 5, and an index on either side of them gives None instead of
    // reading outside the table.
    EXPECT_EQ(RegionPacks::ProductByIndex(6), EProductId::None);
    EXPECT_EQ(RegionPacks::ProductByIndex(-1), EProductId::None);
    EXPECT_EQ(RegionPacks::IndexByRegion(ERegion::Region1), 0);
    // Regions go on after the packs end: this index of 8 lies past the last pack's 5, so an index
    // made from a region need not have a pack.
    EXPECT_EQ(RegionPacks::IndexByRegion(ERegion::Region9), 8);
    EXPECT_EQ(RegionPacks::IndexByRegion(ERegion::None), -1);
}

// Takes the expected amount from the same regional rule that the game's configuration applies, so
// the tests hold no amounts that depend on the region's settings.
int Drawn(ECurrency currency, int amount, ERegion region) {
    return CConfigStatic::Regions().GetModifiedCurrency({currency, amount}, region, true).Value;
}

TEST(RegionPackLayout, CratesCountTogetherAndTheOverridesExtrasJoinTheirLinesOrTheFreeOnes) {
    // The fourth pack: its currencies and two legendary boxes.
    const RegionPacks::SLayout plain = RegionPacks::Layout(EProductId::RegionPack4, nullptr, ERegion::Region4, 3);
    EXPECT_EQ(plain.crate, ERewardId::LegendaryVehicleBox);
    EXPECT_EQ(plain.crates, 2);
    const RegionPacks::SLayout single = RegionPacks::Layout(EProductId::RegionPack1, nullptr, ERegion::Region1, 3);
    EXPECT_EQ(single.crates, 1);
    // The checks below read the first currency, which needs at least one to exist.
    ASSERT_FALSE(single.currencies.empty());

    CProductOverrideDto dto;
    // One extra is in a currency the pack already has, the other in a new one. The rewards name
    // the pack itself and two boxes.
    dto.Reward = std::make_shared<CProductOverrideRewardDto>(CProductOverrideRewardDto{
        .Currencies = {{single.currencies.front().Id, 100}, {ECurrency::EpicScrew, 7}},
        .RewardIds = {ERewardId::RegionPack1, ERewardId::EpicVehicleBox, ERewardId::LegendaryVehicleBox}});
    const COverrideProduct productOverride(dto);
    const RegionPacks::SLayout extra =
        RegionPacks::Layout(EProductId::RegionPack1, &productOverride, ERegion::Region1, 4);
    EXPECT_EQ(extra.crate, ERewardId::LegendaryVehicleBox) << "the last crate, with the count of all";
    // The two boxes of the override make 2, not 3 with the pack's own one from above.
    EXPECT_EQ(extra.crates, 2);
    ASSERT_EQ(extra.currencies.size(), single.currencies.size() + 1);
    // The 100 is adjusted for the region first and then added to the pack's own line, so this
    // extra takes no new line.
    EXPECT_EQ(extra.currencies.front().Value,
              single.currencies.front().Value + Drawn(single.currencies.front().Id, 100, ERegion::Region1));
    EXPECT_EQ(extra.currencies.back().Id, ECurrency::EpicScrew) << "a currency of its own takes a free line";
    EXPECT_EQ(extra.currencies.back().Value, Drawn(ECurrency::EpicScrew, 7, ERegion::Region1));

    // The limit equals the number of the pack's own lines, so nothing is free for the new
    // currency.
    const RegionPacks::SLayout full =
        RegionPacks::Layout(EProductId::RegionPack1, &productOverride, ERegion::Region1, single.currencies.size());
    EXPECT_EQ(full.currencies.size(), single.currencies.size()) << "an extra without a free line is not shown";
}

}  // namespace
}  // namespace Brinmoor
