/*
 * Turns JSON text into a `Value` tree and back. For reading, nlohmann's parser sends events to
 * `ValueBuilder`, which grows the tree from `root` and tracks the containers still open. For
 * writing, `JsonWriter` walks the tree recursively and appends to one string. Malformed or too
 * deeply nested text leaves the builder as a `DataError`.
 */
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>
#include <utf8proc.h>

#include <cmath>
#include <iterator>

namespace Platform {
namespace {

/// Receives the parser's events, under the names that the parser calls.
class ValueBuilder {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(int64_t number) { return Put(number); }
    // Integers up to 9223372036854775807 stay exact; one more no longer fits `int64_t` and becomes
    // a double, which may round.
    bool number_unsigned(uint64_t number) {
        return std::in_range<int64_t>(number) ? Put(static_cast<int64_t>(number)) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return Put(number); }
    bool string(std::string& text) { return Put(text); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Value::Map()); }
    // Adds the member with a null value, which the next value event replaces through `NextPlace`.
    // A repeated key adds another member rather than replacing the first.
    bool key(std::string& text) {
        open.back()->AsMap().push_back({text, {}});
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(Value::List()); }
    bool end_array() { return Close(); }
    // Gives only the position, as the parser's own message can quote the text.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) {
        throw DataError(fmt::format("The JSON text is malformed at byte {}", position));
    }

    Value root;

private:
    // Where the next value belongs: the root when nothing is open, a new element of an open list,
    // or the member that `key` has just added to an open map.
    Value& NextPlace() {
        if (open.empty())
            return root;
        return open.back()->IsList() ? open.back()->AsList().emplace_back() : open.back()->AsMap().back().value;
    }

    bool Put(Value value) {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Value container) {
        // Checked before opening, so 64 nested containers pass and the 65th throws.
        if (open.size() == maxJsonDepth)
            throw DataError("The JSON text is nested too deeply");
        open.push_back(&(NextPlace() = std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    // The path from the root to the innermost open container. The pointers hold because each one
    // points at the last item of its parent, and a parent gains no items until that child closes.
    std::vector<Value*> open;
};

class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout) : indented(layout == JsonLayout::Indented) {}

    void Write(const Value& value) {
        switch (value.GetKind()) {
        case Value::Kind::Null: out += "null"; break;
        case Value::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
        case Value::Kind::Integer: out += fmt::format_int(value.AsInteger()).c_str(); break;
        case Value::Kind::Real: WriteReal(value.AsReal()); break;
        case Value::Kind::Text: WriteText(value.AsText()); break;
        case Value::Kind::List: WriteAll('[', value.AsList(), ']'); break;
        case Value::Kind::Map: WriteAll('{', value.AsMap(), '}'); break;
        }
    }

    std::string out;

private:
    // Lets `WriteAll` serve both lists and maps, whose items are values and members.
    void Write(const Value::Member& member) {
        WriteText(member.key);
        out += indented ? ": " : ":";
        Write(member.value);
    }

    template <class Items>
    void WriteAll(char opening, const Items& items, char closing) {
        out += opening;
        ++depth;
        for (const auto& item : items) {
            // Compares addresses, not contents, so an element equal to the first still gets its
            // comma.
            if (&item != &items.front())
                out += ',';
            BreakLine();
            Write(item);
        }
        // Lowered before the last break, so the closing bracket lines up with the line that opened
        // it. Indented, {"a":[1]} puts the 1 after four spaces, "]" after two and "}" after none.
        // An empty container stays on one line.
        --depth;
        if (!items.empty())
            BreakLine();
        out += closing;
    }

    void BreakLine() {
        if (indented)
            out.append("\n").append(2 * depth, ' ');
    }

    void WriteReal(double number) {
        // JSON has no spelling for infinity or NaN.
        if (std::isfinite(number))
            fmt::format_to(std::back_inserter(out), "{}", number);
        else
            out += "null";
    }

    void WriteText(std::string_view text) {
        out += '"';
        while (!text.empty())
            text.remove_prefix(WriteCharacter(text));
        out += '"';
    }

    /// Returns how many bytes of `text` its first character takes.
    size_t WriteCharacter(std::string_view text) {
        // `char` may be signed, and then bytes from 0x80 up would compare as negative.
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte >= 0x80) {
            utf8proc_int32_t codePoint;
            const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
            const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &codePoint);
            // Valid characters are copied unescaped. A bad byte is replaced alone and reading
            // resumes at the next, so a sequence cut off after two bytes gives two U+FFFD.
            out += length > 0 ? text.substr(0, length) : "\uFFFD";
            return length > 0 ? length : 1;
        }
        if (byte == '"' || byte == '\\')
            out.append({'\\', text.front()});
        else if (byte == '\n')
            out += "\\n";
        else if (byte < 0x20)
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", byte);
        else
            out += text.front();
        return 1;
    }

    bool indented;
    size_t depth = 0;
};

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    // The result can be ignored, since `parse_error` throws instead of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string WriteJson(const Value& value, JsonLayout layout) {
    JsonWriter writer(layout);
    writer.Write(value);
    return std::move(writer.out);
}

}  // namespace Platform
