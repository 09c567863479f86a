/// Pictures of the presentation assets: a picture in one of several sizes, and how an asset loads what its links name.
#pragma once

#include "engine/core/bundles/CBundleManagerBase.h"
#include "platform/render/Sprite.h"

#include <span>

namespace Brinmoor {

using OrvelEngine::SBundleLink;

ENUM(EImageSize, None = 0, Xs = 1, S_or_M = 3, L_or_Xl = 5);

/// Where the presentation assets load from: the root object's bundle manager, and the picture shown in place of one
/// that is missing. The root object binds both before the resources are initialised; unbound, every link loads null.
class CResourceLinks {
public:
    static void Bind(OrvelEngine::CBundleManagerBase* bundleManager, std::shared_ptr<Platform::Sprite> placeholder);
    static const std::shared_ptr<Platform::Sprite>& PlaceholderImage();

    /// Null when the link names nothing, or its bundle is not loaded. Kept in the persistent cache.
    template <class T>
    static std::shared_ptr<T> Load(const SBundleLink& link, bool subAssets = false) {
        OrvelEngine::CBundleManagerBase* const manager = BundleManager();
        if (!manager || !link.Object.IsAssigned())
            return nullptr;
        return manager->LoadItem<T>(link, OrvelEngine::EBundleCacheType::Persistent, subAssets);
    }
    static std::shared_ptr<Platform::Sprite> LoadSprite(const SBundleLink& link, bool subAssets = false) {
        return Load<Platform::Sprite>(link, subAssets);
    }

private:
    static OrvelEngine::CBundleManagerBase* BundleManager();
};

/// One size of a picture.
struct CImageData {
    /// The `sprite` of the first record of that size, else the placeholder.
    static std::shared_ptr<Platform::Sprite> GetImage(std::span<const CImageData> images, EImageSize size);
    static std::shared_ptr<Platform::Sprite> GetImage(const CImageData& image, EImageSize size);
    /// The linked picture of the first record of that size, else null.
    static std::shared_ptr<Platform::Sprite> GetImageFromBundleLink(std::span<const CImageData> images,
                                                                    EImageSize size);
    /// The picture of that size, else of the first record's size: the linked one when it loads, else the sprite.
    /// Null for no records.
    static std::shared_ptr<Platform::Sprite> GetBestImage(std::span<const CImageData> images, EImageSize size);

    std::shared_ptr<Platform::Sprite> sprite;
    SBundleLink spriteInBundle;
    EImageSize size = EImageSize::None;
    FIELDS(sprite, spriteInBundle, size)
};

/// The links of every record, in order.
void AddImageLinks(std::vector<SBundleLink>& links, std::span<const CImageData> images);

}  // namespace Brinmoor
