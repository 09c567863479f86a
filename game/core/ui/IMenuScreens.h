/// What the game's menu managers ask of the screen around them: the name tags, and the objects that keep a list of the
/// managers (the toasts and the start-up pop-ups). Their owners implement these and the base installer binds them; a
/// manager does without any that is not bound.
#pragma once

namespace Brinmoor {

class CMenuManagerQuenta;

/// Hides or shows the name tags of every mode through one shared lock.
class INameTagsVisibility {
public:
    virtual void HideNameTags(bool state) = 0;

protected:
    ~INameTagsVisibility() = default;
};

/// Keeps the game menu managers that exist now.
class IMenuManagerRegistry {
public:
    virtual void RegisterMenuManager(CMenuManagerQuenta& manager) = 0;
    virtual void UnregisterMenuManager(CMenuManagerQuenta& manager) = 0;

protected:
    ~IMenuManagerRegistry() = default;
};

}  // namespace Brinmoor
