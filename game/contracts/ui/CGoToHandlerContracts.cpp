#include "game/contracts/ui/CGoToHandlerContracts.h"

#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenu.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/base/CUiSimpleTooltip.h"
#include "game/ui/tutorial/CGoToController.h"

#include <fmt/format.h>

namespace Brinmoor {

using OrvelEngine::EMenuState;
using ServerData::EContractType;
using Flag = CGoToContracts::ESpecialFlag;
using Target = CContractsMenuTabContentPoolHandler::EPointAtTarget;

namespace {

constexpr std::array nonStoryTypes{EContractType::Casual, EContractType::Vip, EContractType::League};

}  // namespace

CGoToHandlerContracts::CGoToHandlerContracts(CGoToController& controller, CContractsMenu& menu,
                                             CPlayerDataContractsManager& contractsManager,
                                             CPlayerDataProgressManager& progressManager)
    : CGoToHandlerBase(controller), contractsMenu(&menu), contracts(&contractsManager), progress(&progressManager) {
    openListener = Platform::Unowned([flag = showRequiredXp, levels = progress] {
        if (!std::exchange(*flag, false))
            return;
        const Platform::FormatArgument xp[] = {levels->GetRemainingXpForNextLevel()};
        CUiSimpleTooltip::ShowMain("GoTo.RequiredXp", xp);
    });
    contractsMenu->OnMenuOpenEnd.AddListener(openListener);
}

CGoToHandlerContracts::~CGoToHandlerContracts() {
    contractsMenu->OnMenuOpenEnd.RemoveListener(openListener);
}

void CGoToHandlerContracts::Refuse(std::string_view key, std::span<const Platform::FormatArgument> arguments) {
    CUiSimpleTooltip::ShowMain(key, arguments);
    InvokeOnCompleteAction(EGoToActionSpecialResult::SimpleTooltipShow);
}

void CGoToHandlerContracts::ProcessAction(std::shared_ptr<const IGoToData> data,
                                          Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* given = dynamic_cast<const CGoToContracts*>(data.get());
    if (!given) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    CGoToContracts request = *given;
    if (request.Has(Flag::ShowXpRequiredForNextLevel))
        *showRequiredXp = true;

    // The one contract, or the contracts of one reward, that the request names.
    if (request.ContractId && !request.ContractId->empty()) {
        if (request.ContractType == EContractType::None)
            if (const CContractDecoratorPtr held = contracts->GetContract(*request.ContractId, true))
                request.ContractType = held->Contract->Type;
        contractsMenu->DoPulseContract(*request.ContractId, request.ContractType);
    } else if (request.ItemType != ServerData::ESpecialItemType::None) {
        if (request.ContractType == EContractType::None)
            request.ContractType = EContractType::Vip;
        contractsMenu->PointAtContracts(request.ContractType, request.ItemType);
    } else if (request.Has(Flag::PulseSpecific)) {
        Refuse("ContractsMenu.Item.ComingSoon.Info");
        return;
    }

    EContractType type = request.ContractType;
    if (request.Has(Flag::PulseDiscard)) {
        const auto found = std::ranges::find_if(nonStoryTypes, [this](EContractType each) {
            return contracts->IsAnyContractOfTypeReadyToBeDiscarded(each);
        });
        if (found == nonStoryTypes.end()) {
            Refuse("ContractsMenu.Discard");
            return;
        }
        type = *found;
        contractsMenu->DoPulseDiscard(type);
    } else if (request.Has(Flag::PulseActivateContract)) {
        const auto found = std::ranges::find_if(nonStoryTypes, [this](EContractType each) {
            return contracts->IsAnyContractOfTypeReadyForActivation(each);
        });
        if (found == nonStoryTypes.end()) {
            InvokeOnCompleteAction(EGoToActionSpecialResult::None);
            return;
        }
        type = *found;
    } else if (request.Has(Flag::CompleteAnyContract)) {
        if (contracts->IsAnyStoryContractUnlocked()) {
            type = EContractType::Story;
        } else {
            const auto found = std::ranges::find_if(
                nonStoryTypes, [this](EContractType each) { return contracts->GetContractsByTypeCount(each) > 0; });
            if (found == nonStoryTypes.end()) {
                Refuse("ContractsMenu.NoContractsToComplete");
                return;
            }
            type = *found;
        }
    } else if (request.Region != ServerData::ERegion::None && type == EContractType::Casual &&
               !contracts->IsContractOfTypeByRegionAvailable(type, request.Region)) {
        const ServerData::ERegion highest = progress->HighestUnlockedRegion();
        const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
        const std::string name =
            translation ? translation->GetText(fmt::format("Region.{}.Name", int(highest))).value_or(std::string())
                        : std::string();
        const Platform::FormatArgument arguments[] = {int(highest), name};
        Refuse("GoTo.Contracts.CasualActualRegion", arguments);
        return;
    }

    CMenuManagerGlobal& menus = goToController->MenuManagerGlobal();
    const bool alreadyOpen = contractsMenu->IsActive();
    if (!alreadyOpen) {
        menus.CloseAllMenus();
        CGameModeManager& modes = goToController->GameModeManager();
        if (modes.ActiveGameMode() == EGameMode::City)
            if (auto* city = modes.TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
                city->MenuManagerCity().CloseAllMenus();
    }
    menus.OpenContractsMenu(type, contractsMenu->MenuState() != EMenuState::Opened);
    if (!request.Has(Flag::PulseDiscard) && !request.Has(Flag::PulseSpecific))
        contractsMenu->PointAtContracts(type, Target::GoTo, request.Region);
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
