#include "server/crates/CRewardQueue.h"

#include "engine/base/CThreadSafeRandom.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "server/CDatabase.h"
#include "server/city/CCitySession.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/dispatch/CDispatcherPurchases.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerWeekend.h"
#include "server/player/CTutorialMoves.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/rules/CCrateRules.h"
#include "serverdata/rules/CCrateWheel.h"

#include <algorithm>
#include <cmath>

namespace LocalServer {
namespace {

/// The contents of queued rewards that are not revealed yet, one row each.
struct CQueuedContents {
    /// `shown` marks a reward that was revealed before and put back.
    static void Store(CDatabase& database, int64_t player, const CPlayerQueuedRewardDto& reward, bool shown = false) {
        CStatement(database, "INSERT INTO queued_rewards (player_id, guid, reward, shown) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, player)
            .Bind(2, reward.Guid)
            .Bind(3, Platform::ToJson(reward))
            .Bind(4, int64_t{shown})
            .Run();
    }

    /// The content, which leaves the storage; none for a guid that it does not hold, or with `shownOnly` for one
    /// that was never revealed.
    static std::optional<CPlayerQueuedRewardDto> Take(CDatabase& database, int64_t player, const std::string& guid,
                                                      bool shownOnly = false) {
        CStatement find(database,
                        "SELECT reward FROM queued_rewards WHERE player_id = ?1 AND guid = ?2 AND shown >= ?3");
        find.Bind(1, player).Bind(2, guid).Bind(3, int64_t{shownOnly});
        if (!find.Step())
            return std::nullopt;
        std::optional<CPlayerQueuedRewardDto> reward;
        try {
            reward = Platform::FromJson<CPlayerQueuedRewardDto>(find.Text(0));
        } catch (const std::exception& error) {
            Platform::Log::Error("The queued reward {0} does not read: {1}", guid, error.what());
        }
        CStatement(database, "DELETE FROM queued_rewards WHERE player_id = ?1 AND guid = ?2")
            .Bind(1, player)
            .Bind(2, guid)
            .Run();
        return reward;
    }
};

bool Owns(const CTransportUserInfoDto& state, EVehicleId id) {
    return std::ranges::count(state.Vehicles->Vehicles, id, &CVehicleItemDto::Id) > 0;
}

/// By the crate's chances; the last rarity takes what rounding leaves over.
ERarity DrawRarity(const CRewardGenerated& crate) {
    double roll = OrvelEngine::CThreadSafeRandom::NextDouble();
    for (const SGeneratedRarity& rarity : crate.sortedRarities) {
        if (roll < rarity.dropChance)
            return rarity.rarity;
        roll -= rarity.dropChance;
    }
    return crate.sortedRarities.empty() ? ERarity::None : crate.sortedRarities.back().rarity;
}

template <class Item>
const Item& DrawOne(const std::vector<Item>& items) {
    return items[size_t(OrvelEngine::CThreadSafeRandom::Next(int(items.size())))];
}

/// What a crate can give in a region: the vehicles that its wheel holds, or for a crate that opens without a wheel,
/// the region's vehicles of the crate's event, or of none.
class CCrateContent {
public:
    CCrateContent(const CRewardGeneratedVehicle& crate, ERegion region)
        : crate(crate),
          region(region),
          wheel(CCrateWheel::Build(crate.rewardId, region)),
          hasWheel(wheel.Kind != ECrateWheelKind::None) {}

    /// Of the rarity, in the order that the draw takes them from.
    std::vector<EVehicleId> Vehicles(ERarity rarity, ETransportType type = ETransportType::All) const {
        std::vector<EVehicleId> ids = CConfigStatic::Vehicles().GetVehicles(rarity, region, type, false, crate.EventId);
        if (hasWheel)
            std::erase_if(ids, [this](EVehicleId id) { return !wheel.Holds(int32_t(id)); });
        return ids;
    }

    /// The rarity drawn, or the nearest below that the crate has here, else the nearest above.
    ERarity Nearest(ERarity drawn) const {
        for (int bit = int(drawn); bit > 0; bit >>= 1)
            if (!Vehicles(ERarity(bit)).empty())
                return ERarity(bit);
        for (int bit = int(drawn) << 1; bit <= int(ERarity::Legendary); bit <<= 1)
            if (!Vehicles(ERarity(bit)).empty())
                return ERarity(bit);
        return ERarity::None;
    }

private:
    const CRewardGeneratedVehicle& crate;
    ERegion region;
    SCrateWheel wheel;
    bool hasWheel;
};

/// The first crates of a region bring the kinds of transport that its places ask for, in the table's order, so that
/// its story can be served. A crate counts as one of the first while the player holds fewer of the region's vehicles
/// than the table has rows. The rarity stays as drawn; a row that has nothing of it leaves the crate unsteered.
std::vector<EVehicleId> SteeredVehicles(const CTransportUserInfoDto& state, const CRewardGeneratedVehicle& crate,
                                        const CCrateContent& content, ERarity rarity, ERegion region) {
    const CPredefinedTypesToDropFromFirstCratesInRegion* table =
        CConfigStatic::Rewards().PredefinedTypesToDropFromFirstCratesInRegion.Find(region);
    if (crate.EventId != ELiveEvent::None || !table)
        return {};
    const size_t held = static_cast<size_t>(std::ranges::count_if(state.Vehicles->Vehicles, [&](const auto& vehicle) {
        const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicle.Id);
        return item && item->Region == region;
    }));
    if (held >= table->TransportTypes.size())
        return {};
    const auto& row = table->TransportTypes[held];
    std::vector<EVehicleId> candidates = content.Vehicles(rarity, row.TransportType);
    std::erase_if(candidates, [&](EVehicleId id) {
        return std::ranges::count(table->BannedVehicles, id) > 0 || (row.OnlyUniqueVehicles && Owns(state, id));
    });
    return candidates;
}

/// The vehicle box that the tutorial has the player open, after the first level's claim: one whose wheel shows the
/// tutorial's vehicle holds it, whatever the tables of first crates say, so that the tutorial goes on with it.
bool IsTutorialsFirstCrate(const CTransportUserInfoDto& state, const CRewardGeneratedVehicle& crate, ERegion region) {
    return TutorialMoves::Main(state) == ETutorialState::LevelClaimed && crate.EventId == ELiveEvent::None &&
           !Owns(state, CConfigStaticGame::FirstCrateReward) &&
           CCrateWheel::Build(crate.rewardId, region).Holds(int32_t(CConfigStaticGame::FirstCrateReward));
}

/// One of the vehicles that the crate holds in the region, and that its wheel shows.
EVehicleId DrawVehicle(const CTransportUserInfoDto& state, const CRewardGeneratedVehicle& crate, ERarity drawn,
                       ERegion region) {
    const CCrateContent content(crate, region);
    const ERarity rarity = content.Nearest(drawn);
    if (rarity == ERarity::None)
        return EVehicleId::None;
    if (const std::vector<EVehicleId> steered = SteeredVehicles(state, crate, content, rarity, region);
        !steered.empty())
        return DrawOne(steered);
    return DrawOne(content.Vehicles(rarity));
}

/// The wheel's items of the rarity drawn: none when the wheel has none of it.
std::vector<SCrateWheelItem> WheelItemsOf(const CRewardGenerated& crate, ERegion region) {
    const ERarity rarity = DrawRarity(crate);
    std::vector<SCrateWheelItem> items = CCrateWheel::Build(crate.rewardId, region).Items;
    std::erase_if(items, [rarity](const SCrateWheelItem& item) { return item.Rarity != rarity; });
    // A wheel repeats a short list: each distinct item is drawn as often as the others.
    std::vector<SCrateWheelItem> distinct;
    for (const SCrateWheelItem& item : items)
        if (std::ranges::count(distinct, item.Id, &SCrateWheelItem::Id) == 0)
            distinct.push_back(item);
    return distinct;
}

/// Screws of one rarity, in a size that the box's wheel shows at that rarity, as many as the wheel says it pays.
bool DrawScrews(const CRewardGeneratedScrew& crate, CPlayerQueuedRewardDto& reward) {
    const std::vector<SCrateWheelItem> items = WheelItemsOf(crate, reward.Region);
    if (items.empty())
        return false;
    const SCrateWheelItem& screw = DrawOne(items);
    const std::optional<int> count =
        CCrateRules::ScrewReward(crate.rewardId, screw.Rarity, screw.ScrewSize, reward.Region);
    if (!count || *count <= 0)
        return false;
    reward.ScrewSize = screw.ScrewSize;
    reward.CurrencyRewards = {{CConfigStaticRewards::GetScrewByRarity(screw.Rarity), *count}};
    return true;
}

/// One special item of a drawn size, among the items of that size that the crate's wheel shows.
bool DrawSpecialItem(const CRewardGeneratedSpecialItem& crate, CPlayerQueuedRewardDto& reward) {
    const std::vector<SCrateWheelItem> items = WheelItemsOf(crate, reward.Region);
    if (items.empty() || !items.front().SpecialItem)
        return false;
    const CSpecialItem& item = *DrawOne(items).SpecialItem;
    CPlayerSpecialItemRewardDto& won = reward.SpecialItems.emplace_back(CPlayerSpecialItemRewardDto{.Size = item.Size});
    for (const CSpecialItemMaterial& material : item.Materials)
        won.Materials.push_back({.MaterialId = material.MaterialId, .Count = material.Count});
    return true;
}

/// What a vehicle owned already gives instead, raised while the weekend's bonus on taking vehicles apart holds.
std::vector<SCurrency> Compensation(const CTransportUserInfoDto& state, EVehicleId vehicle, ERegion region,
                                    int64_t now) {
    std::vector<SCurrency> amounts = CConfigStatic::Rewards().GetVehicleCurrencyCompensation(vehicle, region);
    if (const std::optional<float> bonus = Weekend::Bonus<float>(state, EWeekendEventBonus::TakeItApart, now))
        for (SCurrency& amount : amounts)
            amount.Value = CCrateRules::BoostedCompensation(amount.Value, bonus);
    return amounts;
}

/// Gives the revealed reward's vehicle: whole, or as a shard of a crate that pays in shards, which obtains it with
/// the last shard needed. A vehicle owned already was compensated when it was revealed, and a fifth shard of one is
/// not counted.
void GiveVehicle(CPlayerSession& session, const CPlayerQueuedRewardDto& reward) {
    CTransportUserInfoDto& state = session.State();
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(reward.Vehicle);
    if (!item || !reward.CurrencyCompensation.empty() || Owns(state, reward.Vehicle))
        return;
    if (CConfigStatic::Rewards().IsRewardUsingShardSystem(reward.SourceReward)) {
        auto& shards = state.Vehicles->VehicleShards;
        auto shard = std::ranges::find(shards, reward.Vehicle, &CVehicleShardDataDto::VehicleId);
        if (shard == shards.end())
            shard = shards.insert(shards.end(), CVehicleShardDataDto{reward.Vehicle, 0});
        ++shard->ShardsCount;
        session.Delta().VehicleShardsData.push_back(*shard);
        if (shard->ShardsCount < CConfigStaticVehicle::ShardsRequiredToObtainVehicle)
            return;
    }
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    // Stored with its region as the client stores a vehicle that it obtains: a crate's with the crate's region, a
    // vehicle shown on its own with none, unless it is premium.
    const ERegion region = reward.Region != ERegion::None ? reward.Region
                           : item->IsPremium              ? state.Progress->HighestUnlockedRegion
                                                          : ERegion::None;
    state.Vehicles->Vehicles.push_back({.Id = reward.Vehicle,
                                        .CurrentCapacity = vehicles.GetInitialCapacity(item->Rarity),
                                        .IsOwned = true,
                                        .Reliability = 1,
                                        .OverrideRegion = region});
    session.ChangedVehicle(reward.Vehicle);
    Challenges::Count(session, EChallengeId::ClaimNewVehicle, 1);
    if (reward.Vehicle == CConfigStaticGame::FirstCrateReward)
        TutorialMoves::Move(state, ETutorialState::LevelClaimed, ETutorialState::TrainClaimed);
}

/// A vehicle of fixed content that the player owns already, such as one gained since it was queued, comes as its
/// compensation.
void CompensateOwnedVehicle(const CTransportUserInfoDto& state, CPlayerQueuedRewardDto& reward, int64_t now) {
    if (reward.Vehicle == EVehicleId::None || !reward.CurrencyCompensation.empty() || !Owns(state, reward.Vehicle) ||
        !CConfigStatic::Vehicles().GetVehicle(reward.Vehicle))
        return;
    reward.CurrencyCompensation =
        Compensation(state, reward.Vehicle,
                     reward.Region != ERegion::None ? reward.Region : state.Progress->HighestUnlockedRegion, now);
}

/// The challenges and story goals that a confirmed reward counts, by the box it came from, as the client counts them.
void CountOpened(CPlayerSession& session, const CPlayerQueuedRewardDto& reward) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    CStoryProgressionCount story(session);
    if (rewards.VehicleBoxes.Contains(reward.SourceReward)) {
        Challenges::Count(session, EChallengeId::OpenVehicleCrate, 1);
        if (reward.RewardVisual == ERewardVisualId::Crate &&
            reward.Region != session.State().Progress->HighestUnlockedRegion)
            story.Add(EStoryProgressionRequirement::OpenCrateFromPreviousRegion, 1);
    }
    if (rewards.BasicVehicleBoxes.Contains(reward.SourceReward)) {
        Challenges::Count(session, EChallengeId::OpenBasicVehicleBox, 1);
        story.Add(EStoryProgressionRequirement::OpenVehicleBox, 1);
    }
    if (rewards.ScrewBoxes.Contains(reward.SourceReward))
        Challenges::Count(session, EChallengeId::OpenAnyBoxOfScrews, 1);
    if (reward.SourceReward == ERewardId::SpecialItemBox)
        story.Add(EStoryProgressionRequirement::OpenSpecialItemBox, 1);
}

bool OwnsBuilding(const CTransportUserInfoDto& state, ECityBuildingId kind) {
    return std::ranges::count(state.City->Buildings, kind, &CPlayerDataBuildingDto::CityBuildingId) > 0;
}

/// A landmark that the player has already is not given twice, as the client gives none.
bool GiveBuilding(CPlayerSession& session, ECityBuildingId kind, std::optional<int32_t> seed) {
    if (OwnsBuilding(session.State(), kind))
        return true;
    const int32_t drawn = seed ? *seed : OrvelEngine::CThreadSafeRandom::Next(std::numeric_limits<int32_t>::max());
    return CCityGrants::AddRewardBuilding(session, kind, drawn, session.Now()).has_value();
}

void GiveFrame(CPlayerSession& session, ECompanyIconFrame frame) {
    CTransportUserInfoDto& state = session.State();
    if (!state.Headquarters)
        state.Headquarters = std::make_shared<CHeadquartersDto>();
    auto& frames = state.Headquarters->Frames;
    if (std::ranges::count(frames, frame, &SCompanyFrameDto::Id) > 0)
        return;
    frames.push_back({frame, false});
    session.Delta().ModifiedFrames.push_back(frames.back());
}

CPlayerQueuedRewardsDto& QueueOf(CTransportUserInfoDto& state) {
    if (!state.QueuedReward)
        state.QueuedReward = std::make_shared<CPlayerQueuedRewardsDto>();
    return *state.QueuedReward;
}

}  // namespace

CRewardQueue::CRewardQueue(CPlayerSession& session) : session(session), queue(QueueOf(session.State())) {}

CPityGachaRecordDto& CRewardQueue::PityRecord(CTransportUserInfoDto& state, ERewardId crate) {
    if (!state.PityGacha)
        state.PityGacha = std::make_shared<CPityGachaDto>();
    auto& records = state.PityGacha->Records;
    const auto found = std::ranges::find(records, crate, &CPityGachaRecordDto::Reward);
    if (found != records.end())
        return *found;
    return records.emplace_back(CPityGachaRecordDto{crate, CCrateRules::SpinsToGuaranteedLegendary});
}

std::shared_ptr<CPlayerQueuedRewardDto> CRewardQueue::OpenVehicleCrate(CTransportUserInfoDto& state,
                                                                       const CRewardGeneratedVehicle& crate,
                                                                       ERegion region, int64_t now) {
    // A crate that holds no legendary keeps no count, so that its wheel is never made to stop on one.
    CPityGachaRecordDto* pity = CCrateRules::CountsPity(crate.rewardId) ? &PityRecord(state, crate.rewardId) : nullptr;
    const ERarity rarity = pity && CCrateRules::PityForcesLegendary(pity->RemainingSpinsToGuaranteedLegendary)
                               ? ERarity::Legendary
                               : DrawRarity(crate);
    const EVehicleId vehicle = IsTutorialsFirstCrate(state, crate, region) ? CConfigStaticGame::FirstCrateReward
                                                                           : DrawVehicle(state, crate, rarity, region);
    if (vehicle == EVehicleId::None)
        return nullptr;
    if (pity)
        pity->RemainingSpinsToGuaranteedLegendary =
            CCrateRules::PityAfterOpening(pity->RemainingSpinsToGuaranteedLegendary,
                                          CConfigStatic::Vehicles().GetVehicle(vehicle)->Rarity == ERarity::Legendary);
    auto reward = std::make_shared<CPlayerQueuedRewardDto>();
    reward->Vehicle = vehicle;
    reward->Region = region;
    reward->RewardVisual = ERewardVisualId::Crate;
    reward->SourceReward = crate.rewardId;
    if (Owns(state, vehicle))
        reward->CurrencyCompensation = Compensation(state, vehicle, region, now);
    return reward;
}

std::string CRewardQueue::NewGuid() const {
    const auto taken = [this](const std::string& guid) {
        return std::ranges::count(queue.RewardsInQueue, guid) > 0 ||
               std::ranges::count(queue.DynamicRewardsInQueue, guid, &CPlayerQueuedRewardDynamicDto::Guid) > 0;
    };
    std::string guid;
    do
        guid = CServerData::GetUidShort(OrvelEngine::CThreadSafeRandom::Next(std::numeric_limits<int32_t>::max()));
    while (taken(guid));
    return guid;
}

std::string CRewardQueue::Add(CPlayerQueuedRewardDto reward) {
    reward.Guid = NewGuid();
    CQueuedContents::Store(session.Context().database, session.Player(), reward);
    queue.RewardsInQueue.push_back(reward.Guid);
    return reward.Guid;
}

void CRewardQueue::RevealAtOnce(CPlayerQueuedRewardDto reward) {
    CompensateOwnedVehicle(session.State(), reward, session.Now());
    if (queue.QueuedReward) {
        CQueuedContents::Store(session.Context().database, session.Player(), *queue.QueuedReward, true);
        queue.QueuedReward = nullptr;
    }
    reward.Guid = NewGuid();
    queue.RewardsInQueue.insert(queue.RewardsInQueue.begin(), reward.Guid);
    queue.QueuedReward = std::make_shared<CPlayerQueuedRewardDto>(std::move(reward));
}

bool CRewardQueue::Grant(ERewardId rewardId, const SSource& from) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    if (!rewards.IsRewardDefined(rewardId) || !session.State().Progress)
        return false;
    const CRewardDataBase& reward = rewards[rewardId];
    if (dynamic_cast<const CRewardGenerated*>(&reward) && from.region == ERegion::None &&
        rewards.IsRewardWithVariableRegion(rewardId)) {
        queue.DynamicRewardsInQueue.push_back(
            {.SourceReward = rewardId, .SourceProduct = from.product, .Guid = NewGuid()});
        return true;
    }
    SSource source = from;
    if (source.region == ERegion::None)
        source.region = session.State().Progress->HighestUnlockedRegion;
    if (dynamic_cast<const CRewardGenerated*>(&reward)) {
        Add({.Region = source.region,
             .RewardVisual = ERewardVisualId::Crate,
             .SourceReward = rewardId,
             .SourceProduct = source.product});
        return true;
    }
    const auto* constant = dynamic_cast<const CRewardConstant*>(&reward);
    if (!constant)
        return false;
    for (const CRewardVehicle& vehicle : constant->vehicles)
        Add({.Vehicle = vehicle.vehicleId,
             .Region = source.region,
             .RewardVisual = ERewardVisualId::Crate,
             .SourceReward = rewardId,
             .SourceProduct = source.product});
    if (constant->isAutoClaim || (source.specialOffer && !source.queueCurrencies))
        return GiveAtOnce(*constant, source);
    // What the player claims by hand is shown with its currencies and given when it is confirmed.
    CPlayerQueuedRewardDto shown{.Region = source.region,
                                 .RewardVisual = ERewardVisualId::CurrencyGain,
                                 .SourceReward = rewardId,
                                 .SourceProduct = source.product};
    for (const SCurrencyReward& currency : constant->reward)
        shown.CurrencyRewards.push_back(currency.GetModifiedCurrency(source.region, source.specialOffer));
    for (const SCurrency& extra : source.extras)
        if (const auto line = std::ranges::find(shown.CurrencyRewards, extra.Id, &SCurrency::Id);
            line != shown.CurrencyRewards.end())
            line->Value += extra.Value;
    for (const CSpecialItem& item : constant->specialItems) {
        CPlayerSpecialItemRewardDto& won =
            shown.SpecialItems.emplace_back(CPlayerSpecialItemRewardDto{.Size = item.Size});
        for (const CSpecialItemMaterial& material : item.Materials)
            won.Materials.push_back({.MaterialId = material.MaterialId, .Count = material.Count});
    }
    for (const CDispatcherReward& dispatcher : constant->dispatchers)
        shown.DispatchersRewards.push_back({dispatcher.dispatcherId, dispatcher.durationInMinutes});
    for (const CRewardBuilding& building : constant->buildings)
        shown.BuildingRewards.push_back(building.buildingId);
    if (!shown.CurrencyRewards.empty() || !shown.SpecialItems.empty() || !shown.DispatchersRewards.empty() ||
        !shown.BuildingRewards.empty())
        Add(std::move(shown));
    for (const CRewardFrame& frame : constant->frames)
        GiveFrame(session, frame.frameId);
    return true;
}

bool CRewardQueue::GiveAtOnce(const CRewardConstant& reward, const SSource& source) {
    for (const SCurrencyReward& currency : reward.reward)
        if (!session.Credit(currency.GetModifiedCurrency(source.region, source.specialOffer),
                            ESpendCurrencySource::None, reward.rewardId))
            return false;
    const float materialsScale =
        source.specialOffer
            ? CConfigStatic::Regions().GetRegion(source.region).IncomeShopSpecialItemsAmountModificatorForSpecialOffers
            : 1.0f;
    for (const CSpecialItem& item : reward.specialItems)
        for (const CSpecialItemMaterial& material : item.Materials) {
            const int count =
                source.specialOffer ? int(std::floor(materialsScale * float(material.Count))) : material.Count;
            if (!session.AddMaterial({material.MaterialId, count}, ESpendMaterialSource::None))
                return false;
        }
    if (!reward.dispatchers.empty() && !CDispatcherPurchases::GrantDispatchers(session, reward.dispatchers))
        return false;
    for (const CRewardBuilding& building : reward.buildings)
        if (!GiveBuilding(session, building.buildingId, source.buildingSeed))
            return false;
    for (const CRewardFrame& frame : reward.frames)
        GiveFrame(session, frame.frameId);
    return true;
}

bool CRewardQueue::Draw(CPlayerQueuedRewardDto& reward) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    if (!rewards.IsRewardDefined(reward.SourceReward))
        return false;
    const CRewardDataBase& crate = rewards[reward.SourceReward];
    if (const auto* vehicles = dynamic_cast<const CRewardGeneratedVehicle*>(&crate)) {
        const std::shared_ptr<CPlayerQueuedRewardDto> drawn =
            OpenVehicleCrate(session.State(), *vehicles, reward.Region, session.Now());
        if (!drawn)
            return false;
        reward.Vehicle = drawn->Vehicle;
        reward.CurrencyCompensation = drawn->CurrencyCompensation;
        return true;
    }
    if (const auto* screws = dynamic_cast<const CRewardGeneratedScrew*>(&crate))
        return DrawScrews(*screws, reward);
    if (const auto* items = dynamic_cast<const CRewardGeneratedSpecialItem*>(&crate))
        return DrawSpecialItem(*items, reward);
    return true;
}

void CRewardQueue::RevealNext() {
    while (!queue.QueuedReward && queue.DynamicRewardsInQueue.empty() && !queue.RewardsInQueue.empty()) {
        const std::string guid = queue.RewardsInQueue.front();
        std::optional<CPlayerQueuedRewardDto> reward =
            CQueuedContents::Take(session.Context().database, session.Player(), guid);
        const bool isCrate = reward && reward->Vehicle == EVehicleId::None && reward->CurrencyRewards.empty() &&
                             reward->SpecialItems.empty() && reward->DispatchersRewards.empty() &&
                             reward->BuildingRewards.empty();
        if (!reward || (isCrate && !Draw(*reward))) {
            Platform::Log::Warning("The queued reward {0} has no content and is dropped", guid);
            queue.RewardsInQueue.erase(queue.RewardsInQueue.begin());
            continue;
        }
        if (!isCrate)
            CompensateOwnedVehicle(session.State(), *reward, session.Now());
        queue.QueuedReward = std::make_shared<CPlayerQueuedRewardDto>(std::move(*reward));
    }
}

bool CRewardQueue::Confirm(const std::string& guid) {
    if (!session.State().Progress || std::ranges::count(queue.RewardsInQueue, guid) == 0)
        return false;
    if (queue.QueuedReward && queue.QueuedReward->Guid == guid) {
        const CPlayerQueuedRewardDto reward = *queue.QueuedReward;
        if (!Give(reward))
            return false;
        queue.QueuedReward = nullptr;
    } else {
        // A reward revealed at once put this one back after the client had been shown it: its confirmation may
        // still be on its way, and it is as good as the revealed one's. One never revealed is not confirmed.
        const std::optional<CPlayerQueuedRewardDto> shown =
            CQueuedContents::Take(session.Context().database, session.Player(), guid, true);
        if (!shown || !Give(*shown))
            return false;
    }
    std::erase(queue.RewardsInQueue, guid);
    return true;
}

bool CRewardQueue::Give(const CPlayerQueuedRewardDto& reward) {
    CountOpened(session, reward);
    for (const std::vector<SCurrency>* amounts : {&reward.CurrencyRewards, &reward.CurrencyCompensation})
        for (const SCurrency& amount : *amounts)
            if (!session.Credit(amount, ESpendCurrencySource::None, reward.SourceReward))
                return false;
    for (const CPlayerSpecialItemRewardDto& item : reward.SpecialItems)
        for (const CPlayerSpecialItemMaterialDto& material : item.Materials)
            if (!session.AddMaterial({material.MaterialId, material.Count}, ESpendMaterialSource::None))
                return false;
    GiveVehicle(session, reward);
    for (const ECityBuildingId building : reward.BuildingRewards)
        if (!GiveBuilding(session, building, std::nullopt))
            return false;
    std::vector<CDispatcherReward> hires;
    for (const CPlayerDispatcherRewardDto& hire : reward.DispatchersRewards)
        hires.push_back({hire.Id, static_cast<int>(hire.DurationInMinutes)});
    return CDispatcherPurchases::GrantDispatchers(session, hires);
}

}  // namespace LocalServer
