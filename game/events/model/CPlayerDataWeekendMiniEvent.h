/// The weekend mini event: a short period, scheduled by the server, whose bonuses make parts of the game easier. The
/// client only reads it; the manager is where every other feature asks whether a bonus holds and how strong it is.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticBoosters.h"
#include "serverdata/protocol/dto/LiveEvents.h"

#include <optional>
#include <set>

namespace Brinmoor {

class CServerHits;

struct CPlayerDataWeekendMiniEvent {
    int64_t UnlockTime = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    ServerData::EWeekendMiniEventVisual Visual{};
    std::set<ServerData::EWeekendEventBonus> ActiveBonuses;
};

/// Defined here, as the player data's root builds it: no event without its record.
struct CPlayerDataWeekendMiniEvents : IPlayerData {
    explicit CPlayerDataWeekendMiniEvents(const ServerData::CWeekendMiniEventDto* dto) {
        if (dto)
            ActiveEvent =
                CPlayerDataWeekendMiniEvent{.UnlockTime = dto->UnlockTime,
                                            .StartTime = dto->StartTime,
                                            .EndTime = dto->EndTime,
                                            .Visual = dto->Visual,
                                            .ActiveBonuses = {dto->ActiveBonuses.begin(), dto->ActiveBonuses.end()}};
    }

    std::optional<CPlayerDataWeekendMiniEvent> ActiveEvent;
};

class CPlayerDataWeekendMiniEventManager final : public CPlayerDataManagerBase<CPlayerDataWeekendMiniEvents>,
                                                 public IWeekendMiniEvent {
public:
    /// Reads the clock once: an event that had started by now needs no restart to start.
    CPlayerDataWeekendMiniEventManager(CPlayerDataWeekendMiniEvents& data, CServerHits& hits);

    bool IsAnyEventPresent() const { return data->ActiveEvent.has_value(); }
    std::optional<int64_t> EventUnlockTime() const;
    std::optional<int64_t> EventStartTime() const;
    std::optional<int64_t> EventEndTime() const;
    ServerData::EWeekendMiniEventVisual ActiveVisual() const;
    /// None without an event.
    const std::set<ServerData::EWeekendEventBonus>* GetBonuses() const;
    /// From the start second on, and until the data is replaced: the end time is not looked at. Now, or at `at`.
    bool IsEventWithBoostActive(ServerData::EWeekendEventBonus bonus, std::optional<int64_t> at = std::nullopt) const;
    /// The configured value while the bonus holds (now, or at `at`); none for a bonus without a value of this kind.
    template <class T>
    std::optional<T> GetEventBonus(ServerData::EWeekendEventBonus bonus,
                                   std::optional<int64_t> at = std::nullopt) const {
        if (!IsEventWithBoostActive(bonus, at))
            return std::nullopt;
        const auto* value = ServerData::CConfigStatic::Boosters().GetBonus<T>(bonus);
        return value ? std::optional<T>(value->Value) : std::nullopt;
    }
    /// The event started while this data was loaded: the game restarts to apply it.
    bool ShouldStartEvent() const;

    bool ShouldStart(int64_t serverTime) const override;
    bool HasEnded(int64_t serverTime) const override;

private:
    int64_t Now() const;

    CServerHits* hits;
    bool eventStarted = false;
};

}  // namespace Brinmoor
