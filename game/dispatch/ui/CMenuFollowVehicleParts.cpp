/*
 * Fills the parts of the follow menu with data and keeps the moving ones current. Init stores the
 * menu and prepares each part, UpdateData draws what stays fixed for the followed vehicle, and
 * UpdateState redraws only what time changes. The parts hold no copy of the trip: they ask the
 * menu for the assigned vehicle, dispatcher and contract, so the menu must resolve these first.
 * Info panels are hidden by deactivating their node, the destination and path parts through a
 * canvas group.
 */
#include "game/dispatch/ui/CMenuFollowVehicleParts.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/contracts/ui/CContractsMenuItemRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CMenuFollowVehicle.h"
#include "game/dispatch/ui/DispatchUi.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::SOrvelTimeSpan;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CMenuFollowVehicleInfo)
DEFINE_COMPONENT(CMenuFollowVehicleInfoPremium)
DEFINE_COMPONENT(CMenuFollowVehicleCustomer)
DEFINE_COMPONENT(CMenuFollowVehicleMaterial)
DEFINE_COMPONENT(CMenuFollowVehiclePath)

// --- the info panels

void CMenuFollowVehicleInfo::Init(CMenuFollowVehicle& owner) {
    menu = &owner;
    if (evolutionStars)
        evolutionStars->InitNotForVehicleDetailMenu();
    // Matched by the removal in OnDestroy; without that, the button could still call a panel that
    // no longer exists.
    if (buttonInspect)
        buttonInspect->Clicked.Add(this, &CMenuFollowVehicleInfo::OnInspect);
    // Made once for each panel and reused, so turning to another boosted vehicle creates no new
    // material.
    boostedMaterial = UiMaterials::Shine(0.5f);
}

void CMenuFollowVehicleInfo::OnDestroy() {
    if (buttonInspect)
        buttonInspect->Clicked.RemoveAllOf(*this);
}

void CMenuFollowVehicleInfo::OnInspect() {
    // Passes the panel's own type, by which the menu tells an owned vehicle's live view from an
    // offer.
    if (menu)
        menu->OnButtonInspectClick(type);
}

void CMenuFollowVehicleInfo::Release() {
    // Called for every panel when the menu lets go of its vehicle, including those whose animation
    // was never started.
    DispatchUi::SetAttention(buttonTween.Get(), false);
}

void CMenuFollowVehicleInfo::OnMenuOpened() {
    DispatchUi::SetAttention(buttonTween.Get(), true);
}

void CMenuFollowVehicleInfo::SetShown(bool shown) {
    Owner().SetActive(shown);
}

void CMenuFollowVehicleInfo::UpdateData(EVehicleId vehicle) {
    const ServerData::CConfigStaticVehicleBase& table = ServerData::CConfigStatic::Vehicles();
    const ServerData::CConfigStaticVehicleItem* row = table.GetVehicle(vehicle);
    // Without a table row there is no type, rarity or capacity to draw, so the panel is left as it
    // is.
    if (!row)
        return;
    if (const CResources* resources = CResources::Instance()) {
        if (const auto config = resources->Vehicles().GetConfig(vehicle)) {
            if (textVehicle)
                textVehicle->SetText(config->VehicleName());
            if (iconVehicle)
                iconVehicle->SetSprite(CResourceLinks::LoadSprite(config->VehicleImage()));
        }
        if (const auto transport = resources->TransportTypes().GetConfig(row->Type); transport && iconVehicleType)
            iconVehicleType->SetSprite(transport->VehicleIcon());
        if (const auto rarity = resources->Rarity().GetConfig(row->Rarity); rarity && rarityBackground)
            rarityBackground->SetColor(rarity->RarityColor());
    }
    // Null takes the shine off again, which matters because the same panel serves one vehicle
    // after another.
    if (rarityBackground)
        rarityBackground->SetMaterial(row->IsBoosted ? boostedMaterial : nullptr);
    const CPlayerDataVehicleDecorator* owned = menu->AssignedVehicle();
    // An owned vehicle shows its real capacity; one not owned shows the starting value of its
    // rarity and the table's maximum.
    const int current = owned ? owned->GetCurrentCapacity() : table.GetInitialCapacity(row->Rarity);
    const int max = owned ? owned->GetMaxCapacity() : table.GetMaxCapacity(vehicle);
    // The second number is never below the first: a current capacity of 12 with a maximum of 10
    // reads 12/12.
    if (textCapacity)
        textCapacity->SetText(fmt::format("{0}/{1}", current, std::max(current, max)));
    // Gets null for a vehicle that the player does not own.
    if (evolutionStars)
        evolutionStars->SetStarsNotInVehicleDetailMenu(owned);
}

void CMenuFollowVehicleInfoPremium::Init(CMenuFollowVehicle& owner) {
    CMenuFollowVehicleInfo::Init(owner);
    timeLabel.Init();
}

void CMenuFollowVehicleInfoPremium::UpdateData(EVehicleId vehicle) {
    CMenuFollowVehicleInfo::UpdateData(vehicle);
    // The seconds left are never negative, so -1 matches no real value and the next update of the
    // visible panel writes the label anew.
    shownSeconds = -1;
}

void CMenuFollowVehicleInfoPremium::UpdateState() {
    // The menu updates hidden panels too, so this part checks for itself whether it is shown.
    if (!hits || !Owner().IsActive())
        return;
    const CServerTime& time = hits->ServerTime();
    // Held at 0 once the refresh time has passed. A refresh at 1000 and a server time of 940 leave
    // 60 seconds.
    const int64_t left = std::max<int64_t>(time.DayRefreshTime - time.EpochTime, 0);
    // Stores the new value and compares the old one in a single step, so the label is rewritten
    // once a second and not every frame.
    if (left == std::exchange(shownSeconds, left))
        return;
    timeLabel.SetValue(SOrvelTimeSpan(left));
}

// --- where the trip goes

void CMenuFollowVehicleDestination::Init(CMenuFollowVehicle& owner) {
    menu = &owner;
    // Must come before SetShown, which uses the group without a check. Adding it when absent means
    // the node needs no group of its own beforehand.
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    SetShown(false);
}

void CMenuFollowVehicleDestination::SetShown(bool shown) {
    SetEnableCanvas(*canvasGroup, shown);
}

// Shared by the customer and material parts. Without a dispatcher it changes nothing, so the
// caller has to hide the part in that case; icon and amount may each be null.
void CMenuFollowVehicleDestination::ShowLoad(Image* icon, Text* amount, bool large) const {
    const CPlayerDataDispatcherDecorator* dispatcher = menu->AssignedDispatcher();
    if (!dispatcher)
        return;
    if (const CResources* resources = CResources::Instance())
        if (const auto material = resources->Materials().GetConfig(dispatcher->MaterialId()); material && icon)
            icon->SetSprite(
                CImageData::GetBestImage(material->MaterialImage(), large ? EImageSize::L_or_Xl : EImageSize::S_or_M));
    if (amount)
        amount->SetText(std::to_string(dispatcher->Data().TransportedMaterialAmount.LocalValue));
}

void CMenuFollowVehicleCustomer::UpdateData(EVehicleId) {
    const CContractDecoratorPtr& contract = menu->AssignedContract();
    // The menu sets a contract only together with a dispatcher, so ShowLoad below has a load to
    // draw whenever this part is visible.
    SetShown(contract != nullptr);
    if (!contract)
        return;
    if (const CResources* resources = CResources::Instance())
        if (const auto customer = resources->Customers().GetConfig(contract->Contract->Customer);
            customer && iconCustomer)
            iconCustomer->SetSprite(SpriteOf(customer->Image(), EImageSize::S_or_M));
    ShowLoad(iconMaterial.Get(), textMaterial.Get(), false);
}

void CMenuFollowVehicleMaterial::UpdateData(EVehicleId) {
    // A vehicle that drives for no trip of the player's (traffic, or an offer's vehicle) has no load to show, and a
    // picture left over from the vehicle followed before would be wrong, so the part stays hidden then.
    SetShown(menu->AssignedContract() == nullptr && menu->AssignedDispatcher() != nullptr);
    if (!menu->AssignedContract())
        ShowLoad(iconMaterial.Get(), textMaterial.Get(), true);
}

// --- how far the trip has come

void CMenuFollowVehiclePath::Init(CMenuFollowVehicle& owner) {
    menu = &owner;
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    SetEnableCanvas(*canvasGroup, false);
}

// Works on local positions, so origin, target and marker are expected to share one parent space.
// From x 10 to x 50, progress 0.25 gives x 20; progress outside 0 to 1 stops at the nearer end.
Vec3 CMenuFollowVehiclePath::MarkerPosition(Vec3 origin, Vec3 target, Vec3 current, float p) {
    const float t = std::clamp(p, 0.0f, 1.0f);
    return {origin.x + t * (target.x - origin.x), current.y, origin.z + t * (target.z - origin.z)};
}

void CMenuFollowVehiclePath::UpdateData(EVehicleId vehicle) {
    // Bar, marker and time depend on a dispatcher's trip, so without one the whole part is hidden,
    // though its icon is still set.
    SetEnableCanvas(*canvasGroup, menu->AssignedDispatcher() != nullptr);
    cachedTime = -1;
    const ServerData::CConfigStaticVehicleItem* row = ServerData::CConfigStatic::Vehicles().GetVehicle(vehicle);
    if (!row || !iconVehicle)
        return;
    if (const CResources* resources = CResources::Instance())
        if (const auto transport = resources->TransportTypes().GetConfig(row->Type)) {
            iconVehicle->SetSprite(transport->VehicleIcon());
            // Follows the change of sprite, because the native size is taken from the sprite now
            // set.
            iconVehicle->SetNativeSize();
        }
}

void CMenuFollowVehiclePath::UpdateState() {
    const CPlayerDataDispatcherDecorator* dispatcher = menu->AssignedDispatcher();
    if (!dispatcher)
        return;
    const CDispatcherItem& trip = dispatcher->Data();
    const int64_t now = menu->Dispatchers().Now();
    const int64_t left = trip.CompletionTime.LocalValue - now;
    // Text, bar and marker depend on the time only in whole units of the trip's clock, so nothing
    // changes until that clock moves.
    if (left == std::exchange(cachedTime, left))
        return;
    // Only the text is held at zero; the cached value may go on below it when a trip is overdue.
    if (textRemainingTime)
        textRemainingTime->SetText(
            SOrvelTimeSpan(std::max<int64_t>(left, 0), SOrvelTimeSpan::DefaultFormatTwoParts).GetTime());
    // Bar and marker share this value and so agree. For a trip from 100 to 160 at time 130, 30
    // remain and both stand at 0.5.
    const float p = CMenuFollowVehicle::Progress(trip.StartTime.LocalValue, trip.CompletionTime.LocalValue, now);
    // Set without notifying, so that the bar's own movement is not taken for input by listeners of
    // the slider.
    if (slider)
        slider->SetValueWithoutNotify(p);
    if (vehicle && transformOrigin && transformTarget)
        vehicle->SetLocalPosition(MarkerPosition(transformOrigin->LocalPosition(), transformTarget->LocalPosition(),
                                                 vehicle->LocalPosition(), p));
}

}  // namespace Brinmoor
