#include "server/shop/DynamicOffersDay.h"

#include "engine/base/CRandom.h"
#include "server/core/CDayRefresh.h"
#include "server/core/CLevelClaims.h"
#include "server/crates/CRewardQueue.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Profile.h"

#include <algorithm>

namespace LocalServer::DynamicOffers {

namespace {

constexpr int32_t bundleSalt = 0x0d1e;
constexpr int64_t secondsPerDay = 86400;
constexpr int64_t popUpInterval = 4 * 3600;
constexpr SCurrency bundleSoftCurrency{ECurrency::SoftCurrency, 6000};
constexpr int bundleSpecialItems = 2;
constexpr SCurrency bundlePrice{ECurrency::HardCurrency, 60};
/// What the bundle is worth, shown crossed out.
constexpr SCurrency bundleWorth{ECurrency::HardCurrency, 100};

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

/// What one buy of the offer holds, however it was paid.
std::optional<CValidatePurchaseResponse> Grant(CPlayerSession& session, CPlayerDataDynamicOfferDto& offer,
                                               CProductDataDto data) {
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
    if (!offer.Buildings.empty() || !offer.Dispatchers.empty()) {
        CPlayerQueuedRewardDto given{.BuildingRewards = offer.Buildings,
                                     .RewardVisual = ERewardVisualId::CurrencyGain,
                                     .SourceProduct = EProductId::DynamicOffer};
        for (const SDispatcherReward& hire : offer.Dispatchers)
            given.DispatchersRewards.push_back({hire.Id, hire.DurationInSeconds / 60});
        queue.Add(std::move(given));
    }
    queue.RevealNext();
    // An offer holds its currencies as configured; the menu shows them for the player's highest region, and that is
    // what is credited.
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

CPlayerDataDynamicOffersDto OfTheDay(const CTransportUserInfoDto& state, int64_t now) {
    const int today = CDayRefresh::DayOf(state, now);
    const ERegion region = state.Progress ? state.Progress->HighestUnlockedRegion : ERegion::Region1;
    const int level = state.Progress ? state.Progress->Level : 0;
    std::vector<EMaterialId> items;
    const CConfigStaticMaterialsBase& materials = CConfigStatic::Materials();
    for (const EMaterialId id : materials.GetSpecialItems())
        if (const CConfigStaticMaterialItem* item = materials.GetMaterial(id);
            item && item->UnlockLevel <= level && materials.IsMaterialSpecialItem(id))
            items.push_back(id);
    CPlayerDataDynamicOfferDto bundle{
        .OfferGuid = fmt::format("bundle-{0}", today),
        .Currencies = {bundleSoftCurrency},
        .Price = {.InGameCurrencyPrice = bundlePrice, .FakeInGameCurrencyPrice = bundleWorth},
        .AnalyticsId = "DailySupplyBundle",
        .ExpirationTime = (today + 1) * secondsPerDay - (state.Profile ? state.Profile->TimeZoneOffset : 0),
        .PopUpInterval = popUpInterval,
        .FrontendBonusValue = static_cast<float>(bundleWorth.Value) / static_cast<float>(bundlePrice.Value),
        .HexColorForeground = "#F2C14E",
        .HexColorBackground = "#3C7A89",
        .CustomLocalizedTitle = "Supply bundle",
        .OfferType = EDynamicOfferType::Normal,
        .OverrideOfferRegion = region,
        .RemainingBuysCount = 1};
    if (!items.empty()) {
        OrvelEngine::CRandom random(CDayRefresh::DaySeed(state, now, bundleSalt));
        bundle.Materials = {
            {items[static_cast<size_t>(random.Next(static_cast<int>(items.size())))], bundleSpecialItems}};
    }
    return {.OffersSets = {{.Offers = {std::move(bundle)}, .TrayIcon = EDynamicOfferTrayIcon::SoftCurrency}}};
}

std::optional<CValidatePurchaseResponse> BuyForCurrency(CPlayerSession& session, const std::string& offerGuid) {
    CPlayerDataDynamicOfferDto* offer = FindOffer(session.State(), offerGuid);
    if (!IsOnSale(offer, session.Now()) || offer->Price.PriceId != EInAppPrice::None ||
        offer->Price.InGameCurrencyPrice.Id == ECurrency::None ||
        !session.Spend(offer->Price.InGameCurrencyPrice, ESpendCurrencySource::None))
        return std::nullopt;
    std::optional<CValidatePurchaseResponse> response = Grant(
        session, *offer, {.SpendMoneySource = ESpendCurrencySource::None, .SourceProductId = EProductId::DynamicOffer});
    if (response)
        response->ModifiedData = session.Finish();
    return response;
}

std::optional<CValidatePurchaseResponse> BuyForMoney(CPlayerSession& session, const std::string& offerGuid,
                                                     const std::string& storeProduct) {
    CPlayerDataDynamicOfferDto* offer = FindOffer(session.State(), offerGuid);
    if (!IsOnSale(offer, session.Now()) || offer->Price.PriceId == EInAppPrice::None)
        return std::nullopt;
    CInAppPricer pricer;
    if (session.State().InAppProducts)
        pricer.AddPrices(session.State().InAppProducts->Products);
    if (pricer.GetPrice(offer->Price.PriceId) != storeProduct)
        return std::nullopt;
    return Grant(session, *offer,
                 {.SpendMoneySource = ESpendCurrencySource::ShopCurrencies,
                  .ProductId = storeProduct,
                  .SourceProductId = EProductId::DynamicOffer});
}

namespace {

void RenewDynamicOffers(CTransportUserInfoDto& state, int64_t now) {
    state.DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(OfTheDay(state, now));
}

}  // namespace

REGISTER_DAY_REFRESH(RenewDynamicOffers);

/// A level claim brings the offers that the day made, which the day's refresh does not carry.
void SendDynamicOffersAtLevel(CPlayerSession& session, int, CHitClaimLevelResponse& response) {
    if (const CPlayerDataDynamicOffersDto* offers = session.State().DynamicOffers.get())
        response.NewNewDynamicOffers = offers->OffersSets;
}
REGISTER_LEVEL_CLAIM(SendDynamicOffersAtLevel);

}  // namespace LocalServer::DynamicOffers
