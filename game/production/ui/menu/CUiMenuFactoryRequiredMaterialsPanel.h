/// The small window beside the selected recipe card that lists what the recipe consumes, each with the warehouse's
/// stock and a plus button that fetches what is short, and the stock of the product. A catcher over the whole menu
/// behind it closes it on a tap anywhere else but the card and the menu's close button.
#pragma once

#include "engine/core/CSimplePool.h"
#include "engine/core/IMenuPart.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

#include <optional>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class ContentSizeFitter;
class GraphicRaycaster;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
class CTweener;
}  // namespace OrvelEngine

namespace Brinmoor {

class CMenuManagerGlobal;
class CUiMenuFactoryMaterial;

/// One required material, a pooled row.
class CUiMenuFactoryRequiredMaterial final : public Platform::Component,
                                             public OrvelEngine::ISimplePoolable,
                                             public OrvelEngine::ISimplePoolInitable {
public:
    using CRequiredMaterial = ServerData::CConfigStaticFactoryMaterial::CRequiredMaterial;

    void PoolInit() override {}
    void Enable() override;
    void Disable(Platform::Action onComplete) override;

    void Init(CPlayerDataMaterialsManager& materialsManager, CMenuManagerGlobal& menus);
    /// Rows go before those set earlier.
    void SetData(const CRequiredMaterial& requiredMaterial);
    void Repaint();
    bool HaveMaterial() const;
    void RepaintPlusButton();
    void DoPulseIfDontMeetRequirements();
    void button_BuyMaterial();

private:
    void OnMaterialsChanged(const CPlayerDataMaterialsManager::CMaterialChangeData& change);

    Platform::Ref<Platform::Image> icon;
    /// 1 while the stock suffices, else 0.
    std::vector<Platform::Ref<OrvelEngine::CMultiImageBase>> iconBackgroundImages;
    Platform::Ref<Platform::Text> amount;
    std::vector<Platform::Ref<Platform::Node>> plusButtons;
    Platform::Ref<Platform::Button> buyMaterialButton;
    Platform::OptionalRef<OrvelEngine::CTweener> tweener;
    COMPONENT(CUiMenuFactoryRequiredMaterial, Platform::Component, icon, iconBackgroundImages, amount, plusButtons,
              buyMaterialButton, tweener)

    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPlayerDataMaterialsManager* playerDataMaterialsManager = nullptr;
    CRequiredMaterial currentMaterial;
};

class CUiMenuFactoryRequiredMaterialsPanel final : public Platform::Component,
                                                   public OrvelEngine::IMenuPartOpenStart,
                                                   public Platform::IRaycastFilter,
                                                   public Platform::IPointerClickHandler,
                                                   public OrvelEngine::IMenuPartCloseEnd {
public:
    using CRequiredMaterial = CUiMenuFactoryRequiredMaterial::CRequiredMaterial;

    void Init(CPlayerDataMaterialsManager& materialsManager, CMenuManagerGlobal& menus);
    /// Opens beside `parentMaterial` for its recipe.
    void Repaint(const std::vector<CRequiredMaterial>& requiredMaterials, ServerData::EMaterialId materialId,
                 CUiMenuFactoryMaterial& parentMaterial);
    /// Closes, and the attached card lets its selection go.
    void Disable();
    void SetActive(bool state);
    void DoPulseIfDontMeetRequirements();
    void RepaintMaterialInWarehouse();
    /// Beside the card, never below its lowest place, with its pin within its range.
    void UpdatePosition();

    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;
    /// A tap on the menu's close button or on the attached card goes through to them.
    bool IsRaycastLocationValid(Platform::Vec2 localPoint) const override;
    void OnPointerClick(Platform::PointerEvent& event) override;

    CUiMenuFactoryMaterial* ParentMaterialButton() const { return parentMaterialButton; }
    const std::vector<CUiMenuFactoryRequiredMaterial*>& ShownRows() const { return materialsPool->UsedItems(); }
    bool IsShown() const;

private:
    void OnLateUpdate() override { UpdatePosition(); }

    /// Sizes the window to its rows.
    Platform::OptionalRef<Platform::ContentSizeFitter> contentSizeFitter;
    Platform::Ref<Platform::RectTransform> windowWrapper;
    Platform::Ref<Platform::RectTransform> windowPosMinPoint;
    Platform::Ref<Platform::RectTransform> closeMenuButton;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<CUiMenuFactoryRequiredMaterial> materialTemplate;
    Platform::Ref<Platform::Text> inWarehouseText;
    Platform::Ref<Platform::GraphicRaycaster> raycaster;
    std::vector<Platform::Ref<Platform::Component>> componentsToDisableWhileMenuIsHidden;
    Platform::Ref<Platform::RectTransform> windowPin;
    Platform::Ref<Platform::RectTransform> windowPinMin;
    Platform::Ref<Platform::RectTransform> windowPinMax;
    COMPONENT(CUiMenuFactoryRequiredMaterialsPanel, Platform::Component, contentSizeFitter, windowWrapper,
              windowPosMinPoint, closeMenuButton, canvasGroup, materialTemplate, inWarehouseText, raycaster,
              componentsToDisableWhileMenuIsHidden, windowPin, windowPinMin, windowPinMax)

    std::optional<OrvelEngine::CSimplePool<CUiMenuFactoryRequiredMaterial>> materialsPool;
    CPlayerDataMaterialsManager* playerDataMaterialsManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    ServerData::EMaterialId currentMaterial = ServerData::EMaterialId::None;
    CUiMenuFactoryMaterial* parentMaterialButton = nullptr;
};

}  // namespace Brinmoor
