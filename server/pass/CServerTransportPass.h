/// The server's side of the transport pass: it composes each season from the design's presets, and checks and pays
/// the claims of its tiers and the skips of a tier for hard currency.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/rules/TransportPassRules.h"

namespace LocalServer {
class CPlayerSession;
}

namespace LocalServer::TransportPass {

/// A claim of a tier of a pass's track, or with `isExtra` and no guid of the next extra tier.
struct STierRequest {
    std::optional<std::string> guid;
    bool isFree = false;
    bool isDouble = false;
    bool isExtra = false;
    /// Where a crate of the tier is drawn; `None` for the player's highest region.
    ERegion region = ERegion::None;
    /// Names a building of the tier as the client names it; none draws one.
    std::optional<int32_t> buildingSeed;

    /// The seed of a claim's request, which is -1 (or any negative) for a reward without a building.
    static std::optional<int32_t> SeedOf(int32_t requestSeed) {
        return requestSeed >= 0 ? std::optional(requestSeed) : std::nullopt;
    }
};

struct STierClaim {
    /// The item as claimed; null for an extra tier.
    std::shared_ptr<CTransportPassItemDto> item;
    /// The reward queue, with a crate, vehicle or building of the tier revealed when nothing else was.
    std::shared_ptr<CPlayerQueuedRewardsDto> queued;
};

/// Checks the claim against the track and the balance of its tokens, pays what the client predicts of it (the
/// tier's currency, in the player's highest region), queues the rest of the tier's reward and marks it claimed. None,
/// paying nothing, for a claim that the track refuses: not reached, claimed already, premium without premium, doubling
/// what cannot be doubled.
std::optional<STierClaim> ClaimTier(CPlayerSession& session, CTransportPassDataDto& track, ECurrency tokens,
                                    const ServerData::PassTiers::STrack& shape, const STierRequest& request);

/// Opens the premium track that a bought product is for: the transport pass's or the live event's, with the bonus
/// product's tokens first. A transport pass whose tokens have reached its end already counts as completed with
/// premium, as the client counts it. False for a product that opens neither.
bool GrantPremium(CPlayerSession& session, EProductId product);
/// Whether a product is bought to open a premium track, and so is worth nothing while its pass is not open.
bool OpensPremium(EProductId product);
/// Whether the player owns the premium track of the transport pass, and of the live event's pass, as every answer
/// to a purchase tells the client.
bool HasPremium(const CTransportUserInfoDto& state);
bool HasEventPremium(const CTransportUserInfoDto& state);

/// A season lasts four weeks.
constexpr int64_t SeasonSeconds = 28 * 86400;

/// Season `seasonId`, of the preset that follows `previous` and that the level allows, from `start` on. Its items'
/// guids are made from the season and the tier, so that the same season is composed the same way.
CTransportPassDto MakeSeason(int level, int seasonId, ETransportPassPreset previous, int64_t start);
/// The first season of a player who has none, or the next once the current one has ended, which starts with no
/// tokens. False when the current one still runs.
bool StartSeasonIfDue(CTransportUserInfoDto& state, int64_t now);

}  // namespace LocalServer::TransportPass
