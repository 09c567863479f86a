/// What the city's scene objects take from the running game rather than from their container: the bundles and the
/// sounds. Without a game (in a test of the scene alone) there are no bundles and no sounds.
#pragma once

#include "game/core/resources/CConfigAudioClip.h"

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Brinmoor {

/// Null without a game.
OrvelEngine::CBundleManagerBase* CityBundles();
void PlayCitySound(EAudioSound sound);

}  // namespace Brinmoor
