/*
 * Registers the shop's messages and brings promo codes into the one form in which they travel, so
 * that differently typed spellings of a code ask about the same one.
 */
#include "serverdata/protocol/messages/Shop.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <algorithm>
#include <cctype>

namespace ServerData {

REGISTER_HIT(CHitSpecialOfferSeenResponse);
REGISTER_HIT(CHitSpecialOfferSeenRequest);
REGISTER_HIT(CHitDailyDealClaimResponse);
REGISTER_HIT(CHitDailyDealClaimRequest);
REGISTER_HIT(CHitCurrencyExchangeResponse);
REGISTER_HIT(CHitCurrencyExchangeRequest);
REGISTER_HIT(CHitGetPromoCodeInfoResponse);
REGISTER_HIT(CHitGetPromoCodeInfoRequest);
REGISTER_HIT(CHitClaimPromoCodeResponse);
REGISTER_HIT(CHitClaimPromoCodeRequest);
REGISTER_HIT(CHitOfferWallClaimResponse);
REGISTER_HIT(CHitOfferWallClaimRequest);

// Works byte by byte: " Ab C1" becomes "abc1", and input of white space alone gives an empty
// string. The casts to unsigned char are needed because isspace and tolower are undefined for
// negative values other than EOF.
std::string NormalisePromoCode(std::string_view typed) {
    std::string code;
    for (const char c : typed)
        if (!std::isspace(static_cast<unsigned char>(c)))
            code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return code;
}

CHitGetPromoCodeInfoRequest CHitGetPromoCodeInfoRequest::ForCode(std::string_view typed) {
    CHitGetPromoCodeInfoRequest request;
    // The member defaults to true, so only requests built here skip the check.
    request.DoCheckDataConsistencyBeforeResponseArrived = false;
    request.PromoCode = NormalisePromoCode(typed);
    return request;
}

}  // namespace ServerData
