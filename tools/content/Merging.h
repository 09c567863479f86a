/// Lays one description over another, as `use:` does.
#pragma once

#include "platform/base/Value.h"

#include <optional>

namespace Tools {

using namespace Platform;

/// Stands in place of a child, a component or a field that is not to be inherited.
inline constexpr std::string_view removalMark = "$remove";

bool IsRemoval(const Value& value);

/// Maps are merged member by member, new members coming last; anything else replaces what was there. A removal that
/// finds nothing to remove stays, for a template further out may bring it.
void Merge(Value& base, Value over);

/// Takes a member out of a map. Empty when there is none, or `map` is no map.
std::optional<Value> TakeMember(Value& map, std::string_view key);

/// An empty map that was written where `place` was.
Value MapAt(const Value& place);

}  // namespace Tools
