/*
 * Finds the game server's endpoint by two separate routes that both end in a `CServerConfig`.
 * `CServerIpConfigFetch` answers local and develop builds on the spot and otherwise reads a record
 * from the realtime database within a time limit. The member `GetServerConfig` works on the values
 * from `Init`, picks a row from the content server's list by version and then resolves the host
 * name. Waiting is done in routines, and failed reads reach the caller as flags or callback
 * arguments, not as exceptions.
 */
#include "engine/core/COrvelServer.h"

#include "engine/base/CDebug.h"
#include "platform/base/Codec.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/base/Version.h"
#include "platform/net/Http.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"

#include <netdb.h>

#include <limits>

namespace OrvelEngine {

// The first call settles the fetch and later ones are ignored, so a late answer cannot change a
// result that was already read. An empty answer counts as a failure even when the read succeeded.
void CRealtimeDatabaseFetch::Finish(bool succeeded, std::string answer) {
    if (done)
        return;
    done = true;
    success = succeeded && !answer.empty();
    response = std::move(answer);
}

SServerIpConfig& SServerIpConfig::Init(std::string_view json) {
    // Cleared first, so that a reused object does not keep an earlier success. The other fields
    // mean something only once this is true again: a bad port, for example, leaves `Ip` already
    // set.
    SuccesfullyInited = false;
    try {
        const Value record = ParseJson(json);
        if (!record.IsMap())
            return *this;
        const Value* const ip = record.Find("Ip");
        const Value* const port = record.Find("Port");
        if (!ip || !ip->IsText() || !port || !port->IsNumber())
            return *this;
        std::string address = ip->AsText();
        // The record may write the address with dashes; text with dots passes through unchanged.
        std::ranges::replace(address, '-', '.');
        Ip = SIpAddress::Parse(address);
        // A port that no connection can use makes the record useless, not a success.
        const double number = port->AsReal();
        // Tested before the cast, because converting a double that is out of range is undefined.
        // 8080 passes; 0, 80.5 and 70000 do not, nor does a NaN, which differs from its own floor.
        if (!Ip || number != std::floor(number) || number < 1 || number > std::numeric_limits<uint16_t>::max())
            return *this;
        Port = static_cast<int32_t>(number);
        const Value* const approval = record.Find("IsApproval");
        // The flag is optional: a record without it, or with something other than a boolean,
        // counts as no approval.
        IsApproval = approval && approval->GetKind() == Value::Kind::Bool && approval->AsBool();
        SuccesfullyInited = true;
    } catch (const DataError&) {
        // a malformed record only fails the discovery
    }
    return *this;
}

COrvelServer::CDesiredServerConfig::CDesiredServerConfig(int32_t defaultPortMaster, int32_t defaultPortDevelop,
                                                         std::string defaultIpDevelop, std::string gameVersion,
                                                         bool isLocalServer, EServerType desiredServerType)
    : DefaultPortMaster(defaultPortMaster),
      DefaultPortDevelop(defaultPortDevelop),
      DefaultIpDevelop(std::move(defaultIpDevelop)),
      GameVersion(std::move(gameVersion)),
      IsLocalServer(isLocalServer),
      DesiredServerType(desiredServerType) {
    // `Begin` dereferences the parse of this text without a test, so a bad literal has to stop
    // here.
    if (!SIpAddress::Parse(DefaultIpDevelop))
        throw std::invalid_argument(fmt::format("'{}' is no address of a develop server", DefaultIpDevelop));
}

std::shared_ptr<COrvelServer::CServerIpConfigFetch>
COrvelServer::CServerIpConfigFetch::Begin(const CDesiredServerConfig& desired, Component& requester,
                                          IRealtimeDatabase& database) {
    auto fetch = std::make_shared<CServerIpConfigFetch>();
    const bool master = desired.DesiredServerType == EServerType::Master;
    if (desired.IsLocalServer) {
        // The local server listens on loopback only.
        fetch->Succeed({SIpAddress::Loopback(), master ? desired.DefaultPortMaster : desired.DefaultPortDevelop,
                        master ? EServerDb::Master : EServerDb::Develop, EServerSubType::Main});
    } else if (desired.DesiredServerType == EServerType::Develop) {
        fetch->Succeed({*SIpAddress::Parse(desired.DefaultIpDevelop), desired.DefaultPortDevelop, EServerDb::Develop,
                        EServerSubType::Main});
    } else {
        // The routine gets its own copy of the version and shares the fetch, as both must last
        // beyond this call. The database is held by plain pointer and must outlive the routine. If
        // `requester` is destroyed first, the fetch never becomes done.
        requester.Start(FetchFromDatabase(fetch, desired.GameVersion, &database));
    }
    return fetch;
}

void COrvelServer::CServerIpConfigFetch::Succeed(CServerConfig config) {
    serverConfig = std::make_shared<const CServerConfig>(std::move(config));
    success = true;
    done = true;
}

Routine COrvelServer::CServerIpConfigFetch::FetchFromDatabase(std::shared_ptr<CServerIpConfigFetch> self,
                                                              std::string gameVersion, IRealtimeDatabase* database) {
    const std::shared_ptr<CRealtimeDatabaseFetch> fetch = database->Fetch(ConfigPathOf(gameVersion));
    co_await AwaitFetch(fetch);
    // The wait also ends at the time limit, so being done has to be asked again before the answer
    // is used.
    if (fetch->IsDone() && fetch->IsSuccess())
        if (const SServerIpConfig record = SServerIpConfig().Init(fetch->Response()); record.SuccesfullyInited) {
            self->Succeed({*record.Ip, record.Port, record.IsApproval ? EServerDb::MasterApproval : EServerDb::Master,
                           record.IsApproval ? EServerSubType::Approval : EServerSubType::Main});
            co_return;
        }
    // Done without success: whoever waits is released, and `ServerConfig()` stays null.
    self->done = true;
}

std::vector<std::string> COrvelServer::ConfigPathOf(std::string_view gameVersion) {
    std::string key(gameVersion);
    // "2.4.0" becomes the path "ServerConfig", "2_4_0".
    std::ranges::replace(key, '.', '_');
    return {"ServerConfig", key};
}

void COrvelServer::GetServerStatus(Callback<EServerStatusResponse> onResponse, Component& requester,
                                   IRealtimeDatabase& database) {
    requester.Start(AskStatus(std::move(onResponse), &database));
}

Routine COrvelServer::AskStatus(Callback<EServerStatusResponse> onResponse, IRealtimeDatabase* database) {
    const std::shared_ptr<CRealtimeDatabaseFetch> fetch = database->Fetch({"ServerStatus"});
    co_await AwaitFetch(fetch);
    EServerStatusResponse status = EServerStatusResponse::UnknownError;
    if (fetch->IsDone() && fetch->IsSuccess()) {
        const std::optional<int32_t> value = ParseNumber<int32_t>(Trim(fetch->Response()));
        // Only the number 1, with or without blanks around it, means that the server is up. Any
        // other number, or text that is no number, gives `ServerOffline`, while `UnknownError`
        // remains for a read that failed or ran out of time.
        status = value == 1 ? EServerStatusResponse::ServerOk : EServerStatusResponse::ServerOffline;
    }
    onResponse(status);
}

Routine COrvelServer::AwaitFetch(std::shared_ptr<CRealtimeDatabaseFetch> fetch) {
    const float deadline = Time::RealNow() + fetchTimeoutSeconds;
    // Running out of time does not cancel the read, and nothing here tells the caller which of the
    // two ended the wait. The reference captured is to the routine's own parameter, which lives as
    // long as the wait.
    co_await Until([&] { return fetch->IsDone() || Time::RealNow() > deadline; });
}

// From the content server

const COrvelServer::CVersionServerConfig*
COrvelServer::SVersionServerConfigWrapper::GetConfigForVersion(std::string_view version) const {
    const std::optional<VersionNumber> wanted = ParseVersion(version);
    if (!wanted)
        return nullptr;
    // The order of the rows matters, as the first that fits is taken. For 2.4.0, rows of 2.3.0,
    // 2.5.0 and 3.0.0 give 2.5.0; with 3.0.0 listed first, that one would win. A row whose version
    // cannot be parsed is skipped.
    for (const CVersionServerConfig& row : data)
        if (const std::optional<VersionNumber> newest = ParseVersion(row.MinVersion); newest && *newest >= *wanted)
            return &row;
    return nullptr;
}

// Must come before the two member routines: until then the server type is `None`, for which
// `GetServerConfig` throws. Paths that begin with a slash are appended to `pCdnUrl`.
void COrvelServer::Init(std::string pVersion, EServerType pServerType, bool pLocalServer,
                        std::string pDevelopHostNameOrAddress, int32_t pDevelopPort,
                        std::string pMasterHostNameOrAddress, int32_t pMasterPort, int32_t pMasterApprovalPort,
                        std::string pCdnUrl) {
    version = std::move(pVersion);
    serverType = pServerType;
    localServer = pLocalServer;
    developHostNameOrAddress = std::move(pDevelopHostNameOrAddress);
    developPort = pDevelopPort;
    masterHostNameOrAddress = std::move(pMasterHostNameOrAddress);
    masterPort = pMasterPort;
    masterApprovalPort = pMasterApprovalPort;
    cdnUrl = std::move(pCdnUrl);
}

Routine COrvelServer::Resolve(std::string host, std::shared_ptr<std::optional<SIpAddress>> address) {
    // The assignment is intended: a literal address is stored and ends the routine without any
    // lookup.
    if ((*address = SIpAddress::Parse(host)))
        co_return;
    // The background work writes to a holder that it shares, not to this routine's frame, which
    // may be gone by the time the lookup returns.
    auto found = std::make_shared<std::optional<SIpAddress>>();
    const auto done = std::make_shared<bool>(false);  // outlives this routine, should it be stopped
    Stage::Current().Get<BackgroundWork>().Start(
        [host, found](std::stop_token) {
            addrinfo* results = nullptr;
            // This call can block for long, hence the background thread. Without hints it accepts
            // any address family, and only the first result is used.
            if (getaddrinfo(host.c_str(), nullptr, nullptr, &results) != 0 || !results)
                return;
            char text[NI_MAXHOST];
            // Turns the binary address into numeric text for `Parse`; the flag prevents a reverse
            // lookup of the name.
            if (getnameinfo(results->ai_addr, results->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
                *found = SIpAddress::Parse(text);
            freeaddrinfo(results);
        },
        [done] { *done = true; });
    // `found` is read only after the completion callback has set `done`, so it is never read while
    // the lookup may still be writing it.
    co_await Until([&] { return *done; });
    *address = *found;
}

Routine COrvelServer::GetServerConfig(Callback<EErrorState, std::shared_ptr<const CServerConfig>> onComplete) {
    if (serverType == EServerType::None)
        throw std::out_of_range("serverType: Nastav si typ serveru v CConfigServer");
    const bool master = serverType == EServerType::Master;
    if (localServer) {
        // The local server listens on loopback only.
        onComplete(EErrorState::Ok, std::make_shared<const CServerConfig>(
                                        SIpAddress::Loopback(), master ? masterPort : developPort,
                                        master ? EServerDb::Master : EServerDb::Develop, EServerSubType::Main));
        co_return;
    }
    // The develop endpoint is the starting point; a master build replaces all four values below.
    std::string host = developHostNameOrAddress;
    int32_t port = developPort;
    EServerDb db = EServerDb::Develop;
    EServerSubType subType = EServerSubType::Main;
    if (master) {
        const std::shared_ptr<HttpRequest> request = HttpRequest::Get(cdnUrl + "/Data/VersionServerConfig.json");
        co_await request;
        if (request->Response().result != HttpResult::Success) {
            CDebug::LogError(request->Response().error);
            CDebug::LogError("Server IP sync failed");
            onComplete(EErrorState::IpRequestFailed, nullptr);
            co_return;
        }
        std::optional<CVersionServerConfig> row;
        try {
            const auto list = FromJson<SVersionServerConfigWrapper>(request->Response().body);
            // Copied, because the pointer leads into `list`, which is gone at the end of the `try`
            // block.
            if (const CVersionServerConfig* const found = list.GetConfigForVersion(version))
                row = *found;
        } catch (const DataError& error) {
            CDebug::LogError(error.what());
        }
        // A malformed list and a version newer than every row end alike, as `IpRequestFailed`.
        if (!row) {
            onComplete(EErrorState::IpRequestFailed, nullptr);
            co_return;
        }
        // An approval row leads to the develop host, but with the master's approval port and the
        // approval database, so host and port come from different groups of settings.
        host = row->Approval ? developHostNameOrAddress : masterHostNameOrAddress;
        port = row->Approval ? masterApprovalPort : masterPort;
        db = row->Approval ? EServerDb::MasterApproval : EServerDb::Master;
        subType = row->Approval ? EServerSubType::Approval : EServerSubType::Main;
    }
    const auto address = std::make_shared<std::optional<SIpAddress>>();
    co_await Resolve(host, address);
    // For a develop build this is the only failure that is reported, since it makes no request
    // before resolving.
    if (!*address) {
        onComplete(EErrorState::CantResolveHost, nullptr);
        co_return;
    }
    onComplete(EErrorState::Ok, std::make_shared<const CServerConfig>(**address, port, db, subType));
}

Routine COrvelServer::GetServerStatus(Callback<bool, bool> onComplete) {
    const std::shared_ptr<HttpRequest> request = HttpRequest::Get(cdnUrl + "/Data/ServerStatus.json");
    co_await request;
    // The reference stays good because `request` is held by this routine until its end.
    const HttpResponse& response = request->Response();
    if (response.result != HttpResult::Success) {
        if (response.result == HttpResult::ConnectionError)
            CDebug::LogError("Server status request failed");
        // The first argument separates not knowing from knowing: false, false is a failed request,
        // and true, false a server that says it is down. Only connection errors are logged.
        onComplete(false, false);
        co_return;
    }
    try {
        onComplete(true, FromJson<SServerStatusData>(response.body).status);
    } catch (const DataError& error) {
        CDebug::LogError(error.what());
        // A body that cannot be parsed is reported like a failed request, not as a server that is
        // down.
        onComplete(false, false);
    }
}

}  // namespace OrvelEngine
