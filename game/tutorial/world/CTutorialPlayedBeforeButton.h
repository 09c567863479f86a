/// The button on the map for a player who has played before: until the first tutorial step is done, it offers the
/// sign-in that restores a previous game instead of the tutorial. It goes for good, for this scene, at the tutorial's
/// first step, at a sign-in, or when any menu of the map but the materials strip opens.
#pragma once

#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Tutorials.h"

#include <vector>

namespace OrvelEngine {
class CMenuBase;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace Platform {
class Button;
}

namespace Brinmoor {

class CMenuManagerGlobal;
class CMenuManagerWorld;
class CPlayerDataProgressManager;

class CTutorialPlayedBeforeButton final : public Platform::Component, public Platform::IInitializable {
public:
    /// The sign-in menu restores the game itself: nothing else is asked.
    void Construct(CPlayerDataProgressManager& progress, CMenuManagerWorld& menusWorld,
                   CMenuManagerGlobal& menusGlobal);
    void Initialize() override;

    void UpdateVisibility(ServerData::ETutorialState tutorialState);
    void OnAnyMenuOpenStart(OrvelEngine::CMenuBase& menu);
    void OnGlobalMenuClosed(OrvelEngine::CMenuBase& menu);
    void DisableForever();
    void button_Click();

    bool IsDisabledForever() const { return disabledForever; }

private:
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();

    Platform::Ref<Platform::Button> button;
    COMPONENT(CTutorialPlayedBeforeButton, Platform::Component, button)

    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    CMenuManagerWorld* menuManagerWorld = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    std::vector<OrvelEngine::CUiResizableTextBg*> resizers;
    bool disabledForever = false;
};

}  // namespace Brinmoor
