#include "game/ui/widgets/CMultiImage.h"

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CMultiImage)

}  // namespace Brinmoor
