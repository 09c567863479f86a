/// The time left until a moment of the server clock, as its owner writes it, told to the owner each second and when
/// zero is crossed. It runs on below zero until its owner disables it; the owner enables it after `SetTargetTime`.
///
///     countdown.Init([](int64_t left) { return SOrvelTimeSpan(left).DefaultFormatTwoParts(); }, {},
///                    {this, [this] { QueuCloseThisMenu(); }});
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Node.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {
class Text;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CUiCountdown : public Platform::Component {
public:
    using ToString = std::function<std::string(int64_t secondsLeft)>;

    /// `clock` counts the server's epoch seconds.
    void Construct(const ServerData::ITimeProvider& clock) { serverTime = &clock; }

    /// Disables the per-frame step; the owner enables it.
    void Init(ToString toString, Platform::Callback<int64_t> tick, Platform::Action zeroReached);
    void SetTargetTime(int64_t target);
    /// Writes only a text that differs from the one shown.
    void SetText(const std::string& value);

private:
    void OnUpdate() override;
    void UpdateWith(int64_t secondsLeft);
    int64_t Now() const;

    COMPONENT(CUiCountdown, Platform::Component)

    Platform::Text* text = nullptr;
    ToString toStringFunc;
    Platform::Action onZeroReached;
    Platform::Callback<int64_t> onTick;
    int64_t targetTime = 0;
    bool inited = false;
    int64_t timeAtLastTick = 0;
    const ServerData::ITimeProvider* serverTime = nullptr;
};

}  // namespace Brinmoor
