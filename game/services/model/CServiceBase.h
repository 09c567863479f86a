/// The ways a player signs in: the device, the stored auth token (see the core's CAuthToken.h), the store's games
/// service, the social network and the other mobile platform's sign-in. Each is one `IAuthorizationService`; tokens
/// never appear in logs or descriptions.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/config/ids/Services.h"

#include <memory>
#include <optional>
#include <string>

namespace Brinmoor {

using ServerData::ELoginService;

ENUM(EStoreId, None = 0, GooglePlayStore = 1, iTunes = 2, Editor = 3);

/// The end of a sign-in attempt, which a routine can wait on. The success value is set before it is marked done.
class CServiceOperationResult {
public:
    static std::shared_ptr<CServiceOperationResult> Done(bool success);

    bool IsSuccess() const { return success; }
    bool IsDone() const { return done; }
    void SetIsSuccess(bool value) { success = value; }
    void SetDone() { done = true; }

private:
    bool success = false;
    bool done = false;
};

class IAuthorizationService {
public:
    virtual ~IAuthorizationService() = default;
    virtual EStoreId StoreId() const;
    virtual ELoginService Type() const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsAuthorizedByAnyService() const = 0;
    virtual bool IsAuthenticated() const { return IsValid(); }
    virtual std::optional<std::string> UserId() const = 0;
    virtual std::optional<std::string> NickName() const { return std::nullopt; }
    virtual std::shared_ptr<CServiceOperationResult> Login() { return CServiceOperationResult::Done(true); }
    virtual void Logout() {}
    virtual void CustomUpdate() {}
    int BundleId() const { return bundleVersion; }
    virtual std::string GetServiceShortName() const = 0;
    /// Name, colon, value pairs; of a token only whether there is one.
    std::string ToString() const;

    /// The build's bundle version, the same for every service.
    static inline int bundleVersion = 0;
};

/// "_di", "_gp", "_ap", "_at" or "_fb". Throws `std::out_of_range` for any other value.
std::string GetServiceShortName(ELoginService service);

/// The store's games sign-in.
class CGooglePlay final : public IAuthorizationService {
public:
    EStoreId StoreId() const override { return EStoreId::GooglePlayStore; }
    ELoginService Type() const override { return ELoginService::GooglePlay; }
    bool IsValid() const override { return !Token().empty() && IsAuthenticated(); }
    bool IsAuthorizedByAnyService() const override { return true; }
    bool IsAuthenticated() const override;
    std::optional<std::string> UserId() const override;
    std::optional<std::string> NickName() const override;
    std::shared_ptr<CServiceOperationResult> Login() override;
    void Logout() override;
    std::string GetServiceShortName() const override { return "_gp"; }
    /// The id token.
    std::string Token() const;
};

/// The social network's login.
class CFacebookLogin final : public IAuthorizationService {
public:
    explicit CFacebookLogin(bool isEditor = false) : isEditor(isEditor) {}

    ELoginService Type() const override { return ELoginService::FaceBook; }
    bool IsValid() const override { return Token().has_value() && !Token()->empty() && IsAuthenticated(); }
    bool IsAuthorizedByAnyService() const override { return true; }
    bool IsAuthenticated() const override;
    std::optional<std::string> UserId() const override;
    std::optional<std::string> NickName() const override { return std::string(); }
    std::shared_ptr<CServiceOperationResult> Login() override;
    void Logout() override;
    std::string GetServiceShortName() const override { return "_fb"; }
    std::optional<std::string> Token() const;

private:
    bool isEditor;
};

/// The other mobile platform's sign-in, which an Android build does not have.
class CAppleLogin final : public IAuthorizationService {
public:
    EStoreId StoreId() const override { return EStoreId::iTunes; }
    ELoginService Type() const override { return ELoginService::AppleLogin; }
    bool IsValid() const override { return false; }
    bool IsAuthorizedByAnyService() const override { return true; }
    bool IsAuthenticated() const override { return false; }
    std::optional<std::string> UserId() const override { return std::nullopt; }
    /// Fails at once: the menus never offer it here.
    std::shared_ptr<CServiceOperationResult> Login() override { return CServiceOperationResult::Done(false); }
    std::string GetServiceShortName() const override { return "_ap"; }
};

/// The social network's SDK, brought up once during start-up.
class CFacebook {
public:
    static bool IsValidDevice();
    void Init();

    bool IsInitialized = false;
    bool InitializationFailed = false;
    bool IsProcessingInitialization = false;
};

}  // namespace Brinmoor
