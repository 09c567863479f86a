#include "platform/ui/Canvas.h"

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ExactComponent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>

namespace Platform {

DEFINE_COMPONENT(Canvas)

namespace {

constexpr Vec4 noClip{-1e30f, -1e30f, 1e30f, 1e30f};

Rect Encapsulate(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool Touches(const Rect& a, const Rect& b) {
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

const Graphic* DrawnGraphicOf(const Node& node) {
    const Graphic* const graphic = KindOn<Graphic>(node);
    return graphic && graphic->IsEnabled() ? graphic : nullptr;
}

}  // namespace

struct Canvas::Walk {
    Mat4 toCanvas;
    float alpha = 1;
    Vec4 clip = noClip;
    int stencil = 0;
};

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const Node* node = Owner().Parent(); node; node = node->Parent())
        if (const Canvas* const canvas = EnabledExactOn<Canvas>(*node))
            root = canvas;
    return *root;
}

Canvas& Canvas::Drawing() {
    for (Node* node = &Owner(); node; node = node->Parent())
        if (Canvas* const canvas = EnabledExactOn<Canvas>(*node); canvas && canvas->IsDrawnAlone())
            return *canvas;
    return *this;
}

bool Canvas::IsRoot() const {
    for (const Node* node = Owner().Parent(); node; node = node->Parent())
        if (EnabledExactOn<Canvas>(*node))
            return false;
    return true;
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor = std::max(factor, 1e-3f);
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::Camera)
        return root.camera.Get();
    return root.renderMode == RenderMode::World ? Camera::Main() : nullptr;
}

void Canvas::OnEnable() {
    Stage::Current().Get<UiSystem>().Add(*this);
    Rendering::Current().Add(this);
    Owner().MarkChanged();
}

void Canvas::OnDisable() {
    Stage::Current().Get<UiSystem>().Remove(*this);
    Rendering::Current().Remove(*this);
    built = false;
    graphics.clear();
    // A canvas above it gathers again, without what this one holds.
    Owner().MarkChanged();
}

void Canvas::PlaceRoot() {
    if (!IsRoot() || renderMode == RenderMode::World)
        return;
    Camera* const shownBy = renderMode == RenderMode::Camera ? camera.Get() : nullptr;
    const Vec2 pixels = shownBy ? shownBy->PixelRect().size : Vec2(Screen::Current().Size());
    if (const CanvasScaler* const scaler = Owner().Get<CanvasScaler>(); scaler && scaler->IsEnabled())
        SetScaleFactor(scaler->ScaleFor(pixels));

    Node& node = Owner();
    RectTransform& rect = RectTransform::Of(node);
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(pixels / scaleFactor);
    if (!shownBy) {
        node.SetLocalRotation(noRotation);
        node.SetLocalScale(Vec3(scaleFactor, scaleFactor, 1));
        node.SetPosition(Vec3(pixels / 2.f, 0));
        return;
    }
    const float height = shownBy->orthographic ? 2 * shownBy->orthographicSize
                                               : 2 * planeDistance * std::tan(glm::radians(shownBy->fieldOfView) / 2);
    const float unit = height / pixels.y * scaleFactor;
    const Node& eye = shownBy->Owner();
    node.SetRotation(eye.Rotation());
    node.SetLocalScale(Vec3(unit, unit, unit));
    node.SetPosition(eye.Position() + eye.Forward() * planeDistance);
}

void Canvas::Refresh() {
    PlaceRoot();
    const bool moved = !built || Owner().TreeRevision() != builtRevision;
    if (!moved && !repaint)
        return;
    if (moved) {
        Layout::Run(Owner());
        ++layouts;
    }
    Rebuild();
    builtRevision = Owner().TreeRevision();
    built = true;
    repaint = false;
}

void Canvas::Repaint(Node& node, bool below) {
    for (Node* place = &node; place; place = place->Parent())
        if (Canvas* const canvas = EnabledExactOn<Canvas>(*place); canvas && canvas->IsDrawnAlone()) {
            canvas->repaint = true;
            break;
        }
    if (below)
        node.VisitTree(Search::ActiveOnly, [](const Node& each) {
            if (Canvas* const canvas = EnabledExactOn<Canvas>(each); canvas && canvas->overrideSorting)
                canvas->repaint = true;
        });
}

void Canvas::ForceRebuild() {
    built = false;
    Refresh();
}

void Canvas::Rebuild() {
    ++rebuilds;
    graphics.clear();
    vertices.clear();
    pieceIndices.clear();
    pieces.clear();
    covers.clear();
    leavesOutCovered = Root().renderMode == RenderMode::Overlay;
    // Groups above a nested canvas fade it too.
    const Node* const parent = Owner().Parent();
    Walk walk{.toCanvas = glm::inverse(Owner().WorldMatrix()), .alpha = parent ? CanvasGroup::At(*parent).alpha : 1};
    Visit(Owner(), walk);
    LeaveOutCovered();
    MergeBatches();
    if (!indices.empty())
        geometry.Set(vertices, indices);
}

void Canvas::Visit(Node& node, Walk& walk) {
    if (&node != &Owner())
        if (const Canvas* const inner = ExactOn<Canvas>(node); inner && (!inner->IsEnabled() || inner->overrideSorting))
            return;  // switched off, it shows nothing and takes no touch; sorting itself, it gathers its own

    const Walk outer = walk;
    if (const CanvasGroup* const group = EnabledExactOn<CanvasGroup>(node))
        walk.alpha = (group->ignoreParentGroups ? 1 : walk.alpha) * group->Alpha();

    const Graphic* const graphic = DrawnGraphicOf(node);
    const Mask* const mask = graphic ? EnabledExactOn<Mask>(node) : nullptr;
    // Where a mask's first step begins, so that one that shows nothing and holds nothing can take it back.
    const size_t piecesBeforeMask = pieces.size();
    const size_t verticesBeforeMask = vertices.size();
    const size_t indicesBeforeMask = pieceIndices.size();
    if (graphic) {
        graphics.emplace_back(const_cast<Graphic*>(graphic));
        if (mask)
            AddGraphic(*graphic, walk, {Stencil::Mode::Push, walk.stencil}, mask->showMaskGraphic, true);
        else if (walk.alpha <= 0) {
            // Faded out by its groups, such as a name tag out of view: its parts would be filled and dropped as clear.
        } else if (!graphic->IsMaskable()) {
            Walk unclipped = walk;
            unclipped.clip = noClip;
            AddGraphic(*graphic, unclipped, {Stencil::Mode::Off, walk.stencil}, true, false);
        } else
            AddGraphic(*graphic, walk, {walk.stencil ? Stencil::Mode::Test : Stencil::Mode::Off, walk.stencil}, true,
                       false);
    }
    if (EnabledExactOn<RectMask>(node)) {
        const Rect area = RectTransform::Of(node).GetRect();
        const Mat4 toCanvas = walk.toCanvas * node.WorldMatrix();
        const Vec2 a = toCanvas * Vec4(area.Min(), 0, 1);
        const Vec2 b = toCanvas * Vec4(area.Max(), 0, 1);
        walk.clip =
            Vec4(glm::max(Vec2(walk.clip), glm::min(a, b)), glm::min(Vec2(walk.clip.z, walk.clip.w), glm::max(a, b)));
    }
    if (mask)
        ++walk.stencil;

    for (const std::unique_ptr<Node>& child : node.Children())
        if (child->IsActive())
            Visit(*child, walk);

    if (mask) {
        // The first step is the last piece, and its vertices the last ones, when nothing inside was drawn.
        const bool alone = pieces.size() == piecesBeforeMask + 1 && pieces.back().barrier;
        const bool shows = alone && pieces.back().style.writeColor &&
                           std::any_of(vertices.begin() + static_cast<std::ptrdiff_t>(verticesBeforeMask),
                                       vertices.end(), [](const UiVertex& vertex) { return (vertex.color >> 24) != 0; });
        if (alone && !shows) {
            // Nothing inside was drawn and the mask's own shape shows nothing (hidden, or faded out by its groups, as
            // a menu waiting closed is): its first step would only be undone by the next, two calls for nothing.
            pieces.resize(piecesBeforeMask);
            vertices.resize(verticesBeforeMask);
            pieceIndices.resize(indicesBeforeMask);
        } else
            AddGraphic(*graphic, walk, {Stencil::Mode::Pop, walk.stencil}, false, true);
    }
    walk = outer;
}

void Canvas::AddGraphic(const Graphic& graphic, Walk& walk, Stencil stencil, bool writeColor, bool barrier) {
    // A mask's shape is its first part.
    const int parts = barrier ? 1 : graphic.PartCount();
    for (int part = 0; part < parts; ++part)
        AddPart(graphic, part, walk, stencil, writeColor, barrier);
}

void Canvas::AddPart(const Graphic& graphic, int part, Walk& walk, Stencil stencil, bool writeColor, bool barrier) {
    scratch.Clear();
    graphic.FillModified(part, scratch);
    if (scratch.indices.empty())
        return;
    const Rect clip = Rect::FromCorners({walk.clip.x, walk.clip.y}, {walk.clip.z, walk.clip.w});
    const Mat4 toCanvas = walk.toCanvas * graphic.Owner().WorldMatrix();
    const auto first = static_cast<uint32_t>(vertices.size());
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    bool visible = false;
    const Color fade = graphic.Tint() * Color{1, 1, 1, walk.alpha};
    // A part's vertices mostly share one colour, so the last one faded is kept.
    uint32_t unfaded = 0, faded = 0;
    bool fadedAny = false;
    bool opaque = true;
    for (UiVertex vertex : scratch.vertices) {
        vertex.position = toCanvas * Vec4(vertex.position, 1);
        vertex.clip = walk.clip;
        if (fade != Color::white) {
            if (!fadedAny || vertex.color != unfaded) {
                unfaded = vertex.color;
                faded = (Color::FromVector(glm::unpackUnorm4x8(vertex.color)) * fade).Packed();
                fadedAny = true;
            }
            vertex.color = faded;
        }
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
        visible = visible || (vertex.color >> 24) != 0;
        opaque = opaque && (vertex.color >> 24) == 0xFF;
        vertices.push_back(vertex);
    }
    const Rect bounds = Rect::FromCorners(min, max);
    // What is clear, or what a rectangle mask hides entirely, costs nothing; a mask's own steps must stay, to keep the
    // stencil even.
    if (!barrier && (!visible || !Touches(bounds, clip))) {
        vertices.resize(first);
        return;
    }
    const auto firstIndex = static_cast<uint32_t>(pieceIndices.size());
    for (const uint32_t index : scratch.indices)
        pieceIndices.push_back(first + index);
    pieces.push_back(
        {.style = {&graphic.PartMaterial(part), graphic.PartPass(part), graphic.PartTexture(part), stencil, writeColor},
         .barrier = barrier,
         .bounds = bounds,
         .firstIndex = firstIndex,
         .indexCount = static_cast<uint32_t>(scratch.indices.size()),
         .shown = bounds.Intersection(clip)});
    if (leavesOutCovered && opaque && !barrier && writeColor && stencil.mode == Stencil::Mode::Off &&
        graphic.PartCount() == 1)
        NoteCover(graphic, toCanvas, clip);
}

void Canvas::NoteCover(const Graphic& graphic, const Mat4& toCanvas, const Rect& clip) {
    const std::optional<Rect> area = graphic.IsModified() ? std::nullopt : graphic.OpaqueArea();
    if (!area)
        return;
    const Vec2 a = toCanvas * Vec4(area->Min(), 0, 1);
    const Vec2 b = toCanvas * Vec4(area->Max(), 0, 1);
    const Vec2 across = toCanvas * Vec4(area->Max().x, area->Min().y, 0, 1);
    // Turned, its rectangle is no longer one of the canvas's, and it is simpler to hide nothing.
    constexpr float straight = 1e-3f;
    if (std::abs(across.y - a.y) > straight || std::abs(across.x - b.x) > straight)
        return;
    // A unit in from its edges, where pixels on the edge may be left to the rim around it.
    const Rect inside = Rect::FromCorners(glm::min(a, b) + Vec2(1), glm::max(a, b) - Vec2(1)).Intersection(clip);
    if (!inside.IsEmpty())
        covers.push_back({static_cast<uint32_t>(pieces.size() - 1), inside});
}

void Canvas::LeaveOutCovered() {
    // A piece drawn earlier that lies wholly in a cover would only be painted over: as a menu's purchase opens over
    // the menu, most of the menu's own calls.
    const auto within = [](const Rect& inner, const Rect& outer) {
        return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min())) &&
               glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
    };
    for (const Cover& cover : covers)
        for (uint32_t i = 0; i < cover.piece; ++i) {
            Piece& piece = pieces[i];
            if (!piece.barrier && !piece.covered && within(piece.shown, cover.area))
                piece.covered = true;
        }
}

void Canvas::MergeBatches() {
    // A piece joins the earliest batch that draws as it does and that it can reach: going back, it passes every batch
    // none of whose pieces it overlaps, since what it overlaps must stay behind it. Joining the latest such batch
    // instead would split rows of cards: each card's picture, on a texture of its own, lies over the card, so the
    // next card's back would join the batch after that picture, and its picture a new batch after that one. A
    // batch's bounds reject most pieces at once.
    constexpr size_t farthestBack = 64;
    constexpr size_t membersKeptAhead = 256;
    batchesInUse = 0;
    for (uint32_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.covered)
            continue;
        Batch* joined = nullptr;
        for (size_t b = batchesInUse; !piece.barrier && b-- > 0 && batchesInUse - b <= farthestBack;) {
            Batch& batch = batches[b];
            if (batch.first.barrier)
                break;
            if (batch.first.style == piece.style)
                joined = &batch;
            if (Touches(batch.bounds, piece.bounds) && std::ranges::any_of(batch.members, [&](uint32_t member) {
                    return Touches(pieces[member].bounds, piece.bounds);
                }))
                break;
        }
        if (joined) {
            joined->bounds = Encapsulate(joined->bounds, piece.bounds);
        } else {
            if (batchesInUse == batches.size())
                batches.emplace_back();
            joined = &batches[batchesInUse++];
            joined->first = piece;
            joined->bounds = piece.bounds;
            joined->members.clear();
            // A batch's share of the pieces changes as a list scrolls; room kept ahead spares growing it each time.
            joined->members.reserve(std::min(pieces.size(), membersKeptAhead));
        }
        joined->members.push_back(i);
    }

    indices.clear();
    for (size_t b = 0; b < batchesInUse; ++b) {
        Batch& batch = batches[b];
        batch.firstIndex = static_cast<uint32_t>(indices.size());
        for (const uint32_t member : batch.members) {
            const Piece& piece = pieces[member];
            indices.insert(indices.end(), pieceIndices.begin() + piece.firstIndex,
                           pieceIndices.begin() + piece.firstIndex + piece.indexCount);
        }
        batch.indexCount = static_cast<uint32_t>(indices.size()) - batch.firstIndex;
    }
}

std::optional<DrawOrder> Canvas::OrderIn(const View& view) const {
    if (!built || batchesInUse == 0 || !IsActiveAndEnabled() || !IsDrawnAlone())
        return std::nullopt;
    const Canvas& root = Root();
    switch (root.renderMode) {
    case RenderMode::Overlay:
        if (view.camera)
            return std::nullopt;
        break;
    case RenderMode::Camera:
        if (!root.camera || view.camera != root.camera.Get())
            return std::nullopt;
        break;
    case RenderMode::World:
        if (!view.camera || !HasLayer(view.camera->cullingMask, Owner().layer))
            return std::nullopt;
        break;
    }
    return DrawOrder{.order = sortingOrder, .position = Owner().Position()};
}

void Canvas::Draw(const View& view) {
    const Mat4& transform = Owner().WorldMatrix();
    for (size_t b = 0; b < batchesInUse; ++b) {
        const Batch& batch = batches[b];
        const Style& style = batch.first.style;
        Graphics::Draw({.geometry = geometry,
                        .material = *style.material,
                        .pass = style.pass,
                        .transform = transform,
                        .firstIndex = batch.firstIndex,
                        .indexCount = batch.indexCount,
                        .texture = style.texture,
                        .depth = view.camera ? DepthMode::Test : DepthMode::Off,
                        .stencil = style.stencil,
                        .writeColor = style.writeColor});
    }
}

UiSystem::UiSystem() {
    Stage::Current().During(Phase::Layout).Add(this, &UiSystem::RefreshAll);
}

void UiSystem::Add(Canvas& canvas) {
    if (std::ranges::find(canvases, &canvas) == canvases.end())
        canvases.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void UiSystem::RefreshAll() {
    // Roots first: their layout sizes what the nested ones lay out.
    for (size_t i = 0; i < canvases.size(); ++i)
        if (canvases[i]->IsRoot())
            Log::Guard([&] { canvases[i]->Refresh(); });
    for (size_t i = 0; i < canvases.size(); ++i)
        if (!canvases[i]->IsRoot() && canvases[i]->overrideSorting)
            Log::Guard([&] { canvases[i]->Refresh(); });
}

}  // namespace Platform
