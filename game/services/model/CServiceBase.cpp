/*
 * Signs the player in through the platform's games and social services and reports each attempt as
 * a shared result that callers can poll. The account state stays in those services: the getters
 * read it afresh and cope with a missing service, so the objects here hold no session. `Login`
 * answers at once when it can; otherwise it returns a pending result that the platform's callback
 * fills in later.
 */
#include "game/services/model/CServiceBase.h"

#include "engine/base/CDebug.h"
#include "platform/services/Services.h"

namespace Brinmoor {
namespace {

Platform::SignInService* Games() {
    return Platform::Services::Current().gamesSignIn.get();
}

Platform::SignInService* Social() {
    return Platform::Services::Current().socialSignIn.get();
}

/// A games account is usable with an id token. Read from the service, as the account's state lives there.
bool HoldsGamesToken(const Platform::SignInService& games) {
    const std::optional<Platform::SignInService::Account> account = games.Current();
    return account && !account->token.empty();
}

}  // namespace

// Gives an attempt that is already over, so callers can wait on it just as they would on a pending
// one.
std::shared_ptr<CServiceOperationResult> CServiceOperationResult::Done(bool success) {
    auto result = std::make_shared<CServiceOperationResult>();
    result->SetIsSuccess(success);
    result->SetDone();
    return result;
}

EStoreId IAuthorizationService::StoreId() const {
    return Platform::Services::Current().device.platform == Platform::DevicePlatform::Android
               ? EStoreId::GooglePlayStore
               : EStoreId::iTunes;
}

std::string IAuthorizationService::ToString() const {
    return fmt::format("StoreId: {0}, Type: {1}, IsValid: {2}, IsAuthenticated: {3}, NickName: {4}, BundleId: {5}, "
                       "Avatar: {6}, UserId: {7}",
                       StoreId(), Type(), IsValid(), IsAuthenticated(), NickName().value_or(""), BundleId(), "none",
                       UserId().value_or(""));
}

// The texts have to agree with the `GetServiceShortName` methods of the service classes, such as
// "_gp" in `CGooglePlay`. The throw after the switch catches a number cast to the enum that
// matches no case.
std::string GetServiceShortName(ELoginService service) {
    switch (service) {
    case ELoginService::DeviceId: return "_di";
    case ELoginService::GooglePlay: return "_gp";
    case ELoginService::AppleLogin: return "_ap";
    case ELoginService::AuthToken: return "_at";
    case ELoginService::FaceBook: return "_fb";
    }
    throw std::out_of_range("service");
}

// Games sign-in

bool CGooglePlay::IsAuthenticated() const {
    return Games() && Games()->Current().has_value();
}

// Empty for a missing service, a missing account or an account without a token alike; `IsValid`
// turns all three into false.
std::string CGooglePlay::Token() const {
    return Games() && Games()->Current() ? Games()->Current()->token : std::string();
}

std::optional<std::string> CGooglePlay::UserId() const {
    return Games() && Games()->Current() ? std::optional(Games()->Current()->userId) : std::nullopt;
}

std::optional<std::string> CGooglePlay::NickName() const {
    return Games() && Games()->Current() ? std::optional(Games()->Current()->displayName) : std::nullopt;
}

std::shared_ptr<CServiceOperationResult> CGooglePlay::Login() {
    auto result = std::make_shared<CServiceOperationResult>();
    if (IsAuthenticated() || IsValid())
        return CServiceOperationResult::Done(true);
    if (!Games())
        return CServiceOperationResult::Done(false);
    // The object lasts only for this attempt and may be gone when the platform answers: the answer reaches the
    // result and the service that gives it, nothing more.
    Platform::SignInService* games = Games();
    // Capturing the shared pointer keeps the result alive until the answer comes, even if the
    // caller drops it. An account with a token succeeds, one with an empty token is logged out and
    // fails, and no account fails without a logout.
    games->Login([games, result](std::optional<Platform::SignInService::Account> account) {
        const bool success = account.has_value() && HoldsGamesToken(*games);
        if (account && !success && games->Current())
            games->Logout();  // signed in without a token: undone
        OrvelEngine::CDebug::LogConsole(fmt::format("GOOGLE {0}", success ? "True" : "False"));
        result->SetIsSuccess(success);
        result->SetDone();
    });
    return result;
}

void CGooglePlay::Logout() {
    // This is also false without a service, which keeps the next line off a null pointer.
    if (IsAuthenticated())
        Games()->Logout();
}

// Social login

bool CFacebookLogin::IsAuthenticated() const {
    return Social() && Social()->Current().has_value();
}

std::optional<std::string> CFacebookLogin::Token() const {
    return Social() && Social()->Current() ? std::optional(Social()->Current()->token) : std::nullopt;
}

std::optional<std::string> CFacebookLogin::UserId() const {
    return Social() && Social()->Current() ? std::optional(Social()->Current()->userId) : std::nullopt;
}

std::shared_ptr<CServiceOperationResult> CFacebookLogin::Login() {
    // Tested before the editor check, so an existing session succeeds even there.
    if (IsAuthenticated())
        return CServiceOperationResult::Done(true);
    if (isEditor || !Social())
        return CServiceOperationResult::Done(false);
    auto result = std::make_shared<CServiceOperationResult>();
    // As for the games sign-in, the answer may outlive this object.
    Platform::SignInService* social = Social();
    social->Login([social, result](std::optional<Platform::SignInService::Account>) {
        // Success is read from the service's current account, not from the one handed to the
        // callback.
        const bool success = social->Current().has_value();
        OrvelEngine::CDebug::LogConsole(success ? "Logged in to the social network" : "User cancelled login");
        result->SetIsSuccess(success);
        result->SetDone();
    });
    return result;
}

void CFacebookLogin::Logout() {
    if (Social())
        Social()->Logout();
}

// The social SDK

bool CFacebook::IsValidDevice() {
    // Level 24 is the lowest accepted; 23 fails.
    return Platform::Services::Current().device.apiLevel > 23;
}

// A failed attempt does not block a later one: if no service is there at first,
// `InitializationFailed` is set, and a later call that finds one sets `IsInitialized` and clears
// the failure. A device below the required level fails without a log line.
void CFacebook::Init() {
    if (IsInitialized || IsProcessingInitialization)
        return;
    if (!IsValidDevice()) {
        InitializationFailed = true;
        return;
    }
    // The desktop's social service is ready at once.
    IsInitialized = Social() != nullptr;
    InitializationFailed = !IsInitialized;
    if (InitializationFailed)
        OrvelEngine::CDebug::LogError("Failed to Initialize the Facebook SDK");
}

}  // namespace Brinmoor
