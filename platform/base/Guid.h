/// A random identifier of 128 bits.
#pragma once

#include <fmt/format.h>

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class ReadContext;
class Value;
template <class T>
struct Codec;

/// All zeros unless it comes from `New` or `Parse`.
struct Guid {
    /// Version 4, from the system's entropy. Any thread may call it.
    static Guid New();
    /// Makes `New` give the same run of identifiers for the same seed, so that they can be foretold; or, without a
    /// seed, returns it to the system's entropy.
    static void Seed(std::optional<uint64_t> seed);
    /// The inverse of `ToString`, in either case, also without the hyphens.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// As in "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string ToString() const;
    size_t Hash() const;

    auto operator<=>(const Guid&) const = default;

    /// In the order of the text.
    std::array<uint8_t, 16> bytes{};
};

template <>
struct Codec<Guid> {
    static void Read(Guid& target, const Value& source, ReadContext& context);
    static Value Write(const Guid& source);
};

}  // namespace Platform

template <>
struct std::hash<Platform::Guid> {
    size_t operator()(const Platform::Guid& guid) const { return guid.Hash(); }
};

template <>
struct fmt::formatter<Platform::Guid> : fmt::formatter<std::string_view> {
    auto format(const Platform::Guid& guid, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(guid.ToString(), context);
    }
};
