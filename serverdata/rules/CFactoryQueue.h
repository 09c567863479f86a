/// A factory's production queue over time, as client and server both run it. The first queued unit is in production;
/// a finished one moves to the end of the finished units, and the next starts the second the previous one ended, as
/// long as the finished units leave room. With S slots the queue holds at most S + 1 units and the finished ones too.
#pragma once

#include "serverdata/protocol/dto/Production.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace ServerData {

struct CFactoryQueue {
    /// The times of a factory that makes nothing.
    static constexpr int64_t Idle = -1;
    /// The weekend's multiplier for a unit that starts at the given second; none while no weekend runs then.
    using ManiaBonusAt = std::function<std::optional<float>(int64_t start)>;
    static std::optional<float> NoBonus(int64_t) { return std::nullopt; }

    static bool IsQueueFull(int queueSlots, size_t queued) { return queued >= size_t(std::max(queueSlots, 0)) + 1; }
    static bool HasSpaceForFinished(int queueSlots, size_t finished) {
        return finished < size_t(std::max(queueSlots, 0)) + 1;
    }
    /// Every factory but the two mail factories makes faster while the manufacturing weekend runs.
    static bool IsAllowedForManufacturingMania(EFactoryBuildingId factory);
    /// The seconds that one unit takes, fixed by the player's level when it was ordered; `maniaBonus` is the
    /// weekend's multiplier while it runs. Throws for a recipe that the factory lacks.
    static int64_t ProductionTime(EFactoryBuildingId factory, EMaterialId material, int startLevel,
                                  std::optional<float> maniaBonus);

    /// Brings the factory up to `now`: every unit whose time has passed is finished, while there is room for it.
    /// Each unit that starts on the way takes the weekend's bonus of its own start. Returns how many were finished.
    static int Refresh(CFactoryItemDto& factory, int64_t now, const ManiaBonusAt& maniaBonus);
    /// The unit in production finishes at `now`, and the next one starts then.
    static void SpeedUp(CFactoryItemDto& factory, int64_t now, const ManiaBonusAt& maniaBonus);
};

}  // namespace ServerData
