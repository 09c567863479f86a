/*
 * Keeps a button pulsing with an endless scale tween until a click marks its hint as seen.
 * SetActive asks Seen whether to start or stop the pulse, and OnClick sets the flag and ends the
 * pulse before it calls the listener. Init has to run first, as it finds the button and subscribes
 * to its clicks.
 */
#include "game/ui/tutorial/CHintButton.h"

#include "game/core/model/CPlayerDataCustomFlags.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"

namespace Brinmoor {

DEFINE_COMPONENT(CHintButton)

void CHintButton::Init() {
    btn = Owner().Require<Platform::Button>();
    btn->Clicked.Add(this, &CHintButton::OnClick);
}

bool CHintButton::Seen() const {
    return customFlags && customFlags->GetValueBool(id);
}

void CHintButton::SetActive(bool state) {
    if (state && !Seen())
        StartTween();
    else
        StopTween();
}

void CHintButton::StartTween() {
    // A second tween would overwrite the handle of the running one, which StopTween could then no
    // longer kill.
    if (IsPulsing())
        return;
    pulseTween = Platform::Tweens::Scale(Owner(), Platform::Vec3(pulseScale), pulseSeconds)
                     .SetEase(Platform::Ease::InOutSine)
                     .SetLoops(Platform::forever, Platform::Loop::YoYo);
}

void CHintButton::StopTween() {
    if (!IsPulsing())
        return;
    pulseTween.Kill();
    pulseTween = {};
    Owner().SetLocalScale(Platform::Vec3(1));
}

void CHintButton::OnClick() {
    if (!Seen()) {
        // A button that names no flag has nothing to remember.
        if (customFlags && id != ServerData::ECustomPlayerData::None)
            customFlags->SetBool(id, true);
        StopTween();
    }
    if (callback)
        callback();
}

void CHintButton::OnDestroy() {
    if (btn)
        btn->Clicked.Remove({this, &CHintButton::OnClick});
}

}  // namespace Brinmoor
