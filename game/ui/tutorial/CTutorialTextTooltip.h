/// The tutorial's text tooltips: a bubble with an arrow beside an element, its text in capitals and underlined, shown
/// letter by letter, perhaps spoken by the narrator, hidden while the caller's condition says so. A pool on the
/// tutorial's overlay canvas, which also carries the hand, hands them out; each step clears them all when it moves on.
///
///     pool.AddTextTooltip({"Tutorial.TapHere", true, {0, 120}, {0, 40}, 180}, button, 0.5f);
#pragma once

#include "engine/core/CSimplePool.h"
#include "game/ui/tutorial/CTutorialCommentatorVoice.h"
#include "platform/base/Callback.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvelEngine {
class CGradualTextEffect;
}

namespace Platform {
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CTutorialHand;

/// One bar under a line of the tooltip's text.
class CTutorialTextTooltipUnderline : public Platform::Component, public OrvelEngine::ISimplePoolable {
public:
    void Enable() override { Owner().SetActive(true); }
    void Disable(Platform::Action onComplete) override {
        Owner().SetActive(false);
        onComplete();
    }

private:
    COMPONENT(CTutorialTextTooltipUnderline, Platform::Component)
};

class CTutorialTextTooltip : public Platform::Component {
public:
    static constexpr float firstLineHeight = 75;
    static constexpr float lineHeight = 59;
    static constexpr float fadeInSeconds = 0.4f;
    static constexpr int preparedUnderlines = 1;

    struct STutorialTooltipData {
        /// A key, or the text itself; empty shows the arrow alone.
        std::string textContent;
        bool isLocalized = true;
        Platform::Vec2 tooltipOffset{0};
        Platform::Vec2 arrowOffset{0};
        float arrowRotation = 0;
        /// Spoken as the tooltip shows, when the narrator may speak.
        ETutorialVoice voiceId = ETutorialVoice::None;
        /// The offsets count from the middle of the target's rectangle, not from its pivot: for a target that
        /// stands by an edge, such as a card of a strip.
        bool fromTargetsMiddle = false;
    };

    void PoolInit();
    void ShowAt(STutorialTooltipData data, Platform::RectTransform& target, float delay,
                std::function<bool()> shouldBeVisible);
    /// Fades out unless `doAnimation` is false, then calls `onComplete`.
    void Disable(Platform::Action onComplete, bool doAnimation = true);

    float Alpha() const;
    const std::string& ShownText() const;
    /// The caption's box, which holds the text.
    const Platform::RectTransform& Bubble() const;
    /// The arrow at its target.
    const Platform::RectTransform& Pointer() const;
    /// The bars under the lines of the text shown now.
    const std::vector<CTutorialTextTooltipUnderline*>& Underlines() const { return underLinesPool->UsedItems(); }

private:
    void OnUpdate() override;
    void OnDestroy() override { shouldBeVisible = nullptr; }
    /// Within the tooltips' overlay, as far as the bubble fits in it; `target` in the world.
    static void KeepOnScreen(Platform::RectTransform& bubble, Platform::Vec2 target);
    /// The point of the target that the offsets count from.
    Platform::Vec3 TargetPoint() const;
    Platform::Routine Show(float delay);
    void LayOutText(const std::string& text);

    Platform::Ref<Platform::Text> text;
    Platform::OptionalRef<OrvelEngine::CGradualTextEffect> textEffect;
    Platform::Ref<Platform::Node> textHolderGraphics;
    Platform::Ref<Platform::Node> arrow;
    Platform::Ref<CTutorialTextTooltipUnderline> underlineTemplate;
    std::shared_ptr<CTutorialCommentatorVoice> commentatorVoice;
    COMPONENT(CTutorialTextTooltip, Platform::Component, text, textEffect, textHolderGraphics, arrow, underlineTemplate,
              commentatorVoice)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Ref<Platform::RectTransform> targetRect;
    STutorialTooltipData lastTooltipData;
    std::function<bool()> shouldBeVisible;
    Platform::RoutineHandle pendingShow;
    std::optional<OrvelEngine::CSimplePool<CTutorialTextTooltipUnderline>> underLinesPool;
};

class CTutorialTextTooltipsPoolBase : public Platform::Component, public Platform::IInitializable {
public:
    static constexpr int preparedTooltips = 2;

    void Initialize() override;
    CTutorialTextTooltip& AddTextTooltip(CTutorialTextTooltip::STutorialTooltipData tooltip,
                                         Platform::RectTransform& rect, float delay,
                                         std::function<bool()> shouldBeVisible = {});
    void AddHandTooltip(Platform::Vec3 origin, Platform::Vec3 target, float delay);
    void ClearTooltip(CTutorialTextTooltip& tooltip, bool doAnimation);
    void ClearAllTooltips();
    void SetActive(bool state);

    bool IsActive() const { return !inUse.empty(); }
    bool IsTutorialHandActive() const;

private:
    CTutorialTextTooltip& Take();
    void Free(CTutorialTextTooltip& tooltip);

    Platform::Ref<CTutorialTextTooltip> textTooltipTemplate;
    Platform::OptionalRef<CTutorialHand> tutorialHand;
    COMPONENT(CTutorialTextTooltipsPoolBase, Platform::Component, textTooltipTemplate, tutorialHand)

    std::vector<CTutorialTextTooltip*> free;
    std::vector<CTutorialTextTooltip*> inUse;
    Platform::Canvas* canvas = nullptr;
};

/// The pool that every tutorial's controller is given.
class CTutorialTextTooltipsPool final : public CTutorialTextTooltipsPoolBase {
    COMPONENT(CTutorialTextTooltipsPool, CTutorialTextTooltipsPoolBase)
};

/// The second pool, on a canvas of its own, with which the world points at the dispatchers' button.
class CTutorialTextTooltipsPoolForDispatchersButton final : public CTutorialTextTooltipsPoolBase {
    COMPONENT(CTutorialTextTooltipsPoolForDispatchersButton, CTutorialTextTooltipsPoolBase)
};

}  // namespace Brinmoor
