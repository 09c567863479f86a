/// Deleting the account: the settings' entry, which only the other platform's builds show, and the menu that explains
/// it and asks once more. A confirmed deletion forgets the stored tokens and restarts, so that the game connects as
/// the device again.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}

namespace Brinmoor {

class CBaseGame;
class CMenuManagerGlobal;

class CUiDeleteAccountButton final : public Platform::Component {
public:
    void Construct(CMenuManagerGlobal* menus) { menuManager = menus; }
    void button_DeleteAccount();

private:
    void OnCreate() override;
    void OnStart() override;

    Platform::Ref<Platform::Button> button;
    COMPONENT(CUiDeleteAccountButton, Component, button)

    CMenuManagerGlobal* menuManager = nullptr;
};

class CUiMenuDeleteAccount final : public CMenuQuentaBase {
public:
    void Construct(CBaseGame& baseGame) { game = &baseGame; }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::DeleteAccount); }

    void button_Close() { QueuCloseThisMenu(); }
    void button_Continue();

private:
    void Delete();

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> continueButton;
    COMPONENT(CUiMenuDeleteAccount, CMenuQuentaBase, closeButton, continueButton)

    CBaseGame* game = nullptr;
};

}  // namespace Brinmoor
