/// What the warehouse, the factories and the trips ask of features that stand beside them. Each is the least that a
/// call needs; the feature that owns the data implements it and the base installer binds it.
#pragma once

#include "game/core/model/CData.h"
#include "platform/base/Callback.h"
#include "platform/base/Guid.h"
#include "serverdata/config/ids/Ads.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/protocol/dto/Rewards.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Brinmoor {

/// The player-data timer: delays on the real clock that can be called off.
class IPlayerDataTimers {
public:
    virtual ~IPlayerDataTimers() = default;
    virtual Platform::Guid AddTimer(Platform::Action action, float delaySeconds, bool useTimescale) = 0;
    /// Does nothing for an id that is absent or used up.
    virtual void StopTimer(std::optional<Platform::Guid> timer) = 0;
};

/// The rewarded adverts' allowances.
class IAdsAllowance {
public:
    virtual ~IAdsAllowance() = default;
    /// One use less, and the next one only after the advert's configured delay.
    virtual void MarkAdUsed(ServerData::EAdType ad) = 0;
    /// The local copy; none for an advert without a record, which is not available at all.
    virtual std::optional<int64_t> AdNextUseTime(ServerData::EAdType ad) const = 0;
    /// A use is left today and the cooldown has passed; false for an advert without a record.
    virtual bool IsAdUsable(ServerData::EAdType ad) const = 0;
    virtual void SyncAds(std::span<const ServerData::CRemainingAdDto> ads, EPlayerDataType dataType) = 0;
};

/// What the warehouse's size and its upgrade read from the league and the city.
class IWarehousePeers {
public:
    virtual ~IWarehousePeers() = default;
    /// The capacity that the current league's reward adds; 0 without a league.
    virtual int LeagueWarehouseCapacityBonus() const = 0;
    virtual int Population() const = 0;
    /// The story's tasks that count special items look again.
    virtual void UpdateSpecialTasks() = 0;
    /// The story's goals that count destroyed material take these units.
    virtual void CountDestroyedMaterial(int amount) = 0;
};

/// The weekend event that speeds production up.
class IManufacturingBonus {
public:
    virtual ~IManufacturingBonus() = default;
    /// The multiplier of the production time of a unit that starts at `at`, while the event runs then.
    virtual std::optional<float> ManufacturingManiaBonus(int64_t at) const = 0;
};

/// The device's local notifications.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void CancelNotification(int id) = 0;
    /// Only while the player allows notifications. The keys are translation keys; the text's `{0}` becomes the
    /// translation of `argumentKey` when there is one.
    virtual void ScheduleNotification(int id, int64_t delaySeconds, std::string_view titleKey, std::string_view textKey,
                                      std::string argumentKey = {}) = 0;
};

/// What a factory's operation lets the player hear besides the counters.
class IProductionFeedback {
public:
    virtual ~IProductionFeedback() = default;
    /// The coins of a speed-up paid in hard currency.
    virtual void PlayBucks() = 0;
};

/// The story's tasks that count what a factory has made.
class IFactoryStoryTasks {
public:
    virtual ~IFactoryStoryTasks() = default;
    virtual void IncreaseFactoryMakeMaterialTasks(ServerData::EFactoryBuildingId factory) = 0;
};

}  // namespace Brinmoor
