/// Leads a transport-pass go-to to the pass, a menu of the city: from another mode the city loads first and the
/// request comes back there.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"

namespace Brinmoor {

class CGoToHandlerTransportPass final : public CGoToHandlerBase {
public:
    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;
};

}  // namespace Brinmoor
