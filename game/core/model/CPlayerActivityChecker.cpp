/*
 * Compares the age of two monotonic times with a limit of 900 seconds and asks for the connection
 * screen when one exceeds it. A touch, a pause or a lost focus renews both times, while regained
 * focus renews only lastActivityTime. Both start at zero, so Initialize belongs before the first
 * Tick.
 */
#include "game/core/model/CPlayerActivityChecker.h"

#include "platform/services/Services.h"

namespace Brinmoor {

namespace {

void Breadcrumb(std::string_view text) {
    if (const auto& reporter = Platform::Services::Current().crashReporter)
        reporter->Breadcrumb(text);
}

}  // namespace

void CPlayerActivityChecker::Tick(bool touched) {
    if (touched)
        Initialize();
    Check();
}

void CPlayerActivityChecker::OnApplicationPause(bool paused) {
    if (paused)
        Initialize();
    else
        Check();
}

void CPlayerActivityChecker::OnApplicationFocus(bool focused) {
    if (!focused) {
        Initialize();
        return;
    }
    lastActivityTime = Platform::Clock::Monotonic();
    Check();
}

void CPlayerActivityChecker::Check() {
    const Platform::Duration now = Platform::Clock::Monotonic();
    // An advert shown or finished within the limit holds the reload back, since watching one
    // brings no touches.
    if (now - screens->LastAdvertFinished() <= MaxAllowedInactivityInSecs || screens->IsBasicMenuOpen())
        return;
    // With focus lost at 0, regained at 600 and no touch since, the ages at 901 are 301 and 901,
    // so the second branch reloads.
    if (now - lastActivityTime > MaxAllowedInactivityInSecs) {
        Breadcrumb("Reload game - inactivity in bg");
        screens->LoadConnectionScreen(true);
    } else if (now - lastAppFocusTime > MaxAllowedInactivityInSecs) {
        Breadcrumb("Reload game - inactivity in fg");
        screens->LoadConnectionScreen(false);
    }
}

}  // namespace Brinmoor
