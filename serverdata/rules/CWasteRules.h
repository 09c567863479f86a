/// What client and server both decide about the waste containers, so that both spend the same adverts.
#pragma once

namespace ServerData {

struct CWasteRules {
    /// Whether claiming a container watches its advert: always, unless the container is ad-free and the player's
    /// `ContainerFreeReward` setting lets such containers be free.
    static bool ContainerNeedsAdvert(bool isAdFree, bool containersCanBeFree) {
        return !isAdFree || !containersCanBeFree;
    }
};

}  // namespace ServerData
