/// Shows each HUD element only in the game modes that it is meant for, with a counted request to hide them all on
/// top, as the story contract's camera intro makes. The elements are those of the controller's scene when it starts.
///
///     variableUi.HideAll(true);   // two hides need two un-hides
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/ui/IMenuScreens.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Platform {
class CanvasGroup;
class LayoutElement;
}  // namespace Platform

namespace Brinmoor {

class IGameModeState;

class CVariableUIElement : public Platform::Component {
public:
    void Init();
    /// True adds one hide request, false takes one back.
    void OverrideHide(bool state);
    void OnGameModeChange(EGameMode mode);
    bool ShouldBeVisible(EGameMode activeGameMode) const;
    void SetActive(bool state);
    virtual void SetVisible(bool state);

    bool IsVisible = false;

private:
    bool InMask(EGameMode mode) const;

    EGameMode gameModeMask = EGameMode::None;
    COMPONENT(CVariableUIElement, Platform::Component, gameModeMask)

    Platform::LayoutElement* layoutElement = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    EGameMode currentGameMode = EGameMode::None;
    bool isActive = false;
    int hiddenOverride = 0;
};

class CVariableUIController : public Platform::Component, public Platform::IDisposable, public IModeLayoutController {
public:
    void Construct(IGameModeState& modes) { gameModeManager = &modes; }
    /// The next mode change applies the modes, not this.
    void Init() override;
    void OnGameModeChange(EGameMode mode);
    void HideAll(bool state) override;
    void Dispose() override;

    const std::vector<CVariableUIElement*>& Elements() const { return elements; }

private:
    COMPONENT(CVariableUIController, Platform::Component)

    IGameModeState* gameModeManager = nullptr;
    std::vector<CVariableUIElement*> elements;
};

}  // namespace Brinmoor
