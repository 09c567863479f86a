#include "game/core/ui/CGameModeControllerBuildingLive.h"

#include "game/core/model/CSettingsData.h"
#include "game/core/ui/CMenuManagerBuildingLive.h"
#include "game/core/ui/IMainMenuButtons.h"
#include "platform/scene/ComponentType.h"

#include <typeinfo>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CGameModeControllerBuildingLive)
DEFINE_COMPONENT(CGameModeControllerCrateOpening)

void CGameModeControllerBuildingLive::Initialize() {
    CGameModeControllerBase::Initialize();
    // TODO(city): the building live scene's controller starts here.
    menuManagerBuildingLive->Init();
}

void CGameModeControllerBuildingLive::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CGameModeControllerBase::OnGameModeEnabled(data);
    if (!dynamic_cast<const CGameModeDataBuildingLive*>(data.get()))
        throw std::bad_cast();
    // TODO(city): the scene's controller shows the building, resets the camera, opens the building's menu and takes
    // the back key.
}

void CGameModeControllerBuildingLive::OnGameModeDisabled() {
    CGameModeControllerBase::OnGameModeDisabled();
    // TODO(city): the scene's controller hides the building.
    menuManagerBuildingLive->KillAllMenus();
}

void CGameModeControllerCrateOpening::Initialize() {
    CGameModeControllerBase::Initialize();
    if (menuManagerCrateOpening)
        menuManagerCrateOpening->Init();
    // TODO(crates): the crate opening's manager starts here.
}

void CGameModeControllerCrateOpening::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CGameModeControllerBase::OnGameModeEnabled(data);
    if (root)
        root->SetActive(true);
    // TODO(crates): the crate opening's manager takes the mode's data.
    if (mainMenu)
        mainMenu->HideAllButtonsAnim(true, nullptr);
    if (audioController && audioSettings && audioSettings->volumeMusic <= AmbientMusicVolume)
        audioAmbient.Play(*audioController, EAudioSound::OpeningAmbient);
}

void CGameModeControllerCrateOpening::OnGameModeDisabled() {
    CGameModeControllerBase::OnGameModeDisabled();
    // TODO(crates): the crate opening's manager hears of it.
    if (mainMenu)
        mainMenu->HideAllButtonsAnim(false, nullptr);
    audioAmbient.Stop();
    if (root)
        root->SetActive(false);
}

}  // namespace Brinmoor
