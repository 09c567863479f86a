/// A menu that the manager queues by priority and shows one at a time, apart from the requests of other menus.
#pragma once

#include "engine/ui/CMenuBase.h"

namespace OrvelEngine {

class CPopupBase : public CMenuBase {
public:
    int Priority() const { return priority; }

protected:
    /// Lets the next queued pop-up open.
    void MenuCloseEnd() override;

private:
    int priority = 0;
    COMPONENT(CPopupBase, CMenuBase, priority)
};

struct SQueuedPopup {
    std::optional<int> Strategy;
    Ref<CPopupBase> Popup;

    std::string ToString() const;
};

/// The higher priority first; equal ones keep the order in which they were queued.
struct CPopupPriorityComparer {
    bool operator()(const SQueuedPopup& x, const SQueuedPopup& y) const;
};

}  // namespace OrvelEngine
