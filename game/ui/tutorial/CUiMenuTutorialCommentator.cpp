/*
 * Runs the narrator's speech bubble and the menu around it. SetText stores the action for the next
 * tap, starts the figure talking, opens the bubble and plays the voice; the bubble waits, reveals
 * its text by characters, then pulses the tap hint and raises OnTextAnimationCompleted, which
 * stops the talking. Continue is ignored until that reveal is over, then silences the voice and
 * runs the stored action once. The HUD's buttons are held from the menu's opening until it starts
 * to close.
 */
#include "game/ui/tutorial/CUiMenuTutorialCommentator.h"

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "platform/motion/Clip.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiIngameTutorialTooltip)
DEFINE_COMPONENT(CUiMenuTutorialCommentator)

namespace {

using OrvelEngine::TextOrKey;

/// The first `count` characters of a UTF-8 text, never cutting one in two.
std::string_view Prefix(std::string_view text, size_t count) {
    // Steps over one lead byte, then over the continuation bytes, whose top two bits are 10. In
    // "aéb" the é takes two bytes, so a count of 2 gives three bytes. A count past the end gives
    // the whole text.
    size_t at = 0;
    for (size_t characters = 0; at < text.size() && characters < count; ++characters)
        do
            ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return text.substr(0, at);
}

}  // namespace

// The bubble.

void CUiIngameTutorialTooltip::Init() {
    // Kept before SetActive runs, which places the bubble relative to it; working from the current
    // position instead would add bottomOffset again with each line.
    defaultAnchoredPosition = Platform::RectTransform::Of(Owner()).AnchoredPosition();
    // A bubble that already has a key is left open.
    if (currentLangKey.empty())
        SetActive(false, {}, FULL_OPEN_ANIM, ETutorialBubblePosition::Top, 0.4f);
}

void CUiIngameTutorialTooltip::SetActive(bool state, const std::string& langKey, const std::string& clip,
                                         ETutorialBubblePosition bubbleType, float showTextDelay) {
    const float offset = bubbleType == ETutorialBubblePosition::Bottom ? bottomOffset : 0;
    Platform::RectTransform::Of(Owner()).SetAnchoredPosition(defaultAnchoredPosition + Platform::Vec2(0, offset));
    if (sidePin)
        sidePin->SetActive(bubbleType == ETutorialBubblePosition::Top);
    if (topPin)
        topPin->SetActive(bubbleType == ETutorialBubblePosition::Bottom);
    currentLangKey = langKey;
    Owner().SetActive(state);
    if (!state)
        return;
    // The last line's hint may be pulsing or still waiting to fade in; both tweens are ended so
    // that it does not show during the new text.
    if (tapAnywhereText) {
        tapAnywhereTweenSequence.Kill();
        Platform::Tweens::Kill(*tapAnywhereText);
        tapAnywhereText->SetAlpha(0);
    }
    PlayClip(clip);
    // A reveal still under way would write its old text over the new one. Stopped midway it cannot
    // clear `revealing` itself, hence the reset below.
    pendingReveal.Stop();
    text->SetText("");
    revealing = false;
    pendingReveal = Start(Reveal(showTextDelay, TextOrKey(langKey)));
}

void CUiIngameTutorialTooltip::PlayClip(const std::string& clip) {
    if (!anim)
        return;
    // A name the player does not hold plays nothing, and empty entries are passed over.
    for (const std::shared_ptr<Platform::Clip>& known : anim->clips)
        if (known && known->name == clip)
            anim->Play(clip, 0);
}

void CUiIngameTutorialTooltip::Close() {
    PlayClip(CLOSE_ANIM);
}

void CUiIngameTutorialTooltip::OnMenuCloseEnd() {
    tapAnywhereTweenSequence.Kill();
    // Its delayed fade-in too, or the hint would come up over a closed menu.
    if (tapAnywhereText)
        Platform::Tweens::Kill(*tapAnywhereText);
}

// The text is taken by value, because the routine goes on after the caller's string may be gone.
Platform::Routine CUiIngameTutorialTooltip::Reveal(float delay, std::string full) {
    co_await Platform::WaitSeconds(delay);
    revealing = true;
    float shown = 0;
    // `shown` keeps the fraction between frames. At 45 characters a second and 60 frames a second
    // it grows by 0.75, giving 0, 1, 2 and 3 characters after one to four frames. An empty text
    // skips the loop and completes right after the delay.
    while (Prefix(full, static_cast<size_t>(shown)).size() < full.size()) {
        text->SetText(Prefix(full, static_cast<size_t>(shown)));
        co_await Platform::NextFrame();
        shown += charactersPerSecond * Platform::Time::Delta();
    }
    text->SetText(full);
    // Both marks are cleared before OnRevealed, so its listeners already find
    // IsTextAnimationRunning() false.
    revealing = false;
    pendingReveal = {};
    OnRevealed();
}

void CUiIngameTutorialTooltip::OnRevealed() {
    if (tapAnywhereText) {
        Platform::CanvasGroup& hint = *tapAnywhereText;
        // The hint fades in after two seconds, while the pulse below runs from the start, 1.3
        // seconds a round.
        Platform::Tweens::FadeTo(hint, 1, 0.15f).SetDelay(2);
        hint.Owner().SetLocalScale(Platform::Vec3(1));
        // This loops without end, so the handle is kept for SetActive and OnMenuCloseEnd to kill
        // it.
        tapAnywhereTweenSequence = Platform::Sequence(*this)
                                       .Append(Platform::Tweens::Scale(hint.Owner(), Platform::Vec3(1.2f), 0.65f))
                                       .Append(Platform::Tweens::Scale(hint.Owner(), Platform::Vec3(1), 0.65f))
                                       .SetLoops(Platform::forever);
    }
    OnTextAnimationCompleted.Invoke();
}

bool CUiIngameTutorialTooltip::IsTextAnimationRunning() const {
    // The developers' switch lets a tap go on while the text has yet to begin.
    const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
    // `pendingReveal` also covers the wait before the first letter, when `revealing` is still
    // false.
    return revealing || (pendingReveal.IsRunning() && !(debug && debug->SkipVuzirOnClick));
}

const std::string& CUiIngameTutorialTooltip::ShownText() const {
    return text->GetText();
}

// The menu.

OrvelEngine::CMenuBase& CUiMenuTutorialCommentator::Init(OrvelEngine::CMenuManagerBase& owner) {
    tooltipBubble->Init();
    tooltipBubble->OnTextAnimationCompleted.AddListener(this, &CUiMenuTutorialCommentator::OnTextAnimationCompleted);
    if (continueButton)
        continueButton->Clicked.Add(this, &CUiMenuTutorialCommentator::button_Continue);
    RefreshLanguage();
    return CMenuQuentaBase::Init(owner);
}

void CUiMenuTutorialCommentator::RefreshLanguage() {
    // With no voice or no running game there is nothing to set up, and the menu works on without
    // speech settings.
    if (!commentatorVoice || CBaseGame::IsNull())
        return;
    CBaseGame& game = *CBaseGame::Instance();
    commentatorVoice->Construct(game.AudioController(), game.RemoteConfig(), game.Settings().Others);
    commentatorVoice->Init(game.Settings().Others.language);
}

void CUiMenuTutorialCommentator::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    // While the narrator talks the HUD's buttons open nothing under it; the rest of the screen stays as the step
    // leaves it, such as the sign-in of a player who has played before, or the map's way into the city.
    if (hudButtons)
        hudButtons->HoldButtons(hudLock);
    if (commentatorRenderer) {
        commentatorRenderer->SetAnimaModel(EAnimaModelId::Vuzir);
        commentatorRenderer->SetActive(true);
    }
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::VuzirPop);
    // With no renderer the source is given null, the same as on closing.
    if (commentatorRenderSource)
        commentatorRenderSource->Init(commentatorRenderer ? commentatorRenderer->RenderTexture() : nullptr);
}

void CUiMenuTutorialCommentator::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    // What the next step frames on the HUD takes taps as soon as the narrator goes.
    ReleaseHud();
    tooltipBubble->Close();
}

void CUiMenuTutorialCommentator::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    ReleaseHud();
    tooltipBubble->OnMenuCloseEnd();
    // The figure is switched off only now, so that it is still drawn while the menu closes.
    if (commentatorRenderer)
        commentatorRenderer->SetActive(false);
    if (commentatorRenderSource)
        commentatorRenderSource->Init(nullptr);
}

void CUiMenuTutorialCommentator::SetText(const std::string& langKey, ETutorialBubblePosition bubbleType,
                                         Platform::Action onClick, ETutorialVoice soundId) {
    // Replaces an action not yet used, so a tap runs only the latest line's.
    actionOnNextClick = std::move(onClick);
    if (commentatorRenderer)
        commentatorRenderer->SetTalking(true);
    tooltipBubble->SetActive(true, langKey, CUiIngameTutorialTooltip::FULL_OPEN_ANIM, bubbleType, 0.4f);
    if (commentatorVoice)
        commentatorVoice->PlayVoice(soundId);
}

void CUiMenuTutorialCommentator::OnTextAnimationCompleted() {
    if (commentatorRenderer)
        commentatorRenderer->SetTalking(false);
}

void CUiMenuTutorialCommentator::button_Continue() {
    // The early return leaves the action stored, so a later tap can still run it.
    if (tooltipBubble->IsTextAnimationRunning())
        return;
    if (commentatorVoice)
        commentatorVoice->StopCurrentVoice();
    // The action is taken out before it runs, because it may call SetText and store the next one;
    // clearing afterwards would wipe that. A second tap finds nothing to run.
    if (Platform::Action action = std::exchange(actionOnNextClick, nullptr))
        action();
}

void CUiMenuTutorialCommentator::ReleaseHud() {
    // Closing calls this at its start and end, and destruction once more, so a single hold may be
    // released several times.
    if (hudButtons)
        hudButtons->ReleaseButtons(hudLock);
}

void CUiMenuTutorialCommentator::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    // A menu destroyed while open gets no closing calls, and the HUD's buttons would stay held.
    ReleaseHud();
    actionOnNextClick = nullptr;
    if (tooltipBubble)
        tooltipBubble->OnTextAnimationCompleted.RemoveListenersOf(*this);
    if (continueButton)
        continueButton->Clicked.Remove({this, &CUiMenuTutorialCommentator::button_Continue});
}

}  // namespace Brinmoor
