/*
 * Shows or hides a canvas as the reachability component on the same object reports changes. Both
 * directions share one fade tween, so a quick change of status replaces the running fade.
 */
#include "game/core/scene/CNetworkStatusGraphics.h"

#include "engine/core/CNetworkReachability.h"
#include "engine/core/tweens/CTweener.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;

void CNetworkStatusGraphics::OnStart() {
    canvas = Owner().Get<Canvas>();
    canvasGroup = Owner().Get<CanvasGroup>();
    reachability = Owner().Get<OrvelEngine::CNetworkReachability>();
    // The sign starts by fading out, and appears only once a change to unreachable is reported.
    SwitchOff();
    if (reachability)
        reachability->OnStatusChanged.AddListener(this, &CNetworkStatusGraphics::OnStatusChanged);
}

void CNetworkStatusGraphics::OnDestroy() {
    if (reachability)
        reachability->OnStatusChanged.RemoveListenersOf(*this);
}

void CNetworkStatusGraphics::OnStatusChanged(bool reachable) {
    reachable ? SwitchOff() : SwitchOn();
}

void CNetworkStatusGraphics::SwitchOn() {
    canvas->SetEnabled(true);
    // A fade-out left running would switch the canvas off at its end, although the network is gone
    // again.
    fade.Kill();
    fade = Tweens::FadeTo(*canvasGroup, 1, fadeSeconds);
    tweener->Tween();
}

void CNetworkStatusGraphics::SwitchOff() {
    fade.Kill();
    // Canvas and pulse stop only when the fade ends; stopping them earlier would cut it short.
    fade = Tweens::FadeTo(*canvasGroup, 0, fadeSeconds).OnComplete({this, [this] {
                                                                        canvas->SetEnabled(false);
                                                                        tweener->Stop();
                                                                    }});
}

DEFINE_COMPONENT(CNetworkStatusGraphics)

}  // namespace Brinmoor
