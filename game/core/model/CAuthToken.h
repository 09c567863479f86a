/// Who the player is to the game server: the device, or the auth token that the server issued once an account of a
/// sign-in service was linked, with the login token of each linked service. Tokens live in the credential store only
/// and are never written to logs.
#pragma once

#include "game/services/model/CServiceBase.h"
#include "serverdata/protocol/dto/SignIn.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Brinmoor {

class CDeviceId final : public IAuthorizationService {
public:
    ELoginService Type() const override { return ELoginService::DeviceId; }
    bool IsValid() const override { return true; }
    bool IsAuthorizedByAnyService() const override { return false; }
    std::optional<std::string> UserId() const override;
    std::string GetServiceShortName() const override { return "_di"; }
};

class CAuthToken final : public IAuthorizationService {
public:
    static constexpr std::string_view authTokenKey = "gdsfssa_AuthToken";
    static constexpr std::string_view loginTokensKey = "gdsfssa_LoginTokens";
    static constexpr std::string_view legacyServiceKey = "gdsfssa_AuthTokenService";

    /// The linked services with their login tokens, at most one entry each, in the order they were added.
    class CLoginTokens {
    public:
        struct SToken {
            std::string Token;
            ELoginService ServiceId = ELoginService::DeviceId;
            FIELDS(Token, ServiceId)
        };

        void Load();
        void AddToken(ELoginService service, std::string token);
        bool IsLogged(ELoginService service) const;
        void DeleteToken(ELoginService service);
        bool IsAuthorizedByAnyService() const;
        std::vector<ELoginService> GetAllServiceIds() const;
        bool IsValidToken(ELoginService service, std::string_view token) const;
        static bool IsOldGoogleLogin();
        void DeleteAllTokenExpectSelected(const std::set<ELoginService>& services);
        void Save() const;
        void Clear() { tokens.clear(); }

    private:
        std::vector<SToken> tokens;
    };

    static std::string SavedToken();
    static CLoginTokens& LoginTokens();
    static void SetAuthToken(const ServerData::CLoggedServicesDto& loggedServices, bool checkTokenValidity);
    static void ClearAuthToken();
    /// Forgets what was read, so that the next use reads the store again, as a new process would.
    static void Reload();

    ELoginService Type() const override { return ELoginService::AuthToken; }
    bool IsValid() const override { return !SavedToken().empty(); }
    bool IsAuthorizedByAnyService() const override { return LoginTokens().IsAuthorizedByAnyService(); }
    std::optional<std::string> UserId() const override;
    std::string GetServiceShortName() const override;
};

/// The last player id the server gave, for display and crash reports.
struct CUserId {
    static constexpr std::string_view key = "p_lnui";

    static std::string LastKnownUserId();
    static void SetLastKnownUserId(std::string_view userId);
};

}  // namespace Brinmoor
