// Every currency has an icon of its own, a sprite named as the currency is: "HardCurrency".
#include "platform/render/Sprite.h"
#include "serverdata/config/ids/Currencies.h"
#include "tools/content/ContentCheck.h"

namespace Tools {
namespace {

void CheckIcons(CheckedContent& content) {
    using ServerData::ECurrency;
    for (const ECurrency id : EnumValues<ECurrency>())
        if (id != ECurrency::None && !content.Knows(Sprite::kind, EnumName(id)))
            throw DataError(fmt::format("the currency {} has no icon: draw content/icons/currencies/{}.svg", id, id));
    // TODO(icons): every material too, once each has its picture.
}

const ContentCheck icons{.name = "currency icons", .once = CheckIcons};
DEFINE_CONTENT_CHECK(icons)

}  // namespace
}  // namespace Tools
