/// The game server of this machine: it listens on 127.0.0.1, takes each connection on a thread of its own (so a client
/// that stalls holds nobody else up), reads one request, answers it from its handler inside one transaction that is
/// committed before the answer goes out, and reads the client's acknowledgement.
#pragma once

#include "server/CHitHandlers.h"
#include "server/CHttpPictures.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CPeerBase.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace LocalServer {

struct SServerOptions {
    /// Holds the database and cipher.json.
    std::filesystem::path dataDir;
    /// 0 picks a free one.
    int port = 0;
    /// Honours the debug requests and connection switches that let anyone in or change a player at will.
    bool develop = false;
    bool doCrypt = true;
    /// For all of one exchange.
    int timeoutInSecs = 20;
    int maxConnections = 32;
    /// The pictures served over http; empty serves none.
    std::filesystem::path servedDir = HttpPictures::DefaultFolder();
};

class CServer {
public:
    static constexpr std::string_view databaseName = "server.db";

    /// Opens the storage and starts listening. Throws, with a clear text, when it cannot.
    explicit CServer(SServerOptions options);
    ~CServer();

    int Port() const { return listener.Port(); }

    /// Serves until `Stop`. Returns false, having logged why, when the storage failed on the way.
    bool Run();
    /// Any thread may call it.
    void Stop();

    /// Answers one request as if it had come over the wire; never null.
    std::shared_ptr<CAnyHit> Answer(const CAnyHit& request);

private:
    struct Connection;
    /// Makes the answer ready to send, or says that it cannot be.
    using Preparer = std::function<bool(const std::shared_ptr<CAnyHit>& answer)>;

    /// `prepare` gets the handler's answer before its work is committed; an answer that cannot be sent undoes it.
    std::shared_ptr<CAnyHit> Answer(const CAnyHit& request, const Preparer& prepare);
    /// Under the storage lock; `delay` is the wait that the answer asks for before it goes.
    std::shared_ptr<CAnyHit> AnswerWithStorage(const CAnyHit& request, const Preparer& prepare,
                                               std::chrono::milliseconds& delay);

    void Serve(Connection& connection);
    /// Reads one frame and writes its answer, unless the frame was too broken to answer. `answerReady` runs when the
    /// answer is ready to go, before it is written.
    void Exchange(ByteStream& stream, const std::function<void()>& answerReady);
    /// Logs why when it cannot.
    bool PrepareAnswer(const CAnyHit& answer, COutPacket& outPacket);
    void ForgetFinished();
    void ForgetFinishedLocked();

    const SServerOptions options;
    /// What a served picture's path goes after: "http://127.0.0.1:PORT".
    std::string picturesAddress;
    const CCipherSettings cipher;
    const std::shared_ptr<const ICrypt> crypt;
    CDatabase database;
    CAccounts accounts{database};
    CHitHandlers handlers = CHitHandlers::WithAllFeatures();
    CPeerBase peer;
    TcpListener listener;
    CIncomingDataPreparer inDataPreparer;
    COutgoingDataPreparer outDataPreparer;

    std::mutex storageMutex;
    std::atomic<bool> stopping = false;
    std::atomic<bool> storageFailed = false;
    std::mutex connectionsMutex;
    /// Told whenever a connection's exchange has ended.
    std::condition_variable connectionEnded;
    std::list<Connection> connections;
};

}  // namespace LocalServer
