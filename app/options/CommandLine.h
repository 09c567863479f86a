/// What the command lines of all our programs share: --help, --version, and one clear line on stderr for bad input.
///
///     CommandLine line("brinmoor-drive", "Plays a journey.");
///     line.Add("--seed", seed, "Seeds all chance");
///     return line.Run(argc, argv, [&] { return Play(seed); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace Platform {

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& purpose);
    ~CommandLine();

    // A target keeps its value when the option is left out. A name without dashes is an argument that must be given.
    void Add(const std::string& name, std::string& target, const std::string& help);
    void Add(const std::string& name, int64_t& target, const std::string& help);
    void Add(const std::string& name, bool& flag, const std::string& help);

    /// Also tells `tell` the text of a failure of the work, after stderr; a command line that cannot be read is
    /// told on stderr alone.
    void OnFailure(std::function<void(const std::string& text)> tell) { failed = std::move(tell); }

    /// Reads the arguments and then runs `work`, whose exception becomes the line on stderr. Returns the exit code.
    int Run(int argc, char** argv, const std::function<int()>& work);

private:
    std::unique_ptr<CLI::App> parser;
    std::function<void(const std::string&)> failed;
};

}  // namespace Platform
