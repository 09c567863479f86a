/// The base scene's watch over the player's presence: after a quarter of an hour without a touch the game reloads and
/// says why, and after a quarter of an hour away it reloads at once, since the server's day, the offers and the
/// timers may have moved on too far to patch.
#pragma once

#include "game/core/model/CPlayerActivityChecker.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Brinmoor {

class CPlayerActivity final : public Platform::Component, public IActivityScreens {
public:
    bool IsBasicMenuOpen() const override;
    Platform::Duration LastAdvertFinished() const override;
    void LoadConnectionScreen(bool showInactivityDialog) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    COMPONENT(CPlayerActivity, Platform::Component)

    std::optional<CPlayerActivityChecker> checker;
    /// When the last advert was up, on the monotonic clock.
    Platform::Duration advertSeen{};
};

}  // namespace Brinmoor
