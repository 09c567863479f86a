/*
 * Hands each progress event to whatever the matching collaborator is at that moment. The port is
 * asked anew on every call and nothing is queued, so a HUD that attaches later gets no replay of
 * earlier gains.
 */
#include "game/core/ui/ports/CProgressScreens.h"

#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CSceneManager.h"

namespace Brinmoor {

CProgressScreens::CProgressScreens(CBaseGame& baseGame, CAudioController* audioController)
    : game(baseGame), audio(audioController) {}

void CProgressScreens::AddExp(int gain, CParticleSource source) {
    if (IProgressHud* const hud = Attached())
        hud->AddExp(gain, std::move(source));
}

// HardCurrency plays Bucks; any other currency value plays Coins.
void CProgressScreens::PlayLevelRewardSound(ServerData::ECurrency currency) {
    if (audio)
        audio->PlayClip(currency == ServerData::ECurrency::HardCurrency ? EAudioSound::Bucks : EAudioSound::Coins);
}

void CProgressScreens::LoadNewRegion() {
    if (IProgressHud* const hud = Attached())
        hud->LoadNewRegion();
    else
        game.SceneManager().LoadConnectionScreen();
}

}  // namespace Brinmoor
