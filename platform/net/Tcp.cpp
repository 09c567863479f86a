/*
 * Wraps non-blocking sockets so that connecting, reading, writing and accepting each end by a
 * deadline. Read and Write try the system call first and go to Await, which polls, only when the
 * socket is not ready; they then try again. Outcomes travel as NetTransfer values, and only the
 * listener's constructor throws. Each connection and listener owns its descriptor and closes it in
 * its destructor.
 */
#include "platform/net/Tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Platform {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

/// Time limits on the wire are real even while a test or the driver holds the game's clock still.
Duration RealNow() {
    return duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

NetTransfer Failure(int code) {
    return {.result = NetResult::Failed, .code = code};
}

/// Waits until the socket is ready for `events`, or until the deadline.
NetResult Await(int socket, short events, Duration deadline, int& code) {
    while (true) {
        // Worked out anew on each pass, so that a signal that interrupts poll does not lengthen
        // the wait.
        const Duration left = deadline - RealNow();
        if (left <= Duration::zero())
            return NetResult::TimedOut;
        pollfd entry{.fd = socket, .events = events, .revents = 0};
        // The cast drops fractions, so one is added: 0.4 ms left would otherwise poll for 0 ms and
        // spin until the deadline. With 2.7 ms left it waits 3.
        const int ready = poll(&entry, 1, static_cast<int>(duration_cast<milliseconds>(left).count()) + 1);
        // An error or a hang-up also makes poll return a socket; the caller's next system call
        // then tells which it was.
        if (ready > 0)
            return NetResult::Ok;
        if (ready < 0 && errno != EINTR) {
            code = errno;
            return NetResult::Failed;
        }
    }
}

// Without O_NONBLOCK a call could block past its deadline instead of returning EAGAIN. TCP_NODELAY
// sends small writes at once instead of holding them back to be joined.
void MakeNonBlocking(int socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

std::string NetTransfer::Describe() const {
    switch (result) {
    case NetResult::Ok: return fmt::format("{} bytes", count);
    case NetResult::TimedOut: return "The time limit has passed";
    case NetResult::Closed: return "The peer closed the connection";
    case NetResult::Failed: break;
    }
    return std::strerror(code);
}

std::unique_ptr<TcpConnection> TcpConnection::Connect(const std::string& ip, int port, Duration limit,
                                                      NetTransfer& outcome) {
    sockaddr_storage address{};
    socklen_t size = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    // Only numeric addresses are taken. A host name fails with EINVAL and is never looked up,
    // which could block beyond the limit.
    if (inet_pton(AF_INET, ip.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        size = sizeof *v4;
    } else if (inet_pton(AF_INET6, ip.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        size = sizeof *v6;
    } else {
        outcome = Failure(EINVAL);
        return nullptr;
    }
    const int socket = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        outcome = Failure(errno);
        return nullptr;
    }
    // The connection owns the socket from here on, so each early return below closes it. The
    // outcome is filled in before that, as closing may change errno.
    auto connection = std::make_unique<TcpConnection>(socket);
    MakeNonBlocking(socket);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), size) != 0) {
        if (errno != EINPROGRESS) {
            outcome = Failure(errno);
            return nullptr;
        }
        int code = 0;
        const NetResult waited = Await(socket, POLLOUT, RealNow() + limit, code);
        if (waited != NetResult::Ok) {
            outcome = {.result = waited, .code = code};
            return nullptr;
        }
        // A writable socket only means that the attempt has ended. SO_ERROR tells how, such as
        // with ECONNREFUSED, and is 0 on success.
        socklen_t codeSize = sizeof code;
        getsockopt(socket, SOL_SOCKET, SO_ERROR, &code, &codeSize);
        if (code != 0) {
            outcome = Failure(code);
            return nullptr;
        }
    }
    outcome = {};
    return connection;
}

TcpConnection::~TcpConnection() {
    close(socket);
}

// Bytes that have already come are returned without waiting, even with a limit of zero. The span
// needs room for at least one byte, because recv answers 0 for an empty one and that reads as
// Closed.
NetTransfer TcpConnection::Read(std::span<uint8_t> into, Duration limit) {
    const Duration deadline = RealNow() + limit;
    while (true) {
        const ssize_t count = recv(socket, into.data(), into.size(), 0);
        if (count > 0)
            return {.count = static_cast<size_t>(count)};
        if (count == 0)
            return {.result = NetResult::Closed};
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return Failure(errno);
        int code = 0;
        if (const NetResult waited = Await(socket, POLLIN, deadline, code); waited != NetResult::Ok)
            return {.result = waited, .code = code};
    }
}

// One deadline covers the whole span, however many sends it takes. When time runs out after 10 of
// 30 bytes, the result is TimedOut with a count of 10; a system error carries no count.
NetTransfer TcpConnection::Write(std::span<const uint8_t> bytes, Duration limit) {
    const Duration deadline = RealNow() + limit;
    size_t sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which by default ends the process.
        const ssize_t count = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<size_t>(count);
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return Failure(errno);
        int code = 0;
        if (const NetResult waited = Await(socket, POLLOUT, deadline, code); waited != NetResult::Ok)
            return {.result = waited, .count = sent, .code = code};
    }
    return {.count = sent};
}

// The descriptor stays open until the destructor, so its number cannot pass to another socket
// while this object still holds it.
void TcpConnection::Shutdown() {
    shutdown(socket, SHUT_RDWR);
}

TcpListener::TcpListener(int port) {
    socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a socket");
    const int on = 1;
    // Lets a restarted program take the port again while old connections on it are still in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The range is tested first because the cast to 16 bits wraps: 65536 would become 0 and bind
    // to whichever port is free. On success getsockname replaces the address with the one really
    // bound.
    if (port < 0 || port > 65535 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(socket, 64) != 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // Saved before close, which may change errno. The close is needed here because the
        // destructor does not run when a constructor throws.
        const int code = port < 0 || port > 65535 ? EINVAL : errno;
        close(socket);
        throw std::system_error(code, std::generic_category(), fmt::format("Cannot listen on 127.0.0.1:{}", port));
    }
    MakeNonBlocking(socket);
    this->port = ntohs(address.sin_port);
    loopback = (ntohl(address.sin_addr.s_addr) >> 24) == 127;
}

TcpListener::~TcpListener() {
    close(socket);
}

std::unique_ptr<TcpConnection> TcpListener::Accept(Duration limit) {
    int code = 0;
    if (Await(socket, POLLIN, RealNow() + limit, code) != NetResult::Ok)
        return nullptr;
    // The listener is non-blocking too, so a client that vanished after poll gives null here
    // instead of a wait. An accepted socket does not inherit the listener's flags on Linux, so
    // they are asked for again.
    const int client = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0)
        return nullptr;
    const int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return std::make_unique<TcpConnection>(client);
}

}  // namespace Platform
