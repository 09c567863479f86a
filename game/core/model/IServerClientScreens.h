/// What the server client needs of the screens and services above it. The installer binds them; a test binds fakes.
#pragma once

#include "engine/core/COrvelServer.h"
#include "platform/base/Callback.h"
#include "serverdata/protocol/EErrorState.h"

#include <cstdint>

namespace Brinmoor {

/// The screen that blocks input while the client waits for the server.
class IWaitingScreen {
public:
    virtual ~IWaitingScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The dialogs that a server exchange can end in.
class IServerErrorDialogs {
public:
    virtual ~IServerErrorDialogs() = default;
    /// The dialog for the code, with no action of the caller's own.
    virtual void ShowError(ServerData::EErrorState error) = 0;
    virtual void ShowBanDialog() = 0;
    virtual void ShowBadGameVersionDialog(int64_t serverStartTime, int64_t currentServerTime) = 0;
    virtual void ShowAwaitingValidationPurchaseDialog() = 0;
    /// Restoring calls `onRestore`; the other button quits.
    virtual void ShowAccountDeletionDialog(int64_t secondsLeft, Platform::Action onRestore) = 0;
};

/// Whether the game server is up, asked for after a connection was rejected.
class IServerStatusSource {
public:
    virtual ~IServerStatusSource() = default;
    virtual void GetServerStatus(Platform::Callback<OrvelEngine::COrvelServer::EServerStatusResponse> onResponse) = 0;
};

/// Compares the local and the server copy of the player data, and logs where they differ.
class IPlayerValidator {
public:
    virtual ~IPlayerValidator() = default;
    virtual void ValidatePlayer() = 0;
};

/// The version label, which names the sign-in service in use.
class IServiceNameLabel {
public:
    virtual ~IServiceNameLabel() = default;
    virtual void RefreshServiceName() = 0;
};

/// Where the server client's collaborators are bound; any may be null.
struct SServerClientBindings {
    IWaitingScreen* waitingScreen = nullptr;
    IServerErrorDialogs* dialogs = nullptr;
    IServerStatusSource* serverStatus = nullptr;
    IPlayerValidator* validator = nullptr;
    IServiceNameLabel* serviceLabel = nullptr;
};

}  // namespace Brinmoor
