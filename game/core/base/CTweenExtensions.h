/// The standard punches of buttons and icons, a pulse made from a small description, and a controller that lets only
/// the first of several attention effects play.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace Brinmoor {

struct CTweenExtensions {
    static constexpr int DefaultVibrato = 0;
    static constexpr float DefaultElasticity = 0;
    static constexpr float DefaultTweenDuration = 0.5f;
    static constexpr Platform::Vec3 SmallPunchScaleXY{0.2f, 0.2f, 0};
    static constexpr Platform::Vec3 HugePunchScaleXY{0.8f, 0.8f, 0};
    static constexpr Platform::Vec3 ReverseSmallPunchScaleXY{-0.2f, -0.2f, 0};

    // Each first finishes what runs on the node, so that punches never pile up on a changed scale.
    static Platform::Tween DoSmallPunchScaleXY(Platform::Node& transform, bool relative,
                                               float duration = DefaultTweenDuration);
    static Platform::Tween DoReverseSmallPunchScaleXY(Platform::Node& transform, bool relative,
                                                      float duration = DefaultTweenDuration);
    static Platform::Tween DoHugePunchScaleXY(Platform::Node& transform, bool relative);

private:
    static Platform::Tween MakePunchScaleXY(Platform::Node& transform, Platform::Vec3 punch, bool relative,
                                            float duration);
};

struct CTweenUtilities {
    /// What pulses and how. The caller keeps it, and with it the sequence, so that a running pulse is not doubled.
    struct CPulseData {
        CPulseData(std::optional<Platform::Sequence> sequence, Platform::Node& transform, Platform::Vec3 punchScale,
                   float punchDuration)
            : Sequence(std::move(sequence)),
              Transform(&transform),
              PunchScale(punchScale),
              PunchDuration(punchDuration) {}

        CPulseData& SetInitialWaitingInterval(float value) {
            InitialWaitInterval = value;
            return *this;
        }
        CPulseData& SetRepetitions(int count) {
            PunchRepetitions = count;
            return *this;
        }

        std::optional<Platform::Sequence> Sequence;
        Platform::Node* Transform;
        Platform::Vec3 PunchScale;
        float PunchDuration;
        float InitialWaitInterval = 0;
        int PunchRepetitions = 0;
    };

    /// The data's sequence when it has one; otherwise a new one, which it keeps: a wait, then the punches one after
    /// another.
    static Platform::Sequence DoPulse(CPulseData& pulseData, Platform::Action onComplete = nullptr);
};

/// An element that may ask for the player's attention.
class ITweenFirstNeeded {
public:
    virtual ~ITweenFirstNeeded() = default;
    virtual bool RequestTween() const = 0;
    virtual void SetTweenActive(bool active) = 0;
};

/// Of its elements, only the first in order that wants attention gets it.
class CTweenFirstNeededController : public Platform::Component {
public:
    void Init() {}
    /// The dispatch menus call it once they are filled.
    void OnMenuSetLate() { SetTweens(GetDisabledTweens()); }
    std::unordered_set<const ITweenFirstNeeded*> GetDisabledTweens() const;
    void SetTweens(const std::unordered_set<const ITweenFirstNeeded*>& disabled);

    std::vector<Platform::Ref<Platform::Component>> behaviorTweens;

private:
    void OnCreate() override;

    COMPONENT(CTweenFirstNeededController, Component, behaviorTweens)
};

}  // namespace Brinmoor
