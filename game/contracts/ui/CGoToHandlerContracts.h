/// Leads a go-to request for contracts to the contracts menu: opens it on the right tab, and pulses a contract, the
/// discard buttons, or points at the contracts that the request names. Works in every game mode.
#pragma once

#include "engine/base/CEvent.h"
#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "platform/base/Format.h"

#include <span>
#include <string_view>

namespace Brinmoor {

class CContractsMenu;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;

class CGoToHandlerContracts final : public CGoToHandlerBase {
public:
    CGoToHandlerContracts(CGoToController& controller, CContractsMenu& menu, CPlayerDataContractsManager& contracts,
                          CPlayerDataProgressManager& progress);
    ~CGoToHandlerContracts() override;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    /// Reports a tooltip's result after showing it.
    void Refuse(std::string_view key, std::span<const Platform::FormatArgument> arguments = {});

    CContractsMenu* contractsMenu;
    CPlayerDataContractsManager* contracts;
    CPlayerDataProgressManager* progress;
    /// Shows the experience still needed, once, at the menu's next end of opening.
    std::shared_ptr<bool> showRequiredXp = std::make_shared<bool>(false);
    OrvelEngine::CEvent<>::Listener openListener;
};

}  // namespace Brinmoor
