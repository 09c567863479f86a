/// Reloads the game after the player has been away, or idle, for 15 minutes: the server's view of the day, the
/// offers and the timers may have moved on too far to patch. The scene object that owns it passes on the frames,
/// touches, pauses and focus changes.
#pragma once

#include "platform/base/Clock.h"

namespace Brinmoor {

class IActivityScreens {
public:
    virtual ~IActivityScreens() = default;
    /// A dialog or the connection screen is up.
    virtual bool IsBasicMenuOpen() const = 0;
    /// On the monotonic clock; now while an advert is shown.
    virtual Platform::Duration LastAdvertFinished() const = 0;
    virtual void LoadConnectionScreen(bool showInactivityDialog) = 0;
};

class CPlayerActivityChecker {
public:
    static constexpr auto MaxAllowedInactivityInSecs = std::chrono::seconds(900);

    explicit CPlayerActivityChecker(IActivityScreens& screens) : screens(&screens) {}

    void Initialize() { lastActivityTime = lastAppFocusTime = Platform::Clock::Monotonic(); }
    /// Once a frame.
    void Tick(bool touched);
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

private:
    void Check();

    IActivityScreens* screens;
    Platform::Duration lastActivityTime{};
    Platform::Duration lastAppFocusTime{};
};

}  // namespace Brinmoor
