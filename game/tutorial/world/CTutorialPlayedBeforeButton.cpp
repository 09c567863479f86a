#include "game/tutorial/world/CTutorialPlayedBeforeButton.h"

#include "engine/ui/CMenuBase.h"
#include "engine/ui/CMenuParts.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/world/ui/CMaterialMenu.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialPlayedBeforeButton)

SCENE_OBJECT(World, CTutorialPlayedBeforeButton);

using ServerData::ETutorialState;

void CTutorialPlayedBeforeButton::Construct(CPlayerDataProgressManager& progress, CMenuManagerWorld& menusWorld,
                                            CMenuManagerGlobal& menusGlobal) {
    playerDataProgressManager = &progress;
    menuManagerWorld = &menusWorld;
    menuManagerGlobal = &menusGlobal;
}

void CTutorialPlayedBeforeButton::Initialize() {
    button->Clicked.Add(this, &CTutorialPlayedBeforeButton::button_Click);
    playerDataProgressManager->OnTutorialStateChanged.AddListener(this, &CTutorialPlayedBeforeButton::UpdateVisibility);
    menuManagerWorld->OnMenuOpenStartCallback.AddListener(this, &CTutorialPlayedBeforeButton::OnAnyMenuOpenStart);
    menuManagerGlobal->OnMenuClosedCallback.AddListener(this, &CTutorialPlayedBeforeButton::OnGlobalMenuClosed);
    UpdateVisibility(playerDataProgressManager->TutorialState());
    if (disabledForever)
        return;
    // The backgrounds fit the texts of the player's language.
    resizers = Owner().GetAllInChildren<OrvelEngine::CUiResizableTextBg>(Platform::Search::IncludeInactive);
    for (OrvelEngine::CUiResizableTextBg* resizer : resizers) {
        resizer->Init();
        resizer->Resize();
        resizer->OnMenuOpenStart();
    }
}

void CTutorialPlayedBeforeButton::UpdateVisibility(ETutorialState tutorialState) {
    if (tutorialState > ETutorialState::None || CAuthToken::LoginTokens().IsAuthorizedByAnyService())
        DisableForever();
}

void CTutorialPlayedBeforeButton::OnAnyMenuOpenStart(OrvelEngine::CMenuBase& menu) {
    // The materials strip is the map's own; any other menu means the player has started to play.
    if (!dynamic_cast<CMaterialMenu*>(&menu))
        DisableForever();
}

void CTutorialPlayedBeforeButton::OnGlobalMenuClosed(OrvelEngine::CMenuBase&) {
    // A sign-in ends in a menu of its own (the sign-in's, or the choice of profiles), and may leave this scene as it
    // is: once it has closed, a linked service means the button has done its work.
    UpdateVisibility(playerDataProgressManager->TutorialState());
}

void CTutorialPlayedBeforeButton::DisableForever() {
    disabledForever = true;
    Owner().SetActive(false);
    Unsubscribe();
}

void CTutorialPlayedBeforeButton::Unsubscribe() {
    if (playerDataProgressManager)
        playerDataProgressManager->OnTutorialStateChanged.RemoveListener(
            this, &CTutorialPlayedBeforeButton::UpdateVisibility);
    if (menuManagerWorld)
        menuManagerWorld->OnMenuOpenStartCallback.RemoveListener(this,
                                                                 &CTutorialPlayedBeforeButton::OnAnyMenuOpenStart);
    if (menuManagerGlobal)
        menuManagerGlobal->OnMenuClosedCallback.RemoveListener(this, &CTutorialPlayedBeforeButton::OnGlobalMenuClosed);
}

void CTutorialPlayedBeforeButton::button_Click() {
    menuManagerGlobal->OpenMenu(int(EGlobalMenuId::ServiceLogin));
}

}  // namespace Brinmoor
