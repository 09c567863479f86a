/*
 * Checks which offer icons a tray bar shows as the store's running offers change. The fixture puts
 * two sets, "a" and "b", into a store built on local DTOs, then builds a bar from a JSON template
 * with a chosen number of plain icons before one offer icon. After Init the tests drive only the
 * clock and the store, and read the bar back through the guids its icons hold. No frame is run in
 * between, so every expected change has to be finished when the store call returns.
 */
#include "game/ui/hud/CTrayIconBar.h"

#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "platform/scene/Container.h"
#include "platform/ui/CanvasGroup.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "tests/game/core/ui/FakeScenes.h"
#include "tests/game/ui/hud/HudTest.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

// One set holding one offer with a single buy left, so one purchase uses up the whole set. The
// default expiration lies far beyond the times 1000 and 6000 that the tests set, so only a set
// given a nearer time ends.
ServerData::CPlayerDataDynamicOffersSetDto OfferSet(std::string guid, int64_t expiration = 2'000'000'000) {
    CPlayerDataDynamicOfferDto offer;
    offer.OfferGuid = std::move(guid);
    offer.ExpirationTime = expiration;
    offer.HexColorBackground = "#112233";
    offer.HexColorForeground = "#445566";
    offer.RemainingBuysCount = 1;
    offer.Price.PriceId = EInAppPrice::Usd1;
    return {.Offers = {offer}, .TrayIcon = ServerData::EDynamicOfferTrayIcon(1)};
}

/// A row of plain icons, which always show, and one offer icon, over the store of a player with running offers.
class TrayIcons : public Testing::HudTest {
protected:
    TrayIcons() {
        store.Construct({.hits = hits, .progress = progress, .inAppPricer = pricer, .purchasing = purchasing});
        // At 1000 both starting sets still run: "a" ends at 2'000'000'000 and "b" at 5000. The
        // same time object goes to the container, the offer icon and its countdown.
        hits.ServerTime().EpochTime = 1000;
        pricer.AddPrices(CInAppProductsDto::Standard().Products);
        // These three bindings match what the template's offer icon is given by hand in Make:
        // store, clock and progress. The bar receives the container in its own Construct.
        container.Bind<CPlayerDataStoreManager>(store);
        container.Bind<ServerData::ITimeProvider>(hits.ServerTime());
        container.Bind<CPlayerDataProgressManager>(progress);
    }

    /// `plain` icons that always show, then the offer icon.
    CTrayIconBar& Make(int plain) {
        // Each fragment ends in a comma and a space, so both lists can stand straight before the
        // offer icon's entry. With two plain icons the first list is "Row/Plain0", "Row/Plain1",
        // and with none both are empty and the JSON still parses. Doubled braces are how fmt
        // writes a single one.
        std::string icons, children;
        for (int i = 0; i < plain; ++i) {
            icons += fmt::format(R"("Row/Plain{}", )", i);
            children += fmt::format(R"("Plain{}": {{"RectTransform": {{}}, "CTrayIconBase": {{}}}}, )", i);
        }
        CTrayIconBar& bar = HudTest::Make<CTrayIconBar>(fmt::format(
            R"({{"RectTransform": {{}}, "CTrayIconBar": {{"icons": [{}"Row/Offer"]}}, "children": {{"Row": {{
                "RectTransform": {{}}, "VerticalLayout": {{}}, "children": {{{}"Offer": {{"RectTransform": {{}},
                "CDynamicPopUpOfferTrayIcon": {{"countdown": "Time", "icon": "Icon"}}, "children": {{
                "Icon": {{"RectTransform": {{}}, "Image": {{}}}},
                "Time": {{"RectTransform": {{}}, "Text": {{}}, "CUiCountdown": {{}}}}}}}}}}}}}}}})",
            icons, children));
        // Everything gets its dependencies before Init, and Init is the last step, so the offers a
        // test sees right after Make were placed by Init alone.
        bar.Owner()
            .Find("Row/Offer")
            ->Require<CDynamicPopUpOfferTrayIcon>()
            .Construct(store, hits.ServerTime(), progress);
        bar.Owner().Find("Row/Offer/Time")->Require<CUiCountdown>().Construct(hits.ServerTime());
        bar.Construct(scenes, store, container);
        bar.Init();
        return bar;
    }
    /// The guids that the offer icons show, in the row's order.
    static std::vector<std::string> Shown(const CTrayIconBar& bar) {
        std::vector<std::string> guids;
        // Inactive nodes are searched too, so the result does not depend on whether an icon's node
        // is switched on. An icon that reports itself available holds no offer and is left out,
        // which is how a full row gives an empty list although its offer icon exists.
        for (const CDynamicPopUpOfferTrayIcon* icon :
             bar.Owner().GetAllInChildren<CDynamicPopUpOfferTrayIcon>(Platform::Search::IncludeInactive))
            if (!icon->IsAvailable())
                guids.push_back(icon->Guid());
        return guids;
    }

    CPlayerDataShopSortimentDto sortiment;
    CPurchasesDto purchases;
    CPlayerDataDynamicOffersDto dynamicOffers{.OffersSets = {OfferSet("a"), OfferSet("b", 5000)}};
    // This points at the three DTOs above, and the store is built from it. Members are constructed
    // in this order and destroyed in reverse, so the data is there before the store and outlives
    // it.
    CPlayerDataStoreSortiment part{&sortiment, &purchases, &dynamicOffers};
    CInAppPricer pricer;
    CPurchasingBq purchasing;
    CPlayerDataStoreManager store{part};
    Testing::CFakeSceneLoader scenes;
    Platform::Container container;
};

TEST_F(TrayIcons, OffersFillTheRowUpToFourIconsAndNewOnesMakeOrReuseIcons) {
    EXPECT_THAT(Shown(Make(3)), testing::ElementsAre("a")) << "three icons and one offer make four";
    EXPECT_THAT(Shown(Make(4)), testing::IsEmpty());

    CTrayIconBar& bar = Make(0);
    EXPECT_THAT(Shown(bar), testing::ElementsAre("a", "b")) << "a second icon is made beside the first";
    ASSERT_TRUE(bar.GetDynamicTrayIcon("b"));
    // 6000 is past the end of "b" at 5000 but not that of "a". The list passed next holds only
    // "c", yet "a" is expected to stay.
    hits.ServerTime().EpochTime = 6000;
    store.ReplaceDynamicOffers({OfferSet("c")});
    EXPECT_THAT(Shown(bar), testing::ElementsAre("a", "c")) << "the offer that ended left its icon to the new one";
    EXPECT_FALSE(bar.GetDynamicTrayIcon("b"));
    // Counting inactive icons as well shows that "c" reused the icon of "b": a third one, even a
    // hidden one, would make this 3.
    EXPECT_EQ(bar.Owner().GetAllInChildren<CDynamicPopUpOfferTrayIcon>(Platform::Search::IncludeInactive).size(), 2u);
}

/// A refresh leaves each set on the icon that shows it, so that a pop-up which that icon has queued for it still
/// counts: a set before it that goes does not move it to another icon.
TEST_F(TrayIcons, AnIconKeepsItsSetWhenTheSetBeforeItGoes) {
    CTrayIconBar& bar = Make(0);
    CDynamicPopUpOfferTrayIcon* b = bar.GetDynamicTrayIcon("b");
    ASSERT_TRUE(b);
    // The set has one buy left, so this single purchase removes it.
    store.SetDynamicPopUpOfferBought("a");
    ASSERT_EQ(store.DynamicOffers().size(), 1u) << "the bought-out set goes";
    // Comparing addresses checks that the very same icon still holds "b"; the guid list alone
    // would also match if "b" had moved to the first icon.
    EXPECT_EQ(bar.GetDynamicTrayIcon("b"), b);
    EXPECT_THAT(Shown(bar), testing::ElementsAre("b"));
    store.ReplaceDynamicOffers({OfferSet("c")});
    EXPECT_EQ(bar.GetDynamicTrayIcon("b"), b);
    EXPECT_THAT(Shown(bar), testing::ElementsAre("c", "b")) << "the new set takes the icon that was freed";
    EXPECT_EQ(bar.Owner().GetAllInChildren<CDynamicPopUpOfferTrayIcon>(Platform::Search::IncludeInactive).size(), 2u);
}

}  // namespace
}  // namespace Brinmoor
