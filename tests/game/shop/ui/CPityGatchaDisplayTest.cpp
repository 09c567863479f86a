/// The shop box's line on its pity counter: the translation is split where the legendary flag stands, the count
/// goes in the legendary colour, and a shown line follows the server's figures once.
#include "game/shop/ui/CPityGatchaDisplay.h"

#include "engine/ui/CTranslation.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using namespace ServerData;

TEST(PityGatchaText, TheTextSplitsWhereTheFlagStandsAndColoursTheCount) {
    struct SCase {
        std::string_view pattern;
        std::string first;
        std::string second;
    };
    const std::vector<SCase> cases{
        {"Legendary{0}in {1}", "Legendary", "in <color=#F2A72E><size=35>7</size></color>"},
        // The flag first: the first field is empty.
        {"{0}{1} to a legendary", "", "<color=#F2A72E><size=35>7</size></color> to a legendary"},
        // A bracket of the translation's own would split it in the wrong place; only the first two parts show.
        {"Legendary [soon]{0}in {1}", "Legendary ", "soon]"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.pattern);
        const auto [first, second] = CPityGatchaDisplay::SplitText(test.pattern, "F2A72E", 7);
        EXPECT_EQ(first, test.first);
        EXPECT_EQ(second, test.second);
    }
}

class PityGatchaDisplay : public ::Testing::StageTest {
protected:
    PityGatchaDisplay() {
        Node& prefab = assets.AddPrefab(
            "Pity", R"({"RectTransform": {}, "CPityGatchaDisplay": {"text1": "First", "text2": "Second",
            "rarityIcon": "Flag", "id": "VehicleBox"},
            "children": {"First": {"RectTransform": {}, "Text": {}},
                         "Second": {"RectTransform": {}, "Text": {}},
                         "Flag": {"RectTransform": {}, "Image": {}, "CUiRarityIconWithBg": {"bgImage": {"image": "."}, "iconImage": {"image": "Icon"}},
                                  "children": {"Icon": {"RectTransform": {}, "Image": {}}}}}})");
        display = &Instantiate(prefab).Require<CPityGatchaDisplay>();
        display->Construct(manager);
        display->Init();
    }
    std::string Count() const { return std::string(display->Owner().Find("Second")->Require<Text>().GetText()); }
    void Sync(int remaining) {
        const CPityGachaDto dto{.Records = {{ERewardId::VehicleBox, remaining}}};
        manager.Sync(&dto);
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CPlayerDataPityGatcha data{nullptr};
    CPlayerDataPityGatchaManager manager{data};
    CPityGatchaDisplay* display = nullptr;
};

TEST_F(PityGatchaDisplay, AShownLineFollowsTheServersFiguresAndAHiddenOneDoesNot) {
    EXPECT_THAT(Count(), testing::HasSubstr(">10<")) << "a box without a record";
    display->SetActive(true);
    display->SetActive(true);
    Sync(4);
    EXPECT_THAT(Count(), testing::HasSubstr(">4<"));
    display->SetActive(false);
    Sync(3);
    EXPECT_THAT(Count(), testing::HasSubstr(">4<"));
    EXPECT_FALSE(manager.OnChange.HasListeners()) << "made active twice, it was subscribed once";
}

/// Korean puts the first field further right; back in English it stands where the template put it.
TEST_F(PityGatchaDisplay, TheFirstFieldMovesForKoreanAndBack) {
    OrvelEngine::CTranslation& translation = *OrvelEngine::CTranslation::Instance();
    const std::string before = translation.CurrentLanguage();
    const RectTransform& first = RectTransform::Of(*display->Owner().Find("First"));
    const float x = first.AnchoredPosition().x;
    translation.ChangeLanguage("ko");
    EXPECT_FLOAT_EQ(first.AnchoredPosition().x, x + CPityGatchaDisplay::koreanOffsetX);
    translation.ChangeLanguage(before.empty() ? "en" : before);
    EXPECT_FLOAT_EQ(first.AnchoredPosition().x, x);
}

}  // namespace
}  // namespace Brinmoor
