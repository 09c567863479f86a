/*
 * Turns the command line into DriveOptions and a list of steps, then has a Driver play them. The
 * screen size, the notch and the whole journey are checked before the driver is made, so a mistake
 * in any of them ends the run before a step is played.
 */
#include "app/options/CommandLine.h"
#include "platform/input/Screen.h"
#include "tools/drive/Driver.h"

int main(int argc, char** argv) {
    std::string file;
    std::string dataFolder;
    std::string size = "1280x720";
    int64_t seed = 1;
    int64_t notch = 0;
    Tools::DriveOptions options;
    // Begins with the default of the options, so leaving out --at keeps that start time.
    int64_t at = options.startUnixSeconds;
    bool window = false;
    Platform::CommandLine line("brinmoor-drive",
                               "Plays a journey: a script of steps against the client, with no window.");
    line.Add("FILE", file, "The journey, or - to read it from standard input");
    line.Add("--data-dir", dataFolder, "The data folder; a fresh temporary one unless given");
    line.Add("--size", size, "The screen, in pixels");
    line.Add("--notch", notch, "Hides that many pixels along the left edge, as a phone's notch does");
    line.Add("--seed", seed, "Seeds all chance");
    line.Add("--at", at, "The start time, in seconds since 1970 (UTC)");
    line.Add("--window", window, "Plays in a real window and in real time instead");

    return line.Run(argc, argv, [&] {
        const std::optional<Platform::Int2> pixels = Platform::Screen::ParseSize(size);
        if (!pixels)
            throw std::runtime_error(fmt::format("'{}' is no screen size; give it as 1280x720", size));
        // Checked in 64 bits, before the cast to int below, which then loses nothing. A screen
        // 1280 wide takes a notch of 0 to 639.
        if (notch < 0 || notch >= pixels->x / 2)
            throw std::runtime_error(
                fmt::format("a notch of {} pixels does not fit a screen {} wide", notch, pixels->x));
        // The lambda lets the steps be const although reading them needs a try block.
        const std::vector<Tools::JourneyStep> steps = [&] {
            try {
                return Tools::ReadJourney(Tools::ReadJourneyFile(file));
            } catch (const Tools::JourneyError& error) {
                // Puts the place in front of the problem, as in "trip.txt:12: ...". Other errors,
                // such as a file that cannot be read, pass through unchanged.
                throw std::runtime_error(
                    fmt::format("{}:{}: {}", file == "-" ? "journey" : file, error.line, error.what()));
            }
        }();
        options.dataFolder = dataFolder;
        options.size = *pixels;
        options.seed = seed;
        options.notch = static_cast<int>(notch);
        options.startUnixSeconds = at;
        options.journeyName = file == "-" ? "journey" : file;
        options.window = window;
        Tools::Driver driver(options);
        // The exit code tells a calling script whether the journey succeeded.
        return driver.Play(steps) ? 0 : 1;
    });
}
