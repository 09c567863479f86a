#include "app/options/CommandLine.h"

#include "platform/base/Heap.h"
#include "platform/base/Log.h"
#include "platform/base/Version.h"

#include <CLI/CLI.hpp>

namespace Platform {

CommandLine::CommandLine(const std::string& program, const std::string& purpose)
    : parser(std::make_unique<CLI::App>(purpose, program)) {
    parser->set_version_flag("--version", fmt::format("{} {}", program, GameVersion()));
}

CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, std::string& target, const std::string& help) {
    parser->add_option(name, target, help)->required(!name.starts_with('-'))->capture_default_str();
}

void CommandLine::Add(const std::string& name, int64_t& target, const std::string& help) {
    parser->add_option(name, target, help)->required(!name.starts_with('-'))->capture_default_str();
}

void CommandLine::Add(const std::string& name, bool& flag, const std::string& help) {
    parser->add_flag(name, flag, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& work) {
    TuneHeap();
    try {
        parser->parse(argc, argv);
        return work();
    } catch (const CLI::Success& request) {
        return parser->exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser->get_name(), error.what());
        return 2;
    } catch (...) {
        fmt::print(stderr, "{}: {}\n", parser->get_name(), Log::CurrentExceptionText());
        return 1;
    }
}

}  // namespace Platform
