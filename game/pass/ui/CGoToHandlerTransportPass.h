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

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;
};

}  // namespace Brinmoor
