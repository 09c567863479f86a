/*
 * Reads configuration values strictly as 32-bit integers and picks the name of the prepared
 * player.
 */
#include "serverdata/protocol/dto/Connection.h"

#include <cctype>
#include <charconv>

namespace ServerData {

std::optional<int32_t> CRemoteConfigValueDto::IntegerOf(std::string_view value) {
    if (value == "true")
        return 1;
    if (value == "false")
        return 0;
    // Trimming comes after the two words are compared, so " true" gives none while " 7 " gives 7.
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
        value.remove_prefix(1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.remove_suffix(1);
    // One sign at most: a '+' goes, since the parser below takes only '-', and whatever follows must be a digit.
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
        // Without this check "+-5" would pass as -5.
        if (value.empty() || !std::isdigit(static_cast<unsigned char>(value.front())))
            return std::nullopt;
    }
    int32_t number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be used up: "12px" fails on `rest`, 2147483648 on `error`.
    if (value.empty() || error != std::errc() || rest != value.data() + value.size())
        return std::nullopt;
    return number;
}

// The enum wins over the manual name, which may itself be absent.
std::optional<std::string> CConnectionDataDto::GetPreset() const {
    return PlayerPreset != ELikeABossPreset::None ? EnumName(PlayerPreset) : ManualPlayerPreset;
}

}  // namespace ServerData
