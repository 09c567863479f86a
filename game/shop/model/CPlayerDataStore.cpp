/*
 * Keeps the shop's changing state: the screw box, special offers and their reveals, offer packs,
 * and pop-up offer sets. Most player actions change local values first and then tell the server,
 * whose answer corrects them; day data and offer lists from the server replace or merge into the
 * same collections. Listeners hear of changes through three events, and the marker methods work
 * out the badge counts from the local values on request. `Construct` must run before nearly
 * everything else, because server time, progress and pricing come from its collaborators.
 */
#include "game/shop/model/CPlayerDataStore.h"

#include "engine/base/CDebug.h"
#include "engine/base/CPlayerPrefsX.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPersistentSpriteCache.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/rules/CCrateRules.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;
using OrvelEngine::CDebug;

namespace {

/// Their cards have no cover to clear, so they count as revealed from the start.
constexpr std::array specialOffersWithoutRevealReward{
    EProductId::RegionPack1,
    EProductId::RegionPack2,
    EProductId::RegionPack3,
    EProductId::RegionPack4,
    EProductId::RegionPack5,
    EProductId::RegionPack6,
    EProductId::SpecialOffer_HalloweenPack,
    EProductId::SpecialOffer_FlyingDutchman,
    EProductId::SpecialOffer_SleighJet,
    EProductId::SpecialOffer_ChristmasPack,
    EProductId::SpecialOffer_Piercer,
    EProductId::SnowstormPack,
};

bool IsWithoutRevealReward(EProductId id) {
    return std::ranges::count(specialOffersWithoutRevealReward, id) > 0;
}

/// The product's first reward, when it holds a vehicle: that vehicle.
std::optional<EVehicleId> FirstRewardVehicle(EProductId id) {
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(id);
    if (!product || product->rewards.empty())
        return std::nullopt;
    // Only the first reward is looked at, unlike in `FirstVehicleOf`, which walks on until a
    // reward holds a vehicle.
    const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(product->rewards.front());
    if (!reward || reward->vehicles.empty())
        return std::nullopt;
    return reward->vehicles.front().vehicleId;
}

}  // namespace

void CPlayerDataStoreManager::Construct(SCollaborators given) {
    // The first four collaborators are references and are used unchecked later. The rest may be
    // null, and the code tests them before use and leaves out the step that needs them.
    hits = &given.hits;
    progress = &given.progress;
    inAppPricer = &given.inAppPricer;
    purchasing = &given.purchasing;
    remoteConfig = given.remoteConfig;
    spriteCache = given.spriteCache;
    challenges = given.challenges;
    vehicles = given.vehicles;
    liveEvents = given.liveEvents;
    currencies = given.currencies;
    modifiedData = given.modifiedData;
    queuedRewards = given.queuedRewards;
    activeChallenges = given.activeChallenges;
    ads = given.ads;
}

int64_t CPlayerDataStoreManager::Now() const {
    return hits->ServerTime().EpochTime;
}

void CPlayerDataStoreManager::UpdateScrewBoxState(EScrewBoxState state, EPlayerDataType type) {
    // Read before the update, so that setting the state it already has raises no event.
    const EScrewBoxState old = data->ScrewBox.State.LocalValue;
    data->ScrewBox.State.UpdateValue(state, type);
    if (SelectsLocal(type) && state != old)
        OnScrewBoxStateChanged.Invoke();
}

void CPlayerDataStoreManager::RefreshScrewBoxCooldown() {
    // Runs out at the exact second: with a next time of 1000, 999 still waits and 1000 frees the
    // box. A box in another state is left alone, even if its time has passed.
    if (data->ScrewBox.State.LocalValue == EScrewBoxState::OnCooldown &&
        Now() >= data->ScrewBox.NextAvailableTime.LocalValue)
        UpdateScrewBoxState(EScrewBoxState::Free, EPlayerDataType::All);
}

void CPlayerDataStoreManager::UpdateServerScrewBox(bool adSeen) {
    const int64_t now = Now();
    // The time is set before the state, because the state change can raise the event and a
    // listener may read the cooldown at once.
    if (adSeen)
        data->ScrewBox.NextAvailableTime.LocalValue = now + CConfigStaticRewards::DelayBetweenScrewBoxesInSecs;
    // The two openings follow each other: a free one leaves the box open for an advert, and the
    // advert's one starts the cooldown, after which `RefreshScrewBoxCooldown` makes it free again.
    UpdateScrewBoxState(adSeen ? EScrewBoxState::OnCooldown : EScrewBoxState::ForAd, EPlayerDataType::Local);
    hits->Hit(CClaimScrewBoxRequest{.ClientClaimTime = now}, false)
        .SuccessCallback({this, [this](const CClaimScrewBoxResponse& response) { OnScrewBoxClaimed(response); }})
        .Go();
}

void CPlayerDataStoreManager::OnScrewBoxClaimed(const CClaimScrewBoxResponse& response) {
    // A delta that is refused leaves the rest of the answer unapplied too.
    if (modifiedData && !modifiedData->SyncData(response.ModifiedDataDto))
        return;
    if (response.ScrewBoxData) {
        data->ScrewBox.NextAvailableTime.UpdateValue(response.ScrewBoxData->NextAvailableTime, EPlayerDataType::Remote);
        UpdateScrewBoxState(response.ScrewBoxData->State, EPlayerDataType::Remote);
    }
    if (response.ModifiedTasksComplement && activeChallenges)
        activeChallenges->SyncActiveChallenges(response.ModifiedTasksComplement->ActiveChallenges);
}

EShopVehiclePaymentType CPlayerDataStoreManager::PaymentTypeOf(const SCurrency& price, bool forAd) {
    // The price's currency decides first, so `forAd` has no effect on a crate priced in hard
    // currency or keys.
    switch (price.Id) {
    case ECurrency::HardCurrency: return EShopVehiclePaymentType::HardCurrency;
    case ECurrency::HardKey: return EShopVehiclePaymentType::HardKey;
    case ECurrency::SoftKey: return EShopVehiclePaymentType::SoftKey;
    default: return forAd ? EShopVehiclePaymentType::RewardedVideo : EShopVehiclePaymentType::Free;
    }
}

void CPlayerDataStoreManager::BuyCrate(EProductId productId, ERegion region, bool forAd) {
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(productId);
    if (!product) {
        CDebug::LogError(fmt::format("The shop sells no crate {}", EnumName(productId)));
        return;
    }
    const auto* internal = dynamic_cast<const CProductInternalStore*>(product);
    // A product that is not of the internal store has no price to read and gets a default one.
    const SCurrency price = internal ? internal->price : SCurrency();
    if (price.Id != ECurrency::None && currencies) {
        currencies->SpendCurrency(price.Id, price.Value);
        // A prediction that keeps the count current until the answer sets the server's own number
        // below.
        if (price.Id == ECurrency::SoftKey || price.Id == ECurrency::HardKey)
            progress->SetAllCratesOpenedByKeyCount(progress->AllCratesOpenedByKeyCount() + 1, EPlayerDataType::Local);
    }
    // The advert has paid out: the server takes one of the crate advert's uses with this purchase.
    if (forAd && ads)
        ads->MarkUsed(EAdType::CrateOpening);
    // Analytics names the crate by the product's first reward; a product without rewards is logged
    // as `None`.
    const ERewardId crate = product->rewards.empty() ? ERewardId::None : product->rewards.front();
    CAnalytics::BuyShopVehiclesCrate(crate, PaymentTypeOf(price, forAd), region, price.Value);

    CValidatePurchaseRequest request;
    request.OverrideRegion = region;
    // Set only for a crate with a price, where currency may have been spent before the answer
    // comes.
    request.DoCheckDataConsistencyBeforeResponseArrived = price.Id != ECurrency::None;
    request.RewardGenerationSeed = -1;
    request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
        CAppSpecificPurchaseDataDto{.ProductId = productId, .InternalProductId = productId});
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this](const CValidatePurchaseResponse& response) {
                              // Taken before the rewards are handed on, so what follows from them
                              // finds the server's key count.
                              progress->SetAllCratesOpenedByKeyCount(response.AllCratesOpenedByKeyCount,
                                                                     EPlayerDataType::Remote);
                              if (queuedRewards)
                                  queuedRewards->HandlePurchase(response, true);
                          }})
        .Go();
}

bool CPlayerDataStoreManager::IsSpecialOfferAvailable(EProductId id) const {
    return std::ranges::any_of(GeneratedSpecialOffers(), [id](const CDataSpecialOffer& offer) {
        return offer.Id == id && offer.RemainingCount.LocalValue > 0;
    });
}

const CDataSpecialOffer* CPlayerDataStoreManager::GetSpecialOffer(EProductId id) const {
    // The loop does not stop at a match, so the last offer of that id wins.
    const CDataSpecialOffer* found = nullptr;
    for (const CDataSpecialOffer& offer : GeneratedSpecialOffers())
        if (offer.Id == id)
            found = &offer;
    return found;
}

int CPlayerDataStoreManager::GetActiveEventSpecialOffers(std::vector<const CDataSpecialOffer*>& offers) const {
    const ELiveEvent active = liveEvents ? liveEvents->ActiveLiveEvent() : ELiveEvent::None;
    if (active == ELiveEvent::None)
        return 0;
    offers.clear();
    const auto& generated = GeneratedSpecialOffers();
    // Walks backwards, so the offer added last comes first. The pointers lead into the collection
    // and should not be kept across a change to it.
    for (auto offer = generated.rbegin(); offer != generated.rend(); ++offer) {
        const CStaticSpecialOffersSet* set = CConfigStatic::SpecialOffers().GetOfferConfig(offer->Id);
        if (set && set->LiveEventId == active && offer->RemainingCount.LocalValue > 0)
            offers.push_back(&*offer);
    }
    return static_cast<int>(offers.size());
}

bool CPlayerDataStoreManager::IsSpecialOfferRevealed(EProductId id) const {
    // Seen offers come from the player's reveals and the server's list; a card without a cover
    // passes without being in either.
    return std::ranges::count(SeenOffers(), id) > 0 || IsWithoutRevealReward(id);
}

bool CPlayerDataStoreManager::IsAnySpecialOfferNotRevealed() const {
    return SeenOffers().size() < GeneratedSpecialOffers().size();
}

bool CPlayerDataStoreManager::AllSpecialOffersSeen() const {
    for (const CDataSpecialOffer& offer : GeneratedSpecialOffers()) {
        const CStaticSpecialOffersSet* set = CConfigStatic::SpecialOffers().GetOfferConfig(offer.Id);
        if (!set) {
            CDebug::LogWarning(fmt::format("The special offer {} has no set", offer.Id));
            continue;
        }
        // One revealed product is enough for its whole set. A set of three with one revealed
        // passes, and with none revealed the answer is false. Without generated offers the answer
        // is true.
        if (std::ranges::none_of(set->Offers, [this](const CStaticSpecialOffer& configured) {
                return IsSpecialOfferRevealed(configured.ProductId);
            }))
            return false;
    }
    return true;
}

void CPlayerDataStoreManager::SetSpecialOfferSeen(EProductId id) {
    // Adds without looking for a duplicate; `RevealSpecialOffer` makes that check before it calls.
    data->SeenSpecialOffers.Collection.push_back(id);
    if (challenges)
        challenges->AddChallengeProgress(EChallengeId::ClearHiddenOffer, 1);
    OnSpecialOffersChanged.Invoke();
}

void CPlayerDataStoreManager::RevealSpecialOffer(EProductId id, Platform::Ref<Platform::Tracked> particleSource) {
    if (IsSpecialOfferRevealed(id))
        return;
    // The reward is looked up with the count before this reveal: with 4 cleared, it is the reward
    // for 4, and 5 is stored afterwards.
    const int cleared = progress->AllClearedSpecialOffers();
    if (currencies)
        currencies->AddCurrencyAmount(
            CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(cleared, progress->LastSeenLevel()),
            particleSource);
    SetSpecialOfferSeen(id);
    progress->SetAllClearedSpecialOffers(cleared + 1);
    // Kept until answered, so that a server list arriving in between does not cover the card
    // again.
    unansweredReveals.push_back(id);
    // Each reveal gets a running number, copied into its callback. An answer can thus tell how
    // many earlier reveals it settles, even when their own callbacks never run.
    const int told = ++revealsTold;
    CHitSpecialOfferSeenRequest request;
    request.Records.push_back({.ProductId = id});
    // Reveals close together go as one request, which answers with the callback of the last of them.
    hits->Hit(std::move(request), false)
        .SuccessCallback(Platform::Callback<const CHitSpecialOfferSeenResponse&>(
            this,
            [this, told](const CHitSpecialOfferSeenResponse& response) { OnSpecialOfferSeenResponse(response, told); }))
        .Go();
}

void CPlayerDataStoreManager::OnSpecialOfferSeenResponse(const CHitSpecialOfferSeenResponse& response, int told) {
    // The answer is for every reveal told up to this one; they leave the list before the answer's changes are
    // taken, which may hold the day's turn.
    for (; revealsAnswered < told && !unansweredReveals.empty(); ++revealsAnswered)
        unansweredReveals.pop_front();
    if (modifiedData && !modifiedData->SyncData(response.ModifiedDataDto))
        return;
    progress->SyncAllClearedSpecialOffers(response.AllClearedSpecialOffers);
    if (response.NewData) {
        TakeServerSeenOffers(response.NewData->SeenOffers);
        OnSpecialOffersChanged.Invoke();
    }
}

void CPlayerDataStoreManager::TakeServerSeenOffers(const std::vector<EProductId>& server) {
    // The server's list is the truth: a reveal that came after the day's turn had taken its offer away is not in it,
    // nor is an offer seen on an earlier day that the new day no longer holds. A reveal still on its way counts as
    // seen here until its answer, which the server does not count yet.
    auto& seen = data->SeenSpecialOffers;
    seen.Collection = server;
    // Counts the server's items alone. With a server list of A and B and unanswered reveals B and
    // C, the collection becomes A, B, C while this count stays 2.
    seen.ServerItemsCount = static_cast<int>(server.size());
    for (const EProductId id : unansweredReveals)
        if (std::ranges::count(seen.Collection, id) == 0)
            seen.Collection.push_back(id);
}

EVehicleId CPlayerDataStoreManager::FirstVehicleOf(EProductId id) const {
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(id);
    if (!product)
        return EVehicleId::None;
    // Rewards without a vehicle are passed over, so a pack that opens with currency still gives
    // the vehicle listed after it.
    for (const ERewardId rewardId : product->rewards)
        if (const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(rewardId);
            reward && !reward->vehicles.empty())
            return reward->vehicles.front().vehicleId;
    return EVehicleId::None;
}

void CPlayerDataStoreManager::SetSpecialOfferBought(EProductId id) {
    std::optional<std::string> overrideStoreId;
    for (CDataSpecialOffer& offer : data->GeneratedSpecialOffers.Collection) {
        if (offer.Id != id)
            continue;
        offer.RemainingCount.LocalValue -= 1;
        // Kept for analytics, so that an offer sold under another product is reported at that
        // product's price.
        if (offer.OverrideProduct)
            overrideStoreId = inAppPricer->GetPrice(offer.OverrideProduct->ProductId);
    }
    // The server's validation lists the offer as bought as well; a one-time offer must not come back this session.
    data->PurchasedSpecialOffers.Collection.push_back(id);
    data->PurchasedSpecialOffers.ServerItemsCount += 1;
    const EVehicleId vehicle = FirstVehicleOf(id);
    CAnalytics::BuySpecialOffer(GetPriceForAnalytics(*purchasing, id, *inAppPricer, overrideStoreId),
                                vehicle != EVehicleId::None && IsVehicleFollowed(vehicle));
    OnSpecialOffersChanged.Invoke();
}

void CPlayerDataStoreManager::ReplaceSpecialOffer(const CSpecialOfferDto* dto, EPlayerDataType type) {
    if (!dto)
        return;
    auto& offers = data->GeneratedSpecialOffers.Collection;
    const auto held = std::ranges::find(offers, dto->Id, &CDataSpecialOffer::Id);
    if (held != offers.end()) {
        // An offer already held takes only the new count; its other fields stay as they were.
        held->RemainingCount.UpdateValue(dto->RemainingCount, type);
        return;
    }
    offers.emplace_back(*dto);
    // The count follows the server's list, so an offer added for the local side alone must not
    // raise it.
    if (SelectsRemote(type))
        data->GeneratedSpecialOffers.ServerItemsCount += 1;
}

void CPlayerDataStoreManager::ReplaceSpecialOffers(const std::vector<CSpecialOfferDto>& dtos, EPlayerDataType type) {
    for (const CSpecialOfferDto& dto : dtos)
        ReplaceSpecialOffer(&dto, type);
}

void CPlayerDataStoreManager::ClearAndReplaceSpecialOffers(const CSpecialOffersDto& dto) {
    data->SpecialOffersExpirationTime.UpdateValue(dto.RefreshDay, EPlayerDataType::All);
    // Goes through the merge, so a reveal still unanswered when the day turns remains seen.
    TakeServerSeenOffers(dto.SeenOffers);
    data->ReplaceGeneratedOffers(dto.SpecialOffers);
    // Following starts anew with the new offers: a vehicle followed before can be followed again,
    // which sends a new request.
    data->FollowedVehicles.clear();
}

void CPlayerDataStoreManager::SyncDayData(const CTransportUserInfoComplement& day) {
    if (day.SpecialOffers)
        ClearAndReplaceSpecialOffers(*day.SpecialOffers);
}

void CPlayerDataStoreManager::AddFollowedVehicle(EVehicleId vehicle) {
    // `second` is false for a vehicle already in the set, so repeated taps send one request until
    // the set is cleared.
    if (!data->FollowedVehicles.insert(vehicle).second)
        return;
    CHitVehicleFollowRequest request;
    request.Vehicle = vehicle;
    hits->Hit(std::move(request), false).Go();
}

const CDataSpecialOfferPack* CPlayerDataStoreManager::GetPack(ESpecialRewardPack id) const {
    const auto& packs = SpecialOfferPacks();
    const auto pack = std::ranges::find(packs, id, &CDataSpecialOfferPack::Id);
    return pack == packs.end() ? nullptr : &*pack;
}

int64_t CPlayerDataStoreManager::TimeToClaimSpecialPack(ESpecialRewardPack id) const {
    const CDataSpecialOfferPack* pack = GetPack(id);
    // The seconds left, where 0 or less means that the pack can be claimed. An unknown pack gives
    // 1, which callers testing for less than 1 read as not ready yet.
    return pack ? pack->LastClaimTime + CConfigStaticRewards::SpecialPackDayInterval - Now() : 1;
}

void CPlayerDataStoreManager::ReplaceDynamicOffers(const std::vector<CPlayerDataDynamicOffersSetDto>& sets) {
    int added = 0;
    auto& held = data->DynamicOffers;
    for (const CPlayerDataDynamicOffersSetDto& set : sets) {
        if (set.Offers.empty()) {
            CDebug::LogWarning("A dynamic offer set without offers is left out");
            continue;
        }
        // The first offer's guid stands for the set. A held set that has it in any position is
        // updated in place; otherwise the set is new. Without the check for empty sets above,
        // `front` would have nothing to read.
        const std::string& guid = set.Offers.front().OfferGuid;
        const auto known = std::ranges::find_if(held.Collection, [&guid](const CDataDynamicOfferSet& candidate) {
            return std::ranges::count(candidate.Offers, guid, &CDataDynamicOffer::OfferGuid) > 0;
        });
        if (known != held.Collection.end()) {
            known->Replace(set);
        } else {
            held.Collection.emplace_back(set);
            held.ServerItemsCount += 1;
            ++added;
        }
    }
    // Raised even when no set is new, with 0, since the known sets may have changed.
    OnPopUpOffersChanged.Invoke(added);
}

const CDataDynamicOfferSet* CPlayerDataStoreManager::GetDynamicPopUpOffer(std::string_view guid) const {
    for (const CDataDynamicOfferSet& set : DynamicOffers())
        if (std::ranges::count(set.Offers, guid, &CDataDynamicOffer::OfferGuid) > 0)
            return &set;
    return nullptr;
}

bool CPlayerDataStoreManager::IsDynamicPopUpOfferAvailable(std::string_view guid) const {
    const int64_t now = Now();
    for (const CDataDynamicOfferSet& set : DynamicOffers())
        for (const CDataDynamicOffer& offer : set.Offers)
            if (offer.OfferGuid == guid && offer.PriceValid && now < offer.ExpirationTime && offer.RemainingBuys > 0)
                return true;
    return false;
}

int64_t CPlayerDataStoreManager::PopUpDynamicTime(std::string_view guid) const {
    const CDataDynamicOfferSet* set = GetDynamicPopUpOffer(guid);
    if (!set)
        return -1;
    // The stored time plus the interval of the set's first offer, whichever offer `guid` names. A
    // stored 1000 with an interval of 3600 gives 4600; with nothing stored the result is 3600,
    // long past. An unknown guid gives -1.
    return OrvelEngine::CPlayerPrefsX::GetLong(fmt::format("{}{}", popUpPreferencePrefix, guid), 0) +
           set->Offers.front().PopUpInterval;
}

bool CPlayerDataStoreManager::DynamicPopUpHasBackgroundImageReady(std::string_view guid) const {
    const CDataDynamicOfferSet* set = GetDynamicPopUpOffer(guid);
    if (!set)
        return false;
    const std::string& url = set->Offers.front().ImageUrl;
    // Without an image there is nothing to wait for.
    if (url.empty())
        return true;
    if (!spriteCache)
        return false;
    const std::optional<std::string> name = CPersistentSpriteCache::NameOf(url);
    // An address that the cache calls bad counts as ready, or the pop-up would wait on an image
    // that does not load.
    return spriteCache->IsUrlBad(url) || (name && spriteCache->GetSprite(*name));
}

void CPlayerDataStoreManager::SetDynamicPopUpOfferBought(std::string_view guid) {
    auto& sets = data->DynamicOffers.Collection;
    std::optional<size_t> lastFound;
    for (size_t index = 0; index < sets.size(); ++index) {
        auto& offers = sets[index].Offers;
        if (const auto offer = std::ranges::find(offers, guid, &CDataDynamicOffer::OfferGuid); offer != offers.end()) {
            offer->RemainingBuys -= 1;
            // The position is kept and the set is erased after the loop, since erasing inside it
            // would shift the sets still to be visited.
            lastFound = index;
        }
    }
    // The set goes once none of its offers has a buy left; with one offer at 0 and another at 1 it
    // stays.
    if (lastFound && std::ranges::none_of(sets[*lastFound].Offers,
                                          [](const CDataDynamicOffer& offer) { return offer.RemainingBuys > 0; })) {
        // The server drops a set that is bought out as well.
        sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(*lastFound));
        data->DynamicOffers.ServerItemsCount -= 1;
    }
    // Passes -1 on each call, whether or not a set was erased, where `ReplaceDynamicOffers` passes
    // the number of sets added.
    OnPopUpOffersChanged.Invoke(-1);
}

int CPlayerDataStoreManager::CratesMarkerValue() const {
    if (progress->TutorialState() < ETutorialState::TrainClaimed || progress->Level() < 5)
        return 0;
    const EScrewBoxState state = data->ScrewBox.State.LocalValue;
    // A free box always earns the badge, and one waiting for an advert only in the variants that
    // ask for it. A box on cooldown gives 0.
    return state == EScrewBoxState::Free || (ScrewBoxBadgeForAd() && state == EScrewBoxState::ForAd) ? 1 : 0;
}

namespace {

int ScrewBoxVariant(const CRemoteConfigQuenta* remoteConfig) {
    const std::optional<CRemoteConfigValue> variant =
        remoteConfig ? remoteConfig->GetValue(ERemoteConfigKey::ScrewBoxAB) : std::nullopt;
    // No configuration and no value both give 0, which turns on neither the big box nor the advert
    // badge.
    return variant ? variant->IntValue : 0;
}

}  // namespace

bool CPlayerDataStoreManager::IsBigScrewBoxVariant() const {
    const int variant = ScrewBoxVariant(remoteConfig);
    // The two features combine in one number: 1 is the badge alone, 2 the big box alone, 3 both.
    return variant == 2 || variant == 3;
}

bool CPlayerDataStoreManager::ScrewBoxBadgeForAd() const {
    const int variant = ScrewBoxVariant(remoteConfig);
    return variant == 1 || variant == 3;
}

bool CPlayerDataStoreManager::IsSetSeen(const CStaticSpecialOffersSet& set) const {
    // A single offer that needs no look settles its whole set: one whose vehicle belongs to a
    // region still locked, one that is not on sale, or one already revealed. The region test is
    // skipped when there is no vehicle or no `vehicles` collaborator.
    return std::ranges::any_of(set.Offers, [this](const CStaticSpecialOffer& offer) {
        const std::optional<EVehicleId> vehicle = FirstRewardVehicle(offer.ProductId);
        return (vehicle && vehicles && vehicles->GetVehicleRegion(*vehicle) > progress->HighestUnlockedRegion()) ||
               !IsSpecialOfferAvailable(offer.ProductId) || IsSpecialOfferRevealed(offer.ProductId) ||
               IsWithoutRevealReward(offer.ProductId);
    });
}

int CPlayerDataStoreManager::SpecialOffersMarkerValue() const {
    if (progress->TutorialState() < ETutorialState::TrainClaimed || progress->Level() < 6)
        return 0;
    int value = 0;
    for (const CStaticSpecialOffersSet* set : CConfigStatic::SpecialOffers().SpecialRewardConfigs())
        if (!IsSetSeen(*set))
            ++value;
    // A pack adds 1 when its claimed index is below 2, it has been generated, and its waiting time
    // is over. Two unseen sets and one such pack give a marker of 3.
    for (const CDataSpecialOfferPack& pack : SpecialOfferPacks())
        if (pack.ClaimedIndex.LocalValue < 2 && pack.LastGenerationTime > 0 && TimeToClaimSpecialPack(pack.Id) < 1)
            ++value;
    return value;
}

void CPlayerDataStoreManager::Dispose() {
    OnScrewBoxStateChanged.RemoveAllListeners();
    OnSpecialOffersChanged.RemoveAllListeners();
    OnPopUpOffersChanged.RemoveAllListeners();
}

void CPlayerDataPurchasesManager::SetNewData(SPlayerPurchasesInfo info) {
    // Stored before the event, so a listener that reads `CurrentData` finds the same values that
    // it is passed.
    CurrentData = info;
    OnDataChanged.Invoke(info);
}

}  // namespace Brinmoor
