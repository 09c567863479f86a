/*
 * Finds a material's picture and tells whether the bundles behind its pictures have arrived. Both
 * questions go through one config lookup that answers null for anything it cannot find, so callers
 * handle a single failure case. The helpers keep no state and test for the game and its tables on
 * each call.
 */
#include "game/world/ui/WorldUi.h"

#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"

#include <algorithm>

namespace Brinmoor::WorldUi {

namespace {

std::shared_ptr<const CConfigMaterial> Config(ServerData::EMaterialId material) {
    const CResources* const resources = CResources::Instance();
    if (!resources || material == ServerData::EMaterialId::None)
        return nullptr;
    return resources->Materials().GetConfig(material);
}

bool IsLoaded(const CImageData& image) {
    // Nothing has to be waited for when the sprite is linked directly, when no bundle object is
    // assigned or when there is no game to load bundles.
    if (image.sprite || !image.spriteInBundle.Object.IsAssigned() || CBaseGame::IsNull())
        return true;
    return CBaseGame::Instance()->BundleManager().IsBundleLoaded(image.spriteInBundle.BundleId);
}

}  // namespace

std::shared_ptr<Platform::Sprite> MaterialImage(ServerData::EMaterialId material, EImageSize size) {
    const auto config = Config(material);
    if (!config)
        return nullptr;
    const std::vector<CImageData>& images = config->MaterialImage();
    // A material drawn in one size only shows that one wherever another is asked for.
    const bool hasSize = std::ranges::any_of(images, [size](const CImageData& image) { return image.size == size; });
    // A material with only a small picture that is asked for a large one has the request changed
    // to small here, before both lookups below.
    if (!hasSize && !images.empty())
        size = images.front().size;
    // The bundle's picture is preferred, and the directly linked one stands in when the bundle
    // gives none.
    std::shared_ptr<Platform::Sprite> sprite = CImageData::GetImageFromBundleLink(images, size);
    return sprite ? sprite : CImageData::GetImage(images, size);
}

bool IsMaterialImageLoaded(ServerData::EMaterialId material, bool firstOnly) {
    // Without the game's presentation tables (a menu tried alone) nothing waits for a bundle.
    if (!CResources::Instance())
        return material != ServerData::EMaterialId::None;
    const auto config = Config(material);
    // Answers false for a material without pictures, which also keeps front() below off an empty
    // list.
    if (!config || config->MaterialImage().empty())
        return false;
    if (firstOnly)
        return IsLoaded(config->MaterialImage().front());
    for (const CImageData& image : config->MaterialImage())
        if (!IsLoaded(image))
            return false;
    return true;
}

void PlayFailedClick() {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClipOnFailedButtonClick();
}

}  // namespace Brinmoor::WorldUi
