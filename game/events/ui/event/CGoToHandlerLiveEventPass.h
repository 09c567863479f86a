/// Leads a live-event go-to to the event's menu, a global menu that every mode shows: on its challenges, pointing at
/// each card's button, or on its pass, pointing at the rewards to claim. Without a running, unlocked event the request
/// ends without a word.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"

#include <memory>

namespace Brinmoor {

class CGoToHandlerLiveEventPass final : public CGoToHandlerBase {
public:
    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;
};

}  // namespace Brinmoor
