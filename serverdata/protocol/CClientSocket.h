/// The client's end of the transport: each packet handed to `SendData` is one exchange over a connection of its own
/// (connect, write the request's frame, read the answer's, acknowledge with one zero byte, close), run on a pool
/// thread. It ends by calling one of the packet's handlers once, on that thread.
#pragma once

#include "platform/base/ThreadPool.h"
#include "serverdata/protocol/COutgoingPacket.h"
#include "serverdata/protocol/CPeerBase.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace ServerData {

struct SClientSocketSettings {
    /// Encipher the payloads.
    bool DoCrypt = true;
    std::string Ip = "127.0.0.1";
    int Port = 0;
};

class CClientSocket final : public CPeerBase {
public:
    CClientSocket(SClientSocketSettings buildSettings, int maxConnections, std::shared_ptr<const ICrypt> crypt,
                  int timeoutInSecs);
    /// Waits for the exchanges that were handed over.
    ~CClientSocket() override;

    /// Returns at once. Any thread may call it, also a handler.
    void SendData(std::shared_ptr<COutgoingPacket> packet);
    /// The running exchange goes on without its handlers; those that have not started never will.
    void Reset();

private:
    using Cancellation = std::shared_ptr<std::atomic<bool>>;

    void Exchange(const std::shared_ptr<COutgoingPacket>& packet);
    /// Connect, write, read, acknowledge and decode; the result goes to the packet.
    void Run(COutgoingPacket& packet);
    std::unique_ptr<TcpConnection> Connect(COutgoingPacket& packet);
    void TakePermit();
    void ReturnPermit();

    static constexpr uint8_t keepAliveBuffer[1] = {0};

    const SClientSocketSettings buildSettings;
    std::mutex mutex;
    std::condition_variable permitReturned;
    int permits;
    std::shared_ptr<COutgoingPacket> currentPacket;
    Cancellation source = std::make_shared<std::atomic<bool>>(false);
    // Last, so that it finishes its work before the rest goes.
    Platform::ThreadPool pool;
};

}  // namespace ServerData
