/// A translation key in a field list. The content builder refuses one that the English texts do not have.
#pragma once

#include "platform/base/Codec.h"

#include <string>

namespace Platform {

struct TextKey {
    /// What `AssetSource::Knows` is asked for.
    static constexpr std::string_view kind = "translation key";

    bool IsEmpty() const { return name.empty(); }
    bool operator==(const TextKey&) const = default;

    std::string name;
};

template <>
struct Codec<TextKey> {
    static void Read(TextKey& target, const Value& source, ReadContext& context);
    static Value Write(const TextKey& source) { return source.name; }
};

}  // namespace Platform
