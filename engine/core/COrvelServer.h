/// Which game server to talk to. A local or develop build knows at once; a master build reads its endpoint from the
/// realtime database under the game's version, and treats a read that fails, takes too long or holds a bad record as
/// a failure, so that the caller falls back to the built-in master server.
#pragma once

#include "engine/core/CBuildSettings.h"
#include "engine/core/IRealtimeDatabase.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace OrvelEngine {

/// The discovery record, parsed.
struct SServerIpConfig {
    /// Leaves `SuccesfullyInited` false for a record that is no object, or lacks a usable `Ip` or `Port`.
    SServerIpConfig& Init(std::string_view json);

    std::optional<SIpAddress> Ip;
    int32_t Port = 0;
    bool IsApproval = false;
    bool SuccesfullyInited = false;
};

class COrvelServer {
public:
    NESTED_ENUM(EServerStatusResponse, None = 0, UnknownError = 1, ServerOffline = 2, ServerOk = 3);
    NESTED_ENUM(EErrorState, None = 0, Ok = 1, CantResolveHost = 2, IpRequestFailed = 3);

    /// A row of the content server's list: the endpoint of the versions up to `MinVersion`.
    struct CVersionServerConfig {
        std::string MinVersion;
        bool Approval = false;
        FIELDS(MinVersion, Approval)
    };

    struct SVersionServerConfigWrapper {
        /// The first row whose version is at least `version`; null when none is, or `version` is no version.
        const CVersionServerConfig* GetConfigForVersion(std::string_view version) const;

        std::vector<CVersionServerConfig> data;
        FIELDS(data)
    };

    struct SServerStatusData {
        bool status = false;
        FIELDS(status)
    };

    /// How long a read of the database may take.
    static constexpr float fetchTimeoutSeconds = 5;

    struct CDesiredServerConfig {
        /// Throws `std::invalid_argument` when `defaultIpDevelop` is no address literal.
        CDesiredServerConfig(int32_t defaultPortMaster, int32_t defaultPortDevelop, std::string defaultIpDevelop,
                             std::string gameVersion, bool isLocalServer, EServerType desiredServerType);

        int32_t DefaultPortMaster;
        int32_t DefaultPortDevelop;
        std::string DefaultIpDevelop;
        std::string GameVersion;
        bool IsLocalServer;
        EServerType DesiredServerType;
    };

    /// Resolves as soon as it is made; a routine awaits it.
    class CServerIpConfigFetch {
    public:
        /// The database is read in a routine on `requester`.
        static std::shared_ptr<CServerIpConfigFetch> Begin(const CDesiredServerConfig& desiredConfig,
                                                           Component& requester, IRealtimeDatabase& database);

        bool IsDone() const { return done; }
        bool IsSuccess() const { return success; }
        /// Null unless it succeeded.
        const std::shared_ptr<const CServerConfig>& ServerConfig() const { return serverConfig; }

    private:
        static Routine FetchFromDatabase(std::shared_ptr<CServerIpConfigFetch> self, std::string gameVersion,
                                         IRealtimeDatabase* database);
        void Succeed(CServerConfig config);

        std::shared_ptr<const CServerConfig> serverConfig;
        bool success = false;
        bool done = false;
    };

    // Discovery from the content server, which the game does not use. The object must outlive the routines.

    void Init(std::string pVersion, EServerType pServerType, bool pLocalServer, std::string pDevelopHostNameOrAddress,
              int32_t pDevelopPort, std::string pMasterHostNameOrAddress, int32_t pMasterPort,
              int32_t pMasterApprovalPort, std::string pCdnUrl);
    /// Reports once, with the endpoint on `Ok`. Throws `std::out_of_range` for the server type `None`.
    Routine GetServerConfig(Callback<EErrorState, std::shared_ptr<const CServerConfig>> onComplete);
    /// Reports whether the request succeeded, and whether the server is up.
    Routine GetServerStatus(Callback<bool, bool> onComplete);

    /// "ServerConfig" and the version with underscores for dots.
    static std::vector<std::string> ConfigPathOf(std::string_view gameVersion);
    /// Calls back once, unless `onResponse` is empty.
    static void GetServerStatus(Callback<EServerStatusResponse> onResponse, Component& requester,
                                IRealtimeDatabase& database);

private:
    static Routine AskStatus(Callback<EServerStatusResponse> onResponse, IRealtimeDatabase* database);
    /// Waits for the read, at most `fetchTimeoutSeconds` of real time. False when it is not done by then.
    static Routine AwaitFetch(std::shared_ptr<CRealtimeDatabaseFetch> fetch);
    /// The first address of a name or a literal, found off the main thread; empty when there is none.
    static Routine Resolve(std::string host, std::shared_ptr<std::optional<SIpAddress>> address);

    std::string version;
    EServerType serverType = EServerType::None;
    bool localServer = false;
    std::string developHostNameOrAddress;
    int32_t developPort = 0;
    std::string masterHostNameOrAddress;
    int32_t masterPort = 0;
    int32_t masterApprovalPort = 0;
    std::string cdnUrl;
};

}  // namespace OrvelEngine
