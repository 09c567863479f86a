/// Which server serves which versions of the game.
#pragma once

#include "platform/base/Fields.h"
#include "platform/base/Version.h"
#include "serverdata/Namespace.h"

#include <string>
#include <vector>

namespace ServerData {

struct CServerIpConfig {
    /// Despite its name, the newest version that this server takes.
    std::string MinVersion;
    std::string ServerIp;
    int ServerPort = 0;
    FIELDS(MinVersion, ServerIp, ServerPort)
};

struct CServerIpConfigWrapper {
    /// The first entry that takes the version, or null.
    const CServerIpConfig* GetConfigForVersion(const VersionNumber& version) const;

    std::vector<CServerIpConfig> data;
    FIELDS(data)
};

}  // namespace ServerData
