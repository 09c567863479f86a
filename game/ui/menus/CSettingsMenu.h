/// The settings: the player's id with a copy button, the privacy statement and the terms of service, and a column of
/// settings elements, which show the stored values at each opening and write them back when the menu closes.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Lifetime.h"
#include "serverdata/protocol/dto/Connection.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CBaseGame;
class CPlayerData;
class CRemoteConfigQuenta;
class CServerHits;
class CSettingsElementBase;

/// A part of the settings that a feature above the menu brings, such as the sign-in row. The menu initialises every
/// one below it as it initialises itself.
class ISettingsMenuPart {
public:
    virtual void Init() = 0;

protected:
    ~ISettingsMenuPart() = default;
};

class CSettingsMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// The game and its player data are there in the game; a scene that shows the menu alone has neither, and never
    /// opens it.
    /// The remote configuration holds the addresses of the deployment's privacy statement and terms of service, which
    /// the server names at the connect.
    void Construct(CBaseGame* baseGame, CPlayerData* data, const CRemoteConfigQuenta* config) {
        game = baseGame;
        playerData = data;
        remoteConfig = config;
    }

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Settings); }
    /// Every element writes back; only the last saves, once for all.
    void ApplyAll();
    /// The language dropdowns show only while the menu is open.
    void SetElementsActive(bool state);

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

private:
    void OnButtonClose() { QueuCloseThisMenu(); }
    void CopyID();
    void OnPrivacyPolicy() { OpenPage(ServerData::ERemoteConfigKey::PrivacyPolicyURL); }
    void OnTermsOfService() { OpenPage(ServerData::ERemoteConfigKey::TermsOfServiceURL); }
    /// In the browser; a page without an address, or one that the browser does not take, says that it cannot open.
    void OpenPage(ServerData::ERemoteConfigKey address) const;

    Platform::Ref<Platform::Button> closeButton;
    std::vector<Platform::Ref<CSettingsElementBase>> elements;
    Platform::Ref<Platform::Text> playerId;
    Platform::Ref<Platform::Button> copyIdButton;
    Platform::OptionalRef<Platform::Button> privacyPolicy;
    Platform::OptionalRef<Platform::Button> termsOfService;
    COMPONENT(CSettingsMenu, CMenuQuentaBase, closeButton, elements, playerId, copyIdButton, privacyPolicy,
              termsOfService)

    CBaseGame* game = nullptr;
    CPlayerData* playerData = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
};

/// The developers' two buttons of the settings: a request that the server must fail, and the memory scene. They hide
/// themselves at start; a developer's build shows them.
class CSettingsInternalErrorButton final : public Platform::Component {
public:
    /// A scene that shows the menu alone has no server.
    void Construct(CServerHits* serverHits) { hits = serverHits; }
    /// Asks the server for an error, without the waiting screen, to try the error dialogs out.
    void button_Error();
    /// Leaves the game for the blank scene alone, to measure what stays loaded (`CSceneManager::LoadMemDebug`).
    void button_MemDebug();

private:
    void OnCreate() override;
    void OnStart() override { Owner().SetActive(false); }
    void OnDestroy() override;

    Platform::OptionalRef<Platform::Button> errorButton;
    Platform::OptionalRef<Platform::Button> memDebugButton;
    COMPONENT(CSettingsInternalErrorButton, Platform::Component, errorButton, memDebugButton)

    CServerHits* hits = nullptr;
};

}  // namespace Brinmoor
