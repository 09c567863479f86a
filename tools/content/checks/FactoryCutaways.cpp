// Every factory has its cut-away in the factory menu: wherever the menu's bridge stands, each factory has a row that
// names a prefab with a cut-away at its top.
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBase.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBridge.h"
#include "platform/scene/Prefab.h"
#include "tools/content/ContentCheck.h"

namespace Tools {
namespace {

using Brinmoor::CUiMenuFactoryMaterialMakeAnimationBase;
using Brinmoor::CUiMenuFactoryMaterialMakeAnimationBridge;
using ServerData::EFactoryBuildingId;

// Nodes without the bridge pass at once. For a bridge, the first factory that fails ends the
// check, so several gaps come to light one at a time.
void CheckFactoryCutaways(Node& node, CheckedContent& content) {
    const auto* const bridge = node.Get<CUiMenuFactoryMaterialMakeAnimationBridge>();
    if (!bridge)
        return;
    for (const EFactoryBuildingId factory : EnumValues<EFactoryBuildingId>()) {
        // `None` is a value of the enum but stands for no factory, so it needs no row.
        if (factory == EFactoryBuildingId::None)
            continue;
        const auto& rows = bridge->Animations();
        const auto row =
            std::ranges::find(rows, factory, &CUiMenuFactoryMaterialMakeAnimationBridge::CFactoryAnimation::factoryId);
        // The order matters: `row` may be the end of the list, and the file name below is read
        // only once a link is assigned. Of two rows for one factory, the first counts.
        if (row == rows.end() || !row->animation.Object.IsAssigned())
            throw DataError(
                fmt::format("the factory {} has no cut-away: give it a row of the bridge's animations", factory));
        const std::string& name = row->animation.Object.FileName();
        const std::shared_ptr<Prefab> prefab = content.Find<Prefab>(name);
        // Only the prefab's root node is asked, so a cut-away component on a child does not count.
        if (!prefab || !prefab->Root().Get<CUiMenuFactoryMaterialMakeAnimationBase>())
            throw DataError(fmt::format("the cut-away '{}' of the factory {} is no prefab with a cut-away at its top",
                                        name, factory));
    }
}

const ContentCheck factoryCutaways{.name = "factory cut-aways", .eachNode = CheckFactoryCutaways};
DEFINE_CONTENT_CHECK(factoryCutaways)

}  // namespace
}  // namespace Tools
