/*
 * Ties the steps of a menu's opening and closing to the building manager, a mouse listener and an
 * intro clip. The opening's end lifts the manager's lock and starts the listener, and a released
 * button then queues the close, whose start and end are both reported to the manager. Construct
 * has to come first, because the manager is used without a null test. The clip's pointer is shared
 * by the opening, the clip's own stop notice and the closing, and null means that there is nothing
 * to fade.
 */
#include "game/world/ui/CMenuNewMaterial.h"

#include "engine/core/audio/IAudioSourceHandler.h"
#include "engine/core/tweens/CTweener.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/ui/WorldUi.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMenuNewMaterial)

void CMenuNewMaterial::Construct(CInputController* input, CBuildingManagerWorld& buildings) {
    inputController = input;
    buildingManager = &buildings;
}

void CMenuNewMaterial::InitData(ServerData::EMaterialId id) {
    material = id;
    // The pictures are drawn at one size, so the icon fills its frame rather than taking the picture's own size.
    materialIcon->SetSprite(WorldUi::MaterialImage(id, EImageSize::L_or_Xl));
}

void CMenuNewMaterial::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    ForgetAudio();
    if (!CBaseGame::IsNull()) {
        newMaterialAudio = &CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::NewMaterialIntro);
        // A clip that ends by itself clears the pointer here, so that closing does not fade a
        // finished one.
        newMaterialAudio->OnStoppedPlaying().AddListener(this, [this](OrvelEngine::IAudioSourceHandler* stopped) {
            if (stopped == newMaterialAudio)
                newMaterialAudio = nullptr;
        });
    }
}

void CMenuNewMaterial::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    buildingManager->RemoveLock();
    if (inputController && !listening.IsOn())
        inputController->AddKeyListener(listening, EInputKey::LeftMouseButton, {this, &CMenuNewMaterial::OnKey});
    if (tweener)
        tweener->Tween();
}

void CMenuNewMaterial::OnKey(EInputKeyState state) {
    if (state == EInputKeyState::Up)
        QueuCloseThisMenu();
}

void CMenuNewMaterial::MenuCloseStart() {
    // Stopped before anything else, so a tap during the closing cannot queue another close.
    listening.Stop();
    buildingManager->OnNewMaterialMenuCloseStart();
    CMenuQuentaBase::MenuCloseStart();
}

void CMenuNewMaterial::MenuCloseEnd() {
    buildingManager->OnNewMaterialMenuCloseEnd();
    if (tweener)
        tweener->Stop();
    if (OrvelEngine::IAudioSourceHandler* const intro = newMaterialAudio) {
        // Forgotten before the fade, and the callback holds the handler alone, so the fade may
        // outlast the menu.
        ForgetAudio();
        intro->FadeOut(IntroFadeOut, 0, Unowned([intro] { intro->StopPlaying(); }));
    }
    CMenuQuentaBase::MenuCloseEnd();
}

void CMenuNewMaterial::ForgetAudio() {
    if (newMaterialAudio)
        newMaterialAudio->OnStoppedPlaying().RemoveListenersOf(*this);
    newMaterialAudio = nullptr;
}

void CMenuNewMaterial::OnDestroy() {
    // The stop listener captures this menu and must be gone before the menu is.
    ForgetAudio();
    CMenuQuentaBase::OnDestroy();
}

}  // namespace Brinmoor
