/// The factory menu's row of finished materials, waiting in the cut-away's finished places for the player to
/// collect them into the warehouse. The newest stands at the row's origin and the older ones follow it; a new one
/// slides in from where the cut-away delivers it, and a collected one shrinks away while the row closes up.
#pragma once

#include "engine/core/CSimplePool.h"
#include "game/production/ui/menu/CRowRecords.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <memory>
#include <optional>
#include <string>

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CHintArrowController;
class CPlayerDataFactoriesManager;
class CPulseController;
class IFactoryMenuHost;
class CUiMenuFactoryCompletedMaterialsQueue;

/// One finished material, collected by a tap.
class CUiMenuFactoryCompletedMaterial final : public Platform::Component,
                                              public OrvelEngine::ISimplePoolInitable,
                                              public OrvelEngine::ISimplePoolable {
public:
    void PoolInit() override;
    void Enable() override;
    void Disable(Platform::Action onComplete) override;

    void Init(IFactoryMenuHost& factoryMenu, CPlayerDataFactoriesManager& factoriesManager);
    /// The factory whose finished ticket it shows.
    void SetFactory(ServerData::EFactoryBuildingId factory) { factoryId = factory; }
    void SetData(ServerData::EMaterialId materialId, int materialAmount, std::string materialGuid);
    /// Slides from the world point to its place.
    void AnimateIn(Platform::Vec3 startPoint);
    void Repaint(float xMin);
    void button_Claim();
    void AnimateOut();
    void PlayHighlightAnim();

    ServerData::EMaterialId MaterialId() const { return materialId; }
    const std::string& MaterialGuid() const { return materialGuid; }
    Platform::RectTransform& TutorialHighlightRect() const;
    Platform::Button& Button() const { return *button; }

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> amount;
    Platform::Ref<Platform::RectTransform> graphicsWrapper;
    Platform::Ref<Platform::Button> button;
    Platform::OptionalRef<OrvelEngine::CTweener> highlightTweener;
    COMPONENT(CUiMenuFactoryCompletedMaterial, Platform::Component, icon, amount, graphicsWrapper, button,
              highlightTweener)

    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    IFactoryMenuHost* factoryMenu = nullptr;
    ServerData::EFactoryBuildingId factoryId = ServerData::EFactoryBuildingId::None;
    std::string materialGuid;
    ServerData::EMaterialId materialId = ServerData::EMaterialId::None;
};

/// One shown finished material.
class CFinalMaterialRecord final : public CRowRecord {
public:
    /// With `animateWidth` it opens its place from nothing; `queue` runs the animation while it is active.
    CFinalMaterialRecord(int index, float width, float spacing, std::string guid, CUiMenuFactoryCompletedMaterial* view,
                         CUiMenuFactoryCompletedMaterialsQueue& queue, bool animateWidth);

    void Destroy(Platform::Action onComplete) override;

    CUiMenuFactoryCompletedMaterial* MaterialObject;
    const std::string MaterialMakeGuid;
};

class CFinalMaterialsCollection final : public CRowRecords<CFinalMaterialRecord> {
public:
    static constexpr float RecordSpacingX = 0.0f;

    CFinalMaterialsCollection(float recordWidth, CUiMenuFactoryCompletedMaterialsQueue& queue)
        : RecordWidth(recordWidth), materialsQueue(&queue) {}

    /// At the front of the row: the others move back by one.
    CFinalMaterialRecord& Add(CUiMenuFactoryCompletedMaterial* view, std::string guid, bool animateIn);
    /// Whether it was still shown.
    bool Remove(const std::string& recordId);

    const float RecordWidth;

private:
    CUiMenuFactoryCompletedMaterialsQueue* materialsQueue;
};

class CUiMenuFactoryCompletedMaterialsQueue final : public Platform::Component, public IFactoryMenuItem {
public:
    void Init(IFactoryMenuHost& factoryMenu, CPlayerDataFactoriesManager& factoriesManager,
              CHintArrowController& hintArrowController);

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before, bool isInitialSet,
                          bool repaintVisuals) override;

    /// Moves the row into the shown cut-away.
    void UpdatePosition(Platform::RectTransform& wrapper, Platform::RectTransform& animationStartPoint);
    void RepaintMaterialsPositions();
    /// Where new finished materials come from, in the world.
    Platform::Vec3 GetFactoryGraphicsStartPoint() const;
    bool IsMaterialInCompletedState(ServerData::EMaterialId material) const;
    bool IsAnyMaterialInCompletedState() const;
    void HighlightMaterial(ServerData::EMaterialId material);
    void HighlightAllMaterials();
    /// The icon of the first shown material; null when none is shown.
    Platform::RectTransform* GetTutorialHighlightRect() const;
    void SetStaticScaleOfActiveTexts(bool state);

    const CFinalMaterialsCollection& Materials() const { return *finalMaterialsCollection; }

private:
    void OnUpdate() override;
    void AddMaterial(const CPlayerDataFactoryDecorator& factory, const CFactoryPlayerMaterial& material, bool animate);
    void Highlight(CUiMenuFactoryCompletedMaterial& view);

    Platform::Ref<CUiMenuFactoryCompletedMaterial> completedMaterialTemplate;
    COMPONENT(CUiMenuFactoryCompletedMaterialsQueue, Platform::Component, completedMaterialTemplate)

    std::unique_ptr<OrvelEngine::CSimplePool<CUiMenuFactoryCompletedMaterial>> completedMaterialsPool;
    std::unique_ptr<CFinalMaterialsCollection> finalMaterialsCollection;
    IFactoryMenuHost* factoryMenu = nullptr;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    Platform::OptionalRef<Platform::RectTransform> animationStartPoint;
    CHintArrowController* hintArrowController = nullptr;
};

}  // namespace Brinmoor
