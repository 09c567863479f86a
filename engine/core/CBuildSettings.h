/// The settings that the socket transport is built with, and the game server's endpoint once it is known.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"

#include <memory>
#include <optional>
#include <string>

namespace OrvelEngine {

ENUM(EServerType, None = 0, Master = 1, Develop = 2);
ENUM(EServerDb, None = 0, Develop = 1, Master = 2, MasterApproval = 3);
ENUM(EServerSubType, None = 0, Main = 1, Approval = 2);

/// A numeric IPv4 or IPv6 address.
struct SIpAddress {
    /// Empty for text that is no address literal.
    static std::optional<SIpAddress> Parse(std::string_view text);
    static SIpAddress Loopback() { return *Parse("127.0.0.1"); }

    const std::string& ToString() const { return text; }

    std::string text;
};

/// A resolved game server.
class CServerConfig {
public:
    CServerConfig(SIpAddress ip, int32_t port, EServerDb serverDb, EServerSubType subType);

    const SIpAddress& Ip() const { return ip; }
    const std::string& Host() const { return host; }
    int32_t Port() const { return port; }
    EServerDb ServerDb() const { return serverDb; }
    EServerSubType SubType() const { return subType; }
    std::string ToString() const;

private:
    SIpAddress ip;
    std::string host;
    int32_t port;
    EServerDb serverDb;
    EServerSubType subType;
};

class CBuildSettings {
public:
    CBuildSettings(bool doCrypt, bool debugMode, EServerType serverType, bool isLocal)
        : DoCrypt(doCrypt), DebugMode(debugMode), IsLocal(isLocal), ServerType(serverType) {}

    void SetServersConfig(std::shared_ptr<const CServerConfig> config) { ServerCfg = std::move(config); }
    std::string ToString() const;

    bool DoCrypt;
    bool DebugMode;
    bool TestBan = true;
    bool IsLocal;
    EServerType ServerType;
    /// Null until discovery has run.
    std::shared_ptr<const CServerConfig> ServerCfg;
    int32_t simulatedDelayInMs = 0;
    int32_t clientFakeDelayTimeInMs = -1;
    int32_t debugDelayInMs = 0;
};

}  // namespace OrvelEngine
