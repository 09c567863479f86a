/// The daily lucky wheel. Client and server generate the same day's wheel from the server's seed, so the client
/// predicts what a run of spins pays, adds it itself, and tells the server only which spins it made.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/config/rewards/CConfigLuckyWheelPreset.h"
#include "serverdata/protocol/dto/Pass.h"
#include "serverdata/protocol/messages/Pass.h"

#include <optional>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataAdsManager;
class CPlayerDataProgressManager;
class CServerHits;

/// The sound of a currency that the player gains.
class ICurrencyGainSounds {
public:
    virtual ~ICurrencyGainSounds() = default;
    virtual void PlayBucks() = 0;
    virtual void PlayCoins() = 0;
};

struct CPlayerDataLuckyWheel : IPlayerData {
    explicit CPlayerDataLuckyWheel(const ServerData::CLuckyWheelDataDto& dto);
    void UpdateValues(const ServerData::CLuckyWheelDataDto& dto, EPlayerDataType type);

    CDataInt Seed;
    CDataInt ExecutedSpins;
    CDataInt PerfectSpins;
};

class CPlayerDataLuckyWheelManager final : public CPlayerDataManagerBase<CPlayerDataLuckyWheel>,
                                           public IDayDataSection {
public:
    explicit CPlayerDataLuckyWheelManager(CPlayerDataLuckyWheel& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataLuckyWheelManager() override;

    void Construct(CServerHits& hits, CPlayerDataCurrencyManager& currencies, CModifiedDataHandler& modifiedDataHandler,
                   CPlayerDataProgressManager& progress, CPlayerDataRefreshUserManager& refreshUser,
                   IChallengesProgress* challenges, ICurrencyGainSounds* sounds, CPlayerDataAdsManager* ads = nullptr);
    /// Reads the daily limit and generates today's wheel; a new one follows every day refresh.
    void Initialize() override;

    void GenerateLuckyWheel();
    /// An advert for a spin has been watched: it is one of the wheel's adverts of the day, and the comparison of local
    /// and server data waits for the claim.
    void ProcessAd();
    /// Pays the spins `startSpin` to `startSpin + spinCount - 1` of today's wheel locally and tells the server.
    void ClaimReward(int startSpin, int spinCount, CParticleSource source = {});
    /// The server's values, in both copies.
    void SyncData(const ServerData::CLuckyWheelDataDto& dto);
    void SyncDayData(const ServerData::CTransportUserInfoComplement& data) override;
    void Dispose();

    int ExecutedSpins() const { return data->ExecutedSpins.LocalValue; }
    bool AllDailySpinsExecuted() const { return ExecutedSpins() >= maxDailySpins; }
    int MaxDailySpins() const { return maxDailySpins; }
    /// None before the first generation.
    const std::optional<ServerData::CConfigLuckyWheelPreset>& Wheel() const { return wheel; }

    OrvelEngine::CEvent<int> OnExecutedSpinsChange;
    OrvelEngine::CEvent<> OnLuckyWheelGenerated;

private:
    void OnClaimed(const ServerData::CClaimLuckyWheelResponse& response);

    /// Its address is the token among the server client's validation blockers.
    const char luckyWheelLock = 0;
    std::optional<ServerData::CConfigLuckyWheelPreset> wheel;
    int maxDailySpins = 0;
    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataRefreshUserManager* refreshUser = nullptr;
    IChallengesProgress* challenges = nullptr;
    ICurrencyGainSounds* sounds = nullptr;
    CPlayerDataAdsManager* ads = nullptr;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataLuckyWheel& part);

}  // namespace Brinmoor
