/// The countries and real currencies of the store's price lists, by their ISO codes and numbered in this order.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ECountryType,
    AE, AT, AU, BD, BE, BG, BH, BM, BO, BR, CA, CH, CL, CO, CR, CY, CZ, DE, DK, DZ, EC, EE, EG, ES, FI, FM, FR, GB,
    GE, GH, GI, GR, HK, HR, HU, ID, IE, IL, IN, IQ, IT, JO, JP, KE, KH, KR, KW, KY, KZ, LI, LK, LT, LU, LV, MA, MC,
    MM, MO, MX, MY, NG, NL, NO, NZ, OM, PA, PE, PH, PK, PL, PT, PY, QA, RO, RS, SA, SE, SG, SI, SK, SM, SV, TC, TH,
    TR, TW, TZ, UA, US, VA, VG, VN, ZA);

// The list names no numbers, so place is value: NZD is 0, AUD 1, EUR 2, GBP 3 and USD 4. The order
// is not alphabetical, and a new code belongs after RSD, because one put in the middle moves each
// later currency up by one. For the same reason the codes that the euro replaced, such as EEK and
// SKK, cannot simply be dropped. There is no None here: zero is a real currency. ALL is the
// Albanian lek, not a wildcard.
ENUM(ECurrencyType,
    NZD, AUD, EUR, GBP, USD, HKD, CAD, JPY, AFN, ALL, DZD, XCD, ARS, AMD, ANG, AZN, BSD, BHD, BDT, BBD, BYR, BZD, XOF,
    BMD, INR, BOB, BWP, NOK, BRL, BND, BGN, BIF, KHR, XAF, CVE, KYD, CLP, CNY, COP, KMF, CDF, CRC, HRK, CUP, CYP, CZK,
    DKK, DJF, DOP, IDR, ECS, EGP, SVC, ETB, EEK, FKP, FJD, XPF, GMD, GEL, GIP, GTQ, GNF, GYD, HTG, HNL, HUF, ISK, IRR,
    IQD, ILS, JMD, JOD, KZT, KES, KPW, KRW, KWD, KGS, LAK, LVL, LBP, LSL, LRD, LYD, CHF, LTL, MOP, MKD, MGA, MWK, MYR,
    MVR, MTL, MRO, MUR, MXN, MDL, MNT, MAD, MZN, MMK, NAD, NPR, NIO, NGN, OMR, PKR, PAB, PGK, PYG, PEN, PHP, PLN, QAR,
    RON, RUB, RWF, STD, SAR, SCR, SLL, SGD, SKK, SBD, SOS, ZAR, LKR, SDG, SRD, SZL, SEK, SYP, TWD, TJS, TZS, THB, TOP,
    TTD, TND, TRY, TMT, UGX, UAH, AED, UYU, UZS, VUV, VEF, VND, YER, ZMK, ZWD, AOA, AQD, BAM, GHS, GGP, RSD);
// clang-format on

}  // namespace ServerData
