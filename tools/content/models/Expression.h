/// The arithmetic of model recipes: `length / 2 - 1`, `dark(paint)`, `axles > 2`.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Tools {

using namespace Platform;

struct PartName {
    std::string name;
    bool operator==(const PartName&) const = default;
};

using Quantity = std::variant<float, Color, PartName>;

/// What a name stands for, if anything.
using NameLookup = std::function<std::optional<Quantity>(std::string_view)>;

/// `source` is a number, true or false (1 or 0), or the text of an expression. Throws `DataError`.
Quantity Evaluate(const Value& source, const NameLookup& names);

/// Throws a `DataError` that points at `source` when the quantity is of another kind.
template <class T>
const T& Expect(const Quantity& quantity, const Value& source) {
    const T* const held = std::get_if<T>(&quantity);
    if (!held)
        source.Fail(std::same_as<T, float>   ? "expected a number"
                    : std::same_as<T, Color> ? "expected a colour"
                                             : "expected a part");
    return *held;
}

}  // namespace Tools
