/*
 * Turns the server's shop data into the records that the player's snapshot keeps, and replaces
 * parts of them when newer data comes. Each list goes through Records, which builds one record per
 * DTO, and then through Counted, which stores the list with its size. Sections that the server
 * left out become empty lists and zero values, so readers of the snapshot need no null checks for
 * them. Dynamic offers are also checked as they are built, and flaws in their setup are logged
 * under the offer's analytics id. Walk then hands the cells to the consistency check.
 */
#include "game/shop/model/CPlayerDataStoreSortiment.h"

#include "engine/base/CDebug.h"

namespace Brinmoor {

using namespace ServerData;

namespace {

void LogOfferError(std::string_view analyticsId, std::string_view problem) {
    OrvelEngine::CDebug::LogError(fmt::format("DYNAMIC OFFER ERROR: Offer {} {}", analyticsId, problem));
}

// Keeps the order of the DTOs. The records' constructors are explicit, which is why each is built
// in place from its DTO and not converted.
template <class Dto, class Record>
std::vector<Record> Records(const std::vector<Dto>& dtos) {
    std::vector<Record> records;
    for (const Dto& dto : dtos)
        records.emplace_back(dto);
    return records;
}

template <class T>
CDataCollectionCounted<std::vector<T>> Counted(std::vector<T> items) {
    // The size is taken before the move, as the moved-from vector can no longer be asked for it.
    const int count = static_cast<int>(items.size());
    return {count, std::move(items)};
}

}  // namespace

// Without a DTO the box has state None and time 0.
CFreeScrewBox::CFreeScrewBox(const CStoreScrewBoxDto* dto)
    : State(dto ? dto->State : EScrewBoxState::None), NextAvailableTime(dto ? dto->NextAvailableTime : 0) {}

// Price info and reward are independent: either may be missing, and its fields then keep the
// defaults from their declarations. Key stays empty unless the info carries one, which tells "no
// override variant" from tier 0.
COverrideProduct::COverrideProduct(const CProductOverrideDto& dto) {
    if (const CProductOverrideInfoDto* info = dto.ProductInfo.get()) {
        ProductId = info->PriceId;
        FakePriceId = info->FakePriceId;
        RelativeValue = info->RelativeValue;
        if (info->Key)
            Key = CPurchasedProductKey{.Tier = info->Key->Tier, .Variant = info->Key->Variant};
    }
    if (const CProductOverrideRewardDto* reward = dto.Reward.get()) {
        for (const SCurrency& currency : reward->Currencies)
            ExtraCurrencyRewards.emplace_back(currency);
        Rewards = reward->RewardIds;
    }
}

// Entries of the same currency are not added up: with two entries for it, 50 and then 20, only the
// 50 is scaled and returned.
int COverrideProduct::GetOverrideCurrency(ECurrency currency, ERegion region, bool useTopScrewsModificator) const {
    for (const SCurrencyReward& reward : ExtraCurrencyRewards)
        if (reward.currency == currency)
            return reward.GetCurrency(region, useTopScrewsModificator).Value();
    return 0;
}

CDataSpecialOffer::CDataSpecialOffer(const CSpecialOfferDto& dto)
    : Id(dto.Id), RemainingCount(dto.RemainingCount), SortingOrder(dto.SortingOrder) {
    // OverrideProduct stays empty for an offer at its standard price and content, so test it
    // before reading it.
    if (dto.ProductOverride)
        OverrideProduct.emplace(*dto.ProductOverride);
}

CDataSpecialOfferPack::CDataSpecialOfferPack(const CSpecialRewardPackDto& dto)
    : Id(dto.PackId),
      ClaimedIndex(dto.ClaimedIndex),
      LastClaimTime(dto.LastClaimTime),
      LastGenerationTime(dto.LastGenerationTime),
      SortingOrder(dto.SortingOrder) {}

CDataDynamicOffer::CDataDynamicOffer(const CPlayerDataDynamicOfferDto& dto)
    : OfferGuid(dto.OfferGuid),
      AnalyticsId(dto.AnalyticsId),
      ExpirationTime(dto.ExpirationTime),
      FrontendBonusValue(dto.FrontendBonusValue),
      PopUpInterval(dto.PopUpInterval),
      LangKey(dto.OfferLangKey),
      Price(dto.Price),
      Currencies(dto.Currencies),
      Materials(dto.Materials),
      Color1(dto.HexColorBackground),
      Color2(dto.HexColorForeground),
      RemainingBuys(dto.RemainingBuysCount),
      OfferType(dto.OfferType),
      Buildings(dto.Buildings),
      Rewards(dto.Rewards),
      Vehicles(dto.Vehicles),
      ImageUrl(dto.CustomImageUrl),
      LocalizedTitle(dto.CustomLocalizedTitle),
      LocalizedSubtitle(dto.CustomLocalizedSubtitle),
      OverrideRegion(dto.OverrideOfferRegion),
      Dispatchers(dto.Dispatchers) {
    // One kind of price is enough: a store price or an in-game currency. The offer is kept in its
    // set even when it has neither, so code that sells it has to look at PriceValid.
    PriceValid = Price.PriceId != EInAppPrice::None || Price.InGameCurrencyPrice.Id != ECurrency::None;
    if (!PriceValid)
        LogOfferError(AnalyticsId, "has no price set, so it is never available");
    // The colours are replaced as a pair. An offer with a background but no foreground gets both
    // standard ones, so a custom colour is never mixed with a standard one.
    if (Color1.empty() || Color2.empty()) {
        LogOfferError(AnalyticsId, "has no colours set; the standard ones stand in");
        Color1 = defaultColor1;
        Color2 = defaultColor2;
    }
}

// Serves the constructor as well as later updates. The old offers are destroyed, so pointers and
// references to them must not be kept across this call.
void CDataDynamicOfferSet::Replace(const CPlayerDataDynamicOffersSetDto& dto) {
    Offers = Records<CPlayerDataDynamicOfferDto, CDataDynamicOffer>(dto.Offers);
    TrayIcon = dto.TrayIcon;
    // A missing icon is logged and the set is kept. The set has no id of its own, so the first
    // offer's is logged; an empty set has no front() to ask and logs an empty id.
    if (TrayIcon == EDynamicOfferTrayIcon{})
        LogOfferError(Offers.empty() ? std::string_view() : Offers.front().AnalyticsId, "has no tray icon set");
}

namespace {

// Returns a reference, so the empty list has to be static: a local one would be gone before the
// caller reads it.
const std::vector<CSpecialOfferDto>& OffersOf(const CPlayerDataShopSortimentDto* sortiment) {
    static const std::vector<CSpecialOfferDto> none;
    return sortiment && sortiment->SpecialOffers ? sortiment->SpecialOffers->SpecialOffers : none;
}

}  // namespace

// The lists of bought and seen offers count what they hold: a server count of 0 would call every player who saw an
// offer inconsistent.
CPlayerDataStoreSortiment::CPlayerDataStoreSortiment(const CPlayerDataShopSortimentDto* sortiment,
                                                     const CPurchasesDto* purchases,
                                                     const CPlayerDataDynamicOffersDto* dynamicOffers)
    : ScrewBox(sortiment ? sortiment->ScrewBox.get() : nullptr),
      PurchasedSpecialOffers(Counted(purchases ? purchases->PurchasedOffers : std::vector<EProductId>())),
      SeenSpecialOffers(Counted(sortiment && sortiment->SpecialOffers ? sortiment->SpecialOffers->SeenOffers
                                                                      : std::vector<EProductId>())),
      GeneratedSpecialOffers(Counted(Records<CSpecialOfferDto, CDataSpecialOffer>(OffersOf(sortiment)))),
      SpecialOfferPacks(Counted(Records<CSpecialRewardPackDto, CDataSpecialOfferPack>(
          sortiment ? sortiment->SpecialRewardPacks : std::vector<CSpecialRewardPackDto>()))),
      DynamicOffers(Counted(Records<CPlayerDataDynamicOffersSetDto, CDataDynamicOfferSet>(
          dynamicOffers ? dynamicOffers->OffersSets : std::vector<CPlayerDataDynamicOffersSetDto>()))),
      SpecialOffersExpirationTime(sortiment && sortiment->SpecialOffers ? sortiment->SpecialOffers->RefreshDay : 0) {
    // A set, so a vehicle that the server lists twice is held once.
    if (sortiment && sortiment->SpecialOffers)
        FollowedVehicles.insert(sortiment->SpecialOffers->FollowedVehicles.begin(),
                                sortiment->SpecialOffers->FollowedVehicles.end());
}

// The count is made anew with the list: going from five offers to three also sets the count to 3.
// Assigning the list alone would leave the old count beside it.
void CPlayerDataStoreSortiment::ReplaceGeneratedOffers(const std::vector<CSpecialOfferDto>& offers) {
    GeneratedSpecialOffers = Counted(Records<CSpecialOfferDto, CDataSpecialOffer>(offers));
}

// The chain stops at the first cell for which the walk returns false, and that false is the
// result; later cells are then not visited. The screw box's two cells go under its own type name.
// FollowedVehicles is a plain set without a cell and is not walked.
bool Walk(const CWalk& walk, const CPlayerDataStoreSortiment& part) {
    constexpr std::string_view owner = "CPlayerDataStoreSortiment";
    return walk.Cell("State", part.ScrewBox.State, "CFreeScrewBox") &&
           walk.Cell("NextAvailableTime", part.ScrewBox.NextAvailableTime, "CFreeScrewBox") &&
           walk.Cell("PurchasedSpecialOffers", part.PurchasedSpecialOffers, owner) &&
           walk.Cell("SeenSpecialOffers", part.SeenSpecialOffers, owner) &&
           walk.Cell("GeneratedSpecialOffers", part.GeneratedSpecialOffers, owner) &&
           walk.Cell("SpecialOfferPacks", part.SpecialOfferPacks, owner) &&
           walk.Cell("DynamicOffers", part.DynamicOffers, owner) &&
           walk.Cell("SpecialOffersExpirationTime", part.SpecialOffersExpirationTime, owner);
}

}  // namespace Brinmoor
