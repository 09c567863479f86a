/// The meshes and drawables of one pass: collected, sorted, and drawn in as few calls as their order allows. It keeps
/// its memory from frame to frame.
#pragma once

#include "platform/render/View.h"

#include <span>
#include <vector>

namespace Platform {

class Material;
class Mesh;
class MeshRenderer;
class ShaderValues;
struct Quality;

class MeshQueue {
public:
    /// `view` also chooses between near and far meshes, so a shadow has the shape of what is seen.
    void Begin(const View& view, const Quality& quality);
    void Add(const MeshRenderer& renderer, const Material& material, const ShaderValues* values);
    void Add(IDrawable& drawable, DrawOrder order);
    void Draw();

    bool IsEmpty() const { return items.empty(); }

private:
    struct Item {
        bool transparent = true;
        int order = 0;
        float distance = 0;
        size_t sequence = 0;
        IDrawable* drawable = nullptr;
        const Material* material = nullptr;
        const ShaderValues* values = nullptr;
        /// The renderer's own mesh, or its batch.
        const Mesh* mesh = nullptr;
        /// Null in a batch, which lies in world space.
        const Mat4* transform = nullptr;
        bool mirrored = false;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Vec4 tint{0};
        /// Those of the material and the mesh, which order the calls the same way in every run, as addresses do not.
        uint64_t materialNumber = 0;
        uint64_t meshNumber = 0;

        /// Neighbours for which this is the same share a call. Copies of a mesh bring their tints along; the members of a
        /// batch are drawn with one.
        auto CallKey() const {
            return std::tuple(drawable, material, values, mesh, mirrored, transform ? Vec4(0) : tint);
        }
        /// The same for those that share a call, and the same order in every run. Items with values of their own never
        /// share one, so only whether they have them counts.
        auto GroupKey() const { return std::tuple(materialNumber, values != nullptr, meshNumber, mirrored); }
    };

    static bool GoesBefore(const Item& a, const Item& b);
    float DistanceAhead(Vec3 point) const;
    void DrawTogether(std::span<const Item> run);

    const View* view = nullptr;
    const Quality* quality = nullptr;
    std::vector<Item> items;
    std::vector<Mat4> transforms;
    std::vector<Vec4> tints;
    std::vector<uint32_t> indices;
};

}  // namespace Platform
