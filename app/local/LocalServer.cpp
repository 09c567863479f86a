/*
 * Prepares what a game needs before it can play: a data folder held by one program, a server to
 * talk to, and names and addresses known to work. For a remote server the order matters:
 * ReachServer turns the text into an address that took a connection, and CheckCipher puts a
 * question to that address with the folder's strings. Otherwise CServerThread runs a server inside
 * this process. Failed checks leave as exceptions whose text is meant for the player.
 */
#include "app/local/LocalServer.h"

#include "platform/net/Tcp.h"
#include "server/CServer.h"
#include "server/player/CPlayerPresets.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/CPeerBase.h"
#include "serverdata/protocol/ICrypt.h"
#include "serverdata/protocol/messages/Account.h"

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
namespace {

/// Asks a server one question that needs no player, and tells whether its answer reads in the given strings. It
/// deciphers by itself, so that a mismatch, which it is there to find, logs nothing.
class CCipherProbe final : public CPeerBase {
public:
    // Both uses of `crypt` here name the parameter, so the base does not read the member before it
    // is set.
    explicit CCipherProbe(const std::shared_ptr<const ICrypt>& crypt)
        : CPeerBase(1, crypt, probeSeconds), crypt(crypt) {}

    /// None when the server gave no answer at all.
    std::optional<bool> AnswersAlike(const SServerAddress& address) {
        NetTransfer outcome;
        const std::unique_ptr<TcpConnection> connection =
            TcpConnection::Connect(address.ip, address.port, timeoutTime, outcome);
        if (!connection)
            return std::nullopt;
        {
            // The block ends the request packet's life before the answer's packet uses the same
            // buffer manager.
            COutPacket request(connection.get(), bufferManager, timeoutTime);
            if (outDataPreparer.PrepareOutgoingData(*MakeHit(CRefreshTokenRequest()), request, true, false, false) !=
                    EErrorState::Ok ||
                Write(*connection, request) != EErrorState::Ok)
                return std::nullopt;
        }
        CInPacket answer(connection.get(), bufferManager, timeoutTime);
        if (ReadClientInput(*connection, answer) != EErrorState::Ok)
            return std::nullopt;
        // One zero byte acknowledges the answer. Its result is ignored, as the answer is already
        // in hand.
        const uint8_t acknowledgement = 0;
        Write(*connection, &acknowledgement, 1);
        try {
            const std::shared_ptr<CAnyHit> hit = CConfigIncomingDataPreparer::GetIncomingEmptyHit(answer.HitType());
            if (!hit)
                return false;
            CConfigIncomingDataPreparer::Fill(*hit, crypt->GetDecrypted(inDataPreparer.ReadText(answer, false)));
            // A server that could not read the question says so in the same strings.
            return hit->As<CHitResponseBase>()->Error != EErrorState::InvalidCrypting;
        } catch (const std::exception&) {
            // An answer did arrive, so text that cannot be deciphered or parsed counts as other
            // strings. None is kept for failures to connect, send or receive.
            return false;
        }
    }

private:
    // Static, so that the base's constructor can take it before this class's members exist.
    static constexpr int probeSeconds = 5;
    std::shared_ptr<const ICrypt> crypt;
};

}  // namespace

// `server` is declared before `running`, so it exists when the thread starts, which
// std::launch::async does at once. The thread keeps `this`, so the object must stay where it is.
// No port is passed; callers ask Port() for it.
CServerThread::CServerThread(const std::filesystem::path& dataDir, bool develop)
    : server(std::make_unique<CServer>(SServerOptions{.dataDir = dataDir, .develop = develop})),
      running(std::async(std::launch::async, [this] { return server->Run(); })) {}

// Stop comes first, or the wait would last as long as Run does. The wait keeps `server` alive
// until the thread has left it and, unlike get(), rethrows nothing from Run in a destructor.
CServerThread::~CServerThread() {
    server->Stop();
    running.wait();
}

int CServerThread::Port() const {
    return server->Port();
}

// The lock is the kernel's flock on the open file, not the file's existence, so a .lock left by a
// crashed program does not block the next start.
CDataFolderLock::CDataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot make the data folder '{}': {}", folder.string(), error.message()));
    const std::filesystem::path lock = folder / fileName;
    descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // An existing .lock may open even in a folder that takes no new files, so the folder is asked
    // about separately.
    if (descriptor < 0 || ::access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder '{}': {}", folder.string(), std::strerror(errno)));
    // LOCK_NB makes a held lock fail at once instead of waiting for its holder. The descriptor is
    // closed by hand, since a constructor that throws gets no destructor call.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        throw std::runtime_error(
            fmt::format("the game or a server is using the data folder '{}' already", folder.string()));
    }
}

// Closing the descriptor releases the lock; the file itself stays.
CDataFolderLock::~CDataFolderLock() {
    if (descriptor >= 0)
        ::close(descriptor);
}

// Splits at the last colon: "localhost:8080" has it at 9, which gives the host "localhost" and the
// port 8080. In "localhost:80x" the number ends before the x, so `end` falls short and the text is
// refused, as are an empty host, an empty port and 70000.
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
    // IPv4 only, which is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); error != 0)
        throw std::runtime_error(fmt::format("cannot find the server '{}': {}", host, ::gai_strerror(error)));
    // Copied out, because the list is freed next. Only the first address found is tried.
    sockaddr_in target = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    // The lookup was given no service, so the port has to be filled in here.
    target.sin_port = htons(static_cast<uint16_t>(port));
    char literal[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &target.sin_addr, literal, sizeof literal);

    // This connection only proves that something listens there, and is closed at once.
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached = probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    // Saved before close, which may overwrite errno.
    const int reason = errno;
    if (probe >= 0)
        ::close(probe);
    if (!reached)
        throw std::runtime_error(fmt::format("cannot reach the game server at {}: {}", address, std::strerror(reason)));
    // The literal is returned rather than the host's name, so later connections go to the very
    // address that was tried.
    return {literal, port};
}

void CheckCipher(const SServerAddress& address, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / CCipherSettings::fileName;
    const std::string server = fmt::format("the game server at {}:{}", address.ip, address.port);
    const std::string copy = fmt::format("copy the cipher.json of the server's data folder to '{}'", file.string());
    std::error_code error;
    // This form of exists does not throw: a path that cannot be examined counts as a missing file.
    if (!std::filesystem::exists(file, error))
        throw std::runtime_error(
            fmt::format("{} enciphers with the strings of its cipher.json, and the game has none: {}", server, copy));
    // The file is there, so this only reads it, and refuses a damaged one with its name.
    const CCipherSettings settings = CCipherSettings::LoadOrCreate(folder);
    // Three outcomes: none means no usable reply, false a reply in other strings, true a match.
    // `!alike` tests for the first and `!*alike` for the second, so their order must stay.
    const std::optional<bool> alike = CCipherProbe(std::make_shared<CClientCrypt>(settings)).AnswersAlike(address);
    if (!alike)
        throw std::runtime_error(fmt::format("{} does not answer as a game server", server));
    if (!*alike)
        throw std::runtime_error(
            fmt::format("{} enciphers with other strings than '{}': {}", server, file.string(), copy));
}

// Needs neither a folder nor a running server, so it can come before both. An empty name gets no
// special treatment here; a caller for whom it means no preset must skip the call.
void CheckPreset(std::string_view name) {
    if (!CPlayerPresets::Has(name))
        throw std::invalid_argument(
            fmt::format("there is no preset '{}'; the presets are {}", name, CPlayerPresets::Names()));
}

}  // namespace LocalServer
