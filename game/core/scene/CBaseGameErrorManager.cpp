/*
 * Each method here fills in the one basic dialog through `CBaseGame::OpenDialog`, handing it a
 * callback that sets texts, buttons and actions once the dialog starts to open. Because that
 * callback may run after the method has returned, it captures values and own copies, while `game`
 * is reached through `this`. The buttons lead to a few exits: the connection screen, the caller's
 * own action, `ExitApp`, or no action at all. The bad-version path differs, since it tries the
 * store's update before showing anything.
 */
#include "game/core/scene/CBaseGameErrorManager.h"

#include "engine/base/CDebug.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CInAppUpdate.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/IDialogMenu.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"

#include <array>

namespace Brinmoor {

using namespace Platform;
using ServerData::EErrorState;

namespace {

// A text key like the others, not the shown label itself.
std::string_view DefaultButton() {
    return "Dialog.Default.OK";
}

}  // namespace

std::string CBaseGameErrorManager::ShownRawText(std::string_view text) {
    // Whole characters only, so that a cut never leaves half of one.
    std::string shown;
    // The limit counts characters, not bytes: 500 two-byte characters give the first 450, which
    // fill 900 bytes. The loop relies on `TakeFirst` to shorten `text`, so a short text ends it
    // early and an empty one returns an empty string.
    for (size_t taken = 0; taken < rawTextLimit && !text.empty(); ++taken)
        Unicode::Append(shown, Unicode::TakeFirst(text));
    return shown;
}

void CBaseGameErrorManager::RestartGame() {
    // Tweens go first, so that none is still running on objects of the old scene when the
    // connection screen replaces it.
    Tweens::KillAll();
    game->SceneManager().LoadConnectionScreen(false);
}

void CBaseGameErrorManager::ShowError(EErrorState state, Action ownActionAfterError) {
    // Analytics gets every code, while the error log skips those in `errorsWithDisabledLogs`.
    // `ConnectionTimeout`, for one, is counted here but not logged, and having no case of its own
    // below it gets the default dialog.
    CAnalytics::LogErrorShowDialog(state);
    if (!errorsWithDisabledLogs.contains(state))
        OrvelEngine::CDebug::LogError(fmt::format("Server error: {}", state));
    const Action restart = Unowned([this] { RestartGame(); });
    // A null `ownActionAfterError` falls back to the restart, so the button of a server error has
    // an action whichever overload was called.
    const Action ownOrRestart = ownActionAfterError ? ownActionAfterError : restart;
    game->OpenDialog(Unowned([=](IDialogMenu& dialog) {
        switch (state) {
        case EErrorState::InvalidCommunicationToken:
            // Uses `restart` and not `ownOrRestart`: a caller's retry is ignored for a rejected
            // token, and likewise for maintenance below, so both go back through the connection
            // screen.
            dialog.InitAsOneButton(restart, "Server.Dialog.InvalidCommunicationToken.Content")
                .SetHeaderText("Server.Dialog.Header.Error", false)
                .SetButtonText(EDialogButton::Confirm, "Server.Dialog.InvalidCommunicationToken.Button");
            break;
        case EErrorState::PlannedMaintenance:
            dialog.InitAsOneButton(restart, "Server.Dialog.PlannedMaintenance.Content")
                .SetHeaderText("Server.Dialog.PlannedMaintenance.Title", false)
                .SetButtonText(EDialogButton::Confirm, "Server.Dialog.Button.TryAgain");
            break;
        case EErrorState::ConnectionRejected:
        case EErrorState::DataTransferError:
        case EErrorState::UnexpectedEndOfReadStream:
        case EErrorState::WriteMessageFailed:
        case EErrorState::InvalidPrefix:
        case EErrorState::ClientOffline:
            // These codes share one connection-lost dialog, so the numeric value of the code in
            // the text is what tells them apart to the player. The button says "try again" even
            // when its action is the restart.
            dialog
                .InitAsOneButton(ownOrRestart, "Server.Dialog.ClientOffline.Content",
                                 std::array<FormatArgument, 1>{static_cast<int>(state)})
                .SetHeaderText("Server.Dialog.ClientOffline.Title", false)
                .SetButtonText(EDialogButton::Confirm, "Server.Dialog.Button.TryAgain");
            break;
        default:
            // Any code without a case lands here, including ones added to the enum later. The text
            // takes the code's name rather than its number.
            dialog
                .InitAsOneButton(ownOrRestart, "Server.Dialog.UnkownError.Content",
                                 std::array<FormatArgument, 1>{EnumName(state)})
                .SetHeaderText("Server.Dialog.UnkownError.Title", false)
                .SetButtonText(EDialogButton::Confirm, "Server.Dialog.Button.RestartGame");
            break;
        }
        // Set after the switch, so it holds for every code, the default included.
        dialog.SetType(EDialogType::Error);
    }));
}

void CBaseGameErrorManager::ShowError(std::string_view contentRawText) {
    // The whole text up to the limit; nothing is cut from a shorter one. An empty text still opens the dialog, whose
    // button is the only way on from where the error stopped the game.
    const std::string shown = ShownRawText(contentRawText);
    game->OpenDialog(Unowned([this, shown](IDialogMenu& dialog) {
        dialog.InitAsOneButton(Unowned([this] { RestartGame(); }), "Server.Dialog.Header.Error")
            .SetTextContentRaw(shown)
            .SetHeaderText("Server.Dialog.Header.Error", false)
            .SetButtonText(EDialogButton::Confirm, "Server.Dialog.Button.RestartGame")
            .SetType(EDialogType::Error);
    }));
}

void CBaseGameErrorManager::ShowErrorLocalized(std::string_view contentKey) {
    // The key is copied into a string because `contentKey` is only a view, and the caller's text
    // may be gone by the time the dialog opens.
    game->OpenDialog(Unowned([this, key = std::string(contentKey)](IDialogMenu& dialog) {
        dialog.InitAsOneButton(Unowned([this] { RestartGame(); }), key)
            .SetHeaderText("Server.Dialog.Header.Error", false)
            .SetButtonText(EDialogButton::Confirm, "Server.Dialog.Button.RestartGame")
            .SetType(EDialogType::Error);
    }));
}

void CBaseGameErrorManager::ShowLoadGameError() {
    ShowErrorLocalized("Server.Dialog.Content.ErrorLoading");
}

void CBaseGameErrorManager::ShowAccountDeletionDialog(Action onRestore, Action onCancel, int64_t secondsLeftToDeletion,
                                                      bool showDialogBg) {
    // The time left is formatted once, before the dialog is opened, so the text keeps that value
    // and does not count down while the dialog is showing.
    const std::string left = OrvelEngine::SOrvelTimeSpan(secondsLeftToDeletion).GetTime();
    game->OpenDialog(Unowned([=](IDialogMenu& dialog) {
        dialog.InitAsTwoButtons(onRestore, "Dialog.AccountDeletion.Content", std::array<FormatArgument, 1>{left})
            .SetHeaderText("Dialog.AccountDeletion.Header", false)
            .SetButtonText(EDialogButton::Positive, "Dialog.AccountDeletion.PositiveButton")
            .SetButtonText(EDialogButton::Negative, "Dialog.AccountDeletion.NegativeButton")
            .SetAction(EDialogButton::Negative, onCancel);
        // Only the overlay's opacity goes to zero; the rest of the dialog is set up the same way
        // in both cases.
        if (!showDialogBg)
            dialog.SetBgOverlayAlpha(0);
    }));
}

void CBaseGameErrorManager::ShowAccountDeletionDialog(int64_t secondsLeft, Action onRestore) {
    // The two overloads take their arguments in different orders: here the seconds come first,
    // there the two actions do. This one always keeps the background overlay.
    ShowAccountDeletionDialog(std::move(onRestore), Unowned([] { CBaseGame::ExitApp(); }), secondsLeft, true);
}

void CBaseGameErrorManager::ShowPendingPurchaseDialog() {
    game->OpenDialog(Unowned([this](IDialogMenu& dialog) {
        // Loads the connection screen directly, without the tween stop that `RestartGame` does
        // first.
        dialog
            .InitAsOneButton(Unowned([this] { game->SceneManager().LoadConnectionScreen(false); }),
                             "Dialog.PendingPurchase.Content")
            .SetHeaderText("Dialog.PendingPurchase.Header", false)
            .SetButtonText(EDialogButton::Confirm, "Dialog.PendingPurchase.Button")
            .SetType(EDialogType::Info);
    }));
}

void CBaseGameErrorManager::ShowAwaitingValidationPurchaseDialog() {
    game->OpenDialog(Unowned([](IDialogMenu& dialog) {
        // A null action gives the button nothing to do beyond the dialog's own handling, so the
        // game goes on where it was. The header is the one of the pending purchase dialog.
        dialog.InitAsOneButton(nullptr, "Dialog.AwaitingValidation.Content")
            .SetHeaderText("Dialog.PendingPurchase.Header", false)
            .SetButtonText(EDialogButton::Confirm, DefaultButton())
            .SetType(EDialogType::Info);
    }));
}

void CBaseGameErrorManager::ShowBanDialog() {
    game->OpenDialog(Unowned([](IDialogMenu& dialog) {
        dialog.InitAsOneButton(Unowned([] { CBaseGame::ExitApp(); }), "Dialog.Ban.Content")
            .SetHeaderText("Dialog.Ban.Header", false)
            .SetType(EDialogType::Error);
    }));
}

void CBaseGameErrorManager::ShowLowDiskSpaceDialog(int missingSpaceAmount, Action onRetry) {
    game->OpenDialog(Unowned([=](IDialogMenu& dialog) {
        // The amount goes into the text as it is given, with no conversion, so the caller picks
        // the unit that the text expects.
        dialog
            .InitAsOneButton(onRetry, "Dialog.LowDiskSpace.Content", std::array<FormatArgument, 1>{missingSpaceAmount})
            .SetHeaderText("Dialog.LowDiskSpace.Header", false)
            .SetType(EDialogType::Error);
    }));
}

void CBaseGameErrorManager::ShowInactivityDialog() {
    game->OpenDialog(Unowned([this](IDialogMenu& dialog) {
        dialog
            .InitAsOneButton(Unowned([this] {
                                 // The flag lives in `CBaseGame`, which outlives the scene load.
                                 // It is cleared before the load is requested, so that the
                                 // start-up which follows does not still find it set.
                                 game->SetShowInactivityDialog(false);
                                 game->SceneManager().LoadConnectionScreen(false);
                             }),
                             "Dialog.Inactivity.Content")
            .SetHeaderText("Dialog.Inactivity.Header", false)
            .SetType(EDialogType::Info);
    }));
}

void CBaseGameErrorManager::ShowFlexibleUpdateDialog() {
    game->OpenDialog(Unowned([this](IDialogMenu& dialog) {
        dialog
            .InitAsTwoButtons(Unowned([this] {
                                  // Both answers are reported to analytics, but only the positive
                                  // one goes on to finish the update; the negative one has no
                                  // other effect here.
                                  CAnalytics::FlexibleInAppUpdateDialogDecision(true);
                                  game->InAppUpdate().TryFinishFlexibleUpdate();
                              }),
                              "Dialog.FlexibleUpdate.Content")
            .SetHeaderText("Dialog.FlexibleUpdate.Header", false)
            .SetButtonText(EDialogButton::Positive, "Dialog.FlexibleUpdate.Button.Positive")
            .SetButtonText(EDialogButton::Negative, "Dialog.FlexibleUpdate.Button.Negative")
            .SetAction(EDialogButton::Negative, Unowned([] { CAnalytics::FlexibleInAppUpdateDialogDecision(false); }))
            .SetType(EDialogType::Info);
    }));
}

void CBaseGameErrorManager::ShowPurchaseProcessingDialog() {
    game->OpenDialog(Unowned([](IDialogMenu& dialog) {
        dialog.InitAsOneButton(nullptr, "Dialog.WrongPurchaseState.Content")
            .SetHeaderText("Dialog.WrongPurchaseState.Header", false)
            .SetType(EDialogType::Info);
    }));
}

void CBaseGameErrorManager::ShowBadGameVersionDialog(int64_t serverStartTime, int64_t serverCurrentTime) {
    // `false` asks for the update that is not flexible. Where the store has none, the callback
    // gets false at once and the menu opens straight away. On true nothing more is done here. The
    // two server times are only carried along for the menu.
    game->StartInAppUpdate(false, Unowned([this, serverStartTime, serverCurrentTime](bool updated) {
                               if (!updated)
                                   game->OpenNewUpdateMenu(serverStartTime, serverCurrentTime);
                           }));
}

}  // namespace Brinmoor
