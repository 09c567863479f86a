#include "game/ui/widgets/CUiSmallWidgets.h"

#include "game/core/resources/CConfigShared.h"
#include "game/core/resources/CResources.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiTextValueUnderWrapper)
DEFINE_COMPONENT(CUiRegionIcon)
DEFINE_COMPONENT(CUiTextEmptySpace)
DEFINE_COMPONENT(CUiTintSwapper)
DEFINE_COMPONENT(CUiScaleImageToFullscreen)
DEFINE_COMPONENT(CUiRarityIconWithBg)
DEFINE_COMPONENT(CGraphicGroup)

void CUiTextValueUnderWrapper::Init() {
    text.Init();
    if (!notEnoughAmountColor)
        if (const CResources* resources = CResources::Instance(); resources && resources->ConfigColors())
            notEnoughAmountColor = resources->ConfigColors()->InsufficientAmount().Color();
}

void CUiTextValueUnderWrapper::SetColor(bool hasEnough) {
    text.SetColor(hasEnough || !notEnoughAmountColor ? Platform::Color::white : *notEnoughAmountColor);
}

void CUiTextEmptySpace::Init() {
    text.Init();
    Owner().SetActive(false);
}

void CUiTintSwapper::Init() {
    target = &Owner().Require<Platform::Graphic>();
}

void CUiTintSwapper::SetTint(int index) {
    if (index >= 0 && index < static_cast<int>(tints.size()))
        target->SetColor(tints[static_cast<size_t>(index)]);
}

Platform::Vec2 CUiScaleImageToFullscreen::CoverSize(Platform::Vec2 parent, Platform::Vec2 sprite) {
    if (parent.y > parent.x * sprite.y / sprite.x)
        return {parent.y * sprite.x / sprite.y, parent.y};
    return {parent.x, parent.x * sprite.y / sprite.x};
}

void CUiScaleImageToFullscreen::Refresh() {
    const Platform::Image* image = Owner().Get<Platform::Image>();
    Platform::RectTransform& rect = Platform::RectTransform::Of(Owner());
    const Platform::RectTransform* parent = rect.ParentTransform();
    if (!image || !image->GetSprite() || !parent)
        return;
    rect.SetSize(CoverSize(parent->Size(), image->GetSprite()->Size()));
}

void CUiRarityIconWithBg::Init() {
    bgImage.Init();
    iconImage.Init();
    if (bgImage.Image())
        defaultMaterial = bgImage.Image()->GetMaterial();
}

void CUiRarityIconWithBg::SetActive(bool state) {
    if (Owner().IsActiveSelf() != state)
        Owner().SetActive(state);
}

void CUiRarityIconWithBg::RepaintInternal(ServerData::ERarity rarity, EFlagType flagType, bool isBoosted,
                                          const CConfigRarity* rarityConfig) {
    if (rarity == ServerData::ERarity::None) {
        SetActive(false);
        return;
    }
    SetActive(true);
    std::shared_ptr<CConfigRarity> lookedUp;
    if (!rarityConfig)
        if (const CResources* resources = CResources::Instance()) {
            lookedUp = resources->Rarity().GetConfig(rarity);
            rarityConfig = lookedUp.get();
        }
    if (rarityConfig)
        bgImage.SetSprite(flagType == EFlagType::Vertical ? rarityConfig->RarityVerticalFlag()
                                                          : rarityConfig->RarityHorizontalFlag());
    if (bgImage.Image())
        bgImage.Image()->SetMaterial(isBoosted ? boostedMaterial : defaultMaterial);
    iconImage.SetSprite(isBoosted ? boostedRarityIconSprite : baseRarityIconSprite);
}

void CGraphicGroup::SetTint(Platform::Color value) {
    for (const Platform::Ref<Platform::Graphic>& child : children)
        if (child)
            child->SetTint(value);
    Graphic::SetTint(value);
}

}  // namespace Brinmoor
