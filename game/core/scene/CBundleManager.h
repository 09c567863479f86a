/// The game's bundle manager: the bundles that every game mode needs, and which bundles a set of regions, live events,
/// vehicles and buildings brings with it. `CBundleManagerWrapper` is the singleton that holds it.
#pragma once

#include "engine/core/CSingleton.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "serverdata/config/ids/Bundles.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <span>
#include <vector>

namespace Brinmoor {

using ServerData::EBundleId;

class CBundleManager final : public OrvelEngine::CBundleManagerBase {
public:
    /// Those that every game mode's load includes.
    static const std::vector<int>& BaseBundles();

    std::string GetBundleName(int id) const override;
    /// Those that are not on the device yet, in order.
    std::vector<int> FilterBundlesToDownload(std::span<const EBundleId> ids);
    /// Those that are not loaded yet, in order.
    std::vector<int> FilterBundlesToLoad(std::span<const EBundleId> ids);
    static std::vector<int> GetBundleIds(std::span<const EBundleId> ids);
    static std::vector<EBundleId> GetBundleEnums(std::span<const int> ids);
    static EBundleId GetBundleIdForRegion(ServerData::ERegion) { return EBundleId::None; }
    static EBundleId GetEnvironmentBundleIdForRegion(ServerData::ERegion) { return EBundleId::None; }

private:
    COMPONENT(CBundleManager, OrvelEngine::CBundleManagerBase)
};

/// Holds the bundle manager for the whole process; its node keeps across loads.
class CBundleManagerWrapper final : public OrvelEngine::CSingleton<CBundleManagerWrapper> {
public:
    static constexpr OrvelEngine::CSingletonAttribute singletonAttribute{"Singletons/_GameBundleManager", true};

    CBundleManager& BundleManager() const { return *bundleManager; }

protected:
    void Init() override;

private:
    COMPONENT(CBundleManagerWrapper, OrvelEngine::CSingleton<CBundleManagerWrapper>)

    Platform::Ref<CBundleManager> bundleManager;
};

}  // namespace Brinmoor
