/*
 * Runs the server as a child process and talks to it in lines over two pipes, one into its
 * standard input and one from its standard output. The constructor blocks until the first line
 * arrives, and a clock move until its reply does. Killing only sends the signal; the destructor
 * collects the process afterwards and closes the pipes.
 */
#include "tests/support/game/CKillableServer.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace Brinmoor::Testing {

namespace {

/// One line from `descriptor`, without its end; false at the end of the input.
bool ReadLine(int descriptor, std::string& line) {
    line.clear();
    char c = 0;
    // One byte at a time, so that nothing after the line's end is taken from the pipe and lost to
    // the next call.
    while (read(descriptor, &c, 1) == 1) {
        if (c == '\n')
            return true;
        line += c;
    }
    return false;
}

}  // namespace

CKillableServer::CKillableServer(const std::filesystem::path& dataDir, int64_t clockAheadSecs) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brinmoor-test-server";
    // A server that died on its own must not take the test with it when the test writes to it.
    signal(SIGPIPE, SIG_IGN);
    int toChild[2];
    int fromChild[2];
    if (!std::filesystem::exists(program)) {
        Platform::Log::Error("{} is missing", program.string());
        return;
    }
    if (pipe(toChild) != 0)
        return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // The child drops the test's ends; holding a write end of its own input, it would never see
    // that input end.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    const std::string dir = dataDir.string();
    // The test's calendar, which runs at the real pace from a start of its own.
    const std::string calendar = std::to_string(Platform::Clock::UnixMilliseconds());
    const std::string ahead = std::to_string(clockAheadSecs);
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(dir.c_str()),
                                 const_cast<char*>(calendar.c_str()), const_cast<char*>(ahead.c_str()), nullptr};
    pid_t started = 0;
    const int spawned = posix_spawn(&started, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the child's write end still open here, ReadLine would wait forever on a server that has
    // died, instead of seeing the end of its output.
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
    // The pid and the port stay 0, and the destructor still closes the two pipe ends kept above.
    if (spawned != 0)
        return;
    pid = started;
    // Ready once it says where it listens.
    std::string line;
    // The port follows the last colon: "listening on host:4000" gives 4000. Any other first line
    // leaves it 0.
    if (ReadLine(output, line))
        if (const size_t colon = line.rfind(':'); line.starts_with("listening on ") && colon != std::string::npos)
            port = std::stoi(line.substr(colon + 1));
}

CKillableServer::~CKillableServer() {
    // The kill comes first, since waiting for a server that still runs would block.
    Kill();
    Reap();
    if (input >= 0)
        close(input);
    if (output >= 0)
        close(output);
}

void CKillableServer::Kill() {
    // The exchange lets only the first of several callers send the signal.
    if (const pid_t running = pid.load(); running > 0 && !killed.exchange(true))
        kill(running, SIGKILL);
}

void CKillableServer::Reap() {
    // Zeroed because the system may reuse the number once the process is collected, and a later
    // Kill must not signal a stranger.
    if (const pid_t running = pid.exchange(0); running > 0)
        waitpid(running, nullptr, 0);
}

bool CKillableServer::MoveClock(int64_t seconds) {
    if (killed || pid.load() <= 0)
        return false;
    const std::string line = fmt::format("{}\n", seconds);
    if (write(input, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        return false;
    std::string answer;
    // If the server dies before it answers, its output ends and this gives false.
    return ReadLine(output, answer) && answer == "moved";
}

}  // namespace Brinmoor::Testing
