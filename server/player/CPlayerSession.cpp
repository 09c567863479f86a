/*
 * Loads one player's state, lets a request handler move currencies and materials in it, and turns
 * what was touched into a delta. The constructor reads the state and starts the seeded draws; the
 * spending and crediting methods then check an amount, change the state, record the id in a set,
 * add an analytics entry and tell the registered counts. Handlers may also edit items in place and
 * name their ids. Finish comes last: it reads the recorded ids against the state as it then
 * stands, fills the delta and saves.
 */
#include "server/player/CPlayerSession.h"

#include "server/CDatabase.h"
#include "server/core/CDayRefresh.h"
#include "server/player/Balances.h"
#include "server/player/CPlayerStates.h"
#include "server/shop/CReceiptBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace LocalServer {
namespace {

/// `value + change` when an int holds it.
std::optional<int> Sum(int value, int change) {
    // The addition is done in 64 bits, so 2147483647 + 1 gives 2147483648, which the range check
    // can refuse; in plain int it would overflow before any check.
    const int64_t sum = int64_t{value} + change;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(sum);
}

template <class Count>
std::vector<Count>& Counts() {
    // A static inside the function is built at the first call, so a registration that runs during
    // static initialisation in another source file finds a ready list, whatever the order of those
    // files. Each callback type has its own list.
    static std::vector<Count> counts;
    return counts;
}

template <class Item, class Id>
Item* FindById(std::vector<Item>& items, Id id) {
    // The result points into the vector, so it holds only until the vector grows or loses items.
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found != items.end() ? &*found : nullptr;
}

/// The items of `all` whose ids were changed, with the size of `all`.
template <class Collection, class Item, class Id>
Collection Changed(const std::vector<Item>& all, const std::set<Id>& ids) {
    Collection collection;
    // The total counts the whole collection, not the items sent: with five vehicles and one
    // changed, the delta holds one item and a total of 5.
    collection.TotalCollectionLenght = static_cast<int>(all.size());
    for (const Item& item : all)
        if (ids.contains(item.Id))
            collection.Collection.push_back(item);
    return collection;
}

}  // namespace

CPlayerSession::CPlayerSession(CRequestContext& context) : context(context) {
    CPlayerStates states(context.database);
    state = states.Find(context.player);
    if (!state)
        throw CDatabaseError(fmt::format("Player {} has a token but no state", context.player));
    // Drawing the seed also raises the player's stored draw count, so it waits until the state is
    // known to exist. That count has its own column, which saving the state leaves alone.
    draws.emplace(states.NextSeed(context.player));
    // The sections from here on are filled in when absent, because the methods below and Finish
    // dereference them without a check.
    if (!state->Currencies)
        state->Currencies.emplace();
    if (!state->Materials)
        state->Materials.emplace();
    if (!state->Dispatchers)
        state->Dispatchers.emplace();
    if (!state->Vehicles)
        state->Vehicles = std::make_shared<CVehiclesDto>();
    if (!state->City)
        state->City = std::make_shared<CPlayerDataCityDto>();
}

bool CPlayerSession::RenewDay() {
    // Near midnight the client reads the server's clock a little behind or ahead; its own day turns by that reading.
    const int64_t dayTime = IsPlausibleTime(context.clientTime) ? context.clientTime : context.now;
    return CDayRefresh::Apply(context.database, context.player, *state, dayTime);
}

bool CPlayerSession::IsPlausibleTime(int64_t clientSeconds) const {
    // The bound is inclusive: with the server at 1000, client times from 960 to 1040 pass and 959
    // does not.
    return std::llabs(clientSeconds - Now()) <= ClientTimeToleranceSeconds;
}

int CPlayerSession::Balance(ECurrency currency) const {
    return LocalServer::Balance(*state, currency);
}

bool CPlayerSession::Spend(SCurrency cost, ESpendCurrencySource source) {
    return Spend(std::vector{cost}, source);
}

bool CPlayerSession::Spend(const std::vector<SCurrency>& costs, ESpendCurrencySource source) {
    // Costs are summed by currency before anything changes. With a balance of 100, two costs of 60
    // in one currency would each pass alone, but their total of 120 is refused. The 64-bit totals
    // keep large costs from wrapping.
    std::map<ECurrency, int64_t> totals;
    for (const SCurrency& cost : costs) {
        if (cost.Value < 0)
            return false;
        totals[cost.Id] += cost.Value;
    }
    for (const auto& [currency, total] : totals)
        if (total > Balance(currency))
            return false;
    // Payment starts only once all totals are covered, so a refusal never leaves part of the list
    // paid. Each cost other than zero keeps its own analytics entry, even when currencies repeat.
    for (const SCurrency& cost : costs) {
        if (cost.Value == 0)
            continue;
        SetBalance(*state, cost.Id, Balance(cost.Id) - cost.Value);
        currencies.insert(cost.Id);
        delta->AnalyticsCurrencyData.push_back({.CurrencyDiff = {cost.Id, -cost.Value}, .ModificationSource = source});
        // The counts run after the balance is set, so one that reads the balance sees this spend
        // in it.
        for (const CurrencyCount count : Counts<CurrencyCount>())
            count(*this, {cost.Id, -cost.Value});
    }
    return true;
}

bool CPlayerSession::Credit(SCurrency amount, ESpendCurrencySource source, ERewardId reward) {
    if (amount.Value < 0 || !Sum(Balance(amount.Id), amount.Value))
        return false;
    // Zero succeeds without marking the currency, so it adds no analytics entry and no count hears
    // of it.
    if (amount.Value == 0)
        return true;
    SetBalance(*state, amount.Id, Balance(amount.Id) + amount.Value);
    currencies.insert(amount.Id);
    delta->AnalyticsCurrencyData.push_back(
        {.CurrencyDiff = amount, .ModificationSource = source, .SourceReward = reward});
    for (const CurrencyCount count : Counts<CurrencyCount>())
        count(*this, amount);
    return true;
}

bool CPlayerSession::RegisterCurrencyCount(CurrencyCount count) {
    Counts<CurrencyCount>().push_back(count);
    // The result carries no information; it lets the registering macro run this call as the
    // initialiser of a static bool.
    return true;
}

bool CPlayerSession::RegisterMaterialCount(MaterialCount count) {
    Counts<MaterialCount>().push_back(count);
    return true;
}

int CPlayerSession::Stock(EMaterialId material) const {
    for (const CMaterialItemDto& held : *state->Materials)
        if (held.Id == material)
            return held.Amount;
    return 0;
}

bool CPlayerSession::TakeMaterial(SMaterial amount, ESpendMaterialSource source) {
    if (amount.Value < 0 || amount.Value > Stock(amount.Id))
        return false;
    if (amount.Value == 0)
        return true;
    // The lookup cannot be null here: the amount is above zero and within the stock, and a
    // material without an entry has a stock of 0.
    FindById(*state->Materials, amount.Id)->Amount -= amount.Value;
    materials.insert(amount.Id);
    delta->AnalyticsMaterialsData.push_back({.MaterialDiff = {amount.Id, -amount.Value}, .ModificationSource = source});
    for (const MaterialCount count : Counts<MaterialCount>())
        count(*this, {amount.Id, -amount.Value});
    return true;
}

bool CPlayerSession::AddMaterial(SMaterial amount, ESpendMaterialSource source) {
    if (amount.Value < 0 || !Sum(Stock(amount.Id), amount.Value))
        return false;
    if (amount.Value == 0)
        return true;
    CMaterialItemDto* held = FindById(*state->Materials, amount.Id);
    if (!held)
        held = &state->Materials->emplace_back(CMaterialItemDto{.Id = amount.Id});
    // The pointer is used before the counts run, since a count that adds another material could
    // make the vector reallocate.
    held->Amount += amount.Value;
    materials.insert(amount.Id);
    delta->AnalyticsMaterialsData.push_back({.MaterialDiff = amount, .ModificationSource = source});
    for (const MaterialCount count : Counts<MaterialCount>())
        count(*this, amount);
    return true;
}

std::shared_ptr<CModifiedDataDto> CPlayerSession::Finish() {
    // Rebuilt from the set, with one final balance per currency: spending 30 and then 20 from 100
    // gives a single entry of 50 here, beside two analytics entries.
    delta->NewCurrencyVal.clear();
    for (const ECurrency currency : currencies)
        delta->NewCurrencyVal.push_back({currency, Balance(currency)});
    delta->Dispatchers = Changed<CModifiedDispatchers>(*state->Dispatchers, dispatchers);
    delta->Vehicles = Changed<CModifiedVehicles>(state->Vehicles->Vehicles, vehicles);
    delta->Materials = Changed<CModifiedMaterials>(*state->Materials, materials);
    // Unlike the sections above, the building total travels inside each entry, so with no changed
    // building no total is sent.
    delta->Buildings.clear();
    const int buildingCount = static_cast<int>(state->City->Buildings.size());
    for (const CPlayerDataBuildingDto& building : state->City->Buildings)
        if (buildings.contains(building.BuildingId))
            delta->Buildings.push_back({.TotalCollectionLenght = buildingCount, .Item = building});
    // An absent offerwall empties the client's queue of its rewards.
    if (!delta->OfferWall)
        delta->OfferWall = std::make_shared<COfferWallDto>(state->OfferWall ? *state->OfferWall : COfferWallDto());
    // The client refuses a delta without the city hall, so each carries a copy of it as it stands.
    if (!delta->CityHall)
        delta->CityHall =
            std::make_shared<CCityHallDto>(state->City->CityHall ? *state->City->CityHall : CCityHallDto());
    // The client fetches the refunds that the store reported when a delta asks it to, until it has confirmed them.
    if (std::vector<EHit>& hits = delta->DataToRequest.RequestHits;
        CReceiptBook(context.database).HasRefundsToConfirm(context.player) &&
        std::ranges::find(hits, EHit::GetIpsToRefundRequest) == hits.end())
        hits.push_back(EHit::GetIpsToRefundRequest);
    // Saving comes after the delta is built, so an exception in the steps above leaves the state
    // unstored. Changes made to the state after this call need another save.
    Save();
    return delta;
}

void CPlayerSession::Save() {
    CPlayerStates(context.database).Save(context.player, *state);
}

}  // namespace LocalServer
