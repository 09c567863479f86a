/*
 * Returns the first entry in list order whose limit is not below the version, skipping limits that
 * do not parse.
 */
#include "serverdata/protocol/CServerIpConfig.h"

namespace ServerData {

const CServerIpConfig* CServerIpConfigWrapper::GetConfigForVersion(const VersionNumber& version) const {
    for (const CServerIpConfig& config : data)
        if (const std::optional<VersionNumber> limit = ParseVersion(config.MinVersion); limit && version <= *limit)
            return &config;
    return nullptr;
}

}  // namespace ServerData
