/*
 * Works out what the vehicle's next star costs, shows it as requirement rows, and asks for the
 * evolution on confirmation. The registered opener at the end of the file hands the vehicle to
 * Set, which derives the star, the material and the price, gives the rows to the base and then
 * paints the vehicle. Set leaves its results in vehicleToEvolve, evolveMaterial and starToEvolve,
 * and both ShowVehicle and Confirm read them from there, so Set has to run before either.
 */
#include "game/vehicles/ui/evolution/CVehicleEvolutionMenu.h"

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/evolution/CVehicleEvolutionPreview.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CVehicleEvolutionMenu)

int CVehicleEvolutionMenu::GetMenuId() const {
    return int(EGlobalMenuId::VehicleEvolution);
}

void CVehicleEvolutionMenu::Set(EVehicleId vehicle) {
    vehicleToEvolve = vehicle;
    const CPlayerDataVehicleDecorator* owned = vehiclesManager ? vehiclesManager->GetVehicle(vehicle) : nullptr;
    const ServerData::CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicle);
    // A vehicle that is not owned counts as having no stars, so its dialog is for star 1; one with
    // 2 stars gets star 3. The material and the price below both depend on this number, so it is
    // worked out first.
    starToEvolve = (owned ? owned->StarsCount() : 0) + 1;
    evolveMaterial = item ? ServerData::CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(item->Type, starToEvolve)
                          : ServerData::EMaterialId::None;
    const int price = CConfigStatic::VehicleEvolution().GetRequiredSoftCurrency(starToEvolve);

    std::vector<std::shared_ptr<const CDialogRequirementRowData>> requirements;
    // A price of 0 adds no currency row, so the dialog does not list a cost of nothing.
    if (price >= 1)
        requirements.push_back(std::make_shared<CDialogRequirementCurrencyData>(
            ServerData::SCurrency{ServerData::ECurrency::SoftCurrency, price}));
    // The material is None when the vehicle has no config, and the lookup may find nothing for it;
    // the row is then left out and only the price remains.
    const ServerData::CConfigStaticEvolutionMaterial* part = CConfigStatic::Merging().GetConfig(evolveMaterial);
    if (part && part->MaterialItem)
        requirements.push_back(std::make_shared<CDialogRequirementMaterialData>(
            part->MaterialItem->MaterialId, ServerData::CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount));
    SetRequirements(requirements);
    ShowVehicle();
}

void CVehicleEvolutionMenu::ShowVehicle() {
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Vehicles().GetConfig(vehicleToEvolve) : nullptr;
    if (vehicleName)
        vehicleName->SetText(config ? config->VehicleName() : std::string());
    // Without a config the name is emptied, but the image keeps the sprite it had.
    if (vehicleImage && config)
        vehicleImage->SetSprite(CResourceLinks::LoadSprite(config->VehicleImage()));
    if (starText) {
        const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
        starText->SetText(
            translation
                ? translation->GetText("VehicleEvolution.Star", starToEvolve, CVehicleEvolutionPreview::MaxStars)
                      .value_or(std::string())
                : std::string());
    }
}

void CVehicleEvolutionMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CDialogWithRequirementsBase::OnOtherMenuClosed(closedMenu);
    // Menu ids are plain integers here, so the manager's type is checked too: a menu of another
    // manager with the same number is not taken for the global shop. Purchases in the shop may
    // have changed what the player holds, hence the refresh.
    const bool global = dynamic_cast<const CMenuManagerGlobal*>(closedMenu.Manager()) != nullptr;
    if (IsActive() && global && closedMenu.GetMenuId() == int(EGlobalMenuId::Shop))
        RefreshRequirements();
}

// Sends the material that Set stored, so the request names the same one that the rows were built
// from.
void CVehicleEvolutionMenu::Confirm() {
    QueuCloseThisMenu();
    if (vehiclesManager)
        vehiclesManager->RequestEvolveVehicle(vehicleToEvolve, evolveMaterial);
    if (audio)
        audio->PlayClip(EAudioSound::Evolve);
}

namespace {

void OpenEvolutionMenu(CMenuManagerGlobal& menus, EVehicleId vehicle) {
    // The callback captures the vehicle by value, so it does not depend on this function's
    // parameter still existing when the menu calls it.
    menus.OpenMenu<CVehicleEvolutionMenu>(int(EGlobalMenuId::VehicleEvolution),
                                          Unowned([vehicle](CVehicleEvolutionMenu* dialog) {
                                              if (dialog)
                                                  dialog->Set(vehicle);
                                          }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenEvolutionMenu, OpenEvolutionMenu)

}  // namespace Brinmoor
