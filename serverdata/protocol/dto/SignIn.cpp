/*
 * Turns sign-in credentials into text for logs and picks the one credential that stands for the
 * chosen service. `CServiceAuth` nests the text of each service's data in its own, and tokens pass
 * through `Presence` on the way.
 */
#include "serverdata/protocol/dto/SignIn.h"

#include "serverdata/protocol/dto/Secrets.h"

namespace ServerData {
namespace {

// A credential that is not set gives empty text, so its label in the combined line is followed by
// nothing.
template <class Credentials>
std::string Describe(const std::optional<Credentials>& credentials) {
    return credentials ? credentials->ToString() : "";
}

}  // namespace

std::string CGoogleLoginData::ToString() const {
    return fmt::format("Token: {}, Name: {}", Presence(Token), Name);
}

std::string CAppleAuth::ToString() const {
    // Hidden like a token, because `GetToken` returns this id as the credential.
    return fmt::format("PlayerId: {}", Presence(PlayerId));
}

std::string CFacebookAuth::ToString() const {
    return fmt::format("UserId: {}, Token: {}", UserId, Presence(Token));
}

std::string CAuthLoginData::ToString() const {
    return fmt::format("AuthToken: {}", Presence(AuthToken));
}

// The service and its data must both match: `GooglePlay` with only `FacebookData` set gives
// `nullopt`. A set but empty token comes back as an empty string, not as `nullopt`.
std::optional<std::string> CServiceAuth::GetToken() const {
    if (LoginService == ELoginService::GooglePlay && GoogleData)
        return GoogleData->Token;
    if (LoginService == ELoginService::AppleLogin && AppleData)
        return AppleData->PlayerId;
    if (LoginService == ELoginService::FaceBook && FacebookData)
        return FacebookData->Token;
    return std::nullopt;
}

std::string CServiceAuth::ToString() const {
    return fmt::format("LoginService: {}, GoogleData: {}, FacebookData: {}, AuthData: {}, AppleData: {}", LoginService,
                       Describe(GoogleData), Describe(FacebookData), Describe(AuthData), Describe(AppleData));
}

}  // namespace ServerData
