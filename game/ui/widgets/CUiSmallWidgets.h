/// Small pieces that feature menus place in their screens: an amount under an icon, a region's number, the text of an
/// empty list, a tint switcher, a picture that covers its parent, a rarity's flag with its icon, a graphic that tints
/// others with it, and the second texture coordinates that a picture's effect reads.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "platform/scene/Node.h"
#include "platform/ui/Graphic.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <optional>
#include <vector>

namespace Platform {
class Image;
class Material;
class Sprite;
}  // namespace Platform

namespace Brinmoor {

class CConfigRarity;

/// "x" and an amount under an icon, in the warning colour while there is too little of it.
class CUiTextValueUnderWrapper : public Platform::Component {
public:
    void Init();
    void SetValue(int value) { text.SetText("x" + std::to_string(value)); }
    void SetColor(bool hasEnough);
    OrvelEngine::CUiText& Text() { return text; }

    OrvelEngine::CUiText text;

private:
    COMPONENT(CUiTextValueUnderWrapper, Platform::Component, text)

    /// Shared by all, from the first one's colour table.
    static inline std::optional<Platform::Color> notEnoughAmountColor;
};

class CUiRegionIcon : public Platform::Component {
public:
    void SetRegionNumber(ServerData::ERegion region) { regionNumber.SetValue(static_cast<int>(region)); }

    OrvelEngine::CUiText regionNumber;

private:
    COMPONENT(CUiRegionIcon, Platform::Component, regionNumber)
};

/// The text that stands where a list has nothing to show.
class CUiTextEmptySpace : public Platform::Component {
public:
    void Init();
    void SetVisible(bool state) { Owner().SetActive(state); }

    OrvelEngine::CUiText text;

private:
    COMPONENT(CUiTextEmptySpace, Platform::Component, text)
};

class CUiTintSwapper : public Platform::Component {
public:
    void Init();
    /// An index past the table is ignored.
    void SetTint(int index);

    std::vector<Platform::Color> tints;

private:
    COMPONENT(CUiTintSwapper, Platform::Component, tints)

    Platform::Graphic* target = nullptr;
};

/// A graphic that takes others along: a button that tints it for being pressed or disabled tints every one of them
/// first, then itself, so that a button of several pictures darkens as one.
class CGraphicGroup : public Platform::Graphic {
public:
    void SetTint(Platform::Color value) override;

    std::vector<Platform::Ref<Platform::Graphic>> children;

private:
    COMPONENT(CGraphicGroup, Platform::Graphic, children)
};

/// Sizes its picture to cover the parent completely, keeping the picture's proportions.
class CUiScaleImageToFullscreen : public Platform::Component {
public:
    void Refresh();
    /// The size that covers a parent of that size with a sprite of that size.
    static Platform::Vec2 CoverSize(Platform::Vec2 parent, Platform::Vec2 sprite);

private:
    void OnCreate() override { Refresh(); }

    COMPONENT(CUiScaleImageToFullscreen, Platform::Component)
};

/// Writes the second texture coordinates of its picture for the effects that read them: 0 to 1 across the whole of a
/// sliced picture, rim included; across a filled one, 0 to its fill amount.
class CUiSecondUv : public Platform::Component, public Platform::IMeshModifier {
public:
    void ModifyMesh(Platform::UiMesh& mesh) const override;

    Platform::OptionalRef<Platform::Image> image;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { OnEnable(); }

    COMPONENT(CUiSecondUv, Platform::Component, image)
};

/// A rarity's flag behind its icon, plain or boosted.
class CUiRarityIconWithBg : public Platform::Component {
public:
    NESTED_ENUM(EFlagType, None = 0, Horizontal = 1, Vertical = 2);

    void Init();
    void SetRarity(ServerData::ERarity rarity, EFlagType flagType, bool isBoosted,
                   const CConfigRarity* rarityConfig = nullptr) {
        RepaintInternal(rarity, flagType, isBoosted, rarityConfig);
    }
    /// Boosted when the vehicle's model is.
    void SetRarity(ServerData::ERarity rarity, EFlagType flagType,
                   const ServerData::CConfigStaticVehicleItem& vehicleConfig,
                   const CConfigRarity* rarityConfig = nullptr) {
        RepaintInternal(rarity, flagType, vehicleConfig.IsBoosted, rarityConfig);
    }
    /// `None` hides the whole icon; a rarity without its presentation config keeps the pictures it had.
    void RepaintInternal(ServerData::ERarity rarity, EFlagType flagType, bool isBoosted,
                         const CConfigRarity* rarityConfig);
    void SetActive(bool state);

    OrvelEngine::CUiImage bgImage;
    OrvelEngine::CUiImage iconImage;
    std::shared_ptr<Platform::Sprite> baseRarityIconSprite;
    std::shared_ptr<Platform::Sprite> boostedRarityIconSprite;
    std::shared_ptr<Platform::Material> boostedMaterial;

private:
    COMPONENT(CUiRarityIconWithBg, Platform::Component, bgImage, iconImage, baseRarityIconSprite,
              boostedRarityIconSprite, boostedMaterial)

    std::shared_ptr<Platform::Material> defaultMaterial;
};

}  // namespace Brinmoor
