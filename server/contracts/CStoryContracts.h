/// The story contracts as the server makes them: the next task of a story under the id that the client chose, the end
/// of a story with its final reward, and the first tasks of the stories that open.
#pragma once

#include "server/contracts/CStoryProgressionCount.h"
#include "server/player/CPlayerSession.h"

#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

class CStoryContracts {
public:
    /// The length of an id that the client makes.
    static constexpr size_t clientIdLength = 10;

    explicit CStoryContracts(CPlayerSession& session);

    bool HasNextTask(const CContractItemDto& contract) const;
    /// The task after `contract`'s under the client's `id`; none when the id is missing, malformed or taken.
    std::optional<CContractItemDto> NextTask(const CContractItemDto& contract,
                                             const std::optional<std::string>& id) const;
    /// Records the story as finished, unlocks the world building of its final reward and counts the goals.
    void Finish(EStoryContract story, CStoryProgressionCount& count);
    /// The first task of each story that is open now and that the player neither holds nor has finished, under ids
    /// drawn from the player's seed.
    std::vector<CContractItemDto> OpenUnlocked();

private:
    bool IsHeldOrFinished(EStoryContract story) const;
    bool IsIdTaken(const std::string& id) const;
    std::string NewId();

    CPlayerSession& session;
    CTransportUserInfoDto& state;
    std::vector<CContractItemDto> opened;
    uint32_t draws = 0;
};

}  // namespace LocalServer
