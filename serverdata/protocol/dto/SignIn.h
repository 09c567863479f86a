/// The credentials of the sign-in services, and the services that an account is linked to. Each `ToString` is safe to
/// log: of a token it says only whether there is one.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Services.h"

#include <optional>
#include <string>
#include <vector>

namespace ServerData {

struct CGoogleLoginData {
    std::string ToString() const;

    std::string Token;
    std::string Name;
    FIELDS(Token, Name)
};

struct CAppleAuth {
    std::string ToString() const;

    /// Serves as this service's token.
    std::string PlayerId;
    FIELDS(PlayerId)
};

struct CFacebookAuth {
    std::string ToString() const;

    std::string UserId;
    std::string Token;
    FIELDS(UserId, Token)
};

struct CAuthLoginData {
    std::string ToString() const;

    std::string AuthToken;
    FIELDS(AuthToken)
};

/// Only the member that belongs to `LoginService` is set.
struct CServiceAuth {
    /// The credential that the server checks. The game's own two ways of signing in have none.
    std::optional<std::string> GetToken() const;
    std::string ToString() const;

    ELoginService LoginService = ELoginService::DeviceId;
    std::optional<CGoogleLoginData> GoogleData;
    std::optional<CFacebookAuth> FacebookData;
    std::optional<CAuthLoginData> AuthData;
    std::optional<CAppleAuth> AppleData;
    FIELDS(LoginService, GoogleData, FacebookData, AuthData, AppleData)
};

struct CLoggedServiceDto {
    ELoginService Service = ELoginService::DeviceId;
    std::string LoginToken;
    FIELDS(Service, LoginToken)
};

struct CLoggedServicesDto {
    std::vector<CLoggedServiceDto> Services;
    /// The game's own login token, which the client stores and sends with its next connect and token refresh.
    std::string AuthToken;
    FIELDS(Services, AuthToken)
};

}  // namespace ServerData
