/// The start-up screen: the title picture, a line of what is being prepared and, while fonts download, their progress.
#pragma once

#include "platform/scene/Component.h"

namespace Brinmoor {

class CConnectionScreen final : public Platform::Component {
    COMPONENT(CConnectionScreen, Platform::Component)
};

}  // namespace Brinmoor
