#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "tests/support/content/ContentTest.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;

/// A gallery page stands alone, without the game that would fill its presentation tables and bind their links.
class GalleryPagesTest : public Testing::ContentTest {
protected:
    Node& Open(const std::string& page) {
        Assets::Current().OpenForScene(page);
        Node& top = LoadScene(page).Top();
        RunFrames();
        return top;
    }
    /// The same picture of the built-in atlas: a linked sprite loads apart from the one that the page names.
    static bool SamePicture(const std::shared_ptr<Sprite>& shown, const std::shared_ptr<Sprite>& expected) {
        return shown && expected && shown->Uv().position == expected->Uv().position &&
               shown->Uv().size == expected->Uv().size;
    }
};

TEST_F(GalleryPagesTest, TheRarityFlagsOfThePiecesPageAreThePicturesThatTheTablesLink) {
    Node& top = Open("pieces");
    const std::shared_ptr<Sprite>& upright = top.Find("Interface/Rarity/Upright")->Require<Image>().GetSprite();
    const std::shared_ptr<Sprite>& across = top.Find("Interface/Rarity/Across")->Require<Image>().GetSprite();
    EXPECT_TRUE(SamePicture(upright, Load<Sprite>("RarityFlagCommon"))) << "a white box without its flag";
    EXPECT_TRUE(SamePicture(across, Load<Sprite>("RarityRibbonCommon")));
}

TEST_F(GalleryPagesTest, TheControlsPageShowsEachMaterialAndTheCrateInTheirOwnPictures) {
    Node& top = Open("controls");
    const auto shown = [&](std::string_view path) { return top.Find(path)->Require<Image>().GetSprite(); };
    // The tables have one size of a material's picture, and the icon asks for a larger one.
    EXPECT_TRUE(SamePicture(shown("Interface/Materials/Icons/Coal/Frame/Icon"), Load<Sprite>("Coal")));
    EXPECT_TRUE(SamePicture(shown("Interface/Materials/Icons/Engine/Frame/Icon"), Load<Sprite>("PlaneEngine5")));
    // A crate shows its own chest, whatever picture the page gave it first.
    EXPECT_TRUE(SamePicture(shown("Interface/CrateReward/Item/Icon"), Load<Sprite>("VehicleBox")));
}

}  // namespace
}  // namespace Tools
