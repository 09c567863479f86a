/// The base of the main tutorial's phases on the world map, with what they all do there: hide their tooltips while
/// the shop or the warehouse is over the map, keep the back key off a dispatch menu that a step holds open, and point
/// the map's arrow at a contract.
#pragma once

#include "game/tutorial/base/CTutorialPhaseBase.h"
#include "game/tutorial/world/CTutorialControllerWorld.h"

#include <functional>

namespace Platform {
class Node;
}

namespace Brinmoor {

class CTutorialPhaseWorld : public CTutorialPhaseBase<CTutorialControllerWorld> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;

    /// A fresh test each time: true while neither the shop nor the warehouse is open.
    std::function<bool()> shouldBeArrowVisible() const;
    /// While a dispatch menu holds any such lock, the back key does not close it.
    void AddDispatcherMenuEscapeBlock(const CInputLock& escapeMenuLock);
    void RemoveDispatcherMenuEscapeBlock(const CInputLock& escapeMenuLock);
    /// The map's arrow over the contract's place, half a second from now.
    void WaterPurifierFirstArrow(const Platform::Node& contractPos);
};

}  // namespace Brinmoor
