/*
 * Gathers a scene's HUD elements once and passes mode changes and hide requests on to them. An
 * element shows when its mask shares a bit with the mode and its count of hide requests is zero.
 * Construct must precede the controller's Init, which in turn gives the elements the canvas group
 * that SetVisible needs.
 */
#include "game/ui/overlays/CVariableUIController.h"

#include "engine/core/CExtension.h"
#include "game/core/camera/ICameraPeers.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"

namespace Brinmoor {

DEFINE_COMPONENT(CVariableUIElement)
DEFINE_COMPONENT(CVariableUIController)

void CVariableUIElement::Init() {
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
    layoutElement = Owner().Get<Platform::LayoutElement>();
}

bool CVariableUIElement::InMask(EGameMode mode) const {
    // A mask of 5 matches mode 4, as 5 & 4 is 4, but not mode 2, as 5 & 2 is 0.
    return (static_cast<int>(mode) & static_cast<int>(gameModeMask)) != 0;
}

void CVariableUIElement::OverrideHide(bool state) {
    // Two hides and one un-hide leave 1, still hidden. The floor at 0 keeps a surplus un-hide from
    // cancelling a later hide.
    hiddenOverride = state ? hiddenOverride + 1 : std::max(0, hiddenOverride - 1);
    SetVisible(ShouldBeVisible(currentGameMode));
}

void CVariableUIElement::OnGameModeChange(EGameMode mode) {
    // Stored even while hidden, so the last un-hide decides by the current mode.
    currentGameMode = mode;
    isActive = ShouldBeVisible(mode);
    SetVisible(isActive);
}

bool CVariableUIElement::ShouldBeVisible(EGameMode activeGameMode) const {
    return InMask(activeGameMode) && hiddenOverride == 0;
}

void CVariableUIElement::SetActive(bool state) {
    isActive = state;
    // The mask is not asked here; the next mode change or hide request decides by it again.
    SetVisible(state && hiddenOverride == 0);
}

void CVariableUIElement::SetVisible(bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
    IsVisible = state;
    // A hidden element also gives up its place in the layout.
    if (layoutElement)
        layoutElement->SetIgnoreLayout(!state);
}

void CVariableUIController::Init() {
    // Emptied first so that a second Init lists no element twice.
    elements.clear();
    if (Platform::Scene* scene = Owner().GetScene())
        for (const std::unique_ptr<Platform::Node>& root : scene->Roots())
            for (CVariableUIElement* element :
                 root->GetAllInChildren<CVariableUIElement>(Platform::Search::IncludeInactive))
                elements.push_back(element);
    gameModeManager->GameModeChanged().AddListener(this, &CVariableUIController::OnGameModeChange);
    for (CVariableUIElement* element : elements)
        element->Init();
}

void CVariableUIController::OnGameModeChange(EGameMode mode) {
    for (CVariableUIElement* element : elements)
        element->OnGameModeChange(mode);
}

void CVariableUIController::HideAll(bool state) {
    for (CVariableUIElement* element : elements)
        element->OverrideHide(state);
}

void CVariableUIController::Dispose() {
    if (gameModeManager)
        gameModeManager->GameModeChanged().RemoveListener(this, &CVariableUIController::OnGameModeChange);
}

}  // namespace Brinmoor
