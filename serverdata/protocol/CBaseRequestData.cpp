/*
 * Keeps the communication token behind a mutex, as the transport's pool threads read it while
 * another thread may replace it, and stamps new requests with what the providers say.
 */
#include "serverdata/protocol/CBaseRequestData.h"

#include "serverdata/protocol/CServerData.h"

#include <mutex>

namespace ServerData {
namespace {

std::mutex tokenMutex;
std::string currentToken;

}  // namespace

std::string CBaseRequestData::Token() {
    const std::lock_guard lock(tokenMutex);
    return currentToken;
}

void CBaseRequestData::SetToken(std::string token) {
    const std::lock_guard lock(tokenMutex);
    currentToken = std::move(token);
}

void CBaseRequestData::Stamp(CHitRequestBase& request) {
    // Checked before anything is written, so a request that is refused stays unchanged and the
    // error log is not drained.
    if (!TimeProvider)
        throw std::logic_error("A request was built before there was a time provider");
    request.GameVersion = Version;
    request.Platform = PlatformProvider ? PlatformProvider->GetPlatform() : EPlatform::None;
    request.ClientTime = TimeProvider->GetTime();
    request.ClientLocalTime = CServerData::UnixTimestamp();
    request.Errors = ErrorProvider ? ErrorProvider->GetErrors() : std::nullopt;
}

}  // namespace ServerData
