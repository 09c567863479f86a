/*
 * Converts between `EBundleId` and the plain int ids of the engine's bundle base, and picks from a
 * list the bundles still to be downloaded or loaded. The wrapper finds the manager on its own node
 * and initialises it, which has to happen before `BundleManager()` is used.
 */
#include "game/core/scene/CBundleManager.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

const std::vector<int>& CBundleManager::BaseBundles() {
    // Built on the first call and kept for the process, so the returned reference stays valid.
    static const std::vector<int> ids{int(EBundleId::OrvelEngine), int(EBundleId::Scene_CoreContext),
                                      int(EBundleId::CoreContext)};
    return ids;
}

std::string CBundleManager::GetBundleName(int id) const {
    return std::string(Platform::EnumName(static_cast<EBundleId>(id)));
}

// Duplicates in `ids` stay duplicates in the result, here and in `FilterBundlesToLoad`.
std::vector<int> CBundleManager::FilterBundlesToDownload(std::span<const EBundleId> ids) {
    std::vector<int> missing;
    for (const EBundleId id : ids)
        if (!IsBundleCached(int(id)))
            missing.push_back(int(id));
    return missing;
}

std::vector<int> CBundleManager::FilterBundlesToLoad(std::span<const EBundleId> ids) {
    std::vector<int> missing;
    for (const EBundleId id : ids)
        if (!IsBundleLoaded(int(id)))
            missing.push_back(int(id));
    return missing;
}

std::vector<int> CBundleManager::GetBundleIds(std::span<const EBundleId> ids) {
    std::vector<int> numbers;
    for (const EBundleId id : ids)
        numbers.push_back(int(id));
    return numbers;
}

std::vector<EBundleId> CBundleManager::GetBundleEnums(std::span<const int> ids) {
    std::vector<EBundleId> enums;
    // The cast checks nothing, so the ints must already be valid bundle ids.
    for (const int id : ids)
        enums.push_back(static_cast<EBundleId>(id));
    return enums;
}

void CBundleManagerWrapper::Init() {
    CSingleton::Init();
    bundleManager = Owner().Get<CBundleManager>();
    // Stops here rather than leaving `BundleManager()` to dereference an empty reference later.
    if (!bundleManager)
        throw std::logic_error("The bundle manager's node has no CBundleManager");
    bundleManager->Init();
}

DEFINE_COMPONENT(CBundleManager)
DEFINE_COMPONENT(CBundleManagerWrapper)

}  // namespace Brinmoor
