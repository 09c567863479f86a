/*
 * Turns a go-to request into a plan and then carries it out. ProcessAction copies the request,
 * lets Plan pick a tab, a refusal or nothing, and on that result shows a tooltip, ends quietly or
 * opens the contracts menu. Plan is static and touches neither menu nor tooltip, but it may fill
 * in the contract type of the copy, which ProcessAction reads afterwards. Each way through
 * ProcessAction ends in one completion call, made directly or through Refuse. The experience
 * tooltip takes a separate path: a shared flag set here is read by a listener when the menu has
 * finished opening.
 */
#include "game/contracts/ui/CGoToHandlerContracts.h"

#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/ui/CContractsMenu.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CGoToController.h"

#include <fmt/format.h>

namespace Brinmoor {

using OrvelEngine::EMenuState;
using ServerData::EContractType;
using Flag = CGoToContracts::ESpecialFlag;
using Target = CContractsMenuTabContentPoolHandler::EPointAtTarget;

namespace {

// The order is the priority of the searches in Plan: when both a VIP and a league contract
// qualify, the VIP tab wins.
constexpr std::array nonStoryTypes{EContractType::Casual, EContractType::Vip, EContractType::League};

}  // namespace

CGoToHandlerContracts::CGoToHandlerContracts(CGoToController& controller, CContractsMenu& menu,
                                             CPlayerDataContractsManager& contractsManager,
                                             CPlayerDataProgressManager& progressManager)
    : CGoToHandlerBase(controller), contractsMenu(&menu), contracts(&contractsManager), progress(&progressManager) {
    // The listener holds the shared flag and the progress manager, not the handler itself. It has
    // no owner, so the destructor has to take it off by this stored handle.
    openListener = Platform::Unowned([flag = showRequiredXp, levels = progress] {
        // Cleared as it is read, so one request gives one tooltip and ordinary openings of the
        // menu show none.
        if (!std::exchange(*flag, false))
            return;
        const Platform::FormatArgument xp[] = {levels->GetRemainingXpForNextLevel()};
        CUiSimpleTooltip::ShowMain("GoTo.RequiredXp", xp);
    });
    contractsMenu->OnMenuOpenEnd.AddListener(openListener);
}

CGoToHandlerContracts::~CGoToHandlerContracts() {
    // Uses the menu once more, so the menu must outlive this handler.
    contractsMenu->OnMenuOpenEnd.RemoveListener(openListener);
}

void CGoToHandlerContracts::Refuse(std::string_view key, std::span<const Platform::FormatArgument> arguments) {
    CUiSimpleTooltip::ShowMain(key, arguments);
    InvokeOnCompleteAction(EGoToActionSpecialResult::SimpleTooltipShow);
}

// The first branch that applies decides: with both PulseDiscard and CompleteAnyContract set, only
// the discard search runs. The contract type is written back into `request`, so callers must pass
// a copy they own.
SGoToContractsPlan CGoToHandlerContracts::Plan(CGoToContracts& request, const CPlayerDataContractsManager& contracts,
                                               const CPlayerDataProgressManager& progress) {
    const auto refuse = [](std::string key, std::vector<Platform::FormatArgument> arguments = {}) {
        return SGoToContractsPlan{.RefusalKey = std::move(key), .RefusalArguments = std::move(arguments)};
    };
    // None stands for "no type passed the test"; the branches below turn it into a refusal or into
    // nothing.
    const auto firstOf = [](auto&& test) {
        const auto found = std::ranges::find_if(nonStoryTypes, test);
        return found == nonStoryTypes.end() ? EContractType::None : *found;
    };

    // The one contract, or the contracts of one reward, that the request names.
    if (request.ContractId && !request.ContractId->empty()) {
        // A type given by the request is kept. If the lookup finds no contract, the type stays
        // None, and so does the tab unless a flag below picks one.
        if (request.ContractType == EContractType::None)
            if (const CContractDecoratorPtr held = contracts.GetContract(*request.ContractId, true))
                request.ContractType = held->Contract->Type;
    } else if (request.ItemType != ServerData::ESpecialItemType::None) {
        if (request.ContractType == EContractType::None)
            request.ContractType = EContractType::Vip;
    } else if (request.Has(Flag::PulseSpecific)) {
        // With neither a contract nor a reward named, there is nothing specific to pulse.
        return refuse("ContractsMenu.Item.ComingSoon.Info");
    }

    if (request.Has(Flag::PulseDiscard)) {
        // The request's own type plays no part here: a league request still leads to the casual
        // tab if a casual contract can be discarded.
        const EContractType type =
            firstOf([&](EContractType each) { return contracts.IsAnyContractOfTypeReadyToBeDiscarded(each); });
        return type == EContractType::None ? refuse("ContractsMenu.Discard") : SGoToContractsPlan{.Tab = type};
    }
    if (request.Has(Flag::PulseActivateContract)) {
        const EContractType type =
            firstOf([&](EContractType each) { return contracts.IsAnyContractOfTypeReadyForActivation(each); });
        // Unlike the discard search, an empty result here is silent: no tooltip and no menu.
        return type == EContractType::None ? SGoToContractsPlan{.Nothing = true} : SGoToContractsPlan{.Tab = type};
    }
    if (request.Has(Flag::CompleteAnyContract)) {
        // An unlocked story contract comes before the other types, however many of those the
        // player holds.
        if (contracts.IsAnyStoryContractUnlocked())
            return {.Tab = EContractType::Story};
        const EContractType type =
            firstOf([&](EContractType each) { return contracts.GetContractsByTypeCount(each) > 0; });
        return type == EContractType::None ? refuse("ContractsMenu.NoContractsToComplete")
                                           : SGoToContractsPlan{.Tab = type};
    }
    if (request.Region != ServerData::ERegion::None && request.ContractType == EContractType::Casual &&
        !contracts.IsContractOfTypeByRegionAvailable(request.ContractType, request.Region)) {
        // The tooltip names the highest unlocked region by number and by name. For a region of
        // value 3 the name is looked up under "Region.3.Name"; without a translation it is an
        // empty string.
        const ServerData::ERegion highest = progress.HighestUnlockedRegion();
        const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
        std::string name =
            translation ? translation->GetText(fmt::format("Region.{}.Name", int(highest))).value_or(std::string())
                        : std::string();
        return refuse("GoTo.Contracts.CasualActualRegion", {int(highest), std::move(name)});
    }
    return {.Tab = request.ContractType};
}

void CGoToHandlerContracts::ProcessAction(std::shared_ptr<const IGoToData> data,
                                          Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* given = dynamic_cast<const CGoToContracts*>(data.get());
    if (!given) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    // The shared data is const and Plan writes to its argument, hence the copy.
    CGoToContracts request = *given;
    if (request.Has(Flag::ShowXpRequiredForNextLevel))
        *showRequiredXp = true;
    const SGoToContractsPlan plan = Plan(request, *contracts, *progress);

    // Must follow Plan, which may have just settled the contract type passed on here. A named
    // contract takes precedence over a reward.
    if (request.ContractId && !request.ContractId->empty())
        contractsMenu->DoPulseContract(*request.ContractId, request.ContractType);
    else if (request.ItemType != ServerData::ESpecialItemType::None)
        contractsMenu->PointAtContracts(request.ContractType, request.ItemType);
    if (!plan.RefusalKey.empty()) {
        Refuse(plan.RefusalKey, plan.RefusalArguments);
        return;
    }
    if (plan.Nothing) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    // Takes the plan's tab and not the request's type, since Plan chose the tab that has something
    // to discard. It is never None here, because an empty search was refused above.
    if (request.Has(Flag::PulseDiscard))
        contractsMenu->DoPulseDiscard(plan.Tab);

    CMenuManagerGlobal& menus = goToController->MenuManagerGlobal();
    // Other menus are closed only if the contracts menu is not active yet. The city keeps its
    // menus in a manager of its own, which is closed separately and only in city mode.
    if (!contractsMenu->IsActive()) {
        menus.CloseAllMenus();
        CGameModeManager& modes = goToController->GameModeManager();
        if (modes.ActiveGameMode() == EGameMode::City)
            if (auto* city = modes.TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
                city->MenuManagerCity().CloseAllMenus();
    }
    menus.OpenContractsMenu(plan.Tab, contractsMenu->MenuState() != EMenuState::Opened);
    // The two pulse flags have already given the menu its target. A request that names a contract
    // without PulseSpecific gets both the pulse above and this pointer.
    if (!request.Has(Flag::PulseDiscard) && !request.Has(Flag::PulseSpecific))
        contractsMenu->PointAtContracts(plan.Tab, Target::GoTo, request.Region);
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
