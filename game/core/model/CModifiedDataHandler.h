/// Applies the part of the player state that a request changed on the server, which most responses carry besides
/// their own answer. It owns no data: each area's manager writes its section as server data, always in the same order,
/// so that later sections see what earlier ones left. Applying the same delta twice changes nothing the second time.
#pragma once

#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/protocol/dto/ModifiedData.h"

#include <memory>

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CPlayerDataToRequestManager;

/// The areas of other features, in the order in which their sections are applied around the core's own.
struct SModifiedDataSections {
    IModifiedDataSection* ads = nullptr;
    IModifiedDataSection* dispatchers = nullptr;
    /// After the currencies: vehicles and their shards.
    IModifiedDataSection* vehicles = nullptr;
    /// Materials and world buildings.
    IModifiedDataSection* materials = nullptr;
    IModifiedDataSection* challenges = nullptr;
    IModifiedDataSection* storyProgression = nullptr;
    /// Buildings and the city hall.
    IModifiedDataSection* city = nullptr;
    IModifiedDataSection* messages = nullptr;
    /// After the data to request: the company frames gained.
    IModifiedDataSection* profile = nullptr;
    IModifiedDataSection* offerwall = nullptr;
    IModifiedDataSection* league = nullptr;
    IModifiedDataSection* liveEvents = nullptr;
};

class CModifiedDataHandler {
public:
    void Construct(CPlayerDataCurrencyManager& currencyManager, CPlayerDataToRequestManager& toRequestManager,
                   SModifiedDataSections sections);

    /// False, having applied nothing and logged why, when no delta came or it lacks one of the sections that every
    /// delta carries. The caller's request has then failed, and every caller keeps one rule: what its answer applies
    /// before the delta stays applied, and nothing that comes after the delta is done (no record, event, report or
    /// callback of its caller), so that nothing is built on an answer whose changes are missing. Only what would hold
    /// the player or a later request (an input lock, a refresh under way) is let go.
    [[nodiscard]] bool SyncData(const std::shared_ptr<ServerData::CModifiedDataDto>& pData);
    [[nodiscard]] bool SyncData(const ServerData::CModifiedDataDto& pData);

private:
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataToRequestManager* toRequestManager = nullptr;
    SModifiedDataSections sections;
};

}  // namespace Brinmoor
