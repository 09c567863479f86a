/// Messages that the queued rewards send to the crate-opening mode while it is active; the mode manager hands them to
/// the active mode's controller.
#pragma once

#include <memory>

namespace Brinmoor {

class CPlayerQueuedReward;
class CPlayerDataQueuedDynamicReward;

class IGameModeSignal {
public:
    virtual ~IGameModeSignal() = default;
};

/// A queued crate was claimed.
class CGameModeSignalQueuedReward final : public IGameModeSignal {
public:
    explicit CGameModeSignalQueuedReward(std::shared_ptr<CPlayerQueuedReward> reward) : Reward(std::move(reward)) {}

    const std::shared_ptr<CPlayerQueuedReward> Reward;
};

class CGameModeSignalQueuedDynamicReward final : public IGameModeSignal {
public:
    explicit CGameModeSignalQueuedDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward)
        : Reward(std::move(reward)) {}

    const std::shared_ptr<CPlayerDataQueuedDynamicReward> Reward;
};

/// The last queued reward was confirmed.
class CGameModeSignalRewardsQueueEmptyCommand final : public IGameModeSignal {};

}  // namespace Brinmoor
