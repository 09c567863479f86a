/// The row of small HUD shortcuts that show only while they have something to offer. Hidden icons take no room in the
/// row. The bar switches off while a scene loads and stays off in the modes listed for it, and it is one of the HUD
/// groups that slide out and back.
#pragma once

#include "game/core/base/EGameMode.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Regions.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class LayoutElement;
class LayoutGroup;
}  // namespace Platform

namespace Brinmoor {

class CMainMenu;
class CMenuManagerGlobal;
class CUiMarker;
class CPlayerDataCustomFlagsManager;
class CPlayerDataProgressManager;
class ISceneLoader;

/// One icon of the row. The base shows the icon always and does nothing when it is tapped.
class CTrayIconBase : public Platform::Component {
public:
    virtual void Init();
    virtual void Refresh();
    virtual void SetActive([[maybe_unused]] bool state) {}
    virtual bool ShouldBeVisible() const { return true; }
    void SetVisible(bool state);

protected:
    virtual void OnButtonClick() {}

private:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::LayoutElement> layoutElement;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CTrayIconBase, Component)
};

/// Shown at the last level: the notice that more levels are coming, with a badge until it has been seen at the
/// player's level.
class CComingSoonTrayIcon final : public CTrayIconBase {
public:
    void Construct(CMenuManagerGlobal& menus, CPlayerDataProgressManager& progressManager,
                   CPlayerDataCustomFlagsManager& flags, CMainMenu& hud);
    void Init() override;
    void Refresh() override;
    bool ShouldBeVisible() const override;
    /// 1 while the badge is due.
    int MarkerValue() const;

protected:
    void OnButtonClick() override;

private:
    Platform::OptionalRef<Platform::Node> markerHolder;
    COMPONENT(CComingSoonTrayIcon, CTrayIconBase, markerHolder)

    CMenuManagerGlobal* menuManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCustomFlagsManager* customFlags = nullptr;
};

class CTrayIconBar final : public Platform::Component {
public:
    void Construct(ISceneLoader& scenes);
    /// The button layout calls it.
    void Init();
    void SetActive(bool state);
    /// Shows or hides the row and keeps whether it takes taps as it was.
    void SetVisible(bool state);
    void SetInteractable(bool state);

private:
    void OnLoadingDone(EGameMode mode, ServerData::EContinent continent);

    std::vector<Platform::Ref<CTrayIconBase>> icons;
    std::vector<EGameMode> gameModesWithoutTrayIcons;
    COMPONENT(CTrayIconBar, Component, icons, gameModesWithoutTrayIcons)

    ISceneLoader* sceneLoader = nullptr;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::LayoutGroup> layoutGroup;
};

}  // namespace Brinmoor
