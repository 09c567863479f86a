#include "server/shop/DynamicOffersDay.h"

#include "engine/base/CRandom.h"
#include "server/CDatabase.h"
#include "server/CHttpPictures.h"
#include "server/city/CCitySession.h"
#include "server/core/CDayRefresh.h"
#include "server/core/CLevelClaims.h"
#include "server/crates/CRewardQueue.h"
#include "server/dispatch/CDispatcherPurchases.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Profile.h"

#include <algorithm>
#include <array>

namespace LocalServer::DynamicOffers {

namespace {

constexpr int32_t bundleSalt = 0x0d1e;
constexpr int64_t secondsPerDay = 86400;
constexpr int64_t popUpInterval = 4 * 3600;
constexpr SCurrency bundleSoftCurrency{ECurrency::SoftCurrency, 6000};
constexpr int bundleSpecialItems = 2;
constexpr SCurrency bundlePrice{ECurrency::HardCurrency, 30};
/// What the bundle is worth, shown crossed out.
constexpr SCurrency bundleWorth{ECurrency::HardCurrency, 50};
/// The sets of the schedule, one a day in turn.
constexpr int scheduleDays = 7;
/// The packs' dispatchers come together, each needing the one before, for a week.
constexpr int packDispatcherSeconds = 7 * 86400;
constexpr std::array packDispatchers{EDispatcher::Caroline, EDispatcher::Maurice, EDispatcher::Oliver};

CPlayerDataDynamicOfferDto* FindOffer(CTransportUserInfoDto& state, const std::string& guid) {
    if (!state.DynamicOffers)
        return nullptr;
    for (CPlayerDataDynamicOffersSetDto& set : state.DynamicOffers->OffersSets)
        for (CPlayerDataDynamicOfferDto& offer : set.Offers)
            if (offer.OfferGuid == guid)
                return &offer;
    return nullptr;
}

bool IsOnSale(const CPlayerDataDynamicOfferDto* offer, int64_t now) {
    return offer && !offer->IsExpired(now) && offer->RemainingBuysCount >= 1;
}

/// What one buy of the offer holds, however it was paid. Its building is built at once from `buildingSeed`, the seed
/// from which the client drew the building that the player saw, so that both give it the same uid.
std::optional<CValidatePurchaseResponse> Grant(CPlayerSession& session, CPlayerDataDynamicOfferDto& offer,
                                               CProductDataDto data, int32_t buildingSeed) {
    // The rewards, vehicles, buildings and dispatchers of an offer join the reward queue.
    CRewardQueue queue(session);
    const CRewardQueue::SSource source{.region = offer.OverrideOfferRegion, .product = EProductId::DynamicOffer};
    for (const ERewardId reward : offer.Rewards)
        if (!queue.Grant(reward, source))
            return std::nullopt;
    for (const EVehicleId vehicle : offer.Vehicles)
        queue.Add({.Vehicle = vehicle,
                   .Region = offer.OverrideOfferRegion,
                   .RewardVisual = ERewardVisualId::Crate,
                   .SourceProduct = EProductId::DynamicOffer});
    if (offer.Buildings.size() > 1 || (!offer.Buildings.empty() && buildingSeed < 0))
        return std::nullopt;
    for (const ECityBuildingId building : offer.Buildings)
        if (!CCityGrants::AddRewardBuilding(session, building, buildingSeed, session.Now()))
            return std::nullopt;
    // Dispatchers are hired at once: the delta carries each with its expiry as a time of day, which the pack's menu
    // books as it stands.
    std::vector<CDispatcherReward> hires;
    for (const SDispatcherReward& hire : offer.Dispatchers)
        hires.push_back({hire.Id, hire.DurationInSeconds / 60});
    if (!hires.empty() && !CDispatcherPurchases::GrantDispatchers(session, hires))
        return std::nullopt;
    queue.RevealNext();
    // An offer's currencies are sent as they stand; the menu shows each, and the server credits it, as the player's
    // highest region scales it, with the top screws' bonus.
    const ERegion highest =
        session.State().Progress ? session.State().Progress->HighestUnlockedRegion : ERegion::Region1;
    for (const SCurrency currency : offer.Currencies)
        if (!session.Credit(CConfigStatic::Regions().GetModifiedCurrency(currency, highest, true),
                            ESpendCurrencySource::None))
            return std::nullopt;
    for (const SMaterial material : offer.Materials)
        if (!session.AddMaterial(material, ESpendMaterialSource::DynamicOffer))
            return std::nullopt;
    --offer.RemainingBuysCount;
    // A set that is bought out goes, as the client drops it; kept, it would pop up again after a restart.
    std::erase_if(session.State().DynamicOffers->OffersSets, [](const CPlayerDataDynamicOffersSetDto& set) {
        return std::ranges::none_of(set.Offers,
                                    [](const CPlayerDataDynamicOfferDto& held) { return held.RemainingBuysCount > 0; });
    });
    CValidatePurchaseResponse response;
    response.ProductData = std::make_shared<CProductDataDto>(std::move(data));
    response.QueuedRewards = queue.Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    return response;
}

}  // namespace

namespace {

/// The offer `name` of the day `today`, with what the schedule gives it.
CPlayerDataDynamicOfferDto Offer(const CTransportUserInfoDto& state, int today, std::string_view name,
                                 std::string title) {
    return {.OfferGuid = fmt::format("{0}-{1}", name, today),
            .AnalyticsId = std::string(name),
            .ExpirationTime = (today + 1) * secondsPerDay - (state.Profile ? state.Profile->TimeZoneOffset : 0),
            .PopUpInterval = popUpInterval,
            .HexColorForeground = "#F6F1E7",
            .HexColorBackground = "#2A7FC9",
            .CustomLocalizedTitle = std::move(title),
            .OfferType = EDynamicOfferType::Normal,
            .OverrideOfferRegion = state.Progress ? state.Progress->HighestUnlockedRegion : ERegion::Region1,
            .RemainingBuysCount = 1};
}

/// The day's bundle: the highest region's soft currency and special items, below their worth in hard currency.
CPlayerDataDynamicOffersSetDto SupplyBundle(const CTransportUserInfoDto& state, int today, int64_t now) {
    const int level = state.Progress ? state.Progress->Level : 0;
    std::vector<EMaterialId> items;
    const CConfigStaticMaterialsBase& materials = CConfigStatic::Materials();
    for (const EMaterialId id : materials.GetSpecialItems())
        if (const CConfigStaticMaterialItem* item = materials.GetMaterial(id);
            item && item->UnlockLevel <= level && materials.IsMaterialSpecialItem(id))
            items.push_back(id);
    CPlayerDataDynamicOfferDto bundle = Offer(state, today, "bundle", "Supply bundle");
    bundle.Currencies = {bundleSoftCurrency};
    bundle.Price = {.InGameCurrencyPrice = bundlePrice, .FakeInGameCurrencyPrice = bundleWorth};
    bundle.FrontendBonusValue = static_cast<float>(bundleWorth.Value) / static_cast<float>(bundlePrice.Value);
    bundle.AnalyticsId = "DailySupplyBundle";
    bundle.CustomImageUrl = HttpPictures::PathOf("SupplyHarbour");
    if (!items.empty()) {
        OrvelEngine::CRandom random(CDayRefresh::DaySeed(state, now, bundleSalt));
        bundle.Materials = {
            {items[static_cast<size_t>(random.Next(static_cast<int>(items.size())))], bundleSpecialItems}};
    }
    return {.Offers = {std::move(bundle)}, .TrayIcon = EDynamicOfferTrayIcon::SoftCurrency};
}

/// Three offers side by side, each bought once: keys for soft currency, coins and screws for hard currency, and a
/// screw box for hard currency.
CPlayerDataDynamicOffersSetDto WorkshopSet(const CTransportUserInfoDto& state, int today) {
    CPlayerDataDynamicOfferDto keys = Offer(state, today, "workshop-keys", "Workshop week");
    keys.Currencies = {{ECurrency::SoftKey, 5}};
    keys.Price = {.InGameCurrencyPrice = {ECurrency::SoftCurrency, 800}};
    keys.FrontendBonusValue = 1.5f;
    keys.CustomLocalizedSubtitle = "Three offers, one of each";
    CPlayerDataDynamicOfferDto coins = Offer(state, today, "workshop-coins", "Workshop week");
    coins.Currencies = {{ECurrency::SoftCurrency, 2000}, {ECurrency::CommonScrew, 20}};
    coins.Price = {.InGameCurrencyPrice = {ECurrency::HardCurrency, 20}};
    CPlayerDataDynamicOfferDto box = Offer(state, today, "workshop-box", "Workshop week");
    for (CPlayerDataDynamicOfferDto* offer : {&keys, &coins, &box}) {
        offer->HexColorBackground = "#2E9149";
        offer->CustomImageUrl = HttpPictures::PathOf("WorkshopYard");
    }
    box.Rewards = {ERewardId::ScrewBox};
    box.Price = {.InGameCurrencyPrice = {ECurrency::HardCurrency, 30}};
    box.FrontendBonusValue = 2;
    return {.Offers = {std::move(keys), std::move(coins), std::move(box)}, .TrayIcon = EDynamicOfferTrayIcon::Normal};
}

/// One row of three rewards for real money, below a crossed-out dearer price.
CPlayerDataDynamicOffersSetDto TravellersPack(const CTransportUserInfoDto& state, int today) {
    CPlayerDataDynamicOfferDto pack = Offer(state, today, "travellers-pack", "Traveller's pack");
    pack.OfferType = EDynamicOfferType::NormalOnlyHorizontal;
    pack.HexColorBackground = "#9B59D0";
    pack.Currencies = {{ECurrency::SoftCurrency, 5000}, {ECurrency::SoftKey, 10}, {ECurrency::HardCurrency, 50}};
    pack.Price = {.PriceId = EInAppPrice::Usd2, .FakePriceId = EInAppPrice::Usd5};
    pack.FrontendBonusValue = 2.5f;
    pack.CustomImageUrl = HttpPictures::PathOf("TravellersRoad");
    return {.Offers = {std::move(pack)}, .TrayIcon = EDynamicOfferTrayIcon::HardCurrency};
}

/// A park for the city, with soft currency beside it, for hard currency.
CPlayerDataDynamicOffersSetDto ParkOffer(const CTransportUserInfoDto& state, int today) {
    CPlayerDataDynamicOfferDto park = Offer(state, today, "park-offer", "A park for the city");
    park.OfferType = EDynamicOfferType::BuildingOne;
    park.HexColorBackground = "#4CAF62";
    park.Buildings = {ECityBuildingId::SmallPark};
    park.Currencies = {{ECurrency::SoftCurrency, 1500}};
    park.Price = {.InGameCurrencyPrice = {ECurrency::HardCurrency, 30},
                  .FakeInGameCurrencyPrice = {ECurrency::HardCurrency, 45}};
    park.FrontendBonusValue = 1.5f;
    park.CustomImageUrl = HttpPictures::PathOf("ParkPond");
    return {.Offers = {std::move(park)}, .TrayIcon = EDynamicOfferTrayIcon::Normal};
}

std::vector<SDispatcherReward> PackDispatchers() {
    std::vector<SDispatcherReward> hires;
    for (const EDispatcher id : packDispatchers)
        hires.push_back({id, packDispatcherSeconds});
    return hires;
}

/// The starter pack, for real money: hard and soft currency and a week of three dispatchers.
CPlayerDataDynamicOffersSetDto StarterPack(const CTransportUserInfoDto& state, int today) {
    CPlayerDataDynamicOfferDto pack = Offer(state, today, "starter-pack", "");
    pack.OfferType = EDynamicOfferType::StarterPack1;
    pack.AnalyticsId = "StarterPack";
    pack.Currencies = {{ECurrency::HardCurrency, 120}, {ECurrency::SoftCurrency, 4000}};
    pack.Dispatchers = PackDispatchers();
    pack.Price = {.PriceId = EInAppPrice::Usd3, .FakePriceId = EInAppPrice::Usd10};
    pack.FrontendBonusValue = 3;
    return {.Offers = {std::move(pack)}, .TrayIcon = EDynamicOfferTrayIcon::StarterPack};
}

/// The dispatchers' pack, for hard currency: a week of three dispatchers, and soft currency to send them with.
CPlayerDataDynamicOffersSetDto DispatchersPack(const CTransportUserInfoDto& state, int today) {
    CPlayerDataDynamicOfferDto pack = Offer(state, today, "dispatchers-pack", "");
    pack.OfferLangKey = "SpecialPack.Dispatchers.Title";
    pack.CustomLocalizedSubtitle = "For a busy week";
    pack.OfferType = EDynamicOfferType::DispatcherPack;
    pack.AnalyticsId = "DispatchersPack";
    pack.HexColorForeground = "#F2A72E";
    pack.HexColorBackground = "#1F3A56";
    pack.Currencies = {{ECurrency::SoftCurrency, 2500}};
    pack.Dispatchers = PackDispatchers();
    pack.Price = {.InGameCurrencyPrice = {ECurrency::HardCurrency, 35},
                  .FakeInGameCurrencyPrice = {ECurrency::HardCurrency, 70}};
    pack.FrontendBonusValue = 2;
    return {.Offers = {std::move(pack)}, .TrayIcon = EDynamicOfferTrayIcon::DispatcherPack};
}

/// A vehicle of the player's highest region with two screw boxes beside it, for hard currency, as the best sale.
CPlayerDataDynamicOffersSetDto VehicleOffer(const CTransportUserInfoDto& state, int today) {
    CPlayerDataDynamicOfferDto offer = Offer(state, today, "vehicle-offer", "A vehicle for the line");
    offer.OfferType = EDynamicOfferType::VehicleOne;
    offer.HexColorBackground = "#7B3FB5";
    const std::vector<EVehicleId> vehicles = CConfigStatic::Vehicles().GetVehicles(offer.OverrideOfferRegion, false);
    if (!vehicles.empty())
        offer.Vehicles = {vehicles.back()};
    offer.Rewards = {ERewardId::ScrewBox, ERewardId::ScrewBox};
    offer.Price = {.InGameCurrencyPrice = {ECurrency::HardCurrency, 35},
                   .FakeInGameCurrencyPrice = {ECurrency::HardCurrency, 70}};
    offer.FrontendBonusValue = 2;
    return {.Offers = {std::move(offer)}, .TrayIcon = EDynamicOfferTrayIcon::BestSaleEpic};
}

}  // namespace

CPlayerDataDynamicOffersDto OfTheDay(const CTransportUserInfoDto& state, int64_t now) {
    const int today = CDayRefresh::DayOf(state, now);
    const int firstDay = CDayRefresh::DayOf(state, state.Profile ? state.Profile->FirstEntryTime : now);
    // A player's first day brings no pop-up offers; from the next on, one set a day in turn.
    if (today <= firstDay)
        return {};
    const int turn = (today - firstDay - 1) / scheduleDays;
    switch ((today - firstDay - 1) % scheduleDays) {
    case 0: return {.OffersSets = {SupplyBundle(state, today, now)}};
    case 1: return {.OffersSets = {WorkshopSet(state, today)}};
    case 2: return {.OffersSets = {TravellersPack(state, today)}};
    case 3: return {.OffersSets = {ParkOffer(state, today)}};
    // The starter pack is a new player's: it comes in the first turn only, and the later ones have the row again.
    case 4: return {.OffersSets = {turn == 0 ? StarterPack(state, today) : TravellersPack(state, today)}};
    case 5: return {.OffersSets = {DispatchersPack(state, today)}};
    default: return {.OffersSets = {VehicleOffer(state, today)}};
    }
}

std::optional<CValidatePurchaseResponse> BuyForCurrency(CPlayerSession& session, const std::string& offerGuid,
                                                        int32_t buildingSeed) {
    CPlayerDataDynamicOfferDto* offer = FindOffer(session.State(), offerGuid);
    if (!IsOnSale(offer, session.Now()) || offer->Price.PriceId != EInAppPrice::None ||
        offer->Price.InGameCurrencyPrice.Id == ECurrency::None ||
        !session.Spend(offer->Price.InGameCurrencyPrice, ESpendCurrencySource::None))
        return std::nullopt;
    std::optional<CValidatePurchaseResponse> response = Grant(
        session, *offer, {.SpendMoneySource = ESpendCurrencySource::None, .SourceProductId = EProductId::DynamicOffer},
        buildingSeed);
    if (response)
        response->ModifiedData = session.Finish();
    return response;
}

namespace {

/// The buys paid for an offer for money, which a set that the day's renewal has made again does not remember.
std::string MoneyBuysCounter(const std::string& offerGuid) {
    return "dynamic_offer_buys:" + offerGuid;
}

int MoneyBuysOf(CRequestContext& context, const std::string& offerGuid) {
    CStatement bought(context.database, "SELECT value FROM player_counters WHERE player_id = ?1 AND name = ?2");
    bought.Bind(1, context.player).Bind(2, MoneyBuysCounter(offerGuid));
    return bought.Step() ? static_cast<int>(bought.Int(0)) : 0;
}

void CountMoneyBuy(CRequestContext& context, const std::string& offerGuid) {
    CStatement(context.database, "INSERT INTO player_counters (player_id, name, value) VALUES (?1, ?2, 1) "
                                 "ON CONFLICT (player_id, name) DO UPDATE SET value = value + 1")
        .Bind(1, context.player)
        .Bind(2, MoneyBuysCounter(offerGuid))
        .Run();
}

}  // namespace

std::optional<CValidatePurchaseResponse> BuyForMoney(CPlayerSession& session, const std::string& offerGuid,
                                                     const std::string& storeProduct, int32_t buildingSeed,
                                                     int64_t paidAt) {
    CPlayerDataDynamicOfferDto* offer = FindOffer(session.State(), offerGuid);
    // An offer that the day's renewal has taken away since it was paid is the one that the day of the payment made,
    // less the buys paid for it already. Only a later day's renewal: on the day itself an offer that is gone is one
    // that was bought out.
    std::optional<CPlayerDataDynamicOfferDto> ofThatDay;
    if (!offer && CDayRefresh::DayOf(session.State(), paidAt) < CDayRefresh::DayOf(session.State(), session.Now())) {
        for (CPlayerDataDynamicOffersSetDto& set : OfTheDay(session.State(), paidAt).OffersSets)
            for (CPlayerDataDynamicOfferDto& held : set.Offers)
                if (held.OfferGuid == offerGuid)
                    ofThatDay = std::move(held);
        if (ofThatDay)
            ofThatDay->RemainingBuysCount -= MoneyBuysOf(session.Context(), offerGuid);
        offer = ofThatDay ? &*ofThatDay : nullptr;
    }
    if (!IsOnSale(offer, paidAt) || offer->Price.PriceId == EInAppPrice::None)
        return std::nullopt;
    CInAppPricer pricer;
    if (session.State().InAppProducts)
        pricer.AddPrices(session.State().InAppProducts->Products);
    if (pricer.GetPrice(offer->Price.PriceId) != storeProduct)
        return std::nullopt;
    std::optional<CValidatePurchaseResponse> granted = Grant(session, *offer,
                                                             {.SpendMoneySource = ESpendCurrencySource::ShopCurrencies,
                                                              .ProductId = storeProduct,
                                                              .SourceProductId = EProductId::DynamicOffer},
                                                             buildingSeed);
    if (granted)
        CountMoneyBuy(session.Context(), offerGuid);
    return granted;
}

namespace {

void RenewDynamicOffers(CTransportUserInfoDto& state, int64_t now) {
    state.DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(OfTheDay(state, now));
}

}  // namespace

REGISTER_DAY_REFRESH(RenewDynamicOffers);

/// A level claim brings the offers that the day made, which the day's refresh does not carry.
void SendDynamicOffersAtLevel(CPlayerSession& session, int, CHitClaimLevelResponse& response) {
    if (const CPlayerDataDynamicOffersDto* offers = session.State().DynamicOffers.get()) {
        response.NewNewDynamicOffers = offers->OffersSets;
        HttpPictures::Addressed(response.NewNewDynamicOffers, session.Context().picturesAddress);
    }
}
REGISTER_LEVEL_CLAIM(SendDynamicOffersAtLevel);

}  // namespace LocalServer::DynamicOffers
