/*
 * Checks address literals and writes the server endpoint and the build settings as text of names
 * and values. The endpoint's text is nested in that of the settings.
 */
#include "engine/core/CBuildSettings.h"

#include <arpa/inet.h>

namespace OrvelEngine {

std::optional<SIpAddress> SIpAddress::Parse(std::string_view text) {
    // `inet_pton` needs text that ends in a null character, which a view does not promise.
    const std::string copy(text);
    // Sixteen bytes hold the longer of the two kinds, IPv6. Only the success of the conversion
    // matters; the address is kept as it was written.
    unsigned char bytes[16];
    if (inet_pton(AF_INET, copy.c_str(), bytes) == 1)
        return SIpAddress{copy};
    if (inet_pton(AF_INET6, copy.c_str(), bytes) == 1)
        return SIpAddress{copy};
    return std::nullopt;
}

// `host` reads the member through `this->ip`, because the parameter has been moved from. This
// relies on `ip` being declared before `host`.
CServerConfig::CServerConfig(SIpAddress ip, int32_t port, EServerDb serverDb, EServerSubType subType)
    : ip(std::move(ip)), host(this->ip.ToString()), port(port), serverDb(serverDb), subType(subType) {}

std::string CServerConfig::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}", "Ip", ip.ToString(), "Host", host, "Port",
                       port, "ServerDb", EnumName(serverDb), "SubType", EnumName(subType));
}

std::string CBuildSettings::ToString() const {
    const auto text = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}",
                       "DoCrypt", text(DoCrypt), "DebugMode", text(DebugMode), "TestBan", text(TestBan), "IsLocal",
                       text(IsLocal), "simulatedDelayInMs", simulatedDelayInMs, "debugDelayInMs", debugDelayInMs,
                       "ServerType", EnumName(ServerType), "ServerCfg", ServerCfg ? ServerCfg->ToString() : "");
}

}  // namespace OrvelEngine
