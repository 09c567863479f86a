/*
 * Keeps the list of owned plots and carries out a purchase against it. The number of plots owned
 * selects the price entry, so the affordability checks and the payment look up the same entry as
 * long as the list has not grown. BuyLand runs every check first, then changes currency, materials
 * and list locally, and sends the request last; the server's count follows only on success,
 * through Sync. Construct must run before BuyLand, which uses the bound pointers.
 */
#include "game/city/model/CPlayerDataOwnedLandForSale.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CServerHits.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/rules/CLandForSaleRules.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

void CPlayerDataOwnedLandForSaleManager::Construct(CServerHits& serverHits, CModifiedDataHandler& modifiedDataHandler,
                                                   CPlayerDataCurrencyManager& currencyManager,
                                                   IMaterialsStock* materialsStock, IStoryProgress* story,
                                                   ICitySounds* citySounds) {
    sounds = citySounds;
    hits = &serverHits;
    modifiedData = &modifiedDataHandler;
    currencies = &currencyManager;
    materials = materialsStock;
    storyProgression = story;
}

bool CPlayerDataOwnedLandForSaleManager::ContainsLand(ELandForSale id) const {
    return std::ranges::find(data->Lands.Collection, id) != data->Lands.Collection.end();
}

void CPlayerDataOwnedLandForSaleManager::AddLand(ELandForSale id) {
    if (ContainsLand(id)) {
        Platform::Log::Error("Land {0} already owned", id);
        return;
    }
    if (sounds)
        sounds->PlayNewLand();
    data->Lands.Collection.push_back(id);
}

bool CPlayerDataOwnedLandForSaleManager::HaveAllMaterialsToExpand() const {
    const CConfigStaticLandForSalePrice* price = CConfigStatic::LandForSale().GetPrice(LandsCount());
    // No entry for this count means nothing is left to buy. An unbound stock also gives false,
    // even for a price without materials, so BuyLand can use the stock unchecked.
    if (!price || !materials)
        return false;
    return std::ranges::all_of(
        price->Materials, [this](SMaterial needed) { return materials->GetMaterialAmount(needed.Id) >= needed.Value; });
}

bool CPlayerDataOwnedLandForSaleManager::CanBuyLand() const {
    const CConfigStaticLandForSalePrice* price = CConfigStatic::LandForSale().GetPrice(LandsCount());
    return price && HaveAllMaterialsToExpand() &&
           currencies->GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local) >= price->SoftCurrency;
}

bool CPlayerDataOwnedLandForSaleManager::BuyLand(ELandForSale id, CParticleSource spendPosition) {
    if (ContainsLand(id) || !CConfigStatic::LandForSale().GetLand(id) || !CanBuyLand())
        return false;
    if (!CLandForSaleRules::IsForSale(id, data->Lands.Collection)) {
        Platform::Log::Error("Land:{0} is not for sale yet", id);
        return false;
    }
    // Fetched before AddLand, which raises the count: with two plots owned this is GetPrice(2),
    // and afterwards the same call would ask for entry 3. CanBuyLand has already ruled out null.
    const CConfigStaticLandForSalePrice& price = *CConfigStatic::LandForSale().GetPrice(LandsCount());
    currencies->SpendCurrency(ECurrency::SoftCurrency, price.SoftCurrency, spendPosition);
    // AddMaterial takes a signed amount, so a need of 5 is passed as -5.
    for (const SMaterial needed : price.Materials)
        materials->AddMaterial(needed.Id, -needed.Value);
    AddLand(id);
    if (storyProgression)
        storyProgression->AddRequirementProgress(EStoryProgressionRequirement::BuyFreeLand, 1);
    CHitBuyFreeLandRequest request;
    request.LandId = id;
    // From two plots, the list now holds three while ServerItemsCount is still unchanged; the
    // success callback sets it to the list's size.
    hits->Hit(std::move(request), false)
        .SyncCallback(this, *modifiedData)
        .SuccessCallback({this, [this] { Sync(LandsCount()); }})
        .Go();
    return true;
}

bool Walk(const CWalk& walk, const CPlayerDataOwnedLandForSale& part) {
    return walk.Cell("Lands", part.Lands, "CPlayerDataOwnedLandForSale");
}

}  // namespace Brinmoor
