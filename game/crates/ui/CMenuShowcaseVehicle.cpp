/*
 * Draws a vehicle's showcase from three sources: the resource configs for names and pictures, the
 * static table for rarity and capacity, and the player's vehicles for the region and the "new"
 * sticker. The opener's callback runs in a fixed order: the base takes the visit's data,
 * UpdateGraphics draws the vehicle, and InitProduct shows the extra currencies of its offer, if it
 * has one. The sticker's animation is switched on just for a new vehicle and off again when the
 * menu has closed.
 */
#include "game/crates/ui/CMenuShowcaseVehicle.h"

#include "engine/core/CExtension.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigScene.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuIds.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Unicode.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CMenuShowcaseVehicleScrew)
DEFINE_COMPONENT(CMenuShowcaseVehicle)

void CMenuShowcaseVehicleScrew::Init() {
    image->Init();
    label.Init();
}

void CMenuShowcaseVehicleScrew::SetState(bool state) {
    Owner().SetActive(state);
}

void CMenuShowcaseVehicleScrew::Set(ECurrency currency, int count) {
    // Currency numbers start at 1 and pictures at 0, so the currency numbered 3 shows picture 2.
    image->SetImage(int(currency) - 1);
    label.SetValue(fmt::format("x{}", count));
}

int CMenuShowcaseVehicle::GetMenuId() const {
    return int(ECrateOpeningMenuId::VehicleShowcase);
}

OrvelEngine::CMenuBase& CMenuShowcaseVehicle::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The sticker's animation stays off until UpdateGraphics finds a new vehicle.
    if (newLabelAnimation)
        newLabelAnimation->SetEnabled(false);
    for (const Ref<CMenuShowcaseVehicleScrew>& screw : screws)
        if (screw)
            screw->Init();
    rewardText.Init();
    capacityText.Init();
    regionNumber.Init();
    return CMenuShowcaseBase::Init(owner);
}

void CMenuShowcaseVehicle::UpdateGraphics(EVehicleId vehicle, ERegion overrideRegion) {
    const CResources* const resources = CResources::Instance();
    const CConfigStaticVehicleItem* const row = CConfigStatic::Vehicles().GetVehicle(vehicle);
    const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
    // A vehicle without a config gets an empty name, not the name of the vehicle shown before.
    rewardText.SetValue(config ? config->VehicleName() : std::string());

    // The caller's region wins; None means that the player's own data tells the vehicle's region.
    const ERegion region = overrideRegion != ERegion::None ? overrideRegion : vehicles->GetVehicleRegion(vehicle);
    const auto regionConfig = resources ? resources->Regions().GetConfig(region, false) : nullptr;
    // Without a region config the label falls back to the enum's number, so a region of value 2
    // reads "2".
    regionNumber.SetValue(regionConfig ? regionConfig->RegionNumber() : std::to_string(int(region)));

    if (row) {
        if (const auto type = resources ? resources->TransportTypes().GetConfig(row->Type) : nullptr)
            rewardIcon->SetSprite(type->VehicleIcon());
        const CConfigRarity* const rarityConfig = GetRarityConfig(row->Rarity);
        rarityText.SetValue(rarityConfig ? Unicode::ToUpper(rarityConfig->RarityName().value_or("")) : std::string());
        if (rarity)
            rarity->SetRarity(row->Rarity, CUiRarityIconWithBg::EFlagType::Horizontal, *row, rarityConfig);
        const auto& table = CConfigStatic::Vehicles();
        // The label reads initial capacity, then maximum: the first comes from the rarity, the
        // second from the vehicle itself. Values of 10 and 50 read "10/50".
        capacityText.SetValue(
            fmt::format("{}/{}", table.GetInitialCapacity(row->Rarity), table.GetMaxCapacity(vehicle)));
    }

    // The sticker marks a vehicle that is new to the player, not one only shown or offered for money.
    const bool isNew = !vehicles->ContainsVehicle(vehicle) && requestData && !requestData->ShowcaseOnly &&
                       requestData->VehicleProduct == EProductId::None;
    // The vehicle must still be missing from the player's collection when this runs: once it has
    // been added, drawing the showcase again hides the sticker.
    SetEnableCanvas(*newCanvasGroup, isNew);
    if (isNew) {
        if (crateOpeningManager)
            crateOpeningManager->PlaySound(EAudioSound::ChestSticker);
        if (newLabelAnimation) {
            // The animation was disabled by Init or by the last close, so it is enabled before it
            // is played.
            newLabelAnimation->SetEnabled(true);
            newLabelAnimation->Play();
        }
    }
    // The info button explains the boosted rarity, so it is hidden for other vehicles and when the
    // table has no row.
    if (buttonInfo)
        buttonInfo->Owner().SetActive(row && row->IsBoosted);
}

void CMenuShowcaseVehicle::InitProduct(EProductId product) {
    // Everything is hidden first, so that the early return below leaves no extra currency of an
    // earlier offer on the screen.
    if (screwCanvas)
        SetEnableCanvas(*screwCanvas, false);
    for (const Ref<CMenuShowcaseVehicleScrew>& screw : screws)
        if (screw)
            screw->SetState(false);
    const CDataSpecialOffer* const offer =
        product != EProductId::None && store ? store->GetSpecialOffer(product) : nullptr;
    // No product, no store, an unknown offer and an offer without an override product all end
    // here, with the slots hidden.
    if (!offer || !offer->OverrideProduct)
        return;
    const COverrideProduct& overrideProduct = *offer->OverrideProduct;
    if (screwCanvas)
        SetEnableCanvas(*screwCanvas, !overrideProduct.ExtraCurrencyRewards.empty());
    // The amounts depend on the highest region that the player has unlocked; without progress data
    // the first region is used.
    const ERegion highest = progressManager ? progressManager->HighestUnlockedRegion() : ERegion::Region1;
    // The shorter list sets the count: five rewards in three slots show the first three, and two
    // rewards leave the third slot hidden.
    const size_t shown = std::min(screws.size(), overrideProduct.ExtraCurrencyRewards.size());
    for (size_t i = 0; i < shown; ++i) {
        const ECurrency currency = overrideProduct.ExtraCurrencyRewards[i].currency;
        if (!screws[i])
            continue;
        screws[i]->Set(currency, overrideProduct.GetOverrideCurrency(currency, highest, true));
        screws[i]->SetState(true);
    }
}

void CMenuShowcaseVehicle::OnInfoButtonClick() {
    // Under any other kind of menu manager the cast gives null and the press does nothing.
    if (auto* const menus = dynamic_cast<CMenuManagerCrateOpening*>(Manager()))
        menus->OpenDescription(EMenuDescriptionId::BoostedRarity);
}

void CMenuShowcaseVehicle::MenuCloseEnd() {
    // Switched off here so that the next visit does not start with the animation running for a
    // vehicle that is not new.
    if (newLabelAnimation)
        newLabelAnimation->SetEnabled(false);
    CMenuShowcaseBase::MenuCloseEnd();
}

bool CMenuShowcaseVehicle::IsNewShown() const {
    // The canvas itself is asked, so the answer follows what SetEnableCanvas last did to its
    // alpha.
    return newCanvasGroup && newCanvasGroup->Alpha() > 0;
}

/// Set up at once when the showcase is up, else opened in place of the current menu with it.
void OpenShowcaseVehicle(CMenuManagerCrateOpening& menus, const std::shared_ptr<CGameModeDataCrateOpening>& data,
                         EVehicleId vehicle, ERegion overrideRegion) {
    const auto setUp = [data, vehicle, overrideRegion](CMenuShowcaseVehicle* menu) {
        if (!menu)
            return;
        // The base gets the visit's data first, since the sticker's test in UpdateGraphics reads
        // requestData.
        menu->InitData(data);
        menu->InitVehicleData(vehicle, overrideRegion);
        menu->InitProduct(data ? data->VehicleProduct : EProductId::None);
    };
    menus.OpenShowcase<CMenuShowcaseVehicle>(ECrateOpeningMenuId::VehicleShowcase, setUp);
}
REGISTER_MENU_OPENER(SOpenShowcaseVehicle, OpenShowcaseVehicle)

}  // namespace Brinmoor
