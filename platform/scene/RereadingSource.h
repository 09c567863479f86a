/// A source of assets that can read an asset's stored value again later, so that an asset may leave the large part of
/// it (a font's file, a sound's samples) unread until it is first needed.
#pragma once

#include "platform/base/Value.h"
#include "platform/scene/Asset.h"

#include <functional>
#include <optional>

namespace Platform {

/// Reads an asset's stored value afresh each time it is called; empty once no open bundle holds the asset.
using Rereader = std::function<std::optional<Value>()>;

class RereadingSource {
public:
    virtual ~RereadingSource() = default;

    /// May be kept and called after the source is gone, and then reads nothing.
    virtual Rereader RereaderOf(std::string_view kind, std::string_view name) = 0;
};

/// An empty function when the source cannot read again, as the content builder's cannot.
inline Rereader RereaderOf(AssetSource& source, std::string_view kind, std::string_view name) {
    auto* const rereading = dynamic_cast<RereadingSource*>(&source);
    return rereading ? rereading->RereaderOf(kind, name) : Rereader();
}

}  // namespace Platform
