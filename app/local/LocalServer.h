/// What the programs that play against this machine's own game server share: the server on a thread of its own, a
/// lock that keeps a second copy of the game or a second server off a data folder, and the checks of a data folder,
/// a preset and a server's address that turn bad input into one clear line.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace LocalServer {

class CServer;

/// Runs until it is destroyed.
class CServerThread {
public:
    CServerThread(const std::filesystem::path& dataDir, bool develop);
    ~CServerThread();
    CServerThread(const CServerThread&) = delete;
    CServerThread& operator=(const CServerThread&) = delete;

    int Port() const;

private:
    std::unique_ptr<CServer> server;
    std::future<bool> running;
};

/// Held while the game, a server or the driver uses the folder. Throws, saying why, when the folder cannot be written
/// to or another of them holds it already; nothing in it is changed then.
class CDataFolderLock {
public:
    explicit CDataFolderLock(const std::filesystem::path& folder);
    ~CDataFolderLock();
    CDataFolderLock(const CDataFolderLock&) = delete;
    CDataFolderLock& operator=(const CDataFolderLock&) = delete;

    static constexpr std::string_view fileName = ".lock";

private:
    int descriptor = -1;
};

/// A server's address, "HOST:PORT", as an address literal and a port.
struct SServerAddress {
    std::string ip;
    int port = 0;
};

/// Throws, saying why, for text that is no address, a host that cannot be found and a server that does not answer.
SServerAddress ReachServer(std::string_view address);

/// Throws, saying which file to copy where, unless the server at `address` enciphers with the strings of the folder's
/// cipher.json; throws, naming the file, for a damaged one. Reads the folder, and changes nothing in it.
void CheckCipher(const SServerAddress& address, const std::filesystem::path& folder);

/// Throws, listing the presets there are, for a name that none has.
void CheckPreset(std::string_view name);

}  // namespace LocalServer
