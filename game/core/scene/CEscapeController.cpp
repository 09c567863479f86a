/*
 * Hands the back key to the registered handlers and falls back to the exit dialog. On each update
 * OnUpdate checks for the key and for anything that blocks it, then walks the handlers from the
 * end of the list until one uses the key. The exitDialogOpen flag ties the opening, the second
 * press and the menu's close callback together.
 */
#include "game/core/scene/CEscapeController.h"

#include "engine/ui/CMenuBase.h"
#include "engine/ui/CMenuManagerBase.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/scene/BasicMenus.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CWaitingScreen.h"
#include "game/core/scene/IDialogMenu.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

// Erasing first keeps a handler in the list at most once, so activating it again just moves it to
// the end. The list holds plain pointers: a handler must call RemoveHandler before it is
// destroyed.
void CEscapeController::SetActiveEscapeHandler(IEscapeHandler& handler) {
    std::erase(listeners, &handler);
    listeners.push_back(&handler);
    const auto global = std::ranges::find_if(listeners, &IEscapeHandler::IsGlobalMenuManager);
    // Moves the global manager behind the newcomer. With A, G in the list and G global, activating
    // B gives A, G, B and then A, B, G, so the key is offered to G, B and A in turn.
    if (global != listeners.end()) {
        IEscapeHandler* const first = *global;
        listeners.erase(global);
        listeners.push_back(first);
    }
}

void CEscapeController::RemoveHandler(IEscapeHandler& handler) {
    std::erase(listeners, &handler);
}

bool CEscapeController::MayTakeTheKey() const {
    if (CBaseGame::IsNull())
        return false;
    const CBaseGame& game = *CBaseGame::Instance();
    if ((inputBlocker && inputBlocker->InputIsLocked()) || game.WaitingScreen().Active())
        return false;
    // An open basic menu blocks the key, except for the exit dialog, which needs the second press
    // to reach ShowExitDialog.
    return !game.BasicMenuManager().IsActive() || IsExitDialogActive();
}

void CEscapeController::OnUpdate() {
    if (!Input::Current().WentUp(Key::Back) || !MayTakeTheKey())
        return;
    // The walk stops at once when a handler uses the key, so that handler may change the list. One
    // that returns false must leave the list alone, as the loop goes on with the same iterators.
    for (auto handler = listeners.rbegin(); handler != listeners.rend(); ++handler)
        if ((*handler)->ProcessEscape())
            return;
    const EGameMode mode = CBaseGame::Instance()->SceneManager().CurrentGameMode();
    if (mode == EGameMode::City || mode == EGameMode::World)
        ShowExitDialog();
}

// The flag alone is not enough; the basic menu must also still be active.
bool CEscapeController::IsExitDialogActive() const {
    return exitDialogOpen && !CBaseGame::IsNull() && CBaseGame::Instance()->BasicMenuManager().IsActive();
}

void CEscapeController::ShowExitDialog() {
    CBaseGame& game = *CBaseGame::Instance();
    if (IsExitDialogActive()) {
        game.BasicMenuManager().CloseMenu(game.BasicMenuManager().GetCurrentMenuId());
        exitDialogOpen = false;
        return;
    }
    game.OpenDialog(Callback<IDialogMenu&>(this, [this](IDialogMenu& dialog) {
        // The dialog menu is one for all dialogs: from its next close on, whatever it shows is not this one.
        exitDialogOpen = true;
        // Any close of the dialog menu then clears the flag, not only the Stay button.
        CBaseGame::Instance()->BasicMenuManager().OnMenuCloseStartCallback.AddListener(
            this, &CEscapeController::OnBasicMenuCloseStart);
        dialog.InitAsTwoButtons(Unowned([] { CBaseGame::ExitApp(); }), "ExitDialog.Content")
            .SetHeaderText("ExitDialog.Title", false)
            .SetButtonText(EDialogButton::Positive, "ExitDialog.Leave")
            .SetButtonText(EDialogButton::Negative, "ExitDialog.Stay")
            .SetAction(EDialogButton::Negative, Callback<>(this, [this] { exitDialogOpen = false; }))
            .SetType(EDialogType::Info)
            // The back key itself answers: a second press closes it, through this controller.
            .SetCanBeCloseByEscape(false);
    }));
}

void CEscapeController::OnBasicMenuCloseStart(OrvelEngine::CMenuBase& menu) {
    if (menu.GetMenuId() == BasicMenus::dialog)
        exitDialogOpen = false;
}

DEFINE_COMPONENT(CEscapeController)

SCENE_OBJECT(Base, CEscapeController);

}  // namespace Brinmoor
