/*
 * Reads the folders and options from the command line, runs the content build and reports its
 * outcome. Problems go to stderr and the summary to stdout, so the two can be told apart.
 */
#include "app/options/CommandLine.h"
#include "tools/content/Builder.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string sources;
    std::string output;
    std::string cache;
    bool quiet = false;
    Platform::CommandLine line("brinmoor-content", "Checks the game's content and packs it into bundles.");
    line.Add("SOURCES", sources, "The content folder, at the top of the repository");
    line.Add("OUTPUT", output, "The folder for the bundles and their catalog");
    line.Add("--cache", cache, "The folder that keeps results for the next run; OUTPUT/.cache unless given");
    line.Add("--quiet", quiet, "Print nothing but problems");

    // The callback captures by reference and works out the default cache folder itself, because
    // that depends on the value of `output`.
    return line.Run(argc, argv, [&] {
        const Tools::BuildReport report = Tools::BuildContent(
            {.sources = sources, .output = output, .cache = cache.empty() ? output + "/.cache" : cache});
        for (const std::string& problem : report.problems)
            fmt::print(stderr, "{}\n", problem);
        if (!quiet && report.problems.empty())
            fmt::print("{} assets; {} imports run, {} checks run, {} bundles written\n", report.assets,
                       report.importsRun, report.checksRun, report.bundlesWritten);
        // A single problem makes the exit code 1, which stops a calling build script.
        return report.problems.empty() ? 0 : 1;
    });
}
