/*
 * Wraps a CLI11 parser, so that a program only names its options and hands over its work. Add
 * binds each option to a variable of the caller, and Run fills these while parsing, before the
 * work starts; they must therefore outlive Run. Run also turns every outcome into an exit code:
 * the work's own, 2 for a bad command line, 1 for work that threw.
 */
#include "app/options/CommandLine.h"

#include "platform/base/Heap.h"
#include "platform/base/Log.h"
#include "platform/base/Version.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>

namespace Platform {

CommandLine::CommandLine(const std::string& program, const std::string& purpose)
    : parser(std::make_unique<CLI::App>(purpose, program)) {
    parser->set_version_flag("--version", fmt::format("{} {}", program, GameVersion()));
}

// Defined here because deleting the parser needs the complete CLI::App, which the header only
// declares.
CommandLine::~CommandLine() = default;

// The help shows the value that `target` holds at this moment, so defaults must be set before the
// call.
void CommandLine::Add(const std::string& name, std::string& target, const std::string& help) {
    parser->add_option(name, target, help)->required(!name.starts_with('-'))->capture_default_str();
}

void CommandLine::Add(const std::string& name, int64_t& target, const std::string& help) {
    // Read here rather than by CLI11, which takes a number too large for what it can hold as the largest, and reads
    // a leading 0 as octal.
    parser
        ->add_option_function<std::string>(
            name,
            [&target, name](const std::string& text) {
                int64_t value = 0;
                // from_chars stops at the first character that does not fit: "12x" yields 12 with
                // `end` at the x, and is refused below, while "010" reads as 10.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error == std::errc::result_out_of_range)
                    throw CLI::ValidationError(name, fmt::format("{} is out of range: it takes a number from {} to {}",
                                                                 text, std::numeric_limits<int64_t>::min(),
                                                                 std::numeric_limits<int64_t>::max()));
                if (error != std::errc() || end != text.data() + text.size())
                    throw CLI::ValidationError(name, fmt::format("'{}' is no whole number", text));
                // Reached only after both checks, so refused text leaves the default in place.
                target = value;
            },
            help)
        ->required(!name.starts_with('-'))
        ->type_name("INT")
        ->default_str(std::to_string(target));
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
        // --help and --version arrive as CLI::Success. It derives from ParseError, so it must be
        // caught first, or they would end with 2.
        return parser->exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser->get_name(), error.what());
        return 2;
    } catch (...) {
        // Reads the exception being handled, so it has to be called inside the catch.
        const std::string text = Log::CurrentExceptionText();
        fmt::print(stderr, "{}: {}\n", parser->get_name(), text);
        std::fflush(stderr);
        if (failed)
            failed(text);
        return 1;
    }
}

}  // namespace Platform
