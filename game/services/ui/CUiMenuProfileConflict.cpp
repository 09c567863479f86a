/*
 * Shows two profiles as cards and reports one outcome to whoever called `SetData`: accepted with
 * the current profile, accepted with the remote one, or declined. A tap on a card leads through a
 * confirming dialog to `Choose`, while the close button and any other close lead to the decline.
 * Each of these paths copies its callback, drops all stored actions and only then calls the copy.
 * That order keeps the close that follows a choice from reporting a second outcome.
 */
#include "game/services/ui/CUiMenuProfileConflict.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/IDialogMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <array>

namespace Brinmoor {

using namespace Platform;
using ServerData::ELoginService;

DEFINE_COMPONENT(CUiMenuProfileConflictHexa)
DEFINE_COMPONENT(CUiMenuProfileConflictHexaGroup)
DEFINE_COMPONENT(CUiMenuProfileConflict)

void CUiMenuProfileConflictHexa::Set(int value) {
    text->SetText(CValueFormatter::FormatInt(value));
}

void CUiMenuProfileConflictHexaGroup::OnCreate() {
    if (button)
        CButtonDebugger::OnClickAddListener(*button, {this, &CUiMenuProfileConflictHexaGroup::OnClick});
}

// The data is kept besides being shown, because `OnClick` later reads the level from it for the
// dialog's text.
void CUiMenuProfileConflictHexaGroup::Set(const SProfileInfo& data, Action onClick) {
    currentData = data;
    actionOnClick = std::move(onClick);
    softCurrency->Set(data.SoftCurency);
    hardCurrency->Set(data.HardCurency);
    level->Set(data.Level);
}

void CUiMenuProfileConflictHexaGroup::SetActive(bool state) {
    Owner().SetActive(state);
}

void CUiMenuProfileConflictHexaGroup::OnClick() {
    // The menu's `Init` hands the game over; a tap before that has nowhere to open the dialog and
    // is ignored.
    if (!game)
        return;
    // The choice cannot be undone, so it is asked once more, with the level that the chosen profile goes on from.
    const Action chosen = actionOnClick;
    // The dialog captures copies of the action and the level, so a later `Set` or `DropAction` on
    // the card does not change a dialog that is already open. For a card with level 12, the text
    // gets 12 as its one argument.
    const int shownLevel = currentData.Level;
    game->OpenDialog(Unowned([chosen, shownLevel](IDialogMenu& dialog) {
        dialog.InitAsTwoButtons(chosen, "Dialog.ProfileConflict.Content", std::array{FormatArgument(shownLevel)})
            .SetHeaderText("Dialog.ProfileConflict.Header", false)
            .SetButtonText(EDialogButton::Positive, "Dialog.Default.Yes")
            .SetButtonText(EDialogButton::Negative, "Dialog.Default.No")
            .SetType(EDialogType::Info);
    }));
}

OrvelEngine::CMenuBase& CUiMenuProfileConflict::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The cards take the pointer as it is now, so `Construct` must come before `Init`.
    for (const Ref<CUiMenuProfileConflictHexaGroup>& group : hexasGroups)
        group->SetGame(game);
    if (closeButton)
        CButtonDebugger::OnClickAddListener(*closeButton, {this, &CUiMenuProfileConflict::button_Close});
    return CMenuQuentaBase::Init(owner);
}

void CUiMenuProfileConflict::SetData(const SProfileInfo& currentData, const SProfileInfo& remoteData,
                                     Callback<bool> onAccept, Action onDecline) {
    // Cards of other services are hidden. With `DeviceId` as the current service and `GooglePlay`
    // as the remote one, just the cards set to those two stay visible.
    for (const Ref<CUiMenuProfileConflictHexaGroup>& group : hexasGroups)
        group->SetActive(group->Service() == currentData.LoginService || group->Service() == remoteData.LoginService);
    for (const Ref<CUiMenuProfileConflictHexaGroup>& group : hexasGroups) {
        // The current profile is tested first, so a card that matches both services shows the
        // current one. The flag passed to `Choose` tells the sides apart: false keeps the current
        // profile, true takes the remote one.
        if (group->Service() == currentData.LoginService)
            group->Set(currentData, {this, [this] { Choose(false); }});
        else if (group->Service() == remoteData.LoginService)
            group->Set(remoteData, {this, [this] { Choose(true); }});
    }
    // Callbacks left from an earlier call are replaced without being run.
    onMigrationAccept = std::move(onAccept);
    onMigrationDecline = std::move(onDecline);
}

void CUiMenuProfileConflict::Choose(bool remote) {
    // Copied before `DropActions` empties the member; the copy is what gets called below.
    const Callback<bool> accept = onMigrationAccept;
    // Chosen, the menu's close is no decline.
    DropActions();
    QueuCloseThisMenu();
    // Empty when `SetData` was given no callback, as in `Test`, or when the actions were dropped
    // while the confirmation was still open. The choice then just closes the menu.
    if (accept)
        accept(remote);
}

void CUiMenuProfileConflict::Test() {
    if (auto* menus = Manager())
        menus->OpenMenu<CUiMenuProfileConflict>(
            GetMenuId(), {this, [](CUiMenuProfileConflict* menu) {
                              if (menu)
                                  menu->SetData({.LoginService = ELoginService::DeviceId},
                                                {.LoginService = ELoginService::GooglePlay}, nullptr, nullptr);
                          }});
}

void CUiMenuProfileConflict::button_Close() {
    // Taken and dropped before the close is queued, so that `MenuCloseStart` finds no decline left
    // and does not run it again.
    const Action decline = onMigrationDecline;
    DropActions();
    QueuCloseThisMenu();
    if (decline)
        decline();
}

void CUiMenuProfileConflict::MenuCloseStart() {
    // The back key closes the menu too: that is a decline as well.
    const Action decline = onMigrationDecline;
    // After a choice or a tap on the close button the copy is already empty, and just the base
    // class's close runs.
    DropActions();
    CMenuQuentaBase::MenuCloseStart();
    if (decline)
        decline();
}

void CUiMenuProfileConflict::OnDestroy() {
    // A destroyed menu reports neither outcome: the callbacks are dropped without being called.
    DropActions();
    CMenuQuentaBase::OnDestroy();
}

void CUiMenuProfileConflict::DropActions() {
    // Empty references are skipped here because this also runs while the menu is being destroyed.
    for (const Ref<CUiMenuProfileConflictHexaGroup>& group : hexasGroups)
        if (group)
            group->DropAction();
    onMigrationAccept = nullptr;
    onMigrationDecline = nullptr;
}

}  // namespace Brinmoor
