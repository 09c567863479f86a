/// The single entry through which the client sends a request:
///
///     serverHits.Hit(CHitVehicleUpgradeRequest{.Records = {record}}, false)
///         .SuccessCallback({this, &CVehiclesManager::OnUpgraded})
///         .Go();
///
/// Most answers carry the part of the player state that the request changed, and many need nothing else done:
///
///     serverHits.Hit(std::move(request), false).SyncCallback(this, *modifiedData).Go();
///
/// Before a request that carries the communication token, it renews the token when the last successful exchange is
/// more than 19 minutes old; nothing is renewed before the first one of the process.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CServerClient.h"
#include "game/core/model/CServerErrorProvider.h"
#include "game/core/model/CServerTime.h"
#include "platform/services/Services.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"

namespace Brinmoor {

class CServerHits;

namespace Detail {

using SModifiedData = std::shared_ptr<ServerData::CModifiedDataDto>;

// The names under which the protocol's answers carry their delta. Only a key of the delta's type counts, for some
// answers use the same names for other records.
template <class T>
concept IDeltaAsModifiedData = requires {
    { &T::ModifiedData } -> std::convertible_to<SModifiedData T::*>;
};
template <class T>
concept IDeltaAsModifiedDataDto = requires {
    { &T::ModifiedDataDto } -> std::convertible_to<SModifiedData T::*>;
};
template <class T>
concept IDeltaAsNewData = requires {
    { &T::NewData } -> std::convertible_to<SModifiedData T::*>;
};
template <class T>
concept IDeltaAsCurrencies = requires {
    { &T::Currencies } -> std::convertible_to<SModifiedData T::*>;
};
template <class T>
concept IDeltaAsData = requires {
    { &T::Data } -> std::convertible_to<SModifiedData T::*>;
};

}  // namespace Detail

/// An answer with exactly one key that holds the player state that the request changed.
template <class TResponse>
concept ICarriesModifiedData =
    Detail::IDeltaAsModifiedData<TResponse> + Detail::IDeltaAsModifiedDataDto<TResponse> +
        Detail::IDeltaAsNewData<TResponse> + Detail::IDeltaAsCurrencies<TResponse> + Detail::IDeltaAsData<TResponse> ==
    1;

/// The answer's delta, whatever its message calls it.
template <ICarriesModifiedData TResponse>
const Detail::SModifiedData& ModifiedDataOf(const TResponse& response) {
    if constexpr (Detail::IDeltaAsModifiedData<TResponse>)
        return response.ModifiedData;
    else if constexpr (Detail::IDeltaAsModifiedDataDto<TResponse>)
        return response.ModifiedDataDto;
    else if constexpr (Detail::IDeltaAsNewData<TResponse>)
        return response.NewData;
    else if constexpr (Detail::IDeltaAsCurrencies<TResponse>)
        return response.Currencies;
    else
        return response.Data;
}

template <class TRequest>
class CServerHitsItem {
public:
    using TResponse = typename TRequest::Response;

    CServerHitsItem(CServerHits& hits, TRequest request, bool lockScreen)
        : hits(&hits), hit(std::move(request)), lockScreen(lockScreen) {}

    /// Replaces an earlier one.
    CServerHitsItem& SuccessCallback(Platform::Callback<const TResponse&> callback) {
        onSuccess = std::move(callback);
        return *this;
    }
    /// On success, and while `owner` lives, gives the answer's delta to `modifiedData` before the success callback
    /// runs. The success callback runs only when the delta was applied: a refused one is logged there, and nothing is
    /// built on an answer whose changes are missing.
    template <class Owner>
    CServerHitsItem& SyncCallback(Owner* owner, CModifiedDataHandler& modifiedData)
        requires ICarriesModifiedData<TResponse>
    {
        onSync = [life = static_cast<const Platform::Tracked*>(owner)->Lifetime(),
                  &modifiedData](const TResponse& response) {
            return life.IsAlive() && modifiedData.SyncData(ModifiedDataOf(response));
        };
        return *this;
    }
    /// Adds to the earlier ones; all are called, in order.
    CServerHitsItem& ErrorCallback(FailCallback callback) {
        onError.push_back(std::move(callback));
        return *this;
    }
    void Go();

private:
    CServerHits* hits;
    TRequest hit;
    bool lockScreen;
    /// Whether the delta was applied; false also when its owner is gone.
    std::function<bool(const TResponse&)> onSync;
    Platform::Callback<const TResponse&> onSuccess;
    std::vector<FailCallback> onError;
};

/// The platform of each request.
class CPlatformProvider final : public ServerData::IPlatformProvider {
public:
    ServerData::EPlatform GetPlatform() const override;
};

class CServerHits {
public:
    static constexpr auto tokenLifetime = std::chrono::minutes(19);
    /// How long pausing or quitting waits for the player's last requests.
    static constexpr auto quitFlushLimit = std::chrono::milliseconds(3000);

    explicit CServerHits(SServerClientBindings bindings) : bindings(bindings) {}
    ~CServerHits();

    /// Once per process: the clock, the request defaults and the client. False, doing nothing, on later calls.
    bool Init(const CServerClient::SSettings& settings, std::string gameVersion);

    template <class TRequest>
    CServerHitsItem<TRequest> Hit(TRequest request, bool lockScreen) {
        return CServerHitsItem<TRequest>(*this, std::move(request), lockScreen);
    }

    template <class TRequest>
    void AddHitBase(TRequest request, Platform::Callback<const typename TRequest::Response&> onSuccess,
                    std::vector<FailCallback> onError, bool lockScreen);

    /// Sends a token refresh; `callback` runs once the new token is in place.
    void RefreshTokenHit(Platform::Action callback);
    /// Signs in with the whole player state in the answer. An account that is about to be deleted asks the player
    /// first; restoring connects again with `restoreAccount`.
    void ConnectHit(Platform::Callback<const ServerData::CHitConnectResponse&> callback, FailCallback onError,
                    bool restoreAccount = false);
    /// Deletes the player on the server and, when that succeeds, everything this device knows of it.
    void DeletePlayer(std::string userId, Platform::Action callback);
    /// The device's identity while no auth token is stored, the auth token once one is.
    IAuthorizationService& InitAuthService();
    IAuthorizationService* AuthService() const { return authService.get(); }
    /// The stored auth token while the current service is a valid `CAuthToken`.
    std::optional<std::string> GetAuthToken() const;
    /// Sends the pending batch now, for an action that must not wait for it.
    void TryExecuteMultiHit();

    /// Once a frame.
    void Update();
    void OnApplicationPause(bool paused);
    /// Sends what the player did last before the process ends, waiting a bounded time for it.
    void OnApplicationQuit();

    /// Work that the connect result defers to this object's own step of the frame. Any thread.
    void EnqueueOnMainThread(std::function<void()> action);

    bool IsConnected() const { return !ServerData::CBaseRequestData::Token().empty(); }
    bool IsAnyHitProcessing() const { return serverClient && serverClient->ProcessingHits() > 0; }
    int HitsInQueue() const { return serverClient ? serverClient->QueueSize() : 0; }
    int ProcessingHits() const { return serverClient ? serverClient->ProcessingHits() : 0; }
    static std::string GetDeviceId() { return Platform::Services::Current().device.deviceId; }
    CServerClient* ServerClient() { return serverClient.get(); }
    CServerTime& ServerTime() { return serverTime; }
    std::optional<Platform::UtcTime> LastCommunicationTime() const { return lastCommunicationTime; }

    /// What the installer binds: the connect request's settings record, which already carries the remote values;
    /// the start of attribution with the player's public id; the development switch that deletes the player first.
    std::function<ServerData::CConnectionDataDto()> connectionData;
    std::function<void(const std::string& publicUid)> startAttribution;
    bool deletePlayer = false;
    OrvelEngine::CEvent<const ServerData::CTransportUserInfoDto&> OnUserInfoReceived;

private:
    template <class TRequest>
    void HandOver(TRequest request, Platform::Callback<const typename TRequest::Response&> onSuccess,
                  std::vector<FailCallback> onError, bool lockScreen);

    SServerClientBindings bindings;
    CServerTime serverTime;
    CPlatformProvider platformProvider;
    std::unique_ptr<CServerErrorProvider> errorProvider;
    std::unique_ptr<CServerClient> serverClient;
    std::optional<Platform::UtcTime> lastCommunicationTime;
    std::mutex actionsLock;
    std::vector<std::function<void()>> actionsOnMainThread;
    std::unique_ptr<IAuthorizationService> authService;
    bool playerDeleted = false;
    bool isInited = false;
};

template <class TRequest>
void CServerHitsItem<TRequest>::Go() {
    if (onSync)
        onSuccess =
            Platform::Unowned([sync = std::move(onSync), then = std::move(onSuccess)](const TResponse& response) {
                if (sync(response))
                    then(response);
            });
    hits->AddHitBase(std::move(hit), std::move(onSuccess), std::move(onError), lockScreen);
}

template <class TRequest>
void CServerHits::AddHitBase(TRequest request, Platform::Callback<const typename TRequest::Response&> onSuccess,
                             std::vector<FailCallback> onError, bool lockScreen) {
    if (const auto& reporter = Platform::Services::Current().crashReporter)
        reporter->Breadcrumb(fmt::format("Send hit - {0}", TRequest::hitId));
    if constexpr (std::derived_from<TRequest, ServerData::CHitRequestTokenBased>) {
        if (lastCommunicationTime && *lastCommunicationTime + tokenLifetime < Platform::Clock::UtcNow()) {
            RefreshTokenHit(Platform::Unowned([this, request = std::move(request), onSuccess = std::move(onSuccess),
                                               onError = std::move(onError), lockScreen]() mutable {
                HandOver(std::move(request), std::move(onSuccess), std::move(onError), lockScreen);
            }));
            return;
        }
    }
    HandOver(std::move(request), std::move(onSuccess), std::move(onError), lockScreen);
}

template <class TRequest>
void CServerHits::HandOver(TRequest request, Platform::Callback<const typename TRequest::Response&> onSuccess,
                           std::vector<FailCallback> onError, bool lockScreen) {
    using TResponse = typename TRequest::Response;
    ServerData::CBaseRequestData::Stamp(request);
    auto wrapper = [this, onSuccess = std::move(onSuccess)](const TResponse& response) {
        lastCommunicationTime = Platform::Clock::UtcNow();
        onSuccess(response);
    };
    serverClient->AddHit(std::move(request), std::move(onError),
                         Platform::Callback<const TResponse&>(Platform::Unowned(std::move(wrapper))), lockScreen);
}

}  // namespace Brinmoor
