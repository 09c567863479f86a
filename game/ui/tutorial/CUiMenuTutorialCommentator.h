/// The tutorial's narrator: a character drawn beside a speech bubble whose text appears letter by letter. The player
/// reads, may hear the line spoken, and taps Continue, which runs the step's next action; a tap while the text still
/// appears does nothing. There are two of these menus, with the figure on either side; the back key closes neither.
///
///     commentator->SetText("Tutorial.GoForCoal1", ETutorialBubblePosition::Top, {this, &CPhase::Next},
///                          ETutorialVoice::Tutorial_GoForCoal1);
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/camera/CInputLock.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/IHudButtonsHold.h"
#include "game/ui/tutorial/CTutorialCommentatorVoice.h"
#include "platform/base/Callback.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"

namespace Platform {
class Button;
class CanvasGroup;
class ClipPlayer;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAnimaRenderer;
class CTutorialCommentatorRenderSource;

ENUM(ETutorialBubblePosition, Top = 0, Bottom = 1);

/// The speech bubble: it opens, lets its text appear, then pulses a hint to tap.
class CUiIngameTutorialTooltip : public Platform::Component {
public:
    static inline const std::string FULL_OPEN_ANIM = "IngameTutorialTooltip_Start";
    static inline const std::string CLOSE_ANIM = "IngameTutorialTooltip_Close";
    static inline const std::string TEXT_CHANGE_ANIM = "IngameTutorialTooltip_TextShow";
    static constexpr float bottomOffset = -350;

    void Init();
    void SetActive(bool state, const std::string& langKey, const std::string& clip, ETutorialBubblePosition bubbleType,
                   float showTextDelay);
    void Close();
    /// Once the menu has closed: the tap-anywhere hint stops pulsing.
    void OnMenuCloseEnd();
    bool IsTextAnimationRunning() const;
    const std::string& ShownText() const;

    /// When the whole text shows.
    OrvelEngine::CEvent<> OnTextAnimationCompleted;

private:
    void OnDestroy() override { OnTextAnimationCompleted.RemoveAllListeners(); }
    void PlayClip(const std::string& clip);
    Platform::Routine Reveal(float delay, std::string text);
    void OnRevealed();

    Platform::OptionalRef<Platform::ClipPlayer> anim;
    Platform::Ref<Platform::Text> text;
    Platform::OptionalRef<Platform::CanvasGroup> tapAnywhereText;
    Platform::OptionalRef<Platform::Node> sidePin;
    Platform::OptionalRef<Platform::Node> topPin;
    float charactersPerSecond = 45;
    COMPONENT(CUiIngameTutorialTooltip, Platform::Component, anim, text, tapAnywhereText, sidePin, topPin,
              charactersPerSecond)

    std::string currentLangKey;
    Platform::Vec2 defaultAnchoredPosition{0};
    Platform::RoutineHandle pendingReveal;
    bool revealing = false;
    Platform::Tween tapAnywhereTweenSequence;
};

class CUiMenuTutorialCommentator final : public CMenuQuentaBase {
public:
    /// Without the HUD, as in the gallery, nothing is held while the narrator talks.
    void Construct(CAnimaRenderer* renderer, IHudButtonsHold* hud) {
        commentatorRenderer = renderer;
        hudButtons = hud;
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return menuId; }
    bool CanBeClosedByEscape() const override { return false; }

    /// `onClick` is Continue's one action; `soundId` is spoken when the voice may be.
    void SetText(const std::string& langKey, ETutorialBubblePosition bubbleType, Platform::Action onClick,
                 ETutorialVoice soundId = ETutorialVoice::None);
    void button_Continue();
    /// Chooses the voice's set from the UI language of now; only `Init` calls it.
    void RefreshLanguage();

    CUiIngameTutorialTooltip& TooltipBubble() const { return *tooltipBubble; }
    const std::shared_ptr<CTutorialCommentatorVoice>& CommentatorVoice() const { return commentatorVoice; }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void OnTextAnimationCompleted();
    void ReleaseHud();

    int menuId = 22;
    Platform::Ref<CUiIngameTutorialTooltip> tooltipBubble;
    Platform::OptionalRef<CTutorialCommentatorRenderSource> commentatorRenderSource;
    Platform::OptionalRef<Platform::Button> continueButton;
    std::shared_ptr<CTutorialCommentatorVoice> commentatorVoice;
    COMPONENT(CUiMenuTutorialCommentator, CMenuQuentaBase, menuId, tooltipBubble, commentatorRenderSource,
              continueButton, commentatorVoice)

    Platform::Action actionOnNextClick;
    CAnimaRenderer* commentatorRenderer = nullptr;
    /// The HUD's, which may go with its scene before this menu does.
    Platform::Ref<IHudButtonsHold> hudButtons;
    CInputLock hudLock{"TutorialCommentator"};
};

}  // namespace Brinmoor
