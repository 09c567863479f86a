// A code is asked about before it is shown and checked again when it is claimed, for the player may have redeemed it
// on another device in between, or the code may have run out.

#include "server/shop/PromoCodes.h"

#include "server/CDatabase.h"
#include "server/CHitHandlers.h"
#include "server/crates/CRewardQueue.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/protocol/messages/Shop.h"

#include <array>
#include <string>

namespace LocalServer {

using namespace ServerData;

namespace {

using enum ECurrency;

// clang-format off
const std::array codes{
    SPromoCode{.code = "abc",        .currencies = {{HardCurrency, 25}, {SoftCurrency, 1500}}},
    SPromoCode{.code = "brinmoor",   .currencies = {{HardCurrency, 100}}, .rewards = {ERewardId::ScrewBox}},
    // Ran until the first of September 2024.
    SPromoCode{.code = "summer2024", .currencies = {{HardCurrency, 50}}, .expiresAt = 1725148800},
    SPromoCode{.code = "fjord20",    .currencies = {{HardCurrency, 200}}, .minimumLevel = PromoCodes::eventLevel},
};
// clang-format on

/// The uses are counted per player by the code's name.
std::string CounterOf(std::string_view code) {
    // The prefix keeps these names apart from other counters in the same table, such as the offer
    // buys; "abc" is stored as "promo:abc". Renaming a code in the table starts a new counter, so
    // players who had redeemed it could do so again.
    return "promo:" + std::string(code);
}

bool IsUsed(CRequestContext& context, std::string_view code) {
    CStatement used(context.database, "SELECT value FROM player_counters WHERE player_id = ?1 AND name = ?2");
    used.Bind(1, context.player).Bind(2, CounterOf(code));
    // A player without a row has not used the code.
    return used.Step() && used.Int(0) > 0;
}

void MarkUsed(CRequestContext& context, std::string_view code) {
    // The first use inserts 1 and a further one would add to it; IsUsed only asks for a value
    // above 0.
    CStatement(context.database, "INSERT INTO player_counters (player_id, name, value) VALUES (?1, ?2, 1) "
                                 "ON CONFLICT (player_id, name) DO UPDATE SET value = value + 1")
        .Bind(1, context.player)
        .Bind(2, CounterOf(code))
        .Run();
}

// Credits nothing and records no use, so a player can ask about a code repeatedly and still claim
// it.
CHitGetPromoCodeInfoResponse GetPromoCodeInfo(CRequestContext& context, const CHitGetPromoCodeInfoRequest& request) {
    CPlayerSession session(context);
    const std::string typed = NormalisePromoCode(request.PromoCode);
    const SPromoCode* code = PromoCodes::Find(typed);
    CHitGetPromoCodeInfoResponse response;
    // The null test must come before IsUsed, whose argument reads the code's name.
    response.PromoCodeState =
        PromoCodes::Check(code, session.State(), session.Now(), code && IsUsed(context, code->code));
    // Valid implies a code that was found, since Check answers Invalid for null.
    if (response.PromoCodeState == EPromoCodeState::Valid)
        response.Reward = std::make_shared<CPromoCodeRewardDto>(PromoCodes::RewardOf(*code));
    return response;
}

CHitClaimPromoCodeResponse ClaimPromoCode(CRequestContext& context, const CHitClaimPromoCodeRequest& request) {
    CPlayerSession session(context);
    const SPromoCode* code = PromoCodes::Find(NormalisePromoCode(request.PromoCode));
    CHitClaimPromoCodeResponse response;
    response.PromoCodeState =
        PromoCodes::Check(code, session.State(), session.Now(), code && IsUsed(context, code->code));
    // Leaves before any credit or count, with the reason alone in the answer.
    if (response.PromoCodeState != EPromoCodeState::Valid)
        return response;
    for (const SCurrency& currency : code->currencies)
        if (!session.Credit(currency, ESpendCurrencySource::None))
            return session.Refuse(EErrorState::InternalHitError);
    CRewardQueue queue(session);
    for (const ERewardId reward : code->rewards)
        if (!queue.Grant(reward, {}))
            return session.Refuse(EErrorState::InternalHitError);
    // A code of currencies alone, such as "abc", queues nothing and so reveals nothing.
    if (!code->rewards.empty())
        queue.RevealNext();
    MarkUsed(context, code->code);
    // Copied after the reveal, so that the client gets the queue as the reveal left it.
    response.QueuedRewards = queue.Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

void AddPromoCodeHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitGetPromoCodeInfoRequest>(GetPromoCodeInfo);
    handlers.Add<CHitClaimPromoCodeRequest>(ClaimPromoCode);
}

}  // namespace

// Compares exactly, so callers normalise the typed text first. The pointer refers to the constant
// table and stays valid after the call.
const SPromoCode* PromoCodes::Find(std::string_view code) {
    for (const SPromoCode& each : codes)
        if (each.code == code)
            return &each;
    return nullptr;
}

// The first failing test names the reason: a code that has both run out and been redeemed reports
// Expired.
EPromoCodeState PromoCodes::Check(const SPromoCode* code, const CTransportUserInfoDto& state, int64_t now,
                                  bool alreadyUsed) {
    if (!code)
        return EPromoCodeState::Invalid;
    // The last second still counts: "summer2024" is taken at 1725148800 and refused from
    // 1725148801.
    if (code->expiresAt > 0 && now > code->expiresAt)
        return EPromoCodeState::Expired;
    if (alreadyUsed)
        return EPromoCodeState::AlreadyUsed;
    // A state without progress counts as level 0, which passes codes that ask for no level.
    // "fjord20" refuses level 19 and takes level 20.
    const int level = state.Progress ? state.Progress->Level : 0;
    if (level < code->minimumLevel)
        return EPromoCodeState::LowLevel;
    return EPromoCodeState::Valid;
}

// Built from the same entry that the claim pays out, so the reward shown matches the one given.
CPromoCodeRewardDto PromoCodes::RewardOf(const SPromoCode& code) {
    return {.Currencies = code.currencies, .RewardIds = code.rewards};
}

REGISTER_HANDLERS(AddPromoCodeHandlers);

}  // namespace LocalServer
