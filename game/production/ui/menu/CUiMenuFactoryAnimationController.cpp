/*
 * Fades one canvas group to opaque and back, running the caller's callback between the two fades.
 */
#include "game/production/ui/menu/CUiMenuFactoryAnimationController.h"

#include "platform/motion/Tween.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CUiMenuFactoryAnimationController)

void CUiMenuFactoryAnimationController::Init() {
    factoryAreaCanvasGroup->SetAlpha(0);
    factoryAreaCanvasGroup->SetInteractable(false);
    factoryAreaCanvasGroup->SetBlocksRaycasts(false);
}

void CUiMenuFactoryAnimationController::Animate(Action onFadeOut, float fadeDuration) {
    // The steps run one after another, so the callback finds alpha at 1, and a duration of 0.2
    // makes about 0.4 seconds in all.
    Sequence(*this)
        .Append(Tweens::FadeTo(*factoryAreaCanvasGroup, 1, fadeDuration))
        .AppendCallback(std::move(onFadeOut))
        .Append(Tweens::FadeTo(*factoryAreaCanvasGroup, 0, fadeDuration));
}

}  // namespace Brinmoor
