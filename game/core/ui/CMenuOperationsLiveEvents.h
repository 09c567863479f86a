/// The global menus of the live events that others open without naming the events' menus: the board's rewards,
/// which the board opens and which opens by itself once the board has locked.
#pragma once

#include "game/core/ui/CMenuOpeners.h"

namespace Brinmoor {

class CMenuManagerGlobal;

struct SOpenLiveEventLeaderboardRewards : SMenuOperation<CMenuManagerGlobal, void()> {
    static constexpr std::string_view missing = "live event leaderboard rewards menu";
};

}  // namespace Brinmoor
