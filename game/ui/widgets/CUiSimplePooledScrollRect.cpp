/*
 * Keeps a record's position and its bound view in step: SetPosition and the opening push a change
 * to the view, and a view bound later receives the position on binding. The opening record does
 * the same with its fade. Its two tweens write to the record itself, so the record must stay at
 * the same address while they run.
 */
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"

#include "platform/motion/Ease.h"
#include "platform/motion/Tweens.h"

namespace Brinmoor {

void CUiSimplePooledScrollRectData::Set(IUiSimplePoolObject* view) {
    ActualObject = view;
    RefreshPosition();
}

bool CUiSimplePooledScrollRectData::ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const {
    return min.x < Position.x && Position.x < max.x && min.y < Position.y && Position.y < max.y;
}

void CUiSimplePooledScrollRectData::RefreshPosition() {
    if (ActualObject)
        ActualObject->SetLocalPosition(Position);
}

void CUiSimplePooledScrollRectData::SetPosition(Platform::Vec3 position) {
    Position = position;
    RefreshPosition();
}

void CUiSimplePooledScrollRectData::SetAsUsed(IUiSimplePoolObject* view, ReturnAction action) {
    // Passing null for both the action and the view leaves Destroy with nothing to do.
    returnAction = std::move(action);
    Set(view);
}

void CUiSimplePooledScrollRectData::Destroy() {
    if (ActualObject && returnAction)
        returnAction(*ActualObject);
}

void CUiOpeningPooledScrollRectData::Set(IUiSimplePoolObject* view) {
    // A view from the pool may still show another record's fade, so this record's own is put on as
    // part of binding.
    CUiSimplePooledScrollRectData::Set(view);
    ApplyFade();
}

void CUiOpeningPooledScrollRectData::ApplyFade() {
    if (ActualObject)
        ShowFade(fade);
}

void CUiOpeningPooledScrollRectData::PrimeOpenAnimation() {
    fade = 0;
    ApplyFade();
}

void CUiOpeningPooledScrollRectData::RunOpenAnimation(const Platform::Tracked& owner, int index,
                                                      const SOpening& opening) {
    CancelOpenAnimation();  // a card still dropping lands first, so that its place is the resting one
    const float restingY = Position.y;
    const float raisedY = restingY + opening.drop;
    // Raised now, as the tween may still wait for its delay. The base visibility test reads
    // Position, so a repaint during the drop judges the raised place.
    Position.y = raisedY;
    RefreshPosition();
    fade = 0;
    ApplyFade();
    // With a stagger of 0.05 the card at index 4 waits 0.2 seconds.
    const float delay = static_cast<float>(index) * opening.stagger;
    dropTween = Platform::Tweens::Run(owner, opening.dropSeconds,
                                      [this, raisedY, restingY](float progress) {
                                          // The curve is applied here, over linear progress. From
                                          // 400 to a resting 300, an eased value of 0.25 gives
                                          // 375.
                                          Position.y = raisedY + (restingY - raisedY) *
                                                                     Platform::Eased(Platform::Ease::OutSine, progress);
                                          RefreshPosition();
                                      })
                    .SetDelay(delay)
                    .SetEase(Platform::Ease::Linear);
    fadeInTween = Platform::Tweens::Run(owner, opening.fadeSeconds,
                                        [this](float progress) {
                                            fade = progress;
                                            ApplyFade();
                                        })
                      .SetDelay(delay)
                      .SetEase(Platform::Ease::Linear);
}

void CUiOpeningPooledScrollRectData::CancelOpenAnimation() {
    // Completed before the handles are cleared, so that the last step puts Position back to its
    // resting value for the next run to read.
    dropTween.Complete();
    fadeInTween.Complete();
    dropTween = {};
    fadeInTween = {};
}

}  // namespace Brinmoor
