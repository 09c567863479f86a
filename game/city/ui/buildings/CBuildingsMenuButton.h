/// The HUD's buildings button, from level 12 on: it opens the buildings menu, and carries two badges, one of what can
/// still be built and the stash, and a critical one of the day's offers still hidden and the stash not yet seen. The
/// first moves into the second's place while the second has nothing to show.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/base/EGameMode.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}

namespace Brinmoor {

class CGameModeManager;
class CPlayerDataCityManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CUiMarker;
class CVariableUIElement;

class CBuildingsMenuButton final : public Platform::Component, public IMainMenuButton {
public:
    static constexpr int UnlockLevel = 12;

    void Construct(CMainMenu& hud, CPlayerDataProgressManager& progressManager, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataCityManager& city, CGameModeManager& modes) {
        mainMenu = &hud;
        progress = &progressManager;
        currencyManager = &currencies;
        cityManager = &city;
        gameModeManager = &modes;
    }

    /// By the HUD as it starts.
    void Init() override;
    void Dispose() override;
    void OnClick();
    void RefreshMarker();
    int MarkerValue() const;
    int SpecialMarkerValue() const;

    bool IsHidden() const { return hidden; }
    const CUiMarker* Marker() const { return marker; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnLevelChange(int level);
    bool VisibleInMode() const;

    Platform::Ref<Platform::Node> markerHolder;
    Platform::Ref<Platform::Node> specialMarkerHolder;
    Platform::Ref<Platform::Button> btn;
    COMPONENT(CBuildingsMenuButton, Platform::Component, markerHolder, specialMarkerHolder, btn)

    CMainMenu* mainMenu = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CVariableUIElement* UIElement = nullptr;
    CUiMarker* marker = nullptr;
    CUiMarker* specialMarker = nullptr;
    Platform::Node* markerAt = nullptr;
    bool hidden = false;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
