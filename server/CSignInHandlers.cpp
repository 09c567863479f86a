// Linking a player to the account of a sign-in service. The desktop's services sign in test accounts only, whose
// tokens are made with the data folder's secret, so the server recomputes each token and takes it only when it is
// the one of that account; a server that others can reach, or that runs for real, takes none.

#include "server/CSignInHandlers.h"

#include "platform/base/Log.h"
#include "platform/net/Cipher.h"
#include "server/player/Balances.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/protocol/messages/Account.h"

namespace LocalServer {
namespace {

/// A sign-in service's account, as the service vouches for it.
struct SServiceAccount {
    ELoginService service{};
    std::string userId;
    std::string token;
};

/// The name of the service in its test accounts' tokens.
std::optional<std::string_view> TestServiceName(ELoginService service) {
    switch (service) {
    case ELoginService::GooglePlay: return "gp";
    case ELoginService::FaceBook: return "fb";
    default: return std::nullopt;
    }
}

/// The account whose credentials `auth` carries, when its token is the right one. The games service's token travels
/// without its user, so the desktop's names the user it proves.
std::optional<SServiceAccount> VerifiedAccount(CRequestContext& context, const CServiceAuth& auth) {
    const std::optional<std::string_view> name = TestServiceName(auth.LoginService);
    if (context.testAccountSecret.empty() || !name)
        return std::nullopt;
    SServiceAccount account{.service = auth.LoginService};
    if (auth.LoginService == ELoginService::GooglePlay && auth.GoogleData) {
        std::optional<std::pair<std::string, std::string>> named = SplitTestGamesToken(auth.GoogleData->Token);
        if (!named)
            return std::nullopt;
        account.userId = std::move(named->first);
        account.token = std::move(named->second);
    } else if (auth.LoginService == ELoginService::FaceBook && auth.FacebookData) {
        account.userId = auth.FacebookData->UserId;
        account.token = auth.FacebookData->Token;
    } else {
        return std::nullopt;
    }
    if (account.userId.empty() ||
        !EqualSecrets(account.token, TestAccountToken(context.testAccountSecret, *name, account.userId)))
        return std::nullopt;
    // The client's copy is the whole token it signed in with.
    if (auth.LoginService == ELoginService::GooglePlay)
        account.token = auth.GoogleData->Token;
    return account;
}

CHitServiceMigrationInfoResponse MigrationInfo(CRequestContext& context,
                                               const CHitServiceMigrationInfoRequest& request) {
    CHitServiceMigrationInfoResponse response;
    const std::optional<SServiceAccount> account = VerifiedAccount(context, request.ServiceAuth);
    if (!account) {
        response.Error = EErrorState::InvalidServiceValidation;
        return response;
    }
    std::optional<SPlayer> linked = context.accounts.FindLinked(account->service, account->userId);
    // Linked to nobody else: the client links it to the current player at once.
    if (!linked || linked->id == context.player)
        return response;
    if (linked->deletionTime && request.CancelAccountDeletion) {
        context.accounts.CancelDeletion(linked->id);
    } else if (linked->deletionTime) {
        response.TimeToDeleteAccount = std::max<int64_t>(1, *linked->deletionTime - context.now);
        return response;
    }
    const std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(context.database).Find(linked->id);
    if (!state || !state->Progress)
        return response;
    response.ExistingPlayerLevel = state->Progress->Level;
    response.ExistingPlayerSoftCurrency = Balance(*state, ECurrency::SoftCurrency);
    response.ExistingPlayerHardCurrency = Balance(*state, ECurrency::HardCurrency);
    return response;
}

/// A player's first link saves the progress, which the menus reward once: the flag goes up and the reward is paid in
/// the same transaction, so a second link, to this service or another, pays nothing.
void RewardFirstLink(CRequestContext& context, int64_t player) {
    const int64_t caller = std::exchange(context.player, player);
    CPlayerSession session(context);
    CPlayerDataProfileDto& profile = *session.State().Profile;
    if (!profile.SaveProgressDone) {
        profile.SaveProgressDone = true;
        const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(ERewardId::SaveYourProgress);
        for (const SCurrencyReward& currency : reward ? reward->reward : std::vector<SCurrencyReward>())
            if (!session.Credit({currency.currency, currency.GetCurrency(ERegion::None, false).Value()},
                                ESpendCurrencySource::None, ERewardId::SaveYourProgress))
                Platform::Log::Warning("The reward for saving the progress does not fit the balance");
        session.Save();
    }
    context.player = caller;
}

CHitServiceMigrationResponse Migrate(CRequestContext& context, const CHitServiceMigrationRequest& request) {
    CHitServiceMigrationResponse response;
    const std::optional<SServiceAccount> account = VerifiedAccount(context, request.ServiceAuth);
    if (!account || request.DeviceId.empty()) {
        response.Error = EErrorState::InvalidServiceValidation;
        return response;
    }
    int64_t player = context.player;
    if (request.UseRemoteAccount) {
        const std::optional<SPlayer> remote = context.accounts.FindLinked(account->service, account->userId);
        // Only a player who is not being deleted can be continued; the info request restores one first.
        if (!remote || remote->deletionTime) {
            response.Error = EErrorState::PlayerNotFound;
            return response;
        }
        player = remote->id;
    } else {
        context.accounts.Link(player, account->service, account->userId);
        RewardFirstLink(context, player);
    }
    // The client signs in with the login token at its next connect, and holds a token of each linked service,
    // which every connect hands it again.
    response.Services = LoggedServices(context, player, request.DeviceId);
    return response;
}

}  // namespace

CLoggedServicesDto LoggedServices(CRequestContext& context, int64_t player, std::string_view deviceId) {
    CLoggedServicesDto services{.AuthToken = context.accounts.IssueLoginToken(player, deviceId)};
    if (context.testAccountSecret.empty())
        return services;
    for (const auto& [service, userId] : context.accounts.LinkedAccounts(player))
        if (const std::optional<std::string_view> name = TestServiceName(service))
            services.Services.push_back(
                {.Service = service, .LoginToken = ServiceLinkToken(context.testAccountSecret, *name, userId)});
    return services;
}

namespace {

void AddSignInHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitServiceMigrationInfoRequest>(MigrationInfo);
    handlers.Add<CHitServiceMigrationRequest>(Migrate);
}

}  // namespace

REGISTER_HANDLERS(AddSignInHandlers);

}  // namespace LocalServer
