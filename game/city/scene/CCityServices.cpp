/*
 * Reaches the bundles and the audio through the game singleton, testing IsNull before Instance so
 * that both functions also work without a game.
 */
#include "game/city/scene/CCityServices.h"

#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"

namespace Brinmoor {

OrvelEngine::CBundleManagerBase* CityBundles() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->BundleManager();
}

void PlayCitySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

}  // namespace Brinmoor
