/// The help overlay: one topic of the game (city buildings, repairs, rarity, merging...) told as a short picture story.
/// Its steps pop in one after another, each with its sound and perhaps a bouncing graphic, then a hint to tap pulses; a
/// tap anywhere closes it, also while the steps still come. What a topic shows is its presentation record; how it is
/// laid out is one of the layouts inside the menu, chosen by the record's loop type.
///
///     menuManagerGlobal.OpenDescriptionMenu(EMenuDescriptionId::Rarity, false);
#pragma once

#include "engine/base/CListening.h"
#include "game/core/camera/CInputController.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/OrderedMap.h"
#include "platform/motion/Tween.h"

#include <memory>
#include <vector>

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAudioController;
class CConfigMenuDescription;
class CMenuDescriptions;
class CResources;
struct SAnimatedGraphic;
struct SDescriptionItem;

/// The graphic of a step that bounces once the step is in, with its optional caption.
class CMenuDescriptionsItemAnimatedPart : public Platform::Component, public OrvelEngine::IMenuPartCloseStart {
public:
    static constexpr float jumpHeight = 20;
    static constexpr float jumpSeconds = 0.5f;
    static constexpr float pauseSeconds = 2;
    static constexpr int bounces = 1000;

    void Init();
    /// A graphic without a bundle shows neither the picture nor its caption.
    void Set(const SAnimatedGraphic& data);
    /// Starts the bouncing, when there is a graphic.
    void Tween();
    void OnMenuCloseStart() override { sequence.Kill(); }

    bool IsActive() const { return isActive; }
    bool IsBouncing() const { return sequence.IsActive(); }

private:
    Platform::Ref<Platform::Image> image;
    Platform::OptionalRef<Platform::Text> text;
    COMPONENT(CMenuDescriptionsItemAnimatedPart, Platform::Component, image, text)

    Platform::Tween sequence;
    bool isActive = false;
};

/// One step of a layout: a picture, perhaps on a background, its text, and the arrow to the next step.
class CMenuDescriptionsItem : public Platform::Component {
public:
    static constexpr float popSeconds = 0.4f;
    /// How much of the previous pop-in the next one overlaps.
    static constexpr float overlapSeconds = 0.2f;
    static constexpr float textOverlapSeconds = 0.3f;
    /// How far a picture may stand out of its step, on each axis.
    static constexpr float pictureOverhang = 10;

    /// The step's sound plays through `audio`; without, it is silent.
    void Init(CAudioController* audio);
    void Set(const SDescriptionItem& data);
    void SetImage(const SDescriptionItem& data);
    void SetText(const std::string& key);
    static void SetScale(Platform::RectTransform* rect, float scale);
    void SetEnableCanvas(bool state);
    /// Appends this step's pop-in to the layout's shared sequence.
    void Tween(const Platform::Sequence& sequence);
    static void InsertSequenceScaleTween(const Platform::Sequence& sequence, Platform::RectTransform* rect,
                                         float endValue, float duration, float atPosition);

    CMenuDescriptionsItemAnimatedPart* AnimatedPart() const { return animatedPart.Get(); }
    Platform::Image& Picture() const { return *image; }
    bool IsShown() const;

private:
    void PlaySound();

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Image> image;
    Platform::OptionalRef<Platform::Image> bgImage;
    Platform::Ref<Platform::Text> text;
    Platform::OptionalRef<CMenuDescriptionsItemAnimatedPart> animatedPart;
    Platform::OptionalRef<Platform::RectTransform> itemHolder;
    Platform::OptionalRef<Platform::RectTransform> arrow;
    Platform::OptionalRef<Platform::RectTransform> textHolder;
    EAudioSound sound = EAudioSound::None;
    COMPONENT(CMenuDescriptionsItem, Platform::Component, canvasGroup, image, bgImage, text, animatedPart, itemHolder,
              arrow, textHolder, sound)

    Platform::RectTransform* rectTransform = nullptr;
    CAudioController* audioController = nullptr;
};

/// The hint, once every step is in, that a tap closes the overlay.
class CMenuDescriptionsTweenClickAnywhereText : public Platform::Component,
                                                public OrvelEngine::IMenuPartInit,
                                                public OrvelEngine::IMenuPartOpenStart,
                                                public OrvelEngine::IMenuPartCloseStart {
public:
    static constexpr float growSeconds = 0.3f;
    static constexpr Platform::Vec3 pulse{0.2f, 0.2f, 0};
    static constexpr float pulseSeconds = 0.8f;
    static constexpr int pulses = 999;

    void InitMenuPart() override;
    void OnMenuOpenStart() override { SetActive(false); }
    void OnMenuCloseStart() override;
    void Pulse();
    void SetActive(bool state);

    bool IsPulsing() const { return sequence.IsActive(); }

private:
    COMPONENT(CMenuDescriptionsTweenClickAnywhereText, Platform::Component)

    Platform::Node* gObj = nullptr;
    Platform::RectTransform* rectTransform = nullptr;
    Platform::Text* text = nullptr;
    Platform::Tween sequence;
};

/// A layout of the steps, for the topics of one loop type.
class CMenuDescriptionsTemplateBase : public Platform::Component {
public:
    virtual void Init(CMenuDescriptions& parentMenuController);
    /// Fills the steps from the active topic's record, one entry each.
    virtual void SetTemplates();
    /// On shows the layout with the active topic.
    void SetActive(bool state);
    void SetEnableCanvas(bool state);

    EDescriptionLoopType DescriptionType() const { return descriptionType; }
    /// The steps that the active topic filled, in order.
    std::vector<CMenuDescriptionsItem*> Templates() const;
    CMenuDescriptionsTweenClickAnywhereText* ClickAnywhereText() const { return clickAnywhereText.Get(); }

private:
    EDescriptionLoopType descriptionType = EDescriptionLoopType::ThreeColumn;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    std::vector<Platform::Ref<CMenuDescriptionsItem>> templates;
    Platform::OptionalRef<CMenuDescriptionsTweenClickAnywhereText> clickAnywhereText;
    COMPONENT(CMenuDescriptionsTemplateBase, Platform::Component, descriptionType, canvasGroup, templates,
              clickAnywhereText)

    CMenuDescriptions* parentMenuController = nullptr;
    size_t filled = 0;
};

/// Three steps side by side.
class CThreeColumnDescription final : public CMenuDescriptionsTemplateBase {
    COMPONENT(CThreeColumnDescription, CMenuDescriptionsTemplateBase)
};

/// Three steps in a ring of arrows.
class CThreeArrowLoopDescription final : public CMenuDescriptionsTemplateBase {
    COMPONENT(CThreeArrowLoopDescription, CMenuDescriptionsTemplateBase)
};

/// Four steps in a ring of arrows.
class CFourArrowLoopDescription final : public CMenuDescriptionsTemplateBase {
    COMPONENT(CFourArrowLoopDescription, CMenuDescriptionsTemplateBase)
};

/// Plays the steps of the active layout in turn.
class CMenuDescriptionsTweenController : public Platform::Component, public OrvelEngine::IMenuPartCloseStart {
public:
    void Init(CMenuDescriptions& menu) { parentMenu = &menu; }
    void PlayTween();
    void OnMenuCloseStart() override;

    bool IsLoopAnimationInProgress() const { return loopSequence.IsActive(); }

private:
    COMPONENT(CMenuDescriptionsTweenController, Platform::Component)

    CMenuDescriptions* parentMenu = nullptr;
    Platform::Sequence loopSequence;
};

class CMenuDescriptions final : public CMenuQuentaBase,
                                public CMenuDescriptionKeys,
                                public CMenuUnderlay::IUnderlayMenuDark {
public:
    void Construct(CInputController* input, CResources* resources, CAudioController* audio);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Descriptions); }
    /// Not while the steps still come in.
    bool CanBeClosedByEscape() const override;

    /// The global manager sets it just before the opening starts.
    void SetDescription(EMenuDescriptionId id) { ActiveDescriptionId = id; }
    EDescriptionLoopType ActiveDescriptionLoopType() const;
    /// Null, after the resources logged it, for a topic without a record.
    std::shared_ptr<CConfigMenuDescription> ActiveDescriptionCfg() const;
    CMenuDescriptionsTemplateBase* GetActiveDescriptionTemplate() const;
    /// The first layout for `type`; null, after logging, for none.
    CMenuDescriptionsTemplateBase* GetDescriptionLoopTemplate(EDescriptionLoopType type) const;
    void StartAnimatingActiveDescription();

    CAudioController* Audio() const { return audioController; }
    CMenuDescriptionsTweenController& TweenController() const { return *tweenController; }

    EMenuDescriptionId ActiveDescriptionId = EMenuDescriptionId::None;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;

private:
    void SetActivateDescription();
    void OnClick(EInputKeyState inputKeyState);

    std::vector<Platform::Ref<CMenuDescriptionsTemplateBase>> menuDescriptions;
    Platform::Ref<CMenuDescriptionsTweenController> tweenController;
    COMPONENT(CMenuDescriptions, CMenuQuentaBase, menuDescriptions, tweenController)

    Platform::OrderedMap<EMenuDescriptionId, EDescriptionLoopType> descriptionIdWithLoopType;
    CInputController* inputController = nullptr;
    CResources* resources = nullptr;
    CAudioController* audioController = nullptr;
    /// On from the end of the opening to the start of the closing.
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
