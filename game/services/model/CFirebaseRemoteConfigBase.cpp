#include "game/services/model/CFirebaseRemoteConfigBase.h"

#include <charconv>

namespace Brinmoor {
namespace {

std::optional<int32_t> ParseInteger(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || rest != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

CRemoteConfigValue& CRemoteConfigValue::Init(std::string pKey, std::optional<std::string> pStringVal) {
    if (pStringVal == "true")
        pStringVal = "1";
    else if (pStringVal == "false")
        pStringVal = "0";
    if (pStringVal)
        if (const std::optional<int32_t> number = ParseInteger(*pStringVal))
            IntValue = *number;
    BoolValue = IntValue == 1;
    FloatValue = static_cast<float>(IntValue) / 100.0f;
    StringValue = std::move(pStringVal);
    StringKey = std::move(pKey);
    return *this;
}

}  // namespace Brinmoor
