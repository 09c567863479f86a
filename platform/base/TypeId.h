/// A type's identity and name. Unlike `typeid`, both work for a class that is only forward-declared.
#pragma once

#include <string_view>
#include <type_traits>

namespace Platform {

/// With its namespaces: "Platform::Node".
template <class T>
constexpr std::string_view FullTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;  // "... [T = Platform::Node]"
    constexpr size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

/// Without its namespaces: "Node".
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view full = FullTypeName<T>();
    constexpr size_t scope = full.rfind("::", full.find('<'));
    return scope == full.npos ? full : full.substr(scope + 2);
}

struct TypeTag {
    std::string_view name;
};

using TypeId = const TypeTag*;

template <class T>
inline constexpr TypeTag typeTag{TypeName<T>()};

template <class T>
constexpr TypeId TypeIdOf() {
    return &typeTag<std::remove_cv_t<T>>;
}

}  // namespace Platform
