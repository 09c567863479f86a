/// The destroy menu's buttons without the menu: which are offered for a stock, how they look, and how much the one
/// that destroys "up to" its amount takes.
#include "game/production/ui/destroy/CMenuDestroyMaterial.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <fmt/format.h>

#include <type_traits>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::EMaterialId;

// Each case gets a fresh button from an inline prefab, is repainted with a stock, and is then read
// back through its state, alpha, label and amount. Make runs Init before any Repaint, so the
// amount is in place when the stock arrives. The plain button and the "up to" one share this path
// and differ only in the component named in the prefab and the fields added to it.
class DestroyMaterialButtons : public ::Testing::StageTest {
protected:
    template <class T>
    T& Make(int amount, std::string_view extra = "") {
        // The doubled braces are literal JSON braces for fmt. `extra` lands inside the component's
        // object straight after its last field, so text passed there has to begin with a comma.
        Node& original = assets.AddPrefab(fmt::format("Button{}", ++made),
                                          fmt::format(R"({{"RectTransform": {{}}, "CanvasGroup": {{}}, "Button": {{}},
                "{0}": {{"text": "Label", "multiTint": "."{1}}},
                "children": {{"Label": {{"RectTransform": {{}}, "Text": {{}}}}}}}})",
                                                      std::is_same_v<T, CMenuDestroyMaterialButtonSpecial>
                                                          ? "CMenuDestroyMaterialButtonSpecial"
                                                          : "CMenuDestroyMaterialButton",
                                                      extra));
        T& button = Instantiate(original).template Require<T>();
        button.Init(amount, nullptr);
        return button;
    }

    static float Alpha(const Component& button) { return button.Owner().Require<CanvasGroup>().Alpha(); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Numbers the prefabs, so that the cases looped over within one test register Button1, Button2
    // and so on instead of one name repeatedly.
    int made = 0;
};

TEST_F(DestroyMaterialButtons, AButtonIsOfferedWhileTheStockHoldsItsAmount) {
    struct Case {
        int amount;
        int stock;
        bool offered;
    };
    // At a stock of 24, one and ten are offered and 25 and 100 dimmed.
    const Case cases[] = {{1, 24, true},    {10, 24, true}, {25, 24, false},
                          {100, 24, false}, {25, 25, true}, {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", c.amount, c.stock));
        auto& button = Make<CMenuDestroyMaterialButton>(c.amount);
        button.Repaint(c.stock, EMaterialId::Coal);
        EXPECT_EQ(button.IsInteractable(), c.offered);
        EXPECT_EQ(button.Owner().Require<Button>().IsInteractable(), c.offered) << "a dimmed button takes no tap";
        // Dimming is read from the CanvasGroup on the button's own node, separately from the two
        // interactable flags above.
        EXPECT_FLOAT_EQ(Alpha(button), c.offered ? 1.0f : CMenuDestroyMaterialButton::DimmedAlpha);
        EXPECT_EQ(button.Label(), fmt::format("-{}", c.amount));
    }
}

// The amount taken is the smaller of the stock and 100, but only while the stock is above the
// minimum: 37 gives 37 and 250 gives 100. The minimum itself is not enough, so 10 is refused, and
// a refused button goes back to its full 100.
TEST_F(DestroyMaterialButtons, TheUpToButtonTakesWhatIsLeftAboveItsMinimum) {
    struct Case {
        int stock;
        bool offered;
        int destroys;
    };
    // Up to 100, once more than 10 are held.
    const Case cases[] = {{250, true, 100}, {37, true, 37}, {11, true, 11}, {10, false, 100}, {0, false, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        auto& button = Make<CMenuDestroyMaterialButtonSpecial>(100, R"(, "minMaterialAmount": 10)");
        button.Repaint(c.stock, EMaterialId::Coal);
        EXPECT_EQ(button.IsInteractable(), c.offered);
        EXPECT_EQ(button.NextAmount(), c.destroys);
        // The label follows the amount of the next tap, not the one given to Init: a stock of 37
        // reads "-37".
        EXPECT_EQ(button.Label(), fmt::format("-{}", c.destroys));
    }
}

}  // namespace
}  // namespace Brinmoor
