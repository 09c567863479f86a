/// The build-building menu's figures: a row widens its labels by the number's digits, and a support building shows
/// its bonus alone.
#include "game/city/ui/build/CMenuBuildBuilding.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using Platform::Node;
using Platform::RectTransform;
using ServerData::ECityBuildingType;

class CMenuBuildBuildingRowTest : public ::Testing::StageTest {
protected:
    CMenuBuildBuildingRowTest() {
        auto& assets = ::Testing::InlineAssets::Install();
        const Node& prefab = assets.AddPrefab("Row", R"({"RectTransform": {},
            "CMenuBuildBuildingInfoRow": {"reward": "Population", "countText": "Count", "bonusText": "Bonus"},
            "children": {
                "Count": {"RectTransform": {"size": [40, 48]}, "Text": {}},
                "Bonus": {"RectTransform": {"size": [30, 48]}, "Text": {}}}})");
        row = &Platform::Instantiate(prefab).Require<CMenuBuildBuildingInfoRow>();
        row->Init();
    }

    float Width(const char* label) const { return row->Owner().Find(label)->Require<RectTransform>().SizeDelta().x; }
    std::string Shown(const char* label) const { return row->Owner().Find(label)->Require<Platform::Text>().GetText(); }

    CMenuBuildBuildingInfoRow* row = nullptr;
};

TEST(CMenuBuildBuildingInfoRowDigits, CountTheDigitsBeyondTheFirst) {
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1, 0}, {9, 0}, {10, 1}, {99, 1}, {150, 2}, {1000, 3}};
    for (const auto& [value, digits] : cases)
        EXPECT_EQ(CMenuBuildBuildingInfoRow::ExtraDigits(value), digits) << value;
}

TEST_F(CMenuBuildBuildingRowTest, LabelsWidenByTheirDigitsFromTheirOwnWidth) {
    row->SetCount(150, 0, ECityBuildingType::Economy);
    EXPECT_FLOAT_EQ(Width("Count"), 40 + 2 * CMenuBuildBuildingInfoRow::NumberWidth);
    EXPECT_FLOAT_EQ(Width("Bonus"), 30 + 1 * CMenuBuildBuildingInfoRow::NumberWidth);
    EXPECT_EQ(Shown("Count"), "150");
    EXPECT_EQ(Shown("Bonus"), "+0");

    // Smaller again: from the default widths, not from the last ones.
    row->SetCount(3, 12, ECityBuildingType::Economy);
    EXPECT_FLOAT_EQ(Width("Count"), 40);
    EXPECT_FLOAT_EQ(Width("Bonus"), 30 + 2 * CMenuBuildBuildingInfoRow::NumberWidth);
}

TEST_F(CMenuBuildBuildingRowTest, ASupportBuildingShowsItsBonusAlone) {
    row->SetCount(7, 12, ECityBuildingType::Support);
    EXPECT_EQ(Shown("Count"), "");
    EXPECT_EQ(Shown("Bonus"), "+12");
}

}  // namespace
}  // namespace Brinmoor
