/// A journey: a script of steps that the driver plays against the client, one step a line, `#` starting a comment.
///
///     scene gallery
///     tap "Play"            # a visible text
///     drag Slider/Handle 900,540
///     wait 0.5
///
/// Reading checks every line before anything runs, so a misspelt step fails at once with its line.
#pragma once

#include "platform/base/Math.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

/// A line that cannot be read, or a step that cannot be done. `line` is 0 where no line is to blame.
class JourneyError : public std::runtime_error {
public:
    JourneyError(int line, const std::string& problem) : runtime_error(problem), line(line) {}

    int line;
};

/// What a step points at: `"visible text"`, the end of a node's path (`Menu/Close`, `Card[1]` for the second match),
/// `X,Y` in pixels from the top left of the screen, or a place of the world where the game's camera shows it now:
/// `world:X,Y,Z`, or `cell:X,Z` for the middle of the city's ground cell whose corner is at X, Z (the ground has no
/// node to name).
struct Target {
    enum class Kind { Text, Path, Point, World };

    static Target Parse(std::string_view word, bool quoted);
    /// As the journey wrote it.
    std::string Describe() const;

    Kind kind = Kind::Path;
    std::string text;
    /// Among the matches, in tree order.
    int index = 0;
    Platform::Int2 point{};
    /// Of a place of the world.
    Platform::Vec3 place{};
};

struct Word {
    std::string text;
    bool quoted = false;
};

struct JourneyStep {
    /// How far `clock` may set the clock, either way: about a century.
    static constexpr double farthestClock = 3.2e9;

    int line = 0;
    std::string verb;
    std::vector<Word> words;
    /// What follows the verb, as written, for a step that takes JSON.
    std::string rest;

    const std::string& Text(size_t index) const { return words.at(index).text; }
    Target TargetAt(size_t index) const { return Target::Parse(words.at(index).text, words.at(index).quoted); }
    /// A number of at least `least`; throws `JourneyError` for anything else.
    double Number(size_t index, double least) const;
};

/// Throws `JourneyError` at the first line that is no step or has the wrong arguments.
std::vector<JourneyStep> ReadJourney(std::string_view text);

/// The text of a journey file, or of standard input for `-`. Throws `std::runtime_error` for a file that cannot be
/// read, a folder among them.
std::string ReadJourneyFile(const std::string& file);

}  // namespace Tools
