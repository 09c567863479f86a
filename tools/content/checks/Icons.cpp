// Every currency and every material has an icon of its own, a sprite named as it is: "HardCurrency", "IronOre".
#include "platform/render/Sprite.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "tools/content/ContentCheck.h"

namespace Tools {
namespace {

void CheckIcons(CheckedContent& content) {
    using ServerData::ECurrency;
    for (const ECurrency id : EnumValues<ECurrency>())
        if (id != ECurrency::None && !content.Knows(Sprite::kind, EnumName(id)))
            throw DataError(fmt::format("the currency {} has no icon: draw content/icons/currencies/{}.svg", id, id));
    using ServerData::EMaterialId;
    for (const EMaterialId id : EnumValues<EMaterialId>())
        if (id != EMaterialId::None && !content.Knows(Sprite::kind, EnumName(id)))
            throw DataError(fmt::format("the material {} has no icon: draw content/icons/materials/{}.svg", id, id));
}

const ContentCheck icons{.name = "icons", .once = CheckIcons};
DEFINE_CONTENT_CHECK(icons)

}  // namespace
}  // namespace Tools
