/// The signals of every registered world, made from its network the first time it registers and kept for as long as
/// the traffic lives. Each registration binds them to the graphics of the scene that registers, and every frame ends
/// with their step.
#pragma once

#include "game/traffic/scene/signals/CTrafficSignals.h"

#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

class CTrafficSemaphoreBasculeBridge;

class CTrafficSignalRegistry {
public:
    /// A signal of the record's kind; null for a kind that is none.
    static std::unique_ptr<CTrafficSignal> Make(const STrafficSignalRecord& record, const CTrafficNetwork& network,
                                                CTrafficManager* manager);

    /// The first time a world's network is seen, its signals are made and returned; later calls return none.
    std::vector<CTrafficSemaphoreBase*> Register(const CTrafficNetwork& network, CTrafficManager* manager);
    /// The world's signals take their graphics from below `signals`, or drop them when it is null.
    void BindGraphics(ETrafficWorld world, Platform::Node* signals);
    /// The end-of-frame step of every signal that has been initialised.
    void UpdateFrame();

    /// Null when the world has none of that key.
    CTrafficSignal* Find(ETrafficWorld world, std::string_view key) const;
    /// The bridge whose moving parts come with graphics of the type.
    CTrafficSemaphoreBasculeBridge* FindBridge(ETrafficInjectType type) const;
    std::span<const std::unique_ptr<CTrafficSignal>> Signals(ETrafficWorld world) const;

private:
    std::map<ETrafficWorld, std::vector<std::unique_ptr<CTrafficSignal>>> worlds;
};

}  // namespace Brinmoor
