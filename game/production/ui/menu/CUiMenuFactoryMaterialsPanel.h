/// The factory menu's choice of what to make: a card for each recipe of the shown factory that the player has reached
/// or soon will, with its product, time and amount. A tap selects a card: it shows its make button, and the
/// requirements window opens beside it. A card that is still locked says at which level it opens.
#pragma once

#include "engine/core/CSimplePool.h"
#include "engine/core/IMenuPart.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "platform/scene/Component.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

#include <optional>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
class CTweener;
}  // namespace OrvelEngine

namespace Brinmoor {

class CHintArrowController;
class CMenuManagerGlobal;
class CPlayerDataFactoriesManager;
class CPlayerDataProgressManager;
class CPlayerDataWeekendMiniEventManager;
class CUiFactoryWeekendMiniBoostTextColor;
class CUiMenuFactory;
class CUiMenuFactoryMaterialsPanel;
class CUiMenuFactoryRequiredMaterialsPanel;

/// One recipe's card, a pooled row.
class CUiMenuFactoryMaterial final : public Platform::Component,
                                     public OrvelEngine::ISimplePoolable,
                                     public OrvelEngine::ISimplePoolInitable {
public:
    using CRecipe = ServerData::CConfigStaticFactoryMaterial;

    void PoolInit() override {}
    void Enable() override;
    void Disable(Platform::Action onComplete) override;

    void Init(CUiMenuFactory& menu, CPlayerDataProgressManager& progress, CPlayerDataMaterialsManager& materials,
              CPlayerDataFactoriesManager& factories, CUiMenuFactoryRequiredMaterialsPanel& requiredMaterialsPanel,
              CUiMenuFactoryMaterialsPanel& materialsPanel, CPlayerDataWeekendMiniEventManager* weekendMiniEvent);
    void SetData(const CRecipe& material, int unlockLevel, bool isMaterialAvailable,
                 ServerData::EFactoryBuildingId factoryBuildingId);
    void Repaint(float yPos);
    void RefreshConfirmButtonGraphics(bool isProductionAvailable);
    void SetLocked(bool state);
    /// Shows the make button (true) or hides it (false), and tells the menu.
    void SetActiveConfirmButton(bool state);
    void AnimateIn();
    void PlayHighlightAnim();
    /// Selects the card and opens the requirements window beside it.
    void ActivateMaterialSelection();
    void button_ClickOnMaterial();
    void button_ConfirmProduction();
    void OnMaterialsPanelClosed();

    ServerData::EMaterialId MaterialId() const {
        return currentMaterial ? currentMaterial->Id : ServerData::EMaterialId::None;
    }
    Platform::RectTransform& ButtonRect() const;
    Platform::RectTransform& MaterialsPanelPoint() const;
    Platform::RectTransform& TutorialButtonRect() const;
    Platform::RectTransform& ConfirmButtonTransform() const;
    /// What a hint arrow points at: the product's picture, clear of the card's texts.
    Platform::Node& HintArrowTarget() const;
    bool IsConfirmButtonShown() const { return confirmShown; }
    bool IsLocked() const;

private:
    void OnDisable() override;
    void OnMaterialsChanged(const CPlayerDataMaterialsManager::CMaterialChangeData& change);
    bool IsReadyToMake() const;

    Platform::Ref<Platform::Node> lockedGraphics;
    Platform::OptionalRef<Platform::Node> lockedGraphicsUnderlay;
    Platform::Ref<Platform::Node> overlayGraphics;
    Platform::Ref<Platform::Text> unlockLevelText;
    Platform::Ref<Platform::CanvasGroup> confirmButton;
    /// 1 when production can start, else 0.
    Platform::Ref<OrvelEngine::CMultiImageBase> confirmButtonMultiImage;
    Platform::Ref<Platform::RectTransform> materialsPanelPoint;
    Platform::Ref<Platform::RectTransform> tutorialButtonRect;
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Image> highlightBorderGraphics;
    Platform::Ref<Platform::Text> productionTime;
    Platform::Ref<Platform::Text> materialAmountToMake;
    Platform::Ref<Platform::Button> mainButton;
    Platform::OptionalRef<OrvelEngine::CTweener> highlightTweener;
    Platform::Ref<Platform::Node> graphicsWrapper;
    /// The production time's orange while the manufacturing weekend speeds this factory up.
    Platform::OptionalRef<CUiFactoryWeekendMiniBoostTextColor> weekendBoostTextColor;
    COMPONENT(CUiMenuFactoryMaterial, Platform::Component, lockedGraphics, lockedGraphicsUnderlay, overlayGraphics,
              unlockLevelText, confirmButton, confirmButtonMultiImage, materialsPanelPoint, tutorialButtonRect, icon,
              highlightBorderGraphics, productionTime, materialAmountToMake, mainButton, highlightTweener,
              graphicsWrapper, weekendBoostTextColor)

    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    CUiMenuFactory* factoryMenu = nullptr;
    const CRecipe* currentMaterial = nullptr;
    CPlayerDataMaterialsManager* playerDataMaterialsManager = nullptr;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    CUiMenuFactoryRequiredMaterialsPanel* requiredMaterialsPanel = nullptr;
    CUiMenuFactoryMaterialsPanel* materialsPanel = nullptr;
    int unlockLevel = 0;
    bool confirmShown = false;
};

/// A shown card and its place in the list.
struct CMaterialRecord {
    int32_t Index = 0;
    CUiMenuFactoryMaterial* Material = nullptr;
    float Height = 0;
};

/// The shown cards, in list order.
class CMaterialsCollection {
public:
    explicit CMaterialsCollection(float cardHeight) : ticketHeight(cardHeight) {}
    size_t Count() const { return records.size(); }
    const CMaterialRecord& operator[](size_t index) const { return records[index]; }
    void Clear() { records.clear(); }
    void Add(CUiMenuFactoryMaterial& card) { records.push_back({int32_t(records.size()), &card, ticketHeight}); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    std::vector<CMaterialRecord> records;
    float ticketHeight;
};

class CUiMenuFactoryMaterialsPanel final : public Platform::Component,
                                           public IFactoryMenuItem,
                                           public OrvelEngine::IMenuPartOpenStart,
                                           public OrvelEngine::IMenuPartCloseStart {
public:
    /// The gap between cards, and above the first.
    static constexpr float itemsSpacing = 20.0f;
    /// Of the scroll to a card.
    static constexpr float ScrollSeconds = 0.1f;

    void Init(CUiMenuFactory& menu, CPlayerDataProgressManager& progress, CPlayerDataMaterialsManager& materials,
              CPlayerDataFactoriesManager& factories, CMenuManagerGlobal& menus, CHintArrowController& hintArrows,
              CPlayerDataWeekendMiniEventManager* weekendMiniEvent);

    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;
    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before, bool isInitialSet,
                          bool repaintVisuals) override;

    /// The shown factory's recipes, from the player's level.
    void RefreshFactory();
    void HighlightMaterial(ServerData::EMaterialId material);
    void HighlightAll();
    void OnCellSelected(CUiMenuFactoryMaterial& cell);
    /// The first card's tutorial target; null when no card is shown.
    Platform::RectTransform* GetFirstFactoryItem() const;

    const CMaterialsCollection& Cards() const { return *materialsCollection; }
    CUiMenuFactoryRequiredMaterialsPanel& RequiredMaterialsPanel() const { return *requiredMaterialsPanel; }
    Platform::RectTransform& MaterialsWrapper() const { return *materialsWrapper; }

private:
    void OnLevelChanged(int level);

    Platform::Ref<CUiMenuFactoryMaterial> materialTemplate;
    Platform::Ref<CUiMenuFactoryRequiredMaterialsPanel> requiredMaterialsPanel;
    Platform::Ref<Platform::RectTransform> materialsWrapper;
    Platform::Ref<Platform::ScrollView> scrollRect;
    COMPONENT(CUiMenuFactoryMaterialsPanel, Platform::Component, materialTemplate, requiredMaterialsPanel,
              materialsWrapper, scrollRect)

    std::optional<OrvelEngine::CSimplePool<CUiMenuFactoryMaterial>> materialsPool;
    std::optional<CMaterialsCollection> materialsCollection;
    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    CPlayerDataMaterialsManager* playerDataMaterialsManager = nullptr;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    CPlayerDataWeekendMiniEventManager* weekendMiniEventManager = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    CUiMenuFactory* factoryMenu = nullptr;
    CPlayerDataFactoryDecorator* shownFactory = nullptr;
};

}  // namespace Brinmoor
