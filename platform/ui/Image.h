/// A picture in a rectangle: a sprite, drawn whole, sliced so that its rim keeps its size, or filled part way as a
/// bar or a clock hand goes; or a whole texture, such as a render target, with a uv rectangle of its own.
#pragma once

#include "platform/base/Enum.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class Mesh;

ENUM(ImageType, Simple = 0, Sliced = 1, Filled = 2);
/// `Radial` sweeps round the centre, from `fillOrigin` (0 top, 1 right, 2 bottom, 3 left).
ENUM(FillMethod, Horizontal = 0, Vertical = 1, Radial = 2);

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    /// Used where there is no sprite; a render target shows what was last drawn into it.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value, Platform::Rect uv = {{0, 0}, {1, 1}});

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    void SetType(ImageType value);

    /// Sizes the rectangle to the sprite's own size in canvas units, or the texture's in pixels.
    void SetNativeSize();
    Vec2 PreferredSize() const override;

    const Texture* MainTexture() const override;
    void Fill(UiMesh& mesh) const override;
    /// The middle of a sliced sprite that is opaque inside, the whole of such a sprite with no border, or the whole
    /// rectangle when there is neither sprite nor texture; only in the default material.
    std::optional<Platform::Rect> OpaqueArea() const override;

    ImageType type = ImageType::Simple;
    /// For `Simple`: the picture keeps its proportions, centred in the rectangle.
    bool preserveAspect = false;
    /// For `Sliced`: off leaves the middle empty, as for a frame.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// For `Horizontal`, 0 fills from the left and 1 from the right; for `Vertical`, 0 from the bottom and 1 from the
    /// top; for `Radial`, the edge it starts from.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Drawn in place of the rectangle, its bounds stretched onto the rectangle; its vertex colours tint.
    std::shared_ptr<Mesh> customMesh;

private:
    /// The part of the rectangle that the picture covers, for `preserveAspect`.
    Platform::Rect DrawnArea() const;
    void FillSimple(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const;
    void FillSliced(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const;
    /// The rims of `area` drawn sliced, left and bottom then right and top: the sprite's border, shrunk evenly where
    /// the rectangle is too small for it.
    std::pair<Vec2, Vec2> SlicedRims(const Platform::Rect& area) const;
    void FillLinear(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const;
    void FillRadial(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const;
    void FillCustom(UiMesh& mesh, const Platform::Rect& area, const Platform::Rect& uv) const;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    Platform::Rect uvRect{{0, 0}, {1, 1}};
    float fillAmount = 1;
    COMPONENT(Image, Graphic, sprite, texture, uvRect, type, preserveAspect, fillCenter, fillMethod, fillOrigin,
              fillClockwise, fillAmount, customMesh)
};

}  // namespace Platform
