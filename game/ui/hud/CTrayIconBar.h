/// The row of small HUD shortcuts that show only while they have something to offer. Hidden icons take no room in the
/// row. The bar switches off while a scene loads and stays off in the modes listed for it, and it is one of the HUD
/// groups that slide out and back.
#pragma once

#include "game/core/base/EGameMode.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Regions.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Container;
class Image;
class LayoutElement;
class LayoutGroup;
class RectTransform;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CMainMenu;
class CMenuStartupQueue;
class CMenuManagerGlobal;
class CUiMarker;
class CPlayerDataCustomFlagsManager;
class CPlayerDataProgressManager;
class CPlayerDataStoreManager;
class CUiCountdown;
class ISceneLoader;

/// One icon of the row. The base shows the icon always and does nothing when it is tapped.
class CTrayIconBase : public Platform::Component {
public:
    virtual void Init();
    virtual void Refresh();
    virtual void SetActive([[maybe_unused]] bool state) {}
    virtual bool ShouldBeVisible() const { return true; }
    void SetVisible(bool state);
    bool IsShown() const { return shown; }

protected:
    virtual void OnButtonClick() {}
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::LayoutElement> layoutElement;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    bool shown = false;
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
    void OnDestroy() override;

private:
    Platform::OptionalRef<Platform::Node> markerHolder;
    COMPONENT(CComingSoonTrayIcon, CTrayIconBase, markerHolder)

    CMenuManagerGlobal* menuManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCustomFlagsManager* customFlags = nullptr;
};

/// One running pop-up offer of the shop: the picture of its kind and the time it has left, pulsing in the last hour.
/// The bar binds it to an offer set by the guid of the set's first offer; without one it is free for the next set.
/// A tap opens the set's menu, and so does the icon itself each time the set's pop-up interval has passed since it
/// last did; either waits in the start-up queue until the screen is free.
class CDynamicPopUpOfferTrayIcon final : public CTrayIconBase {
public:
    void Construct(CPlayerDataStoreManager& storeManager, const ServerData::ITimeProvider& clock,
                   CPlayerDataProgressManager& progressManager, CMenuManagerGlobal* menus = nullptr,
                   CMenuStartupQueue* queue = nullptr);
    void Init() override;
    void Refresh() override;
    /// While its set exists, has not expired and can be bought.
    bool ShouldBeVisible() const override;
    /// An empty guid frees it.
    void SetGuid(std::string value);
    const std::string& Guid() const { return guid; }
    /// It shows no offer.
    bool IsAvailable() const { return isAvailable; }
    /// Some offer of the set that holds `guid` can be bought.
    static bool IsSetOnSale(const CPlayerDataStoreManager& store, std::string_view guid);
    /// A pop-up of its set waits in the start-up queue.
    bool PopUpInProgress() const { return popUpInProgress; }

protected:
    void OnButtonClick() override;

private:
    void PopUp();
    /// Queues the opening of the set's menu; `scheduled` waits for the set's interval as well.
    void OpenMenu(bool scheduled);
    void OnDisable() override;
    void OnDestroy() override;
    void OnOffersChanged();
    void OnCountdownTick(int64_t timeLeft);

    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<Platform::Image> icon;
    COMPONENT(CDynamicPopUpOfferTrayIcon, CTrayIconBase, countdown, icon)

    CPlayerDataStoreManager* store = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CMenuManagerGlobal* globalMenus = nullptr;
    CMenuStartupQueue* startupQueue = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    std::string guid;
    bool isAvailable = true;
    int64_t popUpTime = 0;
    bool popUpInProgress = false;
    Platform::Tween punchTween;
};

class CTrayIconBar final : public Platform::Component {
public:
    /// New offer icons are made through `container`.
    void Construct(ISceneLoader& scenes, CPlayerDataStoreManager& storeManager, Platform::Container& container);
    /// The button layout calls it.
    void Init();
    void SetActive(bool state);
    /// Shows or hides the row and keeps whether it takes taps as it was.
    void SetVisible(bool state);
    void SetInteractable(bool state);
    /// Appends the rectangles of the icons that show while the row does.
    void AddShownIcons(std::vector<const Platform::RectTransform*>& rects) const;
    /// Gives the running offer sets, in the store's order, free offer icons while fewer than four icons show.
    void RefreshDynamic();
    /// The offer icon of the set with this guid; null when none shows it.
    CDynamicPopUpOfferTrayIcon* GetDynamicTrayIcon(std::string_view guid) const;

private:
    void OnLoadingDone(EGameMode mode, ServerData::EContinent continent);
    void OnDestroy() override;
    /// The first free offer icon, or a new one beside the first.
    CDynamicPopUpOfferTrayIcon& NextAvailableIcon();

    std::vector<Platform::Ref<CTrayIconBase>> icons;
    std::vector<EGameMode> gameModesWithoutTrayIcons;
    COMPONENT(CTrayIconBar, Component, icons, gameModesWithoutTrayIcons)

    ISceneLoader* sceneLoader = nullptr;
    CPlayerDataStoreManager* store = nullptr;
    Platform::Container* diContainer = nullptr;
    /// The first offer icon of the row, which is also the template of more, then those made since.
    std::vector<Platform::Ref<CDynamicPopUpOfferTrayIcon>> dynamicIcons;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::LayoutGroup> layoutGroup;
};

}  // namespace Brinmoor
