/*
 * Turns changes of a graphic's look into requests to its canvas and works out its drawn mesh and
 * its tappable area. Changes that may alter the shape mark the node as changed, while colour, tint
 * and material go the lighter way of a repaint. The mesh is the filled part passed through the
 * node's mesh modifiers; a tap must fall in the padded rectangle and then pass the raycast
 * filters.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExactComponent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMaterials.h"

namespace Platform {

void Graphic::SetColor(Color value) {
    if (value == color)
        return;
    color = value;
    SetColorsDirty();
}

void Graphic::SetTint(Color value) {
    if (std::exchange(tint, value) != value)
        SetColorsDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    SetColorsDirty();
}

void Graphic::SetMaskable(bool value) {
    if (std::exchange(maskable, value) != value)
        SetVerticesDirty();
}

const Material& Graphic::DrawnMaterial() const {
    return material ? *material : UiMaterials::Default();
}

RectTransform& Graphic::Rect() const {
    return RectTransform::Of(Owner());
}

Canvas* Graphic::GetCanvas() const {
    return Owner().GetInParents<Canvas>();
}

void Graphic::SetVerticesDirty() {
    if (!IsDestroyed())
        Owner().MarkChanged();
}

void Graphic::SetColorsDirty() {
    // A disabled or inactive graphic needs no repaint: `OnEnable` marks the node as changed, which
    // brings in colours set meanwhile.
    if (!IsDestroyed() && IsActiveAndEnabled())
        Canvas::Repaint(Owner());
}

bool Graphic::IsModified() const {
    return std::ranges::any_of(Owner().Components(), [](const std::unique_ptr<Component>& component) {
        return IsKind<IMeshModifier>(*component) && component->IsEnabled();
    });
}

void Graphic::FillModified(int part, UiMesh& mesh) const {
    FillPart(part, mesh);
    for (const std::unique_ptr<Component>& component : Owner().Components())
        if (IsKind<IMeshModifier>(*component) && component->IsEnabled())
            dynamic_cast<const IMeshModifier&>(*component).ModifyMesh(mesh);
}

Platform::Rect Graphic::HitArea() const {
    const Platform::Rect area = Rect().GetRect();
    // A left padding of 10 moves an edge at 0 to -10, and one of -10 moves it to 10.
    return Platform::Rect::FromCorners(area.Min() - Vec2(raycastPadding.x, raycastPadding.y),
                                       area.Max() + Vec2(raycastPadding.z, raycastPadding.w));
}

bool Graphic::IsHitAt(Vec2 localPoint) const {
    const Platform::Rect area = HitArea();
    const Vec2 min = area.Min(), max = area.Max();
    if (localPoint.x < min.x || localPoint.y < min.y || localPoint.x > max.x || localPoint.y > max.y)
        return false;
    for (const std::unique_ptr<Component>& component : Owner().Components())
        if (const auto* const filter = dynamic_cast<const IRaycastFilter*>(component.get()))
            if (component->IsEnabled() && !filter->IsRaycastLocationValid(localPoint))
                return false;
    return true;
}

void Graphic::Fill(UiMesh& mesh) const {
    const Platform::Rect area = Rect().GetRect();
    mesh.AddRect(area, {{0, 0}, {1, 1}}, color, area);
}

}  // namespace Platform
