/// The assets that the importers have made, on their way into bundles.
#pragma once

#include "platform/base/Value.h"

#include <map>
#include <optional>
#include <set>

namespace Tools {

using namespace Platform;

class SourceTree;

/// Kind and name.
using AssetId = std::pair<std::string, std::string>;

struct BuiltAsset {
    static BuiltAsset From(AssetId id, Value stored, uint32_t origin);

    AssetId id;
    uint32_t origin = 0;
    /// As the bundle holds it.
    std::string bytes;
    std::string hash;
    /// The same with origins. Empty for one that came from the cache.
    std::optional<Value> stored;
    std::string bundle;
    /// The assets that are loaded with it. Known once it has been checked.
    std::set<AssetId> references;
};

class BuiltAssets {
public:
    /// Reports one whose name is taken.
    void Add(BuiltAsset asset, SourceTree& tree);

    /// Null when there is none.
    BuiltAsset* Find(const AssetId& id);
    std::map<AssetId, BuiltAsset>& All() { return assets; }
    const std::map<AssetId, BuiltAsset>& All() const { return assets; }

    /// Those of the English texts.
    std::set<std::string, std::less<>> textKeys;

private:
    std::map<AssetId, BuiltAsset> assets;
};

}  // namespace Tools
