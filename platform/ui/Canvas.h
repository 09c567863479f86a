/// The root of a piece of UI, which lays out and draws all below it. In the overlay it covers the screen and its units
/// are pixels divided by its scale factor; on a camera it stands in front of that camera, filling its view; in the
/// world it is where its node is. Below it, sibling order is draw order: a later sibling covers an earlier one.
///
/// A canvas gathers its graphics into draw calls only after something below it has changed: after a node was moved,
/// switched, added or removed, or a graphic's shape changed, it lays out its layout groups and gathers again; after
/// only colours changed, it only gathers. Graphics that draw alike share a call, unless one that draws otherwise lies
/// between them and overlaps. A nested canvas is part of its parent's drawing, unless it sorts itself with
/// `overrideSorting`.
#pragma once

#include "platform/base/Enum.h"
#include "platform/render/Geometry.h"
#include "platform/render/Graphics.h"
#include "platform/render/View.h"
#include "platform/scene/Node.h"
#include "platform/ui/UiMesh.h"

#include <vector>

namespace Platform {

class Camera;
class Graphic;

ENUM(RenderMode, Overlay = 0, Camera = 1, World = 2);

class Canvas : public Component, public IDrawable {
public:
    /// The outermost canvas around this one, or itself.
    const Canvas& Root() const;
    Canvas& Root() { return const_cast<Canvas&>(std::as_const(*this).Root()); }
    bool IsRoot() const;
    /// Whether it is drawn on its own: a root, or a nested canvas that sorts itself.
    bool IsDrawnAlone() const { return IsRoot() || overrideSorting; }
    /// The nearest at or above it that is drawn alone, and so draws it.
    Canvas& Drawing();

    float ScaleFactor() const { return scaleFactor; }
    /// For the overlay and a camera's canvas, where a scaler does not set it.
    void SetScaleFactor(float factor);

    /// The camera that shows it, for turning screen points into its space: null for the overlay.
    Camera* EventCamera() const;
    /// Lays out and gathers now whatever has changed below it. It happens by itself once a frame.
    void Refresh();
    /// Gathers again even what has not changed.
    void ForceRebuild();
    /// Has the canvas that draws the node gather again at the end of the frame, without laying out, for a change that
    /// leaves every size as it is, such as a colour's. With `below`, so do the nested canvases below it that draw
    /// alone.
    static void Repaint(Node& node, bool below = false);

    /// Its graphics in draw order, from the last gathering; one that has died since reads as null. Those of nested
    /// canvases that draw alone are theirs.
    std::span<const Ref<Graphic>> Graphics() const { return graphics; }
    /// How many draw calls it makes, as of the last gathering.
    int BatchCount() const { return static_cast<int>(batchesInUse); }
    /// How often it has gathered or laid out, for tests and benchmarks.
    int RebuildCount() const { return rebuilds; }
    int LayoutCount() const { return layouts; }

    std::optional<DrawOrder> OrderIn(const View& view) const override;
    void Draw(const View& view) override;

    RenderMode renderMode = RenderMode::Overlay;
    /// For `RenderMode::Camera`.
    OptionalRef<Camera> camera;
    /// How far in front of its camera it stands.
    float planeDistance = 100;
    /// Among the canvases of one view, a higher one is drawn later, and so on top.
    int sortingOrder = 0;
    /// For a nested canvas: drawn alone, in its own `sortingOrder`.
    bool overrideSorting = false;

private:
    friend class UiSystem;

    /// How a piece or a batch is drawn: pieces that agree on it can share a call.
    struct Style {
        const Material* material;
        int pass;
        const Texture* texture;
        Stencil stencil;
        bool writeColor;

        bool operator==(const Style&) const = default;
    };

    /// What the canvas draws at one place in its order: the shape of one graphic, or a step of a mask.
    struct Piece {
        Style style;
        /// A mask's steps keep their place; nothing moves across them.
        bool barrier;
        /// In the canvas's space.
        Rect bounds;
        uint32_t firstIndex;
        uint32_t indexCount;
        /// Its bounds within its rectangle masks: what it can draw.
        Rect shown;
        /// Wholly under a later piece's opaque middle, so it is not drawn.
        bool covered = false;
    };

    /// A rectangle of the canvas's space that a piece fills with opaque colour.
    struct Cover {
        uint32_t piece;
        Rect area;
    };

    struct Batch {
        Piece first;
        Rect bounds;
        /// Pieces of `pieces`, which this batch draws in order.
        std::vector<uint32_t> members;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    struct Walk;

    void OnEnable() override;
    void OnDisable() override;

    void PlaceRoot();
    void Rebuild();
    void Visit(Node& node, Walk& walk);
    void AddGraphic(const Graphic& graphic, Walk& walk, Stencil stencil, bool writeColor, bool barrier);
    void AddPart(const Graphic& graphic, int part, Walk& walk, Stencil stencil, bool writeColor, bool barrier);
    /// Where the graphic's part, just added as the last piece, fills with opaque colour, if it does so in a rectangle.
    void NoteCover(const Graphic& graphic, const Mat4& toCanvas, const Rect& clip);
    /// Marks the pieces that a later cover hides wholly.
    void LeaveOutCovered();
    void MergeBatches();

    float scaleFactor = 1;
    COMPONENT(Canvas, Component, renderMode, camera, planeDistance, sortingOrder, overrideSorting)

    std::vector<Ref<Graphic>> graphics;
    UiMesh scratch;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> pieceIndices;
    std::vector<uint32_t> indices;
    std::vector<Piece> pieces;
    std::vector<Cover> covers;
    /// Only the overlay's canvases, drawn straight over each other, leave out what is covered.
    bool leavesOutCovered = false;
    std::vector<Batch> batches;
    size_t batchesInUse = 0;
    Geometry geometry;
    uint32_t builtRevision = 0;
    bool built = false;
    bool repaint = false;
    int rebuilds = 0;
    int layouts = 0;
};

/// Keeps the canvases up to date, in the layout phase of every frame.
class UiSystem : public Tracked {
public:
    UiSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void RefreshAll();

private:
    std::vector<Canvas*> canvases;
};

}  // namespace Platform
