/// Tells the player that a feature is on its way. Its text and the address of the game's social page come from the
/// remote configuration, so they change without a new build.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"

namespace Platform {
class Button;
}

namespace Brinmoor {

class CRemoteConfigQuenta;

class CMenuComingSoon final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(const CRemoteConfigQuenta& config) { remoteConfig = &config; }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;

    void Close() { QueuCloseThisMenu(); }
    /// Opens the social page, when the configuration holds a web address.
    void OpenSocialPage();

protected:
    void MenuOpenStart() override;
    void OnDestroy() override;

private:
    void SetText();

    Platform::Ref<Platform::Button> closeButton;
    Platform::OptionalRef<Platform::Button> socialPageButton;
    OrvelEngine::CUiText contentText;
    COMPONENT(CMenuComingSoon, CMenuQuentaBase, closeButton, socialPageButton, contentText)

    const CRemoteConfigQuenta* remoteConfig = nullptr;
};

}  // namespace Brinmoor
