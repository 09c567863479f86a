/// Enums that know their members' names.
///
///     ENUM(ECurrency, None = 0, HardCurrency = 1, SoftCurrency = 2);
///     FLAGS_ENUM(ETransportType, None = 0, Sea = 1, Air = 2, All = Sea | Air);
///
/// A value is a whole number, an earlier member, or several of these joined by `|`. Such an enum prints as its name
/// with fmt, and a field list reads it from a name or a number.
#pragma once

#include "platform/base/TypeId.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#define ENUM(Name, ...) ENUM_DECLARATION(inline, Name, false, __VA_ARGS__)

/// An enum declared inside a class.
#define NESTED_ENUM(Name, ...) ENUM_DECLARATION(friend, Name, false, __VA_ARGS__)

/// A set of bits, with `|`, `&` and `~`.
#define FLAGS_ENUM(Name, ...)                                                                                          \
    ENUM_DECLARATION(inline, Name, true, __VA_ARGS__);                                                                 \
    [[maybe_unused]] constexpr Name operator|(Name a, Name b) {                                                        \
        return Name(int32_t(a) | int32_t(b));                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name operator&(Name a, Name b) {                                                        \
        return Name(int32_t(a) & int32_t(b));                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name operator~(Name a) {                                                                \
        return Name(~int32_t(a));                                                                                      \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name& operator|=(Name& a, Name b) {                                                     \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name& operator&=(Name& a, Name b) {                                                     \
        return a = a & b;                                                                                              \
    }                                                                                                                  \
    static_assert(true)

#define ENUM_DECLARATION(linkage, Name, isFlags, ...)                                                                  \
    enum class Name : int32_t { __VA_ARGS__ };                                                                         \
    [[maybe_unused]] linkage const ::Platform::EnumInfo& DescribeEnum(Name) {                                          \
        static const ::Platform::EnumInfo info(#Name, #__VA_ARGS__, isFlags);                                          \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

namespace Platform {

/// The members of one enum, read from the text of its declaration.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int32_t value;
    };

    EnumInfo(std::string_view name, std::string_view declaration, bool isFlags);

    std::string_view Name() const { return name; }
    /// In the order of declaration.
    std::span<const Member> Members() const { return members; }
    /// The first member with this value, or null.
    const Member* Find(int32_t value) const;
    /// A member's name; for a set of bits without one, "Sea, Air"; otherwise the number.
    std::string ToString(int32_t value) const;
    /// The inverse of `ToString`. Bits may also be joined by `|`.
    std::optional<int32_t> Parse(std::string_view text) const;

private:
    std::optional<int32_t> ParseUnion(std::string_view text) const;
    std::optional<int32_t> ParseTerm(std::string_view text) const;

    std::string_view name;
    std::vector<Member> members;
    std::vector<Member> byValue;
    bool isFlags;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).ToString(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int32_t> value = DescribeEnum(E{}).Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Whether the value is one of the enum's members.
template <NamedEnum E>
bool IsDefined(E value) {
    return DescribeEnum(value).Find(static_cast<int32_t>(value)) != nullptr;
}

/// Every member, in the order of declaration.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const EnumInfo::Member& member : DescribeEnum(E{}).Members())
            all.push_back(static_cast<E>(member.value));
        return all;
    }();
    return values;
}

/// Whether `set` holds every bit of `flags`, which is so for no bits at all.
template <NamedEnum E>
constexpr bool HasFlag(E set, E flags) {
    return (set & flags) == flags;
}

template <NamedEnum E>
constexpr bool HasAnyFlag(E set, E flags) {
    return (set & flags) != E{};
}

}  // namespace Platform

template <Platform::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(Platform::EnumName(value), context);
    }
};
