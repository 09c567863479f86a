/// Small pieces around buttons: a button whose action does not run again while it runs, an info button that explains
/// in a hint bubble, the press sound of a button or a tab, and a card's selection mark.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerEvents.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Brinmoor {

class CPlainTextHintBubble;

/// Marks a text whose content is not a translation key; the game itself never reads the mark.
class CSkipLocalizationValidation : public Platform::Component {
    COMPONENT(CSkipLocalizationValidation, Platform::Component)
};

/// Runs one action; a click that comes while that action still runs is ignored.
class COnClickActionButton : public Platform::Component {
public:
    void Init(Platform::Action onClick);
    void DoAction();
    Platform::Button& Button() const { return *button; }

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Button> button;
    COMPONENT(COnClickActionButton, Platform::Component, button)

    bool actionInProgress = false;
    Platform::Action onClickAction;
};

/// Shows its text in the hint bubble, above the point that it names.
class CSimpleInfoButton : public Platform::Component {
public:
    static constexpr float bubbleOffset = 25;

    void Init(CPlainTextHintBubble& bubble);
    void SetOptionalLocalizationParameters(std::vector<std::string> parameters) {
        optionalLocalizationParameters = std::move(parameters);
    }
    void SetLocalizationData(std::string key, std::vector<std::string> parameters);
    void ShowInfo();
    /// What the bubble shows: the translation with its parameters, or the plain text with `\n` as line breaks.
    std::string InfoText() const;

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Node> hintBubbleOrigin;
    std::string infoContent;
    bool useLocalization = true;
    COMPONENT(CSimpleInfoButton, Platform::Component, hintBubbleOrigin, infoContent, useLocalization)

    std::vector<std::string> optionalLocalizationParameters;
    Platform::Ref<Platform::Button> btn;
    CPlainTextHintBubble* hintBubble = nullptr;
};

/// The click or the tab sound, as the button is pressed, before the click is decided.
class CUiButtonSound : public Platform::Component, public Platform::IPointerDownHandler {
public:
    void OnPointerDown(Platform::PointerEvent& event) override;

private:
    bool useTabButtonSound = false;
    COMPONENT(CUiButtonSound, Platform::Component, useTabButtonSound)
};

/// A card's selection mark: its outline, or the two corner hooks instead.
struct COutlineOrHooks {
    void Show(bool outlineShouldBeSeen) const;

    Platform::Ref<Platform::Image> outline;
    Platform::Ref<Platform::Image> hookLeft;
    Platform::Ref<Platform::Image> hookRight;
    FIELDS(outline, hookLeft, hookRight)
};

}  // namespace Brinmoor
