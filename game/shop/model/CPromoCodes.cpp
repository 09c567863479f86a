/*
 * Asks the server what a promo code gives and claims it, keeping no state between the two steps.
 * AskAbout passes on the code in the form in which it was sent, and Claim sends the code it is
 * given unchanged. Claim adds the currencies before the server answers and then either applies the
 * rest of the answer or takes the same amounts back. NoticeKey turns the state of a refusal into
 * the key of its text.
 */
#include "game/shop/model/CPromoCodes.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"

namespace Brinmoor {

using namespace ServerData;

// States without a text of their own share the "invalid" one. Valid would land there too, so ask
// only about refusals.
std::string_view CPromoCodes::NoticeKey(EPromoCodeState state) {
    switch (state) {
    case EPromoCodeState::Expired: return "PromoCodes.Menu.CodeExpired";
    case EPromoCodeState::AlreadyUsed: return "PromoCodes.Menu.CodeAlreadyUsed";
    case EPromoCodeState::LowLevel: return "PromoCodes.Menu.LevelTooLowForEvent";
    default: return "PromoCodes.Menu.InvalidCode";
    }
}

void CPromoCodes::AskAbout(CServerHits& hits, std::string_view typed,
                           Platform::Callback<const std::string&, const CHitGetPromoCodeInfoResponse&> answered) {
    CHitGetPromoCodeInfoRequest request = CHitGetPromoCodeInfoRequest::ForCode(typed);
    // Copied before the request is moved away, so that the callback can still name the code that
    // was sent.
    std::string sent = request.PromoCode;
    Platform::Log::Warning("Promo code sent: {}", sent);
    hits.Hit(std::move(request), true)
        // `answered` keeps its own owner, which it asks before it runs.
        .SuccessCallback(
            Platform::Unowned([sent = std::move(sent), answered = std::move(answered)](
                                  const CHitGetPromoCodeInfoResponse& response) { answered(sent, response); }))
        .Go();
}

void CPromoCodes::Claim(const SCollaborators& with, const std::string& code, std::vector<SCurrency> currencies,
                        CParticleSource source, Platform::Callback<EPromoCodeState> refused) {
    // The callback keeps this same list, so a refusal takes back exactly what was added: 50 added
    // here is 50 spent there.
    for (const SCurrency& currency : currencies)
        with.currencies.AddCurrencyAmount(currency, source);
    CHitClaimPromoCodeRequest request;
    request.PromoCode = code;
    // The answer comes after this function has returned, when `with` may be gone. The callback
    // therefore copies these pointers and does not hold the struct; the wallet is its owner.
    CPlayerDataCurrencyManager* const wallet = &with.currencies;
    CModifiedDataHandler* const modifiedData = with.modifiedData;
    CPlayerDataQueuedRewardsManager* const queuedRewards = with.queuedRewards;
    CPlayerDataPityGatchaManager* const pity = with.pity;
    with.hits.Hit(std::move(request), false)
        .SuccessCallback({wallet,
                          [=, refused = std::move(refused)](const CHitClaimPromoCodeResponse& response) {
                              if (response.PromoCodeState != EPromoCodeState::Valid) {
                                  // Refused after all, say on another device in between: what was added at collect goes
                                  // again.
                                  for (const SCurrency& currency : currencies)
                                      wallet->SpendCurrency(currency.Id, currency.Value);
                                  refused(response.PromoCodeState);
                                  return;
                              }
                              // Reached only for a valid code, so refused ones are not counted as
                              // used. The steps below each depend on their collaborator: one that
                              // is null is skipped and the others still run.
                              CAnalytics::UseRedeemCode(code);
                              // A delta that does not fit is the handler's to report; the rewards are queued all the
                              // same.
                              if (modifiedData && !modifiedData->SyncData(response.ModifiedData))
                                  Platform::Log::Warning("The promo code's claim brought data that did not fit: {}",
                                                         code);
                              if (pity)
                                  pity->Sync(response.PityGachaInfo.get());
                              if (queuedRewards)
                                  queuedRewards->HandlePurchase(response, true);
                          }})
        .Go();
}

}  // namespace Brinmoor
