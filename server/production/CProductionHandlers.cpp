// The factories' production, the warehouse's upgrade and the purchase of missing materials. A factory's queue is
// brought up to each record's own time before the record is applied, with the same rule that the client runs.

#include "server/contracts/CStoryProgressionCount.h"
#include "server/core/CLevelClaims.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerWeekend.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CTutorialMoves.h"
#include "server/production/CPlayerFacts.h"
#include "server/production/CWarehouse.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CFactoryQueue.h"

#include <algorithm>
#include <set>

namespace LocalServer {
namespace {

/// The least time left that a paid speed-up still takes.
constexpr int64_t latestSpeedUp = 2;

/// The manufacturing weekend's factor on production times at `at`, while the event of the client's data grants it.
std::optional<float> ManufacturingBonus(const CTransportUserInfoDto& state, int64_t at) {
    return Weekend::Bonus<float>(state, EWeekendEventBonus::ManufacturingMania, at);
}

/// The weekend's factor for a unit that starts at a given second.
CFactoryQueue::ManiaBonusAt BonusAt(const CTransportUserInfoDto& state) {
    // The factor is asked for by each unit's own start, so units of one queue can get different
    // factors when the weekend begins or ends between them. The function holds the state by
    // reference and must not outlive it.
    return [&state](int64_t start) { return ManufacturingBonus(state, start); };
}

/// The player's factory, brought up to `at`. A factory that the player's level allows but that the state does not
/// list yet is added, as the client adds it on first use. Null for any other.
CFactoryItemDto* Factory(CTransportUserInfoDto& state, EFactoryBuildingId id, int64_t at) {
    // IsTicketKnown reads the list without a check of its own, so a call of Factory has to come
    // before it.
    if (!state.Factories)
        state.Factories.emplace();
    auto found = std::ranges::find(*state.Factories, id, &CFactoryItemDto::Factory);
    if (found == state.Factories->end()) {
        const CConfigStaticFactoriesBase& factories = CConfigStatic::Factories();
        // Both tests come before the insertion, so an unknown factory or one above the player's
        // level leaves no entry behind. A factory that is already listed is not tested against the
        // level again.
        if (!factories.GetFactory(id) || !factories.IsValidFactoryForLevel(id, CPlayerFacts::Level(state)))
            return nullptr;
        // Adding an entry may move the others, so a pointer that Factory returned earlier should
        // not be used after another call; the handlers fetch theirs anew for each record.
        found = state.Factories->insert(state.Factories->end(),
                                        {.Factory = id,
                                         .QueueSlots = CConfigStaticFactories::FactoryBaseQueueSlotCount,
                                         .StartTime = CFactoryQueue::Idle,
                                         .CompletionTime = CFactoryQueue::Idle});
    }
    CFactoryQueue::Refresh(*found, at, BonusAt(state));
    return &*found;
}

// Null both for an unknown factory and for a material that the factory does not make, so callers
// need a single test.
const CConfigStaticFactoryMaterial* Recipe(EFactoryBuildingId factory, EMaterialId material) {
    const CConfigStaticFactoryItem* item = CConfigStatic::Factories().GetFactory(factory);
    return item ? item->GetFactoryMaterial(material) : nullptr;
}

// Looks through the queued and the finished units of all factories, because SpeedUp and Collect
// recognise a unit by its guid alone. Records are applied one by one, so a guid used twice in one
// request is found as well. Once its unit is collected, a guid is no longer known here.
bool IsTicketKnown(const CTransportUserInfoDto& state, const std::string& guid) {
    for (const CFactoryItemDto& factory : *state.Factories)
        for (const auto* tickets : {&factory.MaterialsInQueue, &factory.MaterialsInFinalState})
            if (std::ranges::find(*tickets, guid, &CFactoryMaterialDto::MaterialGuid) != tickets->end())
                return true;
    return false;
}

/// The factories that a request touched, as they are now, in the state's order.
std::vector<CFactoryItemDto> Touched(const CTransportUserInfoDto& state, const std::set<EFactoryBuildingId>& ids) {
    // Called after the last record, so a factory that several records touched is listed once, with
    // its final queue. The entries are copies.
    std::vector<CFactoryItemDto> factories;
    for (const CFactoryItemDto& factory : *state.Factories)
        if (ids.contains(factory.Factory))
            factories.push_back(factory);
    return factories;
}

/// What the tutorial's first production in the smelt factory lacks of the factory's first recipe, which the client
/// puts into its warehouse as the tutorial opens the factory, without a request of its own.
bool TopUpFirstRecipe(CPlayerSession& session) {
    const CConfigStaticFactoryItem* smelt = CConfigStatic::Factories().GetFactory(EFactoryBuildingId::SmeltFactory);
    const auto recipes = smelt ? smelt->GetAllFactoryMaterials() : std::vector<const CConfigStaticFactoryMaterial*>{};
    // With no recipe there is nothing to top up, which counts as success and lets the caller go
    // on.
    if (recipes.empty())
        return true;
    const auto& required = recipes.front()->RequiredMaterials;
    for (auto material = required.rbegin(); material != required.rend(); ++material) {
        // Only the gap is added: with 3 needed and 1 in stock, 2 are added; with 5 in stock the
        // difference of -2 becomes 0 and nothing is.
        const int missing = std::max(0, material->Amount - session.Stock(material->Id));
        if (missing > 0 && !session.AddMaterial({material->Id, missing}, ESpendMaterialSource::None))
            return false;
    }
    return true;
}

// Applies the records in order, each on the state that the ones before it left, so materials and
// queue slots used by the first are gone for the second. The first record that fails ends the
// request through Refuse, and Finish is not reached. The other handlers here with records work in
// the same way.
CHitFactoryMakeMaterialResponse MakeMaterial(CRequestContext& context, const CHitFactoryMakeMaterialRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    std::set<EFactoryBuildingId> touched;
    for (const CFactoryMakeMaterialRecord& record : request.MakeMaterialRecords) {
        // The client's time is tested before anything uses it, since Factory would otherwise carry
        // the queue on to whatever second was sent.
        if (!CPlayerFacts::IsPlausible(session, record.StartTime))
            return session.Refuse(EErrorState::InvalidTimeValidation);
        // Bringing the factory up to StartTime has to come before the test for a full queue, so
        // that the test sees the queue as it stands at that second.
        CFactoryItemDto* factory = Factory(state, record.Factory, record.StartTime);
        const CConfigStaticFactoryMaterial* recipe = Recipe(record.Factory, record.MaterialToMake);
        // The null tests stand first because the last term reads through `factory`. All these
        // tests come before a material is taken.
        if (!factory || !recipe || record.MaterialGuid.empty() || IsTicketKnown(state, record.MaterialGuid) ||
            !CConfigStatic::Factories().IsValidMaterialFactoryForLevel(record.MaterialToMake, record.Factory,
                                                                       CPlayerFacts::Level(state)) ||
            CFactoryQueue::IsQueueFull(factory->QueueSlots, factory->MaterialsInQueue.size()))
            return session.Refuse(EErrorState::InternalHitError);
        // The top-up must come before the materials are taken below, which could otherwise fail
        // for lack of stock. The tutorial moves on only after the loop, so each smelt record of
        // the request still finds GoToCity here.
        if (record.Factory == EFactoryBuildingId::SmeltFactory &&
            CPlayerFacts::Tutorial(state) == ETutorialState::GoToCity && !TopUpFirstRecipe(session))
            return session.Refuse(EErrorState::InternalHitError);
        std::vector<SMaterial> required;
        for (const auto& material : recipe->RequiredMaterials)
            required.push_back({material.Id, material.Amount});
        for (const SMaterial& material : required)
            if (!session.TakeMaterial(material, ESpendMaterialSource::FactoryRequirement))
                return session.Refuse(EErrorState::InternalHitError);
        // The unit joins the queue only when all its materials have been taken.
        factory->MaterialsInQueue.push_back({.MaterialGuid = record.MaterialGuid,
                                             .MaterialProductionStartLevel = state.Progress->LastSeenLevel,
                                             .MaterialId = record.MaterialToMake});
        // A second refresh at the same second, now with the new unit in the queue, lets a factory
        // that stood idle start on it at StartTime.
        CFactoryQueue::Refresh(*factory, record.StartTime, BonusAt(state));
        touched.insert(record.Factory);
    }
    // Move changes nothing unless the state is GoToCity, so productions after the tutorial pass
    // through here without effect.
    if (touched.contains(EFactoryBuildingId::SmeltFactory))
        TutorialMoves::Move(state, ETutorialState::GoToCity, ETutorialState::MaterialInProduction);
    CHitFactoryMakeMaterialResponse response;
    response.ModifiedFactories = Touched(state, touched);
    response.ModifiedData = session.Finish();
    return response;
}

// Finishes the front unit of a factory's queue at the click's time. It is paid for by an advert,
// by hard currency, or by nothing while the tutorial runs.
CHitFactorySpeedupResponse SpeedUp(CRequestContext& context, const CHitFactorySpeedupRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    std::set<EFactoryBuildingId> touched;
    for (const CHitFactorySpeedupRecord& record : request.FactorySpeedupRecords) {
        const int64_t click = record.SpeedupClickTime;
        if (!CPlayerFacts::IsPlausible(session, click))
            return session.Refuse(EErrorState::InvalidTimeValidation);
        CFactoryItemDto* factory = Factory(state, record.Factory, click);
        // The record must name the unit now at the front. If that unit was finished by the click's
        // time, the refresh has already moved the queue on, and the guid test keeps the speed-up
        // from falling on the next unit. The finished unit also needs a free place, and a negative
        // CompletionTime means that nothing is running to be sped up.
        if (!factory || factory->MaterialsInQueue.empty() || factory->CompletionTime < 0 ||
            factory->MaterialsInQueue.front().MaterialGuid != record.MaterialGuid ||
            !CFactoryQueue::HasSpaceForFinished(factory->QueueSlots, factory->MaterialsInFinalState.size()))
            return session.Refuse(EErrorState::InternalHitError);
        if (record.IsSpedUpByAd) {
            if (!UseAdvert(session, EAdType::FactorySpeedup, click))
                return session.Refuse(EErrorState::InternalHitError);
        } else if (CPlayerFacts::Tutorial(state) == ETutorialState::Done) {
            // Before the tutorial is done a speed-up is free.
            const int64_t left = factory->CompletionTime - click;
            // With CompletionTime 1000, a click at 998 leaves 2 seconds and is priced by them,
            // while one at 999 leaves 1 and is refused. The limit holds for paid speed-ups only,
            // not for those by advert or during the tutorial.
            if (left < latestSpeedUp ||
                !session.Spend({ECurrency::HardCurrency, CConfigStaticFactories::SpeedupPrice(left)},
                               ESpendCurrencySource::None))
                return session.Refuse(EErrorState::InternalHitError);
        }
        // Reached by each way of paying, so free and advert speed-ups count for the challenge too,
        // and only once the payment has gone through.
        Challenges::Count(session, EChallengeId::UseAnySpeedup, 1);
        CFactoryQueue::SpeedUp(*factory, click, BonusAt(state));
        touched.insert(record.Factory);
    }
    CHitFactorySpeedupResponse response;
    response.ModifiedFactories = Touched(state, touched);
    // Sent whenever the state has the list, whether or not a record used an advert.
    if (state.RemainingAds)
        response.RemainingAdsComplement = *state.RemainingAds;
    response.ModifiedData = session.Finish();
    return response;
}

// Moves finished units out of their factories into the warehouse, one unit for each record.
CHitFactoryCollectResponse Collect(CRequestContext& context, const CHitFactoryCollectRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    std::set<EFactoryBuildingId> touched;
    for (const CHitFactoryCollectRecord& record : request.CollectMaterialRecords) {
        if (!CPlayerFacts::IsPlausible(session, record.ClickTime))
            return session.Refuse(EErrorState::InvalidTimeValidation);
        // The refresh to ClickTime can move units into the finished list, so a unit that became
        // ready just before the click is found below.
        CFactoryItemDto* factory = Factory(state, record.Factory, record.ClickTime);
        if (!factory)
            return session.Refuse(EErrorState::InternalHitError);
        auto& finished = factory->MaterialsInFinalState;
        const auto ticket = std::ranges::find(finished, record.ProcessGuid, &CFactoryMaterialDto::MaterialGuid);
        // A null recipe stands for two cases, no finished unit with that guid and a material that
        // this factory does not make, so the test below covers both.
        const CConfigStaticFactoryMaterial* recipe =
            ticket != finished.end() ? Recipe(record.Factory, ticket->MaterialId) : nullptr;
        // In the tutorial's production step a collection always fits.
        if (!recipe || (!CWarehouse::HasRoomFor(state, recipe->Amount) &&
                        CPlayerFacts::Tutorial(state) != ETutorialState::MaterialInProduction))
            return session.Refuse(EErrorState::InternalHitError);
        // The product is copied out before the erase, which makes `ticket` invalid. Its amount
        // comes from the recipe, so one unit in the queue can yield several in the warehouse.
        const SMaterial product{ticket->MaterialId, recipe->Amount};
        finished.erase(ticket);
        // The erase has freed a place among the finished units, so a production that waited for
        // one can go on from ClickTime.
        CFactoryQueue::Refresh(*factory, record.ClickTime, BonusAt(state));
        if (!session.AddMaterial(product, ESpendMaterialSource::FactoryProduct))
            return session.Refuse(EErrorState::InternalHitError);
        CStoryProgressionCount(session).CollectedFromFactory(record.Factory);
        touched.insert(record.Factory);
    }
    // The tutorial ends with its first collection from a factory, which the rules above read at the state before.
    if (!touched.empty())
        TutorialMoves::Move(state, ETutorialState::MaterialInProduction, ETutorialState::Done);
    CHitFactoryCollectResponse response;
    response.ModifiedFactories = Touched(state, touched);
    response.ModifiedData = session.Finish();
    return response;
}

// Buys queue slots for hard currency, one at a time within each record.
CHitFactoryUpgradeResponse Upgrade(CRequestContext& context, const CHitFactoryUpgradeRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    std::set<EFactoryBuildingId> touched;
    for (const CFactoryUpgradeRecord& record : request.FactoryUpgradeRecords) {
        if (!CPlayerFacts::IsPlausible(session, record.ClickTime))
            return session.Refuse(EErrorState::InvalidTimeValidation);
        CFactoryItemDto* factory = Factory(state, record.Factory, record.ClickTime);
        // The request is compared with the slots still open: with 5 held and a maximum of 8, 3
        // would pass and 4 would not. Subtracting on the server's side avoids adding a number
        // chosen by the client, which could overflow.
        if (!factory || record.NumberOfUpgrades < 1 ||
            record.NumberOfUpgrades > CConfigStaticFactories::FactoryMaxQueueSlotCount - factory->QueueSlots)
            return session.Refuse(EErrorState::InternalHitError);
        for (int upgrade = 0; upgrade < record.NumberOfUpgrades; ++upgrade) {
            // The price depends on the slots held and is read again for each step, so an upgrade
            // by 3 pays three prices, each for the count that the step before left.
            const int price = CConfigStaticFactories::FactoryUpgradePrice(factory->QueueSlots);
            if (!session.Spend({ECurrency::HardCurrency, price}, ESpendCurrencySource::None))
                return session.Refuse(EErrorState::InternalHitError);
            ++factory->QueueSlots;
            CStoryProgressionCount(session).Add(EStoryProgressionRequirement::UpgradeFactory, 1);
        }
        // A production that the finished units blocked starts again.
        CFactoryQueue::Refresh(*factory, record.ClickTime, BonusAt(state));
        touched.insert(record.Factory);
    }
    CHitFactoryUpgradeResponse response;
    response.ModifiedFactories = Touched(state, touched);
    response.ModifiedData = session.Finish();
    return response;
}

CHitWarehouseUpgradeResponse UpgradeWarehouse(CRequestContext& context, const CHitWarehouseUpgradeRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    // The level is kept in the profile and the population comes from the city, so without either
    // there is nothing to test or raise.
    if (request.UpgradeCounts < 1 || !state.Profile || !state.City)
        return session.Refuse(EErrorState::InternalHitError);
    // Counted on a copy: the count makes records that are missing, which this request does not change.
    std::vector<CPlayerDataBuildingDto> buildings = state.City->Buildings;
    // Worked out once, because nothing in the loop changes the buildings.
    const int population = CCityEconomy(buildings).Statistics(session.Now()).Population;
    for (int upgrade = 0; upgrade < request.UpgradeCounts; ++upgrade) {
        // Looked up again on each pass from the level just raised: from level 3 with a count of 2,
        // the rows for 4 and 5 must both exist, and each sets its own population, price and
        // materials. Past the last row this is null, and the whole request is refused rather than
        // granted in part.
        const CConfigStaticWarehouseLevelInfo* next =
            CConfigStatic::Profile().GetWarehouseLevelInfo(state.Profile->WarehouseLevel + 1);
        if (!next || population < next->PopulationNeeded ||
            !session.Spend({ECurrency::SoftCurrency, next->Price}, ESpendCurrencySource::None))
            return session.Refuse(EErrorState::InternalHitError);
        for (const SMaterial& needed : next->MaterialsNeeded)
            if (!session.TakeMaterial(needed, ESpendMaterialSource::UpgradeWarehouse))
                return session.Refuse(EErrorState::InternalHitError);
        // Raised only after the price and all the materials are paid; the next pass and the calls
        // below rely on the new level.
        ++state.Profile->WarehouseLevel;
        Challenges::Count(session, EChallengeId::UpgradeWarehouse, 1);
        CStoryProgressionCount(session).ReevaluateSpecialTasks();
    }
    CHitWarehouseUpgradeResponse response;
    response.NewLevel = state.Profile->WarehouseLevel;
    response.Currencies = session.Finish();
    return response;
}

/// Units destroyed to free room; the story counts them.
CHitDestroyMaterialResponse DestroyMaterial(CRequestContext& context, const CHitDestroyMaterialRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    std::set<EMaterialId> destroyed;
    for (const CDestroyMaterialRecord& record : request.Records) {
        // The amount is tested first, so zero or a negative number never reaches TakeMaterial,
        // where a negative one would not mean taking.
        if (record.Amount < 1 || !CConfigStatic::Materials().GetMaterial(record.Material) ||
            !session.TakeMaterial({record.Material, record.Amount}, ESpendMaterialSource::None))
            return session.Refuse(EErrorState::InternalHitError);
        CStoryProgressionCount(session).Add(EStoryProgressionRequirement::RemoveMaterial, record.Amount);
        destroyed.insert(record.Material);
    }
    CHitDestroyMaterialResponse response;
    // Read after the loop, so two records of 2 and 3 units of one material are answered with the
    // stock after both, not with a step for each.
    if (state.Materials)
        for (const CMaterialItemDto& material : *state.Materials)
            if (destroyed.contains(material.Id))
                response.ModifiedMaterials.push_back(material);
    response.ModifiedDataDto = session.Finish();
    return response;
}

// Adds missing materials for hard currency or for an advert; AdType None in the record means
// currency.
CHitBuyMaterialResponse BuyMaterial(CRequestContext& context, const CHitBuyMaterialRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    std::set<EMaterialId> bought;
    for (const CHitBuyMaterialRecord& record : request.Records) {
        // An unknown material is turned away here, which is why GetMaterial can be read through
        // without a test further down.
        if (record.BuyAmount < 1 || !materials.GetMaterial(record.Material))
            return session.Refuse(EErrorState::InternalHitError);
        if (record.AdType == EAdType::None) {
            const int price = materials.MissingMaterialPrice(record.Material, record.BuyAmount);
            if (!session.Spend({ECurrency::HardCurrency, price}, ESpendCurrencySource::None))
                return session.Refuse(EErrorState::InternalHitError);
        } else {
            // A special item has an advert of its own, while other materials share BuyMaterial.
            // The kind is compared before UseAdvert runs, so a record with the wrong advert uses
            // none up.
            const ESpecialItemType special = materials.GetMaterial(record.Material)->SpecialItemType;
            const EAdType expected = special != ESpecialItemType::None
                                         ? CConfigStatic::Ads().GetAdForSpecialItem(special)
                                         : EAdType::BuyMaterial;
            // An advert pays for one unit, as the client asks for it.
            if (record.AdType != expected || record.BuyAmount != 1 || !UseAdvert(session, record.AdType))
                return session.Refuse(EErrorState::InternalHitError);
        }
        if (!session.AddMaterial({record.Material, record.BuyAmount}, ESpendMaterialSource::BuyMaterial))
            return session.Refuse(EErrorState::InternalHitError);
        bought.insert(record.Material);
    }
    CHitBuyMaterialResponse response;
    for (const CMaterialItemDto& material : *state.Materials)
        if (bought.contains(material.Id))
            response.ModifiedMaterials.push_back(material);
    if (state.RemainingAds)
        response.RemainingAdsComplement = *state.RemainingAds;
    response.Currencies = session.Finish();
    return response;
}

/// The factories that the level opens, idle.
void OpenFactories(CPlayerSession& session, int level, CHitClaimLevelResponse& response) {
    // Runs for a level claim and puts into the response only the factories that this call added.
    CTransportUserInfoDto& state = session.State();
    for (const EFactoryBuildingId id : CConfigStatic::Factories().GetFactoriesUpToLevel(level)) {
        // Has to be read before Factory is called, which adds the entry itself; afterwards each
        // factory would look as if it had been held before.
        const bool held = state.Factories &&
                          std::ranges::find(*state.Factories, id, &CFactoryItemDto::Factory) != state.Factories->end();
        // Factory tests the level in the state, not the `level` passed here, so a factory opens
        // only when both allow it.
        if (!held && Factory(state, id, session.Now()))
            response.OpenedFactories.push_back(id);
    }
}

// Ties each request type to its handler; a new handler in this namespace is not reached until it
// is added here.
void AddProductionHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitFactoryMakeMaterialRequest>(MakeMaterial);
    handlers.Add<CHitFactorySpeedupRequest>(SpeedUp);
    handlers.Add<CHitFactoryCollectRequest>(Collect);
    handlers.Add<CHitFactoryUpgradeRequest>(Upgrade);
    handlers.Add<CHitWarehouseUpgradeRequest>(UpgradeWarehouse);
    handlers.Add<CHitDestroyMaterialRequest>(DestroyMaterial);
    handlers.Add<CHitBuyMaterialRequest>(BuyMaterial);
}
REGISTER_HANDLERS(AddProductionHandlers);
REGISTER_LEVEL_CLAIM(OpenFactories);

}  // namespace
}  // namespace LocalServer
