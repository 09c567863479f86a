/// The workshop's tab of the building window: a panel of the evolution items that can be merged, four families in
/// four tiers with the amounts owned, and beside it the merge of the selected item. A workshop runs one merge at a
/// time; while it runs, a lock covers the panel and the tab shows that merge.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "engine/ui/CUiWrappers.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/ui/widgets/CUiSimplePool.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

#include <array>
#include <memory>
#include <vector>

namespace Platform {
class Button;
class Image;
class Sprite;
}  // namespace Platform

namespace Brinmoor {

class CAudioController;
class CCameraController;
class CInputController;
class CMenuManagerGlobal;
class CParticlesManager;
class CUiSheetParticleModulePooled;
class CPlayerDataCurrencyManager;
class CPlayerDataMaterialsManager;
class CUiHardCurrencyConfirmOverlay;
class CUiMaterialWrapper;
class CUiTextValueUnderWrapper;
class CWorkshopMenu;
class CWorkshopMenuMerging;

/// One item of the panel: its icon with stars, the amount owned, and an outline while it is selected (hooks at the
/// corners otherwise).
class CWorkshopMenuPanelPoolItem : public Platform::Component, public IUiSimplePoolObject {
public:
    static constexpr Platform::Vec3 selectedScale{1.3f, 1.3f, 1.3f};
    /// Below this many the icon is dimmed: a merge takes three.
    static constexpr float notEnoughAlpha = 0.7f;

    void Init() override;
    void OnCollect() override { Owner().SetActive(true); }
    void OnRecycle() override { Owner().SetActive(false); }
    void SetLocalPosition(Platform::Vec3) override {}

    void SetWorkshopMenu(CWorkshopMenu& menu) { workshopMenu = &menu; }
    void Show(ServerData::EMaterialId item, int amount, bool selected);
    ServerData::EMaterialId EvolutionItem() const { return evolutionItem; }
    bool IsSelected() const { return selected; }
    float IconAlpha() const { return iconAlpha; }
    /// A punch of the icon, where the merge's flights start.
    Platform::Node& IconNode() const;
    std::shared_ptr<Platform::Sprite> Sprite() const;
    void Pulse(float delay);

private:
    void OnClick();

    Platform::Ref<CUiMaterialWrapper> icon;
    Platform::Ref<CUiTextValueUnderWrapper> amount;
    Platform::Ref<Platform::Node> outline;
    Platform::Ref<Platform::Node> hooks;
    Platform::Ref<Platform::Button> button;
    COMPONENT(CWorkshopMenuPanelPoolItem, Platform::Component, icon, amount, outline, hooks, button)

    CWorkshopMenu* workshopMenu = nullptr;
    ServerData::EMaterialId evolutionItem = ServerData::EMaterialId::None;
    bool selected = false;
    float iconAlpha = 1;
};

/// The panel: rows are tiers, columns the families, from the merging table.
class CWorkshopMenuPanelPool : public Platform::Component {
public:
    static constexpr int size = ServerData::CConfigStaticMergingBase::TypesOfEvolutionItems;
    static constexpr int rowsInAdvance = 16;

    /// Once: the pool and the panel's order, each family's column under the next.
    void Init(CWorkshopMenu& menu, Platform::Container& container);
    /// Shows every item; the first that is `selectedItem`, or the first of all for `None`, is selected.
    void Repaint(ServerData::EMaterialId selectedItem, const CPlayerDataMaterialsManager& materials);

    CWorkshopMenuPanelPoolItem* SelectedEvolutionItem() const { return selected; }
    /// The first row that shows the item; null when none does.
    CWorkshopMenuPanelPoolItem* RowOf(ServerData::EMaterialId item) const;
    /// The panel's order: row by row, the tiers of one family in one column.
    static std::array<ServerData::EMaterialId, size * size> PanelOrder();

private:
    Platform::Ref<CWorkshopMenuPanelPoolItem> poolTemplate;
    Platform::Ref<Platform::Node> content;
    COMPONENT(CWorkshopMenuPanelPool, Platform::Component, poolTemplate, content)

    CUiSimplePool<CWorkshopMenuPanelPoolItem> pool;
    std::vector<CWorkshopMenuPanelPoolItem*> usedPoolItems;
    std::array<ServerData::EMaterialId, size * size> itemsToShowInPanel{};
    CWorkshopMenu* workshopMenu = nullptr;
    CWorkshopMenuPanelPoolItem* selected = nullptr;
};

/// The lock over the panel while a merge runs, which says whether to wait or to collect.
class CWorkshopMenuPanelLockGraphics : public Platform::Component {
public:
    static constexpr std::string_view lockedText = "BuildingDetail.Tab.Workshop.Panel.Info";
    static constexpr std::string_view collectText = "BuildingDetail.Tab.Workshop.Panel.Info.Collect";

    void Init(CWorkshopMenu& menu);
    void Repaint();
    bool IsShown() const { return Owner().IsActiveSelf(); }

private:
    OrvelEngine::CUiText text;
    COMPONENT(CWorkshopMenuPanelLockGraphics, Platform::Component, text)

    CWorkshopMenu* workshopMenu = nullptr;
};

class CWorkshopMenu final : public CMenuBuildingDetailTab,
                            public IBuildingDetailWorkshopTab,
                            public OrvelEngine::IMenuPartOpenEnd,
                            public OrvelEngine::IMenuPartCloseStart {
public:
    using EMergeState = CPlayerDataEvolutionMergeDecorator::EMergeState;
    /// The speed-up is no longer offered, and its confirmation closes, with this little left.
    static constexpr int64_t speedupTooLateSeconds = 2;

    void Construct(CPlayerDataEvolutionManager& evolution, CPlayerDataMaterialsManager& materialsManager,
                   CPlayerDataCurrencyManager& currencyManager, CMenuManagerGlobal& globalMenus,
                   Platform::Container& diContainer, CAudioController* audioController,
                   CInputController& inputController, CCameraController* cameraController);
    void Init(CMenuBuildingDetail& menu) override;
    void Repaint() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;

    /// Only a workshop.
    bool CanShow(const CPlayerDataBuildingDecorator& building) const override;

    /// The item that the next repaint selects.
    void SelectItem(ServerData::EMaterialId item) override { forceSelectEvolutionItem = item; }
    /// With `selectItem` and no merge running the item is selected, else its row pulses (after half a second with
    /// `doInterval`); an arrow points at the button when it would merge, collect or speed up for what the player has.
    void HighlightItem(ServerData::EMaterialId item, bool selectItem, bool doInterval) override;
    /// The first item is selected while no merge runs, and an arrow points at each item's row.
    void HighlightItems(std::span<const ServerData::EMaterialId> items) override;

    // What the merging view asks and tells.
    void OnButtonClickMergeEvolutionItems();
    void OnButtonClickSpeedUpEvolution();
    void OnButtonClickCollectEvolutionItem();
    void OnButtonClickSelectAnotherItem(CWorkshopMenuPanelPoolItem& row);

    int WorkshopGuid() const { return detailMenu ? detailMenu->BuildingUid() : 0; }
    bool IsMergeInProgress() const { return RunningMerge != nullptr; }
    bool IsMergeStarting() const { return mergeStarting; }
    ServerData::EMaterialId SelectedItem() const;
    int SelectedMenuItemStarsCount() const;
    int64_t MergingDuration() const;
    /// Of the merge shown, by the seconds left now.
    int SpeedupPrice() const;
    bool IsSpeedupAvailable() const;
    const CMenuBuildingDetail& BuildingDetail() const { return *detailMenu; }
    const CPlayerDataEvolutionManager& EvolutionManager() const { return *evolutionManager; }
    const CPlayerDataMaterialsManager& Materials() const { return *materials; }
    const CPlayerDataCurrencyManager& Currencies() const { return *currencies; }
    CMenuManagerGlobal& GlobalMenus() const { return *menuManagerGlobal; }
    CAudioController* Audio() const { return audio; }

    std::shared_ptr<CPlayerDataEvolutionMergeDecorator> RunningMerge;
    CWorkshopMenuPanelPoolItem* SelectedMenuItem = nullptr;
    /// Forgets the merge and stops hearing it.
    void ClearRunningMerge();

    const CWorkshopMenuPanelPool& Panel() const { return *itemsPanel; }
    const CWorkshopMenuPanelLockGraphics& Lock() const { return *itemsPanelLockGraphics; }
    CWorkshopMenuMerging& Merging() const { return *merging; }

private:
    void OnDestroy() override;
    void RepaintInternal(ServerData::EMaterialId item);
    void ReadRunningMerge();
    void Subscribe(const std::shared_ptr<CPlayerDataEvolutionMergeDecorator>& merge);
    void Unsubscribe();
    void OnMergeStateChanged(CPlayerDataEvolutionMergeDecorator* merge);
    void OnCurrencyChanged();
    void OnMaterialChanged();
    bool IsWorkshopTabShown() const;
    /// The button would merge, collect or speed up for what the player has, for `item`.
    bool CanGoOnWith(ServerData::EMaterialId item) const;
    void PointAt(Platform::Node& target) const;
    void FlyToSlots();
    /// The flights have landed (or the window closes under them): the module goes back to its pool and the merge of
    /// the flight's item starts in the flight's workshop.
    void EndFlight();
    void StartMerge(int guid, ServerData::EMaterialId item);
    void SpeedUp();
    void PlayFailedClick() const;

    Platform::Ref<CWorkshopMenuPanelPool> itemsPanel;
    Platform::Ref<CWorkshopMenuPanelLockGraphics> itemsPanelLockGraphics;
    Platform::Ref<CWorkshopMenuMerging> merging;
    /// The tab's own flights: the items that fly from the panel to the slots as a merge starts.
    Platform::Ref<CParticlesManager> particlesManager;
    /// Asks once more before gold speeds a merge up.
    Platform::Ref<CUiHardCurrencyConfirmOverlay> hardCurrencyConfirm;
    COMPONENT(CWorkshopMenu, CMenuBuildingDetailTab, itemsPanel, itemsPanelLockGraphics, merging, particlesManager,
              hardCurrencyConfirm)

    CPlayerDataEvolutionManager* evolutionManager = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CAudioController* audio = nullptr;
    CInputController* input = nullptr;
    CCameraController* camera = nullptr;
    Platform::Container* container = nullptr;
    OrvelEngine::CListening playerDataListening;
    ServerData::EMaterialId forceSelectEvolutionItem = ServerData::EMaterialId::None;
    bool mergeStarting = false;
    /// From the end of the window's opening to the start of its closing. The window's own state is no guide, for a
    /// window that is killed still reports itself open as it tells its parts that it closes.
    bool menuOpen = false;
    /// The module that flies the items, from the take to the end of the flight; the flight's count of emissions still
    /// on their way, and its number, which tells a late arrival of an ended flight from one of the flight under way.
    Platform::Ref<CUiSheetParticleModulePooled> flightModule;
    int flightsLeft = 0;
    int flightNumber = 0;
    /// The workshop and the item of the flight under way.
    int flightGuid = 0;
    ServerData::EMaterialId flightItem = ServerData::EMaterialId::None;
    /// The merge whose state this tab hears.
    std::weak_ptr<CPlayerDataEvolutionMergeDecorator> subscribedMerge;
};

}  // namespace Brinmoor
