/// Turns a server result code, or a named condition such as a ban, a short disk or a long idle, into the matching
/// dialog, and decides what its button does: restart the game, try again, quit, or nothing. "Restart" is the soft
/// restart through the connection screen; the process stays.
#pragma once

#include "game/core/model/IServerClientScreens.h"
#include "platform/base/Callback.h"
#include "serverdata/protocol/EErrorState.h"

#include <set>
#include <string>
#include <string_view>

namespace Brinmoor {

class CBaseGame;

class CBaseGameErrorManager final : public IServerErrorDialogs {
public:
    /// How much of a raw text a dialog shows.
    static constexpr size_t rawTextLimit = 450;

    explicit CBaseGameErrorManager(CBaseGame& game) : game(&game) {}

    /// The dialog of the code. `ownActionAfterError` replaces the restart, except where only a restart helps.
    void ShowError(ServerData::EErrorState state, Platform::Action ownActionAfterError);
    void ShowError(ServerData::EErrorState state) override { ShowError(state, nullptr); }
    /// A text that is no key, shown as it stands up to `rawTextLimit` characters; an empty one shows nothing.
    void ShowError(std::string_view contentRawText);
    void ShowErrorLocalized(std::string_view contentKey);
    void ShowLoadGameError();
    void ShowAccountDeletionDialog(Platform::Action onRestore, Platform::Action onCancel, int64_t secondsLeftToDeletion,
                                   bool showDialogBg);
    /// The cancel button quits.
    void ShowAccountDeletionDialog(int64_t secondsLeft, Platform::Action onRestore) override;
    void ShowPendingPurchaseDialog();
    void ShowAwaitingValidationPurchaseDialog() override;
    void ShowBanDialog() override;
    void ShowLowDiskSpaceDialog(int missingSpaceAmount, Platform::Action onRetry);
    void ShowInactivityDialog();
    void ShowFlexibleUpdateDialog();
    void ShowPurchaseProcessingDialog();
    /// The forced update first; the new-version menu when it does not happen.
    void ShowBadGameVersionDialog(int64_t serverStartTime, int64_t serverCurrentTime) override;

    /// Stops every tween and loads the connection screen, which runs the start-up again.
    void RestartGame();

    /// What a dialog shows of a raw text: all of it, up to `rawTextLimit` characters.
    static std::string ShownRawText(std::string_view text);
    /// The codes whose dialogs are not logged: what a lost connection gives.
    static inline const std::set<ServerData::EErrorState> errorsWithDisabledLogs{
        ServerData::EErrorState::ConnectionRejected, ServerData::EErrorState::ConnectionTimeout,
        ServerData::EErrorState::None, ServerData::EErrorState::UnexpectedEndOfReadStream,
        ServerData::EErrorState::ConnectionResetByPeer};

private:
    CBaseGame* game;
};

}  // namespace Brinmoor
