#include "engine/ui/CPopupBase.h"

#include "engine/ui/CMenuManagerBase.h"

namespace OrvelEngine {

void CPopupBase::MenuCloseEnd() {
    CMenuBase::MenuCloseEnd();
    if (CMenuManagerBase* const owner = Manager())
        owner->OnPopupClose(*this);
}

std::string SQueuedPopup::ToString() const {
    return fmt::format("{0} {1}", Strategy ? std::to_string(*Strategy) : "", Popup ? Popup->Owner().name : "");
}

bool CPopupPriorityComparer::operator()(const SQueuedPopup& x, const SQueuedPopup& y) const {
    // A pop-up that died goes last, so that this stays a strict weak order.
    const auto priority = [](const SQueuedPopup& queued) {
        return queued.Popup ? queued.Popup->Priority() : std::numeric_limits<int>::min();
    };
    return priority(x) > priority(y);
}

}  // namespace OrvelEngine
