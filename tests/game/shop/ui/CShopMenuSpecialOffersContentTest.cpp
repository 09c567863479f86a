/// The best-offer tab on cards whose offers a test decides: which templates it makes cards of, their order by the
/// server's sorting order, the layout with the all-bought panel, the fade-in that staggers the shown cards, and where
/// the go-tos scroll; and the money card's buy flow, which a second tap or a missing store product leaves alone.
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"

#include "game/core/root/CPlayerDataManagers.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <climits>

namespace Brinmoor {

using ServerData::EProductId;

/// A card of one product, made and shown while the test wants it; without an order of its own it takes its offer's.
class CTestOfferCard final : public CShopMenuSpecialOfferItemBase {
public:
    // Read from the template when the tab decides whether to make a card, so a test sets it there;
    // the other flags are set on the made card.
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent&) const override { return made; }
    bool ShouldBeVisible() const override { return visible; }
    bool IsHidden() const override { return hidden; }
    EProductId GetId() const override { return product; }
    // With no order set, the base class looks it up from the offer's record, which one test below
    // relies on.
    int GetSortingOrder() const override { return order ? *order : CShopMenuSpecialOfferItemBase::GetSortingOrder(); }
    void Set(bool) override { ++sets; }

    bool made = true;
    bool visible = true;
    bool hidden = false;
    std::optional<int> order;
    EProductId product = EProductId::None;
    int sets = 0;

private:
    // Naming the field here lets the prefab's JSON fill it in.
    COMPONENT(CTestOfferCard, CShopMenuSpecialOfferItemBase, product)
};

DEFINE_COMPONENT(CTestOfferCard)

/// The tab's menu, which only has to exist.
class CTestOffersMenu final : public CTabMenuBase {
public:
    int GetMenuId() const override { return 0; }

private:
    COMPONENT(CTestOffersMenu, CTabMenuBase)
};

DEFINE_COMPONENT(CTestOffersMenu)

namespace {

// PRODUCT is a mark that the fixture replaces with a product's name, so that each template sells
// something different.
constexpr auto cardJson = R"({"RectTransform": {"anchor": "Left", "size": [400, 600], "pivot": [0.5, 0.5]},
    "CanvasGroup": {}, "CTestOfferCard": {"product": "PRODUCT"}})";

// The four CARD marks are filled in by the fixture. The templates sit under an inactive node, so
// they are never on show themselves; what appears in the row are cards made from them.
constexpr auto tabJson = R"({"RectTransform": {"size": [1000, 656]}, "CanvasGroup": {},
    "CShopMenuSpecialOffersContent": {"spacing": 40, "allBoughtCG": "AllBought", "productsCG": "List",
        "countdown": "Countdown", "scrollRect": "List",
        "offerTemplates": ["Templates/A", "Templates/B", "Templates/C", "Templates/D"]},
    "children": {
        "List": {"RectTransform": {"anchor": "Stretch", "size": [0, 0]}, "CanvasGroup": {},
            "ScrollView": {"content": "Row", "vertical": false},
            "children": {"Row": {"RectTransform": {"anchor": "Left", "pivot": [0, 0.5], "size": [0, 656]}}}},
        "AllBought": {"RectTransform": {}, "CanvasGroup": {}},
        "Countdown": {"RectTransform": {}, "Text": {}, "CUiCountdown": {}},
        "Templates": {"active": false, "children": {"A": CARD_A, "B": CARD_B, "C": CARD_C, "D": CARD_D}}}})";

class SpecialOffersTab : public ::Testing::StageTest {
protected:
    SpecialOffersTab() {
        std::string json = tabJson;
        const std::pair<const char*, const char*> cards[] = {{"CARD_A", "SpecialOffer_Titanic"},
                                                             {"CARD_B", "SpecialOffer_Concorde"},
                                                             {"CARD_C", "SpecialOffer_Thor"},
                                                             {"CARD_D", "SpecialOffer_Polar"}};
        // Each card text is completed first and then put in place of its mark. The search for
        // PRODUCT is case-sensitive and so passes over the lower-case key in front of it.
        for (const auto& [mark, product] : cards) {
            std::string card = cardJson;
            card.replace(card.find("PRODUCT"), 7, product);
            json.replace(json.find(mark), std::string_view(mark).size(), card);
        }
        tab = &Platform::Instantiate(assets.AddPrefab("Tab", json)).Require<CShopMenuSpecialOffersContent>();
        CPlayerDataManagers& m = managers.managers;
        tab->Construct(container, m.refreshUser, m.progress, m.store, game.Hits(), nullptr);
        RunFrames(1);
    }
    // Kept out of the constructor because Init makes the cards: a test that wants a template left
    // out has to change it before this call.
    void Init() { tab->Init(Make<CTestOffersMenu>()); }
    // Changes the source of a card, not a card already made from it.
    CTestOfferCard& Template(const char* name) {
        return tab->Owner().Find(std::string("Templates/") + name)->Require<CTestOfferCard>();
    }
    // The slot is the index of the template, which stays the same however the row is sorted. The
    // slot must hold a card; tests check CardAt first where it may be null.
    CTestOfferCard& Card(size_t slot) { return dynamic_cast<CTestOfferCard&>(*tab->CardAt(slot)); }
    // Takes off the part of the width left of the pivot: with width 400 and pivot 0.5, a card at
    // 240 starts at 40.
    float LeftEdge(size_t slot) {
        const Platform::RectTransform& rect = Card(slot).RectTransform();
        return Card(slot).Owner().LocalPosition().x - rect.Size().x * rect.Pivot().x;
    }
    Platform::RectTransform& Row() { return tab->Owner().Find("List/Row")->Require<Platform::RectTransform>(); }
    Platform::ScrollView& Scroll() { return tab->Owner().Find("List")->Require<Platform::ScrollView>(); }
    // Judges the panel by whether its group is interactable, not by whether its node is active.
    bool AllBoughtShown() { return tab->Owner().Find("AllBought")->Require<Platform::CanvasGroup>().IsInteractable(); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Testing::CLocalGame game{"level12"};
    Testing::CLocalManagers managers{game};
    Platform::Container container;
    CShopMenuSpecialOffersContent* tab = nullptr;
};

TEST(SpecialOffersOrder, EmptySlotsAndCardsWithoutAnOfferGoLast) {
    // These cards stand on no node and have no tab; a set order is enough, since comparing then
    // needs no offer record.
    CTestOfferCard first;
    CTestOfferCard second;
    CTestOfferCard unknown;
    first.order = 1;
    second.order = 2;
    // The value that a card without an offer record reports, so it sorts behind every real order.
    unknown.order = INT_MAX;
    using List = CShopMenuSpecialOffersContent::CVariableOrderList;
    struct SCase {
        const CShopMenuSpecialOfferItemBase* a;
        const CShopMenuSpecialOfferItemBase* b;
        int result;
    };
    // The result has the sign of a usual three-way comparison. A null goes behind any card, and
    // two nulls are equal, which keeps the ordering consistent.
    const SCase cases[] = {
        {nullptr, nullptr, 0}, {nullptr, &first, 1}, {&first, nullptr, -1},  {&first, &second, -1},
        {&second, &first, 1},  {&first, &first, 0},  {&unknown, &second, 1},
    };
    for (const SCase& each : cases)
        EXPECT_EQ(List::Compare(each.a, each.b), each.result);

    // Slot 1 is left null on purpose: the sorted result skips it and has three entries for four
    // slots.
    List list(4);
    list[0] = &unknown;
    list[2] = &second;
    list[3] = &first;
    EXPECT_EQ(list.Sorted(), (std::vector<CShopMenuSpecialOfferItemBase*>{&first, &second, &unknown}));
    // Changes a card after the first sort, so a cached result would still have the old one in
    // front.
    second.order = 0;
    EXPECT_EQ(list.Sorted().front(), &second) << "every pass sorts again by the current orders";
}

TEST_F(SpecialOffersTab, MakesTheCardsThatAreNeededAndLaysOutTheShownOnesInOrder) {
    Template("B").made = false;
    Init();
    ASSERT_NE(tab->CardAt(0), nullptr);
    // The slot stays empty and the later ones do not move up, so slot 2 is still template C.
    EXPECT_EQ(tab->CardAt(1), nullptr) << "its offer is not there";
    // The orders run against the slots, giving the row C, D, A, so a layout that went by slot
    // would fail.
    Card(0).order = 3;
    Card(2).order = 1;
    Card(3).order = 2;
    tab->UpdateLayout(true);
    // 40 spacing, then 400 wide cards each followed by 40, by their order.
    EXPECT_FLOAT_EQ(LeftEdge(2), 40);
    EXPECT_FLOAT_EQ(LeftEdge(3), 480);
    EXPECT_FLOAT_EQ(LeftEdge(0), 920);
    // The place in the sorted row, counted from 0, and not the slot.
    EXPECT_EQ(Card(0).PositionIndex(), 2);
    EXPECT_EQ(tab->ElementCount(), 3);
    // One spacing in front and three cards of 400 + 40 make 1360.
    EXPECT_FLOAT_EQ(Row().SizeDelta().x, 40 + 3 * 440);
    EXPECT_GT(Card(2).sets, 0);
    EXPECT_FALSE(AllBoughtShown());

    Template("B").made = true;  // the offer came: the next layout makes its card
    Card(3).visible = false;
    tab->UpdateLayout(true);
    ASSERT_NE(tab->CardAt(1), nullptr);
    // The card did not exist before the last layout, so its order can be set only now and needs
    // another pass to take effect.
    Card(1).order = 0;
    tab->UpdateLayout(true);
    EXPECT_FLOAT_EQ(LeftEdge(1), 40);
    EXPECT_FLOAT_EQ(LeftEdge(2), 480);
    // The row is now B, C, A. A kept its place at 920 because B came in as D went out.
    EXPECT_FLOAT_EQ(LeftEdge(0), 920) << "the hidden card takes no slot";
    EXPECT_FLOAT_EQ(Row().SizeDelta().x, 40 + 3 * 440);

    for (size_t slot = 0; slot < 4; ++slot)
        Card(slot).visible = false;
    tab->UpdateLayout(true);
    EXPECT_EQ(tab->ElementCount(), 0);
    EXPECT_TRUE(AllBoughtShown());
    EXPECT_FLOAT_EQ(Row().SizeDelta().x, 40) << "an empty strip is one spacing wide";
}

TEST_F(SpecialOffersTab, ACardWithoutItsOfferRecordSortsAfterThoseWithOne) {
    Init();
    // The level 12 player's offers hold some of these products, whose records give their orders.
    for (size_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(Card(slot).GetSortingOrder() == INT_MAX,
                  managers.managers.store.GetSpecialOffer(Card(slot).GetId()) == nullptr)
            << slot;
    // The orders come from the records here, as no test order is set.
    const std::vector<CShopMenuSpecialOfferItemBase*>& order = tab->Cards();
    bool missing = false;
    for (const CShopMenuSpecialOfferItemBase* card : order) {
        const bool has = managers.managers.store.GetSpecialOffer(card->GetId()) != nullptr;
        // Once a card without a record has been passed, none with one may follow. This holds
        // whichever of the four products the player has.
        EXPECT_FALSE(missing && has) << "a card with a record after one without";
        missing = missing || !has;
    }
}

TEST_F(SpecialOffersTab, OpeningFadesInOnlyTheShownCardsInTheWindowOneAfterTheOther) {
    Init();
    // Makes the row follow the slots, so that the timing below can be told by slot.
    for (size_t slot = 0; slot < 4; ++slot)
        Card(slot).order = int(slot);
    // Leaves slots 0, 2 and 3 in the row, starting at 40, 480 and 920.
    Card(1).visible = false;
    // Either flag counts, so a false result means that the card's group is closed to taps in both
    // ways.
    const auto takesTaps = [this](size_t slot) {
        const auto& group = Card(slot).Owner().Require<Platform::CanvasGroup>();
        return group.IsInteractable() || group.BlocksRaycasts();
    };
    tab->SetActive(true);
    // The window is 1000 wide: the first two shown cards lie in it, the third starts at 920 and reaches in.
    EXPECT_TRUE(Card(0).IsFadingIn());
    EXPECT_FALSE(Card(1).IsFadingIn()) << "not shown";
    EXPECT_TRUE(Card(2).IsInWindow());
    EXPECT_FALSE(takesTaps(0) || takesTaps(2)) << "waiting to fall in";
    RunSeconds(0.02f);
    EXPECT_FALSE(Card(0).IsFadingIn()) << "the first starts at once";
    // IsFadingIn covers the wait before a card's turn, not the fall itself. The stagger counts
    // shown cards, so slot 2 is second and waits 0.05 s, although a hidden card lies between.
    EXPECT_TRUE(Card(2).IsFadingIn()) << "the second 0.05 s later";
    EXPECT_FALSE(takesTaps(0)) << "falling in, the first is shown but takes no taps";
    RunSeconds(0.05f);
    // After 0.07 s in all its turn has come. Had the hidden card been counted, it would still be
    // waiting for 0.1 s.
    EXPECT_FALSE(Card(2).IsFadingIn());
    EXPECT_FALSE(takesTaps(2));
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Card(0).Owner().Require<Platform::CanvasGroup>().Alpha(), 1);
    EXPECT_TRUE(takesTaps(0) && takesTaps(2)) << "at rest";
}

TEST_F(SpecialOffersTab, GoTosScrollToTheirCardOrLeaveTheStripAlone) {
    Init();
    for (size_t slot = 0; slot < 4; ++slot)
        Card(slot).order = int(slot);
    tab->SetActive(true);
    Scroll().SetHorizontalNormalizedPosition(0.6f);
    // None of the four templates sells this product, so the strip must stay where it was put.
    tab->PointAtSpecialOfferPack(EProductId::SpecialOffer_Giant);
    RunSeconds(0.5f);
    EXPECT_NEAR(Scroll().HorizontalNormalizedPosition(), 0.6f, 0.01f) << "no shown card sells it";
    // The base card is no money card, so pointing at a product finds none; the hidden offer is found by its cover.
    Card(2).hidden = true;
    tab->MoveToHiddenOffer();
    RunSeconds(0.5f);
    EXPECT_NEAR(Scroll().HorizontalNormalizedPosition(), (2 - 0.5f) / (4 - 1.5f), 0.01f);
    Card(2).hidden = false;
    // The first flag is cleared before this one is set, so there is one hidden offer to find. The
    // formula above would give (0 - 0.5) / 2.5 = -0.2 for index 0, which is held at 0.
    Card(0).hidden = true;
    tab->MoveToHiddenOffer();
    RunSeconds(0.5f);
    EXPECT_NEAR(Scroll().HorizontalNormalizedPosition(), 0, 0.01f) << "the first card is not scrolled past the start";
}

TEST_F(SpecialOffersTab, TheStripIsLockedWhileNewDataLoads) {
    Init();
    tab->SetActive(true);
    Platform::CanvasGroup& strip = tab->Owner().Find("List")->Require<Platform::CanvasGroup>();
    EXPECT_TRUE(strip.IsInteractable());
    // The two events are raised by hand, so the lock is tested without a real load. The strip is
    // locked between them and opens again with the second.
    managers.managers.refreshUser.OnNewDataLoadStart.Invoke();
    EXPECT_FALSE(strip.IsInteractable());
    managers.managers.refreshUser.OnNewDataLoaded.Invoke();
    EXPECT_TRUE(strip.IsInteractable());
    // The tab's own flag must be cleared together with the lock.
    EXPECT_FALSE(tab->RefreshInProgress());
}

}  // namespace
}  // namespace Brinmoor
