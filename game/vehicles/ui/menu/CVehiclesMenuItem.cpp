/*
 * Binds a pooled card to one vehicle entry and draws it. Init gathers the widgets, OnCollect makes
 * the card visible and subscribes it to the menu, Set gives it an entry, and OnRecycle undoes all
 * of that for the next use. Set draws the whole card, while UpdateItem redraws the parts that
 * follow the player's progress, sharing SetBroken and SetBottom with it. These steps read the
 * card's own copy of the entry in itemData, so it has to be in place before they run. A drop-in
 * routine moves the holder and fades the card, and StopDropping has to end it before the card is
 * used again.
 */
#include "game/vehicles/ui/menu/CVehiclesMenuItem.h"

#include "engine/core/CExtension.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CVehiclesMenuItem)

namespace {

constexpr float dropHeight = 100;
// Both tweens and the wait that follows them use this length, so the routine ends together with
// the movement.
constexpr float dropSeconds = 0.2f;

}  // namespace

CVehiclesMenuItem* CVehiclesMenuItemData::ActualMenuItem() const {
    return actual->Get();
}

// Const although it writes: only the shared slot changes, so the card set through one copy of the
// entry is seen through all of them.
void CVehiclesMenuItemData::SetActualMenuItem(CVehiclesMenuItem* item) const {
    *actual = Ref<CVehiclesMenuItem>(item);
}

void CVehiclesMenuItem::Init() {
    canvasGroup = &Owner().Require<CanvasGroup>();
    layoutElement = Owner().Get<LayoutElement>();
    vehicleDetailButton = &Owner().Require<Button>();
    vehicleDetailButton->Clicked.Add(this, &CVehiclesMenuItem::OnClick);
    vehiclesMenu = menus->GetExistingMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles));
    // Read before anything moves the holder, since every drop ends here and StopDropping puts the
    // holder back here.
    holderRest = RectTransform::Of(*holder).AnchoredPosition();
    if (!boostedMaterial)
        boostedMaterial = UiMaterials::Shine(0.5f);
    if (vehicleUpgradeArrow)
        vehicleUpgradeArrow->Init(*playerDataVehiclesManager, *progress);
    if (vehicleButtonStateController)
        vehicleButtonStateController->Init(*playerDataVehiclesManager, nullptr);
    if (brokenImage)
        brokenImage->Init();
    if (evolutionStars)
        evolutionStars->InitNotForVehicleDetailMenu();
    // A new card starts in the same state as a returned one. This comes last because OnRecycle
    // needs the canvas group and the rest position.
    OnRecycle();
}

void CVehiclesMenuItem::OnCollect() {
    if (layoutElement)
        layoutElement->SetIgnoreLayout(false);
    SetEnableCanvas(*canvasGroup, true);
    if (!vehiclesMenu)
        vehiclesMenu = menus->GetExistingMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles));
    // The flag allows one subscription at a time, so collecting twice in a row adds the card once,
    // and OnRecycle removes it only if it was added.
    if (vehiclesMenu && !std::exchange(subscribed, true))
        vehiclesMenu->SubscribeToVehicleDetailMenuClose(*this);
}

void CVehiclesMenuItem::OnRecycle() {
    if (layoutElement)
        layoutElement->SetIgnoreLayout(true);
    SetEnableCanvas(*canvasGroup, false);
    if (vehiclesMenu && std::exchange(subscribed, false))
        vehiclesMenu->UnsubscribeFromVehicleDetailMenuClose(*this);
    OnMenuCloseStart();
    StopDropping();
    // The slot is cleared only while it still names this card; if another card has taken over the
    // entry, its link must survive. This has to precede the reset of itemData, through which the
    // slot is reached.
    if (itemData && itemData->ActualMenuItem() == this)
        itemData->SetActualMenuItem(nullptr);
    itemData.reset();
    clientVehicleCfg.reset();
    serverVehicleCfg = nullptr;
}

// Also run by OnRecycle. The entry stays, so a later UpdateItem can set the arrow and the sticker
// again.
void CVehiclesMenuItem::OnMenuCloseStart() {
    if (vehicleUpgradeArrow)
        vehicleUpgradeArrow->Cleanup();
    if (brokenImage)
        brokenImage->SetActive(false);
}

RectTransform& CVehiclesMenuItem::GetTransform() {
    return RectTransform::Of(Owner());
}

CPlayerDataVehicleDecorator* CVehiclesMenuItem::PlayerVehicleDecorator() const {
    return itemData ? playerDataVehiclesManager->GetVehicle(itemData->Id) : nullptr;
}

RectTransform* CVehiclesMenuItem::UpgradeButtonRectTransform() const {
    return vehicleButtonStateController ? vehicleButtonStateController->UpgradeButtonRectTransform() : nullptr;
}

RectTransform* CVehiclesMenuItem::VehicleCapacityTransform() const {
    return capacity ? &RectTransform::Of(capacity->Owner()) : nullptr;
}

RectTransform* CVehiclesMenuItem::ButtonRectTransform() const {
    return vehicleDetailButton ? &RectTransform::Of(vehicleDetailButton->Owner()) : nullptr;
}

// Without a lock widget the result is 0, the same as for an unlocked entry.
float CVehiclesMenuItem::LockAlpha() const {
    return lockedCg ? lockedCg->Alpha() : 0;
}

void CVehiclesMenuItem::Set(const CVehiclesMenuItemData& data) {
    // The card keeps its own copy, so it does not depend on how long the caller's entry lives; the
    // copy still shares the slot filled on the next line.
    itemData = std::make_shared<CVehiclesMenuItemData>(data);
    data.SetActualMenuItem(this);
    const CResources* resources = CResources::Instance();
    clientVehicleCfg = resources ? resources->Vehicles().GetConfig(data.Id) : nullptr;
    serverVehicleCfg = ServerData::CConfigStatic::Vehicles().GetVehicle(data.Id);
    SetTop();
    SetBottom();
    if (evolutionStars)
        evolutionStars->SetStarsNotInVehicleDetailMenu(PlayerVehicleDecorator());
    // The lock follows the flag stored in the entry, not the player's current data, and UpdateItem
    // leaves it alone.
    if (lockedCg)
        lockedCg->SetAlpha(data.IsUnlocked ? 0 : 1);
    if (vehicleUpgradeArrow)
        vehicleUpgradeArrow->Set(data.Id);
    // A card collected by scrolling appears in place, as no tab is being rebuilt then. A drop
    // still running is stopped first, or two routines would move the same holder.
    if (vehiclesMenu && vehiclesMenu->TabIsOpening() && Owner().IsActive()) {
        StopDropping();
        dropping = Start(DropIn(data.AnimationDelay, holderRest));
    }
}

void CVehiclesMenuItem::UpdateItem() {
    // A card without an entry has nothing to refresh, and SetBottom would dereference a null
    // itemData.
    if (!itemData)
        return;
    SetBroken();
    SetBottom();
    if (evolutionStars)
        evolutionStars->SetStarsNotInVehicleDetailMenu(PlayerVehicleDecorator());
    if (vehicleUpgradeArrow)
        vehicleUpgradeArrow->Set(itemData->Id);
}

void CVehiclesMenuItem::SetTop() {
    const CVehiclesMenuItemData& data = *itemData;
    if (clientVehicleCfg) {
        if (vehicleName)
            vehicleName->SetText(clientVehicleCfg->VehicleName());
        if (vehicleImage)
            vehicleImage->SetSprite(CResourceLinks::LoadSprite(clientVehicleCfg->VehicleImage()));
    }
    if (const CResources* resources = CResources::Instance()) {
        if (const auto type = resources->TransportTypes().GetConfig(data.Type); type && vehicleIcon)
            vehicleIcon->SetSprite(type->VehicleIcon());
        if (const auto rarity = resources->Rarity().GetConfig(data.Rarity); rarity && vehicleBackground)
            vehicleBackground->SetColor(rarity->RarityColor());
    }
    // The null material matters as much as the shine: it clears what a boosted vehicle shown
    // earlier on this card left behind.
    if (vehicleBackground)
        vehicleBackground->SetMaterial(serverVehicleCfg && serverVehicleCfg->IsBoosted ? boostedMaterial : nullptr);
    SetBroken();
}

void CVehiclesMenuItem::SetBroken() {
    const CPlayerDataVehicleDecorator* vehicle = PlayerVehicleDecorator();
    if (brokenImage)
        brokenImage->SetActive(vehicle && vehicle->IsBroken());
}

void CVehiclesMenuItem::SetBottom() {
    const CVehiclesMenuItemData& data = *itemData;
    if (data.Id == ServerData::EVehicleId::None)
        return;
    const CPlayerDataVehicleDecorator* vehicle = PlayerVehicleDecorator();
    const auto& config = ServerData::CConfigStatic::Vehicles();
    // A vehicle the player lacks shows the starting capacity of its rarity and the maximum from
    // its server record, or 0 without a record. An owned one at 4 of 10 reads "4/10" and passes
    // false as the second argument of ShowCorrectButton; at 10 of 10 it passes true.
    const int current = vehicle ? vehicle->GetCurrentCapacity() : config.GetInitialCapacity(data.Rarity);
    const int max = vehicle            ? vehicle->GetMaxCapacity()
                    : serverVehicleCfg ? config.GetMaxCapacity(*serverVehicleCfg)
                                       : 0;
    if (capacity)
        capacity->SetText(fmt::format("{0}/{1}", current, max));
    if (vehicleButtonStateController) {
        vehicleButtonStateController->SetActive(true);
        vehicleButtonStateController->ShowCorrectButton(vehicle, current == max);
    }
}

void CVehiclesMenuItem::OnClick() {
    if (!itemData)
        return;
    if (!vehiclesMenu)
        vehiclesMenu = menus->GetExistingMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles));
    if (vehiclesMenu)
        vehiclesMenu->ShowVehicleDetail(itemData->Id);
}

void CVehiclesMenuItem::StopDropping() {
    // The routine stops before the tweens are killed, so it cannot start new ones afterwards. The
    // position is written last, when nothing moves the holder any more; the alpha is left as it
    // stands.
    dropping.Stop();
    RectTransform& rect = RectTransform::Of(*holder);
    Tweens::Kill(rect);
    Tweens::Kill(*canvasGroup);
    rect.SetAnchoredPosition(holderRest);
}

// Delay and rest are taken by value because the routine outlives the call that starts it. With a
// delay of 0.1 and a rest of (0, -20), the holder waits unseen at (0, 80), starts moving at 0.1 s
// and is back at (0, -20) at about 0.3 s.
Routine CVehiclesMenuItem::DropIn(float delay, Vec2 rest) {
    RectTransform& rect = RectTransform::Of(*holder);
    rect.SetAnchoredPosition(rest + Vec2{0, dropHeight});
    // Hidden before the wait, so a card with a long delay does not show at its raised position
    // until its turn comes.
    canvasGroup->SetAlpha(0);
    co_await WaitSeconds(delay);
    Tweens::MoveAnchored(rect, rest, dropSeconds);
    Tweens::FadeTo(*canvasGroup, 1, dropSeconds);
    co_await WaitSeconds(dropSeconds);
    // Sets the exact rest position, wherever the tween's last step left the holder.
    rect.SetAnchoredPosition(rest);
    SetEnableCanvas(*canvasGroup, true);
}

}  // namespace Brinmoor
