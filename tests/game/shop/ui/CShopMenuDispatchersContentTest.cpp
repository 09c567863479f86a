/// The dispatchers tab's row on cards that show or hide as a test says: where each lands, the divider after the
/// permanent offers, and where a pulse scrolls; and the price label of a real-money product.
#include "game/shop/ui/CShopMenuDispatchersContent.h"

#include "game/shop/ui/CDispatcherShopItemBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <algorithm>

namespace Brinmoor {

using ServerData::EDispatcher;

/// A card that sells one dispatcher and is shown while the test wants it.
class CTestDispatcherCard final : public CDispatcherShopItemBase {
public:
    bool ShouldBeVisible() const override { return visible; }
    // Both arguments are ignored, so the test's flags alone decide. The result says whether the
    // card takes a place in the row, which can be true while its canvas is off.
    bool SetVisible(bool, bool) override {
        EnableCanvas(visible);
        return visible || keepsSlot;
    }
    // The result tells the caller whether this card sells one of the dispatchers and so began to
    // pulse.
    bool DoPulseIfInCollection(std::span<const EDispatcher> dispatchers) override {
        if (std::ranges::find(dispatchers, sells) == dispatchers.end())
            return false;
        DoPulse();
        return true;
    }

    bool visible = true;
    /// Hidden, it keeps its place in the row, as a temporary dispatcher's card does.
    bool keepsSlot = false;
    EDispatcher sells = EDispatcher::None;

private:
    COMPONENT(CTestDispatcherCard, CDispatcherShopItemBase)
};

// The prefab's JSON below names this component by its type.
DEFINE_COMPONENT(CTestDispatcherCard)

/// The tab's menu, which only has to exist.
class CTestTabMenu final : public CTabMenuBase {
public:
    int GetMenuId() const override { return 0; }

private:
    COMPONENT(CTestTabMenu, CTabMenuBase)
};

DEFINE_COMPONENT(CTestTabMenu)

namespace {

// The pivot is in the middle, so a card's position is its centre, 200 from either edge.
constexpr auto cardJson =
    R"({"RectTransform": {"anchor": "Left", "size": [400, 600], "pivot": [0.5, 0.5]}, "CanvasGroup": {},
    "CTestDispatcherCard": {"title": "Title"}, "children": {"Title": {"RectTransform": {}, "Text": {}}}})";

// CARD is a mark and not valid JSON; the fixture replaces it before the prefab is loaded. The list
// stretches over the 1000 wide tab, which makes that the width of the scroll window.
constexpr auto tabJson = R"({"RectTransform": {"size": [1000, 656]}, "CanvasGroup": {},
    "CShopMenuDispatchersContent": {"permanentPack": "List/Row/Pack", "permanentItem": "List/Row/Item",
        "temporaryForAd": "List/Row/Advert", "temporaryPack": "List/Row/Three",
        "temporaryItems": ["List/Row/Caroline", "List/Row/Maurice"], "divider": "List/Row/Divider", "spacing": 40,
        "scrollRect": "List"},
    "children": {"List": {"RectTransform": {"anchor": "Stretch", "size": [0, 0]}, "ScrollView": {"content": "Row",
        "vertical": false}, "children": {"Row": {"RectTransform": {"anchor": "Left", "pivot": [0, 0.5],
            "size": [0, 656]}, "children": {
                "Pack": CARD, "Item": CARD, "Advert": CARD,
                "Three": CARD, "Caroline": CARD, "Maurice": CARD,
                "Divider": {"RectTransform": {"anchor": "Left", "size": [4, 560]}}}}}}}})";

class DispatchersTab : public ::Testing::StageTest {
protected:
    DispatchersTab() {
        std::string json = tabJson;
        // The search starts from the front each time and still ends, because the inserted text has
        // no CARD in capitals.
        for (size_t at = json.find("CARD"); at != std::string::npos; at = json.find("CARD"))
            json.replace(at, 4, cardJson);
        tab = &Platform::Instantiate(assets.AddPrefab("Tab", json)).Require<CShopMenuDispatchersContent>();
        RunFrames(1);
        tab->Init(Make<CTestTabMenu>());
        // The two arrays run in parallel: the card at an index has the name and sells the
        // dispatcher at that index. The tests address cards by these indices, 0 and 1 being the
        // permanent offers.
        const std::array names{"Pack", "Item", "Advert", "Three", "Caroline", "Maurice"};
        const std::array sold{EDispatcher::Kiara,  EDispatcher::Lucy,     EDispatcher::Jacob,
                              EDispatcher::Oliver, EDispatcher::Caroline, EDispatcher::Maurice};
        for (size_t index = 0; index < names.size(); ++index) {
            cards[index] = &Row().Find(names[index])->Require<CTestDispatcherCard>();
            cards[index]->sells = sold[index];
        }
    }
    Platform::Node& Row() { return *tab->Owner().Find("List/Row"); }
    // The local position is that of the pivot, so the part of the width left of it is taken off: a
    // card at 240 with width 400 and pivot 0.5 starts at 40.
    float LeftEdge(int card) const {
        const Platform::RectTransform& rect = cards[card]->Owner().Require<Platform::RectTransform>();
        return cards[card]->Owner().LocalPosition().x - rect.Size().x * rect.Pivot().x;
    }
    Platform::ScrollView& Scroll() { return tab->Owner().Find("List")->Require<Platform::ScrollView>(); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CShopMenuDispatchersContent* tab = nullptr;
    std::array<CTestDispatcherCard*, 6> cards{};
};

TEST_F(DispatchersTab, LaysTheVisibleCardsOutWithTheDividerAfterThePermanentOffers) {
    tab->UpdateLayout(true);
    // 40 spacing, then 400 wide cards each followed by 40; the divider takes 3 spacings after the permanent two.
    EXPECT_FLOAT_EQ(LeftEdge(0), 40);
    // The first card covers 40 to 440, and one spacing brings the second to 480.
    EXPECT_FLOAT_EQ(LeftEdge(1), 480);
    EXPECT_TRUE(Row().Find("Divider")->IsActiveSelf());
    // The second card ends at 880 and its spacing at 920. The divider's gap of 3 * 40 runs from
    // there to 1040, and the divider is placed 30 into it.
    EXPECT_FLOAT_EQ(Row().Find("Divider")->Require<Platform::RectTransform>().AnchoredPosition().x, 920 + 30);
    EXPECT_FLOAT_EQ(LeftEdge(2), 1040);
    EXPECT_FLOAT_EQ(LeftEdge(5), 1040 + 3 * 440);
    EXPECT_EQ(tab->ItemsOrder().size(), 6u);
    // Four cards follow the divider, so the row is 2800 wide, which includes one spacing after the
    // last card.
    EXPECT_FLOAT_EQ(Row().Require<Platform::RectTransform>().SizeDelta().x, 1040 + 4 * 440);

    // With keepsSlot still false, these cards give up their places as well as their looks.
    cards[0]->visible = false;
    cards[1]->visible = false;
    tab->UpdateLayout(true);
    EXPECT_FALSE(Row().Find("Divider")->IsActiveSelf()) << "no permanent offer, no divider";
    EXPECT_FLOAT_EQ(LeftEdge(2), 40) << "the advert card starts the row";
    EXPECT_EQ(tab->ItemsOrder().front(), cards[2]);
    // The index counts places in the current row, not the card's fixed number in the tab.
    EXPECT_EQ(cards[2]->PositionIndex(), 0);
}

TEST_F(DispatchersTab, MovesCardsToTheirNewPlacesOnlyAfterAShortWaitWhileShown) {
    tab->UpdateLayout(true);
    // The short wait applies to a tab that is on show; the layout above was made before that, with
    // the immediate flag.
    tab->IsActive = true;
    cards[1]->visible = false;
    tab->UpdateLayout(false);
    EXPECT_FLOAT_EQ(LeftEdge(2), 1040) << "the move waits";
    RunSeconds(0.7f);
    // The pack alone still counts as a permanent offer: it ends with its spacing at 480, and the
    // divider's gap of 120 follows, so the next card starts at 600.
    EXPECT_FLOAT_EQ(LeftEdge(2), 480 + 120) << "the advert card slides up behind the pack and the divider";
}

TEST_F(DispatchersTab, ACardTakesNoTapsUntilItHasFallenIn) {
    tab->UpdateLayout(true);
    // True if either flag is on, so a false result proves that the card neither reacts nor blocks
    // what lies behind it.
    const auto takesTaps = [this](int card) {
        const auto& group = cards[card]->Owner().Require<Platform::CanvasGroup>();
        return group.IsInteractable() || group.BlocksRaycasts();
    };
    ASSERT_TRUE(takesTaps(0) && takesTaps(3));
    // The argument is the card's turn in the stagger, so the two cards are tested at different
    // points of their fall.
    cards[0]->AnimateFadeIn(0);
    cards[3]->AnimateFadeIn(3);
    EXPECT_FALSE(takesTaps(0) || takesTaps(3));
    RunSeconds(0.15f);
    EXPECT_FALSE(takesTaps(0) || takesTaps(3)) << "both on their way down";
    RunSeconds(0.3f);
    EXPECT_TRUE(takesTaps(0) && takesTaps(3)) << "at rest";
    EXPECT_FLOAT_EQ(cards[3]->Owner().Require<Platform::CanvasGroup>().Alpha(), 1);
}

TEST_F(DispatchersTab, APulseScrollsToTheLastPulsedCard) {
    tab->UpdateLayout(true);
    // Starts away from every expected position, so the first case has to move the row.
    Scroll().SetHorizontalNormalizedPosition(0.8f);
    struct SCase {
        std::vector<EDispatcher> pulsed;
        float scrolledTo;
    };
    // The target is the index of the last pulsed card divided by the count of cards, except that a
    // pulse of the first card keeps the row at its start. The cases share one row and depend on
    // their order: the second expects the 0.5 that the first left behind.
    const SCase cases[] = {
        {{EDispatcher::Oliver}, 0.5f},                       // the card at index 3 of 6
        {{EDispatcher::Peter}, 0.5f},                        // nobody sells him: the row stays where it was
        {{EDispatcher::Kiara, EDispatcher::Maurice}, 0.0f},  // the first card of the row pulsed
        {{EDispatcher::Jacob, EDispatcher::Caroline}, 4.0f / 6},
    };
    for (const SCase& each : cases) {
        tab->PulseDispatchers(each.pulsed);
        // Checked for every card, so a pulse left over from the case before would fail too.
        for (const CTestDispatcherCard* card : cards)
            EXPECT_EQ(card->IsPulsing(), std::ranges::find(each.pulsed, card->sells) != each.pulsed.end())
                << int(card->sells);
        // Gives both the scroll and the pulses time to end before the next case.
        RunSeconds(1.5f);
        EXPECT_NEAR(Scroll().HorizontalNormalizedPosition(), each.scrolledTo, 0.01f) << int(each.pulsed.front());
    }
}

/// A new player's row: two cards that show, then the temporary dispatchers' empty slots. The pulse of the second
/// card does not scroll into those slots, which would push the first card out on the left for nothing.
TEST_F(DispatchersTab, APulseScrollsNoFurtherThanTheLastCardThatShows) {
    // At this width both shown cards fit: the second card stands at 40 to 440, the third behind
    // the divider's gap at 600 to 1000. The two empty slots stretch the row to 1920, so there
    // would be room to scroll.
    tab->Owner().Require<Platform::RectTransform>().SetSizeDelta(Platform::Vec2(1600, 656));
    for (CTestDispatcherCard* card : cards)
        card->visible = card == cards[1] || card == cards[2];
    cards[4]->keepsSlot = cards[5]->keepsSlot = true;
    tab->UpdateLayout(true);
    // Two shown cards and two kept slots; the other two cards have left the row.
    ASSERT_EQ(tab->ItemsOrder().size(), 4u);
    tab->PulseDispatchers(std::vector{EDispatcher::Jacob});
    EXPECT_TRUE(cards[2]->IsPulsing());
    RunSeconds(1.5f);
    EXPECT_NEAR(Scroll().HorizontalNormalizedPosition(), 0, 0.01f);
    EXPECT_NEAR(Row().Require<Platform::RectTransform>().AnchoredPosition().x, 0, 0.5f) << "the first card stays whole";

    cards[5]->visible = true;  // once the last card shows, the pulse may take the row along
    tab->UpdateLayout(true);
    tab->PulseDispatchers(std::vector{EDispatcher::Jacob});
    RunSeconds(1.5f);
    // The last card now reaches to 1880, past the window's 1600, so scrolling has a purpose.
    // Jacob's card is at index 1 of 4, hence 1 / 4.
    EXPECT_NEAR(Scroll().HorizontalNormalizedPosition(), 0.25f, 0.01f);
}

TEST(ShopPriceLabel, GroupsThreesAndPlacesTheCurrencyCode) {
    struct SCase {
        double price;
        const char* code;
        const char* label;
    };
    // The currency code decides the side it stands on and the decimal sign: a point for USD, a
    // comma for EUR and GBP. Trailing zeros are dropped and at most two decimals stay. The nobr
    // tags keep a line break out of the spaces between the groups.
    const SCase cases[] = {
        {1000, "USD", "USD <nobr>1 000</nobr>"},
        {1234.5, "USD", "USD <nobr>1 234.5</nobr>"},
        {0.5, "EUR", "<nobr>0,5</nobr> EUR"},
        {4.99, "EUR", "<nobr>4,99</nobr> EUR"},
        {1234567.891, "GBP", "<nobr>1 234 567,89</nobr> GBP"},
    };
    for (const SCase& each : cases)
        EXPECT_EQ(CShopMenuItemBase::FormatStorePrice(each.price, each.code), each.label) << each.price;
}

}  // namespace
}  // namespace Brinmoor
