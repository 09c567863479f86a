/// The plots of land that the player has bought beyond the city's starting area, and the purchase of the next one:
/// its price rises with every plot owned.
#pragma once

#include "game/city/model/CCountedValues.h"
#include "game/city/model/ICityPeers.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/config/ids/City.h"

#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataCurrencyManager;
class CServerHits;

struct CPlayerDataOwnedLandForSale : IPlayerData {
    /// A missing list is no plots.
    explicit CPlayerDataOwnedLandForSale(const std::vector<ServerData::ELandForSale>* owned)
        : Lands(owned ? static_cast<int>(owned->size()) : 0, owned ? *owned : std::vector<ServerData::ELandForSale>()) {
    }

    bool IsConsistent(bool debug, bool logErrors) const { return Lands.IsConsistent(debug, logErrors); }

    CCountedValues<std::vector<ServerData::ELandForSale>> Lands;
};

class CPlayerDataOwnedLandForSaleManager final : public CPlayerDataManagerBase<CPlayerDataOwnedLandForSale> {
public:
    explicit CPlayerDataOwnedLandForSaleManager(CPlayerDataOwnedLandForSale& data) : CPlayerDataManagerBase(data) {}

    void Construct(CServerHits& hits, CModifiedDataHandler& modifiedData, CPlayerDataCurrencyManager& currencies,
                   IMaterialsStock* materials, IStoryProgress* storyProgression = nullptr,
                   ICitySounds* sounds = nullptr);

    int LandsCount() const { return static_cast<int>(data->Lands.Collection.size()); }
    /// In the order of purchase.
    const std::vector<ServerData::ELandForSale>& Lands() const { return data->Lands.Collection; }
    ServerData::ELandForSale GetLandAt(int index) const {
        return data->Lands.Collection.at(static_cast<size_t>(index));
    }
    bool ContainsLand(ServerData::ELandForSale id) const;
    /// Logs and changes nothing for a plot already owned.
    void AddLand(ServerData::ELandForSale id);
    void Sync(int serverCount) { data->Lands.ServerItemsCount = serverCount; }
    /// Whether the warehouse holds every material of the next plot's price; false when every plot is sold.
    bool HaveAllMaterialsToExpand() const;
    /// Whether the player can pay the next plot's price in full.
    bool CanBuyLand() const;
    /// Pays the next plot's price, adds the plot, counts it towards the story and sends the purchase. False, changing
    /// nothing, for a plot that is owned or unknown, or a price that the player cannot pay.
    bool BuyLand(ServerData::ELandForSale id, CParticleSource spendPosition = {});

private:
    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedData = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    IMaterialsStock* materials = nullptr;
    IStoryProgress* storyProgression = nullptr;
    ICitySounds* sounds = nullptr;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataOwnedLandForSale& part);

}  // namespace Brinmoor
