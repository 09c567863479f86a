// Connecting, keeping the communication token fresh, and deleting the account.

#include "platform/base/Log.h"
#include "server/CDebugHandlers.h"
#include "server/CHitHandlers.h"
#include "server/CHttpPictures.h"
#include "server/CServer.h"
#include "server/CSignInHandlers.h"
#include "server/player/CPlayerPresets.h"
#include "server/player/CPlayerStates.h"
#include "server/player/CRemoteConfigValues.h"
#include "server/services/CServedPages.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"

namespace LocalServer {
namespace {

/// The player that a connect names: by the player's uid when developing, else by login token, else by device.
std::optional<SPlayer> FindPlayer(CRequestContext& context, const CHitConnectRequest& request) {
    const CConnectionDataDto& data = request.ConnectionData;
    // Once a uid or a login token is given, its lookup is final: an unknown one yields no player,
    // and does not fall back to the device or create anyone.
    if (!data.OverrideUid.empty() && context.options.develop)
        return context.accounts.FindByPublicUid(data.OverrideUid);
    if (request.AuthToken && !request.AuthToken->empty())
        return context.accounts.FindByLoginToken(*request.AuthToken);
    if (data.DeviceId.empty())
        return std::nullopt;
    if (std::optional<SPlayer> player = context.accounts.FindByDevice(data.DeviceId))
        return player;
    // Reached just for a device id that no player holds, which `Create` relies on because the
    // column is unique.
    return context.accounts.Create(data.DeviceId, context.now);
}

// Every refusal returns before the communication token is issued, so a failed connect leaves no
// new token behind. The steps in between find the player, settle a scheduled deletion, load the
// state and gather the remote overrides.
CHitConnectResponse Connect(CRequestContext& context, const CHitConnectRequest& request) {
    CHitConnectResponse response;
    // The check comes first because `FindPlayer` may create a player, which a refused connect must
    // not do.
    std::optional<SPlayer> player =
        CDebugSwitches::AreAllowed(context, request.ConnectionData) ? FindPlayer(context, request) : std::nullopt;
    if (!player) {
        response.Error = EErrorState::InvalidServiceValidation;
        return response;
    }
    // A deletion that has fallen due goes through now. The device that connects plays on as its own player, which
    // it gets back when it had one of its own, or else as a new one; the deleted player may have been another
    // device's.
    const std::string& device = request.ConnectionData.DeviceId;
    // A loop, because the device's own player may be overdue as well. Say a login token names A,
    // which is due: A is deleted and the device's player B is found; if B is due too, it goes, and
    // a new player is created. That one has no deletion time, so the loop ends.
    while (player && player->deletionTime && *player->deletionTime <= context.now) {
        context.accounts.Delete(player->id);
        player = device.empty() ? std::nullopt : context.accounts.FindByDevice(device);
        if (!player && !device.empty())
            player = context.accounts.Create(device, context.now);
    }
    // Empty here when the deleted player was named without a device id, so there is nobody to play
    // on as.
    if (!player) {
        response.Error = EErrorState::InvalidServiceValidation;
        return response;
    }
    if (player->deletionTime && request.CancelAccountDeletion) {
        context.accounts.CancelDeletion(player->id);
    } else if (player->deletionTime) {
        // Still positive, since the loop has removed whatever was due. One day after the request
        // it is 1,209,600 - 86,400 = 1,123,200 seconds. The response carries neither state nor
        // token, so the client has to connect again with `CancelAccountDeletion` to play on.
        response.TimeToDeleteAccount = *player->deletionTime - context.now;
        return response;
    }
    if (request.ConnectionData.Country)
        context.accounts.ReportCountry(player->id, *request.ConnectionData.Country);
    // Asked before `PlayerStateOnConnect`, because it must tell whether a state was stored before
    // this connect.
    const bool isNew = !CPlayerStates(context.database).Find(player->id);
    response.UserInfo = PlayerStateOnConnect(context, *player, request.ConnectionData);
    if (!response.UserInfo) {
        response.Error = EErrorState::InvalidServiceValidation;
        return response;
    }
    CDebugSwitches::Apply(context, player->id, *response.UserInfo, request.ConnectionData, isNew);
    if (request.ConnectionData.RemoteConfig)
        CRemoteConfigValues::Remember(context.database, player->id, *request.ConnectionData.RemoteConfig);
    // A prepared player keeps the remote switches of the preset that made it, also over later connects.
    if (const std::optional<std::string> preset = request.ConnectionData.GetPreset();
        isNew && preset && context.options.develop)
        CRemoteConfigValues::SetOverrides(context.database, player->id, CPlayerPresets::RemoteValues(*preset));
    // Read after the preset's values are stored, so that a newly prepared player gets them in this
    // same response.
    CRemoteConfigDto overrides = CRemoteConfigValues::Overrides(context.database, player->id);
    // Comes before the check for emptiness, so that an address added here is sent even to a player
    // without overrides.
    ServedPages::AddAddresses(overrides, context.picturesAddress);
    if (!overrides.Records.empty())
        response.RemoteConfigOverrides = std::move(overrides);
    if (response.UserInfo->DynamicOffers)
        HttpPictures::Addressed(response.UserInfo->DynamicOffers->OffersSets, context.picturesAddress);
    response.CommunicationToken = context.accounts.IssueCommunicationToken(player->id, context.now);
    response.AuthTokenService = LoggedServices(context, player->id, request.ConnectionData.DeviceId);
    return response;
}

// The old token is still taken for a short while, so a client that loses this response can refresh
// with it again.
CRefreshTokenResponse Refresh(CRequestContext& context, const CRefreshTokenRequest& request) {
    CRefreshTokenResponse response;
    if (std::optional<std::string> token =
            context.accounts.RefreshCommunicationToken(request.CommunicationToken, context.now))
        response.CommunicationToken = std::move(*token);
    else
        response.Error = EErrorState::InvalidCommunicationToken;
    return response;
}

CHitDeleteAccountResponse DeleteAccount(CRequestContext& context, const CHitDeleteAccountRequest&) {
    // Nothing of the player is deleted yet. Its communication tokens end at once, so the client
    // must connect again, and `Connect` then reports the time left, cancels, or carries out the
    // deletion.
    context.accounts.ScheduleDeletion(context.player, context.now);
    return {};
}

// Deletes at once, without the delay of `DeleteAccount`, and goes by the device id in the request
// rather than by the player who sends it.
CHitPlayerDeleteResponse DeletePlayer(CRequestContext& context, const CHitPlayerDeleteRequest& request) {
    CHitPlayerDeleteResponse response;
    if (const std::optional<SPlayer> player = context.accounts.FindByDevice(request.DeviceId))
        context.accounts.Delete(player->id);
    else
        response.Error = EErrorState::PlayerNotFound;
    return response;
}

CHitValidateDbResponse ValidateDb(CRequestContext& context, const CHitValidateDbRequest&) {
    return {.IsSuccess = context.database.IsSound()};
}

CHitResponseBase FailOnPurpose(CRequestContext&, const CHitInternalErrorRequest&) {
    // Returns the error as an ordinary response instead of throwing, so the request itself is
    // handled normally.
    return CHitResponseBase(EErrorState::InternalServerError);
}

void AddAccountHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitConnectRequest>(Connect);
    handlers.Add<CRefreshTokenRequest>(Refresh);
    handlers.Add<CHitDeleteAccountRequest>(DeleteAccount);
    handlers.AddForDevelopment<CHitInternalErrorRequest>(FailOnPurpose);
    handlers.AddForDevelopment<CHitPlayerDeleteRequest>(DeletePlayer);
    handlers.AddForDevelopment<CHitValidateDbRequest>(ValidateDb);
}

}  // namespace

REGISTER_HANDLERS(AddAccountHandlers);

}  // namespace LocalServer
