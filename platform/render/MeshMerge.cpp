/*
 * Sorts the usable renderers below a node into groups, then appends each group's pieces to one
 * mesh in that node's space and switches the pieces off. All groups are complete before the first
 * child is made, so the merged renderers never become pieces of the same run.
 */
#include "platform/render/MeshMerge.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <tuple>
#include <vector>

namespace Platform {

int MergeMeshes(Node& root) {
    struct Group {
        std::vector<MeshRenderer*> members;
        bool anyFar = false;
        float farDistance = 0;
    };
    // By material, shadows and layer, in the order first met, so that the merged children come out the same in every
    // run.
    using Key = std::tuple<const Material*, Shadows, int>;
    std::vector<std::pair<Key, Group>> groups;
    for (MeshRenderer* const renderer : root.GetAllInChildren<MeshRenderer>()) {
        // A mesh whose vertices live only on the GPU cannot be read.
        if (!renderer->IsEnabled() || !renderer->mesh || renderer->mesh->Vertices().empty() ||
            (renderer->farMesh && renderer->farMesh->Vertices().empty()) || !renderer->values.IsEmpty())
            continue;
        // Materials are compared by address, so two copies with equal values stay in separate
        // groups.
        const Key key(renderer->material.get(), renderer->shadows, renderer->Owner().layer);
        auto found = std::ranges::find(groups, key, &std::pair<Key, Group>::first);
        if (found == groups.end())
            found = groups.insert(groups.end(), {key, Group()});
        Group& group = found->second;
        group.members.push_back(renderer);
        if (renderer->farMesh) {
            // The shortest distance wins: pieces with 40 and 25 give 25. The first one is taken as
            // it is, because the initial 0 would otherwise win every time.
            group.farDistance =
                group.anyFar ? std::min(group.farDistance, renderer->farDistance) : renderer->farDistance;
            group.anyFar = true;
        }
    }

    // Takes the root's own placement out of each piece: with an unrotated, unscaled root at x =
    // 10, a piece at x = 12 lands at 2. The result therefore moves along with the root.
    const Mat4 toRoot = glm::inverse(root.WorldMatrix());
    int made = 0;
    for (const auto& [key, group] : groups) {
        if (group.members.size() < 2)
            continue;
        MeshData nearData;
        MeshData farData;
        for (MeshRenderer* const member : group.members) {
            const Mat4 place = toRoot * member->Owner().WorldMatrix();
            nearData.Append(member->mesh->Vertices(), member->mesh->Indices(), place);
            // Asked of the group and not of the member, for a piece left out of the far mesh would
            // vanish from a distance.
            if (group.anyFar) {
                const Mesh& far = member->farMesh ? *member->farMesh : *member->mesh;
                farData.Append(far.Vertices(), far.Indices(), place);
            }
        }
        Node& node = Node::Create("Merged", &root);
        node.layer = std::get<int>(key);
        auto& merged = node.Add<MeshRenderer>();
        // The key holds only a bare pointer, so the shared ownership comes from a member, all of
        // which have this same material.
        merged.material = group.members.front()->material;
        merged.shadows = std::get<Shadows>(key);
        merged.mesh = std::make_shared<Mesh>(nearData);
        if (group.anyFar) {
            merged.farMesh = std::make_shared<Mesh>(farData);
            merged.farDistance = group.farDistance;
        }
        // Their nodes and meshes stay as they are. Enabling one of these renderers again would
        // draw its piece twice.
        for (MeshRenderer* const member : group.members)
            member->SetEnabled(false);
        ++made;
    }
    return made;
}

}  // namespace Platform
