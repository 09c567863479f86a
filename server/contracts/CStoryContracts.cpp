/*
 * Moves stories along on the session's state: builds a story's following task from its config row,
 * closes a story with its reward, and looks for stories whose conditions are now met. When a story
 * ends, Finish has to run before OpenUnlocked, because dependent stories open from the list of
 * finished ones that Finish extends. New contracts are handed back rather than put into the state;
 * until the caller stores them, only `opened` keeps OpenUnlocked from repeating an id. The state's
 * Contracts must exist beforehand, since the constructor makes only StoryContracts.
 */
#include "server/contracts/CStoryContracts.h"

#include "server/crates/CRewardQueue.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/dto/Profile.h"

#include <algorithm>

namespace LocalServer {
namespace {

/// Apart from the seeds of a new player's draws.
constexpr uint32_t storyIdSeeds = 0x5100'0000;

const CConfigStaticStoryContract& Stories() {
    return CConfigStatic::StoryContracts();
}

}  // namespace

CStoryContracts::CStoryContracts(CPlayerSession& session) : session(session), state(session.State()) {
    if (!state.StoryContracts)
        state.StoryContracts = std::make_shared<CPlayerDataStoryContractsDto>();
}

// A next task number of 0 or less means that the story is at its last task, and a story without a
// config row counts as having none. NextTask does not test the number again, so ask here first.
bool CStoryContracts::HasNextTask(const CContractItemDto& contract) const {
    const CConfigStaticStoryContractItem* row = Stories().GetStoryContract(contract.ContractStoryContext.Story);
    return row && row->GetNextTask(contract.ContractStoryContext.ActualTask) > 0;
}

std::optional<CContractItemDto> CStoryContracts::NextTask(const CContractItemDto& contract,
                                                          const std::optional<std::string>& id) const {
    const CConfigStaticStoryContractItem* row = Stories().GetStoryContract(contract.ContractStoryContext.Story);
    if (!row || !id || id->size() != clientIdLength || IsIdTaken(*id))
        return std::nullopt;
    const int task = row->GetNextTask(contract.ContractStoryContext.ActualTask);
    return CContractItemDto::FromStoryTemplate(CConfigStaticStoryContractBase::GenerateStoryContract(*id, *row, task));
}

// Only the entry in the finished list is guarded against a repeat; the reward and the goal count
// run on each call, so call this once for a story's end.
void CStoryContracts::Finish(EStoryContract story, CStoryProgressionCount& count) {
    std::vector<EStoryContract>& finished = state.StoryContracts->CompletedContracts;
    if (std::ranges::find(finished, story) == finished.end())
        finished.push_back(story);
    if (const CConfigStaticStoryContractFinalReward* reward = Stories().GetFinalReward(story)) {
        if (reward->WorldBuilding != EWorldBuildingId::None)
            session.Delta().ModifiedWorldBuildings.push_back({reward->WorldBuilding});
        // The client shows the vehicle on its own with the collect's answer and confirms it at once, so it is this
        // reward that is revealed, whatever else waits.
        if (reward->VehicleId != EVehicleId::None)
            CRewardQueue(session).RevealAtOnce({.Vehicle = reward->VehicleId, .RewardVisual = ERewardVisualId::Crate});
    }
    count.FinishedStoryContract(story);
}

bool CStoryContracts::IsHeldOrFinished(EStoryContract story) const {
    const auto names = [story](const CContractItemDto& held) { return held.ContractStoryContext.Story == story; };
    return std::ranges::any_of(state.Contracts->Contracts, names) || std::ranges::any_of(opened, names) ||
           std::ranges::find(state.StoryContracts->CompletedContracts, story) !=
               state.StoryContracts->CompletedContracts.end();
}

bool CStoryContracts::IsIdTaken(const std::string& id) const {
    const auto same = [&id](const CContractItemDto& held) { return held.Id == id; };
    return std::ranges::any_of(state.Contracts->Contracts, same) || std::ranges::any_of(opened, same);
}

// The seed is unsigned, so a large sum wraps instead of overflowing. Each completed contract moves
// the start by 64: with a count of 3 the draws use offsets 192, 193, 194 and so on, past the 128
// where a count of 2 starts. An id that is already held or was just opened is passed over by
// drawing again.
std::string CStoryContracts::NewId() {
    const auto base = static_cast<uint32_t>(state.Profile ? state.Profile->GlobalSeed : 0) + storyIdSeeds +
                      static_cast<uint32_t>(state.Contracts->CompletedContractsCount) * 64u;
    std::string id;
    do
        id = CServerData::GetUidShort(static_cast<int32_t>(base + draws++));
    while (IsIdTaken(id));
    return id;
}

std::vector<CContractItemDto> CStoryContracts::OpenUnlocked() {
    const int level = state.Progress ? state.Progress->Level : 0;
    const std::vector<EStoryContract>& finished = state.StoryContracts->CompletedContracts;
    for (const CConfigStaticStoryContractItem* row : Stories().GetAllStoryContracts()) {
        const bool prerequisiteDone = row->DependsOnContract == EStoryContract::None ||
                                      std::ranges::find(finished, row->DependsOnContract) != finished.end();
        if (!prerequisiteDone || level < row->OpenLevel || IsHeldOrFinished(row->StoryContract))
            continue;
        opened.push_back(CContractItemDto::FromStoryTemplate(
            CConfigStaticStoryContractBase::GenerateStoryContract(NewId(), *row, row->GetFirstTask())));
    }
    // Moves the list out and leaves the member empty, so a second call would open the same stories
    // again unless the caller has put these into the state.
    return std::move(opened);
}

}  // namespace LocalServer
