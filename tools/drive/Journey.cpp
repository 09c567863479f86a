#include "tools/drive/Journey.h"

#include "app/local/LocalServer.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <regex>
#include <sstream>

namespace Tools {
namespace {

/// What each argument of a step must be.
enum class Shape { Word, Text, Target, Seconds, SignedSeconds, Notches, Count, Json, Preset };

struct StepForm {
    std::string_view verb;
    std::vector<Shape> arguments;
    /// How many of the arguments may be left out, from the end.
    size_t optional = 0;
};

// The one table of verbs and their arguments, built on first use. `ReadStep` relies on two things
// here: a `Json` shape counts only as the last argument, and exactly one plain argument stands
// before it.
const std::vector<StepForm>& Forms() {
    static const std::vector<StepForm> forms{
        {"start", {Shape::Preset}, 1},
        {"quit", {}},
        {"scene", {Shape::Word}},
        {"tap", {Shape::Target}},
        {"hold", {Shape::Target, Shape::Seconds}},
        {"drag", {Shape::Target, Shape::Target}},
        {"move", {Shape::Target}},
        {"wheel", {Shape::Notches}},
        {"type", {Shape::Text}},
        {"back", {}},
        {"wait", {Shape::Seconds}},
        {"away", {Shape::Seconds}},
        {"clock", {Shape::SignedSeconds}},
        {"see", {Shape::Target, Shape::Text}, 1},
        {"gone", {Shape::Target}},
        {"state", {Shape::Word}},
        {"expect", {Shape::Word, Shape::Json}},
        {"tree", {}},
        {"shot", {Shape::Word}},
        {"stats", {}},
        {"monkey", {Shape::Count}},
        {"allow", {Shape::Text}},
        {"device", {Shape::Word}},
        {"platform", {Shape::Word}},
        {"notifications", {Shape::Word}},
    };
    return forms;
}

// Takes the text only if all of it is a finite number. `from_chars` stops at the first character
// it cannot use, so "5s" would give 5 without the test of `end`, and it reads "inf" and "nan" as
// numbers, which the last test refuses. It takes no leading '+'.
std::optional<double> ReadNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// Splits a line into words; a word in double quotes may hold spaces, `\"` and `\\`. Drops a comment.
class LineReader {
public:
    LineReader(std::string_view text, int line) : text(text), line(line) {}

    // Uses up the reader, since `at` moves on to the end or to a comment. `SkipSpace` leaves `at`
    // on a character that begins a word, so `Plain` takes at least one character and the loop
    // ends.
    std::vector<Word> Words() {
        std::vector<Word> words;
        while (SkipSpace())
            words.push_back(text[at] == '"' ? Quoted() : Plain());
        return words;
    }

    /// Where the second word begins, once `Words` has run on a copy.
    static size_t RestStart(std::string_view text) {
        size_t at = text.find_first_not_of(" \t");
        at = text.find_first_of(" \t", at);
        return at == text.npos ? text.size() : text.find_first_not_of(" \t", at);
    }

private:
    // False at the end of the line and at a '#', which is how a comment ends the words. '\r'
    // counts as space, so lines that end in "\r\n" read like the others.
    bool SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r'))
            ++at;
        return at < text.size() && text[at] != '#';
    }

    // A '#' ends the word even with no space before it: `Menu#x` gives `Menu`, and the rest is a
    // comment. A quote inside the word is kept as it is.
    Word Plain() {
        const size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r' && text[at] != '#')
            ++at;
        return {std::string(text.substr(start, at - start)), false};
    }

    Word Quoted() {
        Word word{.quoted = true};
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            // Only `\"` and `\\` are escapes: the backslash is skipped and the character after it
            // is taken, so an escaped quote does not end the loop. Before any other character the
            // backslash stays in the text.
            if (text[at] == '\\' && at + 1 < text.size() && (text[at + 1] == '"' || text[at + 1] == '\\'))
                ++at;
            word.text += text[at];
        }
        if (at >= text.size())
            throw JourneyError(line, "a quoted text has no closing quote");
        ++at;
        return word;
    }

    std::string_view text;
    int line;
    size_t at = 0;
};

// Throws when the argument at `index` does not fit its shape. `step.words` must already hold the
// arguments without the verb, because `Number` reads them from the step.
void Check(const JourneyStep& step, Shape shape, size_t index) {
    const Word& word = step.words[index];
    switch (shape) {
    case Shape::Word:
        if (word.quoted || word.text.empty())
            throw JourneyError(step.line, fmt::format("'{}' takes a plain word here, not a quoted text", step.verb));
        return;
    case Shape::Text:
        if (!word.quoted)
            throw JourneyError(step.line, fmt::format("'{}' takes a text in double quotes", step.verb));
        return;
    case Shape::Target: Target::Parse(word.text, word.quoted); return;
    case Shape::Seconds: step.Number(index, 0); return;
    case Shape::SignedSeconds:
        // The lowest finite number as the least lets every negative value through `Number`, so
        // that the limit can then be applied to both directions at once. Exactly `farthestClock`
        // still passes.
        if (std::abs(step.Number(index, -std::numeric_limits<double>::max())) > JourneyStep::farthestClock)
            throw JourneyError(step.line,
                               fmt::format("'{}' is more than {} seconds away", word.text, JourneyStep::farthestClock));
        return;
    case Shape::Notches: step.Number(index, -1000); return;
    case Shape::Count:
        // Goes by the value and not the spelling: "1e3" passes as 1000, while "2.5" is refused
        // here and "0" already in `Number`.
        if (const double count = step.Number(index, 1); count != std::floor(count))
            throw JourneyError(step.line, fmt::format("'{}' is not a whole number", word.text));
        return;
    case Shape::Json: return;
    case Shape::Preset:
        // A preset must be a plain word before its name is checked, and a refusal by the server's
        // code is rethrown as an error that knows its line.
        Check(step, Shape::Word, index);
        try {
            LocalServer::CheckPreset(word.text);
        } catch (const std::invalid_argument& error) {
            throw JourneyError(step.line, error.what());
        }
        return;
    }
}

/// A JSON value up to the '#' that begins a comment; a '#' inside a JSON string is part of the value.
std::string_view WithoutComment(std::string_view json) {
    bool inString = false;
    for (size_t at = 0; at < json.size(); ++at) {
        // Skips the character after a backslash, so that `\"` does not count as the end of the
        // string. In `"a\"#b" # c` the first '#' is kept and the cut comes at the second.
        if (inString && json[at] == '\\')
            ++at;
        else if (json[at] == '"')
            inString = !inString;
        else if (!inString && json[at] == '#')
            return json.substr(0, at);
    }
    return json;
}

// Needs a line with at least one word, as it takes the first without looking; `ReadJourney` passes
// over blank and comment lines before calling it.
JourneyStep ReadStep(std::string_view text, int line) {
    std::vector<Word> words = LineReader(text, line).Words();
    JourneyStep step{.line = line, .verb = words.front().text};
    const auto form = std::ranges::find(Forms(), step.verb, &StepForm::verb);
    if (words.front().quoted || form == Forms().end())
        throw JourneyError(line, fmt::format("there is no step '{}'", step.verb));
    // From here on the words are the arguments alone, so index 0 is the first argument, in line
    // with the form's list.
    words.erase(words.begin());

    const bool takesJson = !form->arguments.empty() && form->arguments.back() == Shape::Json;
    if (takesJson) {
        // JSON is taken as it stands, spaces and quotes included, up to a comment.
        const std::string_view afterVerb = text.substr(LineReader::RestStart(text));
        const size_t jsonStart = LineReader::RestStart(afterVerb);
        // For `expect a/b {"x": 1} # note`, `afterVerb` begins at `a/b`, `jsonStart` is 4 and
        // `rest` becomes `{"x": 1}`. The split words of the JSON are then dropped and the whole
        // value put in their place as one argument. With no value nothing is added, and the count
        // below refuses the step.
        step.rest = std::string(Platform::Trim(WithoutComment(afterVerb.substr(jsonStart))));
        if (!words.empty())
            words.resize(1);
        if (!step.rest.empty())
            words.push_back({step.rest, false});
    }
    const size_t most = form->arguments.size();
    // `see` may have 1 or 2 arguments and `start` 0 or 1; for a form without optional ones both
    // bounds are the same.
    const size_t least = most - form->optional;
    if (words.size() < least || words.size() > most)
        throw JourneyError(line,
                           fmt::format("'{}' takes {} argument{}, not {}", step.verb,
                                       least == most ? fmt::format("{}", most) : fmt::format("{} or {}", least, most),
                                       least == 1 && most == 1 ? "" : "s", words.size()));
    // Must come before the checks, which read the arguments through the step.
    step.words = std::move(words);
    for (size_t i = 0; i < step.words.size(); ++i)
        Check(step, form->arguments[i], i);
    return step;
}

}  // namespace

// Tells the kinds of target apart by their form, from the strictest to the loosest: quoted text,
// then the two prefixes, then a point, then a path. The path pattern takes nearly anything without
// brackets, so a mistyped `cell:1` would pass as a path if the prefixes were not handled first.
Target Target::Parse(std::string_view word, bool quoted) {
    Target target;
    target.text = std::string(word);
    if (quoted) {
        target.kind = Kind::Text;
        return target;
    }
    static const std::regex point(R"((\d+),(\d+))");
    static const std::regex number(R"([-+]?(?:\d+\.?\d*|\.\d+))");
    if (word.starts_with("world:") || word.starts_with("cell:")) {
        const bool cell = word.starts_with("cell:");
        const std::vector<std::string_view> parts = Platform::Split(word.substr(word.find(':') + 1), ",");
        const bool numeric = std::ranges::all_of(
            parts, [](std::string_view part) { return std::regex_match(part.begin(), part.end(), number); });
        std::vector<float> numbers;
        for (const std::string_view part : parts)
            if (numeric)
                numbers.push_back(std::stof(std::string(part)));
        // One part that is no number leaves `numbers` empty, so this test of the count refuses bad
        // numbers as well as too few or too many parts.
        if (numbers.size() != (cell ? 2u : 3u) ||
            (cell && std::ranges::any_of(numbers, [](float n) { return n != std::floor(n); })))
            throw JourneyError(0, fmt::format("'{}' is no place: give world:X,Y,Z, or cell:X,Z in whole cells", word));
        target.kind = Kind::World;
        // A cell stands for its middle on the ground plane: `cell:3,4` becomes (3.5, 0, 4.5).
        target.place = cell ? Platform::Vec3(numbers[0] + 0.5f, 0, numbers[1] + 0.5f)
                            : Platform::Vec3(numbers[0], numbers[1], numbers[2]);
        return target;
    }
    static const std::regex path(R"(([^\[\]]+)(?:\[(\d+)\])?)");
    // Meant as a point, though it is none: no node is named so, and waiting for one would only hide the mistake.
    static const std::regex notPoint(R"([-+\d.,]*,[-+\d.,]*)");
    std::cmatch match;
    // A point has two whole numbers without signs. `-5,3` fails here, matches `notPoint` and ends
    // as an error instead of a path.
    if (std::regex_match(word.begin(), word.end(), match, point)) {
        target.kind = Kind::Point;
        target.point = {std::stoi(match[1]), std::stoi(match[2])};
    } else if (!std::regex_match(word.begin(), word.end(), notPoint) &&
               std::regex_match(word.begin(), word.end(), match, path) && !word.starts_with('/') &&
               !word.ends_with('/')) {
        target.kind = Kind::Path;
        // The index is taken off the name: `Card[1]` gives the text `Card` and index 1. Without
        // brackets the index is 0, so `Card` and `Card[0]` are the same target.
        target.text = match[1];
        target.index = match[2].matched ? std::stoi(match[2]) : 0;
    } else {
        throw JourneyError(0, fmt::format("'{}' is no target: give \"a text\", a path such as Menu/Close or Card[1], "
                                          "X,Y, world:X,Y,Z or cell:X,Z",
                                          word));
    }
    return target;
}

std::string Target::Describe() const {
    switch (kind) {
    case Kind::Text: return fmt::format("\"{}\"", text);
    case Kind::Point: return fmt::format("{},{}", point.x, point.y);
    // Puts back the index that `Parse` took off; index 0 is left out.
    case Kind::Path: return index > 0 ? fmt::format("{}[{}]", text, index) : text;
    case Kind::World: return text;
    }
    return text;
}

// A quoted number is refused, as quotes mark a text. The result is at least `least`, with no upper
// limit, so callers that need one must test it themselves.
double JourneyStep::Number(size_t index, double least) const {
    const std::optional<double> number = ReadNumber(Text(index));
    if (!number || words[index].quoted)
        throw JourneyError(line, fmt::format("'{}' is not a number", Text(index)));
    if (*number < least)
        throw JourneyError(line, fmt::format("'{}' is less than {}", Text(index), least));
    return *number;
}

std::vector<JourneyStep> ReadJourney(std::string_view text) {
    std::vector<JourneyStep> steps;
    int line = 0;
    for (size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the end of the text; `start` then lies past it and
        // the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view current = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so that the numbers match those of an editor, from 1.
        ++line;
        try {
            if (!LineReader(current, line).Words().empty())
                steps.push_back(ReadStep(current, line));
        } catch (JourneyError& error) {
            // Caught by reference, so the bare `throw` passes on the same error with its line
            // filled in. A line that is already set is kept.
            if (error.line == 0)
                error.line = line;
            throw;
        }
    }
    return steps;
}

// Gives the whole text, from standard input when the name is "-". An empty file gives an empty
// text, not an error.
std::string ReadJourneyFile(const std::string& file) {
    std::ostringstream text;
    if (file == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    // A folder opens as a stream that reads as empty, which would pass for a journey without steps.
    std::error_code ignored;
    // Binary keeps the bytes as they are on every platform; the line reader deals with a '\r'
    // itself.
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ignored))
        throw std::runtime_error(fmt::format("cannot read '{}'", file));
    text << in.rdbuf();
    return text.str();
}

}  // namespace Tools
