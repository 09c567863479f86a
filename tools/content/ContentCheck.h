/// A rule that content must keep, beyond being loadable. A .cpp file in tools/content/checks/ says
///
///     void CheckIcons(CheckedContent& content) {
///         for (ECurrency id : EnumValues<ECurrency>())
///             if (!content.Knows(Sprite::kind, EnumName(id)))
///                 throw DataError(fmt::format("the currency {} has no icon", id));
///     }
///     const ContentCheck icons{.name = "currency icons", .once = CheckIcons};
///     DEFINE_CONTENT_CHECK(icons)
///
/// There is no stage, and nothing runs. A check is repeated only when the builder or something it looked up has
/// changed.
#pragma once

#include "platform/base/Value.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

#define DEFINE_CONTENT_CHECK(check) REGISTER(::Tools::ContentCheck, check)

namespace Tools {

using namespace Platform;

/// All assets of all bundles. `Knows` also answers for `TextKey::kind`.
class CheckedContent : public AssetSource {
public:
    /// Where an asset is described, for a `DataError`; 0 when there is none.
    virtual uint32_t OriginOf(std::string_view kind, std::string_view name) = 0;
};

/// Either function throws a `DataError` for what it finds.
struct ContentCheck {
    std::string_view name;
    /// Called for every node of every prefab and scene. The builder points at the node's line.
    void (*eachNode)(Node& node, CheckedContent& content) = nullptr;
    /// Called once.
    void (*once)(CheckedContent& content) = nullptr;
};

}  // namespace Tools
