/// How many openings each kind of crate has left before it must give a legendary vehicle. The server counts; the
/// client keeps its last figure per crate kind for the screens that show it and for the turntable's stop.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/protocol/dto/Shop.h"
#include "serverdata/rules/CCrateRules.h"

#include <map>

namespace Brinmoor {

struct CPlayerDataPityGatcha : IPlayerData {
    explicit CPlayerDataPityGatcha(const ServerData::CPityGachaDto* dto) { Replace(dto); }

    /// Each record sets its kind's count, the later of two winning; kinds that it does not name keep theirs.
    void Replace(const ServerData::CPityGachaDto* dto) {
        if (!dto)
            return;
        for (const ServerData::CPityGachaRecordDto& record : dto->Records)
            records[record.Reward] = record.RemainingSpinsToGuaranteedLegendary;
    }

    std::map<ServerData::ERewardId, int> records;
};

class CPlayerDataPityGatchaManager final : public CPlayerDataManagerBase<CPlayerDataPityGatcha> {
public:
    /// What a kind without a record shows.
    static constexpr int defaultSpinsToLegendary = ServerData::CCrateRules::SpinsToGuaranteedLegendary;

    explicit CPlayerDataPityGatchaManager(CPlayerDataPityGatcha& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataPityGatchaManager() override { Dispose(); }

    /// The figures of a server response; raises `OnChange` even when there were none.
    void Sync(const ServerData::CPityGachaDto* newData);
    int GetSpinsToLegendary(ServerData::ERewardId reward) const;
    /// False, with 0, for a kind without a record.
    bool TryGetRewardCount(ServerData::ERewardId reward, int& count) const;
    void Dispose() { OnChange.RemoveAllListeners(); }

    OrvelEngine::CEvent<> OnChange;
};

}  // namespace Brinmoor
