/// The places in a cut-away's packing room where finished materials wait: one more than the factory's queue slots,
/// as many as it can hold.
#pragma once

#include "platform/scene/Node.h"

#include <vector>

namespace Brinmoor {

class CUiMenuFactoryFinalMaterialSlot final : public Platform::Component {
public:
    void Enable(bool state) { Owner().SetActive(state); }

private:
    COMPONENT(CUiMenuFactoryFinalMaterialSlot, Platform::Component)
};

class CUiMenuFactoryFinalMaterialSlotsController final : public Platform::Component {
public:
    /// Shows `queueSlots` + 1 places; nothing when that many show already.
    void Repaint(int queueSlots);

private:
    std::vector<Platform::Ref<CUiMenuFactoryFinalMaterialSlot>> finalMaterialSlots;
    COMPONENT(CUiMenuFactoryFinalMaterialSlotsController, Platform::Component, finalMaterialSlots)

    /// The queue slots last painted.
    int activeSlots = 0;
};

}  // namespace Brinmoor
