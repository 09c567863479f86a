/// The one icon of a material everywhere in the UI: a frame whose look follows the kind of material, the material's
/// picture, and for an evolution part one to five stars under it. The same star row rides on flying material pictures,
/// where the module that flies them says how many stars to show.
#pragma once

#include "game/core/resources/CImageData.h"
#include "game/ui/effects/CParticlesManager.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Materials.h"

#include <vector>

namespace Platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Brinmoor {

class CMultiImage;

/// The frame behind the picture; a widget without a multi-image has none.
struct CUiMaterialWrapperBg {
    NESTED_ENUM(EMaterialBgTypeIndex, Classic = 0, SpecialItem = 1, Evolution = 2);

    void InitDeactivatedState();
    void Set(ServerData::EMaterialId materialId);
    static EMaterialBgTypeIndex BackgroundOf(ServerData::EMaterialId materialId);

    Platform::OptionalRef<Platform::Node> glowGraphics;
    Platform::OptionalRef<CMultiImage> multiImageSetter;
    FIELDS(glowGraphics, multiImageSetter)

    bool deactivated = false;
    ServerData::EMaterialId currentMaterial = ServerData::EMaterialId::None;
};

struct CUiMaterialWrapperIcon {
    void Init() { currentMaterial = ServerData::EMaterialId::None; }
    void Set(ServerData::EMaterialId materialId, EImageSize size);

    Platform::Ref<Platform::Image> imageIcon;
    FIELDS(imageIcon)

    ServerData::EMaterialId currentMaterial = ServerData::EMaterialId::None;
};

class CUiMaterialWrapperEvolutionGraphicsStar : public Platform::Component {
public:
    NESTED_ENUM(EStarGraphicIndex, EmptyStar = 0, FullStar = 1);

    void Init();
    /// Moves only when the place differs by more than a hair.
    void SetPosition(float x);
    void Show(EStarGraphicIndex graphic);
    void Hide();
    void SetAlpha(float value);
    void SetMaskable(bool state);

    Platform::Ref<Platform::Node> wrapper;
    Platform::OptionalRef<CMultiImage> startGraphics;

private:
    COMPONENT(CUiMaterialWrapperEvolutionGraphicsStar, Platform::Component, wrapper, startGraphics)

    Platform::RectTransform* rectTransform = nullptr;
    float yPos = 0;
};

/// A row of up to five stars, kept centred under the widget.
class CUiMaterialWrapperEvolutionGraphics : public Platform::Component {
public:
    static constexpr int MaxStars = 5;

    void Init();
    void SetStarsToShow(int count);
    void SetAlpha(float value);
    void SetMaskable(bool state);
    /// Where the first of `count` stars stands; more than five is logged and starts at the middle.
    float FirstStarPosition(int count) const;

    std::vector<Platform::Ref<CUiMaterialWrapperEvolutionGraphicsStar>> starGraphics;
    /// Between the centres of two stars.
    float starsOffset = 12;

private:
    COMPONENT(CUiMaterialWrapperEvolutionGraphics, Platform::Component, starGraphics, starsOffset)

    int starsShown = -1;
};

class CUiMaterialWrapper : public Platform::Component {
public:
    /// Once; later calls do nothing.
    void Init();
    void Set(ServerData::EMaterialId materialId);
    void SetAlpha(float value);
    /// Whether the masks above clip the frame, the picture and the stars.
    void SetMaskableGraphic(bool state);
    void SetActive(bool state) { Owner().SetActive(state); }
    std::shared_ptr<Platform::Sprite> MaterialSprite() const;
    /// The picture's rectangle, where flying materials land.
    Platform::RectTransform& IconRectTransform() const;

    CUiMaterialWrapperBg bg;
    CUiMaterialWrapperIcon icon;
    Platform::OptionalRef<CUiMaterialWrapperEvolutionGraphics> evolutionGraphics;

private:
    void OnCreate() override { Init(); }

    COMPONENT(CUiMaterialWrapper, Platform::Component, bg, icon, evolutionGraphics)

    bool initialized = false;
};

/// The star row on a flying material picture: while it is shown, it asks the module above it how many stars to show.
class CUiMaterialWrapperEvolutionGraphicsResponsive : public Platform::Component, public IEvolutionStarsDisplay {
public:
    void SetEvolutionMaterial(int starsCount) override { starCountToShow = starsCount; }
    void ResetStarCount() { starCountToShow = 0; }
    void DeactivateItself() { SetEnabled(false); }
    bool notifierExists() const { return notifier != nullptr; }

    bool beResponsive = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(CUiMaterialWrapperEvolutionGraphicsResponsive, Platform::Component, beResponsive)

    IRepaintEvolutionStars* notifier = nullptr;
    CUiMaterialWrapperEvolutionGraphics* evolutionStarsGraphics = nullptr;
    bool isInitialized = false;
    int starCountToShow = 0;
};

}  // namespace Brinmoor
