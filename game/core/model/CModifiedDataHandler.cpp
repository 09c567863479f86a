/*
 * Passes one delta to each area in a fixed sequence, with the currencies and the data to request
 * handled by their own managers in between. An area left null is skipped, but those two managers
 * are used unchecked, so Construct must run before SyncData. The shared-pointer overload only
 * rules out null and then forwards to the other.
 */
#include "game/core/model/CModifiedDataHandler.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "platform/base/Log.h"

namespace Brinmoor {

namespace {

void Apply(IModifiedDataSection* section, const ServerData::CModifiedDataDto& delta) {
    if (section)
        section->SyncModifiedData(delta);
}

}  // namespace

void CModifiedDataHandler::Construct(CPlayerDataCurrencyManager& currencies, CPlayerDataToRequestManager& toRequest,
                                     SModifiedDataSections areas) {
    currencyManager = &currencies;
    toRequestManager = &toRequest;
    sections = areas;
}

bool CModifiedDataHandler::SyncData(const std::shared_ptr<ServerData::CModifiedDataDto>& pData) {
    if (!pData) {
        Platform::Log::Error("A response came without its modified data");
        return false;
    }
    return SyncData(*pData);
}

bool CModifiedDataHandler::SyncData(const ServerData::CModifiedDataDto& pData) {
    // The lists are never null; of the sections that every delta must carry only the city hall can be missing.
    if (!pData.CityHall) {
        // The refusal stands before the first Apply, so a rejected delta leaves all areas
        // untouched rather than half updated.
        Platform::Log::Error("Modified data without its city hall: nothing applied");
        return false;
    }
    Apply(sections.ads, pData);
    Apply(sections.dispatchers, pData);
    currencyManager->SyncCurrencies(pData.NewCurrencyVal, pData.AnalyticsCurrencyData);
    Apply(sections.vehicles, pData);
    Apply(sections.materials, pData);
    Apply(sections.challenges, pData);
    Apply(sections.storyProgression, pData);
    Apply(sections.city, pData);
    Apply(sections.messages, pData);
    // Only the request hits are taken from this section, and the profile is applied after them.
    toRequestManager->SyncData(pData.DataToRequest.RequestHits);
    Apply(sections.profile, pData);
    Apply(sections.offerwall, pData);
    Apply(sections.league, pData);
    Apply(sections.liveEvents, pData);
    return true;
}

}  // namespace Brinmoor
