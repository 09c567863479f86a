/*
 * Looks up icons by identifier, turns palette colours into text and supplies the shared grey
 * material. The three `GetSprite` overloads share one search, and `GetBundleLinks` gathers the
 * links of the same three lists. The colour's text and the material are filled in on first use and
 * then kept, so the methods that return them are not const.
 */
#include "game/core/resources/CConfigShared.h"

#include "platform/scene/AssetType.h"
#include "platform/ui/UiMaterials.h"

namespace Brinmoor {
namespace {

// `&Pair::id` reaches the id inherited from `CIdSpritePair`, so one template serves all three pair
// types. With duplicate ids the first pair wins.
template <class Pair, class Id>
std::shared_ptr<Platform::Sprite> SpriteOf(const std::vector<Pair>& pairs, Id id) {
    const auto found = std::ranges::find(pairs, id, &Pair::id);
    return found == pairs.end() ? nullptr : CResourceLinks::LoadSprite(found->SpriteLink);
}

template <class Pair>
void AddPairLinks(std::vector<SBundleLink>& links, const std::vector<Pair>& pairs) {
    for (const Pair& pair : pairs)
        links.push_back(pair.SpriteLink);
}

}  // namespace

const std::string& SColor::Code() {
    // Empty text means not yet worked out. Once it is filled, a later change to `color` does not
    // alter it.
    if (code.empty()) {
        const auto byte = [](float channel) {
            return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
        };
        // Clamping first keeps each channel to two digits, and halves round up: (1, 0.5, 0, 1)
        // gives 255, 127.5 rounded to 128, 0 and 255, so "FF8000FF".
        code = fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    }
    return code;
}

std::shared_ptr<Platform::Sprite> CConfigIcons::GetSprite(ECurrency id) const {
    return SpriteOf(currencies, id);
}
std::shared_ptr<Platform::Sprite> CConfigIcons::GetSprite(ELoginService id) const {
    return SpriteOf(services, id);
}
std::shared_ptr<Platform::Sprite> CConfigIcons::GetSprite(EDynamicOfferTrayIcon id) const {
    return SpriteOf(dynamicOfferTrayIcons, id);
}

// Links are appended list by list, with neither duplicates nor unassigned ones removed.
std::vector<SBundleLink> CConfigIcons::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    AddPairLinks(links, currencies);
    AddPairLinks(links, services);
    AddPairLinks(links, dynamicOfferTrayIcons);
    return links;
}

const std::shared_ptr<Platform::Material>& CConfigMaterials::UIGrayScale() {
    // A material given by content is already set here, so the UI's grey only fills a gap.
    if (!uiGrayScale)
        uiGrayScale = Platform::UiMaterials::Grey();
    return uiGrayScale;
}

// One line for each `DATA_ASSET` class of the header; `CConfigIcons` has none because it declares
// plain `FIELDS`.
DEFINE_ASSET(CConfigColors)
DEFINE_ASSET(CConfigMaterials)
DEFINE_ASSET(CConfigGameDesignCrateOpening)

}  // namespace Brinmoor
