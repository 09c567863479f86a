/// A pop-up that a feature wants to open when the player arrives in the city or comes back to the game. It waits in
/// the start-up queue until the screen is free, and is dropped there once it is no longer wanted.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/base/Guid.h"

#include <functional>
#include <memory>

namespace Brinmoor {

ENUM(EStartupActionType, None = 0, WelcomeRewards = 1, RateUs = 2, SaveProgress = 3, NativeRateUs = 4,
     InstallFlexibleUpdate = 5, OpenSpecialPack = 6, OfferWall = 7, WeekendMiniEvent = 8, PermitNotifications = 9,
     LeaderboardRewards = 10);

class CStartupAction {
public:
    using Condition = std::function<bool()>;

    /// `isValid` may be empty: such an action stays wanted.
    CStartupAction(EStartupActionType type, Platform::Action action, Condition isAvailable, int priority,
                   Condition isValid = nullptr)
        : Type(type),
          Action(std::move(action)),
          IsAvailable(std::move(isAvailable)),
          IsValid(std::move(isValid)),
          Priority(priority) {}

    EStartupActionType Type;
    /// Opens the pop-up.
    Platform::Action Action;
    /// May it run now.
    Condition IsAvailable;
    /// Is it still wanted.
    Condition IsValid;
    int Priority;
    /// To discard it later.
    Platform::Guid Guid = Platform::Guid::New();
};

/// The highest priority first.
struct CStartupActionComparer {
    bool operator()(const std::shared_ptr<CStartupAction>& a, const std::shared_ptr<CStartupAction>& b) const {
        return a->Priority > b->Priority;
    }
};

}  // namespace Brinmoor
