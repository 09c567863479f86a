/*
 * Turns the last server timestamp plus the device time elapsed since it arrived into `EpochTime`
 * in whole seconds, a cached value that moves only when recomputed.
 */
#include "game/core/model/CServerTime.h"

#include "engine/base/CDebug.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

void CServerTime::Init() {
    appStartupTime = Platform::Clock::UtcNow();
    Recompute();
}

void CServerTime::OnTimestampReceived(int64_t timestampInMs) {
    lastServerTimestampInMs = timestampInMs;
    // Restarted together with the timestamp, or time that it already includes would count twice.
    appStartupTime = Platform::Clock::UtcNow();
    Recompute();
}

int64_t CServerTime::RealtimeSinceStartupInMs() const {
    const auto elapsed = Platform::Clock::UtcNow() - appStartupTime;
    return std::chrono::ceil<std::chrono::milliseconds>(elapsed).count();
}

Platform::UtcTime CServerTime::UtcTime() const {
    return Platform::UtcTime(std::chrono::seconds(EpochTime));
}

void CServerTime::Recompute() {
    // Division drops the fraction: 10,400 + 700 ms gives 11.
    EpochTime = (lastServerTimestampInMs + RealtimeSinceStartupInMs()) / 1000;
}

DEFINE_COMPONENT(CServerTest)

void CServerTest::OnStart() {
    OrvelEngine::CDebug::LogConsole("Server start");
}

}  // namespace Brinmoor
