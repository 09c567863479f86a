/*
 * Checks a sticker that shows a value multiplier as a percentage, given either directly or through
 * a store product's relative value. Visibility goes through the alpha of a canvas group on the
 * sticker's node, so a test that needs it adds the group before Init. A product with no worth to
 * show, or a missing group, must end in exactly one logged error.
 */
#include "game/ui/widgets/CValueMultiplierSticker.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using ServerData::EProductId;

class CValueMultiplierStickerTest : public Testing::StageTest {
protected:
    CValueMultiplierStickerTest() { sticker.valueText = &node.Add<Platform::Text>(); }

    // Declared before the sticker, whose initialiser uses it; members are set up in this order.
    Platform::Node& node = Platform::Node::Create("Sticker");
    CValueMultiplierSticker& sticker = node.Add<CValueMultiplierSticker>();
};

TEST_F(CValueMultiplierStickerTest, ShowsTheWorthAsAPercentage) {
    node.Add<Platform::CanvasGroup>();
    sticker.Init();
    sticker.Set(1.5f);
    EXPECT_EQ(sticker.valueText->GetText(), "150%");
    EXPECT_EQ(node.Get<Platform::CanvasGroup>()->Alpha(), 1);

    // The expected text is worked out from the configuration itself, so a changed pack value does
    // not break the test.
    const auto& sortiment = ServerData::CConfigStatic::StoreSortiment();
    const auto* pack = sortiment.GetProduct<ServerData::CProductStore>(EProductId::BigGoldPack);
    ASSERT_TRUE(pack);
    sticker.Set(EProductId::BigGoldPack);
    EXPECT_EQ(sticker.valueText->GetText(),
              std::to_string(static_cast<int>(std::lround(pack->relativeValue * 100))) + "%");

    // A crate bought with the game's own currencies has no worth to show: it is logged, and the sticker hides.
    ASSERT_TRUE(sortiment.GetProduct(EProductId::VehicleBoxHard));
    Testing::LogCapture log;
    sticker.Set(EProductId::VehicleBoxHard);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Store product VehicleBoxHard not found")));
    EXPECT_EQ(node.Get<Platform::CanvasGroup>()->Alpha(), 0);
}

TEST_F(CValueMultiplierStickerTest, HidingWithoutACanvasGroupIsLogged) {
    sticker.Init();
    // Opened after Init, so only what SetVisible logs is counted.
    Testing::LogCapture log;
    sticker.SetVisible(false);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Value sticker not initialized")));
}

}  // namespace
}  // namespace Brinmoor
