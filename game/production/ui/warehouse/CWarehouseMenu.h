/// The warehouse: what the player stores, in three tabs (goods, special items, evolution parts), each a grid of cards
/// under the labels of their groups; a bar of how full it is, and the button, with its marker, that opens the upgrade.
/// The tabs open with the player's level, each with a padlock that springs open the first time it is seen unlocked.
#pragma once

#include "engine/base/CListening.h"
#include "engine/ui/CWhenMenuOpened.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/production/ui/warehouse/CWarehouseItem.h"
#include "game/production/ui/warehouse/CWarehouseRows.h"
#include "game/ui/tabs/CLockedTabButton.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "serverdata/config/ids/CustomPlayerData.h"

#include <string_view>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
}

namespace Brinmoor {

class CMainMenu;
class CPlayerDataMaterialsManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CUiMarker;
class CWarehouseMenu;

/// One tab's grid.
class CWarehouseMenuContent final : public CTabContent {
public:
    /// A group's label.
    struct CSpecialItemsDivider {
        ServerData::ESpecialItemType Type{};
        Platform::Ref<Platform::Node> TextBg;
        FIELDS(Type, TextBg)

        Platform::CanvasGroup* canvasGroup = nullptr;
        Platform::Text* text = nullptr;
    };

    void Construct(CPlayerDataMaterialsManager& materialsManager, CPlayerDataProgressManager& progressManager,
                   Platform::Container& diContainer) {
        materials = &materialsManager;
        progress = &progressManager;
        container = &diContainer;
    }

    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;
    /// Fills the grid afresh from the stock.
    void Set();
    /// The first card in view bounces its bin.
    void PulseDestroyButtons();
    void Dispose();

    const std::vector<CWarehouseItemData>& Records() const { return poolData; }
    const SWarehouseGrid& Grid() const { return grid; }

private:
    void OnDestroy() override;
    void SetItemPositionsAndSize();
    void OnMaterialChanged();

    std::vector<ServerData::ESpecialItemType> typesToDisplay;
    std::vector<CSpecialItemsDivider> specialDividers;
    Platform::Ref<CWarehousePool> pool;
    Platform::Vec2 padding{15, 15};
    Platform::Vec2 spacing{5, 5};
    COMPONENT(CWarehouseMenuContent, CTabContent, typesToDisplay, specialDividers, pool, padding, spacing)

    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    Platform::Container* container = nullptr;
    std::vector<CWarehouseItemData> poolData;
    SWarehouseGrid grid;
    OrvelEngine::CListening listening;
    bool initialized = false;
};

/// A tab's button, locked below its level.
class CWarehouseTabButton final : public CLockedTabButton {
public:
    /// The level from which a tab opens, by its index.
    static int UnlockLevel(int index);
    /// The flag that remembers that the player saw the tab open; `None` for the first tab.
    static ServerData::ECustomPlayerData UnlockSeenFlag(int index);

    void Init(CTabMenuBase& menu, int index) override;

protected:
    int TabUnlockLevel() const override { return UnlockLevel(tab); }
    ServerData::ECustomPlayerData TabUnlockSeenFlag() const override { return UnlockSeenFlag(tab); }
    std::string_view LockedTextKey() const override { return "BuildingDetail.Tab.Upgrade.LevelMax"; }
    /// The tab's own name follows the language too.
    void OnLanguageChanged() override;

private:
    COMPONENT(CWarehouseTabButton, CLockedTabButton)

    int tab = 0;
};

/// How much population there is against what is needed, in the colour of what is short when it is too little.
class CWarehousePopulationLimit final : public Platform::Component {
public:
    void Set(int currentPopulation, int neededPopulation);
    void SetVisible(bool state);
    /// The text for these numbers and colour.
    static std::string Format(int currentPopulation, int neededPopulation, Platform::Color insufficient);

private:
    Platform::Ref<Platform::Text> text;
    Platform::OptionalRef<Platform::CanvasGroup> insufficientTextCG;
    Platform::Color insufficientColor = Platform::Color::white;
    Platform::OptionalRef<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CWarehousePopulationLimit, Platform::Component, text, insufficientTextCG, insufficientColor, canvasGroup)
};

class CWarehouseMenu final : public CTabMenuBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// Without the HUD, as in a test, no marker shows.
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataMaterialsManager& materialsManager,
                   CPlayerDataProfileManager& profileManager, CMainMenu* hud) {
        progress = &progressManager;
        materials = &materialsManager;
        profile = &profileManager;
        mainMenu = hud;
    }

    int GetMenuId() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetPreloadLevel() const override { return AlwaysPreloadMenu; }
    void Dispose();

    /// The active tab's first card bounces its bin, now or once the opening ends.
    void PulseDestroyButtons();
    /// Closes whatever the warehouse opened over itself.
    void CloseAllSubmenus();
    void OnButtonUpgrade();

    /// 1 while the upgrade marker shows: as on the HUD, and never while the warehouse is closed.
    int UpgradeMarkerValue() const;
    CWarehouseMenuContent* ActiveContent() const;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void SetSlider();
    void RefreshUpgradeMarker();
    void SetTabAnimations(bool state);

    std::vector<int> allSubmenus;
    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> upgradeButton;
    Platform::Ref<Platform::Slider> capacitySlider;
    Platform::Ref<Platform::Text> sliderText;
    Platform::OptionalRef<Platform::Node> upgradeMarkerHolder;
    COMPONENT(CWarehouseMenu, CTabMenuBase, allSubmenus, closeButton, upgradeButton, capacitySlider, sliderText,
              upgradeMarkerHolder)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataProfileManager* profile = nullptr;
    CMainMenu* mainMenu = nullptr;
    OrvelEngine::CMultiImageBase* upgradeButtonImage = nullptr;
    OrvelEngine::CWhenMenuOpened openEndActions;
    CUiMarker* upgradeMarker = nullptr;
    OrvelEngine::CListening listening;
    bool disposed = false;
};

}  // namespace Brinmoor
