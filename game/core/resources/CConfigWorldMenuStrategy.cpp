/*
 * Slides a menu of the world map vertically by tweening the anchored position of the part that the
 * menu hands over through `IWorldSlidingMenu`. Opening stores that part and its closed position;
 * closing and both state checks work from the stored values. The states are read from where the
 * part is now, not from a flag set at a tween's end, so halfway through a slide the menu is
 * neither opened nor closed.
 */
#include "game/core/resources/CConfigWorldMenuStrategy.h"

#include "engine/ui/CMenuBase.h"
#include "platform/scene/AssetType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {
namespace {

IWorldSlidingMenu& SlidingMenuOf(OrvelEngine::CMenuBase& menu) {
    if (auto* const sliding = dynamic_cast<IWorldSlidingMenu*>(&menu))
        return *sliding;
    throw std::logic_error(fmt::format("The menu {} does not slide", menu.Owner().name));
}

}  // namespace

void CConfigWorldMenuStrategy::OnStartOpening(OrvelEngine::CMenuBase& menu) {
    CMenuStrategyBase::OnStartOpening(menu);
    IWorldSlidingMenu& sliding = SlidingMenuOf(menu);
    rectTransform = &sliding.MovableHolder();
    // A closed menu waits below the screen; a height given as positive would park it above, where it would block
    // touches and never count as closed.
    verticalTweenDistance = -std::abs(sliding.MenuHeight());
    // A tween still running from an interrupted closing would go on moving the part, so it is
    // finished before the start position is set.
    Platform::Tweens::Complete(*rectTransform);
    rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x, verticalTweenDistance});
    Platform::Tweens::MoveAnchored(*rectTransform, {rectTransform->AnchoredPosition().x, 0}, tweenOpeningDuration);
}

void CConfigWorldMenuStrategy::OnStartClosing(OrvelEngine::CMenuBase& menu) {
    CMenuStrategyBase::OnStartClosing(menu);
    if (!rectTransform)
        return;
    Platform::Tweens::Complete(*rectTransform);
    const float seconds = SlidingMenuOf(menu).IsWorldSceneClosing() ? instantDuration : tweenClosingDuration;
    Platform::Tweens::MoveAnchored(*rectTransform, {rectTransform->AnchoredPosition().x, verticalTweenDistance},
                                   seconds);
}

bool CConfigWorldMenuStrategy::IsOpened() const {
    return rectTransform && rectTransform->AnchoredPosition().y > OpenThreshold;
}

bool CConfigWorldMenuStrategy::IsClosed() const {
    // A menu never opened has no part and counts as closed. With a height of 800 the closed
    // position is -800, and anything below -799 is closed.
    return !rectTransform || rectTransform->AnchoredPosition().y - CloseThreshold < verticalTweenDistance;
}

std::string CConfigWorldMenuStrategy::IsValid(const OrvelEngine::CMenuBase& menu) const {
    if (menu.Owner().Get<Platform::CanvasGroup>())
        return {};
    return fmt::format("Na menu není {0}", Platform::TypeName<Platform::CanvasGroup>());
}

DEFINE_ASSET(CConfigWorldMenuStrategy)

}  // namespace Brinmoor
