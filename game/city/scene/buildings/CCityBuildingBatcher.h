/// Merges the static meshes of the city's placed models into one mesh per chunk of 25 by 25 cells, and their shadow
/// meshes into one for the whole city, so that the city draws in a few calls. A model leaves its chunk before it
/// moves and joins again once it rests; the city's first load joins all of them in one pass.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Platform {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Platform

namespace Brinmoor {

/// One mesh part of a model: its renderer, its authored mesh and material, and what it is to the batching.
class CCityBuildingComponent : public Platform::Component {
public:
    /// Takes its renderer and remembers the authored mesh and material; the renderer starts off.
    virtual void Init();
    /// The renderer on or off.
    virtual void SetState(bool enabled);
    virtual void SetMaterial(std::shared_ptr<Platform::Material> material);
    void ResetMaterial();
    /// The authored mesh back in the renderer, so that a merge starts from it.
    void ResetMesh();
    ECityBuildingComponentType Type() const { return type; }
    const std::shared_ptr<Platform::Material>& OriginalMaterial() const { return originalMaterial; }
    Platform::MeshRenderer* Renderer() const { return meshRenderer.Get(); }

    ECityBuildingComponentType type = ECityBuildingComponentType::None;

protected:
    COMPONENT(CCityBuildingComponent, Platform::Component, type)

    Platform::Ref<Platform::MeshRenderer> meshRenderer;
    std::shared_ptr<Platform::Mesh> originalMesh;
    std::shared_ptr<Platform::Material> originalMaterial;
};

/// A static model that joins the city's batching: a building's model, a vehicle building's, a factory's, the
/// hyperloop's structures. It groups the mesh parts below it by type.
class CCityBuildingBatchBase : public Platform::Component {
public:
    /// Every part below, renderer off, grouped by its type.
    void Init();
    std::span<CCityBuildingComponent* const> GetBuildingComponents(ECityBuildingComponentType type) const;
    /// With a material, on every static-mesh part; without, each part's own again.
    void SetStaticMaterial(std::shared_ptr<Platform::Material> material);
    void SetState(bool enabled);
    /// The cell it is batched at: its world position, floored.
    virtual Platform::Int3 Position() const;

protected:
    COMPONENT(CCityBuildingBatchBase, Platform::Component)

private:
    std::vector<CCityBuildingComponent*> staticMeshes;
    std::vector<CCityBuildingComponent*> shadowMeshes;
    std::vector<CCityBuildingComponent*> particleSystems;
};

/// Batched at an authored cell wherever its object stands.
class CCityBuildingBatchCustom : public CCityBuildingBatchBase {
public:
    Platform::Int3 Position() const override { return position; }

    Platform::Int3 position{};

private:
    COMPONENT(CCityBuildingBatchCustom, CCityBuildingBatchBase, position)
};

class CCityBuildingBatcher : public Platform::Component, public Platform::IInitializable {
public:
    static constexpr int CityWidth = 50;
    static constexpr int CityHeight = 50;
    static constexpr int ChunkSize = 25;

    /// The parts of one chunk (or of the whole city's shadows), by the cell of their model.
    class CMeshData {
    public:
        explicit CMeshData(int id) : Id(id) { components.reserve(20); }
        void AddComponent(Platform::Int3 position, CCityBuildingComponent& part) { components[position] = part; }
        /// The part found there gets its mesh back first.
        bool RemoveComponent(Platform::Int3 position);
        void ResetComponents();
        std::vector<Platform::Node*> GetObjects() const;
        size_t Count() const { return components.size(); }

        const int Id;

    private:
        std::unordered_map<Platform::Int3, Platform::Ref<CCityBuildingComponent>, SCellHash> components;
    };

    void Initialize() override {}
    /// With `combine`, the chunks that changed since the last merge and the shadows are merged again at once.
    void AddBuilding(CCityBuildingBatchBase& batchBase, bool combine);
    /// All at once, then one merge. Nulls are passed over.
    void AddBuildings(std::span<CCityBuildingBatchBase* const> batchBases);
    /// Merges its chunk and the shadows again at once; a model never added changes nothing.
    void RemoveBuilding(CCityBuildingBatchBase& batchBase);
    void Combine();
    CMeshData& GetMeshData(Platform::Int3 position);
    static int GetMeshId(Platform::Int3 position);
    /// How many merges ran: a chunk's or the shadows' each count one.
    int MergeCount() const { return mergeCount; }
    const std::vector<CMeshData*>& DirtyData() const { return dirtyData; }
    const CMeshData& ShadowData() const { return shadowData; }

private:
    void Merge(CMeshData& data);

    COMPONENT(CCityBuildingBatcher, Platform::Component)

    std::unordered_map<int, std::unique_ptr<CMeshData>> meshData;
    CMeshData shadowData{0};
    std::vector<CMeshData*> dirtyData;
    std::unordered_set<int> dirtySet;
    int mergeCount = 0;
};

}  // namespace Brinmoor
