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

/// Shows each HUD element only in the game modes that it is meant for, with a counted request to hide them all on top.
/// It sits beside the global menus, which start and end it.
class IModeLayoutController {
public:
    virtual void Init() = 0;
    /// True adds one hide request to every element, false takes one back.
    virtual void HideAll(bool state) = 0;
    virtual void Dispose() = 0;

protected:
    ~IModeLayoutController() = default;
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
