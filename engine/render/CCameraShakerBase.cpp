/*
 * Keeps a list of timed noise impulses and, late in each frame, places the node from its rest
 * position and their clamped sum. The rest position is read once, on creation. Timing is unscaled,
 * so a shake goes on while game time is slowed. Summing also prunes the list, so the frame update
 * and a force query both drop ended impulses.
 */
#include "engine/render/CCameraShakerBase.h"

#include "engine/base/CMath.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CCameraShakerBase)

std::optional<Vec2> CCameraShakerBase::SShakeImpulse::OffsetAt(float now) const {
    const float elapsed = now - startTime;
    // Also catches a duration of zero, which would otherwise be divided by below.
    if (elapsed >= duration)
        return std::nullopt;
    const float share = elapsed / duration;
    // At a share of 0.25 the clamp gives 0 and the full magnitude; at 0.75 it gives 0.5 and half
    // of it.
    const float amplitude = (1 - CMath::Clamp01(share * 2 - 1)) * magnitude;
    // `shakeSpeed` is the distance covered in the noise over the whole life, not per second: the
    // same value with a longer duration shakes more slowly.
    const float x = randomStart + share * shakeSpeed;
    return Vec2(2 * CMath::PerlinNoise(x, 0) - 1, 2 * CMath::PerlinNoise(0, x) - 1) * amplitude;
}

Guid CCameraShakerBase::Shake(float duration, float shakeSpeed, float magnitude) {
    const SShakeImpulse& impulse =
        impulses.emplace_back(SShakeImpulse{.Guid = Guid::New(),
                                            .duration = duration,
                                            .startTime = Time::UnscaledNow(),
                                            .shakeSpeed = shakeSpeed,
                                            .magnitude = magnitude,
                                            .randomStart = VisualRandom::Range(-1000.f, 1000.f)});
    return impulse.Guid;
}

void CCameraShakerBase::StopShaker(const Guid& guid) {
    const auto last = std::ranges::find(impulses.rbegin(), impulses.rend(), guid, &SShakeImpulse::Guid);
    // A reverse iterator's `base()` is one element further on, hence the `next` before it.
    if (last != impulses.rend())
        impulses.erase(std::next(last).base());
}

Vec2 CCameraShakerBase::GetCurrentShakeForce() {
    return SumOfOffsets(Time::UnscaledNow()) * Vec2(shakeAxsesModificator);
}

void CCameraShakerBase::OnCreate() {
    originalPosition = Owner().LocalPosition();
}

void CCameraShakerBase::OnLateUpdate() {
    Node& node = Owner();
    const float delta = Time::UnscaledDelta();
    const bool shaking = !impulses.empty();
    const Vec3 offset = glm::clamp(Vec3(SumOfOffsets(Time::UnscaledNow()), 0), -clamp, clamp);
    // The weight is clamped so that a frame longer than 0.1 s lands on the rest position and not
    // beyond it.
    const Vec3 position = shaking ? originalPosition + offset
                                  : glm::mix(node.LocalPosition(), originalPosition, CMath::Clamp01(delta * 10));
    node.SetLocalPosition(position * shakeAxsesModificator);
    if (shakeRotation) {
        Vec3 euler = node.LocalEuler();
        euler.z = CMath::LerpAngle(euler.z, node.LocalPosition().x * rotationModificator, delta * 10);
        node.SetLocalEuler(euler);
    }
}

Vec2 CCameraShakerBase::SumOfOffsets(float now) {
    Vec2 sum{};
    // Backwards, so that an erase shifts only impulses already summed.
    for (size_t i = impulses.size(); i-- > 0;) {
        if (const std::optional<Vec2> offset = impulses[i].OffsetAt(now))
            sum += *offset;
        else
            impulses.erase(impulses.begin() + static_cast<ptrdiff_t>(i));
    }
    return sum;
}

}  // namespace OrvelEngine
