/// The best-offer tab's pack cards in the running game: the region pack, the monthly card and a live event's pack each
/// show, on their currency lines, exactly what their purchase credits at once, also under the server's override, and
/// the region card shows the first region's pack to a player who has bought none.
#include "game/core/model/CPlayerDataProgress.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CSpecialOfferPurchase.h"
#include "game/shop/ui/CShopMenuRegionPack.h"
#include "game/shop/ui/CSpecialOfferMonthlyAndEvent.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brinmoor {
namespace {

using ServerData::SCurrency;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};
/// 24 October 2025, noon: Halloween runs, and with it the event's pack.
constexpr int64_t halloween = 1761307200;

template <class T>
T* Card() {
    const std::vector<T*> found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// The lines that a card shows, in order, by their visuals of kind `V`.
template <class V>
std::vector<SCurrency> ShownLines(const Platform::Component& card) {
    std::vector<SCurrency> shown;
    for (const V* line : card.Owner().GetAllInChildren<V>())
        if (line->IsVisible()) {
            if constexpr (std::is_same_v<V, CRegionPackCurrencyRewardVisual>)
                shown.push_back(line->Currency());
            else
                shown.push_back({line->CurrencyType(), line->Amount()});
        }
    return shown;
}

/// Ordered by currency, as a card's lines and the credit may differ in order but never in content.
std::vector<SCurrency> Sorted(std::vector<SCurrency> lines) {
    std::ranges::sort(lines, {}, &SCurrency::Id);
    return lines;
}

std::vector<SCurrency> Credit(const CShopMenuSpecialOfferForMoneyItem& card) {
    return SpecialOfferCredit(Service<CPlayerDataStoreManager>(), card.GetId(),
                              Service<CPlayerDataProgressManager>().HighestUnlockedRegion());
}

/// `closeFirst`: a menu that pops up by itself at the start, closed by its button (a tap around it closes it too, and
/// would not reach the shop's button beneath).
bool PlayToTheShop(Tools::Driver& driver, std::string_view preset, std::string_view closeFirst = {}) {
    const std::string close =
        closeFirst.empty() ? "" : fmt::format("see {0}/Window/Close\ntap {0}/Window/Close\ngone {0}\n", closeFirst);
    return Testing::PlayIn(
        driver, fmt::format("start {}\nwait 2\n{}tap Currencies/Shop\nsee BestOffer/List\nwait 2\n", preset, close),
        size);
}

TEST(PackCardsInTheGame, TheRegionPackAndTheMonthlyCardShowWhatTheirPurchaseCreditsUnderTheOverride) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayToTheShop(driver, "offer-override"));

    const CShopMenuRegionPack* region = Card<CShopMenuRegionPack>();
    ASSERT_TRUE(region);
    EXPECT_EQ(region->GetPackIndex(), 0) << "the first region's pack, as none is bought";
    const std::vector<SCurrency> regionCredit = Credit(*region);
    ASSERT_FALSE(regionCredit.empty());
    EXPECT_EQ(Sorted(ShownLines<CRegionPackCurrencyRewardVisual>(*region)), Sorted(regionCredit));
    const auto coins = std::ranges::find(regionCredit, ServerData::ECurrency::SoftCurrency, &SCurrency::Id);
    ASSERT_NE(coins, regionCredit.end());
    EXPECT_GT(coins->Value, 5000) << "the override's extra coins on the pack's own";

    const CSpecialOfferMonthlySmart* monthly = Card<CSpecialOfferMonthlySmart>();
    ASSERT_TRUE(monthly);
    const std::vector<SCurrency> monthlyCredit = Credit(*monthly);
    ASSERT_FALSE(monthlyCredit.empty());
    EXPECT_EQ(Sorted(ShownLines<CSpecialOfferRewardVisual>(*monthly)), Sorted(monthlyCredit));
}

TEST(PackCardsInTheGame, TheLiveEventsPackShowsWhatItsPurchaseCredits) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size, .startUnixSeconds = halloween});
    // A weekend's days: its event's menu pops up by itself.
    ASSERT_TRUE(PlayToTheShop(driver, "level30", "WeekendMiniEventMenu"));
    const CSpecialOfferLiveEvent* pack = Card<CSpecialOfferLiveEvent>();
    ASSERT_TRUE(pack);
    const std::vector<SCurrency> credit = Credit(*pack);
    ASSERT_EQ(credit.size(), 1u) << "its one line";
    EXPECT_EQ(ShownLines<CSpecialOfferRewardVisual>(*pack), credit);
}

}  // namespace
}  // namespace Brinmoor
