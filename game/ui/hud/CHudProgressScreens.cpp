/*
 * Passes experience gains, reward sounds and region changes on to the main menu and the audio
 * controller. `Attach` supplies the menu; without one, `AddExp` does nothing.
 */
#include "game/ui/hud/CHudProgressScreens.h"

#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CSceneManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CStatusBar.h"
#include "game/ui/hud/CXPBar.h"

namespace Brinmoor {

CHudProgressScreens::CHudProgressScreens(CAudioController* audioController) : audio(audioController) {}

void CHudProgressScreens::Attach(CMainMenu& hud) {
    mainMenu = hud;
}

void CHudProgressScreens::AddExp(int gain, CParticleSource source) {
    if (mainMenu)
        mainMenu->StatusBar().XPBar().AddExp(gain, std::move(source));
}

void CHudProgressScreens::PlayLevelRewardSound(ServerData::ECurrency currency) {
    // Every currency other than the hard one gets the coin sound.
    if (audio)
        audio->PlayClip(currency == ServerData::ECurrency::HardCurrency ? EAudioSound::Bucks : EAudioSound::Coins);
}

void CHudProgressScreens::LoadNewRegion() {
    // A region change can't be dropped like a gain, so without the menu the scene manager loads
    // the connection screen.
    if (mainMenu)
        mainMenu->LoadNewRegion();
    else if (CBaseGame* const game = CBaseGame::Instance())
        game->SceneManager().LoadConnectionScreen();
}

}  // namespace Brinmoor
