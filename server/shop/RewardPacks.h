/// The free reward packs of the best-offer tab: three days of gifts, claimed one after another, each 18 hours after the
/// last claim. The welcome-back pack comes to a player who returns after three days or more away, the lucky-day pack
/// by the day's draw; either only to a player who can see the tab and holds no unfinished pack of its kind. A fresh
/// pack's first day can be claimed at once.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <optional>

namespace LocalServer {
class CDatabase;
}

namespace LocalServer::RewardPacks {

/// Days without a connect after which a returning player gets the welcome-back pack.
constexpr int awayDaysForWelcomeBack = 3;
/// The lucky-day pack comes on one day in this many, by the day's draw.
constexpr int luckyDayOdds = 10;
/// The level of the best-offer tab, below which no pack comes.
constexpr int minLevel = 6;

/// A pack that was just made: no day claimed, and the first claimable at `now`.
CSpecialRewardPackDto Fresh(ESpecialRewardPack id, int64_t now);
/// Whether the player holds a pack of that kind with days left to claim.
bool HoldsUnfinished(const CTransportUserInfoDto& state, ESpecialRewardPack id);
/// Gives the player the packs that are due on a connect at `now`, whose last connect fell on the player's day
/// `lastDay` (none for a state made by this connect); true when it gave one.
bool Schedule(CTransportUserInfoDto& state, std::optional<int> lastDay, int64_t now);
/// The same for a connect of a stored player, before the day's renewal records today as the last day.
bool ScheduleOnConnect(CDatabase& database, int64_t player, CTransportUserInfoDto& state, int64_t now);

}  // namespace LocalServer::RewardPacks
