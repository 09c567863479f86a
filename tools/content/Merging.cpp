/*
 * Overlays one tree of values on another: `Merge` recurses where both sides hold maps, and drops
 * marked members through `TakeMember`.
 */
#include "tools/content/Merging.h"

#include <algorithm>

namespace Tools {

bool IsRemoval(const Value& value) {
    return value.IsText() && value.AsText() == removalMark;
}

void Merge(Value& base, Value over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = std::move(over);
        return;
    }
    base.origin = over.origin;
    for (auto& [key, value] : over.AsMap()) {
        // `{a: 1, b: 2}` under `{a: $remove, c: 3}` becomes `{b: 2, c: 3}`.
        if (IsRemoval(value) && base.Find(key))
            TakeMember(base, key);
        else
            Merge(base[key], std::move(value));
    }
}

std::optional<Value> TakeMember(Value& map, std::string_view key) {
    Value* const member = map.Find(key);
    if (!member)
        return std::nullopt;
    // Moved out first, because the erase destroys the member.
    Value taken = std::move(*member);
    map.AsMap().erase(std::ranges::find(map.AsMap(), key, &Value::Member::key));
    return taken;
}

Value MapAt(const Value& place) {
    Value map = Value::Map();
    map.origin = place.origin;
    return map;
}

}  // namespace Tools
