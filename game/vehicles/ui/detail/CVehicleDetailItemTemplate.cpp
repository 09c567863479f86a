/*
 * Fills the detail card of one vehicle with its capacity, upgrade prices, rarity, region,
 * reliability and evolution state, and runs the upgrade, exchange and repair actions started from
 * it. Init must come first, because it stores the menu pointer and the layout values that later
 * calls measure from. SetData then looks up the static and the player's data and passes them
 * through the state, capacity, side column and indicator steps. Pricing leaves the next upgrade
 * and the missing currencies in members, and a click on the upgrade button acts on those stored
 * results. The repair clip is a separate component that reports its end through one callback.
 */
#include "game/vehicles/ui/detail/CVehicleDetailItemTemplate.h"

#include "engine/core/CExtension.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/render/CUiSheetParticleModule.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CTweenExtensions.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigScene.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "game/vehicles/ui/detail/CVehicleDetailReliability.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolution.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"

#include <string>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::CConfigStatic;
using ServerData::ECurrency;
using ServerData::EVehicleId;
using ServerData::SCurrency;

DEFINE_COMPONENT(CVehicleDetailMenuAnimation)
DEFINE_COMPONENT(CVehicleDetailItemTemplate)
DEFINE_CLIP_EVENT(CVehicleDetailMenuAnimation, anim_OnAnimationComplete)

namespace {

constexpr float ScrewFlightSeconds = 2;
constexpr float PicturePulseSeconds = 0.2f;
constexpr float ButtonPulseSeconds = 0.2f;

using OrvelEngine::TextOrEmpty;

// The minus sign is not counted: 9 gives 1, 10 gives 2 and -12 gives 2. Zero has one digit.
int Digits(int value) {
    return int(std::to_string(value < 0 ? -value : value).size());
}

}  // namespace

// --- the repair clip

void CVehicleDetailMenuAnimation::Init() {
    Preload();
    SetActive(false);
}

// Does nothing without a bundle manager, once the particles are there, or while a request is still
// running. Each assigned link is requested, and the first usable node to arrive is kept.
void CVehicleDetailMenuAnimation::Preload() {
    if (!bundles || HasParticles() || particlesRequested)
        return;
    for (const OrvelEngine::SBundleLink& link : GetBundleLinks()) {
        if (!link.Object.IsAssigned())
            continue;
        // Set before the load starts because the callback clears it. Setting it afterwards would
        // leave it stuck at true if the load finished at once.
        particlesRequested = true;
        bundles->LoadItemAsync<Node>(link, {this, [this](Node* particles, std::shared_ptr<void>) {
                                                // Cleared even when the load brings null, so that a
                                                // later Preload can ask again.
                                                particlesRequested = false;
                                                ParticlesArrived(particles);
                                            }});
    }
}

// Null and any node after the first are ignored. The copy becomes a child of this node, so it is
// shown and hidden together with the clip. It is stopped on arrival and joins in from the next
// PlayRepairAnim, not in a clip that is already running.
void CVehicleDetailMenuAnimation::ParticlesArrived(Node* particles) {
    if (!particles || particlesNode)
        return;
    Node& copy = Instantiate(*particles, &Owner());
    particlesNode = &copy;
    repairingParticles = copy.Get<ParticleSystem>();
    if (repairingParticles)
        repairingParticles->Stop(StopBehavior::StopEmittingAndClear);
}

void CVehicleDetailMenuAnimation::SetActive(bool state) {
    Owner().SetActive(state);
}

// The node is inactive after Init and after each Finish, so it is activated before the clip and
// the particles are played. One callback is held at a time, and Finish calls it with false for a
// natural end and true for a forced stop.
void CVehicleDetailMenuAnimation::PlayRepairAnim(Callback<bool> onComplete) {
    onRepairComplete = std::move(onComplete);
    SetActive(true);
    playing = true;
    repairAnim->Play();
    // The particles come from a bundle: until they have arrived the clip plays alone.
    if (HasParticles())
        repairingParticles->Play();
}

// Called by the clip's own event. The playing check drops an event that comes after a forced stop,
// which has already reported the end.
void CVehicleDetailMenuAnimation::anim_OnAnimationComplete() {
    if (!playing)
        return;
    Finish(false);
}

// Harmless on an idle clip: without a running repair it returns early and no callback is made.
void CVehicleDetailMenuAnimation::ForceStopAnimation() {
    if (!playing)
        return;
    repairAnim->Stop();
    if (HasParticles())
        repairingParticles->Stop(StopBehavior::StopEmittingAndClear);
    Finish(true);
}

// Shared end of both paths. The flag, the node and the stored callback are all reset before the
// callback runs, so the callback may start a new repair clip without this method undoing it
// afterwards.
void CVehicleDetailMenuAnimation::Finish(bool forced) {
    playing = false;
    SetActive(false);
    if (Callback<bool> done = std::exchange(onRepairComplete, nullptr))
        done(forced);
}

// --- the card

void CVehicleDetailItemTemplate::Init(CVehicleDetailMenu& menu) {
    // Needed before the ShowTemplate call below, which does nothing while templateCg is null.
    templateCg = Owner().Get<CanvasGroup>();
    // The width and the holder position are read here, before anything resizes or moves them.
    // Later calls add to these base values instead of to the current ones, so repeated updates
    // don't add up.
    initialUpgradeIndicatorWidth = RectTransform::Of(*upgradeIndicatorSliderRT).SizeDelta().x;
    initialPositionForCapacity = RectTransform::Of(*capacityTextHolderRT).AnchoredPosition();
    vehicleDetailMenu = &menu;
    if (rarityIcon)
        rarityIcon->Init();
    vehicleDetailReliability->Init(menu);
    if (vehicleDetailEvolution)
        vehicleDetailEvolution->Init(menu);
    ShowTemplate(false);
    if (upgradeVehicleParticles)
        upgradeVehicleParticles->Owner().SetActive(false);
    brokenSticker->Init();
    repairAnim->Init();
    if (!boostedMaterial)
        boostedMaterial = UiMaterials::Shine(0.5f);
    if (sliderDisabler)
        menu.AddMenuPart(*sliderDisabler);
    upgradeButton->Clicked.Add(this, [this] { DryUpgrade(); });
    softCurrencyButton->Clicked.Add(this, &CVehicleDetailItemTemplate::ExchangeCurrency);
    vehicleLiveDetailButton->Clicked.Add(this, [this] { vehicleDetailMenu->GoToVehicleLiveScene(); });
}

void CVehicleDetailItemTemplate::ShowTemplate(bool state) {
    if (templateCg)
        SetEnableCanvas(*templateCg, state);
}

// Goes by the canvas alpha, not by the node's active flag. Before Init there is no canvas group
// and the answer is false.
bool CVehicleDetailItemTemplate::IsShown() const {
    return templateCg && templateCg->Alpha() > 0;
}

RectTransform* CVehicleDetailItemTemplate::UpgradeButtonTransform() const {
    return &RectTransform::Of(upgradeButton->Owner());
}

// This getter and the two below return null when the resources are not up or no vehicle has been
// set, so callers test the result before use.
std::shared_ptr<CConfigVehicle> CVehicleDetailItemTemplate::vehicleLocalCfg() const {
    const CResources* resources = CResources::Instance();
    return resources && vehicleStaticData ? resources->Vehicles().GetConfig(vehicleStaticData->VehicleId) : nullptr;
}

std::shared_ptr<CConfigRarity> CVehicleDetailItemTemplate::rarityLocalCfg() const {
    const CResources* resources = CResources::Instance();
    return resources && vehicleStaticData ? resources->Rarity().GetConfig(vehicleStaticData->Rarity) : nullptr;
}

std::shared_ptr<CConfigTransportType> CVehicleDetailItemTemplate::transportTypeLocalCfg() const {
    const CResources* resources = CResources::Instance();
    return resources && vehicleStaticData ? resources->TransportTypes().GetConfig(vehicleStaticData->Type) : nullptr;
}

// Dereferences vehicleStaticData, so it may be called only after SetData has found a vehicle.
// EvolvedMax has the same precondition.
int CVehicleDetailItemTemplate::NonEvolvedMax() const {
    return CConfigStatic::Vehicles().GetMaxCapacity(*vehicleStaticData);
}

// The limit with the bonuses of all evolutions added: a plain maximum of 50 and a total bonus of
// 10 give 60.
int CVehicleDetailItemTemplate::EvolvedMax() const {
    return NonEvolvedMax() + CConfigStatic::VehicleEvolution().GetCapacityBonusTotal();
}

// The player's data comes from the vehicle the menu is inspecting, not from vehicleId, so the menu
// must already have switched to the same vehicle. An id without static data leaves the displayed
// card as it was, but vehicleStaticData is then null.
void CVehicleDetailItemTemplate::SetData(EVehicleId vehicleId, bool vehicleDetailChanged, bool animateOnMovement,
                                         bool animateEvolve) {
    vehicleStaticData = CConfigStatic::Vehicles().GetVehicle(vehicleId);
    if (!vehicleStaticData)
        return;
    playerVehicleData = vehicleDetailMenu->InspectedVehicleDecorator();
    // A vehicle the player doesn't own is shown with the starting capacity of its rarity and the
    // maximum without evolution.
    const int current = playerVehicleData ? playerVehicleData->GetCurrentCapacity()
                                          : CConfigStatic::Vehicles().GetInitialCapacity(vehicleStaticData->Rarity);
    const int max = playerVehicleData ? playerVehicleData->GetMaxCapacity() : NonEvolvedMax();
    const bool isFullyUpgraded = SetVehicleState(current, max);
    SetVehicleData(current, max, vehicleDetailChanged, animateOnMovement);
    SetSideColumn(animateEvolve);
    // The "+n" label is written here only when the card changes to another vehicle. The call to
    // UpdateUpgradeIndicator below sets the width on every pass but leaves the label alone.
    if (vehicleDetailChanged)
        SetUpgradeIndicator(UpgradeIndicatorRange(), max);
    if (animateOnMovement)
        CTweenExtensions::DoSmallPunchScaleXY(currentVehicleCapacity->Owner(), false);
    // The slider runs from 0 to 1: 30 of 50 gives 0.6. A maximum of 0 gives 0 instead of a
    // division by zero.
    UpdateUpgradeIndicator(isFullyUpgraded, max, max > 0 ? float(current) / float(max) : 0);
}

// Shows either the upgrade area or the information text, never both, and returns whether the
// upgrade indicator should be hidden as fully upgraded. With a plain maximum of 50 and an evolved
// one of 60, an owned vehicle at 50 returns true while evolving is locked, but false once it is
// unlocked, as 10 points are still to be gained.
bool CVehicleDetailItemTemplate::SetVehicleState(int current, int) {
    const bool owned = playerVehicleData != nullptr;
    const bool upgradable = owned && current < NonEvolvedMax();
    SetEnableCanvas(*upgradeAreaCg, upgradable);
    SetEnableCanvas(*upgradeAreaTextsCg, upgradable);
    SetEnableCanvas(*informationTableTextCg, !upgradable);
    const auto inform = [this](std::string_view key) {
        informationTableText->SetText(Unicode::ToUpper(TextOrEmpty(key)));
    };
    if (!owned) {
        inform("VehicleMenu.VehicleNotOwned");
        // False although nothing can be upgraded. UpdateUpgradeIndicator hides the indicator for a
        // missing player vehicle by its own check.
        return false;
    }
    if (playerVehicleData->EvolveUnlocked) {
        inform(playerVehicleData->CanBeEvolved ? "VehicleMenu.ContinueEvolving" : "VehicleDetail.FullyEvolved");
        return current == EvolvedMax();
    }
    if (!upgradable) {
        inform("VehicleMenu.VehicleFullyUpgraded");
        return true;
    }
    return current == EvolvedMax();
}

bool CVehicleDetailItemTemplate::UpgradeAreaShown() const {
    return upgradeAreaCg->Alpha() > 0;
}

// Empty while the information table is hidden, even though the text widget may still hold an
// earlier message.
std::string CVehicleDetailItemTemplate::InformationText() const {
    return informationTableTextCg->Alpha() > 0 ? informationTableText->GetText() : std::string();
}

void CVehicleDetailItemTemplate::SetVehicleData(int current, int max, bool vehicleDetailChanged, bool animate) {
    if (const auto rarity = rarityLocalCfg())
        vehicleBackground->SetColor(rarity->RarityColor());
    if (const auto config = vehicleLocalCfg())
        vehicleImage->SetSprite(CResourceLinks::LoadSprite(config->VehicleImage()));
    vehicleBackground->SetMaterial(vehicleStaticData->IsBoosted ? boostedMaterial : nullptr);
    brokenSticker->SetActive(playerVehicleData && playerVehicleData->IsBroken());

    currentVehicleCapacity->SetText(std::to_string(current));
    maxVehicleCapacity->SetText(std::to_string(max));

    const int digits = Digits(current);
    RectTransform& holder = RectTransform::Of(*capacityTextHolderRT);
    const Vec2 shifted(CapacityHolderX(initialPositionForCapacity.x, digits), initialPositionForCapacity.y);
    // A changed card places the holder afresh and records its digit count. On the same card the
    // holder moves only when the digit count differs, so going from 10 to 11 leaves it in place.
    if (vehicleDetailChanged) {
        holder.SetAnchoredPosition(shifted);
        previousNumberOfDigitsInCurrentCapacity = digits;
    } else if (digits != previousNumberOfDigitsInCurrentCapacity) {
        holder.SetAnchoredPosition(shifted);
        ++previousNumberOfDigitsInCurrentCapacity;
    }
    // Upgrade prices need an owned vehicle below its maximum. SetVehicleUpgradeData dereferences
    // playerVehicleData without a check of its own.
    if (playerVehicleData && current < max)
        SetVehicleUpgradeData(animate);
}

void CVehicleDetailItemTemplate::SetSideColumn(bool animate) {
    const CResources* resources = CResources::Instance();
    // An owned vehicle takes its region from the player's data manager, which may differ from the
    // one in the static data. SetVehicleUpgradeData uses the same lookup, so the region shown
    // matches the prices.
    const ServerData::ERegion region = playerVehicleData
                                           ? vehicleDetailMenu->PlayerDataVehiclesManager().GetVehicleRegion(
                                                 vehicleStaticData->VehicleId, playerVehicleData)
                                           : vehicleStaticData->Region;
    if (resources) {
        if (const auto type = transportTypeLocalCfg())
            tabVehicleIcon->SetSprite(type->VehicleIcon());
        if (const auto config = vehicleLocalCfg())
            tabVehicleName->SetText(config->VehicleName());
        const auto rarity = rarityLocalCfg();
        if (rarityIcon)
            rarityIcon->SetRarity(vehicleStaticData->Rarity, CUiRarityIconWithBg::EFlagType::Horizontal,
                                  *vehicleStaticData, rarity.get());
        rarityText->SetText(rarity ? Unicode::ToUpper(rarity->RarityName().value_or("")) : std::string());
        if (const auto regionConfig = resources->Regions().GetConfig(region, false))
            regionNumberIcon->SetText(regionConfig->RegionNumber());
        else
            regionNumberIcon->SetText(std::to_string(int(region)));
    }
    // Also runs for a vehicle the player doesn't own, with a null playerVehicleData.
    vehicleDetailReliability->Set(playerVehicleData, false);
    if (vehicleDetailEvolution)
        vehicleDetailEvolution->Repaint(-1, animate, false);
}

// How many capacity points the next step brings: 0 for a vehicle not owned, 1 for a normal
// upgrade, and the bonus of the next star once evolving is unlocked. With 2 stars, that is the
// bonus for star 3.
int CVehicleDetailItemTemplate::UpgradeIndicatorRange() const {
    if (!playerVehicleData)
        return 0;
    if (!playerVehicleData->EvolveUnlocked)
        return 1;
    return CConfigStatic::VehicleEvolution().GetCapacityBonus(playerVehicleData->StarsCount() + 1);
}

// Turns capacity points into pixels. With a fill area 400 wide, a maximum of 50 and a range of 5,
// each point is 8 wide and the indicator becomes 40 wider than its initial width.
void CVehicleDetailItemTemplate::SetUpgradeIndicator(int range, int max) {
    RectTransform& indicator = RectTransform::Of(*upgradeIndicatorSliderRT);
    const float fillWidth = RectTransform::Of(*fillAreaRT).Size().x;
    const float width = initialUpgradeIndicatorWidth + (max > 0 ? fillWidth / float(max) * float(range) : 0);
    indicator.SetSizeDelta(Vec2(width, indicator.SizeDelta().y));
    upgradeIndicatorValue->SetText(fmt::format("+{}", range));
}

void CVehicleDetailItemTemplate::UpdateUpgradeIndicator(bool isFullyUpgraded, int max, float value) {
    // Set before the fill's anchors are read below, so that the holder is placed by the new value
    // and not the previous one. The WithoutNotify form keeps the slider's change listeners quiet.
    capacitySlider->SetValueWithoutNotify(value);
    // The indicator sits at the end of the fill: it takes the fill's anchors.
    RectTransform& holder = RectTransform::Of(*upgradeIndicatorHolderRT);
    // Both anchors take the same corner and the size becomes zero, which shrinks the holder to a
    // point at the end of the fill.
    if (const RectTransform* fill = capacitySlider->fillRect.Get())
        holder.SetAnchors(fill->AnchorMax(), fill->AnchorMax());
    holder.SetSizeDelta(Vec2(0));
    if (isFullyUpgraded || !playerVehicleData) {
        upgradeIndicatorSliderCg->SetAlpha(0);
        return;
    }
    upgradeIndicatorSliderCg->SetAlpha(1);
    RectTransform& indicator = RectTransform::Of(*upgradeIndicatorSliderRT);
    // A size tween still running could write over the width set below, so it is finished first.
    Tweens::Complete(indicator);
    const float fillWidth = RectTransform::Of(*fillAreaRT).Size().x;
    const float width =
        initialUpgradeIndicatorWidth + (max > 0 ? fillWidth / float(max) * float(UpgradeIndicatorRange()) : 0);
    indicator.SetSizeDelta(Vec2(width, indicator.SizeDelta().y));
}

// Writes one price and records whether the player can pay it. A balance equal to the price is
// enough: 100 for a price of 100 stays white, while 80 is marked as short. Without the color
// config a short price stays white too but is still recorded.
void CVehicleDetailItemTemplate::SetPrice(Text& text, int amount, ECurrency currency) {
    const bool isShort =
        vehicleDetailMenu->PlayerDataCurrencyManager().GetCurrencyAmount(currency, EPlayerDataType::Local) < amount;
    text.SetText(CValueFormatter::FormatInt(amount));
    Color color = Color::white;
    if (isShort)
        if (const CResources* resources = CResources::Instance(); resources && resources->ConfigColors())
            color = resources->ConfigColors()->InsufficientAmount().Color();
    text.SetColor(color);
    notEnoughCurrency.TryAddCurrencyAsInsufficient(currency, isShort);
}

// Works out the cost of going from the current capacity to the next and stores it in
// nextVehicleUpgradeData, which DryUpgrade later sends and pays out as flying screws. Needs an
// owned vehicle, and vehicleStaticData from SetData.
void CVehicleDetailItemTemplate::SetVehicleUpgradeData(bool animate) {
    const int level = playerVehicleData->GetCurrentCapacity();
    const ServerData::ERegion region = vehicleDetailMenu->PlayerDataVehiclesManager().GetVehicleRegion(
        vehicleStaticData->VehicleId, playerVehicleData);
    const auto& upgrades = CConfigStatic::VehicleUpgrades();
    const ServerData::CConfigStaticVehicleUpgradeItem now =
        upgrades.GetVehicleUpgrade(vehicleStaticData->Rarity, level, region);
    nextVehicleUpgradeData = upgrades.GetVehicleUpgrade(vehicleStaticData->Rarity, level + 1, region);
    const ServerData::CConfigStaticVehicleUpgradeItem& next = nextVehicleUpgradeData;
    const bool belowMax = level < NonEvolvedMax();
    const bool hasSecond = next.SecondaryScrew.Id != ECurrency::None;
    // Has to be emptied before the SetPrice calls, which only add to it. Otherwise a shortage from
    // the previous level or vehicle would keep the button blocked.
    notEnoughCurrency = {};
    if (belowMax) {
        SetPrice(*softCurrencyUpgradeValue, next.SoftCurrency, ECurrency::SoftCurrency);
        SetPrice(*commonScrewUpgradeValue, next.BasicScrews.Value, next.BasicScrews.Id);
        // The image index is the distance from CommonScrew in the currency enum, so the common
        // screw uses image 0. The images must keep the order of the enum.
        basicTierScrewIcon->SetImage(int(next.BasicScrews.Id) - int(ECurrency::CommonScrew));
        if (hasSecond) {
            SetPrice(*secondaryScrewUpgradeValue, next.SecondaryScrew.Value, next.SecondaryScrew.Id);
            upperTierScrewIcon->SetImage(int(next.SecondaryScrew.Id) - int(ECurrency::CommonScrew));
        }
    }
    // A price is punched only when it differs from the one for the current level, so an unchanged
    // cost stays still.
    if (animate) {
        if (now.SoftCurrency != next.SoftCurrency)
            CTweenExtensions::DoSmallPunchScaleXY(softCurrencyUpgradeValue->Owner(), false);
        if (now.BasicScrews.Value != next.BasicScrews.Value)
            CTweenExtensions::DoSmallPunchScaleXY(commonScrewUpgradeValue->Owner(), false);
        if (hasSecond && now.SecondaryScrew.Value != next.SecondaryScrew.Value)
            CTweenExtensions::DoSmallPunchScaleXY(secondaryScrewUpgradeValue->Owner(), false);
    }
    if (!belowMax) {
        // Past the upgrades the area is hidden and nothing blocks: the button keeps its pulse.
        blocked = false;
        TweenUpgradeButton(true);
        return;
    }
    secondaryScrewCg->SetAlpha(hasSecond ? 1 : 0);
    secondaryScrewTextCg->SetAlpha(hasSecond ? 1 : 0);
    RectTransform& button = RectTransform::Of(upgradeButton->Owner());
    // The button is as wide as its label needs plus the padding. Its height is kept.
    button.SetSizeDelta(Vec2(upgradeButtonText->PreferredSize().x + ButtonPadding, button.SizeDelta().y));
    // A blocked button still takes clicks: DryUpgrade answers them with a tooltip or the exchange
    // menu. Here the flag picks the image, 0 for blocked and 1 for ready, and stops the pulse.
    blocked = notEnoughCurrency.NotEnoughAny || playerVehicleData->IsBroken();
    upgradeButtonMi->SetImage(blocked ? 0 : 1);
    TweenUpgradeButton(!blocked);
}

// Asking for a pulse that is already running changes nothing, so repeated repaints don't restart
// it. The tweener is optional.
void CVehicleDetailItemTemplate::TweenUpgradeButton(bool state) {
    if (!upgradeButtonTweener)
        return;
    if (!state)
        upgradeButtonTweener->Stop();
    else if (!upgradeButtonTweener->IsTweening())
        upgradeButtonTweener->Tween();
}

// Finds which of the two price slots shows the missing screw. An uncommon screw can be in either:
// with common screws as the basic price it is the secondary one, with uncommon screws as the basic
// price it is the basic one. Any other screw counts as secondary.
CVehicleDetailItemTemplate::EScrewPrice CVehicleDetailItemTemplate::PulsedPrice(ECurrency shortScrew,
                                                                                ECurrency basicScrew) {
    if (shortScrew == ECurrency::CommonScrew)
        return EScrewPrice::Basic;
    if (shortScrew == ECurrency::UncommonScrew)
        return basicScrew == ECurrency::UncommonScrew ? EScrewPrice::Basic : EScrewPrice::Secondary;
    return EScrewPrice::Secondary;
}

void CVehicleDetailItemTemplate::PulseShortScrew(ECurrency currency) {
    if (RectTransform* counter = vehicleDetailMenu->GetScrewsTransform(currency))
        CTweenExtensions::DoSmallPunchScaleXY(counter->Owner(), false);
    if (PulsedPrice(currency, nextVehicleUpgradeData.BasicScrews.Id) == EScrewPrice::Basic) {
        CTweenExtensions::DoSmallPunchScaleXY(commonScrewUpgradeValue->Owner(), false);
        CTweenExtensions::DoSmallPunchScaleXY(*commonScrewsAmountWindowRT, false);
    } else {
        CTweenExtensions::DoSmallPunchScaleXY(secondaryScrewTextCg->Owner(), false);
        CTweenExtensions::DoSmallPunchScaleXY(*secondaryScrewsAmountWindowRT, false);
    }
}

// Passes the full soft currency price of the next upgrade, not just the missing part.
void CVehicleDetailItemTemplate::OpenExchange() {
    vehicleDetailMenu->MenuManagerGlobal().OpenCurrencyExchangeMenu(ECurrency::SoftCurrency,
                                                                    nextVehicleUpgradeData.SoftCurrency, false);
}

// Handles a click on the upgrade button. The checks run in a fixed order: no vehicle, broken,
// short of soft currency, short of screws, and then the request itself. The first that applies
// decides the result and the feedback.
CVehicleDetailItemTemplate::EDryUpgradeResult CVehicleDetailItemTemplate::DryUpgrade() {
    const CPlayerDataVehicleDecorator* vehicle = vehicleDetailMenu->InspectedVehicleDecorator();
    if (!vehicle)
        return EDryUpgradeResult::Refused;
    if (vehicle->IsBroken()) {
        CUiSimpleTooltip::ShowMain("VehicleDetail.RepairVehicle");
        PlayFailedClick();
        return EDryUpgradeResult::Broken;
    }
    if (notEnoughCurrency.NotEnoughAny) {
        // Soft currency goes first, so when both it and screws are missing, only the exchange menu
        // opens.
        if (notEnoughCurrency.NotEnoughSpecific.contains(ECurrency::SoftCurrency)) {
            OpenExchange();
            PlayButtonClick();
            return EDryUpgradeResult::ExchangeOpened;
        }
        for (const ECurrency currency : notEnoughCurrency.NotEnoughSpecific)
            PulseShortScrew(currency);
        CUiSimpleTooltip::ShowMain("Generic.NotEnoughScrews");
        PlayFailedClick();
        return EDryUpgradeResult::NotEnoughScrews;
    }
    // A refused request ends here, before any screws, particles or repaint.
    if (!vehicleDetailMenu->RequestVehicleUpgrade(nextVehicleUpgradeData))
        return EDryUpgradeResult::Refused;
    // The screws have to fly before SetData below, which can replace nextVehicleUpgradeData with
    // the price of the following level.
    FlyScrews(nextVehicleUpgradeData.BasicScrews);
    if (nextVehicleUpgradeData.SecondaryScrew.Id != ECurrency::None)
        FlyScrews(nextVehicleUpgradeData.SecondaryScrew);
    PlayUpgradeParticles();
    CTweenExtensions::DoReverseSmallPunchScaleXY(upgradeButton->Owner(), false, ButtonPulseSeconds);
    CTweenExtensions::DoReverseSmallPunchScaleXY(upgradeButtonText->Owner(), false, ButtonPulseSeconds);
    // SetData doesn't reach the pulse when the current capacity equals the maximum, so the pulse
    // is stopped here.
    if (vehicleDetailMenu->PlayerDataVehiclesManager().IsVehicleMaxLevel(vehicle->Id()))
        TweenUpgradeButton(false);
    // It is still the same vehicle, hence false for vehicleDetailChanged: the "+n" label stays and
    // the capacity text moves only if its digit count changes.
    SetData(vehicleDetailMenu->InspectedVehicle(), false, true, true);
    PlayButtonClick();
    PlaySound(int(EAudioSound::VehicleUpgrade));
    return EDryUpgradeResult::Upgraded;
}

// Reacts only while soft currency is short. With enough of it, a click on the price does nothing.
void CVehicleDetailItemTemplate::ExchangeCurrency() {
    if (!notEnoughCurrency.NotEnoughSpecific.contains(ECurrency::SoftCurrency))
        return;
    PlayButtonClick();
    OpenExchange();
}

void CVehicleDetailItemTemplate::FlyScrews(SCurrency price) {
    CMainMenu* hud = vehicleDetailMenu->MainMenu();
    RectTransform* from = vehicleDetailMenu->GetScrewsTransform(price.Id);
    if (!hud || !from || price.Value <= 0)
        return;
    const EParticleModule moduleId = CParticleAmounts::CurrencyToParticles(price.Id);
    OrvelEngine::CUiSheetParticleModule* module = hud->ParticlesManager()[moduleId];
    if (!module)
        return;
    // The flight takes two seconds and the card or the menu may be gone by then, so the callbacks
    // hold Refs and test them before use.
    Ref<CVehicleDetailItemTemplate> self = this;
    Ref<CVehicleDetailMenu> menu = vehicleDetailMenu;
    const Guid emission = module->Emit(
        CParticleAmounts::Convert(price.Value, moduleId), ScrewFlightSeconds, from->Owner().Position(),
        &vehicleImage->Owner(),
        [self](OrvelEngine::SParticleModuleData arrived) {
            if (self)
                self->OnScrewArrived(arrived.Guid);
        },
        [menu](Guid done) {
            if (menu)
                menu->EmittingParticles().erase(done);
        });
    // The entry starts as false, which lets arriving screws pulse the picture. OnScrewArrived
    // skips the pulse for an entry set to true, and the second callback erases the entry when the
    // emission is done.
    vehicleDetailMenu->EmittingParticles().emplace(emission, false);
}

void CVehicleDetailItemTemplate::OnScrewArrived(Guid emission) {
    const auto& emitting = vehicleDetailMenu->EmittingParticles();
    const auto found = emitting.find(emission);
    if (found != emitting.end() && found->second)
        return;
    // Screws arrive close together, so one pulse has to end before another starts. Those landing
    // within its 0.2 seconds add none.
    if (vehiclePulseTween.IsActive())
        return;
    vehiclePulseTween = CTweenExtensions::DoSmallPunchScaleXY(vehicleImage->Owner(), false, PicturePulseSeconds);
}

// The node is inactive after Init and OnDeactivate, so it is activated first. Clearing before Play
// makes quick upgrades restart the effect instead of piling up.
void CVehicleDetailItemTemplate::PlayUpgradeParticles() {
    if (!upgradeVehicleParticles)
        return;
    upgradeVehicleParticles->Owner().SetActive(true);
    upgradeVehicleParticles->Stop(StopBehavior::StopEmittingAndClear);
    upgradeVehicleParticles->Play();
}

// Repaints the picture, capacity numbers and prices of an owned vehicle. The side column, slider
// and indicator are left alone, so callers that need those update them separately.
void CVehicleDetailItemTemplate::UpdateVehicleData() {
    if (!playerVehicleData)
        return;
    SetVehicleData(playerVehicleData->GetCurrentCapacity(), playerVehicleData->GetMaxCapacity(), true, true);
}

void CVehicleDetailItemTemplate::OnRepairingComplete(bool forceStopAnimation) {
    if (forceStopAnimation)
        brokenSticker->SetActive(false);
    else
        brokenSticker->OnRepairComplete();
}

void CVehicleDetailItemTemplate::OnVehicleRepair() {
    // Fetched again so that the prices and the reliability part work on the repaired state. Being
    // broken is one of the reasons for a blocked button, and SetVehicleUpgradeData works that out
    // anew.
    playerVehicleData = vehicleDetailMenu->InspectedVehicleDecorator();
    if (playerVehicleData && playerVehicleData->GetCurrentCapacity() < NonEvolvedMax())
        SetVehicleUpgradeData(false);
    vehicleDetailReliability->Set(playerVehicleData, true);
    Ref<CVehicleDetailItemTemplate> self = this;
    // A card that slides out or closes stops the clip: its sticker then just goes, without the repaired pop.
    repairAnim->PlayRepairAnim(Unowned([self](bool forced) {
        if (self)
            self->OnRepairingComplete(forced);
    }));
    PlaySound(int(EAudioSound::Veh_Fix));
}

// Only marks the evolution and punches the number. The new capacity is painted in
// OnCertainMenusClosed, when the evolution menu closes.
void CVehicleDetailItemTemplate::OnVehicleEvolve() {
    CTweenExtensions::DoSmallPunchScaleXY(currentVehicleCapacity->Owner(), false);
    if (vehicleDetailEvolution)
        vehicleDetailEvolution->OnVehicleEvolved();
    vehicleEvolved = true;
}

void CVehicleDetailItemTemplate::OnCertainMenusClosed(bool fromEvolutionMenu) {
    if (!playerVehicleData)
        return;
    // The flag makes this run once per evolution: closing the evolution menu without having
    // evolved skips it. The label and the indicator are updated explicitly because
    // UpdateVehicleData doesn't touch them.
    if (fromEvolutionMenu && vehicleEvolved) {
        const int current = playerVehicleData->GetCurrentCapacity();
        const int max = playerVehicleData->GetMaxCapacity();
        SetVehicleState(current, max);
        UpdateVehicleData();
        SetUpgradeIndicator(UpgradeIndicatorRange(), max);
        CTweenExtensions::DoSmallPunchScaleXY(currentVehicleCapacity->Owner(), false);
        UpdateUpgradeIndicator(current == EvolvedMax(), max, max > 0 ? float(current) / float(max) : 0);
        PlayUpgradeParticles();
        vehicleEvolved = false;
    }
    vehicleDetailReliability->OnOtherMenuClosed();
    if (vehicleDetailEvolution)
        vehicleDetailEvolution->OnOtherMenuClosed();
}

void CVehicleDetailItemTemplate::OnBuyMissingCurrency() {
    if (!playerVehicleData)
        return;
    // Runs the price check again, so currency that now suffices unblocks the button.
    UpdateVehicleData();
    // The repair's materials may have been bought as well.
    vehicleDetailReliability->OnOtherMenuClosed();
}

void CVehicleDetailItemTemplate::PulseEvolveButton() {
    if (vehicleDetailEvolution)
        vehicleDetailEvolution->PulseButton();
}

void CVehicleDetailItemTemplate::OnDeactivate() {
    if (upgradeVehicleParticles) {
        upgradeVehicleParticles->Stop(StopBehavior::StopEmittingAndClear);
        upgradeVehicleParticles->Owner().SetActive(false);
    }
    TweenUpgradeButton(false);
    // A running repair ends here as forced, and its callback hides the sticker. The SetActive call
    // further down does the same for a card with no repair running.
    repairAnim->ForceStopAnimation();
    vehicleDetailReliability->OnMenuCloseStart();
    brokenSticker->SetActive(false);
    if (vehicleDetailEvolution)
        vehicleDetailEvolution->OnDeactivate();
}

// The audio controller is optional: without one, the sound is skipped. The two click helpers below
// do the same.
void CVehicleDetailItemTemplate::PlaySound(int sound) const {
    if (CAudioController* audio = vehicleDetailMenu->Audio())
        audio->PlayClip(EAudioSound(sound));
}

void CVehicleDetailItemTemplate::PlayButtonClick() const {
    if (CAudioController* audio = vehicleDetailMenu->Audio())
        audio->PlayClipOnButtonClick();
}

void CVehicleDetailItemTemplate::PlayFailedClick() const {
    if (CAudioController* audio = vehicleDetailMenu->Audio())
        audio->PlayClipOnFailedButtonClick();
}

}  // namespace Brinmoor
