// Every event of a clip that a node plays calls a method of a component on that node.
#include "platform/motion/Animated.h"
#include "tools/content/ContentCheck.h"

namespace Tools {
namespace {

void CheckClipEvents(Node& node, CheckedContent&) {
    for (const std::unique_ptr<Component>& component : node.Components())
        if (auto* const animated = dynamic_cast<Animated*>(component.get()))
            animated->CheckClips();
}

const ContentCheck clipEvents{.name = "clip events", .eachNode = CheckClipEvents};
DEFINE_CONTENT_CHECK(clipEvents)

}  // namespace
}  // namespace Tools
