/// A client of the server over the wire with a token of its own for each request, for tests that play as many
/// players at once, or against a server in another process.
#pragma once

#include "platform/net/Tcp.h"
#include "server/Namespace.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CPeerBase.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>

namespace LocalServer {

/// A client of its own over loopback TCP, one connection an exchange as the game's socket makes them, that sends each
/// request with the token it carries: the game's socket puts in the one token of its process.
class CWireClient final : public CPeerBase {
public:
    CWireClient(int port, const std::filesystem::path& dataDir, int timeoutInSecs)
        : CPeerBase(1, std::make_shared<CClientCrypt>(CCipherSettings::LoadOrCreate(dataDir)), timeoutInSecs),
          port(port) {}

    /// The answer, or the transport's error.
    std::variant<EErrorState, std::shared_ptr<CAnyHit>> Exchange(const CAnyHit& request) {
        NetTransfer outcome;
        const std::unique_ptr<TcpConnection> connection =
            TcpConnection::Connect("127.0.0.1", port, timeoutTime, outcome);
        if (!connection)
            return EErrorState::ConnectionRejected;
        EErrorState result = EErrorState::Ok;
        {
            COutPacket outPacket(connection.get(), bufferManager, timeoutTime);
            result = outDataPreparer.PrepareOutgoingData(request, outPacket, true, false, false);
            if (result == EErrorState::Ok)
                result = Write(*connection, outPacket);
        }
        if (result != EErrorState::Ok)
            return result;
        CInPacket inPacket(connection.get(), bufferManager, timeoutTime);
        if (result = ReadClientInput(*connection, inPacket); result != EErrorState::Ok)
            return result;
        const uint8_t acknowledgement = 0;
        Write(*connection, &acknowledgement, 1);
        const SHitWrapper decoded = inDataPreparer.DecodeIncomingHit(inPacket, true, false, false);
        inPacket.Dispose();
        if (decoded.error != EErrorState::Ok)
            return decoded.error;
        return decoded.hit;
    }

    /// The server's answer when it is `Ok`; else none, with the transport's or the server's error in `error`.
    template <class Request>
    std::optional<typename Request::Response> Send(Request request, EErrorState* error = nullptr) {
        const auto answer = Exchange(*MakeHit(std::move(request)));
        const auto* failed = std::get_if<EErrorState>(&answer);
        const auto* response = failed ? nullptr : std::get<1>(answer)->template As<typename Request::Response>();
        const EErrorState result = failed ? *failed : response ? response->Error : EErrorState::InternalHitError;
        if (error)
            *error = result;
        if (result != EErrorState::Ok)
            return std::nullopt;
        return *response;
    }

private:
    int port;
};

}  // namespace LocalServer
