/*
 * Stores the auth token and the login tokens of the linked services in the credential store. The
 * login tokens are read on first use into one list shared by the whole process; additions and
 * removals are made in that list and are written back by Save. SetAuthToken brings the auth token
 * and the list up to date from a server's answer, and ClearAuthToken removes both.
 */
#include "game/core/model/CAuthToken.h"

#include "engine/base/CDebug.h"
#include "engine/base/CPlayerPrefsX.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Json.h"
#include "platform/base/Preferences.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <memory>

namespace Brinmoor {
namespace {

Platform::CredentialStore& Store() {
    return Platform::DataFolder::Current().GetCredentials();
}

struct SSerializedTokens {
    std::vector<CAuthToken::CLoginTokens::SToken> Tokens;
    FIELDS(Tokens)
};

// Null means not read yet, which differs from an empty list: LoginTokens reads the store only when
// this is null.
std::unique_ptr<CAuthToken::CLoginTokens>& Loaded() {
    static std::unique_ptr<CAuthToken::CLoginTokens> tokens;
    return tokens;
}

}  // namespace

std::optional<std::string> CDeviceId::UserId() const {
    return Platform::Services::Current().device.deviceId;
}

std::optional<std::string> CAuthToken::UserId() const {
    return Platform::Services::Current().device.deviceId;
}

std::string CAuthToken::GetServiceShortName() const {
    // With no services the result is "_at_di"; otherwise the short names follow "_at" in the order
    // the services were added.
    std::string name = "_at";
    const std::vector<ELoginService> services = LoginTokens().GetAllServiceIds();
    if (services.empty())
        return name + "_di";
    for (const ELoginService service : services)
        name += Brinmoor::GetServiceShortName(service);
    return name;
}

void CAuthToken::CLoginTokens::Load() {
    // Cleared first, so that an empty text in the store leaves no entries from an earlier load.
    tokens.clear();
    const std::string text = Store().GetString(loginTokensKey);
    if (text.empty())
        return;
    try {
        for (const SToken& token : Platform::FromJson<SSerializedTokens>(text).Tokens)
            AddToken(token.ServiceId, token.Token);
    } catch (const std::exception&) {
        OrvelEngine::CDebug::LogError("The stored login tokens could not be read");  // never with the text itself
        tokens.clear();
    }
}

void CAuthToken::CLoginTokens::AddToken(ELoginService service, std::string token) {
    for (SToken& entry : tokens)
        if (entry.ServiceId == service) {
            // Replacing in place keeps the entry's position, and with it the order of the names in
            // GetServiceShortName.
            entry.Token = std::move(token);
            return;
        }
    tokens.push_back({std::move(token), service});
}

bool CAuthToken::CLoginTokens::IsLogged(ELoginService service) const {
    return std::ranges::any_of(tokens, [&](const SToken& entry) { return entry.ServiceId == service; });
}

void CAuthToken::CLoginTokens::DeleteToken(ELoginService service) {
    std::erase_if(tokens, [&](const SToken& entry) { return entry.ServiceId == service; });
}

bool CAuthToken::CLoginTokens::IsAuthorizedByAnyService() const {
    return std::ranges::any_of(tokens, [](const SToken& entry) {
        return entry.ServiceId != ELoginService::DeviceId && entry.ServiceId != ELoginService::AuthToken;
    });
}

std::vector<ELoginService> CAuthToken::CLoginTokens::GetAllServiceIds() const {
    std::vector<ELoginService> services;
    for (const SToken& entry : tokens)
        services.push_back(entry.ServiceId);
    return services;
}

bool CAuthToken::CLoginTokens::IsOldGoogleLogin() {
    return Store().GetInt(legacyServiceKey) == 1;
}

// DeviceId and FaceBook pass without a comparison, and while the legacy flag is 1 so does each
// other service. Otherwise the token must equal a stored one that is not empty, so an empty token
// fails.
bool CAuthToken::CLoginTokens::IsValidToken(ELoginService service, std::string_view token) const {
    if (service == ELoginService::DeviceId || service == ELoginService::FaceBook)
        return true;
    if (IsOldGoogleLogin())
        return true;
    return std::ranges::any_of(tokens,
                               [&](const SToken& entry) { return !entry.Token.empty() && entry.Token == token; });
}

void CAuthToken::CLoginTokens::DeleteAllTokenExpectSelected(const std::set<ELoginService>& services) {
    std::erase_if(tokens, [&](const SToken& entry) { return !services.contains(entry.ServiceId); });
}

void CAuthToken::CLoginTokens::Save() const {
    try {
        Store().SetString(loginTokensKey, Platform::ToJson(SSerializedTokens{tokens}));
    } catch (const std::exception& failure) {
        OrvelEngine::CDebug::LogError(fmt::format("The login tokens could not be saved: {0}", failure.what()));
    }
}

CAuthToken::CLoginTokens& CAuthToken::LoginTokens() {
    std::unique_ptr<CLoginTokens>& tokens = Loaded();
    if (!tokens) {
        tokens = std::make_unique<CLoginTokens>();
        tokens->Load();
    }
    return *tokens;
}

void CAuthToken::Reload() {
    // Destroys the list, so a reference obtained from LoginTokens before this call must not be
    // used after it.
    Loaded().reset();
}

std::string CAuthToken::SavedToken() {
    return Store().GetString(authTokenKey);
}

void CAuthToken::SetAuthToken(const ServerData::CLoggedServicesDto& loggedServices, bool checkTokenValidity) {
    Store().SetString(authTokenKey, loggedServices.AuthToken);
    CLoginTokens& tokens = LoginTokens();
    std::set<ELoginService> kept;
    for (const ServerData::CLoggedServiceDto& entry : loggedServices.Services) {
        // Tested before AddToken, which would put the new token in the list, where the comparison
        // would then find it. A service refused here is missing from `kept`, so its old entry goes
        // too: with A and B stored and only A accepted, A alone remains.
        if (checkTokenValidity && !tokens.IsValidToken(entry.Service, entry.LoginToken))
            continue;
        kept.insert(entry.Service);
        tokens.AddToken(entry.Service, entry.LoginToken);
    }
    tokens.DeleteAllTokenExpectSelected(kept);
    tokens.Save();
}

void CAuthToken::ClearAuthToken() {
    Store().DeleteKey(authTokenKey);
    Store().DeleteKey(legacyServiceKey);
    // The list in memory has to be emptied as well as the key deleted, or a later Save would write
    // the old tokens back.
    LoginTokens().Clear();
    Store().DeleteKey(loginTokensKey);
}

std::string CUserId::LastKnownUserId() {
    return OrvelEngine::CPlayerPrefsX::GetString(key);
}

void CUserId::SetLastKnownUserId(std::string_view userId) {
    OrvelEngine::CPlayerPrefsX::SetString(key, userId);
}

}  // namespace Brinmoor
