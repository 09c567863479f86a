#include "server/events/CServerLeagueShop.h"

#include "engine/base/CRandom.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/core/CDayRefresh.h"
#include "server/crates/CRewardQueue.h"
#include "server/events/CServerChallenges.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/League.h"

#include <algorithm>

namespace LocalServer::LeagueShop {

namespace {

constexpr int32_t shopSalt = 0x1ea9;
constexpr int64_t secondsPerDay = 86400;

/// One kind of ware: what it gives, for how many coins, how often, and from which league.
struct SWare {
    ELeague unlock;
    int price;
    int charges;
    std::vector<SCurrency> currencies;
    /// How many of one special item that the day draws; 0 for none.
    int specialItems = 0;
    bool isEvolutionItem = false;
    /// A crate, bought one at a time in the crate opening.
    ERewardId crate = ERewardId::None;
};

const std::vector<SWare>& Wares() {
    using enum ELeague;
    static const std::vector<SWare> wares = {
        {Wood1, 20, 3, {{ECurrency::SoftCurrency, 2500}}},
        {Wood1, 15, 3, {{ECurrency::SoftKey, 10}}},
        {Wood1, 25, 3, {}, 0, false, ERewardId::VehicleBox},
        {Wood2, 30, 2, {}, 2, false},
        {Wood3, 40, 1, {{ECurrency::HardCurrency, 25}}},
        {Bronze1, 45, 2, {}, 1, true},
        {Bronze3, 60, 1, {{ECurrency::HardKey, 5}}},
        {Silver1, 70, 2, {}, 0, false, ERewardId::AdvancedVehicleBox},
        {Silver1, 80, 2, {}, 3, true},
        {Silver3, 120, 1, {{ECurrency::HardCurrency, 80}}},
        {Gold1, 150, 1, {}, 5, true},
    };
    return wares;
}

/// The special items, or the evolution parts, that a player of this level can use.
std::vector<EMaterialId> Items(const CTransportUserInfoDto& state, bool evolution) {
    const CConfigStaticMaterialsBase& materials = CConfigStatic::Materials();
    const int level = state.Progress ? state.Progress->Level : 0;
    std::vector<EMaterialId> items;
    for (const EMaterialId id : materials.GetSpecialItems()) {
        const CConfigStaticMaterialItem* item = materials.GetMaterial(id);
        if (item && item->UnlockLevel <= level && materials.IsMaterialEvolutionItem(id) == evolution)
            items.push_back(id);
    }
    return items;
}

}  // namespace

CPlayerDataLeagueShopDto Stock(const CTransportUserInfoDto& state, int64_t now) {
    const int today = CDayRefresh::DayOf(state, now);
    const int64_t zone = state.Profile ? state.Profile->TimeZoneOffset : 0;
    OrvelEngine::CRandom random(CDayRefresh::DaySeed(state, now, shopSalt));
    CPlayerDataLeagueShopDto shop{.ExpirationTime = (today + 1) * secondsPerDay - zone};
    for (const SWare& ware : Wares()) {
        CPlayerDataLeagueShopItemDto item{.Guid = fmt::format("league-shop-{0}-{1}", today, shop.Items.size()),
                                          .UnlockLeague = ware.unlock,
                                          .RemainingCharges = ware.charges,
                                          .Price = {ECurrency::LeagueCoin, ware.price},
                                          .CurrencyRewards = ware.currencies};
        if (ware.crate != ERewardId::None)
            item.RewardIds = {ware.crate};
        if (ware.specialItems > 0) {
            const std::vector<EMaterialId> items = Items(state, ware.isEvolutionItem);
            if (items.empty())
                continue;
            item.MaterialRewards = {
                {items[static_cast<size_t>(random.Next(static_cast<int>(items.size())))], ware.specialItems}};
        }
        shop.Items.push_back(std::move(item));
    }
    return shop;
}

namespace {

/// One purchase of a ware, as the shop's card predicts it: a charge, the price, the currencies for the highest
/// region and the materials.
CHitBuyFromLeagueShopResponse Buy(CRequestContext& context, const CHitBuyFromLeagueShopRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CPlayerDataLeagueShopDto* shop = state.LeagueShop.get();
    const auto refuse = [&] { return session.Refuse(EErrorState::InternalHitError); };
    if (!shop || !state.League || !state.Progress || state.League->CurrentLeague == ELeague::None ||
        session.Now() >= shop->ExpirationTime)
        return refuse();
    const auto item = std::ranges::find(shop->Items, request.Guid, &CPlayerDataLeagueShopItemDto::Guid);
    if (item == shop->Items.end() || item->RemainingCharges < 1 || state.League->CurrentLeague < item->UnlockLeague ||
        item->Price.Value < 0 || !session.Spend(item->Price, ESpendCurrencySource::None))
        return refuse();
    // A crate is drawn for the region that the crate opening showed, one the player has opened; the rest pays for
    // the highest.
    const ERegion highest = state.Progress->HighestUnlockedRegion;
    if (request.OverrideRegion != ERegion::None &&
        !CConfigStatic::Regions().IsRegionOpen(highest, request.OverrideRegion))
        return refuse();
    const ERegion region = request.OverrideRegion != ERegion::None ? request.OverrideRegion : highest;
    // A ware's crates and rewards join the reward queue.
    CRewardQueue queue(session);
    for (const ERewardId reward : item->RewardIds)
        if (!queue.Grant(reward, {.region = region}))
            return refuse();
    queue.RevealNext();
    for (const SCurrency currency : item->CurrencyRewards)
        if (!session.Credit(CConfigStatic::Regions().GetModifiedCurrency(currency, highest, false),
                            ESpendCurrencySource::None))
            return refuse();
    for (const SMaterial material : item->MaterialRewards)
        if (!session.AddMaterial(material, ESpendMaterialSource::LeagueShop))
            return refuse();
    --item->RemainingCharges;
    CStoryProgressionCount(session).Add(EStoryProgressionRequirement::BuyItemFromLeagueShop, 1);
    Challenges::Count(session, EChallengeId::BuyLeagueItem, 1);
    CHitBuyFromLeagueShopResponse response;
    response.NewItemData = std::make_shared<CPlayerDataLeagueShopItemDto>(*item);
    response.QueuedRewards = queue.Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

void AddLeagueShopHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitBuyFromLeagueShopRequest>(Buy);
}

/// A player in a league gets the day's assortment.
void RenewLeagueShop(CTransportUserInfoDto& state, int64_t now) {
    if (state.League && state.League->CurrentLeague != ELeague::None)
        state.LeagueShop = std::make_shared<CPlayerDataLeagueShopDto>(Stock(state, now));
}

}  // namespace

REGISTER_HANDLERS(AddLeagueShopHandlers);
REGISTER_DAY_REFRESH(RenewLeagueShop);

}  // namespace LocalServer::LeagueShop
