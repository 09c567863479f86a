#include "tools/gallery/GalleryResources.h"

#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "platform/scene/ComponentType.h"

namespace Tools {

DEFINE_COMPONENT(CGalleryResources)

void CGalleryResources::Fill() {
    if (bound || Brinmoor::CResources::Instance())
        return;
    bundles->Init();
    // Without links bound, every linked picture would load as nothing, and its image would stay white.
    Brinmoor::CResourceLinks::Bind(bundles.Get(), nullptr);
    bound = true;
    resources->Init();
}

void CGalleryResources::OnDestroy() {
    // The page's bundle manager goes with it, so the links must not keep pointing at it.
    if (bound)
        Brinmoor::CResourceLinks::Bind(nullptr, nullptr);
}

}  // namespace Tools
