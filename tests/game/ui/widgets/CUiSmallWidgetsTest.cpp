/*
 * Checks several small, unrelated interface widgets, each with the few nodes it needs: covering a
 * parent with a picture, choosing a tint by index, showing a rarity icon, tinting a group of
 * pictures together, and writing a second set of texture coordinates. The scene widgets are built
 * by hand, with their fields filled in before Init where the test calls it. Results are read from
 * the images, nodes or meshes that the widgets change.
 */
#include "game/ui/widgets/CUiSmallWidgets.h"

#include "platform/render/Pixels.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

TEST(CUiScaleImageToFullscreenTest, CoversTheParentKeepingTheProportions) {
    struct Case {
        Platform::Vec2 parent, sprite, cover;
    };
    // The larger of the two scales wins, so the parent is covered with no gap. For the strip they
    // are 1024 / 200 = 5.12 and 768 / 50 = 15.36, and 200 * 15.36 = 3072.
    const Case cases[] = {
        {{1920, 1080}, {100, 100}, {1920, 1920}},  // wider than high: the width decides
        {{1080, 1920}, {100, 100}, {1920, 1920}},  // higher than wide: the height decides
        {{1920, 1080}, {16, 9}, {1920, 1080}},     // the same shape fits exactly
        {{1024, 768}, {200, 50}, {3072, 768}},     // a long strip reaches past both sides
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUiScaleImageToFullscreen::CoverSize(c.parent, c.sprite), c.cover);
}

class CUiSmallWidgetsTest : public Testing::StageTest {};

TEST_F(CUiSmallWidgetsTest, ATintSwapperTakesTheColourOfItsIndex) {
    Platform::Node& node = Platform::Node::Create("Tinted");
    Platform::Image& image = node.Add<Platform::Image>();
    CUiTintSwapper& swapper = node.Add<CUiTintSwapper>();
    swapper.tints = {Platform::Color::white, Platform::Color::black};
    swapper.Init();
    swapper.SetTint(1);
    EXPECT_EQ(image.GetColor(), Platform::Color::black);
    // Only indices 0 and 1 exist. An index past the end is ignored and the last tint stays.
    swapper.SetTint(7);
    EXPECT_EQ(image.GetColor(), Platform::Color::black);
}

TEST_F(CUiSmallWidgetsTest, ARarityOfNoneHidesTheWholeIcon) {
    Platform::Node& node = Platform::Node::Create("Rarity");
    CUiRarityIconWithBg& icon = node.Add<CUiRarityIconWithBg>();
    // No images or sprites are set and Init is not called, so None has to be dealt with without
    // them.
    icon.SetRarity(ServerData::ERarity::None, CUiRarityIconWithBg::EFlagType::Horizontal, false);
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(CUiSmallWidgetsTest, ARarityOfABoostedModelShowsTheBoostedIcon) {
    Platform::Node& node = Platform::Node::Create("Rarity");
    Platform::Image& picture = Platform::Node::Create("Icon", &node).Add<Platform::Image>();
    CUiRarityIconWithBg& icon = node.Add<CUiRarityIconWithBg>();
    icon.bgImage.image = &node.Add<Platform::Image>();
    icon.iconImage.image = &picture;
    // Each call makes a new sprite, so comparing pointers tells the base icon from the boosted
    // one.
    const auto sprite = [] {
        return std::make_shared<Platform::Sprite>(std::make_shared<Platform::Texture>(Platform::Pixels({4, 4})));
    };
    icon.baseRarityIconSprite = sprite();
    icon.boostedRarityIconSprite = sprite();
    icon.Init();
    // Boosted comes first and plain second on the same icon, so the boosted picture must also be
    // replaced again.
    for (const bool boosted : {true, false}) {
        const ServerData::CConfigStaticVehicleItem model{.IsBoosted = boosted};
        icon.SetRarity(ServerData::ERarity::Rare, CUiRarityIconWithBg::EFlagType::Horizontal, model);
        EXPECT_EQ(picture.GetSprite(), boosted ? icon.boostedRarityIconSprite : icon.baseRarityIconSprite) << boosted;
    }
}

TEST_F(CUiSmallWidgetsTest, AGraphicGroupTintsItsPicturesWithItself) {
    Platform::Node& node = Platform::Node::Create("Card");
    CGraphicGroup& group = node.Add<CGraphicGroup>();
    Platform::Image& icon = Platform::Node::Create("Icon", &node).Add<Platform::Image>();
    Platform::Image& frame = Platform::Node::Create("Frame", &node).Add<Platform::Image>();
    group.children = {&icon, &frame};
    Platform::Button& button = node.Add<Platform::Button>();
    // The button knows only the group; the icon and the frame get their tint because the group
    // hands its own on to its children list.
    button.targetGraphic = &group;
    button.SetInteractable(false);
    for (const Platform::Graphic* graphic : std::initializer_list<const Platform::Graphic*>{&group, &icon, &frame})
        EXPECT_EQ(graphic->Tint(), button.disabledTint);
    button.SetInteractable(true);
    EXPECT_EQ(icon.Tint(), button.normalTint);
}

TEST_F(CUiSmallWidgetsTest, TheSecondUvSpansASlicedPictureOrItsFill) {
    Platform::Image& image = Make<Platform::Image>();
    Platform::RectTransform::Of(image.Owner()).SetSizeDelta({300, 100});
    CUiSecondUv& secondUv = image.Owner().Add<CUiSecondUv>();
    ASSERT_EQ(secondUv.image.Get(), &image) << "it takes the picture on its node";
    // Builds the mesh afresh on every call, so it shows the image's present settings, and gathers
    // the second coordinates in vertex order.
    const auto uv1 = [&] {
        Platform::UiMesh mesh;
        image.FillModified(0, mesh);
        std::vector<Platform::Vec2> all;
        for (const Platform::UiVertex& vertex : mesh.vertices)
            all.push_back(vertex.uv1);
        return all;
    };

    image.SetFillAmount(0.25f);
    // One quad, from bottom left by way of the top to bottom right. The fill ends at 0.25 and so
    // do the coordinates: they measure the whole rectangle and are not stretched over the filled
    // part.
    EXPECT_EQ(uv1(), (std::vector<Platform::Vec2>{{0, 0}, {0, 1}, {0.25f, 1}, {0.25f, 0}}));

    const auto texture = std::make_shared<Platform::Texture>(Platform::Pixels(Platform::Int2(8)));
    image.SetSprite(std::make_shared<Platform::Sprite>(texture, Platform::SpriteRegion{.border = Platform::Vec4(2)}));
    image.type = Platform::ImageType::Sliced;
    for (const bool centre : {true, false}) {
        image.fillCenter = centre;
        const std::vector<Platform::Vec2> sliced = uv1();
        // Borders on all four sides cut the picture into nine pieces of four vertices, 36 in all;
        // without the centre there are eight pieces and 32.
        ASSERT_EQ(sliced.size(), centre ? 36u : 32u);
        EXPECT_EQ(sliced.front(), Platform::Vec2(0, 0));
        EXPECT_EQ(sliced[sliced.size() - 2], Platform::Vec2(1, 1)) << "the top right corner of the last piece";
        // The second vertex is the top left of the bottom left piece, at the border's height: 2 of
        // 100 units.
        EXPECT_FLOAT_EQ(sliced[1].y, 0.02f) << "the rim's height of the whole";
    }

    secondUv.SetEnabled(false);
    // The last vertex is the bottom right of the last piece, where x is 1 while the component
    // works, so zero here shows that it no longer writes.
    EXPECT_EQ(uv1().back(), Platform::Vec2(0, 0));
}

}  // namespace
}  // namespace Brinmoor
