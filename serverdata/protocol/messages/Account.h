/// Connecting, keeping the connection, linking and deleting the account, and the debug requests that go with them.
///
/// The debug requests (deleting a player without a token, fake XP, presets, forcing an error) and the debug switches
/// of the connection data, `OverrideUid` among them, are honoured by the server only when it runs with `--develop`.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Connection.h"
#include "serverdata/protocol/dto/SignIn.h"

namespace ServerData {

struct CPlayerDataProgressDto;
struct CTransportUserInfoComplement;
struct CTransportUserInfoDto;

/// Either signs the player in, or holds nothing but `TimeToDeleteAccount`; look at that first.
struct CHitConnectResponse : CResponse<EHit::ServiceConnectResponse> {
    std::shared_ptr<CTransportUserInfoDto> UserInfo;
    /// Seconds until the account is deleted, or 0.
    int64_t TimeToDeleteAccount = 0;
    std::string CommunicationToken;
    std::optional<CLoggedServicesDto> AuthTokenService;
    /// Remote values that this player has in place of the service's: a prepared player's A/B switches.
    std::optional<CRemoteConfigDto> RemoteConfigOverrides;
    HIT_FIELDS(UserInfo, TimeToDeleteAccount, CommunicationToken, AuthTokenService, RemoteConfigOverrides)
};

struct CHitConnectRequest : CRequest<EHit::ServiceConnectRequest, CHitConnectResponse, CHitRequestBase> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    CConnectionDataDto ConnectionData;
    std::string InstallerName;
    std::optional<std::string> AuthToken;
    bool CancelAccountDeletion = false;
    HIT_FIELDS(ConnectionData, InstallerName, AuthToken, CancelAccountDeletion)
};

struct CRefreshTokenResponse : CResponse<EHit::RefreshTokenResponse> {
    std::string CommunicationToken;
    HIT_FIELDS(CommunicationToken)
};

/// Asks for a new communication token in place of the one that it carries, which may have expired.
struct CRefreshTokenRequest : CRequest<EHit::RefreshTokenRequest, CRefreshTokenResponse, CHitRequestBase> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string DeviceId;
    std::optional<std::string> AuthToken;
    std::string CommunicationToken;
    HIT_FIELDS(DeviceId, AuthToken, CommunicationToken)
};

/// The player who is already linked to the service's account; level 0 when there is none.
struct CHitServiceMigrationInfoResponse : CResponse<EHit::ServiceMigrationInfoResponse> {
    int ExistingPlayerLevel = 0;
    int ExistingPlayerSoftCurrency = 0;
    int ExistingPlayerHardCurrency = 0;
    /// Above 0, that player is about to be deleted and the rest is 0.
    int64_t TimeToDeleteAccount = 0;
    HIT_FIELDS(ExistingPlayerLevel, ExistingPlayerSoftCurrency, ExistingPlayerHardCurrency, TimeToDeleteAccount)
};

struct CHitServiceMigrationInfoRequest : CRequest<EHit::ServiceMigrationInfoRequest, CHitServiceMigrationInfoResponse> {
    CServiceAuth ServiceAuth;
    bool CancelAccountDeletion = false;
    HIT_FIELDS(ServiceAuth, CancelAccountDeletion)
};

struct CHitServiceMigrationResponse : CResponse<EHit::ServiceMigrationResponse> {
    CLoggedServicesDto Services;
    HIT_FIELDS(Services)
};

struct CHitServiceMigrationRequest : CRequest<EHit::ServiceMigrationRequest, CHitServiceMigrationResponse> {
    std::string DeviceId;
    /// Go on as the player who is linked to the service; otherwise link the service to the current one.
    bool UseRemoteAccount = false;
    CServiceAuth ServiceAuth;
    HIT_FIELDS(DeviceId, UseRemoteAccount, ServiceAuth)
};

struct CHitDeleteAccountResponse : CResponse<EHit::DeleteAccountResponse> {};

/// Schedules the deletion, which a later connect can still cancel.
struct CHitDeleteAccountRequest : CRequest<EHit::DeleteAccountRequest, CHitDeleteAccountResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;
};

struct CHitGetUserInfoComplementResponse : CResponse<EHit::GetUserInfoComplementResponse> {
    std::shared_ptr<CTransportUserInfoComplement> Data;
    HIT_FIELDS(Data)
};

/// Fetches what has changed with the day.
struct CHitGetUserInfoComplementRequest
    : CRequest<EHit::GetUserInfoComplementRequest, CHitGetUserInfoComplementResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;
};

// Two verdicts that can answer any request, with `Error` set to `Ok`.

struct CBanResponse : CResponse<EHit::BanResponse> {};

struct CHitBadGameVersionResponse : CResponse<EHit::BadGameVersionResponse> {
    /// When the server for the new version started, in Unix seconds.
    int64_t ServerStartTime = 0;
    int64_t CurrentServerTime = 0;
    HIT_FIELDS(ServerStartTime, CurrentServerTime)
};

// For development and tools.

struct CHitPlayerDeleteResponse : CResponse<EHit::PlayerDeleteResponse> {};

/// Deletes a device's player at once.
struct CHitPlayerDeleteRequest : CRequest<EHit::PlayerDeleteRequest, CHitPlayerDeleteResponse, CHitRequestBase> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string DeviceId;
    HIT_FIELDS(DeviceId)
};

struct CHitFakeAddXpResponse : CResponse<EHit::FakeAddXpResponse> {
    std::shared_ptr<CPlayerDataProgressDto> ProgressData;
    HIT_FIELDS(ProgressData)
};

struct CHitFakeAddXpRequest : CRequest<EHit::FakeAddXpRequest, CHitFakeAddXpResponse> {
    int Amount = 0;
    HIT_FIELDS(Amount)
};

struct CHitCreatePresetResponse : CResponse<EHit::CreatePresetResponse> {};

struct CHitCreatePresetRequest : CRequest<EHit::CreatePresetRequest, CHitCreatePresetResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string PresetId;
    HIT_FIELDS(PresetId)
};

/// Asks the server to fail.
struct CHitInternalErrorRequest : CRequest<EHit::ForceInternalError, CHitResponseBase> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;
};

struct CHitValidateDbResponse : CResponse<EHit::ValidateDbResponse> {
    bool IsSuccess = false;
    HIT_FIELDS(IsSuccess)
};

struct CHitValidateDbRequest : CRequest<EHit::ValidateDbRequest, CHitValidateDbResponse, CHitRequestBase> {};

}  // namespace ServerData
