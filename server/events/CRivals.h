/// The simulated companies that share a league group or an event board with the player. Everything about a rival is
/// drawn from the board's seed and its seat, so the same board reads the same on every request and after every
/// restart: its name, icon and frame, and when it earns. A rival plays in its own time zone, more in its evenings than
/// at night, some days more than others, in bursts and lulls, and now and then gives up for good; each of its actions
/// earns what one of the player's own (a league contract, an event challenge) earns. Its points are thus a pure
/// function of the time, and it is online while it is playing.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/League.h"

#include <cstdint>
#include <string>
#include <vector>

namespace LocalServer {

/// How a board's rivals earn: between `start` and `lock`, `actionsPerDay` actions on an average rival's average day,
/// each worth `unit` times `stepMin` to `stepMax`.
struct SRivalPace {
    int64_t start = 0;
    int64_t lock = 0;
    int stepMin = 0;
    int stepMax = 0;
    int unit = 1;
    float actionsPerDay = 0;
};

/// The look that a board's rivals may take: the frames that suit the board (a league's own, a season's).
struct SRivalLooks {
    std::vector<ECompanyIconFrame> frames;
};

class CRivals {
public:
    CRivals(int32_t seed, SRivalPace pace, SRivalLooks looks = {});

    /// The rival's row at `at`: its name, icon, frame, points, when they last changed, and whether it is online.
    CCompetitionPlayerDto Row(int seat, std::string publicUid, int64_t at) const;
    /// Never falls as `at` grows, and stays from the lock on.
    int Points(int seat, int64_t at) const;
    /// The time of its last action until `at`, or the start when it has none.
    int64_t LastChange(int seat, int64_t at) const;
    /// Online while it is playing: within a quarter of an hour of one of its actions, before the lock.
    bool IsOnline(int seat, int64_t at) const;
    /// Unique on the board for the first seats, as many as the list of names holds.
    std::string Name(int seat) const;
    ECompanyIcon Icon(int seat) const;
    ECompanyIconFrame Frame(int seat) const;

private:
    struct SAction {
        int64_t at = 0;
        int points = 0;
    };
    /// The seat's actions from the start to `until`, in time order.
    std::vector<SAction> Actions(int seat, int64_t until) const;
    /// The expected actions of the seat in the hour `hour` since the start.
    float Rate(int seat, int64_t hour) const;
    double Unit(int seat, uint64_t salt, uint64_t index = 0) const;

    uint32_t seed;
    SRivalPace pace;
    SRivalLooks looks;
    std::vector<int> nameOrder;
};

}  // namespace LocalServer
