#include "engine/core/COrvelServer.h"

#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"

#include <limits>

namespace OrvelEngine {

void CRealtimeDatabaseFetch::Finish(bool succeeded, std::string answer) {
    if (done)
        return;
    done = true;
    success = succeeded && !answer.empty();
    response = std::move(answer);
}

SServerIpConfig& SServerIpConfig::Init(std::string_view json) {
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
        std::ranges::replace(address, '-', '.');
        Ip = SIpAddress::Parse(address);
        // A port that no connection can use makes the record useless, not a success.
        const double number = port->AsReal();
        if (!Ip || number != std::floor(number) || number < 1 || number > std::numeric_limits<uint16_t>::max())
            return *this;
        Port = static_cast<int32_t>(number);
        const Value* const approval = record.Find("IsApproval");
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
    if (fetch->IsDone() && fetch->IsSuccess())
        if (const SServerIpConfig record = SServerIpConfig().Init(fetch->Response()); record.SuccesfullyInited) {
            self->Succeed({*record.Ip, record.Port, record.IsApproval ? EServerDb::MasterApproval : EServerDb::Master,
                           record.IsApproval ? EServerSubType::Approval : EServerSubType::Main});
            co_return;
        }
    self->done = true;
}

std::vector<std::string> COrvelServer::ConfigPathOf(std::string_view gameVersion) {
    std::string key(gameVersion);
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
        status = value == 1 ? EServerStatusResponse::ServerOk : EServerStatusResponse::ServerOffline;
    }
    onResponse(status);
}

Routine COrvelServer::AwaitFetch(std::shared_ptr<CRealtimeDatabaseFetch> fetch) {
    const float deadline = Time::RealNow() + fetchTimeoutSeconds;
    co_await Until([&] { return fetch->IsDone() || Time::RealNow() > deadline; });
}

}  // namespace OrvelEngine
