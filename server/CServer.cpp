#include "server/CServer.h"

#include "engine/base/CDebug.h"
#include "platform/base/Log.h"
#include "platform/net/StoreReceipts.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CServerData.h"

namespace LocalServer {
namespace {

using std::chrono::steady_clock;

/// Holds every step of one exchange to what is left of the exchange's time, so that a client that trickles its bytes
/// cannot keep a connection for longer than that. The time runs for the client's own part: reading its request, and
/// from `Restart` on, sending it the answer. The time that the answer takes to make, which includes waiting for the
/// other players' requests, is the server's and counts against nobody.
class DeadlineStream final : public ByteStream {
public:
    DeadlineStream(ByteStream& inner, Duration limit)
        : inner(inner), limit(limit), deadline(steady_clock::now() + limit) {}

    void Restart() { deadline = steady_clock::now() + limit; }
    /// All of the exchange's time: each step is held to what is left of it.
    Duration Limit() const { return limit; }

    NetTransfer Read(std::span<uint8_t> into, Duration limit) override {
        const Duration left = Left(limit);
        return left > Duration::zero() ? inner.Read(into, left) : NetTransfer{.result = NetResult::TimedOut};
    }

    NetTransfer Write(std::span<const uint8_t> bytes, Duration limit) override {
        const Duration left = Left(limit);
        return left > Duration::zero() ? inner.Write(bytes, left) : NetTransfer{.result = NetResult::TimedOut};
    }

private:
    Duration Left(Duration limit) const {
        return std::min(limit, std::chrono::duration_cast<Duration>(deadline - steady_clock::now()));
    }

    ByteStream& inner;
    const Duration limit;
    steady_clock::time_point deadline;
};

/// Gives back the first bytes of a connection, read to tell a frame from a request of http, before the rest.
class PrefixedStream final : public ByteStream {
public:
    PrefixedStream(ByteStream& inner, std::span<const uint8_t> prefix) : inner(inner), prefix(prefix) {}

    NetTransfer Read(std::span<uint8_t> into, Duration limit) override {
        if (prefix.empty())
            return inner.Read(into, limit);
        const size_t count = std::min(into.size(), prefix.size());
        std::copy_n(prefix.begin(), count, into.begin());
        prefix = prefix.subspan(count);
        return {.result = NetResult::Ok, .count = count};
    }

    NetTransfer Write(std::span<const uint8_t> bytes, Duration limit) override { return inner.Write(bytes, limit); }

private:
    ByteStream& inner;
    std::span<const uint8_t> prefix;
};

/// Makes the data folder, if need be.
CCipherSettings CipherOf(const SServerOptions& options) {
    std::filesystem::create_directories(options.dataDir);
    return CCipherSettings::LoadOrCreate(options.dataDir);
}

std::shared_ptr<CAnyHit> Bare(EErrorState error) {
    return MakeHit(CHitResponseBase(error));
}

}  // namespace

struct CServer::Connection {
    std::unique_ptr<TcpConnection> socket;
    std::thread thread;
    std::atomic<bool> finished = false;
};

CServer::CServer(SServerOptions givenOptions)
    : options(std::move(givenOptions)),
      cipher(CipherOf(options)),
      crypt(std::make_shared<CServerCrypt>(cipher)),
      database(options.dataDir / databaseName),
      peer(options.maxConnections, crypt, options.timeoutInSecs),
      listener(options.port),
      inDataPreparer(crypt),
      outDataPreparer(crypt) {
    picturesAddress = fmt::format("http://127.0.0.1:{}", listener.Port());
    // Made now rather than at the first purchase, so that a game with a folder of its own can be given a copy before
    // it plays, and a damaged one is told at the start.
    Platform::StoreReceipts::LoadOrCreateSecret(options.dataDir);
}

CServer::~CServer() {
    Stop();
    std::list<Connection> ending;
    {
        const std::lock_guard lock(connectionsMutex);
        ending.splice(ending.end(), connections);
    }
    for (Connection& connection : ending)
        if (connection.thread.joinable())
            connection.thread.join();
}

void CServer::Stop() {
    stopping = true;
}

bool CServer::Run() {
    while (!stopping) {
        ForgetFinished();
        std::unique_ptr<TcpConnection> socket = listener.Accept(std::chrono::milliseconds(100));
        if (!socket)
            continue;
        std::unique_lock lock(connectionsMutex);
        // A client's next exchange may come before the end of its last one has been seen here: beyond the limit a
        // client waits a moment for a connection to end, and is then turned away, and may try again.
        if (!connectionEnded.wait_for(lock, std::chrono::seconds(1), [this] {
                ForgetFinishedLocked();
                return static_cast<int>(connections.size()) < options.maxConnections;
            }))
            continue;
        Connection& connection = connections.emplace_back();
        connection.socket = std::move(socket);
        connection.thread = std::thread([this, &connection] { Serve(connection); });
    }
    // Joined without the lock, which each connection takes as it ends.
    std::list<Connection> ending;
    {
        const std::lock_guard lock(connectionsMutex);
        ending.splice(ending.end(), connections);
    }
    for (Connection& connection : ending)
        connection.thread.join();
    return !storageFailed;
}

void CServer::ForgetFinished() {
    const std::lock_guard lock(connectionsMutex);
    ForgetFinishedLocked();
}

void CServer::ForgetFinishedLocked() {
    std::erase_if(connections, [](Connection& connection) {
        if (!connection.finished)
            return false;
        connection.thread.join();
        return true;
    });
}

void CServer::Serve(Connection& connection) {
    DeadlineStream stream(*connection.socket, std::chrono::seconds(options.timeoutInSecs));
    Log::Guard([&] {
        // A frame begins with its length, which no request of http's first four bytes can be.
        std::array<uint8_t, 4> first{};
        size_t got = 0;
        while (got < first.size()) {
            const NetTransfer read = stream.Read(std::span(first).subspan(got), stream.Limit());
            if (read.result != NetResult::Ok || read.count == 0)
                break;
            got += read.count;
        }
        const std::span<const uint8_t> begun(first.data(), got);
        if (got == first.size() && HttpPictures::IsRequest(begun))
            return HttpPictures::Serve(stream, std::string(begun.begin(), begun.end()), options.servedDir);
        PrefixedStream prefixed(stream, begun);
        Exchange(prefixed, [&stream] { stream.Restart(); });
    });
    connection.socket->Shutdown();
    {
        // Under the lock, so that the accepting thread cannot miss it between its check and its wait.
        const std::lock_guard lock(connectionsMutex);
        connection.finished = true;
    }
    connectionEnded.notify_all();
}

void CServer::Exchange(ByteStream& stream, const std::function<void()>& answerReady) {
    SHitWrapper decoded;
    {
        CInPacket inPacket(&stream, peer.BufferManager(), peer.TimeoutTime());
        // A frame that cannot be read whole gets no answer: the connection just closes.
        if (peer.ReadClientInput(stream, inPacket) != EErrorState::Ok)
            return;
        decoded = inDataPreparer.DecodeIncomingHit(inPacket, options.doCrypt, false, false);
    }
    std::unique_ptr<COutPacket> outPacket;
    std::shared_ptr<CAnyHit> prepared;
    const auto prepare = [&](const std::shared_ptr<CAnyHit>& answer) {
        outPacket.reset();
        outPacket = std::make_unique<COutPacket>(&stream, peer.BufferManager(), peer.TimeoutTime());
        prepared = PrepareAnswer(*answer, *outPacket) ? answer : nullptr;
        return prepared != nullptr;
    };
    const std::shared_ptr<CAnyHit> answer =
        decoded.error == EErrorState::Ok
            ? Answer(*decoded.hit, prepare)
            : Bare(decoded.error == EErrorState::BadGameVersion ? EErrorState::ParseUnkownHitName : decoded.error);
    // A refusal, or the failure that stands in for an answer, is made ready here.
    if (prepared != answer && !prepare(answer) && !prepare(Bare(EErrorState::InternalServerError)))
        return;
    answerReady();
    if (peer.Write(stream, *outPacket) != EErrorState::Ok)
        return;
    outPacket.reset();
    uint8_t acknowledgement = 0;
    // Whether it comes changes nothing: the answer's work is committed already.
    peer.Read(stream, &acknowledgement, 1);
}

bool CServer::PrepareAnswer(const CAnyHit& answer, COutPacket& outPacket) {
    try {
        if (outDataPreparer.PrepareOutgoingData(answer, outPacket, options.doCrypt, false, false) == EErrorState::Ok)
            return true;
        CDebug::LogError(fmt::format("The answer {} is too long to send", answer.Id()));
    } catch (const std::exception& error) {
        CDebug::LogError(fmt::format("The answer {} cannot be written: {}", answer.Id(), error.what()));
    }
    return false;
}

std::shared_ptr<CAnyHit> CServer::Answer(const CAnyHit& request) {
    return Answer(request, [](const std::shared_ptr<CAnyHit>&) { return true; });
}

std::shared_ptr<CAnyHit> CServer::Answer(const CAnyHit& request, const Preparer& prepare) {
    if (!handlers.Has(request.Id()))
        return Bare(EErrorState::ParseUnkownHitName);
    std::chrono::milliseconds delay{};
    std::shared_ptr<CAnyHit> answer = AnswerWithStorage(request, prepare, delay);
    // A wait that a developer asked for holds up nobody else.
    std::this_thread::sleep_for(delay);
    return answer;
}

std::shared_ptr<CAnyHit> CServer::AnswerWithStorage(const CAnyHit& request, const Preparer& prepare,
                                                    std::chrono::milliseconds& delay) {
    const std::lock_guard lock(storageMutex);
    try {
        CTransaction transaction(database);
        CRequestContext context{
            .database = database, .accounts = accounts, .options = options, .now = CServerData::UnixTimestamp()};
        context.picturesAddress = picturesAddress;
        if (options.develop || listener.IsLoopback())
            context.testAccountSecret = cipher.r4;
        std::shared_ptr<CAnyHit> answer = handlers.Handle(context, request);
        // The player would never learn of work whose answer cannot reach him, so it is not kept.
        if (!prepare(answer))
            return handlers.Failure(request.Id(), EErrorState::InternalServerError);
        if (answer->As<CHitResponseBase>()->Error == EErrorState::Ok) {
            transaction.Commit();
            delay = context.answerDelay;
        }
        return answer;
    } catch (const CDatabaseError& error) {
        CDebug::LogError(error.what());
        if (error.damaged) {
            storageFailed = true;
            Stop();
        }
    } catch (...) {
        CDebug::LogError(fmt::format("{} failed: {}", request.Id(), Log::CurrentExceptionText()));
    }
    return handlers.Failure(request.Id(), EErrorState::InternalServerError);
}

}  // namespace LocalServer
