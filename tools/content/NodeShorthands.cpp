/*
 * Rewrites a content node tree in place, from shorthand members into a nested form. NormalizeNode
 * splits slash paths into nested children from the top down. FinishNode then needs that nesting to
 * order siblings and to hand each "text" to a Text node. MakeReferencesRelative also counts depth
 * by nesting, so it too must follow NormalizeNode.
 */
#include "tools/content/NodeShorthands.h"

#include "platform/base/Strings.h"
#include "tools/content/Merging.h"
#include "tools/content/SourceTree.h"

namespace Tools {
namespace {

std::span<Value::Member> ChildrenOf(Value& node) {
    Value* const children = node.Find("children");
    return children && children->IsMap() ? children->AsMap() : std::span<Value::Member>();
}

// Splits off only the first segment: "a/b/c" becomes "a" with a child "b/c", which NormalizeNode
// splits when it recurses into "a".
void NestChildPaths(Value& children) {
    Value nested = MapAt(children);
    for (auto& [path, child] : children.AsMap()) {
        const size_t slash = path.find('/');
        if (slash != path.npos) {
            Value parent = MapAt(child);
            parent["children"] = MapAt(child);
            parent["children"][path.substr(slash + 1)] = std::move(child);
            child = std::move(parent);
        }
        // Without a slash, substr takes the whole key, so "a" and "a/b" meet in the same node.
        Merge(nested[path.substr(0, slash)], std::move(child));
    }
    children = std::move(nested);
}

void MoveChildrenForward(Value::Map& children) {
    for (size_t i = 0; i < children.size(); ++i) {
        const std::optional<Value> sibling = TakeMember(children[i].value, "before");
        if (!sibling)
            continue;
        const auto child = children.begin() + static_cast<ptrdiff_t>(i);
        const auto place = std::ranges::find(children, sibling->AsText(), &Value::Member::key);
        if (place == children.end())
            sibling->Fail(fmt::format("there is no sibling '{}'", sibling->AsText()));
        // The rotation shifts only entries up to i, so the next index is still the next unvisited
        // child. A child already ahead of its sibling stays put.
        if (place < child)
            std::rotate(place, child, child + 1);
    }
}

Value* FirstText(Value& node) {
    Value* text = node.Find("Text");
    for (Value::Member& child : ChildrenOf(node))
        text = text ? text : FirstText(child.value);
    return text;
}

// wayUp leads from this node to the root: "." at the root, ".." one level down, "../.." below
// that. There "/a/b" becomes "../../a/b".
void MakeRelative(Value& node, const Value& topChildren, const std::string& wayUp) {
    if (!node.IsMap())
        return;
    for (auto& [key, fields] : node.AsMap()) {
        if (key == "children" || key == "Text")  // a label may well read "/"
            continue;
        VisitValues(fields, [&](Value& value) {
            if (!value.IsText() || !value.AsText().starts_with('/'))
                return;
            const std::string& path = value.AsText();
            // Split yields an empty piece before the leading slash, so index 1 is the first name.
            // Other slash texts stay unchanged.
            if (path == "/" || topChildren.Find(Split(path, "/")[1])) {
                const uint32_t origin = value.origin;
                value = path == "/" ? wayUp : wayUp + path;
                value.origin = origin;
            }
        });
    }
    for (Value::Member& child : ChildrenOf(node))
        MakeRelative(child.value, topChildren, wayUp == "." ? ".." : wayUp + "/..");
}

}  // namespace

void NormalizeNode(Value& node) {
    if (std::optional<Value> rect = TakeMember(node, "rect"))
        node.AsMap().insert(node.AsMap().begin(), {"RectTransform", std::move(*rect)});
    if (Value* const children = node.Find("children"); children && children->IsMap())
        NestChildPaths(*children);
    for (Value::Member& child : ChildrenOf(node))
        NormalizeNode(child.value);
}

void FinishNode(Value& node) {
    if (!ChildrenOf(node).empty())
        MoveChildrenForward(node["children"].AsMap());
    for (Value::Member& child : ChildrenOf(node))
        FinishNode(child.value);

    // Runs after the children are reordered and finished, so the search follows the final order
    // and an outer "text" overrides an inner one on the same Text.
    if (std::optional<Value> key = TakeMember(node, "text")) {
        Value* const text = FirstText(node);
        if (!text)
            key->Fail("there is no Text at or below this node");
        (*text)["key"] = std::move(*key);
    }
}

void MakeReferencesRelative(Value& root) {
    const Value none;
    const Value* const children = root.Find("children");
    MakeRelative(root, children ? *children : none, ".");
}

}  // namespace Tools
