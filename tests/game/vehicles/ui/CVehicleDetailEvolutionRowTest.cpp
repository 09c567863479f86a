/// A row of the evolution panel: its value beside the bonus, or alone in the middle in a larger size, and the bonus
/// that slides and fades out and in when an arrow is pressed.
#include "game/vehicles/ui/evolution/CVehicleDetailEvolutionParts.h"
#include "platform/scene/Node.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Stage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using Platform::RectTransform;
using Platform::Vec2;

// Builds one row from an inline prefab. The places 100 and 300 and the sizes 38 and 44 in it are
// the numbers that the tests expect, so they change together.
class EvolutionRow : public Testing::StageTest {
protected:
    EvolutionRow() : assets(Testing::InlineAssets::Install()) {
        row = &Platform::Instantiate(assets
                                         .AddPrefab("Row", R"({
            "RectTransform": {},
            "CVehicleDetailEvolutionRowTemplate": {"rowId": "Capacity", "actualValue": "Actual", "bonusValue": "Bonus",
                "defaultActualValueFontSize": 38, "centeredActualValueFontSize": 44},
            "children": {
                "Actual": {"RectTransform": {"at": [100, 0]}, "Text": {}},
                "Bonus": {"RectTransform": {"at": [300, 0]}, "Text": {}}}})")
                                         .Require<CVehicleDetailEvolutionRowTemplate>());
        // Init comes after the prefab is instantiated, when the Actual and Bonus children named in
        // its fields exist.
        row->Init();
    }

    Platform::Node& Child(std::string_view name) const { return *row->Owner().Find(name); }
    Vec2 At(std::string_view name) const { return RectTransform::Of(Child(name)).AnchoredPosition(); }
    float Size(std::string_view name) const { return Child(name).Require<Platform::Text>().style.size; }

    Testing::InlineAssets& assets;
    CVehicleDetailEvolutionRowTemplate* row = nullptr;
};

TEST_F(EvolutionRow, AValueWithoutABonusStandsAloneInTheMiddle) {
    row->Set(40, 12);
    EXPECT_EQ(row->ActualText(), "40");
    EXPECT_EQ(row->BonusText(), "+12");
    EXPECT_TRUE(row->BonusShown());
    EXPECT_EQ(At("Actual"), Vec2(100, 0));
    EXPECT_FLOAT_EQ(Size("Actual"), 38);

    row->Set(52, 0);
    EXPECT_FALSE(row->BonusShown());
    // The middle lies between the two places in the prefab: 100 + (300 - 100) / 2 = 200.
    EXPECT_EQ(At("Actual"), Vec2(200, 0)) << "half way to the bonus";
    EXPECT_FLOAT_EQ(Size("Actual"), 44);

    // Fractional values are shown as percentages and whole ones as plain counts. A bonus that
    // returns also brings the value back from 200 to 100.
    row->Set(1.5, -0.25);
    EXPECT_EQ(row->ActualText(), "1.5%");
    EXPECT_EQ(row->BonusText(), "-0.25%");
    EXPECT_TRUE(row->BonusShown());
    EXPECT_EQ(At("Actual"), Vec2(100, 0));
    // The zero is written as 0.0 to keep both arguments fractional, as in the percentage case
    // above.
    row->Set(1.25, 0.0);
    EXPECT_FALSE(row->BonusShown());
}

TEST_F(EvolutionRow, AnArrowSlidesTheBonusOutByItsSideAndBackWithTheNewValues) {
    row->Set(40, 12);
    for (const bool left : {true, false}) {
        int set = 0;
        // The callback runs twice in one fade, so it must give the same row when repeated. It also
        // refers to a counter local to this pass, so the fade has to end before the pass does.
        row->DoFadeOutAndIn(left, [this, &set] {
            ++set;
            row->Set(40, 20);
        });
        RunSeconds(0.25f);
        EXPECT_EQ(row->BonusText(), "+12") << "the old bonus leaves first";
        // Multiplying by -1 turns the comparison round for the right arrow: left expects x < 300,
        // right expects -x < -300, which is x > 300.
        EXPECT_LT(At("Bonus").x * (left ? 1 : -1), 300 * (left ? 1 : -1)) << "towards the arrow's side";
        RunSeconds(0.5f);
        EXPECT_EQ(row->BonusText(), "+20");
        EXPECT_EQ(At("Bonus"), Vec2(300, 0)) << "back in its place as it fades in";
        RunSeconds(0.5f);
        EXPECT_FALSE(row->IsFading());
        EXPECT_EQ(set, 2) << "once half way and once at the end";
        EXPECT_FLOAT_EQ(Child("Bonus").Require<Platform::Text>().GetColor().a, 1);
        // Puts the old bonus back, so the pass for the other arrow starts from "+12" too.
        row->Set(40, 12);
    }
}

TEST_F(EvolutionRow, ASecondArrowEndsTheFirstFadeWithItsValues) {
    row->Set(40, 12);
    row->DoFadeOutAndIn(false, [this] { row->Set(40, 20); });
    RunSeconds(0.2f);
    // At 0.2 seconds the first fade has not yet swapped its values. Starting another one finishes
    // it on the spot, calling its callback and putting the bonus back at 300, so its values are
    // not lost.
    row->DoFadeOutAndIn(false, [this] { row->Set(40, 27); });
    EXPECT_EQ(row->BonusText(), "+20") << "the first one's values, at once";
    EXPECT_EQ(At("Bonus"), Vec2(300, 0));
    RunSeconds(1.2f);
    EXPECT_EQ(row->BonusText(), "+27");
    EXPECT_FALSE(row->IsFading());
}

}  // namespace
}  // namespace Brinmoor
