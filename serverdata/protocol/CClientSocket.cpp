/*
 * Runs each packet as one blocking exchange on a pool thread. `SendData` queues it, `Exchange`
 * waits for a permit, loads the token and guards against exceptions, and `Run` does the network
 * work and reports to the packet. The mutex guards the permits, the current packet and the
 * cancellation flag, and is not held during network traffic or while `Run` calls a handler.
 */
#include "serverdata/protocol/CClientSocket.h"

#include "engine/base/CDebug.h"
#include "platform/base/Log.h"

namespace ServerData {

CClientSocket::CClientSocket(SClientSocketSettings buildSettings, int maxConnections,
                             std::shared_ptr<const ICrypt> crypt, int timeoutInSecs)
    : CPeerBase(maxConnections, std::move(crypt), timeoutInSecs),
      buildSettings(std::move(buildSettings)),
      permits(maxConnections),
      pool(static_cast<size_t>(maxConnections) + 1) {}

CClientSocket::~CClientSocket() {
    // Queued work holds a bare `this`, so the members must stay alive until the last exchange is
    // over.
    pool.WaitUntilIdle();
}

void CClientSocket::SendData(std::shared_ptr<COutgoingPacket> packet) {
    Cancellation token;
    {
        const std::lock_guard lock(mutex);
        // Each packet keeps the flag that was current when it was handed over. `Reset` raises that
        // flag and installs a new one, so packets queued before it are skipped while packets
        // queued after it run.
        token = source;
    }
    pool.Queue([this, packet = std::move(packet), token = std::move(token)] {
        if (!*token)
            Exchange(packet);
    });
}

void CClientSocket::Reset() {
    const std::lock_guard lock(mutex);
    if (currentPacket)
        currentPacket->Cancel();
    *source = true;
    source = std::make_shared<std::atomic<bool>>(false);
}

void CClientSocket::TakePermit() {
    std::unique_lock lock(mutex);
    permitReturned.wait(lock, [&] { return permits > 0; });
    --permits;
}

void CClientSocket::ReturnPermit() {
    {
        const std::lock_guard lock(mutex);
        ++permits;
    }
    permitReturned.notify_one();
}

void CClientSocket::Exchange(const std::shared_ptr<COutgoingPacket>& packet) {
    TakePermit();
    {
        const std::lock_guard lock(mutex);
        currentPacket = packet;
    }
    // Loaded only now, so that a request that waited through a token refresh goes out with the new token.
    if (auto* tokenBased = packet->Hit->As<CHitRequestTokenBased>())
        tokenBased->LoadToken();
    // Preparing the request can throw, for instance when the cipher fails. Catching it here lets
    // the thread go on to clear the current packet and return the permit, without which later
    // exchanges would wait forever.
    try {
        Run(*packet);
    } catch (...) {
        CDebug::LogWarning(Log::CurrentExceptionText());
        packet->RaiseOnError(EErrorState::ConnectionRejected);
    }
    {
        const std::lock_guard lock(mutex);
        currentPacket = nullptr;
    }
    ReturnPermit();
}

std::unique_ptr<TcpConnection> CClientSocket::Connect(COutgoingPacket& packet) {
    NetTransfer failure;
    // A failed first attempt is followed by a second one at once, and `failure` is looked at only
    // when both have failed.
    for (int attempt = 0; attempt < 2; ++attempt)
        if (auto connection = TcpConnection::Connect(buildSettings.Ip, buildSettings.Port, timeoutTime, failure))
            return connection;
    // A timeout can show as the result or as the system's error code. Either counts, and a code of
    // zero is logged as `ETIMEDOUT`.
    if (failure.result == NetResult::TimedOut || failure.code == ETIMEDOUT) {
        CDebug::LogWarning(fmt::format("Exception error code: {0}", failure.code ? failure.code : ETIMEDOUT));
        packet.RaiseOnError(EErrorState::ConnectionTimeout);
    } else {
        CDebug::LogWarning(failure.Describe());
        packet.RaiseOnError(EErrorState::ConnectionRejected);
    }
    return nullptr;
}

void CClientSocket::Run(COutgoingPacket& packet) {
    const std::unique_ptr<TcpConnection> connection = Connect(packet);
    if (!connection)
        return;
    EErrorState result = EErrorState::Ok;
    {
        // The scope ends the outgoing packet before the answer is awaited, as the incoming one
        // draws on the same buffer manager.
        COutPacket outPacket(connection.get(), bufferManager, timeoutTime);
        result = outDataPreparer.PrepareOutgoingData(*packet.Hit, outPacket, buildSettings.DoCrypt, false, false);
        if (result == EErrorState::Ok)
            result = Write(*connection, outPacket);
    }
    if (result != EErrorState::Ok) {
        packet.RaiseOnError(result);
        connection->Shutdown();
        return;
    }
    CInPacket inPacket(connection.get(), bufferManager, timeoutTime);
    result = ReadClientInput(*connection, inPacket);
    if (result != EErrorState::Ok) {
        packet.RaiseOnError(result);
        connection->Shutdown();
        return;
    }
    // Sent before decoding, so a response that fails to decode has still been acknowledged.
    [[maybe_unused]] const EErrorState acknowledged = Write(*connection, keepAliveBuffer, 1);
    const SHitWrapper decoded = inDataPreparer.DecodeIncomingHit(inPacket, buildSettings.DoCrypt, false, false);
    // Decoding reads from the packet's blocks, so they can be given up only now. The connection is
    // shut down before the handler runs too, but the permit is returned only after it: with one
    // connection, a request sent from a handler waits until that handler returns.
    inPacket.Dispose();
    connection->Shutdown();
    if (decoded.error != EErrorState::Ok) {
        packet.RaiseOnError(decoded.error);
        return;
    }
    try {
        packet.RaiseOnComplete(decoded.hit);
    } catch (...) {
        CDebug::LogWarning(Log::CurrentExceptionText());
        packet.RaiseOnError(EErrorState::ConnectionRejected);
    }
}

}  // namespace ServerData
