/// What a canvas draws: a coloured shape within a node's rectangle. A subclass says what it looks like in `Fill`; the
/// canvas gathers the shapes of all its graphics into as few draw calls as it can, and gathers them again only after
/// something in it has changed.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Node.h"
#include "platform/ui/UiMesh.h"

#include <memory>
#include <optional>

namespace Platform {

class Canvas;
class Camera;
class RectTransform;

/// Lets a component on a graphic's node refuse some of the taps that land in its rectangle.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    /// `localPoint` is in the node's own space.
    virtual bool IsRaycastLocationValid(Vec2 localPoint) const = 0;
};

/// Lets a component on a graphic's node change the vertices that the graphic gives, before the canvas takes them.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    /// `mesh` holds what the graphic gave, in the node's own space.
    virtual void ModifyMesh(UiMesh& mesh) const = 0;
};

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

    /// Multiplies the colour without changing it, as a button does to show that it is pressed. A graphic that stands
    /// for others passes the tint on to them.
    Color Tint() const { return tint; }
    virtual void SetTint(Color value);

    /// Null stands for the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    /// What it is drawn with.
    const Material& DrawnMaterial() const;
    /// The `_MainTex` that it is drawn with; null is white.
    virtual const Texture* MainTexture() const { return nullptr; }

    RectTransform& Rect() const;
    /// The canvas that draws it, once it has been drawn; null before.
    Canvas* GetCanvas() const;

    /// Tells the canvas that `Fill` would now give another shape, or that the graphic asks another size of layouts. The
    /// setters here do so by themselves.
    void SetVerticesDirty();
    /// Tells the canvas that `Fill` would give the same shape in other colours or uvs.
    void SetColorsDirty();

    /// Whether a tap at that point of the node's own space would hit it, raycast filters included.
    bool IsHitAt(Vec2 localPoint) const;
    /// Where taps may hit it in the node's own space, before its raycast filters: its rectangle with the padding.
    Platform::Rect HitArea() const;

    /// Gives its shape in the node's own space, and in its own colour, which the canvas's groups then fade.
    virtual void Fill(UiMesh& mesh) const;
    /// What the canvas draws of a part: the filled part, changed by the enabled mesh modifiers on the node in order.
    void FillModified(int part, UiMesh& mesh) const;

    // What it draws with one material and one texture is a part. Most graphics have one; a text has one for each
    // texture that its glyphs come from.
    virtual int PartCount() const { return 1; }
    virtual void FillPart([[maybe_unused]] int part, UiMesh& mesh) const { Fill(mesh); }
    virtual const Texture* PartTexture([[maybe_unused]] int part) const { return MainTexture(); }
    virtual const Material& PartMaterial([[maybe_unused]] int part) const { return DrawnMaterial(); }
    virtual int PartPass([[maybe_unused]] int part) const { return 0; }
    /// The size it would have if left to itself, for layouts; negative for none.
    virtual Vec2 PreferredSize() const { return Vec2(-1); }
    /// Where, in the node's own space, it covers whatever lies under it with colour of full opacity, at its colour's
    /// full alpha and before tints and groups fade it; none where it cannot be sure. The canvas leaves out what such
    /// a rectangle hides wholly.
    virtual std::optional<Platform::Rect> OpaqueArea() const { return std::nullopt; }
    /// Whether a mesh modifier on its node changes what it gives.
    bool IsModified() const;

    /// Whether the masks above it clip it, in what it draws and in the taps it takes. A badge that must stand out of
    /// its scroll view turns it off.
    bool IsMaskable() const { return maskable; }
    void SetMaskable(bool value);

    /// Whether taps stop at it.
    bool raycastTarget = true;
    /// Taps this far outside the rectangle still hit it; negative values shrink it. Left, bottom, right, top.
    Vec4 raycastPadding{};

protected:
    void OnCreate() override { Rect(); }
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

    Color color = Color::white;
    std::shared_ptr<Material> material;
    bool maskable = true;
    COMPONENT(Graphic, Component, raycastTarget, raycastPadding, color, material, maskable)

    Color tint = Color::white;
};

}  // namespace Platform
