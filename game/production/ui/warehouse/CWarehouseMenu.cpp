/*
 * Registers the operations that open and close the warehouse and its upgrade dialog, and runs the
 * warehouse menu with its tabs, capacity bar and upgrade marker. An active tab rebuilds its whole
 * grid from the player's materials when it is activated and whenever a material changes:
 * WarehouseRows collects, sorts and places the records, and the pool shows them as cards. The menu
 * has its own listeners, which last from the start of opening to the end of closing. Requests to
 * pulse the bins pass through openEndActions, so they may arrive while the menu is still opening.
 */
#include "game/production/ui/warehouse/CWarehouseMenu.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CUiWrappers.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/ui/warehouse/CWarehouseUpgradeDialog.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
namespace CExtension = OrvelEngine::CExtension;
using OrvelEngine::EMenuState;
using ServerData::ECustomPlayerData;
using ServerData::ESpecialItemType;

DEFINE_COMPONENT(CWarehouseMenuContent)
DEFINE_COMPONENT(CWarehouseTabButton)
DEFINE_COMPONENT(CWarehousePopulationLimit)
DEFINE_COMPONENT(CWarehouseMenu)

namespace {

CAudioController* Audio() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->AudioController();
}

}  // namespace

// --- the global manager's operations, which the warehouse registers

namespace {

// Refuses with a sound and a tooltip when the city knows the warehouse building and it has no
// highway connection. Otherwise it closes an active shop first and then opens the warehouse, or
// leaves an active one open and merely pulses its bins if asked.
void OpenWarehouseMenu(CMenuManagerGlobal& menus, bool pulseDestroyButtons) {
    // Until the city has its buildings the player data alone says where the warehouse stands.
    if (const CPlayerDataCityManager* city = menus.CityManager())
        if (const CPlayerDataBuildingDecorator* building = city->GetBuilding(ServerData::ECityBuildingId::Warehouse);
            building && !building->IsConnectedToHighway()) {
            if (CAudioController* audio = Audio())
                audio->PlayClip(EAudioSound::Block);
            CUiSimpleTooltip::ShowMain("Building.Warehouse.HighwayError");
            return;
        }
    if (menus.IsMenuActive(int(EGlobalMenuId::Shop)))
        menus.CloseMenu(int(EGlobalMenuId::Shop));
    const int id = int(EGlobalMenuId::Warehouse);
    if (!menus.IsMenuActive(id)) {
        // The pulse is requested from the callback because the menu may not exist yet; the branch
        // for an active warehouse below can reach it directly.
        menus.OpenMenu<CWarehouseMenu>(id, Unowned([pulseDestroyButtons](CWarehouseMenu* menu) {
                                           if (menu && pulseDestroyButtons)
                                               menu->PulseDestroyButtons();
                                       }));
    } else if (pulseDestroyButtons) {
        if (CWarehouseMenu* menu = menus.GetExistingMenu<CWarehouseMenu>(id))
            menu->PulseDestroyButtons();
    }
}

void OpenWarehouseUpgradeMenu(CMenuManagerGlobal& menus, bool highlightButton) {
    // For a warehouse that is already active this changes nothing in the menu itself, as no pulse
    // is asked for.
    OpenWarehouseMenu(menus, false);
    menus.OpenMenu<CWarehouseUpgradeDialog>(int(EGlobalMenuId::WarehouseUpgrade),
                                            Unowned([highlightButton](CWarehouseUpgradeDialog* dialog) {
                                                if (dialog && highlightButton)
                                                    dialog->HighlightUpgradeButton();
                                            }));
}

void CloseWarehouseMenu(CMenuManagerGlobal& menus) {
    // The queue counts too, so a warehouse that is still waiting for its turn to open is closed as
    // well.
    if (!menus.IsMenuActiveOrInQueue(int(EGlobalMenuId::Warehouse)))
        return;
    menus.CloseMenu(int(EGlobalMenuId::Warehouse), Unowned([](OrvelEngine::CMenuBase& closed) {
                        if (auto* warehouse = dynamic_cast<CWarehouseMenu*>(&closed))
                            warehouse->CloseAllSubmenus();
                    }));
}

}  // namespace

// These tie the request types to the functions above; callers such as the go-to handlers name only
// the request and pass the remaining arguments to Open.
REGISTER_MENU_OPENER(SOpenWarehouseMenu, OpenWarehouseMenu)
REGISTER_MENU_OPENER(SOpenWarehouseUpgradeMenu, OpenWarehouseUpgradeMenu)
REGISTER_MENU_OPENER(SCloseWarehouseMenu, CloseWarehouseMenu)

// --- a tab's grid

void CWarehouseMenuContent::Init(CTabMenuBase& menu) {
    // Measures the grid once, from the card template, the labels and the scroll view's width. The
    // order matters: padding, spacing, gap and stride have to be in place before FitColumns, and
    // the columns before Set lays anything out.
    pool->Init(poolData, *container, 12);
    for (CSpecialItemsDivider& divider : specialDividers) {
        divider.canvasGroup = divider.TextBg->GetInParents<Platform::CanvasGroup>();
        divider.text = divider.TextBg->GetInChildren<Text>(Search::IncludeInactive);
    }
    grid.padding = padding;
    grid.spacing = spacing;
    // The first label's height serves as the gap for all dividers; a tab without labels reserves
    // none.
    grid.specialDividerGap =
        specialDividers.empty() ? 0 : RectTransform::Of(*specialDividers.front().TextBg).GetRect().size.y;
    // The stride is the distance from one card to the next: a template 285 wide with a spacing of
    // 10 gives a step of 295.
    grid.stride = RectTransform::Of(pool->Template->Owner()).GetRect().size + spacing;
    ScrollView& scroll = pool->Owner().Require<ScrollView>();
    const float width = RectTransform::Of(scroll.Owner()).GetRect().size.x;
    WarehouseRows::FitColumns(grid, width, typesToDisplay);
    initialized = true;
    Set();
    // Set has just switched the pool on; it stays off until SetActive shows this tab.
    pool->SetActive(false);
    CTabContent::Init(menu);
}

void CWarehouseMenuContent::SetActive(bool state) {
    CTabContent::SetActive(state);
    if (!initialized)
        return;
    // Dropped before every change of state, so activating a tab twice doesn't subscribe it twice.
    // An inactive tab misses changes, which is why activation refills the grid first.
    listening.Stop();
    if (state) {
        Set();
        listening.Add(materials->OnMaterialChanged, this,
                      [this](const CPlayerDataMaterialsManager::CMaterialChangeData&) { OnMaterialChanged(); });
    } else {
        pool->SetActive(false);
    }
}

void CWarehouseMenuContent::OnMaterialChanged() {
    Set();
}

// Rebuilds everything instead of patching single cards, because a changed amount can add or remove
// a record and shift all those behind it.
void CWarehouseMenuContent::Set() {
    // The old records are told to go before the vector drops them, since visible cards hold
    // pointers into it.
    for (CWarehouseItemData& record : poolData)
        record.Destroy();
    poolData.clear();
    std::vector<SWarehouseRecord> records = WarehouseRows::Collect(
        typesToDisplay,
        [this](ServerData::EMaterialId id) -> std::optional<int> {
            // A material without an entry yields no value, which Collect can tell apart from an
            // owned amount of 0.
            const CMaterialItem* owned = materials->GetOwnedMaterial(id);
            return owned ? std::optional<int>(owned->Amount.LocalValue) : std::nullopt;
        },
        progress->Level(), progress->HighestUnlockedRegion());
    WarehouseRows::Sort(records);
    // With the space reserved up front, the records don't move while the loop adds them.
    poolData.reserve(records.size());
    for (const SWarehouseRecord& record : records)
        poolData.emplace_back(record);
    SetItemPositionsAndSize();
    pool->SetActive(true);
}

// Places the records and the labels between them, then fits the scroll height. It relies on Layout
// returning one position per record in the same order, as positions are matched by index.
void CWarehouseMenuContent::SetItemPositionsAndSize() {
    // All labels are hidden first, so one whose group has just run empty doesn't linger; the loop
    // over the layout's dividers shows the needed ones again.
    for (const CSpecialItemsDivider& divider : specialDividers)
        if (divider.canvasGroup)
            CExtension::SetEnableCanvas(*divider.canvasGroup, false);
    std::vector<SWarehouseRecord> records;
    records.reserve(poolData.size());
    for (const CWarehouseItemData& data : poolData)
        records.push_back(data.Record);
    const SWarehouseLayout layout = WarehouseRows::Layout(records, grid);
    for (size_t index = 0; index < poolData.size(); ++index)
        poolData[index].SetPosition(layout.positions[index].x, layout.positions[index].y, 0);
    for (const SWarehouseDividerPlace& place : layout.dividers) {
        const auto found = std::ranges::find(specialDividers, place.Type, &CSpecialItemsDivider::Type);
        if (found == specialDividers.end() || !found->canvasGroup) {
            Log::Error("Warehouse: no label for {0}", EnumName(place.Type));
            continue;
        }
        Node& divider = found->canvasGroup->Owner();
        CExtension::SetEnableCanvas(*found->canvasGroup, true);
        // Puts the label behind the cards in sibling order, so that it is drawn on top of them.
        divider.SetAsLastSibling();
        divider.SetLocalPosition(Vec3(0, place.Y, 0));
        if (found->text) {
            RectTransform& background = RectTransform::Of(*found->TextBg);
            // The background follows the translated text with 100 units to spare: a text 240 wide
            // gets a background of 340.
            background.SetSize(0, found->text->PreferredSize().x + 100);
        }
    }
    RectTransform& content = RectTransform::Of(pool->Owner().Require<ScrollView>().content->Owner());
    // Only the height comes from the layout; the content's width is kept.
    content.SetSizeDelta(Vec2(content.SizeDelta().x, layout.contentHeight));
}

void CWarehouseMenuContent::PulseDestroyButtons() {
    // Only the first visible card is pulsed, and an empty tab has none.
    if (CWarehouseItem* first = pool->GetFirstActive())
        first->PulseDestroyButton();
}

void CWarehouseMenuContent::Dispose() {
    listening.Stop();
    if (pool)
        pool->Dispose();
}

void CWarehouseMenuContent::OnDestroy() {
    Dispose();
    CTabContent::OnDestroy();
}

// --- a tab's button

int CWarehouseTabButton::UnlockLevel(int index) {
    // Tab 0 is open from the start; each index above 1 shares the evolution items' level.
    // UnlockSeenFlag has to keep the same mapping, so that a tab's level and its flag belong
    // together.
    switch (index) {
    case 0: return 0;
    case 1: return ServerData::CConfigStaticProfile::WAREHOUSE_SPECIAL_ITEMS_UNLOCK_LEVEL;
    default: return ServerData::CConfigStaticProfile::WAREHOUSE_EVOLUTION_ITEMS_UNLOCK_LEVEL;
    }
}

ECustomPlayerData CWarehouseTabButton::UnlockSeenFlag(int index) {
    switch (index) {
    case 0: return ECustomPlayerData::None;
    case 1: return ECustomPlayerData::WarehouseSpecialItemsUnlockSeen;
    default: return ECustomPlayerData::WarehouseEvolutionItemsUnlockSeen;
    }
}

void CWarehouseTabButton::Init(CTabMenuBase& menu, int index) {
    tab = index;
    CLockedTabButton::Init(menu, index);
}

void CWarehouseTabButton::OnLanguageChanged() {
    CLockedTabButton::OnLanguageChanged();
    SetTabName(IsActiveTab());
}

// --- the population's line

std::string CWarehousePopulationLimit::Format(int currentPopulation, int neededPopulation, Color insufficient) {
    // Turns a channel from 0..1 into a byte and cuts off the fraction: 0.5 gives 127, written as
    // 7f. With 120 of 150 people and the colour (1, 0.5, 0) the line reads
    // "<color=#ff7f00>120</color> / 150"; with 150 of 150 the number is white.
    const auto channel = [](float value) { return static_cast<int>(value * 255) & 0xFF; };
    const std::string open = currentPopulation < neededPopulation
                                 ? fmt::format("<color=#{:02x}{:02x}{:02x}>", channel(insufficient.r),
                                               channel(insufficient.g), channel(insufficient.b))
                                 : std::string("<color=#FFFFFF>");
    return fmt::format("{0}{1}</color> / {2}", open, currentPopulation, neededPopulation);
}

void CWarehousePopulationLimit::Set(int currentPopulation, int neededPopulation) {
    // The same comparison as in Format, so the warning and the coloured number appear together; an
    // exact match counts as enough.
    if (insufficientTextCG)
        CExtension::SetEnableCanvas(*insufficientTextCG, currentPopulation < neededPopulation);
    text->SetText(Format(currentPopulation, neededPopulation, insufficientColor));
}

void CWarehousePopulationLimit::SetVisible(bool state) {
    if (canvasGroup)
        CExtension::SetEnableCanvas(*canvasGroup, state);
}

// --- the menu

int CWarehouseMenu::GetMenuId() const {
    return int(EGlobalMenuId::Warehouse);
}

OrvelEngine::CMenuBase& CWarehouseMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    OrvelEngine::CMenuBase& result = CTabMenuBase::Init(owner);
    upgradeButtonImage = upgradeButton->Owner().GetInChildren<OrvelEngine::CMultiImageBase>(Search::IncludeInactive);
    if (upgradeButtonImage)
        upgradeButtonImage->Init();
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CWarehouseMenu::QueuCloseThisMenu});
    CButtonDebugger::OnClickAddListener(*upgradeButton, {this, &CWarehouseMenu::OnButtonUpgrade});
    // The slider is enabled only from the start of opening to the end of closing.
    capacitySlider->SetEnabled(false);
    return result;
}

void CWarehouseMenu::MenuOpenStart() {
    capacitySlider->SetEnabled(true);
    // Clears earlier subscriptions, so an opening that follows another without a finished close
    // doesn't double them.
    listening.Stop();
    listening.Add(materials->OnMaterialChanged, this,
                  [this](const CPlayerDataMaterialsManager::CMaterialChangeData&) { SetSlider(); });
    listening.Add(materials->OnWarehouseUpgrade, this, &CWarehouseMenu::SetSlider);
    listening.Add(profile->OnWarehouseUpgradeSeen, this, &CWarehouseMenu::RefreshUpgradeMarker);
    // Paints the current numbers before the base class starts the opening, as changes made while
    // the menu was closed were not heard.
    SetSlider();
    CTabMenuBase::MenuOpenStart();
    SetTabAnimations(true);
}

void CWarehouseMenu::SetSlider() {
    const int total = materials->GetTotalMaterialsAmount();
    const int capacity = materials->WarehouseMaxCapacity();
    // The bar is capped at full while the text shows the real numbers: 180 of 240 fills it to
    // 0.75, and 250 of 200 fills it completely and reads "250/200". A capacity of 0 counts as
    // full, which also avoids the division. Setting the value without notification keeps listeners
    // of the slider from taking the repaint for input.
    capacitySlider->SetValueWithoutNotify(capacity > 0 ? std::min(1.0f, float(total) / float(capacity)) : 1.0f);
    sliderText->SetText(fmt::format("{0}/{1}", total, capacity));
    if (upgradeButtonImage)
        upgradeButtonImage->SetImage(profile->WarehouseCanUpgrade() ? 1 : 0);
    RefreshUpgradeMarker();
}

void CWarehouseMenu::MenuOpenEnd() {
    CTabMenuBase::MenuOpenEnd();
    openEndActions.OpeningEnded();
    // The marker's value depends on the menu's state, so it is worked out again at the end of
    // opening, and likewise at the end of closing.
    RefreshUpgradeMarker();
}

void CWarehouseMenu::MenuCloseEnd() {
    listening.Stop();
    RefreshUpgradeMarker();
    SetTabAnimations(false);
    capacitySlider->SetEnabled(false);
    CTabMenuBase::MenuCloseEnd();
}

void CWarehouseMenu::SetTabAnimations(bool state) {
    // Tabs whose button is of another type are skipped.
    for (const SMenuTab& tab : tabs)
        if (auto* button = dynamic_cast<CWarehouseTabButton*>(tab.Button.Get()))
            button->SetAnimationsEnabled(state);
}

// Gives 1 to show the marker and 0 to hide it. It needs a menu that is neither closed nor closing,
// a finished city building tutorial and a next level in the config: at level 5 there must be an
// entry for level 6. After that, an upgrade that is possible keeps the marker up even if it was
// already seen today.
int CWarehouseMenu::UpgradeMarkerValue() const {
    if (MenuState() == EMenuState::Closed || MenuState() == EMenuState::Closing)
        return 0;
    if (progress->TutorialStateCityBuilding() != ServerData::ETutorialStateCityBuilding::Done ||
        !ServerData::CConfigStatic::Profile().GetWarehouseLevelInfo(profile->WarehouseLevel() + 1))
        return 0;
    return !profile->WarehouseUpgradeSeenToday() || profile->WarehouseCanUpgrade() ? 1 : 0;
}

void CWarehouseMenu::RefreshUpgradeMarker() {
    // Without the main menu there is no marker manager and nothing happens. If no holder is set,
    // the marker sits on the upgrade button itself.
    if (mainMenu)
        mainMenu->MarkerManager().SetMarker([this] { return UpgradeMarkerValue(); }, upgradeMarker,
                                            upgradeMarkerHolder ? *upgradeMarkerHolder : upgradeButton->Owner(),
                                            EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark);
}

CWarehouseMenuContent* CWarehouseMenu::ActiveContent() const {
    return GetTab<CWarehouseMenuContent>(CurrentActiveTab());
}

void CWarehouseMenu::PulseDestroyButtons() {
    // The active tab is looked up when the action runs, not when it is requested, so a tab change
    // in between is respected.
    openEndActions.Run(*this, {this, [this] {
                                   if (CWarehouseMenuContent* content = ActiveContent())
                                       content->PulseDestroyButtons();
                               }});
}

// Needs a manager and closes just those submenus that are active. CloseWarehouseMenu passes this
// to the manager as its close callback, so they don't outlive the warehouse.
void CWarehouseMenu::CloseAllSubmenus() {
    if (OrvelEngine::CMenuManagerBase* owner = Manager())
        for (const int id : allSubmenus)
            if (owner->IsMenuActive(id))
                owner->CloseMenu(id);
}

void CWarehouseMenu::OnButtonUpgrade() {
    // The whole tutorial has to be done here, a stricter condition than the step that unlocks a
    // card's bin.
    if (progress->TutorialState() != ServerData::ETutorialState::Done) {
        CUiSimpleTooltip::ShowMain("Tutorial.Tooltip.CompleteTutorialFirst");
        return;
    }
    if (OrvelEngine::CMenuManagerBase* owner = Manager())
        owner->OpenMenu(int(EGlobalMenuId::WarehouseUpgrade));
}

void CWarehouseMenu::Dispose() {
    // Runs once, even if Dispose is called explicitly before OnDestroy calls it again. The buttons
    // are checked because they may already be gone by then.
    if (std::exchange(disposed, true))
        return;
    if (closeButton)
        CButtonDebugger::OnClickRemoveListener(*closeButton, {this, &CWarehouseMenu::QueuCloseThisMenu});
    if (upgradeButton)
        CButtonDebugger::OnClickRemoveListener(*upgradeButton, {this, &CWarehouseMenu::OnButtonUpgrade});
    listening.Stop();
}

void CWarehouseMenu::OnDestroy() {
    Dispose();
    CTabMenuBase::OnDestroy();
}

}  // namespace Brinmoor
