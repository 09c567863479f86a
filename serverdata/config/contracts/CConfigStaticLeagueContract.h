/// The side contracts that pay league points and coins. They stand on some of the casual positions.
#pragma once

#include "serverdata/config/contracts/CConfigStaticContractBase.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/config/values/Amounts.h"

namespace ServerData {

struct SLeagueContractReward {
    int Xp = 0;
    int LeaguePoints = 0;
    std::vector<SCurrency> Currencies{};
};

class CConfigStaticLeagueContractBase : public CConfigStaticSideContractBase<CConfigStaticCasualContractData> {
public:
    /// 0 until the player is old enough for a league.
    int GetMaxContractsCount(ERegion region, int playerLevel) const;
};

class CConfigStaticLeagueContract : public CConfigStaticLeagueContractBase {
public:
    static constexpr int ContractTravelTimeInSecs = 3600;
    static constexpr float xpDecreasPerContract = 0.4f;

    CConfigStaticLeagueContract();

    /// A new draw on every call. The first contracts of a day pay league coins, the rest a few keys. Throws for an
    /// unknown league.
    static SLeagueContractReward GetReward(int playerLevel, ELeague leagueId, int todayCompletedContractsCount);
    static int GetRandomLeaguePoints();

private:
    void AddGenerationRows();
};

}  // namespace ServerData
