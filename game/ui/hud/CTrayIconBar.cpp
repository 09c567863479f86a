#include "game/ui/hud/CTrayIconBar.h"

#include "engine/core/CExtension.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ECustomPlayerData;

DEFINE_COMPONENT(CTrayIconBase)
DEFINE_COMPONENT(CComingSoonTrayIcon)
DEFINE_COMPONENT(CTrayIconBar)

namespace {

constexpr int lastLevel = 399;

}  // namespace

void CTrayIconBase::Init() {
    layoutElement = Owner().GetOrAdd<LayoutElement>();
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    button = Owner().Get<Button>();
    if (button)
        button->Clicked.Add(this, [this] { OnButtonClick(); });
    Refresh();
}

void CTrayIconBase::Refresh() {
    SetVisible(ShouldBeVisible());
}

void CTrayIconBase::SetVisible(bool state) {
    layoutElement->SetIgnoreLayout(!state);
    SetEnableCanvas(*canvasGroup, state);
}

void CComingSoonTrayIcon::Construct(CMenuManagerGlobal& menus, CPlayerDataProgressManager& progressManager,
                                    CPlayerDataCustomFlagsManager& flags, CMainMenu& hud) {
    menuManager = &menus;
    mainMenu = &hud;
    progress = &progressManager;
    customFlags = &flags;
}

void CComingSoonTrayIcon::Init() {
    CTrayIconBase::Init();
    progress->OnSeenLevelChanged.AddListener(this, [this] { Refresh(); });
}

void CComingSoonTrayIcon::Refresh() {
    CTrayIconBase::Refresh();
    // An exclamation badge of the critical kind while the notice is due.
    mainMenu->MarkerManager().SetMarker([this] { return MarkerValue(); }, marker,
                                        markerHolder ? *markerHolder : Owner(), EUiMarkerType::Critical,
                                        EUiMarkerTextType::ExclamationMark);
}

bool CComingSoonTrayIcon::ShouldBeVisible() const {
    return progress->Level() == lastLevel;
}

int CComingSoonTrayIcon::MarkerValue() const {
    return customFlags->GetValueInt(ECustomPlayerData::ComingSoonSeenLevel) < progress->Level() && ShouldBeVisible()
               ? 1
               : 0;
}

void CComingSoonTrayIcon::OnButtonClick() {
    if (MarkerValue() == 1) {
        customFlags->SetInt(ECustomPlayerData::ComingSoonSeenLevel, progress->Level());
        Refresh();
    }
    menuManager->OpenComingSoon();
}

void CTrayIconBar::Construct(ISceneLoader& scenes) {
    sceneLoader = &scenes;
}

void CTrayIconBar::Init() {
    for (const Ref<CTrayIconBase>& icon : icons)
        icon->Init();
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    layoutGroup = Owner().GetInChildren<LayoutGroup>(Platform::Search::IncludeInactive);
    sceneLoader->OnLoadingStart().AddListener(this, [this] { SetActive(false); });
    sceneLoader->OnLoadingDone().AddListener(this, &CTrayIconBar::OnLoadingDone);
    // TODO(shop): an icon for each running pop-up offer, up to four visible icons, refreshed as the offers change.
}

void CTrayIconBar::OnLoadingDone(EGameMode mode, [[maybe_unused]] ServerData::EContinent continent) {
    if (std::ranges::find(gameModesWithoutTrayIcons, mode) == gameModesWithoutTrayIcons.end())
        SetActive(true);
}

void CTrayIconBar::SetActive(bool state) {
    if (layoutGroup)
        OrvelEngine::CExtension::SetActiveBehaviour(*layoutGroup, state);
    for (const Ref<CTrayIconBase>& icon : icons)
        icon->SetActive(state);
}

void CTrayIconBar::SetVisible(bool state) {
    const bool interactable = canvasGroup->IsInteractable();
    SetEnableCanvas(*canvasGroup, state);
    canvasGroup->SetInteractable(interactable);
}

void CTrayIconBar::SetInteractable(bool state) {
    canvasGroup->SetInteractable(state);
}

}  // namespace Brinmoor
