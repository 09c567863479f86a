/*
 * Plays the client in a raw exchange over loopback TCP. GetOverLoopback takes the port and path
 * out of an address and passes a minimal GET to ExchangeOverLoopback, which collects bytes until
 * the server closes.
 */
#include "tests/support/net/LoopbackExchange.h"

#include "platform/net/Tcp.h"

#include <fmt/format.h>

#include <charconv>

namespace Testing {

using namespace std::chrono_literals;

std::string ExchangeOverLoopback(int port, std::string_view request) {
    Platform::NetTransfer outcome;
    const auto connection = Platform::TcpConnection::Connect("127.0.0.1", port, 1s, outcome);
    if (!connection)
        return {};
    connection->Write({reinterpret_cast<const uint8_t*>(request.data()), request.size()}, 1s);
    std::string answer;
    uint8_t buffer[4096];
    for (;;) {
        const Platform::NetTransfer read = connection->Read(buffer, 5s);
        // A close, an error or 5 seconds of silence ends the answer, and what came before it is
        // still returned.
        if (read.result != Platform::NetResult::Ok || read.count == 0)
            return answer;
        answer.append(reinterpret_cast<const char*>(buffer), read.count);
    }
}

std::string GetOverLoopback(std::string_view address) {
    constexpr std::string_view local = "http://127.0.0.1:";
    if (!address.starts_with(local))
        return {};
    const size_t path = address.find('/', local.size());
    if (path == std::string_view::npos)
        return {};
    int port = 0;
    const char* const first = address.data() + local.size();
    const char* const last = address.data() + path;
    // Digits must fill the whole span: "80x" stops early and an empty port is an error, so both
    // give an empty result.
    if (const auto [end, error] = std::from_chars(first, last, port); error != std::errc{} || end != last)
        return {};
    return ExchangeOverLoopback(port, fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", address.substr(path)));
}

}  // namespace Testing
