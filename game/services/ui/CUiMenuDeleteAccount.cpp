/*
 * Nothing is sent to the server until the player has gone through three steps: the entry button
 * opens the menu, the menu's continue button opens a two-button dialog, and the positive answer
 * there calls the method that sends the request. The stored token is cleared and the connection
 * screen loaded only in the success callback, so until a success arrives this code leaves the
 * session as it is.
 */
#include "game/services/ui/CUiMenuDeleteAccount.h"

#include "engine/ui/CTranslation.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/IDialogMenu.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "serverdata/protocol/messages/Account.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CUiDeleteAccountButton)
DEFINE_COMPONENT(CUiMenuDeleteAccount)

void CUiDeleteAccountButton::OnCreate() {
    // The entry's button is optional, while the menu below needs both of its own.
    if (button)
        CButtonDebugger::OnClickAddListener(*button, {this, &CUiDeleteAccountButton::button_DeleteAccount});
}

void CUiDeleteAccountButton::OnStart() {
    // The store of the other platform asks every game for a way to delete the account; only its builds show it.
    Owner().SetActive(Services::Current().device.platform == DevicePlatform::Ios);
}

void CUiDeleteAccountButton::button_DeleteAccount() {
    // The manager is null until `Construct` has run; a tap before that does nothing.
    if (menuManager)
        menuManager->OpenMenu(int(EGlobalMenuId::DeleteAccount));
}

OrvelEngine::CMenuBase& CUiMenuDeleteAccount::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Both buttons are dereferenced without a check, so the scene must set them.
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CUiMenuDeleteAccount::button_Close});
    CButtonDebugger::OnClickAddListener(*continueButton, {this, &CUiMenuDeleteAccount::button_Continue});
    return CMenuQuentaBase::Init(owner);
}

void CUiMenuDeleteAccount::button_Continue() {
    game->OpenDialog(Unowned([this](IDialogMenu& dialog) {
        // Only the positive button gets an action. The negative one gets just its label, so going
        // back sends nothing.
        dialog.InitAsTwoButtons({this, &CUiMenuDeleteAccount::Delete}, "Menu.DeleteAccountConfirmation.Content")
            .SetHeaderText("Menu.DeleteAccount.Title", true)
            .SetButtonText(EDialogButton::Positive, "Menu.DeleteAccountConfirmation.DeleteButton")
            .SetButtonText(EDialogButton::Negative, "Generic.BackButton")
            .SetType(EDialogType::Info)
            .SetBgOverlayAlpha(0);
    }));
}

void CUiMenuDeleteAccount::Delete() {
    // The game is restarted, so the request needs nobody but the root object to hear its answer.
    CBaseGame* const root = game;
    root->ServerHits()
        .Hit(CHitDeleteAccountRequest(), true)
        .SuccessCallback(Unowned([root](const CHitDeleteAccountResponse&) {
            // The token goes first, so that the connection screen does not start with the token of
            // the deleted account.
            CAuthToken::ClearAuthToken();
            root->SceneManager().LoadConnectionScreen();
        }))
        .Go();
}

}  // namespace Brinmoor
