// A city building's model holds what its building object and the batching need of it: a box that takes taps, and at
// most one static and one shadow mesh, for the batching keys a model's meshes by the cell that it stands on.
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "platform/render/MeshRenderer.h"
#include "tools/content/ContentCheck.h"

namespace Tools {
namespace {

using namespace Brinmoor;

void CheckCityBuildingModel(Node& node, CheckedContent&) {
    if (!node.Get<CCityBuildingVariant>())
        return;
    if (node.GetAllInChildren<CCityBuildingCollider>(Search::IncludeInactive).empty())
        throw DataError(fmt::format("Building {0} does not have {1}", node.name, TypeName<CCityBuildingCollider>()));
    for (const ECityBuildingComponentType type :
         {ECityBuildingComponentType::StaticMesh, ECityBuildingComponentType::ShadowMesh}) {
        int count = 0;
        for (const CCityBuildingComponent* part :
             node.GetAllInChildren<CCityBuildingComponent>(Search::IncludeInactive))
            count += part->Type() == type && part->Owner().Get<MeshRenderer>();
        if (count > 1)
            throw DataError(fmt::format("Building {0} has more than one {1} in hierarchy", node.name,
                                        TypeName<CCityBuildingComponent>()));
    }
}

const ContentCheck cityBuildingModels{.name = "city building models", .eachNode = CheckCityBuildingModel};
DEFINE_CONTENT_CHECK(cityBuildingModels)

}  // namespace
}  // namespace Tools
