/// What the contact sheets of the content's pictures share: a sheet of paper on a canvas over the built bundles, cards
/// laid out from its top left, each a picture over a coloured band and above its name, and how much of a picture its
/// subject covers.
#pragma once

#include "platform/assets/Assets.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Pixels.h"
#include "platform/render/Sprite.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Node.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/render/RenderTest.h"

#include <gmock/gmock.h>

namespace Tools {

/// A rectangle below `parent` whose top left lies `at` pixels from its parent's top left.
inline Platform::RectTransform& SheetBox(Platform::Node& parent, std::string name, Platform::Vec2 at,
                                         Platform::Vec2 size) {
    using namespace Platform;
    RectTransform& rect = RectTransform::Of(Node::Create(std::move(name), &parent));
    rect.SetAnchor(Anchor::TopLeft);
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({at.x, -at.y});
    return rect;
}

/// The share of a picture that is not clear.
inline float Coverage(const Platform::Pixels& pixels) {
    int covered = 0;
    for (int y = 0; y < pixels.size.y; ++y)
        for (int x = 0; x < pixels.size.x; ++x)
            covered += pixels.At({x, y}).a > 0.5f;
    return static_cast<float>(covered) / static_cast<float>(pixels.size.x * pixels.size.y);
}

/// The triangles of a model and everything below it.
inline int TrianglesOf(Platform::Node& model) {
    int count = 0;
    for (const Platform::MeshRenderer* renderer : model.GetAllInChildren<Platform::MeshRenderer>())
        count += renderer->mesh->TriangleCount();
    return count;
}

/// How the cards of a sheet are laid out.
struct SSheetLook {
    int columns = 12;
    Platform::Vec2 cell{200, 236}, picture{200, 200};
    /// The height of the coloured band below the picture.
    float band = 6;
    /// The name's largest and smallest size: a long name shrinks to fit its card.
    float nameSize = 18, nameLeast = 11;
};

/// A sheet of cards over the bundles that hold their pictures.
class ContactSheetTest : public Testing::RenderTest {
protected:
    ContactSheetTest(Platform::Int2 size, std::initializer_list<std::string_view> bundles, SSheetLook look = {})
        : RenderTest(size), look(look) {
        using namespace Platform;
        stage.Get<BackgroundWork>().awaited = true;
        for (const std::string_view bundle : bundles)
            assets.Open(std::string(bundle));
        canvasNode.Add<Canvas>();
        Box("Paper", {0, 0}, Vec2(size)).Owner().Add<Image>().SetColor(Color::Parse("#F6F1E7").value());
    }

    /// The sheet's size for `rows` rows of cards.
    static Platform::Int2 SheetSize(const SSheetLook& look, int rows) {
        return {look.columns * static_cast<int>(look.cell.x), rows * static_cast<int>(look.cell.y)};
    }
    static int RowsFor(const SSheetLook& look, size_t cards) {
        return (static_cast<int>(cards) + look.columns - 1) / look.columns;
    }
    /// The top left of the card at `index` of the rows that start at `firstRow`.
    Platform::Vec2 CardAt(size_t index, int firstRow = 0) const {
        const int column = static_cast<int>(index) % look.columns,
                  row = firstRow + static_cast<int>(index) / look.columns;
        return {static_cast<float>(column) * look.cell.x, static_cast<float>(row) * look.cell.y};
    }

    Platform::RectTransform& Box(std::string name, Platform::Vec2 at, Platform::Vec2 size,
                                 Platform::Node* parent = nullptr) {
        return SheetBox(parent ? *parent : canvasNode, std::move(name), at, size);
    }

    /// A card named `name` with the sprite of that name over a band of `bandColor` and above `label`.
    void AddCard(const std::string& name, std::string label, Platform::Color bandColor, Platform::Vec2 at) {
        using namespace Platform;
        Node& card = Box(name, at, look.cell).Owner();
        card.Add<Image>().SetColor(Color::Parse("#FFFFFF").value());
        Box("Band", {0, look.picture.y}, {look.cell.x, look.band}, &card).Owner().Add<Image>().SetColor(bandColor);
        Image& image = Box("Picture", {0, 0}, look.picture, &card).Owner().Add<Image>();
        image.preserveAspect = true;
        image.SetSprite(assets.Find<Sprite>(name));
        EXPECT_TRUE(image.GetSprite()) << name;
        const float top = look.picture.y + look.band;
        Text& text = Box("Name", {4, top}, {look.cell.x - 8, look.cell.y - top}, &card).Owner().Add<Text>();
        text.style = {.font = assets.Find<Font>("lato-bold"),
                      .size = look.nameSize,
                      .horizontal = HorizontalAlignment::Center,
                      .vertical = VerticalAlignment::Middle,
                      .autoSize = true,
                      .minSize = look.nameLeast,
                      .maxSize = look.nameSize};
        text.SetColor(Color::Parse("#1F3A56").value());
        text.SetText(std::move(label));
    }

    /// Draws the sheet, which BRINMOOR_SHOTS keeps for a person to judge, and checks that the cards of its last row are
    /// drawn too: the band of the last card shows its colour.
    void DrawAndCheckLastCard(Platform::Color lastBand) {
        using namespace Platform;
        RunFrames(2);
        const Pixels sheet = Shot();
        Node& last = *canvasNode.Children().back();
        const std::array<Vec3, 4> corners = RectTransform::Of(*last.Find("Band")).WorldCorners();
        EXPECT_THAT(sheet.At(Int2(glm::mix(Vec2(corners[0]), Vec2(corners[2]), 0.5f))),
                    Testing::IsColor(lastBand, 0.05f));
    }

    const SSheetLook look;
    Platform::Assets& assets = Platform::Assets::Install();
    Platform::Node& canvasNode = Platform::Node::Create("Canvas");
};

}  // namespace Tools
