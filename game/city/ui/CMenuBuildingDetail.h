/// The window about one placed building of the city (city menu 7): its name and level, a row of tab buttons, the
/// arrows that step through the buildings of its kind, and up to four tabs. The upgrade tab comes with it; the city
/// hall's, the headquarters' and the workshop's come from their features. The window starts and speeds up upgrades
/// for its tabs, through the city manager, which checks the rules.
///
///     cityMenus.Open<SOpenBuildingUpgradeMenu>(uid, true, nullptr);
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Materials.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace ServerData {
struct CConfigStaticCityBuildingItem;
}

namespace Brinmoor {

class CAdsManagerFacade;
class CAudioController;
class CConfigCityBuilding;
class CGoToController;
class CHintArrowController;
class CMainMenu;
class CMenuBuildingDetail;
class CMenuManagerGlobal;
class CMovement;
class CPlayerDataAdsManager;
class CPlayerDataBuildingDecorator;
class CPlayerDataCityManager;
class CPlayerDataEvolutionManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPulseController;
class CUiLockAnim;

/// One tab of the building's window. A hidden tab stays in place, faded out and deaf to taps, so that switching
/// back costs no layout.
class CMenuBuildingDetailTab : public Platform::Component {
public:
    /// Keeps the menu; the tab starts hidden.
    virtual void Init(CMenuBuildingDetail& menu);
    /// Shows the building's present state; nothing in the base.
    virtual void Repaint() {}
    /// Shown or hidden; a tab that is shown repaints first.
    void SetActive(bool state);
    /// Whether the tab is about a building of this kind; the window shows no building on a tab that is not.
    virtual bool CanShow(const CPlayerDataBuildingDecorator&) const { return true; }

    /// The tab of a special building's own: the headquarters', the city hall's, the workshop's; `None` for others.
    static EBuildingDetailTabId CityBuildingIdToTabId(ServerData::ECityBuildingId kind);

    EBuildingDetailTabId TabId() const { return tabId; }
    bool IsShown() const { return shown; }

    OrvelEngine::CEvent<bool> OnTabSetActive;

protected:
    void OnDestroy() override { OnTabSetActive.RemoveAllListeners(); }
    /// Whether the tab's updates run while another tab shows; a tab's updates otherwise follow whether it shows.
    virtual bool UpdatesWhileHidden() const { return false; }

    CMenuBuildingDetail* detailMenu = nullptr;

private:
    EBuildingDetailTabId tabId = EBuildingDetailTabId::None;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CMenuBuildingDetailTab, Platform::Component, tabId, canvasGroup)

    bool shown = false;
};

/// Why a tab's button refuses taps.
ENUM(EButtonLockReason, None = 0, LockedByLevel = 1);

struct SButtonLockInfo {
    EButtonLockReason LockReason = EButtonLockReason::None;
    /// Shown on the padlock and in the tooltip of a tap.
    std::string AdditionalInfo;
};

/// The button of one tab: its background says whether the tab is shown, and a padlock with its words while the tab
/// waits for a level.
class CMenuBuildingDetailTabButton final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu);
    void SetBgSprite(const std::shared_ptr<Platform::Sprite>& sprite, bool isActiveTab);
    void SetInteractable(bool state);
    /// The button and its label.
    void SetActive(bool state);
    /// A reason other than `None` and `LockedByLevel` is a programming error.
    void SetLocked(SButtonLockInfo info);
    const SButtonLockInfo& LockInfo() const { return lockInfo; }
    EBuildingDetailTabId TabId() const { return tabId; }
    Platform::Node* MarkerPosition() const;
    /// The padlock's animation goes off once the window has closed.
    void OnMenuClosed();

private:
    EBuildingDetailTabId tabId = EBuildingDetailTabId::None;
    Platform::Ref<Platform::Image> bgImage;
    Platform::Ref<Platform::Text> text;
    Platform::OptionalRef<Platform::Node> activeBar;
    Platform::OptionalRef<Platform::Node> lockGraphics;
    Platform::OptionalRef<CUiLockAnim> lockAnim;
    Platform::OptionalRef<Platform::Text> lockLabelText;
    Platform::OptionalRef<Platform::Node> markerPosition;
    Platform::Ref<Platform::Button> button;
    COMPONENT(CMenuBuildingDetailTabButton, Platform::Component, tabId, bgImage, text, activeBar, lockGraphics,
              lockAnim, lockLabelText, markerPosition, button)

    SButtonLockInfo lockInfo;
};

/// The row of tab buttons. A kind with one tab shows none.
class CMenuBuildingDetailTabButtons final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu);
    /// Shows the buttons of the kind's tabs, each locked or not.
    void Repaint(std::span<const EBuildingDetailTabId> tabs);
    /// The shown tab's button takes the active background, the others the inactive one.
    void SetActiveTab(EBuildingDetailTabId tabId);
    /// Null, with an error, for a tab without a button.
    CMenuBuildingDetailTabButton* GetButton(EBuildingDetailTabId tabId) const;
    void OnMenuClosed();

private:
    std::vector<Platform::Ref<CMenuBuildingDetailTabButton>> buttons;
    std::shared_ptr<Platform::Sprite> activeTabBg;
    std::shared_ptr<Platform::Sprite> inactiveTabBg;
    COMPONENT(CMenuBuildingDetailTabButtons, Platform::Component, buttons, activeTabBg, inactiveTabBg)

    CMenuBuildingDetail* parentMenu = nullptr;
};

/// The building's name in the title bar, and its level beside it, which follows the local level every frame.
class CMenuBuildingDetailBuildingName final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu);
    void Repaint();

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnLanguageChanged() { Repaint(); }

    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::Text> levelText;
    Platform::OptionalRef<Platform::Node> levelTextBg;
    COMPONENT(CMenuBuildingDetailBuildingName, Platform::Component, text, levelText, levelTextBg)

    CMenuBuildingDetail* detailMenu = nullptr;
    /// The level written last, so that an unchanged one writes nothing.
    int shownLevel = -1;
    bool listeningToLanguage = false;
};

/// A decoration that several tabs share, shown and placed by the tab.
class IMenuBuildingDetailCommonGraphic {
public:
    virtual void Init() = 0;
    virtual void Repaint(EBuildingDetailTabId tabId) = 0;

protected:
    ~IMenuBuildingDetailCommonGraphic() = default;
};

class IMenuBuildingDetailCommonGraphicResizable {
public:
    virtual void Resize(EBuildingDetailTabId tabId) = 0;

protected:
    ~IMenuBuildingDetailCommonGraphicResizable() = default;
};

/// Where and how large a shared decoration stands on one tab.
struct SResizeData {
    EBuildingDetailTabId TabId = EBuildingDetailTabId::None;
    Platform::Vec2 SizeDelta{0, 0};
    Platform::Vec2 AnchoredPosition{0, 0};
    FIELDS(TabId, SizeDelta, AnchoredPosition)
};

class CMenuBuildingDetailCommonGraphic final : public Platform::Component,
                                               public IMenuBuildingDetailCommonGraphic,
                                               public IMenuBuildingDetailCommonGraphicResizable {
public:
    void Init() override;
    void Repaint(EBuildingDetailTabId tabId) override;
    void Resize(EBuildingDetailTabId tabId) override;
    bool IsShown() const { return isActive; }

private:
    std::vector<EBuildingDetailTabId> shouldBeVisibleForTheseTabs;
    std::vector<SResizeData> shouldResizeForTheseTabs;
    COMPONENT(CMenuBuildingDetailCommonGraphic, Platform::Component, shouldBeVisibleForTheseTabs,
              shouldResizeForTheseTabs)

    bool isActive = false;
};

class CMenuBuildingDetailCommonGraphicController final : public Platform::Component {
public:
    void Init();
    void Set(EBuildingDetailTabId tabId);

private:
    std::vector<Platform::Ref<CMenuBuildingDetailCommonGraphic>> commonGraphics;
    COMPONENT(CMenuBuildingDetailCommonGraphicController, Platform::Component, commonGraphics)
};

/// What the window asks of the workshop's tab, which the vehicles bring.
class IBuildingDetailWorkshopTab {
public:
    /// The item that the tab selects when it is next shown.
    virtual void SelectItem(ServerData::EMaterialId item) = 0;
    /// Selects the item, or pulses it, and points at the button when the merge can go on.
    virtual void HighlightItem(ServerData::EMaterialId item, bool selectItem, bool doInterval) = 0;
    /// Points at every item of the panel that is one of these.
    virtual void HighlightItems(std::span<const ServerData::EMaterialId> items) = 0;

protected:
    ~IBuildingDetailWorkshopTab() = default;
};

class CMenuBuildingDetail final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// The services that the tabs read through the window. Without the arrows the highlights only select and pulse;
    /// without the evolution no merge runs.
    struct SServices {
        CPlayerDataCityManager& city;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataMaterialsManager& materials;
        CPlayerDataProgressManager& progress;
        CMainMenu& hud;
        CPlayerDataEvolutionManager* evolution = nullptr;
        CMenuManagerGlobal* globalMenus = nullptr;
        CGoToController* goTo = nullptr;
        CHintArrowController* hintArrows = nullptr;
        CPulseController* pulse = nullptr;
        CMovement* movement = nullptr;
        CAudioController* audio = nullptr;
        CPlayerDataAdsManager* adsData = nullptr;
        CAdsManagerFacade* ads = nullptr;
    };

    void Construct(CPlayerDataCityManager& cityManager, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataMaterialsManager& materialsManager, CPlayerDataProgressManager& progressManager,
                   CMainMenu& mainMenu, CPlayerDataEvolutionManager* evolution, CMenuManagerGlobal* globalMenus,
                   CGoToController* goTo, CHintArrowController* arrows, CPulseController* pulse, CMovement* movement,
                   CAudioController* audio, CPlayerDataAdsManager* adsData, CAdsManagerFacade* ads) {
        services.emplace(SServices{cityManager, currencyManager, materialsManager, progressManager, mainMenu, evolution,
                                   globalMenus, goTo, arrows, pulse, movement, audio, adsData, ads});
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(ECityMenuId::BuildingDetail); }
    int GetPreloadLevel() const override { return 12; }

    /// Binds the window to the building with that uid, which must exist; with `activatePreviouslySelectedTab` the
    /// tab that it showed last opens, else its kind's default tab.
    void Init(int buildingGuid, bool activatePreviouslySelectedTab);
    /// Shows the tab, whatever its button's lock says, and remembers it for the building. A tab that is not about
    /// this building is an error, and the upgrade tab shows instead.
    void ActivateTab(EBuildingDetailTabId tabId);

    // The controls.
    /// A locked tab's button says why instead; the tab already shown does nothing.
    void button_SelectTab(CMenuBuildingDetailTabButton& tabButton);
    void button_SelectNext() { SelectNeighbour(true); }
    void button_SelectPrevious() { SelectNeighbour(false); }
    void button_Close() { CloseMenu(); }
    void CloseMenu() { QueuCloseThisMenu(); }

    // For the tabs.
    template <class T>
    T* GetTab() const {
        for (const Platform::Ref<CMenuBuildingDetailTab>& tab : tabs)
            if (auto* found = dynamic_cast<T*>(tab.Get()))
                return found;
        return nullptr;
    }
    /// Null for a tab that the window lacks or of another class.
    template <class T>
    T* GetTab(EBuildingDetailTabId id) const {
        return dynamic_cast<T*>(FindTab(id));
    }
    CMenuBuildingDetailTabButton* GetButton(EBuildingDetailTabId tabId) const;
    /// The tab's button's lock.
    SButtonLockInfo GetButtonLockedReason(EBuildingDetailTabId tabId) const;
    bool CanBeBuildingUpgraded(bool isSpeedup) const;
    /// Starts the upgrade, or with `isQuickUpgrade` completes it at once; then closes. Nothing when refused.
    void UpgradeBuilding(bool isQuickUpgrade, CParticleSource spendMoneyPosition);
    /// With more than a second left; then closes. Nothing when refused.
    void SpeedupUpgradeBuilding(CParticleSource spendMoneyPosition);
    /// Every builder is busy and this building is not one of theirs.
    bool IsMaxBuilderLimitReached() const;
    bool IsMergeRunning() const;
    /// The name block, then the tab.
    void RepaintTab(EBuildingDetailTabId tabId);

    // For the go-to and the tutorial; each does nothing unless its tab is shown.
    void HighlightBuildingUpgradeButtons();
    void DoPointAtAdButtonOfMissingMaterial();
    /// One item is selected or pulsed, several are pointed at.
    void DoHighlightItemsToMergeInWorkshop(std::span<const ServerData::EMaterialId> evolutionItems, bool selectItem,
                                           bool doInterval);
    /// The item that the workshop's tab selects when it is next shown, whatever tab is shown now.
    void SetSelectedItemInWorkshop(ServerData::EMaterialId selectedEvolutionItem);

    EBuildingDetailTabId ActiveTab() const { return activeTab; }
    /// The uid of the bound building; 0 before the first binding.
    int BuildingUid() const { return buildingUid; }
    /// Null once the building is gone.
    CPlayerDataBuildingDecorator* DataConfig() const;
    const CConfigCityBuilding* LocalConfig() const { return localConfig.get(); }
    const ServerData::CConfigStaticCityBuildingItem* StaticConfig() const { return staticConfig; }
    bool IsUpgradeRunning() const;
    const SServices& Services() const { return *services; }
    CHintArrowController* HintArrowController() const { return services ? services->hintArrows : nullptr; }
    /// Whether a next or previous building of the kind can be stepped to.
    bool ShouldHaveVisibleNavigationArrows() const;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

private:
    CMenuBuildingDetailTab* FindTab(EBuildingDetailTabId id) const;
    void UpdateNavigationArrows();
    void SelectNeighbour(bool next);
    void SetActiveSound(bool on);
    void OnUpgradeStatusChanged(CPlayerDataBuildingDecorator& building);
    void StopListeningToBuilding();

    Platform::Ref<CMenuBuildingDetailBuildingName> nameBlock;
    Platform::Ref<CMenuBuildingDetailTabButtons> tabButtons;
    std::vector<Platform::Ref<CMenuBuildingDetailTab>> tabs;
    Platform::Ref<Platform::Button> moveNextBuildingButton;
    Platform::Ref<Platform::Button> movePreviousBuildingButton;
    Platform::OptionalRef<CMenuBuildingDetailCommonGraphicController> commonGraphicController;
    Platform::Ref<Platform::Button> closeButton;
    COMPONENT(CMenuBuildingDetail, CMenuQuentaBase, nameBlock, tabButtons, tabs, moveNextBuildingButton,
              movePreviousBuildingButton, commonGraphicController, closeButton)

    std::optional<SServices> services;
    int buildingUid = 0;
    std::shared_ptr<const CConfigCityBuilding> localConfig;
    const ServerData::CConfigStaticCityBuildingItem* staticConfig = nullptr;
    /// The building whose upgrade status the window follows; one at a time.
    Platform::Ref<CPlayerDataBuildingDecorator> listenedBuilding;
    OrvelEngine::IAudioSourceHandler* upgradeSoundHandle = nullptr;
    /// The tab shown last for each building; lost only with the window.
    std::unordered_map<int, EBuildingDetailTabId> lastSelectedBuildingTabs;
    EBuildingDetailTabId activeTab = EBuildingDetailTabId::None;
};

}  // namespace Brinmoor
