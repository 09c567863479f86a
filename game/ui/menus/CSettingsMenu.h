/// The settings: the player's id with a copy button, the privacy statement and the terms of service, and a column of
/// settings elements, which show the stored values at each opening and write them back when the menu closes.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Lifetime.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CBaseGame;
class CPlayerData;
class CServerHits;
class CSettingsElementBase;
class CUiSimpleTooltip;

class CSettingsMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// The game and its player data are there in the game; a scene that shows the menu alone has neither, and never
    /// opens it. Without the tooltip, copying the id tells nothing.
    void Construct(CBaseGame* baseGame, CPlayerData* data, CUiSimpleTooltip* tooltip) {
        game = baseGame;
        playerData = data;
        simpleTooltip = tooltip;
    }

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Settings); }
    /// Every element writes back; only the last saves, once for all.
    void ApplyAll();
    /// The language rows take taps only while the menu is open.
    void SetElementsActive(bool state);

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

private:
    void OnButtonClose() { QueuCloseThisMenu(); }
    void CopyID();
    void OnPrivacyPolicy() { OpenPage(privacyPolicyAddress, "privacy statement page"); }
    void OnTermsOfService() { OpenPage(termsOfServiceAddress, "terms of service page"); }
    static void OpenPage(const std::string& address, std::string_view what);

    Platform::Ref<Platform::Button> closeButton;
    std::vector<Platform::Ref<CSettingsElementBase>> elements;
    Platform::Ref<Platform::Text> playerId;
    Platform::Ref<Platform::Button> copyIdButton;
    Platform::OptionalRef<Platform::Button> privacyPolicy;
    Platform::OptionalRef<Platform::Button> termsOfService;
    /// Set by the deployment; a page without an address is not there yet.
    std::string privacyPolicyAddress;
    std::string termsOfServiceAddress;
    COMPONENT(CSettingsMenu, CMenuQuentaBase, closeButton, elements, playerId, copyIdButton, privacyPolicy,
              termsOfService, privacyPolicyAddress, termsOfServiceAddress)

    CBaseGame* game = nullptr;
    CPlayerData* playerData = nullptr;
    CUiSimpleTooltip* simpleTooltip = nullptr;
};

/// The developers' two buttons of the settings: a request that the server must fail, and the memory scene. They hide
/// themselves at start; a developer's build shows them.
class CSettingsInternalErrorButton final : public Platform::Component {
public:
    void Construct(CServerHits& serverHits) { hits = &serverHits; }
    /// Asks the server for an error, without the waiting screen, to try the error dialogs out.
    void button_Error();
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
