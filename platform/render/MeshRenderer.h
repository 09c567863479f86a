/// Draws a mesh at its node. Renderers with the same mesh and material share a draw call, whatever their `tint`, and so
/// do those of one static batch with the same material and tint, unless they have `values` of their own.
#pragma once

#include "platform/base/Enum.h"
#include "platform/render/Roster.h"
#include "platform/render/ShaderValues.h"
#include "platform/scene/Component.h"

#include <memory>
#include <span>

namespace Platform {

class Material;
class Mesh;

/// Whether a renderer casts shadows. With `Only` it is not itself seen.
ENUM(Shadows, Off = 0, On = 1, Only = 2);

class MeshRenderer : public Component {
public:
    static constexpr std::string_view defaultMaterial = "lit";

    /// Swaps `material` for a copy, unless it is this renderer's copy already, and returns that.
    Material& OwnMaterial();
    /// Empty without a mesh.
    const Bounds& WorldBounds() const;
    /// Whether it is part of a static batch, and neither its pose nor its mesh has changed since.
    bool IsBatched() const;

    std::shared_ptr<Mesh> mesh;
    /// Null stands for the default material.
    std::shared_ptr<Material> material;
    Shadows shadows = Shadows::On;
    /// A simpler mesh, for when it is farther from the camera than `farDistance`.
    std::shared_ptr<Mesh> farMesh;
    float farDistance = 100;
    /// These go before the material's.
    ShaderValues values;
    /// What the shader reads as `aTint` (lit: the paint of the faces that the model marks as tinted). Unlike `values`,
    /// renderers of the same mesh and material with different tints still share a draw call.
    Color tint = Color::clear;

private:
    friend class MeshQueue;
    friend void CombineStatic(std::span<Node* const> roots);

    /// Where a mesh, as it was then, lies in the batch.
    struct BatchRange {
        uint64_t meshRevision = 0;
        uint32_t firstIndex = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(MeshRenderer, Component, mesh, material, shadows, farMesh, farDistance)

    std::weak_ptr<Material> ownMaterial;
    RosterPlace place;

    mutable Bounds worldBounds;
    mutable uint32_t boundsPose = 0;
    mutable uint64_t boundsMesh = 0;

    std::shared_ptr<const Mesh> batch;
    uint32_t batchPose = 0;
    BatchRange nearRange;
    BatchRange farRange;
};

/// Makes one static batch of the renderers at and below `roots`, active or not; nulls are passed over. Each is still
/// culled, switched and given materials on its own, and one that moves or gets another mesh simply leaves the batch.
/// Once drawn, the GPU alone holds the batch's vertices. When every member's mesh can be read again, the batch makes
/// them again from its members wherever it is drawn without a GPU copy; otherwise that copy is all it has.
void CombineStatic(std::span<Node* const> roots);
void CombineStatic(Node& root);
/// For each batch that can make its vertices again and that nothing has drawn for a while (`GlDevice::IdleBefore`):
/// its GPU copy goes, as a bundle's meshes' does. Returns the bytes that the GPU let go.
size_t LetIdleBatchCopiesGo();
/// The members' meshes of the batches made since the last call let their own vertices go, where they can be read
/// again: the batches hold them at their poses. Batches made one after another often share a mesh, so this waits for
/// the last of them, such as a load's end. Returns the bytes let go.
size_t LetBatchMembersVerticesGo();

/// Combines what is at and below its node when it starts.
class StaticBatch : public Component {
    void OnStart() override;

    COMPONENT(StaticBatch, Component)
};

}  // namespace Platform
