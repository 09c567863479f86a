/*
 * Keeps one shake strength that calls to Shake raise and OnUpdate drains, and writes it as noise
 * into the local rotation of the game camera's node, which Init must supply first.
 */
#include "game/core/camera/CCameraShakeController.h"

#include "engine/base/CMath.h"
#include "game/core/camera/CCameraController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCameraShakeController)

void CCameraShakeController::Init(CCameraController& controller) {
    targetTransform = controller.gameCamera->Owner();
}

void CCameraShakeController::Shake(float intensity) {
    targetNoise = std::min(targetNoise + intensity, 1.f);
}

void CCameraShakeController::OnUpdate() {
    if (targetNoise <= 0 || !targetTransform)
        return;
    namespace CMath = OrvelEngine::CMath;
    const float t = Time::Now() * Frequency;
    // Squaring makes weak shakes much gentler: strength 0.5 gives 1 degree, full strength 4.
    const float a = targetNoise * targetNoise * Amplitude;
    // Noise from 0 to 1 is stretched to -1 to 1, and each axis samples its own path so that they
    // do not move in step.
    targetTransform->SetLocalEuler({a * (2 * CMath::PerlinNoise(t, 0) - 1), a * (2 * CMath::PerlinNoise(0, t) - 1),
                                    a * (2 * CMath::PerlinNoise(t, t) - 1)});
    // The last rotation stays when it is over.
    targetNoise = std::max(targetNoise - 0.7f * Time::Delta(), 0.f);
}

}  // namespace Brinmoor
