/// The player's wallet: one value cell per currency the player has, and the manager through which the rest of the game
/// reads and changes it. Gains and spending are predicted locally by whoever causes them; the server's amounts arrive
/// with the modified data.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "platform/base/Lifetime.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/dto/ModifiedData.h"

#include <array>
#include <map>
#include <span>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataProgressManager;
class CServerHits;

/// Where the particles of a currency change fly from; only passed through.
using CParticleSource = Platform::Ref<Platform::Tracked>;

struct CPlayerDataCurrencies : IPlayerData {
    /// A currency listed twice keeps its first amount.
    explicit CPlayerDataCurrencies(std::span<const ServerData::SCurrency> currencyItems);

    CDataCollectionCounted<std::map<ServerData::ECurrency, CDataInt>> CurrencyItems;
};

class CPlayerDataCurrencyManager final : public CPlayerDataManagerBase<CPlayerDataCurrencies> {
public:
    static constexpr std::array screws{ServerData::ECurrency::CommonScrew, ServerData::ECurrency::EpicScrew,
                                       ServerData::ECurrency::LegendaryScrew, ServerData::ECurrency::RareScrew,
                                       ServerData::ECurrency::UncommonScrew};

    explicit CPlayerDataCurrencyManager(CPlayerDataCurrencies& data);

    void Construct(CServerHits& hits, CModifiedDataHandler& modifiedDataHandler, CPlayerDataProgressManager& progress,
                   IStoryProgress* storyProgression, IChallengesProgress* challenges);

    /// 0 for a currency the player does not have, and for a data type that selects neither copy.
    int GetCurrencyAmount(ServerData::ECurrency currency, EPlayerDataType dataType) const;
    bool HaveCurrency(ServerData::SCurrency currency) const;

    /// Local only: the caller's own request tells the server. Nothing stops the amount going below 0.
    void SpendCurrency(ServerData::ECurrency type, int amount, CParticleSource source = {});
    void AddCurrencyAmount(ServerData::ECurrency type, int amount, CParticleSource source = {});
    void AddCurrencyAmount(ServerData::SCurrency currency, CParticleSource source = {});
    /// A currency without a cell gets one whose server copy is 0, whatever `dataType` says.
    void SetCurrencyAmount(ServerData::ECurrency currency, int value, EPlayerDataType dataType,
                           CParticleSource source = {});
    /// False when the currency has a cell already.
    bool AddNewCurrency(ServerData::ECurrency type, int value);
    /// For tests and debug tools: the displays skip their animation meanwhile.
    void ForceCurrencyAmount(ServerData::ECurrency currency, int value, EPlayerDataType dataType);

    std::map<ServerData::ECurrency, int> GetCurrencies(std::span<const ServerData::ECurrency> currencies) const;
    std::vector<ServerData::SCurrency> GetCurrencyValues(std::span<const ServerData::ECurrency> currencies) const;

    /// Buys soft currency with hard currency at the price of the player's highest region. The caller has checked that
    /// the player can pay.
    void DoHcToScCurrencyExchange(int pScAmount, CParticleSource pParticleSource = {});

    /// The server's amounts from a delta. Currencies the player has keep their local copies.
    void SyncCurrencies(std::span<const ServerData::SCurrency> newData,
                        std::span<const ServerData::SModifiedCurrency> analyticsCurrencyData);

    void Dispose();

    bool ForcingValues() const { return forcingValues; }
    /// The specific event of one of the twelve wallet currencies.
    OrvelEngine::CEvent<int, CParticleSource>& OnChangeSpecificOf(ServerData::ECurrency currency);

    OrvelEngine::CEvent<> OnChange;
    std::map<ServerData::ECurrency, OrvelEngine::CEvent<int, CParticleSource>> OnChangeSpecific;

private:
    void RaiseSpecific(ServerData::ECurrency currency, int change, CParticleSource source);

    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    IStoryProgress* storyProgression = nullptr;
    IChallengesProgress* challenges = nullptr;
    bool forcingValues = false;
};

}  // namespace Brinmoor
