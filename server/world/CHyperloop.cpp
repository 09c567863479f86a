/*
 * Runs the hyperloop's cycle of a window in the city, a cooldown and the next activation. Activate
 * opens the window and Claim closes it, by a dispatch that trades materials for the reward or by a
 * skip. Both work on state.Hyperloop, where an ExpirationTime above 0 marks an opened window that
 * has not been claimed and NextAvailableTime holds the end of the cooldown. A current and a next
 * task are kept side by side, and EnsureTasks must have drawn them before a window opens. Times
 * follow the client's clock once it is found plausible.
 */
#include "server/world/CHyperloop.h"

#include "platform/base/Log.h"
#include "server/CHitHandlers.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/events/CServerChallenges.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"
#include "serverdata/protocol/messages/World.h"

namespace LocalServer {
namespace {

using Config = CConfigStaticHyperloop;

// Reads LastSeenLevel and not Level, and gives 0 for a player without progress.
int LevelOf(const CTransportUserInfoDto& state) {
    return state.Progress ? state.Progress->LastSeenLevel : 0;
}

/// The task that follows the `completed` ones, numbered `order`.
CHyperloopRequirementDto DrawTask(int64_t order, int completed, int level) {
    // The completed count selects the task and the level its amounts. Both are fixed at the draw,
    // so a later level-up does not change a task already drawn.
    CHyperloopRequirementDto task;
    task.TaskOrder = order;
    task.Materials = CConfigStatic::Hyperloop().GetTask(completed).GetRequiredMaterials(level);
    task.Reward.Materials = CConfigStatic::Hyperloop().GetSpecialItemsReward(level);
    return task;
}

/// The next task moves up, and a new one is drawn behind it.
void MoveToNextTask(CHyperloopDto& hyperloop, int level) {
    // The number grows with every move, even when the completed count does not. From tasks 4 and
    // 5, the current one becomes 5 and a task 6 is drawn.
    hyperloop.CurrentRequirement = hyperloop.NextRequirement;
    hyperloop.NextRequirement =
        DrawTask(hyperloop.CurrentRequirement.TaskOrder + 1, hyperloop.CompletedTaskCount + 1, level);
}

CHitActivateHyperloopResponse Activate(CRequestContext& context, const CHitActivateHyperloopRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    const int level = LevelOf(state);
    if (level < Config::MinHyperloopLevel || !session.IsPlausibleClientTime(request))
        return session.Refuse(EErrorState::InternalHitError);
    // Must follow the level check: below the least level EnsureTasks creates nothing, and the
    // dereference after it would have no object.
    CHyperloop::EnsureTasks(state);
    CHyperloopDto& hyperloop = *state.Hyperloop;
    const int64_t t = request.ClientTime;
    if (hyperloop.ExpirationTime > 0 && t <= hyperloop.ExpirationTime)
        return session.Refuse(EErrorState::InternalHitError);  // in the city already
    if (request.IsSpeedUpped) {
        const int price = Config::GetSpeedupPrice(hyperloop.NextAvailableTime - t);
        if (!session.Spend({ECurrency::HardCurrency, price}, ESpendCurrencySource::None))
            return session.Refuse(EErrorState::InternalHitError);
    } else if (t < hyperloop.NextAvailableTime) {
        return session.Refuse(EErrorState::InternalHitError);
    }
    // A window that ran out without a dispatch leaves its task behind, as the client does.
    if (hyperloop.ExpirationTime > 0)
        MoveToNextTask(hyperloop, level);
    // Overwrites the old expiration, so the check for a lapsed window has to come before it. With
    // a duration of 300 and a cooldown of 600, activation at 1000 gives 1300 and 1900.
    hyperloop.ExpirationTime = t + Config::HyperloopDurationInSecs;
    hyperloop.NextAvailableTime = hyperloop.ExpirationTime + Config::HyperloopCooldownInSecs;

    CHitActivateHyperloopResponse response;
    response.Data = state.Hyperloop;
    response.ModifiedDataDto = session.Finish();
    return response;
}

CHitClaimHyperloopResponse Claim(CRequestContext& context, const CHitClaimHyperloopRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.Hyperloop || !session.IsPlausibleClientTime(request))
        return session.Refuse(EErrorState::InternalHitError);
    CHyperloopDto& hyperloop = *state.Hyperloop;
    const int64_t t = request.ClientTime;
    // A claim sent just before the end may still arrive, so the tolerance is added to the window.
    if (hyperloop.ExpirationTime <= 0 || t > hyperloop.ExpirationTime + ClientTimeToleranceSeconds)
        return session.Refuse(EErrorState::InternalHitError);  // no train in the city
    // A skip takes nothing, gives nothing and counts nothing, but still closes the window and
    // moves on to the next task.
    if (!request.SkipHyperloop) {
        for (const SMaterial& material : hyperloop.CurrentRequirement.Materials)
            if (!session.TakeMaterial(material, ESpendMaterialSource::HyperloopRequirement))
                return session.Refuse(EErrorState::InternalHitError);
        for (const SMaterial& reward : hyperloop.CurrentRequirement.Reward.Materials)
            if (reward.Id != EMaterialId::None && reward.Value > 0 &&
                !session.AddMaterial(reward, ESpendMaterialSource::HyperloopReward))
                return session.Refuse(EErrorState::InternalHitError);
        // Raised before MoveToNextTask, which draws the new task from this count.
        ++hyperloop.CompletedTaskCount;
        CStoryProgressionCount(session).Add(EStoryProgressionRequirement::DispatchHyperloop, 1);
        Challenges::Count(session, EChallengeId::DispatchHyperloop, 1);
    }
    // Must be worked out before the expiration is cleared. The cooldown runs from the window's
    // planned end, so an early dispatch does not bring the next hyperloop sooner.
    hyperloop.NextAvailableTime = hyperloop.ExpirationTime + Config::HyperloopCooldownInSecs;
    hyperloop.ExpirationTime = 0;
    MoveToNextTask(hyperloop, LevelOf(state));

    CHitClaimHyperloopResponse response;
    response.HyperloopData = state.Hyperloop;
    response.ModifiedData = session.Finish();
    return response;
}

void AddHyperloopHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitActivateHyperloopRequest>(Activate);
    handlers.Add<CHitClaimHyperloopRequest>(Claim);
}

}  // namespace

REGISTER_HANDLERS(AddHyperloopHandlers);

// Fills in only what is missing, so repeated calls leave drawn tasks alone.
void CHyperloop::EnsureTasks(CTransportUserInfoDto& state) {
    const int level = LevelOf(state);
    if (level < Config::MinHyperloopLevel)
        return;
    if (!state.Hyperloop)
        state.Hyperloop = std::make_shared<CHyperloopDto>();
    CHyperloopDto& hyperloop = *state.Hyperloop;
    // Numbers start at 1, so 0 or less means that no task was drawn yet.
    if (hyperloop.CurrentRequirement.TaskOrder <= 0)
        hyperloop.CurrentRequirement = DrawTask(1, hyperloop.CompletedTaskCount, level);
    // The next task must have a higher number than the current one; otherwise it is drawn anew.
    if (hyperloop.NextRequirement.TaskOrder <= hyperloop.CurrentRequirement.TaskOrder)
        hyperloop.NextRequirement =
            DrawTask(hyperloop.CurrentRequirement.TaskOrder + 1, hyperloop.CompletedTaskCount + 1, level);
}

}  // namespace LocalServer
