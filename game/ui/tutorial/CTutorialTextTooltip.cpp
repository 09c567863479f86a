/*
 * Takes tutorial tooltips from a pool, places them beside UI elements and fades them in and out.
 * AddTextTooltip hands a pooled tooltip its request through ShowAt, which blanks it and starts the
 * Show routine; after the delay Show sets up arrow, voice and text and begins the fade-in. While
 * the tooltip has any alpha, OnUpdate keeps its parts at the target, and between fades the
 * caller's condition sets the alpha. ClearTooltip ends it through Disable, whose callback returns
 * it to the free list. PoolInit must come before ShowAt, as it sets the canvas group and the pool
 * of bars.
 */
#include "game/ui/tutorial/CTutorialTextTooltip.h"

#include "engine/render/CGradualTextEffect.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CObjectList.h"
#include "game/ui/tutorial/CTutorialHand.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialTextTooltipUnderline)
DEFINE_COMPONENT(CTutorialTextTooltip)
DEFINE_COMPONENT(CTutorialTextTooltipsPool)
DEFINE_COMPONENT(CTutorialTextTooltipsPoolForDispatchersButton)

SCENE_OBJECT(Base, CTutorialTextTooltipsPool);
SCENE_OBJECT(Base, CTutorialTextTooltipsPoolForDispatchersButton);

// The tooltip.

void CTutorialTextTooltip::PoolInit() {
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
    underLinesPool.emplace(*underlineTemplate, preparedUnderlines);
}

float CTutorialTextTooltip::Alpha() const {
    // Reads as fully transparent until PoolInit has found the group.
    return canvasGroup ? canvasGroup->Alpha() : 0;
}

const Platform::RectTransform& CTutorialTextTooltip::Bubble() const {
    return Platform::RectTransform::Of(*textHolderGraphics);
}

const Platform::RectTransform& CTutorialTextTooltip::Pointer() const {
    return Platform::RectTransform::Of(*arrow);
}

const std::string& CTutorialTextTooltip::ShownText() const {
    return text->GetText();
}

void CTutorialTextTooltip::ShowAt(STutorialTooltipData data, Platform::RectTransform& target, float delay,
                                  std::function<bool()> visible) {
    targetRect = target;
    lastTooltipData = std::move(data);
    shouldBeVisible = std::move(visible);
    // Both parts stay off and the alpha at 0 through the delay, so a reused tooltip shows nothing
    // of its last text.
    textHolderGraphics->SetActive(false);
    arrow->SetActive(false);
    canvasGroup->SetAlpha(0);
    // A show still waiting out its delay is dropped, or two routines would work on the same data.
    pendingShow.Stop();
    pendingShow = Start(Show(delay));
}

Platform::Routine CTutorialTextTooltip::Show(float delay) {
    co_await Platform::WaitSeconds(delay);
    arrow->SetActive(true);
    if (lastTooltipData.voiceId != ETutorialVoice::None && commentatorVoice)
        commentatorVoice->PlayVoice(lastTooltipData.voiceId);
    arrow->SetLocalEuler(Platform::Vec3(0, 0, lastTooltipData.arrowRotation));
    // Without text the bubble stays off, as ShowAt left it, and the arrow appears alone.
    if (!lastTooltipData.textContent.empty()) {
        textHolderGraphics->SetActive(true);
        const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
        const std::string& content = lastTooltipData.textContent;
        // A key with no translation is shown as it stands. Capitals are made before the layout,
        // because they change where lines break.
        const std::string shown =
            lastTooltipData.isLocalized && translation ? translation->GetText(content).value_or(content) : content;
        LayOutText(Platform::Unicode::ToUpper(shown));
    }
    Platform::Tweens::Kill(*canvasGroup);
    canvasGroup->SetAlpha(0);
    Platform::Tweens::FadeTo(*canvasGroup, 1, fadeInSeconds);
    // An empty handle tells OnUpdate that no show is pending, so the visibility condition may take
    // over once the fade ends.
    pendingShow = {};
}

void CTutorialTextTooltip::LayOutText(const std::string& final) {
    // The bars of the last text go back first; otherwise they would stay among Underlines() beside
    // the new ones.
    underLinesPool->ReturnAllRunningInstances();
    text->SetText(final);
    // Each line that holds a character gets its bar, behind the text; the bubble is at least two lines tall. The
    // margins are the text's insets within the bubble, left, top, right and bottom.
    const Platform::RectTransform& textRect = Platform::RectTransform::Of(text->Owner());
    const Platform::Vec4 margins(textRect.OffsetMin().x, -textRect.OffsetMax().y, -textRect.OffsetMax().x,
                                 textRect.OffsetMin().y);
    // A line whose last character comes before its first, say first 5 and last 4, is empty and
    // gets no bar.
    const int lines = static_cast<int>(std::ranges::count_if(text->Layout().lines, [](const Platform::TextLine& line) {
        return line.lastCharacter >= line.firstCharacter;
    }));
    // Bars start firstLineHeight down and step by lineHeight: margins aside, three lines put them
    // 75, 134 and 193 below the anchor.
    for (int n = 1; n <= lines; ++n) {
        CTutorialTextTooltipUnderline& line = *underLinesPool->Get().item;
        Platform::RectTransform::Of(line.Owner())
            .SetAnchoredPosition({0, -(lineHeight * static_cast<float>(n - 1) + margins.z + firstLineHeight)});
        line.Owner().SetSiblingIndex(0);
    }
    Platform::RectTransform& bubble = Platform::RectTransform::Of(*textHolderGraphics);
    bubble.SetSize(1, margins.w + margins.z + lineHeight * static_cast<float>(std::max(2, lines)));
    // The effect starts only after the whole text has been measured, so bars and bubble have their
    // final size while the letters are still appearing.
    if (textEffect) {
        textEffect->SetText(final, false);
        textEffect->DoPlayAnim();
    }
}

void CTutorialTextTooltip::KeepOnScreen(Platform::RectTransform& bubble, Platform::Vec2 target) {
    // A target near the screen's edge would push its caption off it. The caption goes over to the target's other side
    // where it fits there, so that it does not come to cover the target, and otherwise slides back in; the arrow
    // stays.
    const Platform::RectTransform* holder = bubble.ParentTransform();
    const Platform::RectTransform* overlay = holder ? holder->ParentTransform() : nullptr;
    if (!overlay)
        return;
    // The smallest upright rectangle around the four corners, so the comparisons below also hold
    // for a rotated or flipped transform.
    const auto bounds = [](const std::array<Platform::Vec3, 4>& corners) {
        Platform::Vec2 min(corners[0]), max(corners[0]);
        for (const Platform::Vec3& corner : corners) {
            min = glm::min(min, Platform::Vec2(corner));
            max = glm::max(max, Platform::Vec2(corner));
        }
        return Platform::Rect::FromCorners(min, max);
    };
    const Platform::Rect area = bounds(overlay->WorldCorners());
    const Platform::Rect box = bounds(bubble.WorldCorners());
    Platform::Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        const bool inside = box.Min()[axis] >= area.Min()[axis] && box.Max()[axis] <= area.Max()[axis];
        // Each axis is judged alone. One on which the box is larger than the overlay is left as it
        // is, since no shift could fit it.
        if (inside || box.size[axis] > area.size[axis])
            continue;
        // Mirrors the box through the target. With an overlay of 0 to 1000, a box of 900 to 1100
        // and the target at 950, this is 2 * (950 - 1000) = -100, and 800 to 1000 fits. With the
        // target at 990 it is -20, which still ends at 1080, so the box slides back by 1000 - 1100
        // = -100 instead.
        const float across = 2 * (target[axis] - box.Center()[axis]);
        if (box.Min()[axis] + across >= area.Min()[axis] && box.Max()[axis] + across <= area.Max()[axis])
            shift[axis] = across;
        else if (box.Min()[axis] < area.Min()[axis])
            shift[axis] = area.Min()[axis] - box.Min()[axis];
        else
            shift[axis] = area.Max()[axis] - box.Max()[axis];
    }
    // A bubble with no extent would make the division below meaningless.
    const Platform::Vec2 size = bubble.Size();
    if (shift == Platform::Vec2(0) || size.x <= 0 || size.y <= 0)
        return;
    // The shift is in world units, the anchored position in the bubble's own. A bubble 100 wide
    // that covers 200 in the world has a ratio of 2, so a shift of -100 becomes -50.
    bubble.SetAnchoredPosition(bubble.AnchoredPosition() + shift / (box.size / size));
}

Platform::Vec3 CTutorialTextTooltip::TargetPoint() const {
    if (!lastTooltipData.fromTargetsMiddle)
        return targetRect->Owner().Position();
    const std::array<Platform::Vec3, 4> corners = targetRect->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so halfway between them is the middle, wherever the
    // pivot is.
    return (corners[0] + corners[2]) * 0.5f;
}

void CTutorialTextTooltip::OnUpdate() {
    if (canvasGroup->Alpha() > 0 && targetRect) {
        const Platform::Vec3 at = TargetPoint();
        // Setting the position afresh each frame undoes the last frame's offset and shift; without
        // it the offsets added below would pile up.
        for (Platform::Node* part : {textHolderGraphics.Get(), arrow.Get()})
            part->SetPosition(at);
        Platform::RectTransform& bubble = Platform::RectTransform::Of(*textHolderGraphics);
        bubble.SetAnchoredPosition(bubble.AnchoredPosition() + lastTooltipData.tooltipOffset);
        Platform::RectTransform& pointer = Platform::RectTransform::Of(*arrow);
        pointer.SetAnchoredPosition(pointer.AnchoredPosition() + lastTooltipData.arrowOffset);
        KeepOnScreen(bubble, Platform::Vec2(at));
    }
    // The condition is asked only when no fade runs and no show is pending, or it would overwrite
    // the fade's alpha or reveal a tooltip still waiting out its delay. With no condition the
    // alpha stays where the fade left it.
    if (shouldBeVisible && !Platform::Tweens::IsTweening(*canvasGroup) && !pendingShow.IsRunning())
        canvasGroup->SetAlpha(shouldBeVisible() ? 1.0f : 0.0f);
}

void CTutorialTextTooltip::Disable(Platform::Action onComplete, bool doAnimation) {
    if (commentatorVoice)
        commentatorVoice->StopCurrentVoice();
    // Stopping the show and killing its fade keeps a late fade-in from bringing the tooltip back.
    pendingShow.Stop();
    pendingShow = {};
    Platform::Tweens::Kill(*canvasGroup);
    // On this path onComplete runs before Disable returns, so the pool has the tooltip back at
    // once.
    if (!doAnimation) {
        Owner().SetActive(false);
        onComplete();
        return;
    }
    // The time shrinks with the alpha left to lose: 0.15 seconds from full, 0.06 from an alpha of
    // 0.4.
    Platform::Tweens::FadeTo(*canvasGroup, 0, canvasGroup->Alpha() * 0.15f).OnComplete({this, [this, onComplete] {
                                                                                            Owner().SetActive(false);
                                                                                            onComplete();
                                                                                        }});
}

// The pool.

void CTutorialTextTooltipsPoolBase::Initialize() {
    for (int i = 0; i < preparedTooltips; ++i) {
        CTutorialTextTooltip& made = Platform::Instantiate(*textTooltipTemplate, textTooltipTemplate->Owner().Parent());
        made.PoolInit();
        made.Owner().SetActive(false);
        free.push_back(&made);
    }
    // The template is only copied from and never enters the free list, so it is switched off for
    // good.
    textTooltipTemplate->Owner().SetActive(false);
    canvas = Owner().Get<Platform::Canvas>();
    SetActive(false);
    if (tutorialHand)
        tutorialHand->Init();
}

CTutorialTextTooltip& CTutorialTextTooltipsPoolBase::Take() {
    CTutorialTextTooltip* tooltip = nullptr;
    // An empty free list makes the pool grow by one; the new tooltip joins the list when it is
    // freed.
    if (free.empty()) {
        tooltip = &Platform::Instantiate(*textTooltipTemplate, textTooltipTemplate->Owner().Parent());
        tooltip->PoolInit();
    } else {
        tooltip = free.front();
        free.erase(free.begin());
    }
    tooltip->Owner().SetActive(true);
    inUse.push_back(tooltip);
    return *tooltip;
}

void CTutorialTextTooltipsPoolBase::Free(CTutorialTextTooltip& tooltip) {
    std::erase(inUse, &tooltip);
    // A tooltip cleared twice may come back twice. Listed twice, it would be handed to two callers
    // at once.
    if (std::ranges::find(free, &tooltip) == free.end())
        free.push_back(&tooltip);
}

CTutorialTextTooltip& CTutorialTextTooltipsPoolBase::AddTextTooltip(CTutorialTextTooltip::STutorialTooltipData tooltip,
                                                                    Platform::RectTransform& rect, float delay,
                                                                    std::function<bool()> shouldBeVisible) {
    CTutorialTextTooltip& taken = Take();
    taken.ShowAt(std::move(tooltip), rect, delay, std::move(shouldBeVisible));
    SetActive(true);
    return taken;
}

void CTutorialTextTooltipsPoolBase::AddHandTooltip(Platform::Vec3 origin, Platform::Vec3 target, float delay) {
    if (tutorialHand)
        tutorialHand->ShowAt(origin, target, delay);
    // The hand is not counted in inUse, so IsActive() stays false when it is shown alone.
    SetActive(true);
}

void CTutorialTextTooltipsPoolBase::ClearTooltip(CTutorialTextTooltip& tooltip, bool doAnimation) {
    // Until the fade ends the tooltip stays in inUse, so it cannot be taken again halfway through.
    tooltip.Disable({this, [this, &tooltip] { Free(tooltip); }}, doAnimation);
}

void CTutorialTextTooltipsPoolBase::ClearAllTooltips() {
    SetActive(false);
    if (tutorialHand)
        tutorialHand->Release();
    // Walks a copy, because Free erases from inUse and would upset the loop.
    for (CTutorialTextTooltip* tooltip : std::vector(inUse))
        ClearTooltip(*tooltip, true);
    StopAllRoutines();
}

void CTutorialTextTooltipsPoolBase::SetActive(bool state) {
    if (canvas)
        canvas->SetEnabled(state);
}

bool CTutorialTextTooltipsPoolBase::IsTutorialHandActive() const {
    return tutorialHand && tutorialHand->IsActive;
}

}  // namespace Brinmoor
