/// The client's clock of the server: the last timestamp that the server sent, moved on by the device's own clock. Every
/// game timer compares against `EpochTime`, and every request carries it.
#pragma once

#include "platform/base/Clock.h"
#include "platform/scene/Component.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <cstdint>

namespace Brinmoor {

class CServerTime final : public ServerData::ITimeProvider {
public:
    /// Starts the device's side of the clock; until a timestamp arrives it counts from here.
    void Init();
    void OnTimestampReceived(int64_t timestampInMs);
    /// Once a frame, so that all code of one frame reads the same second.
    void Update() { Recompute(); }

    int64_t GetTime() const override { return EpochTime; }
    /// Milliseconds on the device's clock since the last timestamp, rounded up. 64 bits: a game left running for
    /// weeks must not wrap.
    int64_t RealtimeSinceStartupInMs() const;
    Platform::UtcTime UtcTime() const;

    int64_t EpochTime = 0;
    int64_t DayRefreshTime = 0;

private:
    void Recompute();

    Platform::UtcTime appStartupTime = Platform::Clock::UtcNow();
    int64_t lastServerTimestampInMs = 0;
};

/// Says in the log that the scene holding the server objects has started.
class CServerTest final : public Platform::Component {
    void OnStart() override;
    COMPONENT(CServerTest, Component)
};

}  // namespace Brinmoor
