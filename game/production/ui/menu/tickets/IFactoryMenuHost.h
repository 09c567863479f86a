/// What the factory menu's status window and rows ask of the menu that holds them.
#pragma once

#include <string>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CHintArrowController;
class CPulseController;

class IFactoryMenuHost {
public:
    /// Where a ticket flies to: the shown cut-away's start point; null while none is shown.
    virtual Platform::RectTransform* MaterialAnimationStartPoint() const = 0;
    /// A ticket has reached the machine.
    virtual void SetMaterialInProduction(const std::string& materialGuid) = 0;
    virtual CHintArrowController& HintArrowController() const = 0;
    virtual CPulseController& PulseController() const = 0;

protected:
    ~IFactoryMenuHost() = default;
};

}  // namespace Brinmoor
