#include "game/city/ui/CMenuBuildingDetail.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMenuBuildingDetailTab)
DEFINE_COMPONENT(CMenuBuildingDetail)

// --- a tab

void CMenuBuildingDetailTab::Init(CMenuBuildingDetail& menu) {
    detailMenu = &menu;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
    SetEnabled(false);
}

void CMenuBuildingDetailTab::SetActive(bool state) {
    shown = state;
    canvasGroup->SetAlpha(state ? 1.f : 0.f);
    canvasGroup->SetBlocksRaycasts(state);
    canvasGroup->SetInteractable(state);
    SetEnabled(state);
    if (state)
        Repaint();
    OnTabSetActive.Invoke(state);
}

// --- the window

namespace {

/// The HUD's groups that the window covers: all but the top rows.
constexpr auto HiddenButtons =
    EMainMenuButtons(int(EMainMenuButtons::BottomButtons) | int(EMainMenuButtons::LeftButtons) |
                     int(EMainMenuButtons::RightButtons) | int(EMainMenuButtons::TrayIcons));

void OpenBuildingDetail(CMenuManagerCity& menus, int buildingUid, EBuildingDetailTabId tab) {
    constexpr int id = int(ECityMenuId::BuildingDetail);
    CMenuBuildingDetail* menu = menus.GetMenu<CMenuBuildingDetail>(id);
    if (!menu) {
        Log::Error("The city has no building detail menu");
        return;
    }
    if (menus.IsMenuActive(id)) {
        (void)menu->Show(buildingUid, tab);
        return;
    }
    menus.OpenMenu<CMenuBuildingDetail>(id, Unowned([buildingUid, tab](CMenuBuildingDetail* opened) {
                                            if (opened && !opened->Show(buildingUid, tab))
                                                opened->Close();
                                        }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenBuildingDetailMenu, OpenBuildingDetail)

OrvelEngine::CMenuBase& CMenuBuildingDetail::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CMenuBuildingDetail::Close});
    OrvelEngine::CMenuBase& result = CMenuQuentaBase::Init(owner);
    for (const Ref<CMenuBuildingDetailTab>& tab : tabs)
        tab->Init(*this);
    return result;
}

CMenuBuildingDetailTab* CMenuBuildingDetail::FindTab(EBuildingDetailTabId id) const {
    for (const Ref<CMenuBuildingDetailTab>& tab : tabs)
        if (tab && tab->TabId() == id)
            return tab.Get();
    return nullptr;
}

CPlayerDataBuildingDecorator* CMenuBuildingDetail::DataConfig() const {
    return city && buildingUid != 0 ? city->GetBuilding(buildingUid) : nullptr;
}

bool CMenuBuildingDetail::IsUpgradeRunning() const {
    const CPlayerDataBuildingDecorator* building = DataConfig();
    return building && building->IsUpgradeRunning();
}

bool CMenuBuildingDetail::Show(int uid, EBuildingDetailTabId tab) {
    const CPlayerDataBuildingDecorator* building = city ? city->GetBuilding(uid) : nullptr;
    if (!building) {
        Log::Error("The city has no building with uid {0}", uid);
        return false;
    }
    const CMenuBuildingDetailTab* shown = FindTab(tab);
    if (!shown) {
        Log::Error("The building detail has no tab {0}", EnumName(tab));
        return false;
    }
    if (!shown->CanShow(*building)) {
        Log::Error("The building detail's tab {0} is not about the building {1}, a {2}", EnumName(tab), uid,
                   EnumName(building->Building->CityBuildingId));
        return false;
    }
    const bool sameBuilding = uid == buildingUid;
    buildingUid = uid;
    activeTab = tab;
    ShowTitle();
    // While it is open the tabs follow at once; otherwise the opening shows them.
    if (!IsActive())
        return true;
    for (const Ref<CMenuBuildingDetailTab>& each : tabs) {
        if (each->TabId() != tab) {
            if (each->IsShown())
                each->SetActive(false);
        } else if (sameBuilding && each->IsShown()) {
            each->Repaint();
        } else {
            each->SetActive(true);
        }
    }
    return true;
}

void CMenuBuildingDetail::SetSelectedItemInWorkshop(ServerData::EMaterialId item) {
    if (auto* workshop = GetTab<IBuildingDetailWorkshopTab>(EBuildingDetailTabId::Workshop))
        workshop->SelectItem(item);
}

void CMenuBuildingDetail::DoHighlightItemsToMergeInWorkshop(std::span<const ServerData::EMaterialId> items,
                                                            bool selectItem, bool withInterval) {
    if (activeTab != EBuildingDetailTabId::Workshop || items.empty())
        return;
    auto* workshop = GetTab<IBuildingDetailWorkshopTab>(EBuildingDetailTabId::Workshop);
    if (!workshop)
        return;
    if (items.size() == 1)
        workshop->HighlightItem(items.front(), selectItem, withInterval);
    else
        workshop->HighlightItems(items);
}

void CMenuBuildingDetail::ShowTitle() {
    const CPlayerDataBuildingDecorator* building = DataConfig();
    if (!building)
        return;
    title->SetText(CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CityBuildingName,
                                                           building->Building->CityBuildingId)
                       .value_or(std::string()));
}

void CMenuBuildingDetail::MenuOpenStart() {
    mainMenu->HideButtonsAnim(true, nullptr, HiddenButtons);
    CMenuQuentaBase::MenuOpenStart();
    for (const Ref<CMenuBuildingDetailTab>& tab : tabs)
        tab->SetActive(tab->TabId() == activeTab);
}

void CMenuBuildingDetail::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    mainMenu->HideButtonsAnim(false, nullptr, HiddenButtons);
}

void CMenuBuildingDetail::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    for (const Ref<CMenuBuildingDetailTab>& tab : tabs)
        if (tab->IsShown())
            tab->SetActive(false);
}

}  // namespace Brinmoor
