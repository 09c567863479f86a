/// Leads a transport-pass go-to to the pass, a menu of the city: from another mode the city loads first and the
/// request comes back there. The pass opens on its rewards or its challenges and points at what can be claimed, or
/// pops up the premium purchase.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"

#include <memory>

namespace Brinmoor {

class CGoToHandlerTransportPass final : public CGoToHandlerBase {
public:
    using CGoToHandlerBase::CGoToHandlerBase;
    ~CGoToHandlerTransportPass() override { *alive = false; }

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    /// Lets a wait for a menu's opening end quietly once the handler has gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Brinmoor
