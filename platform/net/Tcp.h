/// TCP connections with a time limit on every step, and a listener on this machine's loopback address. A connection
/// is used by one thread at a time.
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Enum.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Platform {

/// `Closed`: the peer closed its side, so a read brought nothing. `Failed` comes with the system's error code.
ENUM(NetResult, Ok, TimedOut, Closed, Failed);

struct NetTransfer {
    NetResult result = NetResult::Ok;
    size_t count = 0;
    /// The system's error number when it failed.
    int code = 0;

    std::string Describe() const;
};

/// Something to read bytes from and write them to, such as a TCP connection.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    /// Waits up to `limit` for at least one byte and returns as many as have come, up to the span's size.
    virtual NetTransfer Read(std::span<uint8_t> into, Duration limit) = 0;
    /// All of the bytes, or a failure.
    virtual NetTransfer Write(std::span<const uint8_t> bytes, Duration limit) = 0;
};

class TcpConnection final : public ByteStream {
public:
    /// `ip` is an IPv4 or IPv6 address in text. Null when it failed, with the reason in `outcome`.
    static std::unique_ptr<TcpConnection> Connect(const std::string& ip, int port, Duration limit,
                                                  NetTransfer& outcome);

    explicit TcpConnection(int socket) : socket(socket) {}
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    ~TcpConnection() override;

    NetTransfer Read(std::span<uint8_t> into, Duration limit) override;
    NetTransfer Write(std::span<const uint8_t> bytes, Duration limit) override;
    /// Ends both directions; the peer's next read finds the connection closed.
    void Shutdown();

private:
    int socket;
};

/// Listens on 127.0.0.1 only.
class TcpListener {
public:
    /// Port 0 picks a free one. Throws `std::system_error`.
    explicit TcpListener(int port);
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;
    ~TcpListener();

    int Port() const { return port; }
    /// Whether only this machine can reach it, by the address it is bound to.
    bool IsLoopback() const { return loopback; }
    /// Null when nobody came within the limit.
    std::unique_ptr<TcpConnection> Accept(Duration limit);

private:
    int socket = -1;
    int port = 0;
    bool loopback = false;
};

}  // namespace Platform
