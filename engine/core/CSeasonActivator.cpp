/*
 * Switches the owner node on or off by comparing its season with the one that `CSeasonManager` has
 * published on the stage.
 */
#include "engine/core/CSeasonActivator.h"

#include "engine/core/CExtension.h"
#include "engine/core/CSeasonManager.h"
#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CSeasonActivator)

ESeason CSeasonActivator::ActiveSeason() {
    return CSeasonManager::ActiveSeason();
}

void CSeasonActivator::TrySetActive() {
    CExtension::SetActiveObject(Owner(), season == ActiveSeason());
}

}  // namespace OrvelEngine
