/*
 * Passes the building window's opening, repainting and closing on to the company name, the logo
 * and the statistics, and keeps a badge on the tab's button. Once the window is open the
 * statistics start to count up; when it starts to close, running counts end, the badge goes and a
 * pending name is sent. The logo is also repainted by the profile's event, heard from Init to
 * OnDestroy, and by the picker's close, heard only between OnMenuOpenEnd and OnMenuCloseStart.
 */
#include "game/city/ui/headquarters/CHeadquartersMenu.h"

#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/headquarters/CHeadquartersMenuParts.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CHeadquartersMenu)

void CHeadquartersMenu::Init(CMenuBuildingDetail& menu) {
    CMenuBuildingDetailTab::Init(menu);
    companyName->Init(menu);
    companyLogo->Init(menu);
    statistics->Init(menu);
    profileManager->OnCompanyVisualChanged.AddListener(this, &CHeadquartersMenu::RepaintCompanyLogoVisuals);
}

void CHeadquartersMenu::OnDestroy() {
    if (profileManager)
        profileManager->OnCompanyVisualChanged.RemoveListenersOf(*this);
    // The flag is still set when the tab is destroyed without OnMenuCloseStart having run; the
    // menu manager would then keep a listener on a dead object.
    if (menus && listensToPicker)
        menus->OnMenuClosedCallback.RemoveListenersOf(*this);
    CMenuBuildingDetailTab::OnDestroy();
}

bool CHeadquartersMenu::CanShow(const CPlayerDataBuildingDecorator& building) const {
    return building.Building->CityBuildingId == ServerData::ECityBuildingId::Headquarters;
}

bool CHeadquartersMenu::IsHeadquartersShown() const {
    return detailMenu && detailMenu->ActiveTab() == EBuildingDetailTabId::Headquarters;
}

void CHeadquartersMenu::Repaint() {
    // RepaintRows(false) records the values as shown, so a repaint behind another tab would use up
    // gains that nobody saw.
    if (!IsHeadquartersShown())
        return;
    CMenuBuildingDetailTab::Repaint();
    companyName->SetCompanyName();
    RepaintCompanyLogoVisuals();
    statistics->RepaintRows(false);
    // While the window is still opening the gains wait; OnMenuOpenEnd starts them.
    if (detailMenu->MenuState() == OrvelEngine::EMenuState::Opened)
        TryTweenObtainedValues();
}

void CHeadquartersMenu::OnMenuOpenStart() {
    RefreshMarker();
    if (IsHeadquartersShown())
        RepaintCompanyLogoVisuals();
}

void CHeadquartersMenu::OnMenuOpenEnd() {
    RefreshMarker();
    // The flag keeps a second call without a close in between from adding the listener twice.
    if (menus && !listensToPicker) {
        menus->OnMenuClosedCallback.AddListener(this, &CHeadquartersMenu::RefreshMarkers);
        listensToPicker = true;
    }
    if (IsHeadquartersShown()) {
        RepaintCompanyLogoVisuals();
        TryTweenObtainedValues();
    }
}

void CHeadquartersMenu::OnMenuCloseStart() {
    ClearMarker();
    companyLogo->OnMenuCloseStart();
    statistics->ReturnAllItemsToPool();
    companyName->RequestNameChange();
    if (menus && listensToPicker) {
        menus->OnMenuClosedCallback.RemoveListenersOf(*this);
        listensToPicker = false;
    }
}

void CHeadquartersMenu::RefreshMarkers(OrvelEngine::CMenuBase& menu) {
    // The callback reports the close of other menus too; they are ignored here.
    if (menu.GetMenuId() != int(ECityMenuId::CompanyVisuals))
        return;
    RepaintCompanyLogoVisuals();
    RefreshMarker();
}

void CHeadquartersMenu::TryTweenObtainedValues() {
    statistics->TryTweenObtainedValues();
}

void CHeadquartersMenu::RepaintCompanyLogoVisuals() {
    // The profile's event can arrive while the window is inactive, as its listener is not tied to
    // opening. Such a change is picked up by a later repaint.
    if (!detailMenu || !detailMenu->IsActive())
        return;
    companyLogo->Repaint(profileManager->CompanyIcon(), profileManager->CompanyIconFrame());
}

ServerData::ECompanyIcon CHeadquartersMenu::ActiveIcon() const {
    return profileManager->CompanyIcon();
}

int CHeadquartersMenu::UpdateMarkerValue() const {
    return profileManager->GetIconsNotSeenCount() + profileManager->GetFramesNotSeenCount();
}

void CHeadquartersMenu::RefreshMarker() {
    if (progressManager->LastSeenLevel() <= MarkerLevel || !detailMenu || !mainMenu)
        return;
    const CMenuBuildingDetailTabButton* button = detailMenu->GetButton(EBuildingDetailTabId::Headquarters);
    Node* const holder = button ? button->MarkerPosition() : nullptr;
    if (!holder)
        return;
    // The count is taken now: the picker's close and the next opening refresh it.
    const int value = UpdateMarkerValue();
    mainMenu->MarkerManager().SetMarker([value] { return value; }, marker, *holder, EUiMarkerType::Critical,
                                        EUiMarkerTextType::Number);
}

void CHeadquartersMenu::ClearMarker() {
    if (marker)
        marker->Recycle();
    // Dropping the pointer makes a second call do nothing and lets Marker() report that there is
    // no badge.
    marker = nullptr;
}

}  // namespace Brinmoor
