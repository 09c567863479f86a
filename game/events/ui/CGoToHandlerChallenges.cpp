/*
 * Takes the player from a challenge to the place where it can be done. ProcessAction unpacks the
 * request and asks Plan for a way, then carries that way out; Plan itself opens and changes
 * nothing. Most challenges become another go-to request, looked up in RequestFor and handed back
 * to the controller, while the lucky wheel, the pass and refusals have branches of their own. The
 * choice is thus kept apart from the menus and the game mode that it affects.
 */
#include "game/events/ui/CGoToHandlerChallenges.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/ui/effects/CPulseController.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

namespace Brinmoor {

using ServerData::EChallengeId;
using ServerData::EContractType;
using EWay = SGoToChallengesPlan::EWay;

namespace {

// The request is held under its concrete type, so a handler can get it back with dynamic_cast, as
// ProcessAction does. The result points to const, so every flag must be set before the request
// comes here.
template <class T>
std::shared_ptr<const IGoToData> Make(T request) {
    return std::make_shared<T>(std::move(request));
}

std::shared_ptr<const IGoToData> Shop(EShopMenuTab tab, CGoToShop::ESpecialFlag flag) {
    return Make(CGoToShop().SetGoToSpecial(tab, flag));
}

std::shared_ptr<const IGoToData> Contracts(EContractType type, CGoToContracts::ESpecialFlag flag) {
    CGoToContracts request(type);
    request.SpecialFlag = flag;
    return Make(std::move(request));
}

std::shared_ptr<const IGoToData> Building(CGoToBuilding::EBuildingFlag flag) {
    return Make(CGoToBuilding().SetGoToSpecial(flag));
}

}  // namespace

REGISTER_GOTO_HANDLER(CGoToChallenges, MakeGoToHandler<CGoToHandlerChallenges>)

std::shared_ptr<const IGoToData> CGoToHandlerChallenges::RequestFor(EChallengeId challenge) {
    using Contract = CGoToContracts::ESpecialFlag;
    using BuildingFlag = CGoToBuilding::EBuildingFlag;
    using ShopFlag = CGoToShop::ESpecialFlag;
    // Null means that no request exists for the id, not that the challenge leads nowhere: the
    // lucky wheel ids and ClearHiddenOffer have no case because Plan answers them first. With the
    // default, a new id without a case still compiles and ends as the notImplementedKey refusal.
    switch (challenge) {
    case EChallengeId::CompleteAnyContract: return Contracts(EContractType::Story, Contract::CompleteAnyContract);
    case EChallengeId::UpgradeAnyVehicle: return Make(CGoToVehicle(CGoToVehicle::ESpecialFlag::UpgradeAnyVehicle));
    case EChallengeId::ClaimNewLevel: return Contracts(EContractType::Story, Contract::ShowXpRequiredForNextLevel);
    case EChallengeId::WatchAd: return Make(CGoToAnyAd());
    case EChallengeId::IncreasePopulation:
    case EChallengeId::UpgradeAnyEconomyOrSupportBuilding: return Building(BuildingFlag::EconomyOrSupportWithUpgrade);
    case EChallengeId::CompleteAllDailyChallenges:
    case EChallengeId::CompleteAnyDailyChallenge: return Make(CGoToTransportPass().SetCompleteChallenge());
    case EChallengeId::ClaimNewVehicle:
    case EChallengeId::OpenVehicleCrate: return Shop(EShopMenuTab::Vehicles, ShopFlag::ShowAllVehicleBoxes);
    case EChallengeId::CompleteCasualContract: return Make(CGoToContracts(EContractType::Casual));
    case EChallengeId::ClaimTransportPassReward: return Make(CGoToTransportPass().SetClaimReward(std::nullopt));
    case EChallengeId::ClaimDailyDeal: return Make(CGoToShop().SetGoToShopMenuTab(EShopMenuTab::DailyDeals));
    case EChallengeId::UseAnySpeedup: return Make(CGoToAnySpeedUp());
    case EChallengeId::UpgradeWarehouse: return Make(CGoToWarehouse().SetShowUpgradeMenu(false));
    // The flag tells the two waste targets apart: true here, false for OpenWasteContainer.
    case EChallengeId::RemoveWasteDump: return Make(CGoToWasteObject(true));
    case EChallengeId::ClaimMaterialMail: return Building(BuildingFlag::BuildingWithMail);
    case EChallengeId::ClaimCityHallCoinsReward: return Make(CGoToCityHall(CGoToCityHall::ESpecialFlag::None));
    case EChallengeId::CompleteVipContract: return Make(CGoToContracts(EContractType::Vip));
    case EChallengeId::DispatchHyperloop: return Building(BuildingFlag::Hyperloop);
    case EChallengeId::EvolveVehicle: return Make(CGoToVehicle(CGoToVehicle::ESpecialFlag::EvolveAnyVehicle));
    case EChallengeId::MergeEvolutionItem: return Make(CGoToBuilding().SetGoToWorkshop(ServerData::EMaterialId::None));
    case EChallengeId::DiscardContract: return Contracts(EContractType::Story, Contract::PulseDiscard);
    case EChallengeId::CompleteLeagueContract: return Make(CGoToContracts(EContractType::League));
    case EChallengeId::OpenAnyBoxOfScrews: return Shop(EShopMenuTab::Vehicles, ShopFlag::ShowAnyBoxOfScrews);
    case EChallengeId::OpenWasteContainer: return Make(CGoToWasteObject(false));
    case EChallengeId::SpendSilverKeys:
        // Built without the Shop helper, which returns a finished const request and leaves no way
        // to add SetMustHaveCurrency.
        return Make(
            CGoToShop().SetGoToSpecial(EShopMenuTab::Vehicles, ShopFlag::ShowBasicVehicleBoxes).SetMustHaveCurrency());
    case EChallengeId::GetTwoStarEvolutionItem:
        return Make(CGoToBuilding().SetGoToWorkshop(ServerData::CConfigStatic::Merging().GetItems(1)));
    case EChallengeId::BuyLeagueItem: return Make(CGoToLeague());
    default: return nullptr;
    }
}

// The order of the checks matters: the ids with special ways must be caught before the general
// lookup, where they would come back null and be refused. A null manager is accepted and counts as
// having nothing to offer.
SGoToChallengesPlan CGoToHandlerChallenges::Plan(EChallengeId challenge, const CPlayerDataTransportPassManager* pass,
                                                 const CPlayerDataStoreManager* store,
                                                 const CPlayerDataCityManager* city) {
    // No particular challenge leads to the pass as a whole. When the pass is locked or its manager
    // is null, the refusal carries PassLevel as its argument and asks for the level display to
    // pulse.
    if (challenge == EChallengeId::None) {
        if (pass && pass->TransportPassUnlocked())
            return {.Way = EWay::TransportPass, .Request = Make(CGoToTransportPass().SetCompleteChallenge())};
        return {
            .Way = EWay::Refuse, .RefusalKey = notAvailableKey, .RefusalArguments = {PassLevel}, .PulseLevel = true};
    }
    if (challenge == EChallengeId::SpinWholeLuckyWheel || challenge == EChallengeId::SpinOneLuckyWheel)
        return {.Way = EWay::LuckyWheel};
    if (challenge == EChallengeId::ClearHiddenOffer) {
        // A hidden offer of the shop first, else one of the day's buildings, on the tab of its kind.
        if (store && store->IsAnySpecialOfferNotRevealed())
            return {.Way = EWay::Redirect,
                    .Request = Shop(EShopMenuTab::BestOffer, CGoToShop::ESpecialFlag::ClearHiddenOffer)};
        // Passed to the city's check and read only after it succeeds, to choose the tab.
        ServerData::ECityBuildingType type = ServerData::ECityBuildingType::None;
        if (city && city->IsAnyBuildingOfferNotRevealed(type)) {
            // Economy opens the Economy tab; any other type opens the Support tab.
            const bool economy = type == ServerData::ECityBuildingType::Economy;
            return {.Way = EWay::Redirect,
                    .Request = Make(CGoToBuilding().SetGoToBuildingsMenu(
                        economy ? EBuildingsMenuTab::Economy : EBuildingsMenuTab::Support,
                        ServerData::ECityBuildingId::None, CGoToBuilding::EBuildingFlag::RevealHidden))};
        }
        // Reached when neither the shop nor the city reports a hidden offer, or when both managers
        // are null.
        return {.Way = EWay::Refuse, .RefusalKey = allRevealedKey};
    }
    // For WatchAd this holds a CGoToAnyAd request and the way is Redirect. A Redirect plan thus
    // has a request in every case, and ProcessAction passes it on without a null check.
    if (std::shared_ptr<const IGoToData> request = RequestFor(challenge))
        return {.Way = EWay::Redirect, .Request = std::move(request)};
    return {.Way = EWay::Refuse, .RefusalKey = notImplementedKey};
}

void CGoToHandlerChallenges::ProcessAction(std::shared_ptr<const IGoToData> data,
                                           Platform::Callback<EGoToActionSpecialResult> complete) {
    // The base takes the callback first, since the branches below finish through
    // InvokeOnCompleteAction and complete is moved from here on. data is copied because it is
    // still needed.
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* request = dynamic_cast<const CGoToChallenges*>(data.get());
    // Covers both a null pointer and a request of another type; the action is still completed, so
    // the caller is not left waiting.
    if (!request) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    const SGoToChallengesPlan plan = Plan(request->Id, goToController->TransportPassManager(),
                                          goToController->StoreManager(), goToController->CityManager());
    switch (plan.Way) {
    case EWay::Redirect: BackToGoToController(plan.Request); return;
    case EWay::TransportPass:
        // The pass is a menu of the city.
        if (ActiveGameMode() != EGameMode::City) {
            // The original challenge request goes along, not the plan's pass request, and nothing
            // more is done here: the menus are left alone and the controller is not called on this
            // path.
            SwitchGameMode(EGameMode::City, data);
            return;
        }
        // Global and city menus are closed before the pass request goes back to the controller.
        goToController->MenuManagerGlobal().CloseAllMenus();
        CloseCityMenus();
        BackToGoToController(plan.Request);
        return;
    case EWay::LuckyWheel:
        CloseCityMenus();
        goToController->MenuManagerGlobal().Open<SOpenLuckyWheel>(true);
        // This way hands no request back to the controller, so it completes the action itself.
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    case EWay::Refuse:
        // The pulse is an extra: without a pulse controller it is skipped and the refusal is still
        // given.
        if (plan.PulseLevel)
            if (auto* pulses = goToController->PulseController())
                pulses->Pulse(EPulseTarget::Level);
        Refuse(plan.RefusalKey, plan.RefusalArguments);
        return;
    }
}

}  // namespace Brinmoor
