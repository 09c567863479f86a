#include "platform/render/MeshRenderer.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/ComponentType.h"

namespace Platform {

DEFINE_COMPONENT(MeshRenderer)

Material& MeshRenderer::OwnMaterial() {
    if (!material || material != ownMaterial.lock())
        ownMaterial = material = (material ? material : Material::Require(defaultMaterial))->Copy();
    return *material;
}

const Bounds& MeshRenderer::WorldBounds() const {
    const uint32_t pose = Owner().PoseRevision();
    const uint64_t shape = mesh ? mesh->Revision() : 0;
    if (pose != boundsPose || shape != boundsMesh) {
        worldBounds = mesh ? mesh->GetBounds().Transformed(Owner().WorldMatrix()) : Bounds();
        boundsPose = pose;
        boundsMesh = shape;
    }
    return worldBounds;
}

bool MeshRenderer::IsBatched() const {
    return batch && mesh && mesh->Revision() == nearRange.meshRevision && Owner().PoseRevision() == batchPose &&
           (farMesh ? farMesh->Revision() : 0) == farRange.meshRevision;
}

void MeshRenderer::OnEnable() {
    Stage::Current().Get<Roster<MeshRenderer>>().Add(*this, place);
}

void MeshRenderer::OnDisable() {
    Stage::Current().Get<Roster<MeshRenderer>>().Remove(place);
}

void CombineStatic(std::span<Node* const> roots) {
    // Its members are drawn by its indices alone, and a later batch reads their own meshes, never this one.
    const auto batch = std::make_shared<Mesh>();
    batch->LetVerticesGoOnceUploaded();
    MeshData data;
    const auto append = [&](const Mesh* mesh, const Node& node) {
        if (!mesh)
            return MeshRenderer::BatchRange();
        const MeshRenderer::BatchRange range{mesh->Revision(), static_cast<uint32_t>(data.indices.size())};
        data.Append(mesh->Vertices(), mesh->Indices(), node.WorldMatrix());
        return range;
    };

    for (Node* const root : roots) {
        if (!root)
            continue;
        for (MeshRenderer* const renderer : root->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            if (renderer->batch == batch)
                continue;
            renderer->batch = batch;
            renderer->batchPose = renderer->Owner().PoseRevision();
            renderer->nearRange = append(renderer->mesh.get(), renderer->Owner());
            renderer->farRange = append(renderer->farMesh.get(), renderer->Owner());
        }
    }
    batch->Set(data);
}

void CombineStatic(Node& root) {
    CombineStatic(std::array{&root});
}

DEFINE_COMPONENT(StaticBatch)

void StaticBatch::OnStart() {
    CombineStatic(Owner());
}

}  // namespace Platform
