#include "game/pass/ui/CGoToHandlerTransportPass.h"

#include "game/core/model/CGoToData.h"
#include "game/core/scene/NotBuiltYet.h"

namespace Brinmoor {

REGISTER_GOTO_HANDLER(CGoToTransportPass, MakeGoToHandler<CGoToHandlerTransportPass>)

void CGoToHandlerTransportPass::ProcessAction(std::shared_ptr<const IGoToData> data,
                                              Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    CloseAllMenus();
    if (!IsGameModeActive(EGameMode::City, data))
        return;
    // The pass's menu, on its rewards or its challenges with the pointers, comes with the pass.
    NotBuiltYet("transport pass menu");
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
