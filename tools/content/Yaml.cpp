/*
 * Builds a `Value` tree from the events that yaml-cpp sends while it parses. Start events push an
 * unfinished list or map on a stack and end events pop it. Finished values, scalar or collection,
 * go through one method that stores them in the collection on top or, when the stack is empty, as
 * the root. Map keys arrive as ordinary values, so that method also tells keys from values.
 */
#include "tools/content/Yaml.h"

#include "platform/base/Strings.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>

namespace Tools {
namespace {

using namespace Platform;

uint32_t LineOf(const YAML::Mark& mark) {
    return static_cast<uint32_t>(std::max(mark.line, 0)) + 1;
}

Value ReadPlainScalar(const std::string& text) {
    if (text == "true" || text == "false")
        return text == "true";
    if (text.find_first_not_of("0123456789-+.eE") == text.npos) {  // "inf" and "nan" stay words
        if (const std::optional<int64_t> whole = ParseNumber<int64_t>(text))
            return *whole;
        if (const std::optional<double> real = ParseNumber<double>(text))
            return *real;
    }
    return text;
}

class TreeReader : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(started, true))
            throw DataError("a file holds only one document", LineOf(mark));
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Put(At(mark, Value()), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A collection is recorded under its anchor only when it closes, so an alias met while its
        // own anchor is still open finds nothing here.
        if (!anchored.contains(anchor))
            throw DataError("an alias cannot stand inside its anchor", LineOf(mark));
        Put(At(mark, anchored[anchor]), YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // The tag `?` marks a plain, unquoted scalar. Keys skip the conversion, so `1: a` has the
        // text key `1`, which `AsText` needs.
        Put(At(mark, tag == "?" && !AwaitsKey() ? ReadPlainScalar(text) : Value(text)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Value::List()), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Value::Map()), anchor});
    }
    void OnMapEnd() override { Close(); }

    Value root;

private:
    struct Collection {
        Value value;
        YAML::anchor_t anchor;
        /// Set between a member's key and its value.
        std::optional<Value> key{};
    };

    static Value At(const YAML::Mark& mark, Value value) {
        value.origin = LineOf(mark);
        return value;
    }

    bool AwaitsKey() const { return !open.empty() && open.back().value.IsMap() && !open.back().key; }

    void Close() {
        Collection closed = std::move(open.back());
        // The collection must leave the stack first, since `Put` stores into whatever is on top:
        // its parent, not itself.
        open.pop_back();
        Put(std::move(closed.value), closed.anchor);
    }

    void Put(Value value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor)
            anchored[anchor] = value;
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().value.IsList()) {
            open.back().value.AsList().push_back(std::move(value));
        } else if (AwaitsKey()) {
            if (open.back().value.Find(value.AsText()))
                value.Fail(fmt::format("'{}' is there twice", value.AsText()));
            open.back().key = std::move(value);
        } else {
            // Clearing the key makes the map await its next one. The key is kept as a whole
            // `Value` because the member takes its line.
            const Value key = *std::exchange(open.back().key, std::nullopt);
            value.origin = key.origin;
            open.back().value.AsMap().push_back({key.AsText(), std::move(value)});
        }
    }

    std::vector<Collection> open;
    std::map<YAML::anchor_t, Value> anchored;
    bool started = false;
};

}  // namespace

Value ParseYaml(const std::string& text) {
    std::istringstream stream(text);
    TreeReader reader;
    try {
        // Looping past the first document is what lets a second one reach `OnDocumentStart` and be
        // refused. Empty input leaves the root a default `Value`.
        for (YAML::Parser parser(stream); parser.HandleNextDocument(reader);) {
        }
    } catch (const YAML::Exception& error) {
        throw DataError(error.msg, LineOf(error.mark));
    }
    return std::move(reader.root);
}

}  // namespace Tools
