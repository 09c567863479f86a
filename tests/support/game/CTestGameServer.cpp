/*
 * Runs a server on a thread of its own that takes one connection at a time and one request from
 * each. Serve decodes the request, records it, asks the handler for a response, sends that and
 * waits for the client's acknowledgement. The handler runs on the server's thread, while the test
 * reads the record under the mutex.
 */
#include "tests/support/game/CTestGameServer.h"

#include "serverdata/protocol/CDataPreparer.h"

namespace Brinmoor::Testing {

using namespace std::chrono_literals;
using ServerData::CAnyHit;

// Drawn at random once per process; client and server must both take their settings from here to
// understand each other.
const ServerData::CCipherSettings& CTestGameServer::Cipher() {
    static const ServerData::CCipherSettings settings = ServerData::CCipherSettings::Random();
    return settings;
}

CTestGameServer::CTestGameServer(Handler handler)
    : handler(std::move(handler)),
      crypt(std::make_shared<ServerData::CServerCrypt>(Cipher())),
      peer(1, crypt, 5),
      thread([this] {
          // Accept gives up after 50 ms, so that an idle server soon notices `closing`.
          while (!closing)
              if (const std::unique_ptr<Platform::TcpConnection> connection = listener.Accept(50ms))
                  Serve(*connection);
      }) {}

CTestGameServer::~CTestGameServer() {
    closing = true;
    thread.join();
}

void CTestGameServer::Serve(Platform::TcpConnection& connection) {
    std::shared_ptr<CAnyHit> request;
    {
        ServerData::CInPacket packet(&connection, peer.BufferManager(), 5s);
        if (peer.ReadClientInput(connection, packet) != ServerData::EErrorState::Ok)
            return;
        request = ServerData::CIncomingDataPreparer(crypt).DecodeIncomingHit(packet, true, false, false).hit;
    }
    if (!request)
        return;
    {
        // The request is recorded even if the handler then returns null, which closes the
        // connection unanswered. The lock ends before the handler runs, so a handler may call
        // Requests itself.
        const std::lock_guard lock(mutex);
        requests.push_back(request);
    }
    const std::shared_ptr<CAnyHit> response = handler(*request);
    if (!response)
        return;
    {
        ServerData::COutPacket packet(&connection, peer.BufferManager(), 5s);
        if (ServerData::COutgoingDataPreparer(crypt).PrepareOutgoingData(*response, packet, true, false, false) !=
                ServerData::EErrorState::Ok ||
            peer.Write(connection, packet) != ServerData::EErrorState::Ok)
            return;
    }
    // Starts at 1 so that only a zero byte really received counts as an acknowledgement.
    uint8_t byte = 1;
    if (connection.Read({&byte, 1}, 5s).count == 1 && byte == 0)
        ++acknowledged;
}

std::vector<std::shared_ptr<CAnyHit>> CTestGameServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

std::vector<ServerData::EHit> CTestGameServer::RequestIds() const {
    std::vector<ServerData::EHit> ids;
    for (const std::shared_ptr<CAnyHit>& request : Requests())
        ids.push_back(request->Id());
    return ids;
}

}  // namespace Brinmoor::Testing
