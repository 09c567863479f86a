/*
 * Fills the missing-material menu and carries out what its buttons offer. SetMenuData stores the
 * material and amount, classes the item, then runs the painters, which also leave behind the
 * price, the affordability flag and the target building that the click handlers later use. While
 * the menu is open, stock and hard currency events rerun the amount and price painters, so payment
 * works from current values. The go-to button moves within the current scene where it can, and
 * otherwise kills the menus, runs the caller's callback once and loads the other game mode.
 * Construct has to run before the rest, because its managers are used unchecked.
 */
#include "game/production/ui/CNeedMoreResourcesMenu.h"

#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/ICityIndustrialZone.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/core/ui/IWorldMap.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticGame;
using ServerData::ECurrency;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CNeedMoreResourcesMenu)

namespace {

using OrvelEngine::TextOrEmpty;

// Falls back to an empty string when the library holds no translation, so callers can pass the
// result straight to a text or a tooltip argument.
std::string MaterialName(EMaterialId material) {
    return CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::MaterialName, material)
        .value_or(std::string());
}

}  // namespace

// --- the global manager's operation, which the menu registers

namespace {

// The lambda captures material, amount and callback by value, so they stay valid even if the menu
// is handed over after this function has returned.
void OpenNeedMoreResources(CMenuManagerGlobal& menus, EMaterialId material, int missingAmount,
                           Action onMoveToOtherScene) {
    menus.OpenMenu<CNeedMoreResourcesMenu>(
        int(EGlobalMenuId::NeedMoreResources),
        Unowned([material, missingAmount, onMoveToOtherScene](CNeedMoreResourcesMenu* menu) {
            // A null menu is skipped, and the request then has no effect.
            if (menu)
                menu->SetMenuData(material, missingAmount, onMoveToOtherScene);
        }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenNeedMoreResources, OpenNeedMoreResources)

// --- the menu

void CNeedMoreResourcesMenu::Construct(CPlayerDataCurrencyManager& currencyManager, CGameModeManager& gameModeManager,
                                       CPlayerDataMaterialsManager& materialsManager,
                                       CPlayerDataProgressManager& progressManager,
                                       CMenuManagerGlobal& menuManagerGlobal, CGoToController* goToController,
                                       CPlayerDataFactoriesManager* factoriesManager,
                                       CPlayerDataDispatchersManager* dispatchersManager,
                                       CPlayerDataLeagueManager* leagueManager) {
    // The managers taken by reference are used without checks throughout. The ones taken as
    // pointers from goToController on may be null, so each use of them has to be guarded.
    currencies = &currencyManager;
    modes = &gameModeManager;
    materials = &materialsManager;
    progress = &progressManager;
    menus = &menuManagerGlobal;
    goTo = goToController;
    factories = factoriesManager;
    dispatchers = dispatchersManager;
    league = leagueManager;
}

// Hooks the buttons up once; what they do depends on the fields that SetMenuData fills later. Each
// widget is optional, so a layout without one of them loses just that action.
OrvelEngine::CMenuBase& CNeedMoreResourcesMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (closeButton)
        closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    if (goToButton)
        goToButton->Clicked.Add(this, &CNeedMoreResourcesMenu::OnGoToButtonClick);
    if (payWithHcButton)
        payWithHcButton->Clicked.Add(this, &CNeedMoreResourcesMenu::DoPayWithHc);
    if (specialButton)
        specialButton->Clicked.Add(this, &CNeedMoreResourcesMenu::JumpToShopAndShowSpecialItemBox);
    if (specialItemsButton)
        specialItemsButton->Clicked.Add(this, &CNeedMoreResourcesMenu::GoToSpecialItemSource);
    if (specialButtonMi)
        specialButtonMi->Init();
    // The handler is registered here rather than on opening, so a go-to request can be what opens
    // the menu for the first time.
    if (goTo)
        goTo->AddHandler<CGotoMissingMaterial>(std::make_unique<CGoToHandlerMissingMaterial>(*goTo, *menus));
    return CMenuQuentaBase::Init(owner);
}

// Listeners of the jump event are dropped before the base tears the menu down, so none stays
// attached to a menu that is going away.
void CNeedMoreResourcesMenu::OnDestroy() {
    OnJumpToFactoryClicked.RemoveAllListeners();
    CMenuQuentaBase::OnDestroy();
}

// Escape is refused up to and including the TrainClaimed step and works from the next state on.
// The comparison relies on the numeric order of ETutorialState.
bool CNeedMoreResourcesMenu::CanBeClosedByEscape() const {
    return CMenuQuentaBase::CanBeClosedByEscape() &&
           int(progress->TutorialState()) > int(ServerData::ETutorialState::TrainClaimed);
}

// Everything the menu shows derives from this call. The item flags must be set before the painters
// run, since the shop, source and building painters all branch on them.
void CNeedMoreResourcesMenu::SetMenuData(EMaterialId material, int amount, Action onMove) {
    missingMaterial = material;
    // A negative amount becomes 0, which DoPayWithHc treats as nothing left to buy.
    missingMaterialAmount = std::max(amount, 0);
    // Replaces the callback of an earlier opening, so one that was never run cannot fire for the
    // new material.
    onMoveToOtherScene = std::move(onMove);
    const auto& table = CConfigStatic::Materials();
    // A material missing from the table counts as neither special nor evolution item, and the
    // table is not asked to class it.
    const bool known = table.GetMaterial(material) != nullptr;
    isSpecialItem = known && table.IsMaterialSpecialItem(material);
    // Special wins over evolution, so the two flags are never both true and later branches may
    // test them in either order.
    isEvolutionItem = known && !isSpecialItem && table.IsMaterialEvolutionItem(material);
    if (titleText)
        titleText->SetText(
            TextOrEmpty(isSpecialItem ? "NeedMoreResources.TitleSpecialItem" : "NeedMoreResources.Title", {}));
    SetMissingMaterial();
    SetPayWithHcButton();
    SetShopButton();
    SetGoToBuildingButton();
    SetSpecialItemsSourceButton();
}

// Tests the flag first, so a material listed among the lowest tiers still has to be classed as an
// evolution item by SetMenuData.
bool CNeedMoreResourcesMenu::IsLowestTierEvolutionItem() const {
    return isEvolutionItem &&
           std::ranges::count(ServerData::CConfigStaticMergingBase::LowestTierOfEvolutionItems, missingMaterial) > 0;
}

// Special items get the button unconditionally; an evolution item needs a league manager, a last
// seen level of at least 68 and a place in the league shop. Other materials hide it.
void CNeedMoreResourcesMenu::SetShopButton() {
    const bool inLeagueShop =
        isEvolutionItem && league && progress->LastSeenLevel() > 67 && league->IsEvolutionItemInShop(missingMaterial);
    const bool shown = isSpecialItem || inLeagueShop;
    if (specialButton)
        specialButton->Owner().SetActive(shown);
    if (!shown)
        return;
    // The box of special items is paid with keys; the league shop's item with its own price. No offer, no purchase.
    std::optional<ServerData::SCurrency> offer;
    // The else branch is reached only when inLeagueShop is true, which already proves that league
    // is not null; loosening the condition for showing the button would need a new check here.
    if (isSpecialItem) {
        if (const auto* box = CConfigStatic::StoreSortiment().GetProduct<ServerData::CProductInternalStore>(
                ServerData::EProductId::SpecialItemBoxKeys))
            offer = box->price;
    } else if (const auto* item = league->GetShopItem(missingMaterial, false)) {
        offer = item->Price;
    }
    // Without an offer the image is 0, the same as for an offer that the player cannot pay.
    if (specialButtonMi)
        specialButtonMi->SetImage(offer && currencies->HaveCurrency(*offer) ? 1 : 0);
    if (specialButtonText)
        specialButtonText->SetText(TextOrEmpty(
            isSpecialItem ? "NeedMoreResources.SpecialButton" : "NeedMoreResources.SpecialButton.LeagueShop", {}));
}

// Shown for special items and for lowest-tier evolution items. The label repeats the choice that
// GoToSpecialItemSource makes on the click, so the two conditions have to change together.
void CNeedMoreResourcesMenu::SetSpecialItemsSourceButton() {
    const bool shown = isSpecialItem || IsLowestTierEvolutionItem();
    if (specialItemsButton)
        specialItemsButton->Owner().SetActive(shown);
    if (!shown || !specialItemsButtonText)
        return;
    // An unknown material yields type None, which leads to the VIP contracts label.
    const auto* config = CConfigStatic::Materials().GetMaterial(missingMaterial);
    const ServerData::ESpecialItemType type = config ? config->SpecialItemType : ServerData::ESpecialItemType::None;
    const bool fromHyperloop = isSpecialItem && (type == ServerData::ESpecialItemType::WarehouseIncreaseItem ||
                                                 type == ServerData::ESpecialItemType::CityExpansionsItem);
    specialItemsButtonText->SetText(
        TextOrEmpty(fromHyperloop ? "Generic.Hyperloop" : "NeedMoreResources.VipContracts", {}));
}

// Shares its button with both kinds of offer: isSpecialItem picks the shop, and what remains is an
// evolution item sold in the league shop. The menu is asked to close even when there is no go-to
// controller.
void CNeedMoreResourcesMenu::JumpToShopAndShowSpecialItemBox() {
    QueuCloseThisMenu();
    if (!goTo)
        return;
    if (isSpecialItem) {
        goTo->DoAction(std::make_shared<CGoToShop>(
            CGoToShop().SetGoToSpecial(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::SpecialItemBox)));
        return;
    }
    goTo->DoAction(std::make_shared<CGoToLeague>(missingMaterial));
}

// The type is worked out again from missingMaterial rather than kept from the painter, and is also
// passed on so that the contracts can pulse the matching item.
void CNeedMoreResourcesMenu::GoToSpecialItemSource() {
    const auto* config = CConfigStatic::Materials().GetMaterial(missingMaterial);
    const ServerData::ESpecialItemType type = config ? config->SpecialItemType : ServerData::ESpecialItemType::None;
    QueuCloseThisMenu();
    if (!goTo)
        return;
    // Warehouse and expansion items come with the hyperloop's trains, the others with VIP contracts.
    if (isSpecialItem && (type == ServerData::ESpecialItemType::WarehouseIncreaseItem ||
                          type == ServerData::ESpecialItemType::CityExpansionsItem))
        goTo->DoAction(
            std::make_shared<CGoToBuilding>(CGoToBuilding().SetGoToSpecial(CGoToBuilding::EBuildingFlag::Hyperloop)));
    else
        goTo->DoAction(
            std::make_shared<CGoToContracts>(CGoToContracts(ServerData::EContractType::Vip).SetPulseSpecific(type)));
}

// Runs on opening and again on each stock change of this material. If the resources or the
// material's config are absent, the icon keeps its previous sprite while name and amount are still
// updated.
void CNeedMoreResourcesMenu::SetMissingMaterial() {
    if (materialIcon)
        if (const CResources* resources = CResources::Instance())
            if (const auto config = resources->Materials().GetConfig(missingMaterial))
                materialIcon->SetSprite(CImageData::GetBestImage(config->MaterialImage(), EImageSize::L_or_Xl));
    if (resourcesNameText)
        resourcesNameText->SetText(MaterialName(missingMaterial));
    if (resourcesAmountText)
        resourcesAmountText->SetText(std::to_string(missingMaterialAmount));
}

// Refreshes price and hasEnoughHc as well as the look, which is why DoPayWithHc calls it before
// deciding anything.
void CNeedMoreResourcesMenu::SetPayWithHcButton() {
    const bool shown = progress->Level() >= CConfigStaticGame::ShowPaymentWithHcForMissingMaterialAfterLevel;
    if (payWithHcButton)
        payWithHcButton->Owner().SetActive(shown);
    // Worked out even when the button is hidden, and before the early return for a missing text,
    // so Price() and the payment never depend on the layout.
    price = CConfigStatic::Materials().MissingMaterialPrice(missingMaterial, missingMaterialAmount);
    hasEnoughHc = currencies->HaveCurrency({ECurrency::HardCurrency, price});
    if (!hcValueText)
        return;
    hcValueText->SetText(std::to_string(price));
    hcPriceLook.Show(*hcValueText, !hasEnoughHc, CResources::Instance());
}

RectTransform* CNeedMoreResourcesMenu::GoToFactoryButton() const {
    return goToButton ? &RectTransform::Of(goToButton->Owner()) : nullptr;
}

// Picks the target in order: mail, then evolution items above the lowest tier, then factory or
// world building. DoMoveToBuilding later follows the stored target, so a change of the rules here
// also changes where the click leads.
void CNeedMoreResourcesMenu::SetGoToBuildingButton() {
    // Cleared first, so a material that nothing yields ends with no target and a hidden button
    // instead of the previous material's building.
    targetBuildingData.reset();
    std::string text;
    const auto* factory =
        CConfigStatic::Factories().GetFactory(CConfigStatic::Factories().GetFactoryThatCanMake(missingMaterial));
    const auto* worldBuilding = CConfigStatic::WorldBuildings().GetBuildingByMaterial(missingMaterial);
    const CResources* resources = CResources::Instance();
    if (missingMaterial == EMaterialId::Mail) {
        text = MaterialName(EMaterialId::Mail);
        targetBuildingData = CTargetBuilding{false, EMaterialId::Mail};
    } else if (isEvolutionItem && !IsLowestTierEvolutionItem()) {
        // Made in the workshop from the tier below.
        text = CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CityBuildingName,
                                                       ServerData::ECityBuildingId::Workshop)
                   .value_or(std::string());
        targetBuildingData = CTargetBuilding{false, missingMaterial};
    } else if (factory || worldBuilding) {
        // Open to the player is the building itself, which a story contract unlocks, not merely its region: the
        // steelworks of the first region stays shut long after the story first asks for steel, which the smelter
        // makes meanwhile.
        const bool worldOpen =
            worldBuilding &&
            progress->Level() >= CConfigStatic::Regions().GetRegion(worldBuilding->Region).RequiredPlayerLevel &&
            !materials->IsWorldBuildingLocked(worldBuilding->Id);
        // A finished ticket in the factory outranks an open world building, since the material is
        // there to be collected. Without a factories manager this is false.
        const bool ticketWaits = factories && factories->IsMaterialReady(missingMaterial);
        // For a material that both can make, a locked world building or a ready ticket selects the
        // factory; an open building with no ready ticket selects the world. A material with no
        // factory falls to the world building even while that is locked.
        if (factory && (!worldOpen || ticketWaits)) {
            if (resources)
                if (const auto config = resources->Factories().GetConfig(factory->Id))
                    text = config->LocalizedName().value_or(std::string());
            targetBuildingData = CTargetBuilding{false, missingMaterial};
        } else if (worldBuilding) {
            if (resources)
                if (const auto config = resources->WorldBuildings().GetConfig(worldBuilding->Id))
                    text = config->LocalizedName().value_or(std::string());
            targetBuildingData = CTargetBuilding{true, missingMaterial};
        }
    }
    // Button and stored target go together: no target, no button.
    if (goToButton)
        goToButton->Owner().SetActive(targetBuildingData.has_value());
    if (goToButtonText)
        goToButtonText->SetText(text);
}

void CNeedMoreResourcesMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    // The line stands over every menu, and over this one it would cover the material's name.
    if (CUiSimpleTooltip* const tooltip = CUiSimpleTooltip::Main())
        tooltip->Kill();
}

// Subscribes once the opening has ended. The IsOn check keeps a repeated call from adding the same
// listeners twice, which would subtract each stock change twice.
void CNeedMoreResourcesMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    if (!listening.IsOn()) {
        listening.Add(materials->OnMaterialChanged, this, &CNeedMoreResourcesMenu::CheckMaterialValue);
        listening.Add(currencies->OnChangeSpecificOf(ECurrency::HardCurrency), this,
                      [this](int, CParticleSource) { CheckHcValue(); });
    }
}

// Listening ends as the closing starts, so changes that arrive during the closing no longer
// repaint the menu; the next MenuOpenEnd can subscribe afresh.
void CNeedMoreResourcesMenu::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    listening.Stop();
}

// change.Amount is a signed difference, not the new stock. With 5 missing, a gain of 3 leaves 2, a
// loss of 2 then gives 4, and a gain of 10 stops at 0.
void CNeedMoreResourcesMenu::CheckMaterialValue(const CPlayerDataMaterialsManager::CMaterialChangeData& change) {
    if (change.Id != missingMaterial)
        return;
    // The amount and its price move together, so that a purchase pays for what the menu shows.
    missingMaterialAmount = MissingAfterChange(missingMaterialAmount, change.Amount);
    SetMissingMaterial();
    SetPayWithHcButton();
}

// A change of the balance leaves the missing amount alone, but can flip hasEnoughHc and the look
// of the price.
void CNeedMoreResourcesMenu::CheckHcValue() {
    SetPayWithHcButton();
}

// Ends in one of three ways: nothing missing closes the menu, too little currency opens the
// exchange, and otherwise the purchase is requested.
void CNeedMoreResourcesMenu::DoPayWithHc() {
    SetPayWithHcButton();
    // Reached when the stock grew enough while the menu was open; it closes without charging
    // anything.
    if (missingMaterialAmount <= 0) {
        QueuCloseThisMenu();
        return;
    }
    // This menu is not closed here, so the player can return to it, and the currency listener
    // updates the price look after a top-up.
    if (!hasEnoughHc) {
        menus->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, price, true);
        return;
    }
    // The icon and the button serve as particle sources; a layout without them passes default ones
    // and the purchase still goes ahead.
    const CParticleSource icon =
        materialIcon ? CParticleSource(RectTransform::Of(materialIcon->Owner())) : CParticleSource();
    const CParticleSource button =
        payWithHcButton ? CParticleSource(RectTransform::Of(payWithHcButton->Owner())) : CParticleSource();
    // The sound and the closing depend on EverythingOk. With any other result the menu stays open.
    if (materials->RequestBuyMaterialForHc(missingMaterial, missingMaterialAmount, icon, false, button) ==
        EMaterialsErrorState::EverythingOk) {
        if (!CBaseGame::IsNull())
            CBaseGame::Instance()->AudioController().PlayClipOnShopExchange();
        QueuCloseThisMenu();
    }
}

// The flag drops a second click that arrives while the move is still running. The move comes
// before the closing, because it reads the target and material held by this menu.
void CNeedMoreResourcesMenu::OnGoToButtonClick() {
    if (isProcessingAction)
        return;
    isProcessingAction = true;
    DoMoveToBuilding();
    QueuCloseThisMenu();
    isProcessingAction = false;
}

// The callback is emptied before it is called, so it runs at most once per SetMenuData, even if it
// leads back here.
void CNeedMoreResourcesMenu::RunOnMoveToOtherScene() {
    if (Action action = std::exchange(onMoveToOtherScene, nullptr))
        action();
}

// Checks the special destinations first; each of them returns before the jump event, which is
// therefore raised just for the factory and world building paths.
void CNeedMoreResourcesMenu::DoMoveToBuilding() {
    if (!targetBuildingData)
        return;
    // The workshop is opened on the item one tier below, the one that the missing item is made
    // from.
    if (isEvolutionItem) {
        if (goTo)
            goTo->DoAction(std::make_shared<CGoToBuilding>(CGoToBuilding().SetGoToWorkshop(
                ServerData::CConfigStaticMergingBase::GetEvolutionItemOneTierLower(missingMaterial))));
        return;
    }
    if (targetBuildingData->GeneratedMaterial == EMaterialId::Mail) {
        // Mail comes from the city's buildings, never from a factory.
        if (goTo)
            goTo->DoAction(std::make_shared<CGoToBuilding>(
                CGoToBuilding().SetGoToSpecial(CGoToBuilding::EBuildingFlag::BuildingWithMail)));
        return;
    }
    // Once the tutorial is done, a vehicle already assigned to this material takes precedence over
    // the building, and the dispatchers are shown instead.
    if (progress->TutorialState() == ServerData::ETutorialState::Done && dispatchers && goTo &&
        dispatchers->IsAnyVehicleGoingForMaterial(missingMaterial, true)) {
        goTo->DoAction(std::make_shared<CGoToDispatchers>(missingMaterial));
        return;
    }
    // Raised before the move, so listeners hear of it even when MoveToCityFactory then answers
    // with a tooltip and goes nowhere.
    OnJumpToFactoryClicked.Invoke();
    if (targetBuildingData->IsWorldBuilding)
        MoveToWorldBuilding();
    else
        MoveToCityFactory();
}

// Within the world mode an active region is reached by moving the view; an inactive region, or any
// other mode, needs a load of the world mode.
void CNeedMoreResourcesMenu::MoveToWorldBuilding() {
    const EGameMode mode = modes->ActiveGameMode();
    if (mode == EGameMode::World) {
        auto* world = modes->TryGetGameModeController<CGameModeControllerWorld>(EGameMode::World);
        const auto* building = CConfigStatic::WorldBuildings().GetBuildingByMaterial(missingMaterial);
        if (world && building && world->WorldMap() && !world->WorldMap()->IsRegionActive(building->Region)) {
            // The callback and missingMaterial are read after the menus are killed, so this relies
            // on KillAllMenus leaving this object alive.
            menus->KillAllMenus();
            RunOnMoveToOtherScene();
            auto data = std::make_shared<CGameModeDataWorld>();
            data->SetRegion(building->Region).SetMaterial(missingMaterial);
            modes->LoadGameMode(EGameMode::World, std::move(data));
            return;
        }
        // No scene is left on this path, so onMoveToOtherScene is not run and the caller's state
        // stays as it was.
        if (world && world->JumpToWorld())
            world->JumpToWorld()->MoveToBuilding(missingMaterial);
        return;
    }
    // Left open, a city menu such as the factory menu whose requirement led here would wait for the player's return,
    // over the HUD, with the stock of the day it was left.
    if (mode == EGameMode::City)
        if (auto* city = modes->TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
            city->MenuManagerCity().KillAllMenus();
    menus->KillAllMenus();
    RunOnMoveToOtherScene();
    auto data = std::make_shared<CGameModeDataWorld>();
    data->SetMaterial(missingMaterial);
    modes->LoadGameMode(EGameMode::World, std::move(data));
}

// Turns the player away with a tooltip for an unfinished tutorial, a locked factory or a locked
// recipe, in that order, before going anywhere.
void CNeedMoreResourcesMenu::MoveToCityFactory() {
    if (progress->TutorialState() != ServerData::ETutorialState::Done) {
        CUiSimpleTooltip::ShowMain("Generic.TutorialNotComplete");
        return;
    }
    const auto& table = CConfigStatic::Factories();
    const auto* factory = table.GetFactory(table.GetFactoryThatCanMake(missingMaterial));
    // With a factory unlocked at level 20 and a recipe at 25, a player at 15 reads the factory's
    // name and 20, and one at 22 reads the material's name and 25.
    if (factory && progress->Level() < factory->UnlockLevel) {
        const FormatArgument arguments[] = {
            CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::FactoryName, factory->Id)
                .value_or(std::string()),
            factory->UnlockLevel};
        CUiSimpleTooltip::ShowMain("Factory.UnlocksAt", arguments);
        return;
    }
    const auto* recipe = factory ? factory->GetFactoryMaterial(missingMaterial) : nullptr;
    if (recipe && progress->Level() < recipe->UnlockLevel()) {
        const FormatArgument arguments[] = {MaterialName(missingMaterial), recipe->UnlockLevel()};
        CUiSimpleTooltip::ShowMain("Factory.UnlocksAt", arguments);
        return;
    }
    // Without a factory both level checks are skipped and the id is None.
    const ServerData::EFactoryBuildingId factoryId = factory ? factory->Id : ServerData::EFactoryBuildingId::None;
    if (modes->ActiveGameMode() == EGameMode::City) {
        auto* city = modes->TryGetGameModeController<CGameModeControllerCity>(EGameMode::City);
        if (!city)
            return;
        // An open factories menu is switched to the right factory and material in place, with no
        // walk through the city.
        if (city->MenuManagerCity().IsMenuActive(int(ECityMenuId::Factories))) {
            city->MenuManagerCity().Open<SOpenFactoryMenuHighlighting>(factoryId, missingMaterial);
            return;
        }
        // The walk closes this menu while it holds the input, so the city's zone runs it rather than this menu.
        if (ICityIndustrialZone* const zone = city->IndustrialZoneController())
            zone->GoToFactory(factoryId, missingMaterial);
        return;
    }
    // From any mode but the city the material alone is handed over, without factoryId, for the
    // loaded city to act on.
    menus->KillAllMenus();
    RunOnMoveToOtherScene();
    auto data = std::make_shared<CGameModeDataCity>();
    data->SetFactoryMaterial(missingMaterial);
    modes->LoadGameMode(EGameMode::City, std::move(data));
}

// --- the go-to handler

void CGoToHandlerMissingMaterial::ProcessAction(std::shared_ptr<const IGoToData> data,
                                                Callback<EGoToActionSpecialResult> done) {
    // The base receives the completion callback first, so that InvokeOnCompleteAction below has it
    // to call. data is passed as a copy of the shared pointer and stays usable here.
    CGoToHandlerBase::ProcessAction(data, std::move(done));
    const auto* request = dynamic_cast<const CGotoMissingMaterial*>(data.get());
    // Data of another type opens nothing, yet completion is still reported. It is reported right
    // after the opening call, without waiting for the player to close the menu.
    if (request)
        menuManagerGlobal->OpenNeedMoreResources(request->Material, request->Amount);
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
