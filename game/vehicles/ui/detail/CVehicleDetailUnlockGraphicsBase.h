/// The lock over a panel of the vehicle detail card (reliability, evolution): a locked state shown while the player
/// may not use the panel yet, and the text of the first of its lock texts whose condition holds.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {
class Node;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CVehicleDetailMenu;

class CVehicleDetailUnlockGraphicsBase : public Platform::Component {
public:
    /// A lock text: its key and arguments, used while its condition holds.
    struct SLocalizationData {
        std::function<bool()> HasAllRequirements;
        std::string LocalizationKey;
        std::vector<std::string> OptionalLocalizationParams;
    };

    virtual void Init(CVehicleDetailMenu& vehicleDetailMenu, std::vector<SLocalizationData> localizationData);
    /// Decides the lock. Without animation the locked state follows it at once; with animation an unlocked panel
    /// plays its unlock and the locked state changes when that ends, while a locked one only has its text set.
    virtual void Set(bool animate);
    virtual void OnDeactivate() {}
    void ShowLockGraphics();
    bool IsLocked() const { return isLocked; }

protected:
    /// Sets `isLocked`.
    virtual void SetLocked() = 0;
    /// The base has no animation and never calls `onComplete`.
    virtual void AnimateUnlock([[maybe_unused]] Platform::Action onComplete) {}
    void SetLocalization();

    CVehicleDetailMenu* vehicleDetailMenu = nullptr;
    std::vector<SLocalizationData> localizationData;
    bool isLocked = false;

private:
    Platform::Ref<Platform::Text> unlockAtText;
    Platform::Ref<Platform::Node> lockedState;
    COMPONENT(CVehicleDetailUnlockGraphicsBase, Platform::Component, unlockAtText, lockedState)
};

}  // namespace Brinmoor
