// Claiming a level that the XP has reached, and the rate-us prompt.

#include "platform/base/Log.h"
#include "server/core/CLevelClaims.h"
#include "server/player/CTutorialMoves.h"
#include "server/world/CHyperloop.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Challenges.h"

#include <vector>

namespace LocalServer {
namespace {

// A static inside a function is built on the first call, so Register works even when it runs
// during the static initialisation of another source file. The order between such files is not
// fixed, so a part must not count on running before another.
std::vector<CLevelClaims::Part>& Parts() {
    static std::vector<CLevelClaims::Part> parts;
    return parts;
}

/// The level's own reward, as the client grants it before it sends the claim.
bool GrantLevelReward(CPlayerSession& session, int level) {
    // Amounts of zero are skipped, and the first grant that fails ends the work with false, on
    // which ClaimLevel refuses the claim.
    const CConfigStaticLevelReward& reward = CConfigStatic::Profile().GetLevelReward(level);
    for (const auto& [currency, amount] :
         {std::pair{ECurrency::SoftCurrency, reward.SoftCurrency},
          std::pair{ECurrency::HardCurrency, reward.HardCurrency}, std::pair{ECurrency::SoftKey, reward.NormalKeys},
          std::pair{ECurrency::HardKey, reward.GoldenKeys}})
        if (amount > 0 && !session.Credit({currency, amount}, ESpendCurrencySource::None))
            return false;
    for (const SCurrency& screws : reward.Screws)
        if (screws.Value > 0 && !session.Credit(screws, ESpendCurrencySource::None))
            return false;
    for (const CMaterialLevelReward& material : reward.Materials)
        if (material.Amount > 0 && !session.AddMaterial({material.Id, material.Amount}, ESpendMaterialSource::LevelUp))
            return false;
    return true;
}

// Each request claims a single level. A player at level 7 who last saw level 4 sends three claims
// and gets the rewards of 5, 6 and 7 in turn; a fourth is refused.
CHitClaimLevelResponse ClaimLevel(CRequestContext& context, const CHitClaimLevelRequest&) {
    CPlayerSession session(context);
    CPlayerDataProgressDto& progress = *session.State().Progress;
    if (progress.LastSeenLevel >= progress.Level)
        return session.Refuse(EErrorState::InternalHitError);  // nothing to claim
    // Raised before the grant, so that the level claimed, not the one seen before it, selects the
    // reward, the region and the parts' work.
    const int level = ++progress.LastSeenLevel;
    if (!GrantLevelReward(session, level))
        return session.Refuse(EErrorState::InternalHitError);
    // The region only ever rises here: a level whose maximum lies below the region already
    // unlocked changes nothing.
    const ERegion allowed = CConfigStatic::Regions().GetMaxRegion(level);
    if (allowed > progress.HighestUnlockedRegion)
        progress.HighestUnlockedRegion = allowed;

    CHitClaimLevelResponse response;
    // Runs after the region is raised and before the hyperloop goes into the response, so that the
    // answer includes tasks made by this call.
    CHyperloop::EnsureTasks(session.State());
    response.Hyperloop = session.State().Hyperloop;
    // The parts get the claimed level, which can be lower than the player's current one, and may
    // fill in the response themselves.
    CLevelClaims::Apply(session, level, response);
    // The tutorial's two level-ups: the first leads to the first crate, the next into the city.
    if (!TutorialMoves::Move(session.State(), ETutorialState::SecondContractClaimed, ETutorialState::LevelClaimed))
        TutorialMoves::Move(session.State(), ETutorialState::TrainClaimed, ETutorialState::GoToCity);
    // Taken after the parts and the tutorial step, so that progress changed by them reaches the
    // client too.
    response.PlayerProgress = progress;
    response.Currencies = session.Finish();
    return response;
}

// The flag is only set, so a repeated request gives the same result.
CHitSetRateUsSeenResponse SetRateUsSeen(CRequestContext& context, const CHitSetRateUsSeenRequest&) {
    CPlayerSession session(context);
    session.State().Progress->RateUsSeen = true;
    session.Save();
    CHitSetRateUsSeenResponse response;
    response.RateUsSeen = true;
    return response;
}

void AddProgressHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitClaimLevelRequest>(ClaimLevel);
    handlers.Add<CHitSetRateUsSeenRequest>(SetRateUsSeen);
}

}  // namespace

REGISTER_HANDLERS(AddProgressHandlers);

// The result is always true, which lets a registration be written as the initialiser of a
// variable.
bool CLevelClaims::Register(Part part) {
    Parts().push_back(part);
    return true;
}

// Runs the parts in the order they were registered, all on the same session and response, so a
// later one sees what an earlier one wrote.
void CLevelClaims::Apply(CPlayerSession& session, int level, CHitClaimLevelResponse& response) {
    for (const Part part : Parts())
        part(session, level, response);
}

}  // namespace LocalServer
