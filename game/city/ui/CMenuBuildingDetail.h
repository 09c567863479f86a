/// The window about one placed building of the city. Its tabs show what the building offers; the workshop's tab, in
/// which evolution items are merged, is the first that the game has, so the window opens on the tab that the caller
/// names and shows the others' buttons only when their tabs are there.
///
///     cityMenus.Open<SOpenBuildingDetailMenu>(workshopUid, EBuildingDetailTabId::Workshop);
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/base/Enum.h"
#include "serverdata/config/ids/Materials.h"

#include <span>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CHintArrowController;
class CMainMenu;
class CMenuBuildingDetail;
class CPlayerDataBuildingDecorator;
class CPlayerDataCityManager;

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

    EBuildingDetailTabId TabId() const { return tabId; }
    bool IsShown() const { return shown; }

    OrvelEngine::CEvent<bool> OnTabSetActive;

protected:
    CMenuBuildingDetail* detailMenu = nullptr;

private:
    EBuildingDetailTabId tabId = EBuildingDetailTabId::None;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CMenuBuildingDetailTab, Platform::Component, tabId, canvasGroup)

    bool shown = false;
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

class CMenuBuildingDetail final : public CMenuQuentaBase {
public:
    /// Without the arrows the highlights only select and pulse.
    void Construct(CPlayerDataCityManager& cityManager, CMainMenu& hud, CHintArrowController* arrows) {
        city = &cityManager;
        mainMenu = &hud;
        hintArrows = arrows;
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(ECityMenuId::BuildingDetail); }

    /// Before it opens, or while it is open: the building with that uid, on that tab. False, with nothing changed,
    /// for a building that the city does not have, a tab that the window lacks or one that is not about that kind of
    /// building.
    bool Show(int buildingUid, EBuildingDetailTabId tab);

    // The way to the workshop for some items.
    // TODO(tutorial): the workshop's go-to handler calls these once it opens the window on the workshop.
    /// The item that the workshop's tab selects when it is next shown.
    void SetSelectedItemInWorkshop(ServerData::EMaterialId item);
    /// While the workshop's tab is shown: one item is selected or pulsed, several are pointed at.
    void DoHighlightItemsToMergeInWorkshop(std::span<const ServerData::EMaterialId> items, bool selectItem,
                                           bool withInterval);
    CHintArrowController* HintArrowController() const { return hintArrows; }

    EBuildingDetailTabId ActiveTab() const { return activeTab; }
    /// The uid of the placed building shown; 0 before the first `Show`.
    int BuildingUid() const { return buildingUid; }
    /// Null once the building is gone.
    CPlayerDataBuildingDecorator* DataConfig() const;
    bool IsUpgradeRunning() const;
    /// Null for a tab that the window lacks or of another class.
    template <class T>
    T* GetTab(EBuildingDetailTabId id) const {
        return dynamic_cast<T*>(FindTab(id));
    }

    void Close() { QueuCloseThisMenu(); }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

private:
    CMenuBuildingDetailTab* FindTab(EBuildingDetailTabId id) const;
    void ShowTitle();

    std::vector<Platform::Ref<CMenuBuildingDetailTab>> tabs;
    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Text> title;
    COMPONENT(CMenuBuildingDetail, CMenuQuentaBase, tabs, closeButton, title)

    CPlayerDataCityManager* city = nullptr;
    CMainMenu* mainMenu = nullptr;
    CHintArrowController* hintArrows = nullptr;
    int buildingUid = 0;
    EBuildingDetailTabId activeTab = EBuildingDetailTabId::None;
};

/// Opens the window on a placed building's tab, or shows it there when it is open already.
// TODO(city): the city's buildings open it when tapped, on their default tab.
struct SOpenBuildingDetailMenu : SMenuOperation<CMenuManagerCity, void(int, EBuildingDetailTabId)> {
    static constexpr std::string_view missing = "building detail";
};

}  // namespace Brinmoor
