/*
 * Serves canned HTTP answers from one background thread, a client at a time. Serve stores an
 * answer under its path, and Respond looks it up once a request's header has arrived. The mutex
 * guards the answers and the count, while `closing` and `held` are atomics that the waiting loops
 * poll.
 */
#include "tests/support/net/LoopbackHttpServer.h"

#include "platform/base/Strings.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace Testing {

LoopbackHttpServer::LoopbackHttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, length) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, generic, &length) != 0)
        throw std::runtime_error("Cannot listen on the loopback interface");
    port = ntohs(address.sin_port);

    thread = std::thread([this] {
        while (AwaitInput(listener)) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            Respond(client);
            close(client);
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    closing = true;
    // The thread still polls the listener, so it is joined before the socket is closed.
    thread.join();
    close(listener);
}

std::string LoopbackHttpServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
    return AddressOf(path);
}

std::string LoopbackHttpServer::AddressOf(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

int LoopbackHttpServer::RequestCount() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackHttpServer::Respond(int client) {
    std::string request;
    // Reads up to the blank line that ends the header; a client that leaves earlier is neither
    // answered nor counted.
    while (request.find("\r\n\r\n") == request.npos) {
        char chunk[1024];
        const ssize_t count = AwaitInput(client) ? recv(client, chunk, sizeof chunk, 0) : 0;
        if (count <= 0)
            return;
        request.append(chunk, count);
    }
    // A held request is not counted until Release, as the count goes up after this loop. Closing
    // also ends the wait, so the destructor's join can finish.
    while (held && !closing)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Answer answer{.status = 404};
    {
        const std::lock_guard lock(mutex);
        ++requests;
        // The second word of the request line is the path: "GET /a HTTP/1.1" gives "/a", and a
        // query string would be part of the key.
        if (const auto found = answers.find(Platform::Split(request, " ").at(1)); found != answers.end())
            answer = found->second;
    }
    // The length is that of the full body even when `stallAfter` cuts it: 10 bytes with a stall
    // after 4 announce 10 and send 4, so the client keeps waiting.
    if (answer.announcesLength)
        answer.headers += fmt::format("Content-Length: {}\r\n", answer.body.size());
    const std::string response = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\n{}\r\n{}", answer.status,
                                             answer.headers, answer.body.substr(0, answer.stallAfter));
    // Without MSG_NOSIGNAL, a client that has already left could end the test process with
    // SIGPIPE.
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
    if (answer.stallAfter != std::string::npos)
        AwaitInput(client);
}

bool LoopbackHttpServer::AwaitInput(int socket) const {
    // Short polls of 10 ms let the loop notice `closing`. A peer's close also wakes poll, which is
    // how a stalled answer ends.
    pollfd watched{.fd = socket, .events = POLLIN};
    while (!closing)
        if (poll(&watched, 1, 10) > 0)
            return true;
    return false;
}

}  // namespace Testing
