/*
 * Fills a player's daily waste lists and answers the requests that use them up. The day refresh
 * calls CWaste::NewDay, which puts fresh lists into the player's state. Claims then work through
 * each list from the front, where a positive ClaimTime marks an entry as done. A claim checks the
 * request against the state, pays through the CPlayerSession unless a container is skipped, stamps
 * the entry and takes the response's changes from session.Finish(). Claiming a container also
 * queues the next one, so that list grows during the day, while the dumps are all drawn together.
 */
#include "server/world/CWaste.h"

#include "engine/base/CThreadSafeRandom.h"
#include "server/CHitHandlers.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/core/CDayRefresh.h"
#include "server/events/CServerChallenges.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CRemoteConfigValues.h"
#include "server/production/CWarehouse.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"
#include "serverdata/config/world/CConfigStaticWasteDump.h"
#include "serverdata/protocol/messages/World.h"
#include "serverdata/rules/CWasteRules.h"

#include <algorithm>

namespace LocalServer {
namespace {

using Dumps = CConfigStaticWasteDump;
using Containers = CConfigStaticWasteContainer;

int LevelOf(const CTransportUserInfoDto& state) {
    return state.Progress ? state.Progress->Level : 0;
}

ERegion RegionOf(const CTransportUserInfoDto& state) {
    return state.Progress ? state.Progress->HighestUnlockedRegion : ERegion::Region1;
}

/// A material of the difficulty that the player's warehouse has held, or of an easier one; none when the warehouse
/// has held nothing of it or below.
EMaterialId DrawMaterial(const CTransportUserInfoDto& state, EObtainingDifficultyMaterial difficulty) {
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    for (;;) {
        // Started afresh on each pass, so the draw is among the known materials of one difficulty
        // only. A material counts as known once the state lists its id, whatever amount is
        // recorded there; without a material list none does.
        std::vector<EMaterialId> known;
        for (const CConfigStaticMaterialItem* item : materials.GetMaterialsByDifficulty(difficulty))
            if (state.Materials && std::ranges::count(*state.Materials, item->MaterialId, &CMaterialItemDto::Id) > 0)
                known.push_back(item->MaterialId);
        if (!known.empty())
            return known[size_t(OrvelEngine::CThreadSafeRandom::Next(int(known.size())))];
        // At the lowest difficulty GetLowerDifficulty gives back the one it was passed, and that
        // is what ends the loop with None.
        const EObtainingDifficultyMaterial easier = CConfigStaticMaterials::GetLowerDifficulty(difficulty);
        if (easier == difficulty)
            return EMaterialId::None;
        difficulty = easier;
    }
}

/// One reward of the table; a material that the player cannot have yet is drawn again.
CWasteDumpRewardDto DrawDumpReward(const CTransportUserInfoDto& state) {
    const std::vector<CWasteDumpRewardConfig>& table = CConfigStatic::WasteDump().GetRewards();
    // Drawing again shares a rejected row's chance among the others: of four rows with one
    // unusable, each of the remaining three comes up one time in three. A player with no known
    // material can leave the loop only through a currency row, so the table must hold one.
    for (;;) {
        const CWasteDumpRewardConfig& row = table[size_t(OrvelEngine::CThreadSafeRandom::Next(int(table.size())))];
        CWasteDumpRewardDto reward;
        // Fixed here for the region at the time of drawing: ClaimDump pays this stored value, even
        // if the player unlocks another region before claiming.
        reward.RewardValue = row.GetRewardValue(RegionOf(state));
        if (row.CurrencyId != ECurrency::None) {
            reward.CurrencyId = row.CurrencyId;
            return reward;
        }
        reward.Material = DrawMaterial(state, row.Material);
        if (reward.Material != EMaterialId::None)
            return reward;
    }
}

/// The next container of the queue; none when the day's are all out or the level allows none.
std::shared_ptr<CWasteContainerDto> QueueContainer(CTransportUserInfoDto& state) {
    // WasteContainers must exist already. Claimed containers stay in the list, so its size is the
    // number handed out today, not the number still waiting.
    std::vector<CWasteContainerDto>& queue = state.WasteContainers->Containers;
    const int level = LevelOf(state);
    const CConfigStaticWasteContainer& table = CConfigStatic::WasteContainer();
    if (std::ssize(queue) >= Containers::MaxWasteContainersPerDay || level < Containers::RequiredPlayerLevel ||
        !table.CanGetContainerReward(level))
        return nullptr;
    const CConfigStaticWasteContainerRewardConfig& preset = table.GetRandomReward(level);
    CWasteContainerDto& container = queue.emplace_back();
    container.ContainerIndex = int(queue.size()) - 1;
    container.ContainerRewardsId = preset.Id;
    // The final reward is chosen now and kept by id. PayContainer later looks up the same preset
    // and reward, so no chance is involved in the claim itself.
    container.FinalRewardId = preset.GetRandomReward().Id;
    container.IsAdFree = OrvelEngine::CThreadSafeRandom::NextDouble() < double(Containers::ChanceToGetAdFreeReward);
    return std::make_shared<CWasteContainerDto>(container);
}

CHitClaimWasteDumpResponse ClaimDump(CRequestContext& context, const CHitClaimWasteDumpRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.WasteDumps || !state.Progress || LevelOf(state) < Dumps::RequiredPlayerLevel ||
        !session.IsPlausibleClientTime(request))
        return session.Refuse(EErrorState::InternalHitError);
    std::vector<CWasteDumpDto>& dumps = state.WasteDumps->Rewards;
    // Rewards are taken in order: only the first that is not claimed yet can be.
    const auto next = std::ranges::find_if(dumps, [](const CWasteDumpDto& dump) { return dump.ClaimTime <= 0; });
    // With dumps 0 and 1 claimed, only index 2 passes. A repeat of index 1 is refused, and so is
    // any index once all are claimed, which also keeps the end iterator from being dereferenced
    // below.
    if (next == dumps.end() || request.WasteDumpIndex != next - dumps.begin())
        return session.Refuse(EErrorState::InternalHitError);
    const CWasteDumpRewardDto& reward = next->Reward;
    // Room is tested before the material is added, and the dump is stamped only further down, so a
    // full warehouse refuses the claim with the dump still unclaimed.
    if (reward.Material != EMaterialId::None) {
        if (!CWarehouse::HasRoomFor(state, reward.RewardValue) ||
            !session.AddMaterial({reward.Material, reward.RewardValue}, ESpendMaterialSource::ClaimWasteDumps))
            return session.Refuse(EErrorState::InternalHitError);
    } else if (reward.CurrencyId != ECurrency::None &&
               !session.Credit({reward.CurrencyId, reward.RewardValue}, ESpendCurrencySource::None)) {
        return session.Refuse(EErrorState::InternalHitError);
    }
    next->ClaimTime = request.ClientTime;
    ++state.Progress->ClaimedWasteDumpsCount;
    Challenges::Count(session, EChallengeId::RemoveWasteDump, 1);
    CStoryProgressionCount(session).Add(EStoryProgressionRequirement::ClearWasteDumps, 1);

    CHitClaimWasteDumpResponse response;
    response.ModifiedDump = std::make_shared<CWasteDumpDto>(*next);
    response.ModifiedDataDto = session.Finish();
    return response;
}

/// The container's reward; false, having paid nothing, for one that the tables do not know.
bool PayContainer(CPlayerSession& session, const CWasteContainerDto& container) {
    const CConfigStaticWasteContainerRewardConfig* preset =
        CConfigStatic::WasteContainer().GetReward(container.ContainerRewardsId);
    const CConfigStaticWasteContainerReward* reward = preset ? preset->GetReward(container.FinalRewardId) : nullptr;
    if (!reward)
        return false;
    // Valued for the region at the time of claiming, unlike a dump. One amount serves both parts:
    // a reward that names a material and a currency pays 20 of each when the amount is 20.
    const int amount = reward->GetRewardValue(RegionOf(session.State()));
    if (reward->Material.Id != EMaterialId::None &&
        !session.AddMaterial({reward->Material.Id, amount}, ESpendMaterialSource::ClaimWasteContainer))
        return false;
    return reward->Currency.Id == ECurrency::None ||
           session.Credit({reward->Currency.Id, amount}, ESpendCurrencySource::None);
}

CHitClaimWasteContainerResponse ClaimContainer(CRequestContext& context,
                                               const CHitClaimWasteContainerRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.WasteContainers || !state.Progress || LevelOf(state) < Containers::RequiredPlayerLevel ||
        !session.IsPlausibleClientTime(request))
        return session.Refuse(EErrorState::InternalHitError);
    std::vector<CWasteContainerDto>& queue = state.WasteContainers->Containers;
    // Used in order: the number done is the index of the only one that can be claimed.
    const auto done = std::ranges::count_if(queue, [](const CWasteContainerDto& item) { return item.ClaimTime > 0; });
    // With three of five containers done, only index 3 passes. When all five are done the count
    // equals the size, and the second test refuses index 5, which would lie past the end.
    if (request.ContainerIndex != done || done >= std::ssize(queue))
        return session.Refuse(EErrorState::InternalHitError);
    CWasteContainerDto& current = queue[size_t(done)];
    // A skipped container pays nothing, needs no advert and is not counted in
    // ClaimedContainersCount. It is still stamped below and followed by a new one, so skipping
    // uses up one of the day's containers.
    if (!request.IsSkipped) {
        if (!PayContainer(session, current))
            return session.Refuse(EErrorState::InternalHitError);
        // As the client decides: an ad-free container is free only where the player's setting allows it.
        const bool canBeFree = CRemoteConfigValues::Get(session.Context().database, session.Player(),
                                                        ERemoteConfigKey::ContainerFreeReward)
                                   .value_or(0) != 0;
        if (CWasteRules::ContainerNeedsAdvert(current.IsAdFree, canBeFree)) {
            if (!UseAdvert(session, EAdType::ContainerReward, request.ClientTime))
                return session.Refuse(EErrorState::InternalHitError);
        }
        ++state.Progress->ClaimedContainersCount;
    }
    current.ClaimTime = request.ClientTime;
    const CWasteContainerDto claimed = current;  // queueing the next one may move the list

    CHitClaimWasteContainerResponse response;
    response.ModifiedContainer = std::make_shared<CWasteContainerDto>(claimed);
    response.NewContainer = QueueContainer(state);
    response.ModifiedDataDto = session.Finish();
    return response;
}

/// The container menu opened: the challenge that counts it, which the client has counted already.
CHitContainerMenuOpenResponse ContainerMenuOpened(CRequestContext& context, const CHitContainerMenuOpenRequest&) {
    CPlayerSession session(context);
    if (LevelOf(session.State()) < Containers::RequiredPlayerLevel)
        return session.Refuse(EErrorState::InternalHitError);
    Challenges::Count(session, EChallengeId::OpenWasteContainer, 1);
    CHitContainerMenuOpenResponse response;
    response.ModifiedData = session.Finish();
    return response;
}

void AddWasteHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitClaimWasteDumpRequest>(ClaimDump);
    handlers.Add<CHitClaimWasteContainerRequest>(ClaimContainer);
    handlers.Add<CHitContainerMenuOpenRequest>(ContainerMenuOpened);
}

}  // namespace

REGISTER_HANDLERS(AddWasteHandlers);

void CWaste::DrawDumps(CTransportUserInfoDto& state) {
    state.WasteDumps = std::make_shared<CWasteDumpsDto>();
    // Index equals the position in the list, which is what ClaimDump compares the request with.
    for (int index = 0; index < Dumps::MaxWasteDumpsPerDay; ++index)
        state.WasteDumps->Rewards.push_back({.Index = index, .Reward = DrawDumpReward(state)});
}

void CWaste::DrawContainers(CTransportUserInfoDto& state) {
    state.WasteContainers = std::make_shared<CWasteContainersDto>();
    // The first null ends the loop, since list and level would be the same on the next try. The
    // list may therefore stay empty, but it is not null afterwards, which ClaimContainer and
    // QueueContainer rely on.
    for (int queued = 0; queued < ContainersQueuedAtStart; ++queued)
        if (!QueueContainer(state))
            break;
}

void CWaste::NewDay(CTransportUserInfoDto& state) {
    DrawDumps(state);
    DrawContainers(state);
}

namespace {

/// Each day has its own dumps and containers; what the client shows of them waits for the levels of their kinds.
void RenewWaste(CTransportUserInfoDto& state, int64_t) {
    CWaste::NewDay(state);
}
REGISTER_DAY_REFRESH(RenewWaste);

}  // namespace

}  // namespace LocalServer
