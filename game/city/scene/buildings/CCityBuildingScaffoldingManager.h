/// The scaffolding of a building whose upgrade runs: one set per visual stage, raised from the ground as the upgrade
/// starts (or stood at once), and lowered away when the player claims the new stage.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/City.h"

namespace Brinmoor {

class CCityBuildingScaffoldingManager : public Platform::Component {
public:
    /// Makes the building's scaffolding set once, from its link.
    void Init(ServerData::ECityBuildingId cityBuildingId, const OrvelEngine::SBundleLink& link);
    /// The piece of that stage index: at once with `force`, else rising.
    void Build(int index, bool force);
    /// Lowers what stands; whether anything stood.
    bool Remove();
    /// Stops the movements; what stands stays.
    void Release();

private:
    COMPONENT(CCityBuildingScaffoldingManager, Platform::Component)
};

}  // namespace Brinmoor
