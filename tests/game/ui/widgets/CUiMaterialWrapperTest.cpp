/*
 * Checks the parts of a material widget: the row of evolution stars, the background frame, the
 * masking of the pictures, and the stars on a pooled flying picture. The fixture builds one row of
 * five stars, which most tests share. In the last test the star count travels from the material
 * set on a module, through a component on the picture below it, to the row, which shows that many
 * stars and centres them.
 */
#include "game/ui/widgets/CUiMaterialWrapper.h"

#include "game/ui/widgets/CMultiImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using ServerData::EMaterialId;
using ServerData::ESpecialItemType;

class CUiMaterialWrapperTest : public Testing::StageTest {
protected:
    CUiMaterialWrapperTest() {
        for (int i = 0; i < 5; ++i) {
            Platform::Node& star = Platform::Node::Create("Star", &row.Owner());
            // The height differs from zero so that the tests can tell whether placing a star
            // changes more than its x.
            Platform::RectTransform::Of(star).SetAnchoredPosition({0, -30});
            CUiMaterialWrapperEvolutionGraphicsStar& made = star.Add<CUiMaterialWrapperEvolutionGraphicsStar>();
            made.wrapper = &star;
            row.starGraphics.push_back(&made);
        }
        // The distance between neighbouring stars, from which all expected places below follow.
        row.starsOffset = 12;
        row.Init();
    }

    // Takes the first material the static config lists for a kind, so the tests name no particular
    // one; the list must not be empty.
    static EMaterialId First(ESpecialItemType type) {
        return ServerData::CConfigStatic::Materials().GetSpecialMaterials(type).front()->MaterialId;
    }

    /// The places of the stars that show, left to right.
    std::vector<float> Shown() const {
        std::vector<float> places;
        for (const auto& star : row.starGraphics)
            if (star->Owner().IsActiveSelf()) {
                places.push_back(Platform::RectTransform::Of(star->Owner()).AnchoredPosition().x);
                EXPECT_FLOAT_EQ(Platform::RectTransform::Of(star->Owner()).AnchoredPosition().y, -30);
            }
        return places;
    }

    // Made before the constructor's body runs, which hangs the stars under it.
    CUiMaterialWrapperEvolutionGraphics& row = Make<CUiMaterialWrapperEvolutionGraphics>();
};

TEST_F(CUiMaterialWrapperTest, StarsStayCentredUnderTheIcon) {
    EXPECT_TRUE(Shown().empty());
    row.SetStarsToShow(3);
    // The first star stands at minus half the row's width: three stars span 2 x 12 = 24 and start
    // at -12, four span 36 and start at -18.
    EXPECT_EQ(Shown(), (std::vector<float>{-12, 0, 12}));
    row.SetStarsToShow(4);
    EXPECT_EQ(Shown(), (std::vector<float>{-18, -6, 6, 18}));
    row.SetStarsToShow(5);
    // Going from five stars down to two must hide three and also move the two that stay.
    row.SetStarsToShow(2);
    EXPECT_EQ(Shown(), (std::vector<float>{-6, 6}));

    Testing::LogCapture log;
    // A count beyond the five stars gives position 0 and an error in the log, not a place outside
    // the row.
    EXPECT_EQ(row.FirstStarPosition(6), 0);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("more than 5 stars")));
}

TEST_F(CUiMaterialWrapperTest, TheFrameFollowsTheKindOfMaterial) {
    using Bg = CUiMaterialWrapperBg;
    EXPECT_EQ(Bg::BackgroundOf(EMaterialId::Coal), Bg::EMaterialBgTypeIndex::Classic);
    EXPECT_EQ(Bg::BackgroundOf(First(ESpecialItemType::Evolution)), Bg::EMaterialBgTypeIndex::Evolution);
    EXPECT_EQ(Bg::BackgroundOf(First(ESpecialItemType::VehicleRepairItem)), Bg::EMaterialBgTypeIndex::SpecialItem);

    // Without a multi-image the widget has no frame, and ignores changes to it.
    Bg none;
    none.InitDeactivatedState();
    EXPECT_TRUE(none.deactivated);
    none.Set(EMaterialId::Coal);
    // The material passed to Set was not stored, although the deactivated flag above was.
    EXPECT_EQ(none.currentMaterial, EMaterialId::None);
}

TEST_F(CUiMaterialWrapperTest, MaskingReachesThePictureAndEveryStar) {
    for (const auto& star : row.starGraphics) {
        star->Owner().Add<Platform::Image>();
        // The multi-image shares the star's node with the Image, whose maskable flag is what the
        // checks below read.
        star->startGraphics = &star->Owner().Add<CMultiImage>();
        star->startGraphics->Init();
    }
    Platform::Node& node = Platform::Node::Create("Material");
    CUiMaterialWrapper& wrapper = node.Add<CUiMaterialWrapper>();
    wrapper.icon.imageIcon = &Platform::Node::Create("Icon", &node).Add<Platform::Image>();
    // The row is not a child of the wrapper's node, so masking reaches the stars through this
    // pointer and not through the scene tree.
    wrapper.evolutionGraphics = &row;
    wrapper.SetMaskableGraphic(false);
    EXPECT_FALSE(wrapper.icon.imageIcon->IsMaskable());
    for (const auto& star : row.starGraphics)
        EXPECT_FALSE(star->Owner().Require<Platform::Image>().IsMaskable());
    wrapper.SetMaskableGraphic(true);
    EXPECT_TRUE(row.starGraphics[4]->Owner().Require<Platform::Image>().IsMaskable());
}

TEST_F(CUiMaterialWrapperTest, AFlyingPictureShowsTheStarsOfItsModule) {
    Platform::Node& moduleNode = Platform::Node::Create("Module");
    CUiSheetParticleModulePooled& module = moduleNode.Add<CUiSheetParticleModulePooled>();
    Platform::Node& picture = row.Owner();
    // The picture is switched off before it moves under the module, and comes on again once the
    // module has its material. The count is taken up on activation, so it has to be known by then.
    picture.SetActive(false);
    picture.SetParent(&moduleNode);
    auto& responsive = picture.Add<CUiMaterialWrapperEvolutionGraphicsResponsive>();
    module.SetEvolutionStarsToShow(First(ESpecialItemType::Evolution));
    // With a count of zero the comparison below would hold even if no star were ever shown.
    ASSERT_GT(module.StarCountToShow(), 0);

    picture.SetActive(true);
    EXPECT_TRUE(responsive.notifierExists());
    EXPECT_EQ(static_cast<int>(Shown().size()), module.StarCountToShow());
    // Handed back and used for a plain material, it shows none.
    picture.SetActive(false);
    // The material changes while the picture is off; the next activation has to replace the old
    // count with none.
    module.SetEvolutionStarsToShow(EMaterialId::Coal);
    picture.SetActive(true);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace Brinmoor
