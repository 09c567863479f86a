/// A local server that runs on a thread of its own, on the loopback port of its options, until it is stopped.
#pragma once

#include "server/CServer.h"

#include <future>
#include <memory>

namespace LocalServer {

class CServerOnThread {
public:
    ~CServerOnThread() { Stop(); }

    void Start(const SServerOptions& options) {
        server = std::make_unique<CServer>(options);
        running = std::async(std::launch::async, [this] { return server->Run(); });
    }

    void Stop() {
        if (!server)
            return;
        server->Stop();
        if (running.valid())  // unless the test has taken its result
            running.wait();
        server.reset();
    }

    CServer* operator->() const { return server.get(); }
    /// Ends with what `CServer::Run` returns.
    std::future<bool>& Running() { return running; }

private:
    std::unique_ptr<CServer> server;
    std::future<bool> running;
};

}  // namespace LocalServer
