/*
 * Runs the window that shows one city building with its tabs, tab buttons, name, arrows and
 * construction sound. An opener at the end checks the building, opens the window and calls Init
 * with the building's uid, after which ActivateTab shows one tab and hides the others. The uid is
 * the shared state: the parts ask DataConfig for the record whenever they need it, so after a step
 * to a neighbour they follow the new building. While it is open the window listens to that one
 * record for upgrade changes, and closing drops the listener and fades the sound.
 */
#include "game/city/ui/CMenuBuildingDetail.h"

#include "engine/core/audio/IAudioSourceHandler.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/upgrade/CMenuBuildingDetailTabUpgrade.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include <algorithm>
#include <stdexcept>

namespace Brinmoor {

using namespace Platform;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;

DEFINE_COMPONENT(CMenuBuildingDetailTab)
DEFINE_COMPONENT(CMenuBuildingDetailTabButton)
DEFINE_COMPONENT(CMenuBuildingDetailTabButtons)
DEFINE_COMPONENT(CMenuBuildingDetailBuildingName)
DEFINE_COMPONENT(CMenuBuildingDetailCommonGraphic)
DEFINE_COMPONENT(CMenuBuildingDetailCommonGraphicController)
DEFINE_COMPONENT(CMenuBuildingDetail)

namespace {

/// The headquarters' tab opens at this level of the player's.
constexpr int HeadquartersTabLevel = 28;
/// The construction sound fades in and out over this long.
constexpr float SoundFadeSeconds = 0.3f;

/// The HUD's groups that the window covers: all but the top rows.
constexpr auto HiddenButtons =
    EMainMenuButtons(int(EMainMenuButtons::BottomButtons) | int(EMainMenuButtons::LeftButtons) |
                     int(EMainMenuButtons::RightButtons) | int(EMainMenuButtons::TrayIcons));

}  // namespace

// --- a tab

void CMenuBuildingDetailTab::Init(CMenuBuildingDetail& menu) {
    // The hidden state is set by hand instead of through SetActive(false), so OnTabSetActive is
    // not sent during setup, and even a tab that updates while hidden starts disabled.
    detailMenu = &menu;
    shown = false;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
    SetEnabled(false);
}

// Visibility goes through the canvas group, and the tab's node stays active. Calling this again
// with true repaints the tab and tells the listeners once more.
void CMenuBuildingDetailTab::SetActive(bool state) {
    shown = state;
    canvasGroup->SetAlpha(state ? 1.f : 0.f);
    canvasGroup->SetBlocksRaycasts(state);
    canvasGroup->SetInteractable(state);
    // A tab that asks for it keeps updating while it is invisible; the others rest until they are
    // shown.
    SetEnabled(state || UpdatesWhileHidden());
    // The repaint comes before the event, so listeners find the tab already showing the current
    // building.
    if (state)
        Repaint();
    OnTabSetActive.Invoke(state);
}

EBuildingDetailTabId CMenuBuildingDetailTab::CityBuildingIdToTabId(ECityBuildingId kind) {
    switch (kind) {
    case ECityBuildingId::Headquarters: return EBuildingDetailTabId::Headquarters;
    case ECityBuildingId::CityHall: return EBuildingDetailTabId::CityHall;
    case ECityBuildingId::Workshop: return EBuildingDetailTabId::Workshop;
    // None means that the kind has no tab of its own.
    default: return EBuildingDetailTabId::None;
    }
}

// --- the tab buttons

void CMenuBuildingDetailTabButton::Init(CMenuBuildingDetail& menu) {
    // The listener holds the window by reference, so the window has to outlive its buttons.
    CButtonDebugger::OnClickAddListener(*button, {this, [this, &menu] { menu.button_SelectTab(*this); }});
    if (lockAnim)
        lockAnim->Init();
    SetLocked({});
}

void CMenuBuildingDetailTabButton::SetBgSprite(const std::shared_ptr<Sprite>& sprite, bool isActiveTab) {
    // Without a sprite the old background stays, but the bar is still updated.
    if (sprite)
        bgImage->SetSprite(sprite);
    // The bar shows the chosen tab by shape, not by the background's colour alone.
    if (activeBar)
        activeBar->SetActive(isActiveTab);
}

void CMenuBuildingDetailTabButton::SetInteractable(bool state) {
    button->SetInteractable(state);
}

void CMenuBuildingDetailTabButton::SetActive(bool state) {
    Owner().SetActive(state);
    text->Owner().SetActive(state);
}

void CMenuBuildingDetailTabButton::SetLocked(SButtonLockInfo info) {
    // Checked before anything is stored, so an unknown reason throws and leaves the button's old
    // lock and graphics as they were.
    switch (info.LockReason) {
    case EButtonLockReason::None:
    case EButtonLockReason::LockedByLevel: break;
    default: throw std::out_of_range(fmt::format("A tab button's lock reason {}", int(info.LockReason)));
    }
    // `info` is empty of its text from here on; the lines below read `lockInfo`.
    lockInfo = std::move(info);
    const bool locked = lockInfo.LockReason != EButtonLockReason::None;
    if (lockGraphics)
        lockGraphics->SetActive(locked);
    if (lockAnim)
        lockAnim->SetActiveObject(locked, false);
    // An unlocked button gets an empty label, which clears the text left from a building or level
    // where it was locked.
    if (lockLabelText)
        lockLabelText->SetText(locked ? lockInfo.AdditionalInfo : std::string());
}

Node* CMenuBuildingDetailTabButton::MarkerPosition() const {
    return markerPosition ? markerPosition.Get() : nullptr;
}

void CMenuBuildingDetailTabButton::OnMenuClosed() {
    if (lockAnim)
        lockAnim->SetEnabled(false, false);
}

void CMenuBuildingDetailTabButtons::Init(CMenuBuildingDetail& menu) {
    // Repaint asks this window for the lock reasons, so Init has to come first.
    parentMenu = &menu;
    for (const Ref<CMenuBuildingDetailTabButton>& button : buttons)
        button->Init(menu);
}

void CMenuBuildingDetailTabButtons::Repaint(std::span<const EBuildingDetailTabId> tabs) {
    for (const Ref<CMenuBuildingDetailTabButton>& button : buttons) {
        // A single tab needs no choice, so it gets no button: with only Upgrade in the list all
        // buttons hide, with Upgrade and Headquarters those two show.
        const bool shown = tabs.size() > 1 && std::ranges::find(tabs, button->TabId()) != tabs.end();
        button->SetActive(shown);
        // Locks are worked out here and not when the level changes, so a button keeps its lock
        // until the next repaint. Hidden buttons keep their old one.
        if (shown)
            button->SetLocked(parentMenu->GetButtonLockedReason(button->TabId()));
    }
}

void CMenuBuildingDetailTabButtons::SetActiveTab(EBuildingDetailTabId tabId) {
    for (const Ref<CMenuBuildingDetailTabButton>& button : buttons) {
        const bool active = button->TabId() == tabId;
        button->SetBgSprite(active ? activeTabBg : inactiveTabBg, active);
    }
}

// Finds a button even when it is hidden at the moment; null, with an error in the log, means that
// the window has none for this tab.
CMenuBuildingDetailTabButton* CMenuBuildingDetailTabButtons::GetButton(EBuildingDetailTabId tabId) const {
    for (const Ref<CMenuBuildingDetailTabButton>& button : buttons)
        if (button && button->TabId() == tabId)
            return button.Get();
    Log::Error("Tab button:{0} not found!", EnumName(tabId));
    return nullptr;
}

void CMenuBuildingDetailTabButtons::OnMenuClosed() {
    for (const Ref<CMenuBuildingDetailTabButton>& button : buttons)
        button->OnMenuClosed();
}

// --- the name block

void CMenuBuildingDetailBuildingName::Init(CMenuBuildingDetail& menu) {
    detailMenu = &menu;
    if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance(); translation) {
        translation->OnLanguageChanged.AddListener(this, [this](OrvelEngine::CTranslation&) { OnLanguageChanged(); });
        // Remembered so that OnDestroy unsubscribes only when a translation was there to subscribe
        // to.
        listeningToLanguage = true;
    }
}

void CMenuBuildingDetailBuildingName::Repaint() {
    const CPlayerDataBuildingDecorator* building = detailMenu ? detailMenu->DataConfig() : nullptr;
    if (!building)
        return;
    text->SetText(CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CityBuildingName,
                                                          building->Building->CityBuildingId)
                      .value_or(std::string()));
    // No level matches -1, so the OnUpdate call below writes the level at once instead of taking
    // it for unchanged.
    shownLevel = -1;
    OnUpdate();
}

void CMenuBuildingDetailBuildingName::OnUpdate() {
    const CPlayerDataBuildingDecorator* building = detailMenu ? detailMenu->DataConfig() : nullptr;
    if (!building)
        return;
    // The level is polled, not announced: a level that changes while the window is open shows up
    // on the next update. The comparison keeps the text from being set again every frame.
    const int level = building->Building->Level.LocalValue;
    if (level == shownLevel)
        return;
    shownLevel = level;
    levelText->SetText(std::to_string(level));
}

void CMenuBuildingDetailBuildingName::OnDestroy() {
    if (listeningToLanguage)
        if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
            translation->OnLanguageChanged.RemoveListenersOf(*this);
}

// --- the shared decorations

void CMenuBuildingDetailCommonGraphic::Init() {
    isActive = false;
    Owner().SetActive(false);
}

void CMenuBuildingDetailCommonGraphic::Repaint(EBuildingDetailTabId tabId) {
    // A graphic shared by several tabs lists them all; it shows when the chosen tab is among them.
    isActive = std::ranges::find(shouldBeVisibleForTheseTabs, tabId) != shouldBeVisibleForTheseTabs.end();
    Owner().SetActive(isActive);
}

void CMenuBuildingDetailCommonGraphic::Resize(EBuildingDetailTabId tabId) {
    const auto found = std::ranges::find_if(shouldResizeForTheseTabs,
                                            [tabId](const SResizeData& data) { return data.TabId == tabId; });
    // A tab without an entry leaves position and size as the last tab with one set them.
    if (found == shouldResizeForTheseTabs.end())
        return;
    // Only reached for a graphic that has an entry, so graphics that are never resized need no
    // rectangle.
    RectTransform& rect = Owner().Require<RectTransform>();
    rect.SetAnchoredPosition(found->AnchoredPosition);
    rect.SetSizeDelta(found->SizeDelta);
}

void CMenuBuildingDetailCommonGraphicController::Init() {
    for (const Ref<CMenuBuildingDetailCommonGraphic>& graphic : commonGraphics)
        graphic->Init();
}

void CMenuBuildingDetailCommonGraphicController::Set(EBuildingDetailTabId tabId) {
    for (const Ref<CMenuBuildingDetailCommonGraphic>& graphic : commonGraphics) {
        graphic->Repaint(tabId);
        // Repaint has just decided whether the graphic shows, so it must run before this check.
        if (graphic->IsShown())
            graphic->Resize(tabId);
    }
}

// --- the window

OrvelEngine::CMenuBase& CMenuBuildingDetail::Init(OrvelEngine::CMenuManagerBase& owner) {
    // This overload runs once and wires up the window's parts; the one that takes a uid runs for
    // each building shown. The parts are ready before the base class takes over.
    tabButtons->Init(*this);
    nameBlock->Init(*this);
    if (commonGraphicController)
        commonGraphicController->Init();
    for (const Ref<CMenuBuildingDetailTab>& tab : tabs)
        tab->Init(*this);
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CMenuBuildingDetail::button_Close});
    CButtonDebugger::OnClickAddListener(*moveNextBuildingButton, {this, &CMenuBuildingDetail::button_SelectNext});
    CButtonDebugger::OnClickAddListener(*movePreviousBuildingButton,
                                        {this, &CMenuBuildingDetail::button_SelectPrevious});
    return CMenuQuentaBase::Init(owner);
}

CMenuBuildingDetailTab* CMenuBuildingDetail::FindTab(EBuildingDetailTabId id) const {
    for (const Ref<CMenuBuildingDetailTab>& tab : tabs)
        if (tab && tab->TabId() == id)
            return tab.Get();
    // A missing tab is no error here and is not logged; the callers go on without it.
    return nullptr;
}

CPlayerDataBuildingDecorator* CMenuBuildingDetail::DataConfig() const {
    // The record is looked up on each call and not kept. Null covers three cases: no services yet,
    // no building chosen (uid 0), and a uid that the city no longer knows.
    return services && buildingUid != 0 ? services->city.GetBuilding(buildingUid) : nullptr;
}

bool CMenuBuildingDetail::IsUpgradeRunning() const {
    const CPlayerDataBuildingDecorator* building = DataConfig();
    return building && building->IsUpgradeRunning();
}

// Points the window at a building, on opening and on each step with the arrows. An unknown uid is
// logged and changes nothing, so the window stays with its former building. With
// `activatePreviouslySelectedTab` false no tab is chosen, and the caller has to call ActivateTab
// itself.
void CMenuBuildingDetail::Init(int buildingGuid, bool activatePreviouslySelectedTab) {
    CPlayerDataBuildingDecorator* building = services->city.GetBuilding(buildingGuid);
    if (!building) {
        Log::Error("The city has no building with uid {0}", buildingGuid);
        return;
    }
    // Set before the rest, because the name block, the tabs and the arrows find their building
    // through this uid.
    buildingUid = buildingGuid;
    const ECityBuildingId kind = building->Building->CityBuildingId;
    localConfig = CResources::Instance() ? CResources::Instance()->CityBuildings().GetConfig(kind) : nullptr;
    staticConfig = ServerData::CConfigStatic::CityBuildings().GetBuilding(kind);
    nameBlock->Repaint();
    static const std::vector<EBuildingDetailTabId> upgradeOnly{EBuildingDetailTabId::Upgrade};
    // Without a local config the window offers the Upgrade tab alone, and Repaint then shows no
    // buttons.
    tabButtons->Repaint(localConfig ? std::span(localConfig->BuildingMenuTabs()) : std::span(upgradeOnly));
    // The window follows one building at a time: stepping on lets go of the one before.
    StopListeningToBuilding();
    building->OnUpgradeStatusChanged.AddListener(this, &CMenuBuildingDetail::OnUpgradeStatusChanged);
    // The record itself is kept for unsubscribing, since buildingUid already names the new
    // building when the old listener is removed.
    listenedBuilding = building;
    // Also covers stepping between buildings: the loop goes on from one running upgrade to the
    // next, and fades when the new building is idle.
    SetActiveSound(building->IsUpgradeRunning());
    if (activatePreviouslySelectedTab) {
        // The remembered tab comes first, then the config's default, then Upgrade. Headquarters
        // last left on its own tab, for example, opens on it again, but with a last seen level of
        // 20 that tab is locked below 28 and Upgrade is shown instead.
        const auto remembered = lastSelectedBuildingTabs.find(buildingUid);
        EBuildingDetailTabId tab = remembered != lastSelectedBuildingTabs.end() ? remembered->second
                                   : localConfig                                ? localConfig->DefaultDetailTab()
                                                                                : EBuildingDetailTabId::Upgrade;
        // A tap on the building opens no tab that its button keeps locked, as a tap on that button would not; the
        // openers of a special building's own tab still show it.
        if (GetButtonLockedReason(tab).LockReason != EButtonLockReason::None)
            tab = EBuildingDetailTabId::Upgrade;
        ActivateTab(tab);
    }
    UpdateNavigationArrows();
}

void CMenuBuildingDetail::StopListeningToBuilding() {
    // Can be called repeatedly: after the first call the pointer is null. Both a change of
    // building and the closing of the window come through here.
    if (listenedBuilding)
        listenedBuilding->OnUpgradeStatusChanged.RemoveListener(this, &CMenuBuildingDetail::OnUpgradeStatusChanged);
    listenedBuilding = nullptr;
}

// Shows one tab and hides the rest. Locks are not checked here; the tab buttons and Init do that
// before they call. A tab that the window does not have passes without an error and leaves every
// tab hidden.
void CMenuBuildingDetail::ActivateTab(EBuildingDetailTabId tabId) {
    const CPlayerDataBuildingDecorator* building = DataConfig();
    if (const CMenuBuildingDetailTab* tab = FindTab(tabId); building && tab && !tab->CanShow(*building)) {
        Log::Error("The building detail's tab {0} is not about the building {1}, a {2}", EnumName(tabId),
                   building->Building->BuildingId, EnumName(building->Building->CityBuildingId));
        // Changed before anything is stored, so the tab remembered for this building is the one
        // really shown, not the one refused.
        tabId = EBuildingDetailTabId::Upgrade;
    }
    activeTab = tabId;
    // Kept by uid, so two buildings of the same kind each remember their own tab.
    lastSelectedBuildingTabs[buildingUid] = tabId;
    tabButtons->SetActiveTab(tabId);
    for (const Ref<CMenuBuildingDetailTab>& tab : tabs)
        tab->SetActive(tab->TabId() == tabId);
    if (commonGraphicController)
        commonGraphicController->Set(tabId);
}

SButtonLockInfo CMenuBuildingDetail::GetButtonLockedReason(EBuildingDetailTabId tabId) const {
    // Counts the level the player has last seen, not the current one: at 27 the tab is locked, at
    // 28 it opens. The text made here serves both as the button's label and inside the tooltip;
    // without a translation it is empty.
    if (tabId == EBuildingDetailTabId::Headquarters && services->progress.LastSeenLevel() < HeadquartersTabLevel)
        return {EButtonLockReason::LockedByLevel,
                OrvelEngine::CTranslation::Instance()
                    ? OrvelEngine::CTranslation::Instance()
                          ->GetText("BuildingDetail.Tab.Upgrade.LevelMax", HeadquartersTabLevel)
                          .value_or(std::string())
                    : std::string()};
    // An empty info means not locked.
    return {};
}

void CMenuBuildingDetail::button_SelectTab(CMenuBuildingDetailTabButton& tabButton) {
    // A tap on the open tab does nothing, which spares a repaint and another round of tab events.
    if (tabButton.TabId() == activeTab)
        return;
    const SButtonLockInfo& lock = tabButton.LockInfo();
    switch (lock.LockReason) {
    case EButtonLockReason::None: ActivateTab(tabButton.TabId()); return;
    case EButtonLockReason::LockedByLevel: {
        // A locked tab does not open; the tap instead draws the eye to the player's level and says
        // what is needed.
        if (services->pulse)
            services->pulse->Pulse(EPulseTarget::Level);
        // This is the finished text from GetButtonLockedReason, not the bare level number.
        const std::array<FormatArgument, 1> arguments{FormatArgument(lock.AdditionalInfo)};
        CUiSimpleTooltip::ShowMain("BuildingDetail.TabTooltip.LockedByLevel", arguments);
        return;
    }
    }
    throw std::out_of_range(fmt::format("A tab button's lock reason {}", int(lock.LockReason)));
}

CMenuBuildingDetailTabButton* CMenuBuildingDetail::GetButton(EBuildingDetailTabId tabId) const {
    return tabButtons->GetButton(tabId);
}

bool CMenuBuildingDetail::CanBeBuildingUpgraded(bool isSpeedup) const {
    return services->city.CanUpgradeBuilding(buildingUid, isSpeedup);
}

void CMenuBuildingDetail::UpgradeBuilding(bool isQuickUpgrade, CParticleSource spendMoneyPosition) {
    // When the request is refused the window stays open on the building; it closes only once the
    // upgrade was accepted.
    if (!services->city.RequestUpgradeBuilding(buildingUid, isQuickUpgrade, std::move(spendMoneyPosition)))
        return;
    CloseMenu();
}

void CMenuBuildingDetail::SpeedupUpgradeBuilding(CParticleSource spendMoneyPosition) {
    const CPlayerDataBuildingDecorator* building = DataConfig();
    // With a second or less left the upgrade is as good as done, and nothing is sent.
    if (!building || building->BuildingUpgradeSecondsLeft() <= 1)
        return;
    if (!services->city.RequestSpeedupUpgradeBuilding(buildingUid, std::move(spendMoneyPosition)))
        return;
    // Played after the request went through, so a refused speed-up makes no sound and leaves the
    // window open.
    if (services->audio)
        services->audio->PlayClipOnShopExchange();
    CloseMenu();
}

bool CMenuBuildingDetail::IsMaxBuilderLimitReached() const {
    const CPlayerDataBuildingDecorator* building = DataConfig();
    // A building that is being upgraded itself never reports the limit. With all builders busy, an
    // idle building gives true, and one of those under construction gives false.
    return services->city.IsMaxBuilderLimitReached() && !(building && building->IsUpgradeRunning());
}

bool CMenuBuildingDetail::IsMergeRunning() const {
    const CPlayerDataBuildingDecorator* building = DataConfig();
    // The kind is tested first, so the evolution data is asked about workshops only; without that
    // data the answer is false.
    return building && building->Building->CityBuildingId == ECityBuildingId::Workshop && services->evolution &&
           services->evolution->IsMergeRunning(buildingUid);
}

void CMenuBuildingDetail::RepaintTab(EBuildingDetailTabId tabId) {
    // The name is repainted whichever tab is asked for, even if the window lacks that tab.
    nameBlock->Repaint();
    if (CMenuBuildingDetailTab* tab = FindTab(tabId))
        tab->Repaint();
}

void CMenuBuildingDetail::OnUpgradeStatusChanged(CPlayerDataBuildingDecorator& building) {
    // The event is of interest only for the building on show.
    if (building.Building->BuildingId != buildingUid)
        return;
    RepaintTab(EBuildingDetailTabId::Upgrade);
    // Starts or fades the loop when an upgrade begins or ends while the window is open.
    SetActiveSound(building.IsUpgradeRunning());
}

// The arrows

bool CMenuBuildingDetail::ShouldHaveVisibleNavigationArrows() const {
    if (!staticConfig)
        return false;
    switch (staticConfig->Type) {
    case ECityBuildingType::Economy:
    case ECityBuildingType::Support:
    case ECityBuildingType::Vehicle: return true;
    default: break;
    }
    // These kinds get arrows whatever their type is. With no static config there are none, as
    // decided above.
    return staticConfig->Id == ECityBuildingId::RecyclingCenter || staticConfig->Id == ECityBuildingId::Workshop ||
           staticConfig->Id == ECityBuildingId::RecyclingCenterPremium;
}

void CMenuBuildingDetail::UpdateNavigationArrows() {
    const bool arrows = ShouldHaveVisibleNavigationArrows();
    const auto other = [this](const CPlayerDataBuildingDecorator* found) {
        // The search for a neighbour can come back to the building it started from, as when there
        // is only one; an arrow would then lead nowhere, so it hides.
        return found && found->Building->BuildingId != buildingUid;
    };
    moveNextBuildingButton->Owner().SetActive(arrows && other(services->city.GetNextBuilding(buildingUid)));
    movePreviousBuildingButton->Owner().SetActive(arrows && other(services->city.GetPreviousBuilding(buildingUid)));
}

void CMenuBuildingDetail::SelectNeighbour(bool next) {
    const CPlayerDataBuildingDecorator* found =
        next ? services->city.GetNextBuilding(buildingUid) : services->city.GetPreviousBuilding(buildingUid);
    // The same test that hides the arrows, made again because the city's buildings may have
    // changed since they were drawn.
    if (!found || found->Building->BuildingId == buildingUid)
        return;
    const Vec3 place = found->CenteredPos();
    // Goes through the full setup, so the neighbour opens on its own remembered tab, and the
    // listener, sound and arrows move over with it.
    Init(found->Building->BuildingId, true);
    if (services->movement)
        services->movement->MoveToWorldPosition(place);
}

// The construction sound

void CMenuBuildingDetail::SetActiveSound(bool on) {
    if (on) {
        // The handle doubles as the sign that the loop is playing, so repeated calls start no
        // second one. Without audio it stays null and the call has no effect.
        if (!upgradeSoundHandle && services->audio) {
            upgradeSoundHandle = &services->audio->PlayClip(EAudioSound::ConstractionLoop, true);
            upgradeSoundHandle->FadeIn(SoundFadeSeconds);
        }
        return;
    }
    if (!upgradeSoundHandle)
        return;
    // The handle goes at once, so that a loop that starts during the fade is one of its own.
    OrvelEngine::IAudioSourceHandler* const fading = std::exchange(upgradeSoundHandle, nullptr);
    // The callback captures the old handle itself, because the member may already hold a new loop
    // by the time the fade ends.
    fading->FadeOut(SoundFadeSeconds, 0, {this, [fading] { fading->StopPlaying(); }});
}

// Go-to and tutorial hooks

void CMenuBuildingDetail::HighlightBuildingUpgradeButtons() {
    // Arrows would point at nothing on another tab, so the request is dropped unless Upgrade is
    // open.
    if (activeTab != EBuildingDetailTabId::Upgrade)
        return;
    if (auto* upgrade = GetTab<CMenuBuildingDetailTabUpgrade>(EBuildingDetailTabId::Upgrade)) {
        const CPlayerDataBuildingDecorator* building = DataConfig();
        // Points at the upgrade buttons if the building can be upgraded, or at the speed-up button
        // if it is under construction; in any other state nothing is highlighted.
        if (building && building->CanBeUpgraded())
            upgrade->HighlightUpgradeButtons();
        else if (building && building->IsUpgradeRunning())
            upgrade->HighlightSpeedUpButton();
    }
}

void CMenuBuildingDetail::DoPointAtAdButtonOfMissingMaterial() {
    if (activeTab != EBuildingDetailTabId::Upgrade)
        return;
    if (auto* upgrade = GetTab<CMenuBuildingDetailTabUpgrade>(EBuildingDetailTabId::Upgrade))
        upgrade->PointAtAdButtonOfMissingMaterial();
}

void CMenuBuildingDetail::SetSelectedItemInWorkshop(ServerData::EMaterialId selectedEvolutionItem) {
    // Works while another tab is open too, so the item can be chosen before the workshop tab is
    // shown.
    if (auto* workshop = GetTab<IBuildingDetailWorkshopTab>(EBuildingDetailTabId::Workshop))
        workshop->SelectItem(selectedEvolutionItem);
}

void CMenuBuildingDetail::DoHighlightItemsToMergeInWorkshop(std::span<const ServerData::EMaterialId> evolutionItems,
                                                            bool selectItem, bool doInterval) {
    if (activeTab != EBuildingDetailTabId::Workshop || evolutionItems.empty())
        return;
    auto* workshop = GetTab<IBuildingDetailWorkshopTab>(EBuildingDetailTabId::Workshop);
    if (!workshop)
        return;
    // `selectItem` and `doInterval` count only for a single item; with two or more both are
    // ignored.
    if (evolutionItems.size() == 1)
        workshop->HighlightItem(evolutionItems.front(), selectItem, doInterval);
    else
        workshop->HighlightItems(evolutionItems);
}

// Opening and closing

void CMenuBuildingDetail::MenuOpenStart() {
    services->hud.HideButtonsAnim(true, nullptr, HiddenButtons);
    CMenuQuentaBase::MenuOpenStart();
}

void CMenuBuildingDetail::MenuCloseStart() {
    // Listener and sound are let go as the closing starts, so an upgrade that ends during the
    // animation no longer repaints the window or restarts the loop.
    StopListeningToBuilding();
    SetActiveSound(false);
    CMenuQuentaBase::MenuCloseStart();
    // Uses the same groups as MenuOpenStart, so exactly what was hidden comes back.
    services->hud.HideButtonsAnim(false, nullptr, HiddenButtons);
}

void CMenuBuildingDetail::MenuCloseEnd() {
    // The tabs stay visible until the closing animation is over, and each then learns through
    // SetActive that it is hidden.
    for (const Ref<CMenuBuildingDetailTab>& tab : tabs)
        tab->SetActive(false);
    CMenuQuentaBase::MenuCloseEnd();
    tabButtons->OnMenuClosed();
}

// --- the openers

namespace {

constexpr int MenuId = int(ECityMenuId::BuildingDetail);

/// Opens the window, after closing it when it is open on another building, and hands it to `fill` before it shows.
void OpenDetail(CMenuManagerCity& menus, std::function<void(CMenuBuildingDetail&)> fill) {
    // Only the window is checked, not its building, so asking for the building already on show
    // closes and reopens it too.
    if (menus.IsMenuActive(MenuId))
        menus.CloseMenu(MenuId);
    menus.OpenMenu<CMenuBuildingDetail>(MenuId, Unowned([fill = std::move(fill)](CMenuBuildingDetail* menu) {
                                            if (menu)
                                                fill(*menu);
                                        }));
}

CPlayerDataCityManager* City(CMenuManagerCity& menus) {
    // The openers get nothing but the menu manager, so the city's data is reached through the
    // window's services.
    const CMenuBuildingDetail* menu = menus.GetMenu<CMenuBuildingDetail>(MenuId);
    if (!menu) {
        Log::Error("The city has no building detail menu");
        return nullptr;
    }
    return &menu->Services().city;
}

void OpenBuildingUpgradeMenu(CMenuManagerCity& menus, int uid, bool activatePreviouslySelectedTab,
                             std::function<void(CMenuBuildingDetail&)> onSuccess) {
    CPlayerDataCityManager* city = City(menus);
    if (!city)
        return;
    // Checked before OpenDetail, so a wrong uid does not close a window that is already open.
    if (!city->GetBuilding(uid)) {
        Log::Error("The building detail menu cannot be opened for building:{0}.", uid);
        return;
    }
    OpenDetail(menus,
               [uid, activatePreviouslySelectedTab, onSuccess = std::move(onSuccess)](CMenuBuildingDetail& menu) {
                   menu.Init(uid, activatePreviouslySelectedTab);
                   // Init chooses no tab in this case, so it is done here. `onSuccess` runs last
                   // and finds the window with its building and tab in place.
                   if (!activatePreviouslySelectedTab)
                       menu.ActivateTab(EBuildingDetailTabId::Upgrade);
                   if (onSuccess)
                       onSuccess(menu);
               });
}

/// The window on the player's one building of that kind, on its own tab; nothing without one.
void OpenSpecialBuilding(CMenuManagerCity& menus, ECityBuildingId kind) {
    // A missing building is normal here and is not logged, unlike a wrong uid in the other
    // openers.
    CPlayerDataCityManager* city = City(menus);
    const CPlayerDataBuildingDecorator* building = city ? city->GetBuilding(kind) : nullptr;
    if (!building)
        return;
    const int uid = building->Building->BuildingId;
    OpenDetail(menus, [uid, kind](CMenuBuildingDetail& menu) {
        // The remembered tab is skipped, since this opener always leads to the building's own tab.
        menu.Init(uid, false);
        menu.ActivateTab(EBuildingDetailTabId::Upgrade);
        // The last call decides, so the own tab is also what gets remembered for the building. If
        // that tab cannot show it, ActivateTab falls back to Upgrade.
        menu.ActivateTab(CMenuBuildingDetailTab::CityBuildingIdToTabId(kind));
    });
}

void OpenCityHallMenu(CMenuManagerCity& menus) {
    OpenSpecialBuilding(menus, ECityBuildingId::CityHall);
}

void OpenHeadquartersMenu(CMenuManagerCity& menus) {
    OpenSpecialBuilding(menus, ECityBuildingId::Headquarters);
}

void OpenWorkshopMenu(CMenuManagerCity& menus, int uid, bool forceOpenWorkshopTab) {
    CPlayerDataCityManager* city = City(menus);
    const CPlayerDataBuildingDecorator* building = city ? city->GetBuilding(uid) : nullptr;
    // The kind is checked as well, because the uid comes from the caller and may belong to another
    // building.
    if (!building || building->Building->CityBuildingId != ECityBuildingId::Workshop) {
        Log::Error("Workshop menu cannot be opened for building:{0}.", uid);
        return;
    }
    OpenDetail(menus, [uid, forceOpenWorkshopTab](CMenuBuildingDetail& menu) {
        menu.Init(uid, true);
        // Init has already chosen the remembered or default tab; the comparison avoids activating
        // the workshop tab twice.
        if (forceOpenWorkshopTab && menu.ActiveTab() != EBuildingDetailTabId::Workshop)
            menu.ActivateTab(EBuildingDetailTabId::Workshop);
    });
}

}  // namespace

// Ties each request type to its function, so that a call such as `menus.Open<SOpenCityHallMenu>()`
// in the go-to handlers ends up here.
REGISTER_MENU_OPENER(SOpenBuildingUpgradeMenu, OpenBuildingUpgradeMenu)
REGISTER_MENU_OPENER(SOpenCityHallMenu, OpenCityHallMenu)
REGISTER_MENU_OPENER(SOpenHeadquartersMenu, OpenHeadquartersMenu)
REGISTER_MENU_OPENER(SOpenWorkshopMenu, OpenWorkshopMenu)

}  // namespace Brinmoor
