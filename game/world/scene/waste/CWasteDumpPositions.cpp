/*
 * Turns the marker references that a scene lists into the plain pointer list that `Positions`
 * hands out. For the city this runs as an initialize step of its mode.
 */
#include "game/world/scene/waste/CWasteDumpPositions.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CModeSteps.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CWasteDumpPositionData)
DEFINE_COMPONENT(CWasteDumpPositionsManagerCity)
DEFINE_COMPONENT(CWasteDumpPositionsManagerWorld)

SCENE_OBJECT(City, CWasteDumpPositionsManagerCity);
MODE_STEP(City, Initialize, CWasteDumpPositionsManagerCity, Init);

void CWasteDumpPositionsManagerBase::Init() {
    // Cleared first, so a repeated call rebuilds the list instead of doubling it.
    cached.clear();
    for (const Platform::Ref<CWasteDumpPositionData>& position : positions) {
        if (position)
            cached.push_back(position.Get());
        else
            Platform::Log::Warning("{}: a waste position is gone", Owner().name);
    }
}

}  // namespace Brinmoor
