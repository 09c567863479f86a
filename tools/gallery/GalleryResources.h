/// The presentation tables of a gallery page that stands alone, without the game that would fill them: the page fills
/// them itself, and their linked pictures (a rarity's flags, a building's or a material's picture) load from the
/// built-in bundle through the page's own bundle manager, as the game's load through its own.
#pragma once

#include "platform/scene/Node.h"

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Brinmoor {
class CResources;
}

namespace Tools {

/// On the page's node, beside its `CResources` and a `CBundleManagerBase` that knows the built-in bundle.
class CGalleryResources : public Platform::Component {
public:
    /// Once, before anything of the page reads a table; a game that runs already has filled its own.
    void Fill();

    Platform::Ref<Brinmoor::CResources> resources;
    Platform::Ref<OrvelEngine::CBundleManagerBase> bundles;

private:
    void OnDestroy() override;

    COMPONENT(CGalleryResources, Platform::Component, resources, bundles)

    bool bound = false;
};

}  // namespace Tools
