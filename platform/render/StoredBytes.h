/// Arrays of plain structs as the texts of raw bytes in which assets store them.
#pragma once

#include "platform/base/Value.h"

#include <algorithm>
#include <vector>

namespace Platform {

template <class T>
Value StoreBytes(const std::vector<T>& items) {
    return std::string_view(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

/// Throws `DataError`.
template <class T>
std::vector<T> LoadBytes(const Value& stored) {
    const std::string& bytes = stored.AsText();
    if (bytes.size() % sizeof(T) != 0)
        stored.Fail("the data is cut short");
    std::vector<T> items(bytes.size() / sizeof(T));
    std::ranges::copy(bytes, reinterpret_cast<char*>(items.data()));
    return items;
}

}  // namespace Platform
