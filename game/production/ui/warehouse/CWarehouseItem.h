/// A card of the warehouse's grid: a stored material's picture, name and amount with a bin, which opens the menu that
/// destroys it. Cards are pooled, so only those in view exist, each bound to the record that it shows.
#pragma once

#include "game/production/ui/warehouse/CWarehouseRows.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Tutorials.h"

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CHintArrowController;
class CMenuManagerGlobal;
class CPlayerDataProgressManager;
class CUiMaterialWrapper;
class CWarehouseItem;

/// A card's record in the pooled grid.
class CWarehouseItemData final : public CUiSimplePooledScrollRectData {
public:
    /// Half a card's size: a card shows while any of it is in view.
    static constexpr float HalfWidth = 142.5f;
    static constexpr float HalfHeight = 100.0f;

    explicit CWarehouseItemData(const SWarehouseRecord& shown) : Record(shown) {}
    void Set(IUiSimplePoolObject* view) override;
    bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;
    bool IsSpecial() const { return Record.IsSpecial(); }

    SWarehouseRecord Record;
};

class CWarehouseItem final : public Platform::Component, public IUiSimplePoolObject {
public:
    /// From this step of the tutorial on a card opens the destroy menu.
    static constexpr ServerData::ETutorialState destroyMAterialUnlockState =
        ServerData::ETutorialState::SecondContractClaimed;

    /// The hint arrows are the HUD's; without them a pulse only bounces the bin.
    void Construct(CPlayerDataProgressManager& progressManager, CMenuManagerGlobal& globalMenus,
                   CHintArrowController* hintArrows) {
        progress = &progressManager;
        menuManager = &globalMenus;
        arrows = hintArrows;
    }

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;
    void Set(const CWarehouseItemData& record);
    void Dispose();

    void button_DeleteMaterial();
    /// The bin bounces twice and an arrow points at it.
    void PulseDestroyButton();

private:
    void OnDestroy() override { Dispose(); }

    Platform::Ref<CUiMaterialWrapper> materialWrapper;
    Platform::Ref<Platform::Text> nameText;
    Platform::Ref<Platform::Text> amountText;
    Platform::Ref<Platform::Node> trashcan;
    COMPONENT(CWarehouseItem, Platform::Component, materialWrapper, nameText, amountText, trashcan)

    CPlayerDataProgressManager* progress = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CHintArrowController* arrows = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Button* btn = nullptr;
    const CWarehouseItemData* currentItemData = nullptr;
    ServerData::EMaterialId shownMaterial{};
};

/// The grid's pool of cards.
using CWarehouseRowsPool = CUiSimplePooledScrollRect<CWarehouseItem, CWarehouseItemData>;
class CWarehousePool final : public CWarehouseRowsPool {
    COMPONENT(CWarehousePool, CWarehouseRowsPool)
};

}  // namespace Brinmoor
