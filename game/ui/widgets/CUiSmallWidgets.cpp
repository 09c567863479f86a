/*
 * Holds small widgets that share no state with one another: colour choices, hiding, fitting a
 * picture over its parent, second texture coordinates and rarity badges. Those with an Init look
 * up or remember there what their setters use later, so Init goes first. Shared colours and rarity
 * configs come from the CResources instance, and the widgets carry on without them when it is
 * absent.
 */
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
DEFINE_COMPONENT(CUiSecondUv)

void CUiTextValueUnderWrapper::Init() {
    text.Init();
    // A colour that is already set wins over the shared one.
    if (!notEnoughAmountColor)
        if (const CResources* resources = CResources::Instance(); resources && resources->ConfigColors())
            notEnoughAmountColor = resources->ConfigColors()->InsufficientAmount().Color();
}

void CUiTextValueUnderWrapper::SetColor(bool hasEnough) {
    // With no colour known, a short amount stays white as well.
    text.SetColor(hasEnough || !notEnoughAmountColor ? Platform::Color::white : *notEnoughAmountColor);
}

void CUiTextEmptySpace::Init() {
    text.Init();
    // Starts hidden; the owner has to be activated again before the text can show.
    Owner().SetActive(false);
}

void CUiTintSwapper::Init() {
    target = &Owner().Require<Platform::Graphic>();
}

void CUiTintSwapper::SetTint(int index) {
    // An index outside the list leaves the present colour.
    if (index >= 0 && index < static_cast<int>(tints.size()))
        target->SetColor(tints[static_cast<size_t>(index)]);
}

// Keeps the sprite's proportions and covers the parent, spilling over on one axis. A 400 by 200
// sprite over 1000 by 800 compares 800 with 500, so the height decides and the size is 1600 by
// 800; over 1000 by 400 it is 1000 by 500. Both sprite sides must be above zero, as they divide.
Platform::Vec2 CUiScaleImageToFullscreen::CoverSize(Platform::Vec2 parent, Platform::Vec2 sprite) {
    if (parent.y > parent.x * sprite.y / sprite.x)
        return {parent.y * sprite.x / sprite.y, parent.y};
    return {parent.x, parent.x * sprite.y / sprite.x};
}

void CUiSecondUv::OnCreate() {
    if (!image)
        image = Owner().Get<Platform::Image>();
}

void CUiSecondUv::OnEnable() {
    // Asks for the mesh again, so that the second coordinates can be written to it.
    if (image)
        image->SetVerticesDirty();
}

void CUiSecondUv::ModifyMesh(Platform::UiMesh& mesh) const {
    if (!image || mesh.vertices.empty())
        return;
    if (image->type != Platform::ImageType::Sliced && mesh.vertices.size() == 4) {
        const float fill = image->FillAmount();
        // At a fill of 0.25 the right corners get 0.25, so the second texture is cut off along
        // with the picture and not squeezed into it. Relies on the vertices running lower left,
        // upper left, upper right, lower right.
        const std::array<Platform::Vec2, 4> corners{{{0, 0}, {0, 1}, {fill, 1}, {fill, 0}}};
        for (size_t i = 0; i < 4; ++i)
            mesh.vertices[i].uv1 = corners[i];
        return;
    }
    // Measured from the corners of what was drawn, which holds too when a sliced picture leaves out its centre or
    // falls back to a plain quad.
    Platform::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Platform::UiVertex& vertex : mesh.vertices) {
        low = glm::min(low, Platform::Vec2(vertex.position));
        high = glm::max(high, Platform::Vec2(vertex.position));
    }
    // The lower limit avoids dividing by zero on a flat mesh, where that axis then comes out as 0.
    const Platform::Vec2 span = glm::max(high - low, Platform::Vec2(1e-6f));
    // With x running from -50 to 150, a vertex at 0 gets 50 / 200 = 0.25.
    for (Platform::UiVertex& vertex : mesh.vertices)
        vertex.uv1 = (Platform::Vec2(vertex.position) - low) / span;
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
    // Remembered so that an unboosted repaint can put it back after a boosted one.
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
            // The shared pointer keeps the config alive while the raw one is used below.
            lookedUp = resources->Rarity().GetConfig(rarity);
            rarityConfig = lookedUp.get();
        }
    // Without a config the flag picture stays as it was, while the material and the icon still
    // follow the boost.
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
    // The qualified call reaches the group's own tint and does not start this loop again.
    Graphic::SetTint(value);
}

}  // namespace Brinmoor
