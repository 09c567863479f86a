/// The strip of raw materials along the bottom of the world map, the map's idle menu. Each icon takes the camera to the
/// world building that yields its material. The strip lists what the player can reach, continent by continent with a
/// divider between them, and a few locked materials ahead as a preview.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/base/EGameMode.h"
#include "game/core/ui/CWorldMenuBase.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

#include <deque>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
}  // namespace Platform

namespace Brinmoor {

class CGameModeControllerWorld;
class CGameModeManager;
class CMaterialMenu;
class CMaterialMenuItem;
class CPlayerDataContractsManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CTutorialStateBasedItemBase;

/// The pooled icon of an entry. While it shows one, it hears of contracts that go, so that an entry whose story
/// contract is finished loses its padlock without the strip being built again.
class CMaterialMenuItem final : public Platform::Component, public IUiSimplePoolObject, public IContractRemoved {
public:
    /// One entry of the strip.
    class CItemData final : public CUiSimplePooledScrollRectData {
    public:
        static constexpr float HalfWidth = 104;

        void Set(IUiSimplePoolObject* view) override;
        /// By the entry's x alone, widened by an icon's width on either side.
        bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;

        CMaterialMenu* MaterialMenu = nullptr;
        ServerData::EMaterialId MaterialId{};
        ServerData::ERegion RegionNumber{};
        /// Its world building is open and its region within the player's reach.
        bool IsUnlocked = false;
        /// Its world building still waits for a story contract.
        bool IsLockedByStory = false;
    };

    void Construct(CGameModeControllerWorld& worldController, CPlayerDataContractsManager& contracts,
                   CPlayerDataMaterialsManager& materials, CPlayerDataProgressManager& progress);

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;
    void Set(CItemData& entry);
    void OnContractRemoved(const CContractDecoratorPtr& contract) override;
    void OnButtonClick();

    const CItemData* Data() const { return data; }
    bool IsLockShown() const;

private:
    void SubscribeToContractsChange(bool state);
    void OnDestroy() override;

    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Image> materialIcon;
    Platform::Ref<Platform::Node> lockedGraphics;
    COMPONENT(CMaterialMenuItem, Platform::Component, button, canvasGroup, materialIcon, lockedGraphics)

    Platform::RectTransform* rectTransform = nullptr;
    CItemData* data = nullptr;
    CGameModeControllerWorld* worldController = nullptr;
    CPlayerDataContractsManager* playerDataContractsManager = nullptr;
    CPlayerDataMaterialsManager* playerDataMaterialsManager = nullptr;
    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    bool subscribed = false;
};

/// A line between the materials of two continents.
class CMaterialMenuItemDivider final : public Platform::Component {
public:
    void OnPoolCreate();
    void Enable();
    void Disable(Platform::Action onComplete = nullptr);
    void SetPosition(Platform::Vec3 position);

private:
    COMPONENT(CMaterialMenuItemDivider, Platform::Component)

    Platform::RectTransform* rectTransform = nullptr;
};

/// The dividers, made from one template beside it and reused.
class CMaterialMenuPoolOfDividers final : public Platform::Component {
public:
    void Init();
    CMaterialMenuItemDivider& Get();
    void Return(CMaterialMenuItemDivider& divider);
    /// Every divider that is out goes back.
    void ReturnAll();
    const std::vector<CMaterialMenuItemDivider*>& InUse() const { return inUse; }

private:
    CMaterialMenuItemDivider& Create();

    Platform::Ref<CMaterialMenuItemDivider> dividerTemplate;
    COMPONENT(CMaterialMenuPoolOfDividers, Platform::Component, dividerTemplate)

    std::deque<CMaterialMenuItemDivider*> pool;
    std::vector<CMaterialMenuItemDivider*> inUse;
    bool inited = false;
};

using CMaterialMenuPooledList = CUiSimplePooledScrollRect<CMaterialMenuItem, CMaterialMenuItem::CItemData>;

/// The strip's list: entries laid out by hand in one row, the icons pooled.
class CMaterialMenuPoolHandler final : public CMaterialMenuPooledList {
public:
    static constexpr float MaterialItemWidth = 104;
    static constexpr float DividerItemWidth = 6;
    static constexpr float Padding = 20;
    static constexpr float Spacing = 20;
    /// At most this many locked materials are shown ahead.
    static constexpr int MaxLockedShown = 4;

    void Construct(CPlayerDataMaterialsManager& materials, CPlayerDataProgressManager& progress);
    void Init(Platform::Container& container, CMaterialMenu& menu);
    void OnMenuOpenStart();
    void OnMenuCloseEnd();
    void Dispose() override;

    /// The entries in the order that the strip shows them.
    const std::vector<CMaterialMenuItem::CItemData>& AllMaterials() const { return allMaterials; }
    /// The continents that the strip shows, each after the first with its divider; the row's width counts them.
    int GetVisibleRegionCount() const { return lastVisibleRegion; }
    bool DoUpdateMaterials() const { return doUpdateMaterials; }
    const CMaterialMenuPoolOfDividers& Dividers() const { return *dividersPool; }

private:
    void SetActiveMaterials();
    void SetPoolContentSize();
    void FitBacking();
    void SetPositionsOfMaterials();
    void OnWorldBuildingUnlocked(ServerData::EWorldBuildingId id);
    void OnDestroy() override;

    Platform::Ref<CMaterialMenuPoolOfDividers> dividersPool;
    /// The panel behind the strip, as wide as its row and never wider than the room the strip has.
    Platform::OptionalRef<Platform::RectTransform> backing;
    COMPONENT(CMaterialMenuPoolHandler, CMaterialMenuPooledList, dividersPool, backing)

    std::vector<CMaterialMenuItem::CItemData> allMaterials;
    bool doUpdateMaterials = false;
    /// How many continents the strip shows, counted as the row's width counts them.
    int lastVisibleRegion = 1;
    CMaterialMenu* materialMenu = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
};

class CMaterialMenu final : public CWorldMenuBase {
public:
    void Construct(CGameModeManager& gameModeManager, CPlayerDataProgressManager& progress,
                   CPlayerDataContractsManager& contracts, CPlayerDataMaterialsManager& materials,
                   Platform::Container& diContainer);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EWorldMenuId::Materials); }
    int GetPreloadLevel() const override { return AlwaysPreloadMenu; }
    bool CanBeClosedByEscape() const override { return false; }

    /// Only while the menu is open: the city loads.
    void GoToCity();
    Platform::Node& GoToCityButtonTransform() const;
    bool IsLoadingCity = false;
    CMaterialMenuPoolHandler& PoolHandler() const { return *materialMenuPoolHandler; }

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void OnGameModeChanged(EGameMode mode);

    Platform::Ref<CMaterialMenuPoolHandler> materialMenuPoolHandler;
    Platform::Ref<Platform::Button> backToCityButton;
    std::vector<Platform::Ref<CTutorialStateBasedItemBase>> tutorialStateBasedItems;
    COMPONENT(CMaterialMenu, CWorldMenuBase, materialMenuPoolHandler, backToCityButton, tutorialStateBasedItems)

    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    Platform::Container* diContainer = nullptr;
};

}  // namespace Brinmoor
