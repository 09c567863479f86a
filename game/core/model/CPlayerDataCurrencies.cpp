/*
 * Keeps the wallet, with a local and a server copy of each amount. Spending and adding change the
 * local copy at once, and SyncCurrencies later brings in the server's amounts. Almost every change
 * passes through SetCurrencyAmount, which raises the currency's own event with the difference; the
 * callers then raise the general OnChange once. Construct has to come before an exchange, which
 * uses the progress, the server client and the data handler, whereas the story and the challenges
 * may be null.
 */
#include "game/core/model/CPlayerDataCurrencies.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/messages/Shop.h"

namespace Brinmoor {

using ServerData::ECurrency;
using ServerData::SCurrency;

CPlayerDataCurrencies::CPlayerDataCurrencies(std::span<const SCurrency> currencyItems)
    : CurrencyItems(static_cast<int>(currencyItems.size()), {}) {
    // When a currency is listed twice, the first amount stays and the second is only logged.
    for (const SCurrency& currency : currencyItems)
        if (!CurrencyItems.Collection.try_emplace(currency.Id, currency.Value).second)
            Platform::Log::Error("The wallet lists {0} twice", currency.Id);
}

CPlayerDataCurrencyManager::CPlayerDataCurrencyManager(CPlayerDataCurrencies& data) : CPlayerDataManagerBase(data) {
    // Creates an event for every id in the range up front, so that listeners can subscribe to a
    // currency the wallet does not hold yet. The loop relies on the ids from HardCurrency to
    // EventToken being in ascending order.
    for (int id = static_cast<int>(ECurrency::HardCurrency); id <= static_cast<int>(ECurrency::EventToken); ++id)
        OnChangeSpecific[static_cast<ECurrency>(id)];
}

void CPlayerDataCurrencyManager::Construct(CServerHits& serverHits, CModifiedDataHandler& handler,
                                           CPlayerDataProgressManager& progressManager, IStoryProgress* story,
                                           IChallengesProgress* challengesProgress) {
    hits = &serverHits;
    modifiedDataHandler = &handler;
    progress = &progressManager;
    storyProgression = story;
    challenges = challengesProgress;
}

int CPlayerDataCurrencyManager::GetCurrencyAmount(ECurrency currency, EPlayerDataType dataType) const {
    const auto cell = data->CurrencyItems.Collection.find(currency);
    // A currency the wallet has never held counts as 0 and is not created by asking.
    if (cell == data->CurrencyItems.Collection.end())
        return 0;
    if (dataType == EPlayerDataType::Remote)
        return cell->second.ServerValue;
    if (dataType == EPlayerDataType::Local)
        return cell->second.LocalValue;
    return 0;
}

bool CPlayerDataCurrencyManager::HaveCurrency(SCurrency currency) const {
    return GetCurrencyAmount(currency.Id, EPlayerDataType::Local) >= currency.Value;
}

// Does not compare the amount with the balance, so HaveCurrency is the test to make beforehand.
// Spending 30 of 100 sets the local copy to 70 and raises the currency's event with -30, then
// OnChange.
void CPlayerDataCurrencyManager::SpendCurrency(ECurrency type, int amount, CParticleSource source) {
    if (amount == 0)
        return;
    SetCurrencyAmount(type, GetCurrencyAmount(type, EPlayerDataType::Local) - amount, EPlayerDataType::Local, source);
    if (type == ECurrency::SoftKey && challenges)
        challenges->AddChallengeProgress(ServerData::EChallengeId::SpendSilverKeys, amount);
    OnChange.Invoke();
}

void CPlayerDataCurrencyManager::AddCurrencyAmount(ECurrency type, int amount, CParticleSource source) {
    if (amount == 0)
        return;
    // The amount may be negative here, and only a real gain counts towards the story.
    if (type == ECurrency::SoftCurrency && amount > 0 && storyProgression)
        storyProgression->AddRequirementProgress(ServerData::EStoryProgressionRequirement::GainSilverCoins, amount);
    SetCurrencyAmount(type, GetCurrencyAmount(type, EPlayerDataType::Local) + amount, EPlayerDataType::Local, source);
    OnChange.Invoke();
}

void CPlayerDataCurrencyManager::AddCurrencyAmount(SCurrency currency, CParticleSource source) {
    AddCurrencyAmount(currency.Id, currency.Value, source);
}

void CPlayerDataCurrencyManager::SetCurrencyAmount(ECurrency currency, int value, EPlayerDataType dataType,
                                                   CParticleSource source) {
    // A currency new to the wallet had 0 before, so its whole value is the change to report.
    if (AddNewCurrency(currency, value)) {
        RaiseSpecific(currency, value, source);
        return;
    }
    CDataInt& cell = data->CurrencyItems.Collection.at(currency);
    // Read before the update, as the event carries the difference and not the new amount.
    const int old = cell.LocalValue;
    cell.UpdateValue(value, dataType);
    // A change to the server copy alone is not announced here, because the amounts read for
    // spending have not moved.
    if (SelectsLocal(dataType) && value != old)
        RaiseSpecific(currency, value - old, source);
}

bool CPlayerDataCurrencyManager::AddNewCurrency(ECurrency type, int value) {
    // An existing entry is left untouched, and the false result tells the caller to update it
    // instead.
    if (!data->CurrencyItems.Collection.try_emplace(type, value, 0).second)
        return false;
    ++data->CurrencyItems.ServerItemsCount;
    return true;
}

// The flag is set while the currency's event runs, so it is already down again when this returns.
// OnChange is not raised.
void CPlayerDataCurrencyManager::ForceCurrencyAmount(ECurrency currency, int value, EPlayerDataType dataType) {
    forcingValues = true;
    SetCurrencyAmount(currency, value, dataType);
    forcingValues = false;
}

std::map<ECurrency, int> CPlayerDataCurrencyManager::GetCurrencies(std::span<const ECurrency> currencies) const {
    std::map<ECurrency, int> amounts;
    for (const ECurrency currency : currencies)
        amounts[currency] = GetCurrencyAmount(currency, EPlayerDataType::Local);
    return amounts;
}

std::vector<SCurrency> CPlayerDataCurrencyManager::GetCurrencyValues(std::span<const ECurrency> currencies) const {
    std::vector<SCurrency> amounts;
    for (const ECurrency currency : currencies)
        amounts.push_back({currency, GetCurrencyAmount(currency, EPlayerDataType::Local)});
    return amounts;
}

// Predicts both sides of the exchange locally before the request goes out. The price depends on
// the highest unlocked region, and the request carries only the amount of soft currency, not the
// price that was taken.
void CPlayerDataCurrencyManager::DoHcToScCurrencyExchange(int pScAmount, CParticleSource pParticleSource) {
    const int price =
        ServerData::CConfigStatic::Rewards().GetExchangeHardCurrencyPrice(pScAmount, progress->HighestUnlockedRegion());
    SpendCurrency(ECurrency::HardCurrency, price);
    AddCurrencyAmount(ECurrency::SoftCurrency, pScAmount, pParticleSource);
    hits->Hit(ServerData::CHitCurrencyExchangeRequest{.Amount = pScAmount}, false)
        .SyncCallback(this, *modifiedDataHandler)
        .Go();
}

// Compares with the server copy and leaves an existing local amount alone, so predictions still
// under way are kept. With 70 local and 100 on the server copy, a report of 70 brings the two
// together: no event of the currency's own is raised, but OnChange is.
void CPlayerDataCurrencyManager::SyncCurrencies(std::span<const SCurrency> newData,
                                                std::span<const ServerData::SModifiedCurrency> analyticsCurrencyData) {
    bool changed = false;
    for (const SCurrency& currency : newData) {
        if (AddNewCurrency(currency.Id, currency.Value)) {
            // Reported by the server first, so no prediction of ours: both copies hold its amount.
            data->CurrencyItems.Collection.at(currency.Id).UpdateValue(currency.Value, EPlayerDataType::All);
            RaiseSpecific(currency.Id, currency.Value, {});
            changed = true;
        } else if (GetCurrencyAmount(currency.Id, EPlayerDataType::Remote) != currency.Value) {
            SetCurrencyAmount(currency.Id, currency.Value, EPlayerDataType::Remote);
            changed = true;
        }
    }
    // Comes after the amounts are stored, so that analytics gets the balance after the change
    // along with the difference.
    for (const ServerData::SModifiedCurrency& modified : analyticsCurrencyData)
        CAnalytics::CurrencyChanged(modified.CurrencyDiff.Id,
                                    GetCurrencyAmount(modified.CurrencyDiff.Id, EPlayerDataType::Remote),
                                    modified.CurrencyDiff.Value, modified.ModificationSource, modified.SourceReward);
    if (changed)
        OnChange.Invoke();
}

void CPlayerDataCurrencyManager::Dispose() {
    OnChange.Dispose();
    // The events are emptied but stay in the map, so a later lookup still finds them.
    for (auto& [currency, event] : OnChangeSpecific)
        event.Dispose();
}

OrvelEngine::CEvent<int, CParticleSource>& CPlayerDataCurrencyManager::OnChangeSpecificOf(ECurrency currency) {
    // Throws std::out_of_range for a currency outside the range set up in the constructor.
    return OnChangeSpecific.at(currency);
}

void CPlayerDataCurrencyManager::RaiseSpecific(ECurrency currency, int change, CParticleSource source) {
    // Looked up without creating, so a currency that has no event changes silently.
    const auto event = OnChangeSpecific.find(currency);
    if (event != OnChangeSpecific.end())
        event->second.Invoke(change, source);
}

}  // namespace Brinmoor
