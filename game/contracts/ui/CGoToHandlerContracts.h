/// Leads a go-to request for contracts to the contracts menu: opens it on the right tab, and pulses a contract, the
/// discard buttons, or points at the contracts that the request names. Works in every game mode.
#pragma once

#include "engine/base/CEvent.h"
#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "platform/base/Format.h"
#include "serverdata/config/ids/Contracts.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CContractsMenu;
class CGoToContracts;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;

/// Where a contracts request leads: the tab that the menu opens on, or the tooltip that says why it cannot, or
/// nowhere at all.
struct SGoToContractsPlan {
    ServerData::EContractType Tab = ServerData::EContractType::None;
    /// Empty when the menu opens.
    std::string RefusalKey;
    std::vector<Platform::FormatArgument> RefusalArguments;
    /// Neither a menu nor a tooltip: there is nothing the request could show.
    bool Nothing = false;

    bool Opens() const { return RefusalKey.empty() && !Nothing; }
};

class CGoToHandlerContracts final : public CGoToHandlerBase {
public:
    CGoToHandlerContracts(CGoToController& controller, CContractsMenu& menu, CPlayerDataContractsManager& contracts,
                          CPlayerDataProgressManager& progress);
    ~CGoToHandlerContracts() override;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

    /// Decides the request's way; a request without a contract type learns it from the contract it names, or is a
    /// VIP one when it names a reward.
    static SGoToContractsPlan Plan(CGoToContracts& request, const CPlayerDataContractsManager& contracts,
                                   const CPlayerDataProgressManager& progress);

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
