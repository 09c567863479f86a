/// A web server on a free port of this machine, which gives the answers that a test has put in. Any other path is 404.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Testing {

class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        /// Whole lines, each ending in "\r\n".
        std::string headers;
        /// Sends only this much of the body, and then nothing until the client leaves.
        size_t stallAfter = std::string::npos;
        bool announcesLength = true;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    /// `path` begins with a slash. Returns its address.
    std::string Serve(const std::string& path, Answer answer);
    std::string AddressOf(std::string_view path) const;
    int RequestCount() const;
    /// Between these, requests are read but not answered, so that a test sees a fetch under way.
    void Hold() { held = true; }
    void Release() { held = false; }

private:
    void Respond(int client);
    /// False when the server is closing.
    bool AwaitInput(int socket) const;

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, Answer, std::less<>> answers;
    int requests = 0;
    std::atomic<bool> closing = false;
    std::atomic<bool> held = false;
    std::thread thread;
};

}  // namespace Testing
