/*
 * Pools the clip players of the region scenes and sets them all to the point of their loop that
 * fits the time passed since Init. Init has to run before CalculateThePositions, which measures
 * from the moment stored there. AddRegionAnimations feeds the pool, and each Enabled step of the
 * world mode goes through it from start to end.
 */
#include "game/world/scene/map/CDynamicPropsMovementController.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CModeSteps.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CRegionDynamicPropsMovementManager)
DEFINE_COMPONENT(CDynamicPropsMovementController)

SCENE_OBJECT(World, CDynamicPropsMovementController);
MODE_STEP(World, Initialize, CDynamicPropsMovementController, Init);
MODE_STEP(World, Enabled, CDynamicPropsMovementController, CalculateThePositions);

std::span<const Ref<ClipPlayer>> CRegionDynamicPropsMovementManager::Animations() {
    // The flag marks the search as done, not a filled list, so a region without clips is not
    // searched again.
    if (!gathered) {
        gathered = true;
        for (ClipPlayer* player : Owner().GetAllInChildren<ClipPlayer>(Search::IncludeInactive))
            animations.emplace_back(player);
    }
    return animations;
}

void CDynamicPropsMovementController::Init() {
    seenWorldFirstTime = time->GetTime();
}

void CDynamicPropsMovementController::AddRegionAnimations(std::span<const Ref<ClipPlayer>> animations) {
    // Players that have died since the last call are dropped first, so that the pool does not fill
    // up with dead references.
    std::erase_if(worldAnimations, [](const Ref<ClipPlayer>& player) { return !player; });
    worldAnimations.insert(worldAnimations.end(), animations.begin(), animations.end());
}

int64_t CDynamicPropsMovementController::PlaybackSeconds(int64_t elapsed, float length) {
    const auto whole = static_cast<int64_t>(std::trunc(length));
    // A length of 10.5 gives a whole of 10: 25 seconds become 5, while 7 and the exact multiple 20
    // come back unchanged. A clip shorter than a second has a whole of 0, which must not reach the
    // remainder.
    if (whole > 0 && elapsed > whole && elapsed % whole != 0)
        return elapsed % whole;
    return elapsed;
}

void CDynamicPropsMovementController::CalculateThePositions() {
    const int64_t elapsed = time->GetTime() - seenWorldFirstTime;
    // Props that are hidden now are set too, so that one shown later carries on from here instead of starting its
    // clip anew, out of step with its neighbours.
    for (const Ref<ClipPlayer>& player : worldAnimations) {
        if (!player || player->clips.empty())
            continue;
        const float length = player->Length();
        if (length <= 0)
            continue;
        // Play gets a share of the clip, not seconds: 5 seconds into a clip of 10 are 0.5.
        player->Play({}, float(PlaybackSeconds(elapsed, length)) / length);
    }
}

}  // namespace Brinmoor
