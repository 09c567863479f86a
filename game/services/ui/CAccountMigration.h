/// Links the player's account to a sign-in service, which the game calls saving the progress. One attempt signs in
/// with the service, asks the server whether that service's account already belongs to another player, lets the player
/// choose between the two profiles when both have progress, offers to restore one that is about to be deleted, links
/// or moves, stores the login tokens the server returns and restarts the game on the connection screen. The input is
/// locked while the attempt waits for a service or the server.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/core/ui/ports/COfferwallScreens.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Services.h"
#include "serverdata/protocol/dto/SignIn.h"
#include "serverdata/protocol/messages/Account.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Platform {
class Node;
}

namespace Brinmoor {

class CBaseGame;
class CMainMenu;
class CMenuManagerGlobal;
class COfferwallScreens;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CServiceOperationResult;
class IAuthorizationService;

class CAccountMigration final : public Platform::Component, public IAccountMigrationState {
public:
    static constexpr std::string_view LoginAttempsPrefsKey = "p_lapk";

    void Construct(CMainMenu& mainMenu, CMenuManagerGlobal& menus, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataProgressManager& progress, CBaseGame& game, COfferwallScreens& offerwall);

    /// Starts an attempt and returns at once.
    void TryMigrate(ServerData::ELoginService service);

    /// The attempts that reached a sign-in result, successful or not, on this device.
    static int LoginAttempsCount();
    static void SetLoginAttempsCount(int count);
    /// Set once the player took over the service's existing account; it holds until the process ends.
    bool MigratedToNewAccountInThisSession() const override { return migratedToNewAccountInThisSession; }
    /// Whether an attempt holds the input.
    bool IsLocked() const { return locked; }

private:
    Platform::Routine Attempt(ServerData::ELoginService service);
    std::unique_ptr<IAuthorizationService> MakeService(ServerData::ELoginService service) const;
    /// The credentials the server checks; none for the game's own ways of signing in.
    std::optional<ServerData::CServiceAuth> Credentials() const;
    void AskServer(bool cancelAccountDeletion);
    void OnInfo(const ServerData::CHitServiceMigrationInfoResponse& response);
    void OpenProfileConflict(const ServerData::CHitServiceMigrationInfoResponse& response);
    void CompleteMigration(bool useRemoteData);
    void Cancel();
    void Lock();
    void Unlock();

    Platform::OptionalRef<Platform::Node> loginOverlayGraphics;
    COMPONENT(CAccountMigration, Component, loginOverlayGraphics)

    CMainMenu* mainMenu = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CBaseGame* game = nullptr;
    CInputLock serviceMigration{"ServiceMigration"};
    bool locked = false;

    // The attempt under way.
    ServerData::ELoginService loginService{};
    std::unique_ptr<IAuthorizationService> serviceObject;
    std::shared_ptr<CServiceOperationResult> loginResult;
    std::optional<bool> isValid;
    ServerData::CServiceAuth auth;
    ServerData::CHitServiceMigrationInfoResponse lastInfo;

    static inline bool migratedToNewAccountInThisSession = false;
};

}  // namespace Brinmoor
