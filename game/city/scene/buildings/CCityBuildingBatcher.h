/// Merges the static meshes of the city's placed models into one mesh per chunk of 25 by 25 cells, and their shadow
/// meshes into one for the whole city, so that the city draws in a few calls. A model leaves its chunk before it
/// moves and joins again once it rests; the city's first load joins all of them in one pass.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <span>
#include <vector>

namespace Platform {
class Material;
class MeshRenderer;
}  // namespace Platform

namespace Brinmoor {

/// One mesh part of a model: its renderer, its authored mesh and material, and what it is to the batching.
class CCityBuildingComponent : public Platform::Component {
public:
    virtual void Init();
    /// The renderer on or off.
    virtual void SetState(bool enabled);
    virtual void SetMaterial(Platform::Material* material);
    void ResetMaterial();
    ECityBuildingComponentType Type() const { return type; }
    Platform::Material* OriginalMaterial() const;

    ECityBuildingComponentType type = ECityBuildingComponentType::None;

protected:
    COMPONENT(CCityBuildingComponent, Platform::Component, type)
};

/// A static model that joins the city's batching: a building's model, a vehicle building's, a factory's, the
/// hyperloop's structures. It groups the mesh parts below it by type.
class CCityBuildingBatchBase : public Platform::Component {
public:
    /// Every part below, renderer off, grouped by its type.
    void Init();
    std::span<CCityBuildingComponent* const> GetBuildingComponents(ECityBuildingComponentType type) const;
    /// With a material, on every static-mesh part; without, each part's own again.
    void SetStaticMaterial(Platform::Material* material);
    void SetState(bool enabled);

private:
    COMPONENT(CCityBuildingBatchBase, Platform::Component)

    // The rest is the batching's own; its owner fills it in.
    std::vector<CCityBuildingComponent*> staticMeshes;
    std::vector<CCityBuildingComponent*> shadowMeshes;
    std::vector<CCityBuildingComponent*> particleSystems;
};

class CCityBuildingBatcher : public Platform::Component, public Platform::IInitializable {
public:
    static constexpr int CityWidth = 50;
    static constexpr int CityHeight = 50;
    static constexpr int ChunkSize = 25;

    void Initialize() override {}
    /// With `combine`, the chunks are merged again at once.
    void AddBuilding(CCityBuildingBatchBase& batchBase, bool combine);
    /// All at once, then one merge.
    void AddBuildings(std::span<CCityBuildingBatchBase* const> batchBases);
    void RemoveBuilding(CCityBuildingBatchBase& batchBase);
    void Combine();
    static int GetMeshId(Platform::Vec3 position);

private:
    COMPONENT(CCityBuildingBatcher, Platform::Component)
};

}  // namespace Brinmoor
