#include "app/local/LocalServer.h"

#include "server/CServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace LocalServer {

CServerThread::CServerThread(const std::filesystem::path& dataDir, bool develop)
    : server(std::make_unique<CServer>(SServerOptions{.dataDir = dataDir, .develop = develop})),
      running(std::async(std::launch::async, [this] { return server->Run(); })) {}

CServerThread::~CServerThread() {
    server->Stop();
    running.wait();
}

int CServerThread::Port() const {
    return server->Port();
}

CDataFolderLock::CDataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot make the data folder '{}': {}", folder.string(), error.message()));
    const std::filesystem::path lock = folder / fileName;
    descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0 || ::access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder '{}': {}", folder.string(), std::strerror(errno)));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        throw std::runtime_error(
            fmt::format("another copy of the game is using the data folder '{}' already", folder.string()));
    }
}

CDataFolderLock::~CDataFolderLock() {
    if (descriptor >= 0)
        ::close(descriptor);
}

SServerAddress ReachServer(std::string_view address) {
    const size_t colon = address.rfind(':');
    int port = 0;
    const std::string_view portText = colon == std::string_view::npos ? "" : address.substr(colon + 1);
    const auto [end, failure] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (colon == 0 || colon == std::string_view::npos || failure != std::errc() ||
        end != portText.data() + portText.size() || port < 1 || port > 65535)
        throw std::invalid_argument(fmt::format("'{}' is no server address; give it as HOST:PORT", address));
    const std::string host(address.substr(0, colon));

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); error != 0)
        throw std::runtime_error(fmt::format("cannot find the server '{}': {}", host, ::gai_strerror(error)));
    sockaddr_in target = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    target.sin_port = htons(static_cast<uint16_t>(port));
    char literal[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &target.sin_addr, literal, sizeof literal);

    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached = probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    const int reason = errno;
    if (probe >= 0)
        ::close(probe);
    if (!reached)
        throw std::runtime_error(fmt::format("cannot reach the game server at {}: {}", address, std::strerror(reason)));
    return {literal, port};
}

}  // namespace LocalServer
