/*
 * Derives a setting's integer, flag and float from its one text.
 */
#include "game/services/model/CFirebaseRemoteConfigBase.h"

#include "serverdata/protocol/dto/Connection.h"

namespace Brinmoor {

CRemoteConfigValue& CRemoteConfigValue::Init(std::string pKey, std::optional<std::string> pStringVal) {
    if (pStringVal == "true")
        pStringVal = "1";
    else if (pStringVal == "false")
        pStringVal = "0";
    if (pStringVal)
        if (const std::optional<int32_t> number = ServerData::CRemoteConfigValueDto::IntegerOf(*pStringVal))
            IntValue = *number;
    // "true" becomes "1", so the integer is 1, the flag is set and the float is 0.01; "250" gives
    // 2.5 and no flag.
    BoolValue = IntValue == 1;
    FloatValue = static_cast<float>(IntValue) / 100.0f;
    StringValue = std::move(pStringVal);
    StringKey = std::move(pKey);
    return *this;
}

}  // namespace Brinmoor
