/*
 * Runs the client's session with the server: sign-in, token renewal, player deletion and the last
 * flush before a pause or quit. Init must come before any request, since it registers the
 * providers and creates the client. Results come back while Update runs the client; a connect
 * answer then queues its remaining work, which the same Update runs after the client's step.
 * Deleting the player first and restoring an account both lead back into ConnectHit.
 */
#include "game/core/model/CServerHits.h"

#include "engine/base/CPlayerPrefsX.h"
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CFirebase.h"
#include "serverdata/protocol/dto/Profile.h"

#include <ctime>

namespace Brinmoor {

using ServerData::CBaseRequestData;

ServerData::EPlatform CPlatformProvider::GetPlatform() const {
    return Platform::Services::Current().device.platform == Platform::DevicePlatform::Ios
               ? ServerData::EPlatform::IOs
               : ServerData::EPlatform::Android;
}

CServerHits::~CServerHits() {
    // The client goes first, while the providers still stand. CBaseRequestData holds raw pointers
    // to objects of this instance, so they are withdrawn before those objects die; an instance
    // that never passed Init leaves the registrations alone.
    serverClient.reset();
    if (isInited) {
        CBaseRequestData::SetTimeProvider(nullptr);
        CBaseRequestData::SetPlatformProvider(nullptr);
        CBaseRequestData::SetErrorsProvider(nullptr);
    }
}

bool CServerHits::Init(const CServerClient::SSettings& settings, std::string gameVersion) {
    if (isInited)
        return false;
    serverTime.Init();
    errorProvider = std::make_unique<CServerErrorProvider>();
    CBaseRequestData::SetVersion(std::move(gameVersion));
    CBaseRequestData::SetTimeProvider(&serverTime);
    CBaseRequestData::SetPlatformProvider(&platformProvider);
    CBaseRequestData::SetErrorsProvider(errorProvider.get());
    serverClient = std::make_unique<CServerClient>(settings, bindings);
    isInited = true;
    return true;
}

void CServerHits::RefreshTokenHit(Platform::Action callback) {
    ServerData::CRefreshTokenRequest request;
    request.AuthToken = GetAuthToken();
    request.DeviceId = GetDeviceId();
    request.CommunicationToken = CBaseRequestData::Token();
    // This request bypasses AddHitBase and HandOver, so it is stamped here, and its answer leaves
    // lastCommunicationTime as it was.
    CBaseRequestData::Stamp(request);
    IServerErrorDialogs* dialogs = bindings.dialogs;
    serverClient->AddHit(std::move(request), {Platform::Unowned([dialogs](EErrorState error) {
                             if (dialogs)
                                 dialogs->ShowError(error);  // the request that waited for the token is dropped
                         })},
                         Platform::Callback<const ServerData::CRefreshTokenResponse&>(
                             Platform::Unowned([dialogs, callback](const ServerData::CRefreshTokenResponse& response) {
                                 // An exchange can succeed and still bring an error; then neither
                                 // the token changes nor callback runs.
                                 if (response.Error != EErrorState::Ok) {
                                     if (dialogs)
                                         dialogs->ShowError(response.Error);
                                     return;
                                 }
                                 CBaseRequestData::SetToken(response.CommunicationToken);
                                 callback();
                             })),
                         true);
}

// Before the first InitAuthService there is no service, so the result is empty even when a token
// is saved.
std::optional<std::string> CServerHits::GetAuthToken() const {
    if (authService && authService->Type() == ELoginService::AuthToken && authService->IsValid())
        return CAuthToken::SavedToken();
    return std::nullopt;
}

// Without a saved token a new device service replaces whatever was there. With one, a valid token
// service is kept and anything else is replaced. A reference returned earlier dies with the
// service it names.
IAuthorizationService& CServerHits::InitAuthService() {
    if (CAuthToken::SavedToken().empty())
        authService = std::make_unique<CDeviceId>();
    else if (!authService || authService->Type() != ELoginService::AuthToken || !authService->IsValid())
        authService = std::make_unique<CAuthToken>();
    if (bindings.serviceLabel)
        bindings.serviceLabel->RefreshServiceName();
    return *authService;
}

void CServerHits::ConnectHit(Platform::Callback<const ServerData::CHitConnectResponse&> callback, FailCallback onError,
                             bool restoreAccount) {
    // The second pass gets through because DeletePlayer sets playerDeleted before it calls back;
    // without that flag the two would call each other endlessly.
    if (deletePlayer && !playerDeleted) {
        DeletePlayer(InitAuthService().UserId().value_or(""),
                     Platform::Unowned(
                         [this, callback, onError, restoreAccount] { ConnectHit(callback, onError, restoreAccount); }));
        return;
    }
    ServerData::CHitConnectRequest request;
    request.ConnectionData = connectionData ? connectionData() : ServerData::CConnectionDataDto();
    request.ConnectionData.DeviceId = GetDeviceId();
    request.ConnectionData.Country = CGeoLocationHandler::GeoLocation();
    // tzset fills in timezone, which counts seconds west of UTC: a zone one hour east has -3600
    // there and is sent as 3600.
    tzset();
    request.ConnectionData.ClientTimeZoneOffset = -timezone;  // the standard offset, without daylight saving
    request.InstallerName = Platform::Services::Current().device.installerName;
    request.AuthToken = GetAuthToken();
    request.CancelAccountDeletion = restoreAccount;
    const auto onConnected = [this, callback, onError](const ServerData::CHitConnectResponse& response) {
        // While a deletion is pending, nothing of the answer is adopted, neither token nor user
        // data. Restoring connects again with CancelAccountDeletion set, and that answer is the
        // one used.
        if (response.TimeToDeleteAccount >= 1) {
            if (bindings.dialogs)
                bindings.dialogs->ShowAccountDeletionDialog(
                    response.TimeToDeleteAccount,
                    Platform::Unowned([this, callback, onError] { ConnectHit(callback, onError, true); }));
            return;
        }
        // The user record or its profile may be missing; the public id is then empty, and later
        // steps check for each again.
        const std::shared_ptr<ServerData::CTransportUserInfoDto> user = response.UserInfo;
        const std::string publicUid = user && user->Profile ? user->Profile->PublicUid : std::string();
        CAnalytics::SetUserId(publicUid);
        if (user)
            serverTime.OnTimestampReceived(user->ServerTimeInMs);
        // The action captures a copy of the response, since the reference need not outlive this
        // call.
        EnqueueOnMainThread([this, callback, response, user, publicUid] {
            // The token comes first and callback last, so listeners of OnUserInfoReceived already
            // find the new token, and callback finds the user data handed round.
            CBaseRequestData::SetToken(response.CommunicationToken);
            if (user) {
                serverTime.DayRefreshTime = user->DayRefreshTime;
                if (user->Profile && user->Profile->IsTestPlayer)
                    CAnalytics::MarkPlayerAsTester();
                if (user->Profile)
                    CAnalytics::SetClientRandom(user->Profile->GlobalSeed);
            }
            if (startAttribution)
                startAttribution(publicUid);
            if (user)
                OnUserInfoReceived.Invoke(*user);
            callback(response);
        });
    };
    AddHitBase(std::move(request),
               Platform::Callback<const ServerData::CHitConnectResponse&>(Platform::Unowned(onConnected)),
               onError ? std::vector<FailCallback>{onError} : std::vector<FailCallback>{}, false);
}

void CServerHits::DeletePlayer(std::string userId, Platform::Action callback) {
    ServerData::CHitPlayerDeleteRequest request;
    request.DeviceId = std::move(userId);
    AddHitBase(std::move(request),
               Platform::Callback<const ServerData::CHitPlayerDeleteResponse&>(
                   Platform::Unowned([this, callback](const ServerData::CHitPlayerDeleteResponse&) {
                       // The order matters: once the saved token is cleared, InitAuthService goes
                       // back to the device service, and only then may callback connect again. The
                       // emptied communication token makes IsConnected false until a new one is
                       // set.
                       playerDeleted = true;
                       OrvelEngine::CPlayerPrefsX::DeleteAll();
                       CAuthToken::ClearAuthToken();
                       CBaseRequestData::SetToken({});
                       InitAuthService();
                       callback();
                   })),
               {}, false);
}

void CServerHits::TryExecuteMultiHit() {
    if (serverClient)
        serverClient->ExecuteMultiHit();
}

void CServerHits::EnqueueOnMainThread(std::function<void()> action) {
    const std::lock_guard lock(actionsLock);
    actionsOnMainThread.push_back(std::move(action));
}

void CServerHits::Update() {
    serverTime.Update();
    if (serverClient)
        serverClient->Update();
    if (authService)
        authService->CustomUpdate();
    // Taken out under the lock, so that an action may queue more while they run; an empty vector, unlike a deque,
    // allocates nothing in a frame that has no action.
    std::vector<std::function<void()>> actions;
    {
        // The inner scope releases the lock before the loop: the mutex is not recursive, so an
        // action that queues another would block on itself. What it queues runs at the next
        // Update.
        const std::lock_guard lock(actionsLock);
        actions.swap(actionsOnMainThread);
    }
    for (std::function<void()>& action : actions)
        Platform::Log::Guard(action);
}

void CServerHits::OnApplicationPause(bool paused) {
    // The pending batch and the queue go out now: sent after the game comes back, their records would carry times
    // that the server no longer takes for the present.
    if (paused && serverClient)
        serverClient->Flush(quitFlushLimit);
}

void CServerHits::OnApplicationQuit() {
    if (!serverClient)
        return;
    serverClient->Flush(quitFlushLimit);
    // With the client gone, later calls of Update and TryExecuteMultiHit pass it over and the
    // queue counts read 0. No request may be added after this.
    serverClient.reset();
}

}  // namespace Brinmoor
