/*
 * Shows the vehicle in front of the turntable with its glass, shard hint, region choice, event
 * bonus and gold panel. A visit starts in InitData, which settles what depends on the crate and
 * the region; UpdateVehicle then refreshes what depends on the vehicle and puts the glass at rest
 * in its current state. When the glass breaks, the clip itself calls back through
 * anim_DestroyGlass, which updates the item holders on the wheel. The gold panel's state before
 * InitData is kept until MenuOpenEnd, where a newly shown panel may tween.
 */
#include "game/crates/ui/CMenuWheelVehicle.h"

#include "engine/base/CMath.h"
#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningItemHolder.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/Animator.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CMenuWheelVehicleGlass)
DEFINE_COMPONENT(CMenuWheelVehicleMiniEvent)
DEFINE_COMPONENT(CMenuWheelVehicle)

DEFINE_CLIP_EVENT(CMenuWheelVehicleGlass, anim_DestroyGlass)
DEFINE_CLIP_EVENT(CMenuWheelVehicleGlass, anim_PlaySound)

namespace {

/// The player's highest region, below which no other region can be picked.
constexpr ERegion firstRegion = ERegion::Region1;
/// Only after this step of the tutorial does a newly shown gold panel draw attention to itself.
constexpr ETutorialState attentionAfterState = ETutorialState::TrainClaimed;

}  // namespace

// Gold is shown when the price is in keys and the player has too few: at a price of 10 keys, 7
// owned shows the panel and 10 owned hides it. The result is also left in the panel's canvas
// group, which is where the menus' HardCurrencyShown reads it back.
bool ShowHardCurrencyPanel(const CGameModeDataCrateOpening& data, const CPlayerDataCurrencyManager& currencies,
                           CanvasGroup& panel, CCrateOpeningCurrencyDisplay& display) {
    const std::shared_ptr<CCrateOpeningRequest> request = data.Request();
    const SCurrency price = request ? request->Price : SCurrency();
    const bool keys = price.Id == ECurrency::SoftKey || price.Id == ECurrency::HardKey;
    const bool shown = keys && currencies.GetCurrencyAmount(price.Id, EPlayerDataType::Local) < price.Value;
    OrvelEngine::CExtension::SetEnableCanvas(panel, shown);
    // Set even while the panel is hidden, so the display holds the right currency whichever way
    // the check went.
    display.UpdateCurrencyType(ECurrency::HardCurrency);
    return shown;
}

void CMenuWheelVehicleGlass::OnCreate() {
    animations = {{EVehicleGlassState::None, "Empty"},
                  {EVehicleGlassState::Full, "DestroyFull"},
                  {EVehicleGlassState::ThreeQuarters, "DestroyThreeQuarters"},
                  {EVehicleGlassState::Half, "DestroyHalf"},
                  {EVehicleGlassState::OneQuarter, "DestroyOneQuarter"}};
}

void CMenuWheelVehicleGlass::Init(CCrateOpeningManager& pManager) {
    manager = &pManager;
    animator->SetEnabled(false);
}

// Puts the glass at rest in `state` without playing the break: a clip started at normalized time 1
// stands on its last frame. The glass and shadow canvases are never both on, since the shadow
// needs a crate outside the shard system.
void CMenuWheelVehicleGlass::InitData(EVehicleGlassState state, bool isShardSystem) {
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupGlass, isShardSystem);
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupShadow, state != EVehicleGlassState::None && !isShardSystem);
    // The end of the clip that broke the glass down to this state; untouched glass is the end of "Empty".
    if (state == EVehicleGlassState::None)
        PlayAnimation(EVehicleGlassState::OneQuarter, 1);
    else
        PlayAnimation(EVehicleGlassState(int(state) - 1), 1);
}

void CMenuWheelVehicleGlass::PlayAnimation(EVehicleGlassState state, float normalizedTime) {
    // Init and Release leave the animator off, so it has to be switched on before Play. A state
    // without a clip returns below with playedState unchanged.
    animator->SetEnabled(true);
    const auto found = animations.find(state);
    if (found == animations.end())
        return;
    animator->Play(found->second, 0, normalizedTime);
    playedState = found->second;
}

// Called by the clip at the moment the glass breaks, so that the vehicles on the turntable change
// in step with the picture. Without an active wheel there is nothing to update.
void CMenuWheelVehicleGlass::anim_DestroyGlass() {
    if (!manager || !manager->ActiveWheel())
        return;
    CCrateOpeningWheelBase& wheel = *manager->ActiveWheel();
    const int32_t reward = manager->GetRewardId();
    wheel.UpdateItemHolders([reward](ICrateOpeningItemHolder& holder) { holder.UpdateGlass(reward); });
}

void CMenuWheelVehicleGlass::anim_PlaySound(int sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound(sound));
}

void CMenuWheelVehicleGlass::Release() {
    animator->SetEnabled(false);
    playedState.clear();
}

void CMenuWheelVehicleMiniEvent::Init() {
    // The canvas group has to be in place before SetState uses it, so it is fetched, or added
    // where the node has none.
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    SetState(false);
}

void CMenuWheelVehicleMiniEvent::SetState(bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
    // The icon is loaded the first time the badge is shown and then kept, so visits without the
    // event load nothing.
    if (state && !icon->GetSprite())
        icon->SetSprite(CResourceLinks::LoadSprite(iconLink));
}

void CMenuWheelVehicleMiniEvent::SetValue(int percent) {
    label->SetText(fmt::format("+{}%", percent));
}

OrvelEngine::CMenuBase& CMenuWheelVehicle::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The dropdown gets this menu and the progress data before its own Init. The parts are set up
    // before the base's Init runs.
    dropdownMenu->Construct(this, *progressManager);
    dropdownMenu->Init();
    miniEvent->Init();
    hardCurrencyDispay->Init(menuManagerGlobal, mainMenu, *currencyManager);
    glass->Init(*crateOpeningManager);
    UpdateSize();
    return CMenuWheelBase::Init(owner);
}

void CMenuWheelVehicle::UpdateSize() {
    const Canvas* const canvas = Owner().GetInParents<Canvas>();
    // The shift further down adds to the label's current position, so a second run would shrink
    // and move it again; `sized` allows one run only. Without a canvas the flag stays unset and a
    // later call can still do the work.
    if (sized || !canvas)
        return;
    sized = true;
    const float width = RectTransform::Of(canvas->Owner()).Size().x;
    if (width <= 0 || width >= wideLayoutWidth)
        return;
    RectTransform& label = RectTransform::Of(labelShard->Owner());
    // k is the width taken off the label. On a canvas half as wide as wideLayoutWidth, k is 1 -
    // 0.8 * 0.5 = 0.6 of the label: a label of 200 loses 120, keeps 80 and moves 66 to the left.
    const float k = (1 - 0.8f * width / wideLayoutWidth) * label.Size().x;
    label.SetSize(0, label.Size().x - k);
    label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(-0.55f * k, 0));
}

void CMenuWheelVehicle::InitData(std::shared_ptr<CGameModeDataCrateOpening> data) {
    CMenuWheelBase::InitData(std::move(data));
    if (!requestData)
        return;
    const CGameModeDataCrateOpening& visit = *requestData;
    UpdateRegion();

    // Taken before ShowHardCurrencyPanel overwrites the panel's state, so that MenuOpenEnd can
    // tell a panel new to this visit from one already showing.
    hardCurrencyState = HardCurrencyShown();
    ShowHardCurrencyPanel(visit, *currencyManager, *hardCurrencyCanvasGroup, *hardCurrencyDispay);

    // The choice of region appears only if the player has unlocked more than the first one and
    // this visit lets the region vary; otherwise the dropdown is released, which also covers a
    // menu reopened after a visit that had it.
    if (progressManager->HighestUnlockedRegion() != firstRegion && visit.VariableRegion) {
        dropdownMenu->SetState(true);
        dropdownMenu->SetInteractable(true);
        dropdownMenu->Enable(visit.Region);
    } else {
        dropdownMenu->Release();
    }

    OrvelEngine::CExtension::SetActiveObject(labelShard->Owner(),
                                             CConfigStatic::Rewards().IsRewardUsingShardSystem(visit.RewardId));

    // The bonus is a fraction, so 0.25 is shown as "+25%". No event manager and no running bonus
    // both come out as nullopt and hide the badge.
    const std::optional<float> bonus =
        weekendMiniEventManager ? weekendMiniEventManager->GetEventBonus<float>(EWeekendEventBonus::TakeItApart)
                                : std::nullopt;
    miniEvent->SetState(bonus.has_value());
    if (bonus)
        miniEvent->SetValue(OrvelEngine::CMath::RoundToInt(*bonus * 100));
}

bool CMenuWheelVehicle::HardCurrencyShown() const {
    return hardCurrencyCanvasGroup->IsInteractable();
}

void CMenuWheelVehicle::UpdateRegion() {
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigRegion> region =
        resources && requestData ? resources->Regions().GetConfig(requestData->Region) : nullptr;
    // Without a config for the region the number already on show stays.
    if (region)
        regionNumber->SetText(region->RegionNumber());
}

void CMenuWheelVehicle::MenuOpenEnd() {
    CMenuWheelBase::MenuOpenEnd();
    // The tutorial has to be past attentionAfterState, not merely at it, and the panel must have
    // been hidden before this visit's InitData.
    if (!hardCurrencyState && progressManager->TutorialState() > attentionAfterState && HardCurrencyShown() &&
        hardCurrencyTweener)
        hardCurrencyTweener->Tween();
}

// Runs for each vehicle that comes to the front, so every widget is reused. The resources config
// supplies name and picture, the static config type, capacity and rarity; each half is skipped on
// its own if its source is missing.
void CMenuWheelVehicle::UpdateVehicle(EVehicleId vehicleId) {
    const CResources* const resources = CResources::Instance();
    const CConfigStaticVehicleItem* const item = CConfigStatic::Vehicles().GetVehicle(vehicleId);
    const std::shared_ptr<CConfigVehicle> config = resources ? resources->Vehicles().GetConfig(vehicleId) : nullptr;
    if (config) {
        if (rewardName)
            rewardName->SetText(config->VehicleName());
        vehicleIcon->SetSprite(CResourceLinks::LoadSprite(config->VehicleImage()));
        vehicleIcon->SetEnabled(vehicleIcon->GetSprite() != nullptr);  // no white box while the picture is missing
    }
    if (item) {
        if (rewardIcon && resources)
            if (const auto type = resources->TransportTypes().GetConfig(item->Type)) {
                rewardIcon->SetSprite(type->VehicleIcon());
                rewardIcon->SetEnabled(rewardIcon->GetSprite() != nullptr);
            }
        vehicleCapacity->SetText(fmt::format("{}/{}", CConfigStatic::Vehicles().GetInitialCapacity(item->Rarity),
                                             CConfigStatic::Vehicles().GetMaxCapacity(*item)));
        if (const std::shared_ptr<CConfigRarity> rarity = GetRarityConfig(item->Rarity))
            rarityBackground->SetColor(rarity->RarityColor());
        // The else branch matters as much as the first: an ordinary vehicle after a boosted one
        // has to lose the boosted material.
        rarityBackground->SetMaterial(item->IsBoosted ? boostedMaterial : nullptr);
    }
    if (requestData)
        UpdateRegion();
    // Canvas 2 is the info button, shown for boosted vehicles only. While an opened menu is
    // processing it is left alone, or vehicles passing during the spin would bring the button
    // back. During the opening itself it is still set, although isProcessing may be true.
    if (buttonInfo && buttonCanvases.size() > 2 && !(isProcessing && MenuState() == OrvelEngine::EMenuState::Opened))
        OrvelEngine::CExtension::SetEnableCanvas(*buttonCanvases[2], item && item->IsBoosted);

    const bool isShardSystem = crateOpeningManager->IsShardCrate();
    glass->InitData(crateOpeningManager->GetVehicleGlassState(vehicleId), isShardSystem);
    // A vehicle takes 4 shards: with 3 owned the hint says 1 is missing, with 4 or more `missing`
    // is 0 or less and the text is emptied.
    const int missing = 4 - vehiclesManager->GetVehicleShards(vehicleId);
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    labelShard->SetText(isShardSystem && missing > 0 && translation
                            ? translation->GetText("CrateOpening.ShardInfo", missing).value_or(std::string())
                            : std::string());
}

void CMenuWheelVehicle::ChangeWheelRegion(ERegion region) {
    crateOpeningManager->ChangeWheelRegion(region);
}

void CMenuWheelVehicle::SetProcessingState(bool state) {
    CMenuWheelBase::SetProcessingState(state);
    // The dropdown and the info button are locked along with the base, so the region cannot be
    // changed from here while a claim is being processed.
    dropdownMenu->SetInteractable(!state);
    if (buttonCanvases.size() > 2)
        buttonCanvases[2]->SetInteractable(!state);
}

void CMenuWheelVehicle::StartCrateOpening() {
    CMenuWheelBase::StartCrateOpening();
    // The dropdown is not among the base's buttonCanvases, so it needs a fade of its own.
    dropdownMenu->FadeOut();
}

void CMenuWheelVehicle::MenuCloseEnd() {
    // The menu's own parts are released before the base ends the close. InitData and UpdateVehicle
    // set them up again on the next visit.
    hardCurrencyDispay->Release();
    dropdownMenu->Release();
    glass->Release();
    CMenuWheelBase::MenuCloseEnd();
}

void CMenuWheelVehicle::OnInfoButtonClick() {
    menuManager->OpenDescription(EMenuDescriptionId::BoostedRarity);
}

}  // namespace Brinmoor
