/*
 * Binds pooled cards to records and handles taps on their bins. Init wires a card once and leaves
 * it hidden; after that the card alternates between OnCollect, Set with the record to show, and
 * OnRecycle. While bound it reads the record through a pointer, so the record has to stay in place
 * until the card is recycled or set again.
 */
#include "game/production/ui/warehouse/CWarehouseItem.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/ui/destroy/CMenuDestroyMaterial.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CWarehouseItem)
DEFINE_COMPONENT(CWarehousePool)

void CWarehouseItemData::Set(IUiSimplePoolObject* view) {
    CUiSimplePooledScrollRectData::Set(view);
    if (auto* card = dynamic_cast<CWarehouseItem*>(view))
        card->Set(*this);
}

// Position is the card's centre. The comparisons are strict, so a card that merely touches the
// edge stays hidden: at x = 0 it reaches to 142.5, and a view that starts at 142.5 does not show
// it, while one that starts at 142 does.
bool CWarehouseItemData::ShouldBeVisible(Vec3 min, Vec3 max) const {
    return min.x < Position.x + HalfWidth && max.x > Position.x - HalfWidth && min.y < Position.y + HalfHeight &&
           max.y > Position.y - HalfHeight;
}

void CWarehouseItem::Init() {
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
    materialWrapper->Init();
    btn = &Owner().Require<Button>();
    CButtonDebugger::OnClickAddListener(*btn, {this, &CWarehouseItem::button_DeleteMaterial});
    // Starts the card hidden and unbound, which needs the canvas group fetched above.
    OnRecycle();
}

void CWarehouseItem::Dispose() {
    if (btn)
        CButtonDebugger::OnClickRemoveListener(*btn, {this, &CWarehouseItem::button_DeleteMaterial});
    // Makes a second call harmless: OnDestroy calls Dispose as well, and the listener is then
    // already removed.
    btn = nullptr;
}

void CWarehouseItem::OnCollect() {
    if (LayoutElement* layout = Owner().Get<LayoutElement>())
        layout->SetIgnoreLayout(false);
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, true);
}

void CWarehouseItem::OnRecycle() {
    if (LayoutElement* layout = Owner().Get<LayoutElement>())
        layout->SetIgnoreLayout(true);
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, false);
    // Besides unbinding the card, this forces the next Set to repaint picture and name, even for
    // the same material.
    currentItemData = nullptr;
}

void CWarehouseItem::SetLocalPosition(Vec3 position) {
    Owner().SetLocalPosition(position);
}

void CWarehouseItem::Set(const CWarehouseItemData& record) {
    if (btn)
        btn->SetInteractable(progress->TutorialState() >= destroyMAterialUnlockState);
    // Picture and name are repainted only for another material or a freshly collected card; the
    // amount below is painted on every call. The null check also covers the first use, when
    // shownMaterial still holds its default value.
    if (shownMaterial != record.Record.Id || !currentItemData) {
        materialWrapper->Set(record.Record.Id);
        nameText->SetText(
            CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::MaterialName, record.Record.Id)
                .value_or(std::string()));
    }
    shownMaterial = record.Record.Id;
    amountText->SetText(CValueFormatter::FormatInt(record.Record.Amount));
    currentItemData = &record;
}

void CWarehouseItem::button_DeleteMaterial() {
    if (!progress->CanOpenCoalMineMenuInTutorial()) {
        CUiSimpleTooltip::ShowMain("Tutorial.Tooltip.CompleteTutorialFirst");
        return;
    }
    if (progress->TutorialState() < destroyMAterialUnlockState || !currentItemData)
        return;
    // Copied out of the record, because the menu may be answered after this card has been recycled
    // or bound to another material.
    const EMaterialId material = currentItemData->Record.Id;
    // The material is set as the request is answered, before the menu starts to open and paints itself.
    menuManager->OpenMenu<CMenuDestroyMaterial>(int(EGlobalMenuId::DestroyMaterial),
                                                Unowned([material](CMenuDestroyMaterial* menu) {
                                                    if (menu)
                                                        menu->InitOpening(material);
                                                }));
}

void CWarehouseItem::PulseDestroyButton() {
    // Ends a bounce that is still running, so that repeated pulses don't stack their scaling. The
    // two punches then run one after the other, 0.8 seconds in all.
    Tweens::Kill(*trashcan);
    Sequence(*this)
        .Append(Tweens::PunchScale(*trashcan, Vec3(0.2f, 0.2f, 0), 0.4f, {.vibrato = 0, .elasticity = 0}))
        .Append(Tweens::PunchScale(*trashcan, Vec3(0.2f, 0.2f, 0), 0.4f, {.vibrato = 0, .elasticity = 0}));
    if (arrows)
        arrows->ShowAt(*trashcan, EArrowDirection::UpRight, 45);
}

}  // namespace Brinmoor
