/*
 * Runs the registered benchmarks, or prints the version and leaves.
 */
#include "platform/base/Version.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        fmt::print("brinmoor-bench {}\n", Platform::GameVersion());
        return 0;
    }
    // Initialize takes the options it knows out of argv, so whatever remains after the program's
    // name is unknown.
    benchmark::Initialize(&argc, argv);
    if (argc > 1) {
        fmt::print(stderr, "brinmoor-bench: unknown option '{}'; see --help\n", argv[1]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
