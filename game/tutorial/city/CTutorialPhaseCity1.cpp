#include "game/tutorial/city/CTutorialPhaseCity1.h"

#include "game/contracts/ui/CContractsMenu.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/scene/CFactoryNameTagManager.h"
#include "game/production/scene/CIndustrialZoneController.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/production/ui/menu/CUiMenuFactoryMaterialsPanel.h"
#include "game/services/model/CAnalytics.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"

#include <algorithm>

namespace Brinmoor {

TUTORIAL_PHASE(CTutorialControllerCity, CTutorialPhaseCity1);
TUTORIAL_STEP(CTutorialPhaseCity1, OpenFactory);
TUTORIAL_STEP(CTutorialPhaseCity1, OpenCompleteMaterialProduction);

using ServerData::EFactoryBuildingId;
using ServerData::ETutorialState;
using Tooltip = CTutorialTextTooltip::STutorialTooltipData;

namespace {

constexpr float hideSeconds = 0.1f;
constexpr float firstContractDelaySeconds = 1.1f;

// Each step's highlight and caption: where the frame grows to, when it comes, and where the caption and its arrow sit
// beside the target.
const Tooltip openFactory{"Tutorial.Arrow.OpenFactory",      true, {90, -170}, {-60, 20}, 30,
                          ETutorialVoice::TooltipOpenFactory};
const Tooltip startProduction{"Tutorial.Arrow.StartFactoryProduction",      true, {130, -230}, {-45, 45}, 0,
                              ETutorialVoice::TooltipStartFactoryProduction};
const Tooltip confirmProduction{"", true, {0, 0}, {-48, 25}, 0, ETutorialVoice::None};
// Our status window sits low in the factory: the caption goes beside the button rather than under it, on the screen.
const Tooltip speedUp{"Tutorial.Arrow.SpeedupFactoryProduction",      true, {-560, -120}, {-85, -57}, 180,
                      ETutorialVoice::TooltipSpeedupFactoryProduction};
const Tooltip moveToWarehouse{"Tutorial.Arrow.MoveMaterialToWarehouse",      true, {-500, 100}, {-43, 0}, 20,
                              ETutorialVoice::TooltipMoveMaterialToWarehouse};
// The way out sits in the window's top right corner, at the screen's edge: the arrow goes under it, pointing up.
const Tooltip backToCity{"Tutorial.Arrow.GoBackToCity",      true, {-590, -350}, {-6, -80}, 180,
                         ETutorialVoice::TooltipGoBackToCity};
// The HUD's buttons sit at the bottom of the screen: the caption goes above the button, clear of it, on the screen.
const Tooltip allContracts{"Tutorial.Arrow.AllContracts",      true, {130, 350}, {-50, 40}, 0,
                           ETutorialVoice::TooltipAllContracts};
// Our cards are large: the caption goes beside the card rather than over its contents.
const Tooltip firstContract{"Tutorial.Arrow.ClickOnContract",      true, {500, 100}, {-50, -260}, 0,
                            ETutorialVoice::TooltipClickOnContract};

void Report(EFirstTimeGameProgress step) {
    CAnalytics::FirstTimeGameProgress(step);
}

Platform::RectTransform* RectOf(Platform::Node* node) {
    return node ? node->Get<Platform::RectTransform>() : nullptr;
}

}  // namespace

CTutorialPhaseCity1::CTutorialPhaseCity1(CTutorialControllerCity& owner)
    : CTutorialPhaseCity(owner), factoryId(EFactoryBuildingId::SmeltFactory) {
    TryMoveCameraToInitialPosition();
}

CUiMenuFactory* CTutorialPhaseCity1::FactoryMenu() const {
    return controller.MenuManagerCity().GetMenu<CUiMenuFactory>(int(ECityMenuId::Factories));
}

CPlayerDataFactoryDecorator& CTutorialPhaseCity1::Factory() const {
    return controller.PlayerDataFactoriesManager().GetFactory(factoryId);
}

void CTutorialPhaseCity1::TryMoveCameraToInitialPosition() {
    if (controller.PlayerDataProgressManager().TutorialState() > ETutorialState::MaterialInProduction)
        return;
    if (CMovement* movement = controller.Movement()) {
        Platform::Vec3 position = controller.IndustrialZoneController().GetFactoryPosition(factoryId);
        position.y = 0;
        movement->SetCameraWorldPosition(position);
    }
}

void CTutorialPhaseCity1::DoOpenFactory(std::function<void()> onComplete) {
    // The city stays where it is until the player is in the factory.
    controller.LockCamera();
    PointAtFactoryTag(std::move(onComplete));
}

void CTutorialPhaseCity1::PointAtFactoryTag(std::function<void()> onComplete) {
    CFactoryNameTagManager& tags = controller.FactoryNameTagManager();
    Platform::RectTransform* tag = tags.GetNameTagTutorialRectTransform(factoryId);
    if (!tag) {
        // The tags come a few frames after the city: wait for the next one, and look again.
        ListenOnce(tags.OnNameTagFactorySpawned,
                   [this, onComplete = std::move(onComplete)] { PointAtFactoryTag(onComplete); });
        return;
    }
    ShowTutorialHighlight(tag, {200, 200}, 0.7f);
    if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
        tooltips->AddTextTooltip(openFactory, *tag, 0.7f);
    CUiMenuFactory* menu = FactoryMenu();
    if (!menu)
        return;
    // One listener for what the opening's end does, so that nothing runs between the report and the continuation.
    ListenOnce(menu->OnMenuOpenEnd, [this, onComplete = std::move(onComplete)] {
        Report(EFirstTimeGameProgress::ClickOpenFactory);
        HideTutorialHighlight(hideSeconds);
        controller.UnlockCamera();
        onComplete();
    });
}

void CTutorialPhaseCity1::OpenFactory() {
    // The city outlives a trip to the map: whatever the last visit's step still waited on goes, and the step begins
    // again.
    StopStep();
    DoOpenFactory([this] {
        PointAtFirstRecipe();
        AddRequiredMaterialsToPlayer();
        WaitForProduction();
    });
}

void CTutorialPhaseCity1::PointAtFirstRecipe() {
    CUiMenuFactory* menu = FactoryMenu();
    if (!menu)
        return;
    if (Platform::RectTransform* card = menu->GetFirstFactoryItem()) {
        ShowTutorialHighlight(card, {150, 150}, 0.3f);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(startProduction, *card, 0.8f);
    }
    ListenOnce(menu->OnMaterialButtonStateChanged, [this](CUiMenuFactoryMaterial& card, bool) {
        Platform::RectTransform& confirm = card.ConfirmButtonTransform();
        ShowTutorialHighlight(&confirm, {150, 150}, 0);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(confirmProduction, confirm, 0.6f);
    });
}

void CTutorialPhaseCity1::AddRequiredMaterialsToPlayer() {
    const auto* factory = ServerData::CConfigStatic::Factories().GetFactory(factoryId);
    if (!factory)
        return;
    const auto recipes = factory->GetAllFactoryMaterials();
    if (recipes.empty())
        return;
    CPlayerDataMaterialsManager& materials = controller.PlayerDataMaterialsManager();
    const auto& required = recipes.front()->RequiredMaterials;
    for (auto entry = required.rbegin(); entry != required.rend(); ++entry) {
        const int missing = std::max(0, entry->Amount - materials.GetAmount(entry->Id));
        if (missing > 0)
            materials.AddMaterial(entry->Id, missing);
    }
}

void CTutorialPhaseCity1::WaitForProduction() {
    // A change of the factory with nothing queued (a slot, the answer to another request) leaves the step waiting:
    // only a production that the smelt factory holds moves the tutorial on.
    auto hold = std::make_shared<HoldId>();
    *hold = Listen(controller.PlayerDataFactoriesManager().OnFactoryStateChange, [this, hold] {
        if (!Factory().IsAnythingInQueue())
            return;
        Forget(*hold);
        SetTutorialState(ETutorialState::MaterialInProduction);
        controller.ProcessTutorialState(false);
    });
}

void CTutorialPhaseCity1::OpenCompleteMaterialProduction() {
    StopStep();
    const CUiMenuFactory* menu = FactoryMenu();
    if (menu && menu->IsActive())
        StartPhase();
    else
        DoOpenFactory([this] { StartPhase(); });
}

void CTutorialPhaseCity1::StartPhase() {
    if (!Factory().MaterialsInFinalState().empty()) {
        ClaimMaterial();
        return;
    }
    if (CUiMenuFactory* menu = FactoryMenu(); menu && menu->SpeedupButtonTransform()) {
        Platform::RectTransform* speedUpButton = menu->SpeedupButtonTransform();
        ShowTutorialHighlight(speedUpButton, {130, 130}, 2.5f);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(speedUp, *speedUpButton, 2.5f);
    }
    // The start's own answer changes the factory too: the step moves on once a finished material waits.
    auto hold = std::make_shared<HoldId>();
    *hold = Listen(controller.PlayerDataFactoriesManager().OnFactoryStateChange, [this, hold] {
        if (Factory().MaterialsInFinalState().empty())
            return;
        Forget(*hold);
        Report(EFirstTimeGameProgress::ClickSpeedupProduction);
        ClaimMaterial();
    });
}

void CTutorialPhaseCity1::ClaimMaterial() {
    ListenOnce(controller.PlayerDataMaterialsManager().OnMaterialChanged, [this] { OnMaterialClaimed(); });
    // The finished slots are laid out over the next frame.
    After(0, [this] {
        CUiMenuFactory* menu = FactoryMenu();
        Platform::RectTransform* slot = menu ? menu->GetFirstCompletedMaterial() : nullptr;
        if (!slot)
            return;
        ShowTutorialHighlight(slot, {280, 280}, 1.2f);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(moveToWarehouse, *slot, 1.2f);
    });
}

void CTutorialPhaseCity1::OnMaterialClaimed() {
    SetTutorialState(ETutorialState::Done);
    Report(EFirstTimeGameProgress::ClickClaimMaterial);
    CUiMenuFactory* menu = FactoryMenu();
    if (!menu)
        return;
    Platform::RectTransform& exit = menu->ExitButton();
    ShowTutorialHighlight(&exit, {90, 90}, 2);
    if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
        tooltips->AddTextTooltip(backToCity, exit, 2);
    ListenOnce(menu->OnMenuCloseStart, [this] {
        Report(EFirstTimeGameProgress::ClickGoBackToCity);
        HideTutorialHighlight(hideSeconds);
    });
    ListenOnce(menu->OnMenuCloseEnd, [this] { ShowContracts(); });
}

void CTutorialPhaseCity1::ShowContracts() {
    Report(EFirstTimeGameProgress::ShowVuzirInfoAllContracts);
    OpenCommentator("Tutorial.LookAtContracts", true, ETutorialBubblePosition::Top,
                    {this, &CTutorialPhaseCity1::PointAtContractsButton}, ETutorialVoice::Tutorial_LookAtContracts);
}

void CTutorialPhaseCity1::PointAtContractsButton() {
    CloseCommentator(true);
    CMainMenu* hud = controller.MainMenu();
    if (Platform::RectTransform* button = RectOf(hud ? hud->ContractsButtonRect() : nullptr)) {
        ShowTutorialHighlight(button, {100, 100}, 0);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(allContracts, *button, 0);
    }
    auto* contracts = controller.MenuManagerGlobal().GetMenu<CContractsMenu>(int(EGlobalMenuId::Contracts));
    if (!contracts)
        return;
    ListenOnce(contracts->OnMenuOpenStart, [this, contracts = Platform::Ref<CContractsMenu>(*contracts)] {
        Report(EFirstTimeGameProgress::ClickAllContract);
        HideTutorialHighlight(0);
        if (!contracts)
            return;
        // The cards are laid out as the opening ends; the frame comes as long after the opening's start as ever.
        const float openedAt = Platform::Time::Now();
        ListenOnce(contracts->OnMenuOpenEnd, [this, contracts, openedAt] {
            Platform::RectTransform* card = contracts ? contracts->GetFirstContractTransform() : nullptr;
            if (!card)
                return;
            const float delay = std::max(0.0f, firstContractDelaySeconds - (Platform::Time::Now() - openedAt));
            // It stays on the card until a load: the card's tap takes the player to the map.
            ShowTutorialHighlight(card, {400, 600}, delay);
            if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
                tooltips->AddTextTooltip(firstContract, *card, delay);
        });
    });
}

}  // namespace Brinmoor
