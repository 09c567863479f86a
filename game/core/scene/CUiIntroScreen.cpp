/*
 * Drives a title and a black cover independently; `SetFully` settles either one's opacity and
 * input together. Only one black fade runs at a time: `UpdateBlackScreen` marks it with
 * `processing`, and the tween's completion settles the layer, clears the mark and then calls back.
 * `ClearAtOnce` cuts that short and leaves both layers off.
 */
#include "game/core/scene/CUiIntroScreen.h"

#include "engine/render/CGradualTextEffect.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/ICameraPeers.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;

void CUiIntroScreen::SetFully(CanvasGroup& group, bool on) {
    group.SetAlpha(on ? 1.0f : 0.0f);
    group.SetInteractable(on);
    group.SetBlocksRaycasts(on);
}

void CUiIntroScreen::Initialize() {
    processing = false;
    active = false;
    SetFully(*titleGroup, false);
    SetFully(*blackGroup, false);
}

void CUiIntroScreen::UpdateTitle(const std::string& translationKey, std::span<const FormatArgument> args) {
    if (translationKey.empty()) {
        title->ResetAnimation(true);
        SetFully(*titleGroup, false);
        return;
    }
    // A key that has no translation is revealed as its own text.
    SetFully(*titleGroup, true);
    title->SetText(
        OrvelEngine::CTranslation::Instance()->GetTextWithArguments(translationKey, args).value_or(translationKey),
        false);
    title->DoPlayAnim();
}

// A call during a fade is dropped together with its `onComplete`, so a caller that needs the
// callback checks `IsProcessing` first.
void CUiIntroScreen::UpdateBlackScreen(bool enabled, float duration, Action onComplete) {
    if (processing)
        return;
    processing = true;
    // The screen counts as active from the start of the fade to black until the end of the fade
    // from it.
    if (enabled)
        active = true;
    fade = Tweens::FadeTo(*blackGroup, enabled ? 1.0f : 0.0f, duration)
               .OnComplete({this, [this, enabled, onComplete = std::move(onComplete)] {
                                SetFully(*blackGroup, enabled);
                                // Cleared before the callback, which can then start the next fade
                                // itself.
                                processing = false;
                                active = enabled;
                                fade = {};
                                if (onComplete)
                                    onComplete();
                            }});
}

void CUiIntroScreen::ClearAtOnce() {
    fade.Kill();  // its completion would set the layer again
    fade = {};
    processing = false;
    active = false;
    SetFully(*blackGroup, false);
    UpdateTitle({});
}

DEFINE_COMPONENT(CUiIntroScreen)

SCENE_OBJECT(Base, CUiIntroScreen, IIntroScreen);

}  // namespace Brinmoor
