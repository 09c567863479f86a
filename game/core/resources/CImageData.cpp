/*
 * Picks the picture of a wanted size from a list, either as the sprite that the entry holds or
 * through its bundle link. The bundle manager and the placeholder sit in one record shared by the
 * whole program; `Bind` fills it, and both are null until then.
 */
#include "game/core/resources/CImageData.h"

namespace Brinmoor {
namespace {

struct SBoundLinks {
    OrvelEngine::CBundleManagerBase* bundleManager = nullptr;
    std::shared_ptr<Platform::Sprite> placeholder;
};

SBoundLinks& Bound() {
    // Made at the first call, so it is ready even for code that runs during static initialisation.
    static SBoundLinks bound;
    return bound;
}

const CImageData* FirstOfSize(std::span<const CImageData> images, EImageSize size) {
    // If a size occurs twice, the first entry wins.
    const auto found = std::ranges::find(images, size, &CImageData::size);
    return found == images.end() ? nullptr : &*found;
}

}  // namespace

void CResourceLinks::Bind(OrvelEngine::CBundleManagerBase* bundleManager,
                          std::shared_ptr<Platform::Sprite> placeholder) {
    // The manager is held by a plain pointer and not owned, so it must outlive its use here or be
    // replaced by another `Bind`.
    Bound() = {bundleManager, std::move(placeholder)};
}

const std::shared_ptr<Platform::Sprite>& CResourceLinks::PlaceholderImage() {
    return Bound().placeholder;
}

OrvelEngine::CBundleManagerBase* CResourceLinks::BundleManager() {
    return Bound().bundleManager;
}

std::shared_ptr<Platform::Sprite> CImageData::GetImage(std::span<const CImageData> images, EImageSize size) {
    const CImageData* const image = FirstOfSize(images, size);
    // The placeholder stands in only for a missing size; an entry that holds no sprite gives null.
    return image ? image->sprite : CResourceLinks::PlaceholderImage();
}

std::shared_ptr<Platform::Sprite> CImageData::GetBestImage(std::span<const CImageData> images, EImageSize size) {
    if (images.empty())
        return nullptr;
    // A missing size falls back to the first entry's, so the lookups below always find an entry.
    const EImageSize used = FirstOfSize(images, size) ? size : images.front().size;
    if (std::shared_ptr<Platform::Sprite> loaded = GetImageFromBundleLink(images, used))
        return loaded;
    return GetImage(images, used);
}

std::shared_ptr<Platform::Sprite> CImageData::GetImage(const CImageData& image, EImageSize size) {
    return image.size == size ? image.sprite : CResourceLinks::PlaceholderImage();
}

std::shared_ptr<Platform::Sprite> CImageData::GetImageFromBundleLink(std::span<const CImageData> images,
                                                                     EImageSize size) {
    const CImageData* const image = FirstOfSize(images, size);
    return image ? CResourceLinks::LoadSprite(image->spriteInBundle, true) : nullptr;
}

void AddImageLinks(std::vector<SBundleLink>& links, std::span<const CImageData> images) {
    for (const CImageData& image : images)
        links.push_back(image.spriteInBundle);
}

}  // namespace Brinmoor
