/*
 * Makes the signals of each world from its network's records, once, and owns them in a map keyed
 * by world. Register builds them through Make and hands out plain pointers; it does not call Init,
 * and the frame step passes a signal over until that has happened. Binding and both ways of
 * finding a signal go over the same stored lists.
 */
#include "game/traffic/scene/signals/CTrafficSignalRegistry.h"

#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/scene/signals/CTrafficCrossings.h"
#include "platform/base/Log.h"

namespace Brinmoor {

// A signal keeps references to its record and its network, so both must outlive it and the records
// must stay where they are in memory.
std::unique_ptr<CTrafficSignal> CTrafficSignalRegistry::Make(const STrafficSignalRecord& record,
                                                             const CTrafficNetwork& network, CTrafficManager* manager) {
    switch (record.kind) {
    case ETrafficSignalKind::Simple: return std::make_unique<CTrafficSemaphoreSimple>(record, network, manager);
    case ETrafficSignalKind::Lights: return std::make_unique<CTrafficSemaphoreLights>(record, network, manager);
    case ETrafficSignalKind::Priority: return std::make_unique<CTrafficSemaphorePriority>(record, network, manager);
    case ETrafficSignalKind::Airport: return std::make_unique<CTrafficSemaphoreAirport>(record, network, manager);
    case ETrafficSignalKind::LevelCrossing:
        return std::make_unique<CTrafficSemaphoreLevelCrossing>(record, network, manager);
    case ETrafficSignalKind::BasculeBridge:
        return std::make_unique<CTrafficSemaphoreBasculeBridge>(record, network, manager);
    case ETrafficSignalKind::LiftingBridge:
        return std::make_unique<CTrafficSemaphoreLiftingBridge>(record, network, manager);
    case ETrafficSignalKind::BridgeCustom:
        return std::make_unique<CTrafficSemaphoreBridgeCustom>(record, network, manager);
    default: return nullptr;
    }
}

std::vector<CTrafficSemaphoreBase*> CTrafficSignalRegistry::Register(const CTrafficNetwork& network,
                                                                     CTrafficManager* manager) {
    std::vector<CTrafficSemaphoreBase*> made;
    // The world's entry is made before its signals, so a second network of the same world adds
    // nothing, even when the first had no usable record.
    const auto [entry, added] = worlds.try_emplace(network.World());
    if (!added)
        return made;
    for (const STrafficSignalRecord& record : network.Asset().signals) {
        std::unique_ptr<CTrafficSignal> signal = Make(record, network, manager);
        if (!signal) {
            Platform::Log::Error("Traffic: signal {} of {} has no kind", record.key, network.World());
            continue;
        }
        // The pointer stays good while the vector grows, since only the owning pointers move and
        // not the signals.
        made.push_back(signal.get());
        entry->second.push_back(std::move(signal));
    }
    return made;
}

// Lights must have run Init before this: their list of phases is empty until then, and no lamp
// would be bound.
void CTrafficSignalRegistry::BindGraphics(ETrafficWorld world, Platform::Node* signals) {
    for (const std::unique_ptr<CTrafficSignal>& signal : Signals(world))
        signal->BindGraphics(signals);
}

void CTrafficSignalRegistry::UpdateFrame() {
    for (auto& [world, signals] : worlds)
        for (const std::unique_ptr<CTrafficSignal>& signal : signals)
            if (signal->IsInited())
                signal->UpdateFrame();
}

CTrafficSignal* CTrafficSignalRegistry::Find(ETrafficWorld world, std::string_view key) const {
    for (const std::unique_ptr<CTrafficSignal>& signal : Signals(world))
        if (signal->Key() == key)
            return signal.get();
    return nullptr;
}

// The cast also accepts the lifting and custom bridges, which derive from the bascule bridge; the
// first match in world order wins.
CTrafficSemaphoreBasculeBridge* CTrafficSignalRegistry::FindBridge(ETrafficInjectType type) const {
    for (const auto& [world, signals] : worlds)
        for (const std::unique_ptr<CTrafficSignal>& signal : signals)
            if (auto* bridge = dynamic_cast<CTrafficSemaphoreBasculeBridge*>(signal.get()))
                if (bridge->Type() == type)
                    return bridge;
    return nullptr;
}

// An unregistered world gives an empty span, so callers can loop without a test.
std::span<const std::unique_ptr<CTrafficSignal>> CTrafficSignalRegistry::Signals(ETrafficWorld world) const {
    const auto found = worlds.find(world);
    if (found == worlds.end())
        return {};
    return found->second;
}

}  // namespace Brinmoor
