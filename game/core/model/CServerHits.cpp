#include "game/core/model/CServerHits.h"

namespace Brinmoor {

using ServerData::CBaseRequestData;

ServerData::EPlatform CPlatformProvider::GetPlatform() const {
    return Platform::Services::Current().device.platform == Platform::DevicePlatform::Ios
               ? ServerData::EPlatform::IOs
               : ServerData::EPlatform::Android;
}

CServerHits::~CServerHits() {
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
    request.AuthToken = authTokenSource ? authTokenSource() : std::nullopt;
    request.DeviceId = Platform::Services::Current().device.deviceId;
    request.CommunicationToken = CBaseRequestData::Token();
    CBaseRequestData::Stamp(request);
    IServerErrorDialogs* dialogs = bindings.dialogs;
    serverClient->AddHit(std::move(request), {Platform::Unowned([dialogs](EErrorState error) {
                             if (dialogs)
                                 dialogs->ShowError(error);  // the request that waited for the token is dropped
                         })},
                         Platform::Callback<const ServerData::CRefreshTokenResponse&>(
                             Platform::Unowned([dialogs, callback](const ServerData::CRefreshTokenResponse& response) {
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
    std::deque<std::function<void()>> actions;
    {
        const std::lock_guard lock(actionsLock);
        actions.swap(actionsOnMainThread);
    }
    for (std::function<void()>& action : actions)
        Platform::Log::Guard(action);
}

void CServerHits::OnApplicationPause(bool paused) {
    if (paused)
        TryExecuteMultiHit();
}

void CServerHits::OnApplicationQuit() {
    if (!serverClient)
        return;
    serverClient->Flush(quitFlushLimit);
    serverClient.reset();
}

}  // namespace Brinmoor
