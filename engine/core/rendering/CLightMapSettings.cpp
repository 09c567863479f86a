/*
 * Puts marked objects into their state for light baking and brings them back. `CLightMapSettings`
 * saves the active flag and the height on the first `SetState`, and `Revert` restores and empties
 * them. `CLightmappDisable` saves nothing: its active flag follows from its setting and the
 * `baking` argument.
 */
#include "engine/core/rendering/CLightMapSettings.h"

#include "engine/base/CDebug.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace OrvelEngine {

void CLightMapSettings::SetState(int yCounter) {
    Node& node = Owner();
    // Read before the node is activated below. A value already saved is kept, since a second call
    // would otherwise take the baking state for the original.
    if (!prevActive)
        prevActive = node.IsActiveSelf();
    node.SetActive(true);
    if (!prevPositionY)
        prevPositionY = node.Position().y;
    const Vec3 position = node.Position();
    // With the automatic height, counter 3 gives 3 * 200 = 600.
    const float height =
        automaticSetYValue ? static_cast<float>(yCounter) * CConfigLightmapping::C_INCRESING_Y_VALUE : yValue;
    node.SetPosition({position.x, height, position.z});
}

void CLightMapSettings::Revert() {
    Node& node = Owner();
    bool changed = false;
    if (prevActive) {
        changed = node.IsActiveSelf() != *prevActive;
        // The exchange empties the optional, so the next `SetState` saves afresh and a second
        // `Revert` does nothing.
        node.SetActive(*std::exchange(prevActive, std::nullopt));
    }
    if (prevPositionY) {
        const Vec3 position = node.Position();
        node.SetPosition({position.x, *std::exchange(prevPositionY, std::nullopt), position.z});
        changed = true;
    }
    if (changed)
        CDebug::LogConsole("CLightMapSettings reverted");
}

void CLightmappDisable::SetState(bool baking) {
    Node& node = Owner();
    const bool before = node.IsActiveSelf();
    if (StateForLightmapping == ELightmappState::Enable)
        node.SetActive(baking);
    else if (StateForLightmapping == ELightmappState::Disable)
        node.SetActive(!baking);
    else
        CDebug::LogConsole(
            fmt::format("U objektu({}) neni nastaven spravne parametr na komponente CLightmappDisable", node.name));
    // A change is logged only when leaving the baking state.
    if (node.IsActiveSelf() != before && !baking)
        CDebug::LogConsole("CLightmappDisable object set to oposite state");
}

DEFINE_ASSET(CConfigLightmapping)
DEFINE_COMPONENT(CLightMapSettings)
DEFINE_COMPONENT(CLightmappDisable)

}  // namespace OrvelEngine
