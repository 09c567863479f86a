/// Components below a menu that take part in its opening and closing. A part implements `IMenuPart` and any of the
/// hooks below; the menu finds them when it is first set up, and others are added while it runs (`AddMenuParts`).
#pragma once

#include "engine/Namespace.h"

namespace OrvelEngine {

class IMenuPart {
public:
    virtual ~IMenuPart() = default;
};

class IMenuPartInit : public virtual IMenuPart {
public:
    virtual void InitMenuPart() = 0;
};

class IMenuPartOpenStart : public virtual IMenuPart {
public:
    virtual void OnMenuOpenStart() = 0;
};

class IMenuPartOpenEnd : public virtual IMenuPart {
public:
    virtual void OnMenuOpenEnd() = 0;
};

class IMenuPartCloseStart : public virtual IMenuPart {
public:
    virtual void OnMenuCloseStart() = 0;
};

class IMenuPartCloseEnd : public virtual IMenuPart {
public:
    virtual void OnMenuCloseEnd() = 0;
};

/// The component is enabled exactly while its menu is opening, open or closing, so that it costs nothing otherwise.
class IMenuPartAutoEnable : public virtual IMenuPart {};

}  // namespace OrvelEngine
