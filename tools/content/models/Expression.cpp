/*
 * Turns one value of a model recipe into a number, a colour or a part name. A plain number or
 * truth value is converted at once; text goes through a recursive descent parser that builds no
 * tree, since its methods return the value of what they have just read. Control runs from
 * comparisons down through sums and products to single factors, and parentheses lead back up to
 * comparisons. The methods share the unread rest of the text, which shrinks from the front as they
 * take symbols and words.
 */
#include "tools/content/models/Expression.h"

#include "platform/base/Strings.h"

#include <fmt/format.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <vector>

namespace Tools {
namespace {

/// The same number from 0 up to 1 for the same seed, on any machine.
float Scatter(float seed) {
    // Hashes the seed's bit pattern. The last shift leaves 24 bits, which a float holds exactly,
    // so the result cannot round up to 1. As bits count rather than value, 0 and -0 scatter
    // differently.
    uint32_t bits = std::bit_cast<uint32_t>(seed) + 0x9E3779B9;
    bits = (bits ^ bits >> 16) * 0x7FEB352D;
    bits = (bits ^ bits >> 15) * 0x846CA68B;
    return static_cast<float>((bits ^ bits >> 16) >> 8) * 0x1p-24f;
}

/// Evaluates while it parses, a method for each level of precedence.
class Evaluator {
public:
    Evaluator(const Value& source, const NameLookup& names) : source(source), names(names), rest(source.AsText()) {}

    // A comparison stops at the first symbol it cannot use, so anything left over is an error: `1
    // < 2 < 3` takes `1 < 2` and then fails on `< 3`.
    Quantity Whole() {
        Quantity result = Comparison();
        if (!Trim(rest).empty())
            Fail(fmt::format("unexpected '{}'", Trim(rest)));
        return result;
    }

private:
    Quantity Comparison() {
        // Equality compares whole quantities, so a colour and a number are simply unequal, while
        // `<` and `>` demand numbers on both sides.
        Quantity left = Sum();
        if (Accept("=="))
            return static_cast<float>(left == Sum());
        if (Accept("!="))
            return static_cast<float>(left != Sum());
        if (Accept("<"))
            return static_cast<float>(Number(left) < Number(Sum()));
        if (Accept(">"))
            return static_cast<float>(Number(left) > Number(Sum()));
        return left;
    }

    Quantity Sum() {
        // The loop groups from the left: `10 - 4 - 3` gives 6, then 3. Numbers are demanded only
        // once an operator follows, which lets a lone colour or part pass through.
        for (Quantity left = Product();;) {
            if (Accept("+"))
                left = Number(left) + Number(Product());
            else if (Accept("-"))
                left = Number(left) - Number(Product());
            else
                return left;
        }
    }

    Quantity Product() {
        // `%` keeps the sign of its left side, so `-7 % 3` is -1. Division by zero does not stop
        // here; `Evaluate` refuses a result that is still infinite or not a number.
        for (Quantity left = Factor();;) {
            if (Accept("*"))
                left = Number(left) * Number(Factor());
            else if (Accept("/"))
                left = Number(left) / Number(Factor());
            else if (Accept("%"))
                left = std::fmod(Number(left), Number(Factor()));
            else
                return left;
        }
    }

    Quantity Factor() {
        if (Accept("-"))
            return -Number(Factor());
        if (Accept("(")) {
            Quantity inner = Comparison();
            Require(")");
            return inner;
        }
        const std::string_view word = Word();
        if (Accept("("))
            return Call(word, Arguments());
        // Names come last, so a parameter whose name reads as a number or a colour is never looked
        // up.
        if (const std::optional<float> number = ParseNumber<float>(word))
            return *number;
        if (const std::optional<Color> color = Color::Parse(word))
            return *color;
        if (std::optional<Quantity> named = names(word))
            return *std::move(named);
        Fail(fmt::format("'{}' is no parameter, colour or part", word));
    }

    std::vector<Quantity> Arguments() {
        // The opening parenthesis is already taken. At least one argument is needed: `f()` fails
        // for want of a word.
        std::vector<Quantity> arguments;
        do
            arguments.push_back(Comparison());
        while (Accept(","));
        Require(")");
        return arguments;
    }

    // `pick` counts its choices from 0 and wraps round: `pick(4, a, b, c)` takes 4 % 3 = 1, which
    // is `b`. All arguments are evaluated beforehand, so an error in a choice not picked still
    // fails.
    Quantity Call(std::string_view function, const std::vector<Quantity>& arguments) const {
        const auto is = [&](std::string_view name, size_t count) {
            return function == name && arguments.size() == count;
        };
        const auto number = [&](size_t i) { return Number(arguments[i]); };
        const auto color = [&](size_t i) { return Expect<Color>(arguments[i], source); };

        // clang-format off
        if (is("min", 2))    return std::min(number(0), number(1));
        if (is("max", 2))    return std::max(number(0), number(1));
        if (is("floor", 1))  return std::floor(number(0));
        if (is("sin", 1))    return std::sin(glm::radians(number(0)));
        if (is("cos", 1))    return std::cos(glm::radians(number(0)));
        if (is("random", 1)) return Scatter(number(0));
        if (is("dark", 1))   return Mix(color(0), {0.06f, 0.09f, 0.16f}, 0.3f);
        if (is("light", 1))  return Mix(color(0), Color::white, 0.3f);
        if (is("mix", 3))    return Mix(color(0), color(1), number(2));
        // clang-format on
        if (function == "pick" && arguments.size() > 1)
            return arguments[1 + Truncate<uint32_t>(number(0)) % (arguments.size() - 1)];
        Fail(fmt::format("there is no function '{}' of {} arguments", function, arguments.size()));
    }

    std::string_view Word() {
        rest = Trim(rest);
        size_t length = 0;
        // The cast is needed because `std::isalnum` is undefined for negative characters. The dot
        // keeps `2.5` one word.
        while (length < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[length])) ||
                                        std::string_view("_.#").find(rest[length]) != rest.npos))
            ++length;
        if (length == 0)
            Fail("a number or a name is missing");
        return std::exchange(rest, rest.substr(length)).substr(0, length);
    }

    bool Accept(std::string_view symbol) {
        rest = Trim(rest);
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    void Require(std::string_view symbol) {
        if (!Accept(symbol))
            Fail(fmt::format("'{}' is missing", symbol));
    }

    float Number(const Quantity& quantity) const { return Expect<float>(quantity, source); }

    [[noreturn]] void Fail(std::string_view problem) const {
        source.Fail(fmt::format("in '{}': {}", source.AsText(), problem));
    }

    const Value& source;
    const NameLookup& names;
    std::string_view rest;
};

}  // namespace

Quantity Evaluate(const Value& source, const NameLookup& names) {
    if (source.GetKind() == Value::Kind::Bool)
        return static_cast<float>(source.AsBool());
    Quantity result = source.IsText() ? Evaluator(source, names).Whole() : static_cast<float>(source.AsReal());
    if (const float* number = std::get_if<float>(&result); number && !std::isfinite(*number))
        source.Fail("the result is not a finite number");
    return result;
}

}  // namespace Tools
