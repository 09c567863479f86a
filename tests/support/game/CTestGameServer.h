/// A game server inside the test: it speaks the real framing, codec and cipher over loopback TCP and answers each
/// request with what the test's handler returns. Requests are kept in the order they arrived.
#pragma once

#include "platform/net/Tcp.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CPeerBase.h"
#include "serverdata/protocol/ICrypt.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace Brinmoor::Testing {

class CTestGameServer {
public:
    using Handler = std::function<std::shared_ptr<ServerData::CAnyHit>(const ServerData::CAnyHit& request)>;

    static const ServerData::CCipherSettings& Cipher();

    explicit CTestGameServer(Handler handler);
    ~CTestGameServer();

    int Port() const { return listener.Port(); }
    std::vector<std::shared_ptr<ServerData::CAnyHit>> Requests() const;
    std::vector<ServerData::EHit> RequestIds() const;
    /// Acknowledgements received, one per answered exchange.
    int Acknowledged() const { return acknowledged; }

private:
    void Serve(Platform::TcpConnection& connection);

    Handler handler;
    std::shared_ptr<const ServerData::ICrypt> crypt;
    ServerData::CPeerBase peer;
    Platform::TcpListener listener{0};
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<ServerData::CAnyHit>> requests;
    std::atomic<int> acknowledged = 0;
    std::atomic<bool> closing = false;
    std::thread thread;
};

}  // namespace Brinmoor::Testing
