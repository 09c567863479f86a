/*
 * Fills the map's material strip from the static config and the player's state, lays it out and
 * answers presses on its icons. The pool handler owns the entries. It first picks and sorts them,
 * then sizes the row, then places entries and dividers, and each step relies on the one before.
 * Pooled icons hold bare pointers into that list and write a lifted story lock back to it. An
 * opened building only marks the list as stale, and the next opening of the menu rebuilds it.
 * Construct has to come before Init throughout, since Init uses the stored managers.
 */
#include "game/world/ui/CMaterialMenu.h"

#include "engine/core/CExtension.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/tutorial/CTutorialStateBasedItem.h"
#include "game/world/ui/WorldUi.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CMaterialMenu)
DEFINE_COMPONENT(CMaterialMenuItem)
DEFINE_COMPONENT(CMaterialMenuItemDivider)
DEFINE_COMPONENT(CMaterialMenuPoolOfDividers)
DEFINE_COMPONENT(CMaterialMenuPoolHandler)

// --- entry

void CMaterialMenuItem::CItemData::Set(IUiSimplePoolObject* view) {
    // The base takes the view first. A view of another type, or null, fails the cast and is given
    // nothing to show.
    CUiSimplePooledScrollRectData::Set(view);
    if (auto* item = dynamic_cast<CMaterialMenuItem*>(view))
        item->Set(*this);
}

bool CMaterialMenuItem::CItemData::ShouldBeVisible(Vec3 min, Vec3 max) const {
    // Both comparisons are strict, so merely touching the window does not count. An entry at x 144
    // covers 40 to 248: it shows in a window from 200 to 900, but not in one that begins at 248.
    return Position.x - HalfWidth < max.x && min.x < Position.x + HalfWidth;
}

// --- icon

void CMaterialMenuItem::Construct(CGameModeControllerWorld& controller, CPlayerDataContractsManager& contracts,
                                  CPlayerDataMaterialsManager& materials, CPlayerDataProgressManager& progress) {
    worldController = &controller;
    playerDataContractsManager = &contracts;
    playerDataMaterialsManager = &materials;
    playerDataProgressManager = &progress;
}

void CMaterialMenuItem::Init() {
    rectTransform = &RectTransform::Of(Owner());
    button->Clicked.Add(this, &CMaterialMenuItem::OnButtonClick);
    // A new icon starts in the same state as a returned one: hidden, without an entry and not
    // subscribed.
    OnRecycle();
}

void CMaterialMenuItem::OnDestroy() {
    // The contracts manager and the button would otherwise keep a listener that is gone.
    SubscribeToContractsChange(false);
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

void CMaterialMenuItem::OnCollect() {
    Owner().SetActive(true);
    SetEnableCanvas(*canvasGroup, true);
    // The entry arrives separately through Set. Until then data is null, and OnContractRemoved
    // ignores whatever it hears.
    SubscribeToContractsChange(true);
}

void CMaterialMenuItem::OnRecycle() {
    SetEnableCanvas(*canvasGroup, false);
    SubscribeToContractsChange(false);
    // The entry lives in the handler's vector, which a rebuild clears, so an idle icon must not
    // keep the pointer.
    data = nullptr;
    Owner().SetActive(false);
}

void CMaterialMenuItem::SubscribeToContractsChange(bool state) {
    // The flag makes repeated calls harmless: an icon is never subscribed twice, and Init may
    // recycle one that never subscribed. Before Construct there is no manager, and the flag stays
    // false.
    if (!playerDataContractsManager || state == subscribed)
        return;
    subscribed = state;
    if (state)
        playerDataContractsManager->SubscribeForContractsChange(*this);
    else
        playerDataContractsManager->UnsubscribeFromContractsChange(*this);
}

void CMaterialMenuItem::SetLocalPosition(Vec3 position) {
    // The icon is anchored at the row's left middle, so that its rectangle, which a press sinks, stays where it is.
    rectTransform->SetAnchoredPosition({position.x, position.y});
}

void CMaterialMenuItem::Set(CMaterialMenuItem::CItemData& entry) {
    // A pointer and not a copy, so that OnContractRemoved can change the entry itself.
    data = &entry;
    // Named after its material, so that a journey finds the coal whichever pooled icon shows it.
    Owner().name = EnumName(entry.MaterialId);
    materialIcon->SetSprite(WorldUi::MaterialImage(entry.MaterialId, EImageSize::L_or_Xl));
    // Set in both directions, because a reused icon still carries the padlock state of its
    // previous entry.
    lockedGraphics->SetActive(!entry.IsUnlocked);
}

bool CMaterialMenuItem::IsLockShown() const {
    return lockedGraphics->IsActiveSelf();
}

void CMaterialMenuItem::OnContractRemoved(const CContractDecoratorPtr& contract) {
    if (!data || !data->IsLockedByStory || !contract || contract->Contract->Region != data->RegionNumber)
        return;
    // A contract gone from the same region is only a hint. The padlock stays until the manager
    // reports this material's own building as open.
    const auto* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(data->MaterialId);
    if (!building || playerDataMaterialsManager->IsWorldBuildingLocked(building->Id))
        return;
    lockedGraphics->SetActive(false);
    // With the flag cleared, later removals stop at the first check.
    data->IsLockedByStory = false;
}

void CMaterialMenuItem::OnButtonClick() {
    // Presses count only while the menu is fully open, not during its opening or closing, nor once
    // the city has begun to load.
    const CMaterialMenu* const menu = data ? data->MaterialMenu : nullptr;
    if (!menu || menu->MenuState() != OrvelEngine::EMenuState::Opened || menu->IsLoadingCity)
        return;
    CAnalytics::UseWorldBottomMenu(data->MaterialId);
    // The region decides here, not IsUnlocked. With region 3 reached, a region 3 material still
    // leads to the map even if a story contract locks its building, while one from region 4 gets
    // the tooltip.
    if (playerDataProgressManager->HighestUnlockedRegion() >= data->RegionNumber) {
        if (IJumpToWorld* const jumps = worldController->JumpToWorld())
            jumps->OnMaterialMenuItemButtonClicked(data->MaterialId);
        return;
    }
    if (CUiSimpleTooltip* const tooltip = CUiSimpleTooltip::Main())
        tooltip->Show(
            CTranslationLibrary::GetTranslationText(ETranslationLibraryStatic::RegionLocked, int(data->RegionNumber))
                .value_or(std::string()));
    // The failure sound plays even when there is no tooltip to show.
    WorldUi::PlayFailedClick();
}

// --- dividers

void CMaterialMenuItemDivider::OnPoolCreate() {
    rectTransform = &RectTransform::Of(Owner());
}

void CMaterialMenuItemDivider::Enable() {
    Owner().SetActive(true);
}

void CMaterialMenuItemDivider::Disable(Action onComplete) {
    Owner().SetActive(false);
    // Nothing is animated, so the callback runs at once, with the divider already hidden.
    if (onComplete)
        onComplete();
}

void CMaterialMenuItemDivider::SetPosition(Vec3 position) {
    rectTransform->SetAnchoredPosition({position.x, position.y});
}

void CMaterialMenuPoolOfDividers::Init() {
    // Only the first call does the setup; later ones return here.
    if (std::exchange(inited, true))
        return;
    // The template serves only as a model. It stays hidden and never enters the pool.
    dividerTemplate->Owner().SetActive(false);
    pool.push_back(&Create());
}

CMaterialMenuItemDivider& CMaterialMenuPoolOfDividers::Create() {
    CMaterialMenuItemDivider& made = Instantiate(*dividerTemplate, dividerTemplate->Owner().Parent());
    // SetPosition needs the transform that OnPoolCreate looks up, so this runs before anyone gets
    // the divider. The new divider is in neither list yet; the caller adds it.
    made.OnPoolCreate();
    made.Owner().SetActive(false);
    return made;
}

CMaterialMenuItemDivider& CMaterialMenuPoolOfDividers::Get() {
    if (pool.empty())
        pool.push_back(&Create());
    CMaterialMenuItemDivider& divider = *pool.front();
    pool.pop_front();
    inUse.push_back(&divider);
    divider.Enable();
    return divider;
}

void CMaterialMenuPoolOfDividers::Return(CMaterialMenuItemDivider& divider) {
    std::erase(inUse, &divider);
    divider.Disable();
    // A divider returned twice must not be queued twice, or Get would hand the same one out for
    // two places.
    if (std::ranges::find(pool, &divider) == pool.end())
        pool.push_back(&divider);
}

void CMaterialMenuPoolOfDividers::ReturnAll() {
    // Return shortens inUse on each pass, which ends the loop and rules out iterating over the
    // vector.
    while (!inUse.empty())
        Return(*inUse.back());
}

// --- the strip's list

void CMaterialMenuPoolHandler::Construct(CPlayerDataMaterialsManager& materials, CPlayerDataProgressManager& progress) {
    materialsManager = &materials;
    progressManager = &progress;
}

void CMaterialMenuPoolHandler::Init(Container& container, CMaterialMenu& menu) {
    // Set before SetActiveMaterials, which copies this pointer into every entry.
    materialMenu = &menu;
    dividersPool->Init();
    SetActiveMaterials();
    CMaterialMenuPooledList::Init(allMaterials, container, 0);
    SetPoolContentSize();
    SetPositionsOfMaterials();
    materialsManager->OnWorldBuildingUnlocked.AddListener(this, &CMaterialMenuPoolHandler::OnWorldBuildingUnlocked);
}

void CMaterialMenuPoolHandler::OnWorldBuildingUnlocked([[maybe_unused]] EWorldBuildingId id) {
    // The rebuild waits for the next opening, so entries do not change under icons on screen, and
    // several unlocks cost one rebuild.
    doUpdateMaterials = true;
}

void CMaterialMenuPoolHandler::OnMenuOpenStart() {
    if (doUpdateMaterials) {
        // SetPositionsOfMaterials fetches dividers anew, so the old ones go back first; otherwise
        // they would stay in the row.
        dividersPool->ReturnAll();
        SetActiveMaterials();
        SetPoolContentSize();
        SetPositionsOfMaterials();
        doUpdateMaterials = false;
    }
    FitBacking();  // the screen may have changed its shape since
    SetActive(true);
}

void CMaterialMenuPoolHandler::OnMenuCloseEnd() {
    SetActive(false);
}

void CMaterialMenuPoolHandler::Dispose() {
    CMaterialMenuPooledList::Dispose();
    if (materialsManager)
        materialsManager->OnWorldBuildingUnlocked.RemoveListenersOf(*this);
}

void CMaterialMenuPoolHandler::OnDestroy() {
    Dispose();
}

void CMaterialMenuPoolHandler::SetActiveMaterials() {
    const ERegion reach = CConfigStatic::Regions().GetPlayerHighestAvailableRegion(progressManager->Level());
    // Icons may still point into this vector, so each entry gets its Destroy before clear ends it.
    for (CMaterialMenuItem::CItemData& entry : allMaterials)
        entry.Destroy();
    allMaterials.clear();
    lastVisibleRegion = 1;
    int lockedShown = 0;
    for (const CConfigStaticMaterialItem* material : CConfigStatic::Materials().GetAllMaterialsByRegion()) {
        // Materials that are not raw get no building and are skipped, like raw ones that no
        // building yields.
        const auto* building =
            material->Raw ? CConfigStatic::WorldBuildings().GetBuildingByMaterial(material->MaterialId) : nullptr;
        if (!building)
            continue;
        const bool isLocked = materialsManager->IsWorldBuildingLocked(building->Id);
        // This ends the whole walk instead of skipping one material: after four locked ones, a
        // fifth stops the list, and even open buildings behind it are left out.
        if (isLocked) {
            // A few locked ones are a preview; the walk ends at one whose picture has not come yet.
            if (lockedShown >= MaxLockedShown || !WorldUi::IsMaterialImageLoaded(material->MaterialId, true))
                break;
            ++lockedShown;
        }
        // The reference holds only until the next emplace_back, which may move the entries.
        CMaterialMenuItem::CItemData& entry = allMaterials.emplace_back();
        entry.MaterialMenu = materialMenu;
        entry.MaterialId = material->MaterialId;
        entry.RegionNumber = material->Region;
        // An open building in region 5 with a reach of 4 is neither unlocked nor locked by story:
        // it wears the padlock, no contract removes it, and it does not count towards the locked
        // preview.
        entry.IsUnlocked = !isLocked && reach >= material->Region;
        entry.IsLockedByStory = isLocked;
    }
    // Unlocked entries come first, each part ordered by material id: 7 unlocked, 3 locked and 5
    // unlocked become 5, 7, 3.
    std::ranges::stable_sort(allMaterials,
                             [](const CMaterialMenuItem::CItemData& a, const CMaterialMenuItem::CItemData& b) {
                                 if (a.IsUnlocked != b.IsUnlocked)
                                     return a.IsUnlocked;
                                 return a.MaterialId < b.MaterialId;
                             });
}

void CMaterialMenuPoolHandler::SetPoolContentSize() {
    // Every continent after the first adds a divider and its spacing to the row.
    int groups = 0;
    EContinent last = EContinent::None;
    for (const CMaterialMenuItem::CItemData& entry : allMaterials) {
        const EContinent continent = CConfigStaticContinent::GetContinent(entry.RegionNumber);
        // A group begins only when the continent rises above the highest so far. A locked entry of
        // an earlier continent, sorted to the back, opens none.
        if (groups == 0 || continent > last) {
            ++groups;
            last = continent;
        }
    }
    // An empty list still counts as one group.
    lastVisibleRegion = std::max(groups, 1);
    const float n = float(allMaterials.size());
    const float r = float(lastVisibleRegion);
    RectTransform& content = *Owner().Require<ScrollView>().content;
    // Five entries in two groups give 520 + 40 + 12 + 120 = 692.
    const float width = n * MaterialItemWidth + 2 * Padding + r * DividerItemWidth + (n + r - 1) * Spacing;
    content.SetSizeDelta({width, content.SizeDelta().y});
    FitBacking();
}

void CMaterialMenuPoolHandler::FitBacking() {
    if (backing) {
        const float width = Owner().Require<ScrollView>().content->SizeDelta().x;
        // The list sits inside the panel with a margin on each side; a row that needs more room than the strip has
        // scrolls inside a panel as wide as the strip.
        const RectTransform& list = RectTransform::Of(Owner());
        const float room = RectTransform::Of(*backing->Owner().Parent()).GetRect().size.x;
        const float margin = room - list.GetRect().size.x;
        // With a room of 1000 and a list 940 wide the margin is 60: a row of 692 gets a panel of
        // 752, and a row of 1200 is capped at 1000.
        backing->SetSizeDelta({std::min(width + margin, room), backing->SizeDelta().y});
    }
}

void CMaterialMenuPoolHandler::SetPositionsOfMaterials() {
    float x = Padding;
    // Starting at the first continent keeps a divider from standing before its materials.
    EContinent continent = EContinent::Continent1_America;
    for (CMaterialMenuItem::CItemData& entry : allMaterials) {
        const EContinent own = CConfigStaticContinent::GetContinent(entry.RegionNumber);
        if (own > continent) {
            dividersPool->Get().SetPosition({x, 0, 0});
            continent = own;
            x += DividerItemWidth + Spacing;
        }
        // Two entries on the first continent and one on the second land at 20, 144 and 294, with
        // the divider at 268.
        entry.SetPosition(x, 0, 0);
        x += MaterialItemWidth + Spacing;
    }
    // Once, after the loop, when every entry has its new place.
    Repaint();
}

// --- the menu

void CMaterialMenu::Construct(CGameModeManager& modes, CPlayerDataProgressManager& progress,
                              CPlayerDataContractsManager& contracts, CPlayerDataMaterialsManager& materials,
                              Container& container) {
    gameModeManager = &modes;
    progressManager = &progress;
    contractsManager = &contracts;
    materialsManager = &materials;
    diContainer = &container;
}

OrvelEngine::CMenuBase& CMaterialMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CWorldMenuBase::Init(owner);
    backToCityButton->Clicked.Add(this, &CMaterialMenu::GoToCity);
    materialMenuPoolHandler->Init(*diContainer, *this);
    for (const Ref<CTutorialStateBasedItemBase>& item : tutorialStateBasedItems)
        item->Init(*progressManager, contractsManager);
    gameModeManager->OnGameModeChange.AddListener(this, &CMaterialMenu::OnGameModeChanged);
    return *this;
}

void CMaterialMenu::OnDestroy() {
    CWorldMenuBase::OnDestroy();
    if (backToCityButton)
        backToCityButton->Clicked.RemoveAllOf(*this);
    if (gameModeManager)
        gameModeManager->OnGameModeChange.RemoveListenersOf(*this);
}

void CMaterialMenu::MenuOpenStart() {
    CWorldMenuBase::MenuOpenStart();
    // The base opens first and, in MenuCloseEnd, closes last, so the list is active only within
    // the base's own steps.
    materialMenuPoolHandler->OnMenuOpenStart();
}

void CMaterialMenu::MenuCloseEnd() {
    materialMenuPoolHandler->OnMenuCloseEnd();
    CWorldMenuBase::MenuCloseEnd();
}

void CMaterialMenu::GoToCity() {
    if (MenuState() != OrvelEngine::EMenuState::Opened)
        return;
    // Raised before the load starts, so that icon presses are dropped from here on.
    IsLoadingCity = true;
    gameModeManager->LoadGameMode(EGameMode::City, nullptr);
}

void CMaterialMenu::OnGameModeChanged(EGameMode mode) {
    // Arriving in the city leaves the flag set; only the return to the map clears it and lets the
    // icons respond again.
    if (mode == EGameMode::World)
        IsLoadingCity = false;
}

Node& CMaterialMenu::GoToCityButtonTransform() const {
    return backToCityButton->Owner();
}

}  // namespace Brinmoor
