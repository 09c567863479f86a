/*
 * Sorts a model's mesh parts by type and files them in tables keyed by cell, from which each merge
 * takes its objects. CCityBuildingBatchBase::Init has to run first, as it fills the lists that
 * AddBuilding reads. AddBuilding puts static parts in their chunk's table, marks that chunk dirty,
 * and puts shadow parts in one table of their own. Combine merges the dirty chunks and the
 * shadows, while RemoveBuilding merges what it touched straight away.
 */
#include "game/city/scene/buildings/CCityBuildingBatcher.h"

#include "game/core/base/CObjectList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCityBuildingComponent)
DEFINE_COMPONENT(CCityBuildingBatchBase)
DEFINE_COMPONENT(CCityBuildingBatchCustom)
DEFINE_COMPONENT(CCityBuildingBatcher)

SCENE_OBJECT(City, CCityBuildingBatcher);

// One part

void CCityBuildingComponent::Init() {
    // What the renderer holds at this moment counts as authored, so Init belongs before any merge
    // or change of material. A part without a renderer stays usable, and its later calls do
    // nothing.
    if (MeshRenderer* const renderer = Owner().Get<MeshRenderer>()) {
        meshRenderer = *renderer;
        originalMesh = renderer->mesh;
        originalMaterial = renderer->material;
    }
    SetState(false);
}

void CCityBuildingComponent::SetState(bool enabled) {
    if (meshRenderer)
        meshRenderer->SetEnabled(enabled);
}

void CCityBuildingComponent::SetMaterial(std::shared_ptr<Material> material) {
    if (meshRenderer)
        meshRenderer->material = std::move(material);
}

void CCityBuildingComponent::ResetMaterial() {
    SetMaterial(originalMaterial);
}

void CCityBuildingComponent::ResetMesh() {
    if (meshRenderer && meshRenderer->mesh != originalMesh)
        meshRenderer->mesh = originalMesh;
}

// A batched model

void CCityBuildingBatchBase::Init() {
    staticMeshes.clear();
    shadowMeshes.clear();
    particleSystems.clear();
    for (CCityBuildingComponent* const part :
         Owner().GetAllInChildren<CCityBuildingComponent>(Search::IncludeInactive)) {
        part->Init();
        switch (part->Type()) {
        case ECityBuildingComponentType::StaticMesh: staticMeshes.push_back(part); break;
        case ECityBuildingComponentType::ShadowMesh: shadowMeshes.push_back(part); break;
        case ECityBuildingComponentType::ParticleSystem: particleSystems.push_back(part); break;
        // Such a part has had its renderer turned off by its Init and joins no list, so SetState
        // here never turns it on again.
        case ECityBuildingComponentType::None: break;
        }
    }
}

std::span<CCityBuildingComponent* const>
CCityBuildingBatchBase::GetBuildingComponents(ECityBuildingComponentType type) const {
    switch (type) {
    case ECityBuildingComponentType::StaticMesh: return staticMeshes;
    case ECityBuildingComponentType::ShadowMesh: return shadowMeshes;
    case ECityBuildingComponentType::ParticleSystem: return particleSystems;
    case ECityBuildingComponentType::None: break;
    }
    return {};
}

void CCityBuildingBatchBase::SetStaticMaterial(std::shared_ptr<Material> material) {
    for (CCityBuildingComponent* const part : staticMeshes) {
        if (material)
            part->SetMaterial(material);
        else
            part->ResetMaterial();
    }
}

void CCityBuildingBatchBase::SetState(bool enabled) {
    for (const auto* parts : {&staticMeshes, &shadowMeshes, &particleSystems})
        for (CCityBuildingComponent* const part : *parts)
            part->SetState(enabled);
}

Int3 CCityBuildingBatchBase::Position() const {
    // Floored, since a plain cast rounds towards zero: x = -0.5 gives cell -1 here, where a cast
    // would give 0, the cell of x = 0.5.
    const Vec3 position = Owner().Position();
    return {static_cast<int>(std::floor(position.x)), static_cast<int>(std::floor(position.y)),
            static_cast<int>(std::floor(position.z))};
}

// One chunk

bool CCityBuildingBatcher::CMeshData::RemoveComponent(Int3 position) {
    const auto found = components.find(position);
    if (found == components.end())
        return false;
    if (found->second)
        found->second->ResetMesh();
    components.erase(found);
    return true;
}

void CCityBuildingBatcher::CMeshData::ResetComponents() {
    for (auto& [position, part] : components)
        if (part)
            part->ResetMesh();
}

std::vector<Node*> CCityBuildingBatcher::CMeshData::GetObjects() const {
    std::vector<Node*> objects;
    objects.reserve(components.size());
    for (const auto& [position, part] : components)
        if (part)
            objects.push_back(&part->Owner());
    return objects;
}

// The batcher

int CCityBuildingBatcher::GetMeshId(Int3 position) {
    // Truncated towards zero, as the chunks were laid out.
    return (position.x + CityWidth) / ChunkSize + 1000 * ((position.z + CityHeight) / ChunkSize);
}

CCityBuildingBatcher::CMeshData& CCityBuildingBatcher::GetMeshData(Int3 position) {
    // Cell (30, 0, -10) gives (30 + 50) / 25 = 3 and 1000 * ((-10 + 50) / 25) = 1000, so id 1003.
    const int id = GetMeshId(position);
    // Chunks are held by pointer, so the addresses kept in dirtyData stay good when the map grows.
    std::unique_ptr<CMeshData>& data = meshData[id];
    if (!data)
        data = std::make_unique<CMeshData>(id);
    return *data;
}

void CCityBuildingBatcher::AddBuilding(CCityBuildingBatchBase& batchBase, bool combine) {
    const Int3 position = batchBase.Position();
    for (CCityBuildingComponent* const part : batchBase.GetBuildingComponents(ECityBuildingComponentType::StaticMesh)) {
        CMeshData& chunk = GetMeshData(position);
        chunk.AddComponent(position, *part);
        // insert reports true only for a new id, so a chunk is queued once however many parts join
        // it.
        if (dirtySet.insert(chunk.Id).second)
            dirtyData.push_back(&chunk);
    }
    for (CCityBuildingComponent* const part : batchBase.GetBuildingComponents(ECityBuildingComponentType::ShadowMesh))
        shadowData.AddComponent(position, *part);
    if (combine)
        Combine();
}

void CCityBuildingBatcher::AddBuildings(std::span<CCityBuildingBatchBase* const> batchBases) {
    // Thirty models with static parts, spread over two chunks, cost three merges this way;
    // combining after each one would cost sixty.
    for (CCityBuildingBatchBase* const batchBase : batchBases)
        if (batchBase)
            AddBuilding(*batchBase, false);
    Combine();
}

// The cell is worked out afresh and the lookup goes by cell alone, so the model has to stand where
// it stood when it was added.
void CCityBuildingBatcher::RemoveBuilding(CCityBuildingBatchBase& batchBase) {
    const Int3 position = batchBase.Position();
    const auto chunk = meshData.find(GetMeshId(position));
    if (chunk != meshData.end() && chunk->second->RemoveComponent(position))
        Merge(*chunk->second);
    if (shadowData.RemoveComponent(position))
        Merge(shadowData);
}

void CCityBuildingBatcher::Combine() {
    for (CMeshData* const chunk : dirtyData)
        Merge(*chunk);
    // The shadows carry no dirty mark, so they are merged each time, even when no chunk changed.
    Merge(shadowData);
    // Both are emptied together: an id left in the set would keep its chunk out of the next queue.
    dirtyData.clear();
    dirtySet.clear();
}

void CCityBuildingBatcher::Merge(CMeshData& data) {
    data.ResetComponents();
    const std::vector<Node*> objects = data.GetObjects();
    CombineStatic(objects);
    ++mergeCount;
}

}  // namespace Brinmoor
