/*
 * Fills theme tokens into the source documents and resolves `use`, by which one description
 * inherits from others, writing the results back in place. ExpandDocuments comes first: it fills
 * in the tokens, registers the named descriptions with Inheritance and expands those that hold no
 * nodes. ExpandNodes then adds the prefabs that importers made and expands the rest, so that nodes
 * can use those too. Inheritance points into the documents and keeps a state for each definition,
 * which stops repeated work and reveals circles. Neither step starts expanding definitions while
 * the tree has problems.
 */
#include "tools/content/Expansion.h"

#include "platform/assets/ValueBytes.h"
#include "platform/scene/Prefab.h"
#include "tools/content/BuiltAssets.h"
#include "tools/content/Merging.h"
#include "tools/content/NodeShorthands.h"
#include "tools/content/SourceTree.h"

#include <deque>
#include <map>

namespace Tools {
namespace {

constexpr std::string_view prefabEnding = ".prefab.yaml";
constexpr std::string_view sceneEnding = ".scene.yaml";

// Templates count as well, so they wait for ExpandNodes unless something without nodes uses them
// earlier.
bool HoldsNodes(std::string_view ending) {
    return ending == templateEnding || ending == prefabEnding || ending == sceneEnding;
}

const Value& TokenOf(const Value& theme, std::string_view name, const Value& place) {
    const Value* const token = theme.Find(name);
    if (!token)
        place.Fail(fmt::format("the theme has no token '{}'", name));
    return *token;
}

// Turns `a ${accent} line` into `a red line` if the token's text is red. A token that is not text
// is written as a number.
std::string FillInTokens(const Value& text, const Value& theme) {
    std::string filled = text.AsText();
    for (size_t start = filled.find("${"); start != filled.npos; start = filled.find("${", start + 1)) {
        const size_t end = filled.find('}', start);
        if (end == filled.npos || !std::isalpha(static_cast<unsigned char>(filled[start + 2])))
            continue;  // "${0}" is a price
        const Value& token = TokenOf(theme, filled.substr(start + 2, end - start - 2), text);
        filled.replace(start, end + 1 - start, token.IsText() ? token.AsText() : fmt::format("{}", token.AsReal()));
    }
    return filled;
}

// A text that is just `$name` becomes the token's value itself, which may be a number or a map,
// while `${name}` inside a text leaves it a text. Removal marks are left for the merging.
void ExpandTokens(Value& document, const Value& theme) {
    VisitValues(document, [&](Value& value) {
        if (!value.IsText() || value.AsText().find('$') == std::string::npos || IsRemoval(value))
            return;
        const std::string& text = value.AsText();
        const bool isToken = text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
        Value expanded = isToken ? TokenOf(theme, text.substr(1), value) : Value(FillInTokens(value, theme));
        // The copy still carries the theme's lines. Later faults should point at the place that
        // used the token.
        VisitValues(expanded, [&](Value& part) { part.origin = value.origin; });
        value = std::move(expanded);
    });
}

// Files of texts get their tokens filled in but have no inheritance.
bool IsExpandable(const SourceFile& file) {
    return file.document.IsMap() && file.path != bundlesFile && file.path != themeFile && EndingOf(file) != textsEnding;
}

}  // namespace

/// Expands every named description once, after those that it uses.
class Inheritance {
public:
    explicit Inheritance(SourceTree& tree) : tree(tree) {}

    // The key and the pointer refer into the document, so its members must stay where they are
    // until everything is expanded. Of two definitions the first stands and the second is
    // reported.
    void Add(std::string_view ending, Value::Member& named) {
        const auto [first, isNew] = definitions.try_emplace({ending, named.key}, &named.value, ending);
        if (!isNew)
            tree.Report(named.value.origin, fmt::format("'{}' is already defined at {}", named.key,
                                                        tree.Place(first->second.description->origin)));
    }

    /// A prefab that an importer made, which is expanded already.
    void AddImported(const BuiltAsset& prefab) {
        Value& description = imported.emplace_back(prefab.stored ? *prefab.stored : DecodeValue(prefab.bytes));
        VisitValues(description, [&](Value& value) { value.origin = prefab.origin; });
        // Entered as Expanded, so that Expand passes it by and its users can copy it at once.
        const auto [first, isNew] =
            definitions.try_emplace({prefabEnding, prefab.id.second}, &description, prefabEnding, State::Expanded);
        if (!isNew)
            tree.Report(first->second.description->origin,
                        fmt::format("'{}' is already defined at {}", prefab.id.second, tree.Place(prefab.origin)));
    }

    /// Those that `which` picks by their ending.
    void ExpandAll(const std::function<bool(std::string_view ending)>& which) {
        for (auto& [name, definition] : definitions)
            if (which(definition.ending))
                Expand(definition);
    }

private:
    // A definition leaves Waiting once and ends as Expanded or Broken.
    enum class State { Waiting, Expanding, Expanded, Broken };

    struct Definition {
        Value* description;
        std::string_view ending;
        State state = State::Waiting;
    };

    void Expand(Definition& definition) {
        if (definition.state != State::Waiting)
            return;
        definition.state = State::Expanding;
        Value& description = *definition.description;
        const bool sound = tree.Attempt(description.origin, [&] {
            // Shorthands are brought to one form before anything is merged, and nodes are finished
            // only once all inherited members are there.
            if (HoldsNodes(definition.ending))
                NormalizeNode(description);
            VisitValues(description, [&](Value& value) { Inherit(value, definition.ending); });
            if (HoldsNodes(definition.ending))
                FinishNode(description);
            // A template may keep its removals, as they can take effect in whatever uses it.
            // Elsewhere, one that is left over matched nothing.
            if (definition.ending != templateEnding)
                VisitValues(description, RefuseRemoval);
        });
        definition.state = sound ? State::Expanded : State::Broken;
    }

    static void RefuseRemoval(const Value& value) {
        if (IsRemoval(value))
            value.Fail("nothing of this name is inherited, so there is nothing to remove");
    }

    void Inherit(Value& value, std::string_view ending) {
        const std::optional<Value> use = TakeMember(value, "use");
        if (!use)
            return;
        // What is used is merged in the order listed and the value's own members come last, so
        // that they can override or remove what was inherited.
        Value merged = MapAt(value);
        for (const Value& name : use->IsList() ? std::span(use->AsList()) : std::span(&*use, 1))
            Merge(merged, Inherited(name, ending));
        Merge(merged, std::move(value));
        value = std::move(merged);
    }

    Value Inherited(const Value& name, std::string_view userEnding) {
        Definition& used = Find(name, userEnding);
        Expand(used);
        // Expand returns at once for a definition that is already under way. If A uses B and B
        // uses A, the state of A is still Expanding when B asks for it.
        if (used.state == State::Expanding)
            name.Fail(fmt::format("'{}' uses itself", name.AsText()));
        if (used.state == State::Broken)
            name.Fail(fmt::format("'{}' cannot be used until it is mended", name.AsText()));

        // A copy, so that merging and relative references in one user do not change the definition
        // for the next.
        Value inherited = *used.description;
        if (HoldsNodes(userEnding))
            MakeReferencesRelative(inherited);
        return inherited;
    }

    // Templates come before the user's own kind. For anything with nodes that kind is the prefab,
    // so a scene can use a prefab but not another scene.
    Definition& Find(const Value& name, std::string_view userEnding) {
        for (const std::string_view ending : {templateEnding, HoldsNodes(userEnding) ? prefabEnding : userEnding})
            if (const auto found = definitions.find({ending, name.AsText()}); found != definitions.end())
                return found->second;
        name.Fail(fmt::format("there is no template '{}'", name.AsText()));
    }

    SourceTree& tree;
    // A deque, as its elements stay in place when it grows and the definitions point at them.
    std::deque<Value> imported;
    /// By ending and name.
    std::map<std::pair<std::string_view, std::string_view>, Definition> definitions;
};

Expansion::Expansion(SourceTree& tree) : tree(tree), inheritance(std::make_unique<Inheritance>(tree)) {}

// Defined here because destroying the unique_ptr needs the complete Inheritance.
Expansion::~Expansion() = default;

void Expansion::ExpandDocuments() {
    for (SourceFile& file : tree.Files()) {
        if (!file.document.IsMap() || file.path == bundlesFile || file.path == themeFile)
            continue;
        // Attempted file by file, so that one bad token does not hide the faults of other files.
        tree.Attempt(file.origin, [&] { ExpandTokens(file.document, tree.Theme()); });
        if (IsExpandable(file))
            for (Value::Member& named : file.document.AsMap())
                inheritance->Add(EndingOf(file), named);
    }
    if (tree.Problems().empty())
        inheritance->ExpandAll([](std::string_view ending) { return !HoldsNodes(ending); });
}

void Expansion::ExpandNodes(const BuiltAssets& imported) {
    for (const auto& [id, asset] : imported.All())
        if (id.first == Prefab::kind)
            inheritance->AddImported(asset);
    // Takes every ending; what ExpandDocuments has already expanded is skipped by its state.
    if (tree.Problems().empty())
        inheritance->ExpandAll([](std::string_view) { return true; });
}

}  // namespace Tools
