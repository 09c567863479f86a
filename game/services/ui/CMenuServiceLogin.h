/// The ways into linking a sign-in service: the sign-in menu with a row per service, the settings' sign-in button
/// with an icon per service, and the picture of the platform's own sign-in service. A service counts as linked when
/// the game signs in with its auth token and holds a login token of that service.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/menus/CSettingsMenu.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Services.h"

#include <vector>

namespace Platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAccountMigration;
class CMenuManagerGlobal;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CServerHits;

/// The platform's own sign-in service: the games service on Android, the other platform's sign-in on iOS.
ServerData::ELoginService PlatformLoginService();
/// Whether the game signs in with its auth token and holds a login token of `service`.
bool IsServiceLinked(const CServerHits& hits, ServerData::ELoginService service);
/// The amount of the save-your-progress reward's first currency, as `region` scales it; 0 without one.
int SaveProgressRewardAmount(ServerData::ERegion region);

class CMenuServiceLoginRow final : public Platform::Component {
public:
    /// `progressSaved`: the first link has paid its reward already, so no row promises it.
    void Init(CPlayerDataProgressManager& progress, CAccountMigration& migration, const CServerHits& hits,
              bool progressSaved);
    void button_Login();
    ServerData::ELoginService ServiceId() const { return serviceId; }

private:
    ServerData::ELoginService serviceId{};
    bool haveLoginReward = false;
    Platform::Ref<Platform::Node> logInGraphics;
    Platform::Ref<Platform::Node> loggedInGraphics;
    Platform::OptionalRef<Platform::Node> loginRewardGraphics;
    Platform::OptionalRef<Platform::Text> loginRewardText;
    Platform::Ref<Platform::Button> loginButton;
    COMPONENT(CMenuServiceLoginRow, Component, serviceId, haveLoginReward, logInGraphics, loggedInGraphics,
              loginRewardGraphics, loginRewardText, loginButton)

    CAccountMigration* accountMigration = nullptr;
};

class CMenuServiceLogin final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataProgressManager& progress, CPlayerDataProfileManager& profile,
                   CAccountMigration& migration, CServerHits& hits);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::ServiceLogin); }
    void button_Close() { QueuCloseThisMenu(); }

private:
    std::vector<Platform::Ref<CMenuServiceLoginRow>> loginRows;
    Platform::Ref<Platform::Button> closeButton;
    COMPONENT(CMenuServiceLogin, CMenuQuentaBase, loginRows, closeButton)

    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CAccountMigration* accountMigration = nullptr;
    CServerHits* serverHits = nullptr;
};

class CMenuSettingsServiceLoginIcon final : public Platform::Component {
public:
    void Init(const CServerHits& hits) { serverHits = &hits; }
    void InitVisibility();
    void Refresh();

private:
    ServerData::ELoginService loginService{};
    Platform::Ref<Platform::Node> loggedInGraphics;
    Platform::Ref<Platform::Node> loggedOutGraphics;
    COMPONENT(CMenuSettingsServiceLoginIcon, Component, loginService, loggedInGraphics, loggedOutGraphics)

    const CServerHits* serverHits = nullptr;
};

/// The settings' row that leads to the sign-in menu. The settings menu calls `Init` as it initialises.
class CMenuSettingsServiceLoginButton final : public Platform::Component, public ISettingsMenuPart {
public:
    /// A scene that shows the settings alone has none of them; the button then opens nothing.
    void Construct(CMenuManagerGlobal* menus, CPlayerDataProgressManager* progress, CPlayerDataProfileManager* profile,
                   CServerHits* hits);
    void Init() override;
    void Refresh();
    void button_Login();
    void button_LoggedInButton();

private:
    Platform::Ref<Platform::Node> loggedInGraphics;
    Platform::Ref<Platform::Node> loggedOutGraphics;
    Platform::OptionalRef<Platform::Node> loginRewardGraphics;
    Platform::OptionalRef<Platform::Text> loginRewardAmountText;
    std::vector<Platform::Ref<CMenuSettingsServiceLoginIcon>> serviceIcons;
    Platform::Ref<Platform::Button> loginButton;
    Platform::Ref<Platform::Button> loggedInButton;
    COMPONENT(CMenuSettingsServiceLoginButton, Component, loggedInGraphics, loggedOutGraphics, loginRewardGraphics,
              loginRewardAmountText, serviceIcons, loginButton, loggedInButton)

    CMenuManagerGlobal* menuManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CServerHits* serverHits = nullptr;
};

/// Shows the icon of the platform's own sign-in service.
class CServiceImage final : public Platform::Component {
private:
    void OnStart() override;

    Platform::Ref<Platform::Image> image;
    COMPONENT(CServiceImage, Component, image)
};

}  // namespace Brinmoor
