/// The compensation's showcase on a card template written here: cards are cloned as the entries need them and kept,
/// each shows its amount, and with the weekend's bonus the amount before it and the bonus's part on the badge.
#include "game/crates/ui/CMenuShowcaseScrewCompensation.h"

#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using namespace ServerData;

// Runs the compensation menu on a small prefab written as text, with one inactive card as the
// template for the clones. The constructor makes the menu, injects it and creates the first cards,
// so each test starts with cards ready but hidden. One test follows the number of cards through
// filling, updating, releasing and filling again; the other updates a single card directly to
// check how its amount is split.
class CMenuShowcaseScrewCompensationTest : public Testing::StageTest {
protected:
    CMenuShowcaseScrewCompensationTest() {
        // Paths in a component are looked up from the node that carries it: the menu finds its
        // template at Cards/Card, while the card finds Amount and Rarity among its own children.
        const Node& prefab = assets.AddPrefab("Showcase", R"({"RectTransform": {},
            "CMenuShowcaseScrewCompensation": {"screwCompensationTemplate": "Cards/Card", "claimButton": "Claim",
                                               "claimCanvas": "Claim", "moneyText": {"text": "Claim/Price"}},
            "children": {"Claim": {"RectTransform": {}, "Button": {}, "CanvasGroup": {}, "CCrateOpeningBuyCanvas": {},
                                   "children": {"Price": {"RectTransform": {}, "Text": {}}}},
                "Cards": {"RectTransform": {}, "children": {
                "Card": {"RectTransform": {}, "active": false,
                    "CScrewCompensation": {"rewardName": {"text": "Amount"}, "rarityText": {"text": "Rarity"},
                                           "miniEvent": "Bonus"},
                    "children": {
                        "Amount": {"RectTransform": {}, "Text": {}},
                        "Rarity": {"RectTransform": {}, "Text": {}},
                        "Bonus": {"RectTransform": {}, "CanvasGroup": {},
                                  "CScrewCompensationMiniEvent": {"labelValue": {"text": "Value"}},
                                  "children": {"Value": {"RectTransform": {}, "Text": {}}}}}}}}}})");
        menu = &Instantiate(prefab).Require<CMenuShowcaseScrewCompensation>();
        menu->Construct(container);
        // The cards are cloned before any data arrives, and the first test counts two of them, all
        // inactive.
        menu->CreateCompensationGraphics(CMenuShowcaseScrewCompensation::InitSize);
    }

    // Counts the cards by their own active flag, so hiding a parent would not change the result.
    size_t ActiveCards() const {
        size_t active = 0;
        for (size_t i = 0; i < menu->CardCount(); ++i)
            active += menu->Card(i).Owner().IsActiveSelf() ? 1 : 0;
        return active;
    }

    // The members are initialised before the constructor's body runs, so the assets are installed
    // by the time it adds the prefab.
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    Container container;
    CMenuShowcaseScrewCompensation* menu = nullptr;
};

TEST_F(CMenuShowcaseScrewCompensationTest, CardsAreClonedAsNeededKeptAndShowTheirAmounts) {
    EXPECT_EQ(menu->CardCount(), 2u);
    EXPECT_EQ(ActiveCards(), 0u);
    // Three entries against two ready cards, so exactly one more has to be cloned.
    const std::vector<SCurrency> three{
        {ECurrency::CommonScrew, 30}, {ECurrency::RareScrew, 12}, {ECurrency::EpicScrew, 4}};
    menu->InitScrewData(three);
    EXPECT_EQ(menu->CardCount(), 3u) << "one more for the third entry";
    EXPECT_EQ(ActiveCards(), 3u);
    EXPECT_EQ(menu->Card(0).Amount(), "30");
    EXPECT_EQ(menu->Card(2).Amount(), "4");
    EXPECT_EQ(menu->Card(0).Badge(), std::nullopt) << "without the weekend's bonus";

    // Updated in place with fewer entries, the extra card stays until the menu closes.
    menu->InitScrewData(std::vector<SCurrency>{{ECurrency::UncommonScrew, 8}});
    // One entry rewrites the first card only: the other two stay active, and the count does not
    // shrink.
    EXPECT_EQ(menu->CardCount(), 3u);
    EXPECT_EQ(ActiveCards(), 3u);
    EXPECT_EQ(menu->Card(0).Amount(), "8");
    menu->Release();
    EXPECT_EQ(ActiveCards(), 0u);
    menu->InitScrewData(three);
    // Release hides the cards but keeps them, so the same three entries need no new clone.
    EXPECT_EQ(menu->CardCount(), 3u) << "reused";
}

// The amount already includes the bonus, so it is divided by one plus the bonus: 30 / 1.5 gives 20
// and leaves 10 for the badge. With 5 / 2 = 2.5 the shown part rounds up to 3 and the badge takes
// the remaining 2, so the two parts add up to the whole.
TEST_F(CMenuShowcaseScrewCompensationTest, TheWeekendsBonusSplitsTheAmountOntoTheBadge) {
    struct SCase {
        int amount;
        std::optional<float> bonus;
        std::string shown;
        std::optional<std::string> badge;
    };
    for (const SCase& check : {SCase{30, 0.5f, "20", "+10"}, SCase{5, 1.0f, "3", "+2"}, SCase{30, {}, "30", {}}}) {
        // All cases share one card, so the last one, without a bonus, also checks that the badge
        // of the case before is cleared.
        CScrewCompensation& card = menu->Card(0);
        card.UpdateScrew(check.amount, ERarity::Common, ECurrency::CommonScrew, check.bonus);
        EXPECT_EQ(card.Amount(), check.shown) << check.amount;
        EXPECT_EQ(card.Badge(), check.badge) << check.amount;
    }
}

}  // namespace
}  // namespace Brinmoor
