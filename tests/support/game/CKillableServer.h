/// The game's server in a process of its own (brinmoor-test-server, beside the test program), which a test kills with
/// SIGKILL at the moment it chooses and starts again on the same data folder. Its clock follows the test's: the same
/// calendar, as far ahead as the test says at the start, and moved on when the test moves it.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace Brinmoor::Testing {

class CKillableServer {
public:
    /// Started on `dataDir` with its clock `clockAheadSecs` ahead; `Port()` is 0 when it did not start.
    CKillableServer(const std::filesystem::path& dataDir, int64_t clockAheadSecs);
    ~CKillableServer();
    CKillableServer(const CKillableServer&) = delete;
    CKillableServer& operator=(const CKillableServer&) = delete;

    int Port() const { return port; }
    /// SIGKILL, at once; safe from any thread, and again.
    void Kill();
    bool IsKilled() const { return killed; }
    /// Moves its clock on, and returns once it has; false when it is dead.
    bool MoveClock(int64_t seconds);

private:
    void Reap();

    std::atomic<pid_t> pid = 0;
    std::atomic<bool> killed = false;
    int port = 0;
    int input = -1;
    int output = -1;
};

}  // namespace Brinmoor::Testing
