// A city building's model can be touched and batched: it holds at least one collider of the building, and at most one
// static mesh and one shadow mesh, since the batches key a model's parts by its cell.
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "tools/content/ContentCheck.h"

namespace Tools {
namespace {

using Brinmoor::CCityBuildingCollider;
using Brinmoor::CCityBuildingComponent;
using Brinmoor::CCityBuildingVariant;
using Brinmoor::ECityBuildingComponentType;

void CheckCityBuildingModel(Node& node, [[maybe_unused]] CheckedContent& content) {
    if (!node.Get<CCityBuildingVariant>())
        return;
    if (node.GetAllInChildren<CCityBuildingCollider>(Search::IncludeInactive).empty())
        throw DataError(fmt::format("Building {0} does not have {1}", node.name, TypeName<CCityBuildingCollider>()));
    for (const ECityBuildingComponentType type :
         {ECityBuildingComponentType::StaticMesh, ECityBuildingComponentType::ShadowMesh}) {
        int count = 0;
        for (const CCityBuildingComponent* part :
             node.GetAllInChildren<CCityBuildingComponent>(Search::IncludeInactive))
            count += part->Type() == type;
        if (count > 1)
            throw DataError(fmt::format("Building {0} has more than one {1} in hierarchy", node.name,
                                        fmt::format("{0} of type {1}", TypeName<CCityBuildingComponent>(), type)));
    }
}

const ContentCheck cityBuildingModels{.name = "city building models", .eachNode = CheckCityBuildingModel};
DEFINE_CONTENT_CHECK(cityBuildingModels)

}  // namespace
}  // namespace Tools
