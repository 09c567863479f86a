/*
 * Passes the maskable flag on to the picture inside the wrapper, and does nothing while either of
 * the two is absent.
 */
#include "game/ui/widgets/CMultiImage.h"

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"

namespace Brinmoor {

DEFINE_COMPONENT(CMultiImage)

void CMultiImage::SetMaskable(bool state) {
    if (OrvelEngine::CUiImage* const image = UiImage(); image && image->Image())
        image->Image()->SetMaskable(state);
}

}  // namespace Brinmoor
