/*
 * Keeps one scale tween for each target and lets it end before the next may start. `Initialize`
 * fills the map in which `Pulse` and `IsPulsing` look a target up, so nothing pulses until it has
 * run.
 */
#include "game/ui/effects/CPulseController.h"

#include "game/core/base/CObjectList.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CPulseController)

SCENE_OBJECT(Base, CPulseController);

void CPulseController::Initialize() {
    // A row without a node is left out. Of two rows for one target the first stays, since
    // `try_emplace` does not replace.
    for (const CPulseData& row : data)
        if (row.Transform)
            targets.try_emplace(row.Target, CPulseTarget{row.Transform.Get(), {}});
}

bool CPulseController::IsPulsing(EPulseTarget target) const {
    const auto found = targets.find(target);
    return found != targets.end() && found->second.Tweener.IsActive();
}

void CPulseController::Pulse(EPulseTarget target) {
    const auto found = targets.find(target);
    if (found == targets.end() || found->second.Tweener.IsActive())
        return;
    Platform::Node& element = *found->second.Transform;
    element.SetLocalScale(Platform::Vec3(1));
    // Out and back twice, 1.2 s in all; a kill (the element dying) needs no reset, a finish does.
    found->second.Tweener = Platform::Tweens::Scale(element, ScaleVector, Duration)
                                .SetEase(Platform::Ease::InQuad)
                                .SetLoops(4, Platform::Loop::YoYo)
                                .OnComplete({this, [this, target] {
                                                 // Entries are not erased after `Initialize`, so `at`
                                                 // finds this one. Emptying its handle lets the next
                                                 // `Pulse` through.
                                                 CPulseTarget& pulsing = targets.at(target);
                                                 pulsing.Transform->SetLocalScale(Platform::Vec3(1));
                                                 pulsing.Tweener = {};
                                             }});
}

}  // namespace Brinmoor
