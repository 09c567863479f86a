/// The inbox's button on the HUD. Its badge counts the unclaimed messages, urgently; with none, it counts the
/// community's unread posts. A tap opens the inbox.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}

namespace Brinmoor {

class CMenuManagerGlobal;
class CPlayerDataMessagesManager;
class CUiMarker;

// The name is spelled as the HUD's field names it.
class CAnouncementsMenuButton final : public Platform::Component, public IMainMenuButton {
public:
    void Construct(CPlayerDataMessagesManager& messages, CMainMenu& hud, CMenuManagerGlobal& globalMenus) {
        messagesManager = &messages;
        mainMenu = &hud;
        menus = &globalMenus;
    }
    void Init() override;
    void SetMarker();
    void Dispose() override;

    const CUiMarker* Marker() const { return marker; }

private:
    void OnDestroy() override { Dispose(); }
    void OnClick();

    Platform::Ref<Platform::Node> markerHolder;
    Platform::Ref<Platform::Button> button;
    COMPONENT(CAnouncementsMenuButton, Platform::Component, markerHolder, button)

    CPlayerDataMessagesManager* messagesManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CUiMarker* marker = nullptr;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
