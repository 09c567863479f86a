/*
 * Switches a list of nodes on or off by comparing the current picture quality with a range. While
 * enabled it listens to the video settings' quality event, and on each enabling it also applies
 * the current quality, which covers changes missed while it was disabled. Without a game it does
 * nothing, and the nodes stay as they are.
 */
#include "game/ui/menus/CQualityBasedDisabler.h"

#include "game/core/scene/CBaseGame.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

// Both ends belong to the range: with Medium as minimum and maximum, only Medium passes; with
// Medium and `None`, Medium and everything above it pass.
bool CQualityBasedDisabler::IsShown(EQualitySettings quality, EQualitySettings minimum, EQualitySettings maximum) {
    return quality >= minimum && (maximum == EQualitySettings::None || quality <= maximum);
}

void CQualityBasedDisabler::OnEnable() {
    if (!game)
        return;
    CSettingsDataVideo& video = game->Settings().Video;
    video.OnQualityChange.AddListener(this, &CQualityBasedDisabler::Apply);  // added once however often it is enabled
    Apply(video.quality);
}

void CQualityBasedDisabler::OnDisable() {
    if (game)
        game->Settings().Video.OnQualityChange.RemoveListener({this, &CQualityBasedDisabler::Apply});
}

void CQualityBasedDisabler::Apply(EQualitySettings quality) {
    const bool shown = IsShown(quality, minimumQualityLevel, maximumQualityLevel);
    for (const Platform::OptionalRef<Platform::Node>& object : objects) {
        // An empty entry is logged with the owner's name and skipped, so the remaining objects
        // still follow the quality.
        if (!object) {
            Platform::Log::Error("Na objektu {} je null v quality dissableru", Owner().name);
            continue;
        }
        object->SetActive(shown);
    }
}

DEFINE_COMPONENT(CQualityBasedDisabler)

}  // namespace Brinmoor
