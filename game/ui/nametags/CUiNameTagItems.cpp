/*
 * Implements the small item slots that name tags show. The base keeps the on/off flag and the
 * material's icon; the factory slot adds a count text, a fill and a warning mark, and the workshop
 * slot a material wrapper and a fill. Init has to run before the other calls, because it fetches
 * the canvas group and the text they use.
 */
#include "game/ui/nametags/CUiNameTagItems.h"

#include "engine/core/CExtension.h"
#include "game/core/resources/CResources.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagManagerBase.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiNameTagItemBase)
DEFINE_COMPONENT(CUiNameTagItemFactory)
DEFINE_COMPONENT(CUiNameTagItemWorkshop)

void CUiNameTagItemBase::Init(CUiNameTagManagerBase& owner) {
    manager = &owner;
    // Fetched before SetState, which dereferences it; an item without a canvas group gets one
    // here.
    canvasGroup = &Owner().GetOrAdd<Platform::CanvasGroup>();
    SetState(false);
}

void CUiNameTagItemBase::SetState(bool enable) {
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, enable);
    isActive = enable;
}

void CUiNameTagItemBase::UpdateMaterial(ServerData::EMaterialId materialId) {
    // The same material again costs no lookup of its config and sprite.
    if (materialId == material)
        return;
    material = materialId;
    // If the resources, the icon or the config is missing, the sprite stays as it was.
    if (const CResources* resources = CResources::Instance(); resources && icon)
        if (const std::shared_ptr<CConfigMaterial> config = resources->Materials().GetConfig(materialId))
            icon->SetSprite(CImageData::GetImage(config->nameTagImage, EImageSize::Xs));
}

void CUiNameTagItemFactory::Init(CUiNameTagManagerBase& owner) {
    CUiNameTagItemBase::Init(owner);
    elementText = owner.CreateNameTagText(ENameTagTextType::Outline, *elementTextTransform);
    // The warning mark starts off, whatever its template shows.
    warningState = false;
    // Switched directly, because SetWarning(false) would return early on the flag just cleared and
    // leave the mark as the template has it.
    OrvelEngine::CExtension::SetEnableCanvas(*warningCanvas, false);
}

void CUiNameTagItemFactory::SetState(bool enable) {
    Owner().SetActive(enable);
    isActive = enable;
}

// The count text is switched separately from the item's node; SetState alone does not touch it.
void CUiNameTagItemFactory::SetActive(bool state) {
    SetState(state);
    if (elementText)
        elementText->SetActive(state);
}

void CUiNameTagItemFactory::UpdateElement() {
    if (isActive && elementText)
        elementText->UpdateScreenPosition();
}

void CUiNameTagItemFactory::Hide(bool state) {
    // An unused slot is skipped, or unhiding the tag would bring up its text.
    if (isActive && elementText)
        elementText->SetActive(!state);
}

void CUiNameTagItemFactory::SetElementText(std::string_view text) {
    if (elementText)
        elementText->SetText(text);
}

void CUiNameTagItemFactory::SetFillAmount(float amount) {
    fillImage->SetFillAmount(amount);
    // The colour is chosen only here, so a change of the warning reaches the fill with the next
    // call.
    fillImage->SetColor(warningState ? ProcessingColor : FillColor(amount));
}

void CUiNameTagItemFactory::SetWarning(bool on) {
    if (on == warningState)
        return;
    warningState = on;
    OrvelEngine::CExtension::SetEnableCanvas(*warningCanvas, on);
}

void CUiNameTagItemWorkshop::Init(CUiNameTagManagerBase& owner) {
    CUiNameTagItemBase::Init(owner);
    materialWrapper->Init();
}

void CUiNameTagItemWorkshop::UpdateData(ServerData::EMaterialId materialId) {
    // No material means an empty slot: it is hidden, and its wrapper and fill keep their old
    // values until the next material.
    if (materialId == ServerData::EMaterialId::None) {
        SetState(false);
        return;
    }
    SetState(true);
    materialWrapper->Set(materialId);
    // A new material starts with an empty fill, so progress has to be set after this call, not
    // before it.
    SetFillAmount(0);
}

void CUiNameTagItemWorkshop::SetFillAmount(float amount) {
    fillImage->SetFillAmount(amount);
    fillImage->SetColor(FillColor(amount));
}

}  // namespace Brinmoor
