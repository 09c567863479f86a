/// One request's hold on its player's state. A handler loads the state, checks the request against it, changes it
/// through the session, and finishes with the delta that the client applies. The session records what changed, so
/// the delta carries every section with the true totals of the server; a handler only names what it touched.
///
///     CHitRepairVehicleResponse Repair(CRequestContext& context, const CHitRepairVehicleRequest& request) {
///         CPlayerSession session(context);
///         CVehicleItemDto* vehicle = FindVehicle(session.State(), request.VehicleId);
///         if (!vehicle)
///             return session.Refuse(EErrorState::InternalHitError);
///         if (!session.Spend({ECurrency::SoftCurrency, price}, ESpendCurrencySource::None))
///             return session.Refuse(EErrorState::InternalHitError);
///         vehicle->Wear = 0;
///         session.ChangedVehicle(vehicle->Id);
///         CHitRepairVehicleResponse response;
///         response.ModifiedData = session.Finish();
///         return response;
///     }
///
/// A refusal changes nothing: the session is not saved, and the server's transaction is rolled back as well.
///
/// Everything drawn while a session lives (contracts, crates, tasks: the tables' own draws) comes from a generator
/// seeded for this player and request, so a player's draws can be repeated from the stored state.
#pragma once

#include "engine/base/CThreadSafeRandom.h"
#include "server/CHitHandlers.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <concepts>
#include <memory>
#include <set>

#define REGISTER_CURRENCY_COUNT(function)                                                                              \
    [[maybe_unused]] static const bool currencyCount##function =                                                       \
        ::LocalServer::CPlayerSession::RegisterCurrencyCount(function)
#define REGISTER_MATERIAL_COUNT(function)                                                                              \
    [[maybe_unused]] static const bool materialCount##function =                                                       \
        ::LocalServer::CPlayerSession::RegisterMaterialCount(function)

namespace LocalServer {

/// How far a time that the client reports may lie from the server's clock, either way.
constexpr int64_t ClientTimeToleranceSeconds = 40;

class CPlayerSession {
public:
    /// Loads the state of `context.player`. Throws `CDatabaseError` when the player has none, since a token is only
    /// issued once a state exists.
    explicit CPlayerSession(CRequestContext& context);

    CTransportUserInfoDto& State() { return *state; }
    const CTransportUserInfoDto& State() const { return *state; }
    /// Unix seconds, by the server's clock.
    int64_t Now() const { return context.now; }
    int64_t NowMs() const { return context.now * 1000; }
    int64_t Player() const { return context.player; }
    CRequestContext& Context() { return context; }

    /// Renews what changes with the day when the player's day has turned by the client's clock (the server's when
    /// the client's is not plausible); true when it did. Only the client's own day refresh and the connect turn the
    /// day: until the client asks for its new day, what it does counts on the day that it shows, however late.
    bool RenewDay();

    /// Whether the time at which the client made the request (its `ClientTime`, the server's clock as the client
    /// counts it, in Unix seconds) lies within the tolerance of the server's clock.
    bool IsPlausibleClientTime(const CHitRequestBase& request) const { return IsPlausibleTime(request.ClientTime); }
    /// The same for a time that the client reports in Unix seconds, such as that of one record of a batch.
    bool IsPlausibleTime(int64_t clientSeconds) const;

    /// 0 for a currency the player has never had.
    int Balance(ECurrency currency) const;
    /// False, changing nothing, for an amount below 0 or above the balance.
    [[nodiscard]] bool Spend(SCurrency cost, ESpendCurrencySource source);
    /// False, changing nothing, when all of them cannot be paid.
    [[nodiscard]] bool Spend(const std::vector<SCurrency>& costs, ESpendCurrencySource source);
    /// False, changing nothing, for an amount below 0 or one that the balance cannot hold.
    [[nodiscard]] bool Credit(SCurrency amount, ESpendCurrencySource source, ERewardId reward = {});

    /// What a feature counts of the currencies that requests move, as the client counts them at each spend and gain:
    /// every credit and spend tells each count its signed amount. A feature adds one with `REGISTER_CURRENCY_COUNT`.
    using CurrencyCount = void (*)(CPlayerSession& session, SCurrency change);
    static bool RegisterCurrencyCount(CurrencyCount count);
    /// The same for the materials that requests add and take, with `REGISTER_MATERIAL_COUNT`.
    using MaterialCount = void (*)(CPlayerSession& session, SMaterial change);
    static bool RegisterMaterialCount(MaterialCount count);

    /// 0 for a material the warehouse has never held.
    int Stock(EMaterialId material) const;
    /// False, changing nothing, for an amount below 0 or above the stock.
    [[nodiscard]] bool TakeMaterial(SMaterial amount, ESpendMaterialSource source);
    /// Adds to the stock without asking about room; the warehouse's rules are the caller's. False, changing nothing,
    /// for an amount below 0 or one that overflows.
    [[nodiscard]] bool AddMaterial(SMaterial amount, ESpendMaterialSource source);

    /// The items that a handler changed in place, which the delta then carries as they are when it finishes. An
    /// item that is gone by then is left out of the delta, and the total tells the client so.
    void ChangedDispatcher(EDispatcher id) { dispatchers.insert(id); }
    void ChangedVehicle(EVehicleId id) { vehicles.insert(id); }
    void ChangedBuilding(int uid) { buildings.insert(uid); }

    /// The delta so far, for the sections that have no helper here: tasks, frames, shards, messages and the rest.
    CModifiedDataDto& Delta() { return *delta; }

    /// Stores the state and returns the delta, with every section that each delta carries.
    std::shared_ptr<CModifiedDataDto> Finish();
    /// Stores the state when the handler answers without a delta.
    void Save();

    /// What a handler returns to refuse the request: it becomes the handler's own response, saying `error` and holding
    /// nothing else. The state is not stored.
    struct SRefusal {
        EErrorState error;

        template <std::derived_from<CHitResponseBase> Response>
        operator Response() const {
            Response response;
            response.Error = error;
            return response;
        }
    };
    SRefusal Refuse(EErrorState error) const { return {error}; }

private:
    CRequestContext& context;
    std::shared_ptr<CTransportUserInfoDto> state;
    std::optional<OrvelEngine::CThreadSafeRandom::CSeededScope> draws;
    std::shared_ptr<CModifiedDataDto> delta = std::make_shared<CModifiedDataDto>();
    std::set<ECurrency> currencies;
    std::set<EDispatcher> dispatchers;
    std::set<EVehicleId> vehicles;
    std::set<EMaterialId> materials;
    std::set<int> buildings;
};

}  // namespace LocalServer
