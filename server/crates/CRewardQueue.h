/// The player's reward queue as the server keeps it. What a request grants beyond the currencies that the client
/// credits itself (crates, vehicles, rewards that are not claimed automatically) joins the queue under a new id; the
/// content of a queued reward waits in the server's storage, apart from the state that the client sees, until it is
/// revealed. A crate is drawn only then, from the player's seeded source, so that its pity counts the openings in their
/// order. At most one reward is revealed at a time; it stays in `RewardsInQueue` until the client confirms it.
#pragma once

#include "server/player/CPlayerSession.h"
#include "serverdata/config/rewards/CRewardDataBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

class CRewardQueue {
public:
    /// Where a granted reward comes from.
    struct SSource {
        /// The region the reward is drawn or scaled for; `None` leaves a crate of open region to the player, and
        /// is the player's highest region for the rest.
        ERegion region = ERegion::None;
        EProductId product = EProductId::None;
        /// The seed that names a building the client adds itself; none draws one.
        std::optional<int32_t> buildingSeed;
        /// A special offer's reward, as its card shows it: currencies with the top-screws switch on, materials scaled
        /// for the region's special offers, and all of it given at once into the delta unless `queueCurrencies`.
        bool specialOffer = false;
        /// The screw offers' currencies come through the queue nonetheless.
        bool queueCurrencies = false;
        /// Amounts, already scaled, that join the queued lines of their currencies: an override's extras, which a
        /// screw offer's card shows on the lines of its screws and coins.
        std::vector<SCurrency> extras;
    };

    explicit CRewardQueue(CPlayerSession& session);

    /// Grants the reward with id `reward`: crates, vehicles and rewards that are not claimed automatically are queued,
    /// and the rest (currencies, special items, dispatchers, buildings, frames) is given at once. False for a reward
    /// that cannot be granted; the caller then refuses the request, which undoes what was done.
    [[nodiscard]] bool Grant(ERewardId reward, const SSource& source);
    /// Queues a reward whose content is fixed, or with only `SourceReward` naming a crate, one that is drawn when it
    /// is revealed. Returns its new id.
    std::string Add(CPlayerQueuedRewardDto reward);
    /// Reveals a reward with fixed content ahead of the rest of the queue, for one that the client has shown on its
    /// own and confirms at once. A reward that was revealed before goes back to wait at the head, as it was drawn. A
    /// vehicle that the player owns already comes as its compensation.
    void RevealAtOnce(CPlayerQueuedRewardDto reward);
    /// Reveals the head of the queue, when nothing is revealed and no dynamic reward waits. A queued id whose content
    /// is not stored (a state made elsewhere) is dropped, with an error logged.
    void RevealNext();

    CPlayerQueuedRewardsDto& Queue() { return queue; }
    std::shared_ptr<CPlayerQueuedRewardsDto> Copy() const { return std::make_shared<CPlayerQueuedRewardsDto>(queue); }

    /// The content of one opening of a vehicle crate for the region, one of the vehicles that its wheel holds there;
    /// the pity count of a crate that can pay a legendary moves on. A vehicle owned already comes as its compensation,
    /// with the share of the weekend's bonus at `now`. Null when the region has no vehicle for it.
    static std::shared_ptr<CPlayerQueuedRewardDto>
    OpenVehicleCrate(CTransportUserInfoDto& state, const CRewardGeneratedVehicle& crate, ERegion region, int64_t now);
    static CPityGachaRecordDto& PityRecord(CTransportUserInfoDto& state, ERewardId crate);
    /// The pity counts as they stand, for an answer that may have drawn a crate.
    static std::shared_ptr<CPityGachaDto> Pity(const CTransportUserInfoDto& state) {
        return std::make_shared<CPityGachaDto>(state.PityGacha ? *state.PityGacha : CPityGachaDto());
    }
    /// Gives what a confirmed reward holds and drops it from the queue. False for a guid that is neither the revealed
    /// one nor one that was revealed and put back by `RevealAtOnce`.
    [[nodiscard]] bool Confirm(const std::string& guid);

private:
    /// Draws the content of a crate that was queued by its id alone.
    bool Draw(CPlayerQueuedRewardDto& reward);
    bool GiveAtOnce(const CRewardConstant& reward, const SSource& source);
    /// What a confirmed reward holds.
    bool Give(const CPlayerQueuedRewardDto& reward);
    std::string NewGuid() const;

    CPlayerSession& session;
    CPlayerQueuedRewardsDto& queue;
};

}  // namespace LocalServer
