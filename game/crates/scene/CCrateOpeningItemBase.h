/// One entry of a turntable's list: the id that ties it to a drawn reward, its place in the list, its rarity and the
/// model that shows it. Items are made once per wheel and only move between the pedestals and the wheel's pool, so a
/// turning wheel makes nothing.
#pragma once

#include "platform/base/Lifetime.h"
#include "serverdata/config/ids/Vehicles.h"

#include <cstdint>

namespace Platform {
class Node;
}

namespace Brinmoor {

class CCrateOpeningItemBase {
public:
    /// The model is hidden until the item comes onto a pedestal.
    CCrateOpeningItemBase(int32_t id, ServerData::ERarity rarity, Platform::Node* reward, Platform::Node* queueRoot);
    virtual ~CCrateOpeningItemBase() = default;
    CCrateOpeningItemBase(const CCrateOpeningItemBase&) = delete;
    CCrateOpeningItemBase& operator=(const CCrateOpeningItemBase&) = delete;

    /// The item leaves the pedestals: its model is hidden and parked in the pool.
    virtual void OnEnqueue();
    /// The item comes onto a pedestal: its model is shown.
    virtual void OnDequeue();

    void SetRewardState(bool state);
    void SetIndex(int index) { Index = index; }
    /// Back to the pool, hidden.
    void Release();

    /// A vehicle's id, or the screw's or special item's id that the crate rules compute.
    const int32_t Id;
    /// The place in the wheel's list, set as the list is loaded.
    int Index = 0;
    const ServerData::ERarity Rarity;
    /// The model, which the wheel made and keeps for the scene's life; none for an item shown by nothing.
    const Platform::Ref<Platform::Node> Reward;
    const Platform::Ref<Platform::Node> QueueRoot;
};

}  // namespace Brinmoor
