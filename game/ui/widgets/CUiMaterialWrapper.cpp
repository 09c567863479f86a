/*
 * Shows a material as a background, an icon and, where present, a row of evolution stars. Setting
 * a material initialises the parts on first use and then passes the id on; background and icon
 * skip an id they already hold, and the star row skips an unchanged count. Alpha and maskability
 * are handed down to the same parts. A separate component fills a star row on each enable, with
 * the help of a notifier found among the node's ancestors.
 */
#include "game/ui/widgets/CUiMaterialWrapper.h"

#include "engine/base/CDebug.h"
#include "game/core/resources/CResources.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

#include <cmath>

namespace Brinmoor {

DEFINE_COMPONENT(CUiMaterialWrapperEvolutionGraphicsStar)
DEFINE_COMPONENT(CUiMaterialWrapperEvolutionGraphics)
DEFINE_COMPONENT(CUiMaterialWrapper)
DEFINE_COMPONENT(CUiMaterialWrapperEvolutionGraphicsResponsive)

using ServerData::EMaterialId;

// Without a multi-image there is no background to switch, so the part is marked deactivated and
// its glow goes off. `Set`, `SetAlpha` and `SetMaskableGraphic` test that flag before they use the
// pointer.
void CUiMaterialWrapperBg::InitDeactivatedState() {
    deactivated = !multiImageSetter;
    if (multiImageSetter)
        multiImageSetter->Init();
    else if (glowGraphics)
        glowGraphics->SetActive(false);
}

// An id without a config entry counts as having no special type and gets the classic background,
// as does a special type not listed here.
CUiMaterialWrapperBg::EMaterialBgTypeIndex CUiMaterialWrapperBg::BackgroundOf(EMaterialId materialId) {
    const ServerData::CConfigStaticMaterialItem* item = ServerData::CConfigStatic::Materials().GetMaterial(materialId);
    switch (item ? item->SpecialItemType : ServerData::ESpecialItemType::None) {
    case ServerData::ESpecialItemType::WarehouseIncreaseItem:
    case ServerData::ESpecialItemType::CityExpansionsItem:
    case ServerData::ESpecialItemType::VehicleRepairItem:
    case ServerData::ESpecialItemType::BuildingUpgrade: return EMaterialBgTypeIndex::SpecialItem;
    case ServerData::ESpecialItemType::Evolution: return EMaterialBgTypeIndex::Evolution;
    default: return EMaterialBgTypeIndex::Classic;
    }
}

void CUiMaterialWrapperBg::Set(EMaterialId materialId) {
    if (deactivated || materialId == currentMaterial)
        return;
    const EMaterialBgTypeIndex background = BackgroundOf(materialId);
    multiImageSetter->SetImage(static_cast<int>(background));
    // The glow goes with the classic background; the other two switch it off.
    if (glowGraphics)
        glowGraphics->SetActive(background == EMaterialBgTypeIndex::Classic);
    currentMaterial = materialId;
}

void CUiMaterialWrapperIcon::Set(EMaterialId materialId, EImageSize size) {
    if (materialId == currentMaterial)
        return;
    if (const CResources* resources = CResources::Instance())
        if (const std::shared_ptr<CConfigMaterial> config = resources->Materials().GetConfig(materialId))
            // A material without a picture of that size shows the one that it has, not the placeholder.
            if (std::shared_ptr<Platform::Sprite> sprite = CImageData::GetBestImage(config->materialImage, size))
                imageIcon->SetSprite(std::move(sprite));
    currentMaterial = materialId;
}

void CUiMaterialWrapperEvolutionGraphicsStar::Init() {
    if (startGraphics)
        startGraphics->Init();
    rectTransform = &Platform::RectTransform::Of(*wrapper);
    // The height laid out in the scene is remembered, because `SetPosition` writes both
    // coordinates but is given just x.
    yPos = rectTransform->AnchoredPosition().y;
    Hide();
}

void CUiMaterialWrapperEvolutionGraphicsStar::SetPosition(float x) {
    if (std::abs(rectTransform->AnchoredPosition().x - x) > 0.00001f)
        rectTransform->SetAnchoredPosition({x, yPos});
}

void CUiMaterialWrapperEvolutionGraphicsStar::Show(EStarGraphicIndex graphic) {
    wrapper->SetActive(true);
    if (startGraphics)
        startGraphics->SetImage(static_cast<int>(graphic));
}

void CUiMaterialWrapperEvolutionGraphicsStar::Hide() {
    wrapper->SetActive(false);
}

void CUiMaterialWrapperEvolutionGraphicsStar::SetAlpha(float value) {
    if (startGraphics)
        startGraphics->SetAlpha(value);
}

void CUiMaterialWrapperEvolutionGraphicsStar::SetMaskable(bool state) {
    if (startGraphics)
        startGraphics->SetMaskable(state);
}

void CUiMaterialWrapperEvolutionGraphics::Init() {
    for (const Platform::Ref<CUiMaterialWrapperEvolutionGraphicsStar>& star : starGraphics)
        star->Init();
    // No real count is -1, so the call with 0 gets past the unchanged check and hides the whole
    // row.
    starsShown = -1;
    SetStarsToShow(0);
}

// With an offset of 20, three stars start at -20 and stand at -20, 0 and 20, while two start at
// -10. One star or none gives 0. Above `MaxStars` an error is logged and the row starts at the
// middle.
float CUiMaterialWrapperEvolutionGraphics::FirstStarPosition(int count) const {
    if (count > MaxStars) {
        OrvelEngine::CDebug::LogError("Position for more than 5 stars is not implemented");
        return 0;
    }
    // Centred: the first of n stars stands (n - 1) half offsets left of the middle.
    return count < 2 ? 0 : -starsOffset * static_cast<float>(count - 1) * 0.5f;
}

// Places stars from left to right, one offset apart, and hides those past the count. A count above
// the number of star objects shows the ones there are.
void CUiMaterialWrapperEvolutionGraphics::SetStarsToShow(int count) {
    if (count == starsShown)
        return;
    starsShown = count;
    float x = FirstStarPosition(count);
    for (size_t i = 0; i < starGraphics.size(); ++i) {
        CUiMaterialWrapperEvolutionGraphicsStar& star = *starGraphics[i];
        if (static_cast<int>(i) < count) {
            star.SetPosition(x);
            x += starsOffset;
            star.Show(CUiMaterialWrapperEvolutionGraphicsStar::EStarGraphicIndex::FullStar);
        } else {
            star.Hide();
        }
    }
}

void CUiMaterialWrapperEvolutionGraphics::SetAlpha(float value) {
    for (const Platform::Ref<CUiMaterialWrapperEvolutionGraphicsStar>& star : starGraphics)
        star->SetAlpha(value);
}

void CUiMaterialWrapperEvolutionGraphics::SetMaskable(bool state) {
    for (const Platform::Ref<CUiMaterialWrapperEvolutionGraphicsStar>& star : starGraphics)
        star->SetMaskable(state);
}

void CUiMaterialWrapper::Init() {
    // `Set` calls this each time; without the check the stars would be hidden and their heights
    // read again on every new material.
    if (initialized)
        return;
    bg.InitDeactivatedState();
    icon.Init();
    if (evolutionGraphics)
        evolutionGraphics->Init();
    initialized = true;
}

void CUiMaterialWrapper::Set(EMaterialId materialId) {
    Init();
    bg.Set(materialId);
    icon.Set(materialId, EImageSize::L_or_Xl);
    if (evolutionGraphics)
        evolutionGraphics->SetStarsToShow(CEvolutionItemToStars::GetStars(materialId));
}

void CUiMaterialWrapper::SetAlpha(float value) {
    if (!bg.deactivated)
        bg.multiImageSetter->SetAlpha(value);
    // Replaces the alpha alone, so a tint on the icon stays.
    icon.imageIcon->SetColor(icon.imageIcon->GetColor().WithAlpha(value));
    if (evolutionGraphics)
        evolutionGraphics->SetAlpha(value);
}

void CUiMaterialWrapper::SetMaskableGraphic(bool state) {
    if (!bg.deactivated)
        bg.multiImageSetter->SetMaskable(state);
    icon.imageIcon->SetMaskable(state);
    if (evolutionGraphics)
        evolutionGraphics->SetMaskable(state);
}

std::shared_ptr<Platform::Sprite> CUiMaterialWrapper::MaterialSprite() const {
    return icon.imageIcon->GetSprite();
}

Platform::RectTransform& CUiMaterialWrapper::IconRectTransform() const {
    return Platform::RectTransform::Of(icon.imageIcon->Owner());
}

void CUiMaterialWrapperEvolutionGraphicsResponsive::OnEnable() {
    if (!beResponsive) {
        SetEnabled(false);
        return;
    }
    // The notifier and the star row are looked up on the first enable and the result is kept, even
    // when nothing is found, so a later move under another parent goes unnoticed. The search
    // starts at the parent, which leaves out this node's own components.
    if (!isInitialized) {
        isInitialized = true;
        notifier = Owner().Parent() ? Owner().Parent()->GetInParents<IRepaintEvolutionStars>() : nullptr;
        if (notifier) {
            evolutionStarsGraphics = Owner().Get<CUiMaterialWrapperEvolutionGraphics>();
            if (evolutionStarsGraphics)
                evolutionStarsGraphics->Init();
        }
    }
    if (notifier) {
        // This goes first: the notifier receives this component and can set `starCountToShow`,
        // which is read right after.
        notifier->Repaint(*this);
        if (evolutionStarsGraphics)
            evolutionStarsGraphics->SetStarsToShow(starCountToShow);
    }
}

// Clearing the count keeps an old one from coming back: unless the count is set again, the next
// enable shows no stars.
void CUiMaterialWrapperEvolutionGraphicsResponsive::OnDisable() {
    if (!beResponsive || !notifier)
        return;
    starCountToShow = 0;
    if (evolutionStarsGraphics)
        evolutionStarsGraphics->SetStarsToShow(0);
}

}  // namespace Brinmoor
