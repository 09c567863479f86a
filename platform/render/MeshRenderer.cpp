#include "platform/render/MeshRenderer.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/scene/ComponentType.h"

#include <unordered_map>
#include <utility>

namespace Platform {
namespace {

/// A renderer of a batch, and how many vertices of its mesh and its far mesh lie in it, in the order of the batch.
struct BatchMember {
    Ref<MeshRenderer> renderer;
    uint32_t nearVertices = 0;
    uint32_t farVertices = 0;
};

/// The batches that can make their vertices again from their members, and so may let their GPU copies go.
std::vector<std::weak_ptr<const Mesh>>& RemakableBatches() {
    static std::vector<std::weak_ptr<const Mesh>> batches;
    return batches;
}

/// The meshes that the batches made since the last `LetBatchMembersVerticesGo` read, each once.
std::unordered_map<const Mesh*, std::weak_ptr<Mesh>>& MembersSinceLastLetGo() {
    static std::unordered_map<const Mesh*, std::weak_ptr<Mesh>> meshes;
    return meshes;
}

}  // namespace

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
    MeshData data;
    std::vector<BatchMember> members;
    bool remakable = true;
    const auto append = [&](const Mesh* mesh, const Node& node) {
        if (!mesh)
            return MeshRenderer::BatchRange();
        remakable = remakable && mesh->VerticesStayReadable();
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
            BatchMember& member = members.emplace_back(BatchMember{renderer});
            const size_t before = data.vertices.size();
            renderer->nearRange = append(renderer->mesh.get(), renderer->Owner());
            member.nearVertices = static_cast<uint32_t>(data.vertices.size() - before);
            renderer->farRange = append(renderer->farMesh.get(), renderer->Owner());
            member.farVertices = static_cast<uint32_t>(data.vertices.size() - before) - member.nearVertices;
        }
    }
    batch->Set(data);
    for (const BatchMember& member : members)
        for (const std::shared_ptr<Mesh>& mesh : {member.renderer->mesh, member.renderer->farMesh})
            if (mesh)
                MembersSinceLastLetGo().insert_or_assign(mesh.get(), mesh);
    if (!remakable)
        return batch->LetVerticesGoOnceUploaded();
    // The members' meshes are content that reads its vertices again, or made at run time and kept: the batch makes
    // its vertices again from them when it is drawn after its GPU copy went, so that copy may go while nothing draws
    // it, as a bundle's meshes' does.
    members.shrink_to_fit();
    batch->MakeVerticesAgainWith([members = std::move(members), self = batch.get(), count = data.vertices.size()] {
        MeshData made;
        made.vertices.reserve(count);
        // What a member's mesh reads again from its bundle for this goes again after, as it would have.
        std::vector<Mesh*> reread;
        const auto add = [&](Mesh* mesh, uint64_t revision, uint32_t count, const Node& node) {
            if (!mesh || mesh->Revision() != revision) {
                // It left the batch, which no longer draws this range: only the range's size must stay.
                made.vertices.resize(made.vertices.size() + count);
                return;
            }
            if (!mesh->HoldsVertices())
                reread.push_back(mesh);
            made.Append(mesh->Vertices(), {}, node.WorldMatrix());
        };
        for (const BatchMember& member : members) {
            MeshRenderer* const renderer = member.renderer.Get();
            if (!renderer || renderer->batch.get() != self || renderer->batchPose != renderer->Owner().PoseRevision()) {
                made.vertices.resize(made.vertices.size() + member.nearVertices + member.farVertices);
                continue;
            }
            add(renderer->mesh.get(), renderer->nearRange.meshRevision, member.nearVertices, renderer->Owner());
            add(renderer->farMesh.get(), renderer->farRange.meshRevision, member.farVertices, renderer->Owner());
        }
        for (Mesh* const mesh : reread)
            mesh->LetVerticesGo();
        return std::move(made.vertices);
    });
    RemakableBatches().push_back(batch);
}

void CombineStatic(Node& root) {
    CombineStatic(std::array{&root});
}

size_t LetIdleBatchCopiesGo() {
    std::vector<std::weak_ptr<const Mesh>>& batches = RemakableBatches();
    std::erase_if(batches, [](const std::weak_ptr<const Mesh>& batch) { return batch.expired(); });
    size_t bytes = 0;
    for (const std::weak_ptr<const Mesh>& batch : batches)
        bytes += GlDevice::LetIdleCopyGo(batch.lock()->GetGeometry(), GlDevice::IdleBefore());
    return bytes;
}

size_t LetBatchMembersVerticesGo() {
    size_t bytes = 0;
    for (const auto& [place, member] : std::exchange(MembersSinceLastLetGo(), {}))
        if (const std::shared_ptr<Mesh> mesh = member.lock())
            bytes += mesh->LetVerticesGo();
    return bytes;
}

DEFINE_COMPONENT(StaticBatch)

void StaticBatch::OnStart() {
    CombineStatic(Owner());
}

}  // namespace Platform
