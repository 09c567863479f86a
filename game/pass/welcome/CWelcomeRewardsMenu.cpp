/*
 * Shows a strip of daily rewards beside a preview of the next one, with a single button that
 * claims or closes. The menu sets up the items and the preview in Init and refreshes them on
 * opening and whenever new player data loads. A click goes from the preview to the menu's
 * ClaimReward, which records the outcome in RewardState and marks the day as finished; the preview
 * reads that state to pick its button text and which animation follows. Day indexes count from 0,
 * and the day after ClaimedDayIndex is the one to collect. Construct must come before Init, which
 * already uses the managers.
 */
#include "game/pass/welcome/CWelcomeRewardsMenu.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/CServerData.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CWelcomeRewardsMenuItemBase)
DEFINE_COMPONENT(CWelcomeRewardsMenuItemCurrency)
DEFINE_COMPONENT(CWelcomeRewardsMenuItemVehicle)
DEFINE_COMPONENT(CWelcomeRewardsMenuItemBuilding)
DEFINE_COMPONENT(CWelcomeRewardsMenuPreview)
DEFINE_COMPONENT(CWelcomeRewardsMenu)

namespace {

// Longer than the 0.1 s between the steps of a sequence, so neighbouring steps overlap: the last
// one starts at 0.3 s and ends at 0.6 s.
constexpr float fadeSeconds = 0.3f;
// The moves cancel out over a full claim. An element resting at y = 0 fades out up to 20, is set
// down by 40 to -20, and fades in up to 0 again. Changing one of these steps alone would make the
// preview drift with each claim.
constexpr float rise = 20;

void OpenWelcomeRewards(CMenuManagerGlobal& menus) {
    menus.OpenMenu<CWelcomeRewardsMenu>(int(EGlobalMenuId::WelcomeRewards));
}

using OrvelEngine::TextOrKey;

// Callers test the result for null before they read it, since a reward need not be a constant one.
const CRewardConstant* ConstantOf(ERewardId reward) {
    return CConfigStatic::Rewards().Get<CRewardConstant>(reward);
}

/// Today, as the player's calendar has it.
int Today(const CPlayerDataProfileManager& profile) {
    // Without a game instance there is no server clock to read, and the day is then 0.
    if (CBaseGame::IsNull())
        return 0;
    return CServerData::EpochDays(CBaseGame::Instance()->ServerHits().ServerTime().EpochTime, profile.TimeZoneOffset());
}

}  // namespace

REGISTER_MENU_OPENER(SOpenWelcomeRewards, OpenWelcomeRewards)

// --- a day of the strip

void CWelcomeRewardsMenuItemBase::Init(int dayNumber, ERewardId rewardId, bool isClaimed, CWelcomeRewardsMenu& menu) {
    // Stored first because SetReward asks the menu for sprites and amounts.
    welcomeRewardsMenu = &menu;
    day = dayNumber;
    // The colour and size are taken before SetFinished or SetToBeCollected can change them, as
    // both methods work from these values later. Calling Init on an item that is already
    // highlighted would record the highlight as its normal look.
    defaultBgImageColor = bgImage->GetColor();
    restSize = innerBgRT->SizeDelta();
    SetReward(rewardId);
    SetFinished(isClaimed);
}

void CWelcomeRewardsMenuItemBase::OnMenuOpen() {
    const FormatArgument number[] = {day};
    dayText->SetText(TextOrKey("WelcomeRewards.Day", number));
}

void CWelcomeRewardsMenuItemBase::SetReward(ERewardId reward) {
    const CRewardConstant* constant = ConstantOf(reward);
    if (!constant)
        return;
    // A reward is shown by the first kind it holds: currency, then vehicle, then building. The
    // preview tests in the same order, so that the strip and the preview agree on a reward that
    // holds several.
    if (const auto currency = welcomeRewardsMenu->CurrencyOf(reward)) {
        rewardImage->SetSprite(welcomeRewardsMenu->GetCurrencySprite(currency->Id));
        // Hard currency keeps the size that the image already has, while other currencies take the
        // size of their sprite.
        if (currency->Id != ECurrency::HardCurrency)
            rewardImage->SetNativeSize();
        if (rewardValue)
            rewardValue->SetText(fmt::format("{}", currency->Value));
    } else if (!constant->vehicles.empty()) {
        rewardImage->SetSprite(welcomeRewardsMenu->GetVehicleSprite(constant->vehicles.front().vehicleId));
        if (rewardValue)
            rewardValue->SetText("");
    } else if (!constant->buildings.empty()) {
        rewardImage->SetSprite(welcomeRewardsMenu->GetBuildingSprite());
        if (rewardValue)
            rewardValue->SetText("");
    }
}

void CWelcomeRewardsMenuItemBase::SetToBeCollected() {
    // Both the menu's Init and the end of a claim animation can ask for the highlight, so repeated
    // calls do nothing.
    if (wasSetToBeCollected)
        return;
    wasSetToBeCollected = true;
    bottomBgImage->SetColor(bgToBeCollected);
    // Takes red, green and blue from the highlight colour but keeps the background's own alpha.
    bgImage->SetColor(Color(bgToBeCollected.r, bgToBeCollected.g, bgToBeCollected.b, bgImage->GetColor().a));
    dayText->SetColor(Color(1, 1, 1, 1));
    innerBgRT->SetSizeDelta(Vec2(-10, restSize.y - 5));
}

void CWelcomeRewardsMenuItemBase::SetFinished(bool state) {
    finished = state;
    // Drops a fade still running from an earlier call, so that it does not go on changing the
    // mark's alpha after the new state has been set.
    doneFade.Kill();
    // Clearing the state only hides the done mark; colours and size stay as they are.
    if (!state) {
        SetEnableCanvas(*rewardDoneCg, false);
        return;
    }
    // The mark starts transparent on an active object so that the fade can be seen, and its canvas
    // is fully enabled only when the fade completes.
    rewardDoneCg->SetAlpha(0);
    rewardDoneCg->Owner().SetActive(true);
    doneFade =
        Tweens::FadeTo(*rewardDoneCg, 1, 0.5f).OnComplete({this, [this] { SetEnableCanvas(*rewardDoneCg, true); }});
    bottomBgImage->SetColor(bgBottomPartCollected);
    bgImage->SetColor(defaultBgImageColor);
    dayText->SetColor(dayTextMaterialFinished);
    innerBgRT->SetSizeDelta(Vec2(0, wasSetToBeCollected ? restSize.y + 5 : restSize.y));
}

void CWelcomeRewardsMenuItemVehicle::SetReward(ERewardId reward) {
    CWelcomeRewardsMenuItemBase::SetReward(reward);
    const CRewardConstant* constant = ConstantOf(reward);
    // The picture has been handled by the base call already; without a vehicle only the id and the
    // name are left as they were.
    if (!constant || constant->vehicles.empty()) {
        Log::Error("Vehicle reward for welcome reward is not set");
        return;
    }
    vehicleId = constant->vehicles.front().vehicleId;
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Vehicles().GetConfig(vehicleId) : nullptr;
    vehicleName->SetText(config ? config->VehicleName() : std::string());
}

void CWelcomeRewardsMenuItemVehicle::OnMenuOpen() {
    CWelcomeRewardsMenuItemBase::OnMenuOpen();
    const CResources* resources = CResources::Instance();
    // Reads the id stored by SetReward, so the reward must be set before the menu opens. If the
    // icon, the vehicle's config or the resources are missing, the icon keeps its current sprite.
    const CConfigStaticVehicleItem* vehicle = CConfigStatic::Vehicles().GetVehicle(vehicleId);
    if (!rarityIcon || !vehicle || !resources)
        return;
    if (const auto rarity = resources->Rarity().GetConfig(vehicle->Rarity))
        rarityIcon->SetSprite(rarity->RarityVerticalFlag());
}

void CWelcomeRewardsMenuItemBuilding::SetReward(ERewardId reward) {
    CWelcomeRewardsMenuItemBase::SetReward(reward);
    const CRewardConstant* constant = ConstantOf(reward);
    if (!constant || constant->buildings.empty())
        return;
    buildingId = constant->buildings.front().buildingId;
}

void CWelcomeRewardsMenuItemBuilding::OnMenuOpen() {
    CWelcomeRewardsMenuItemBase::OnMenuOpen();
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->CityBuildings().GetConfig(buildingId) : nullptr;
    buildingName->SetText(config ? config->BuildingName().value_or(std::string()) : std::string());
    // What the building gives at its highest level: the boost to the population around it and the square it reaches.
    const CConfigStaticCityBuildingItem* const building = CConfigStatic::CityBuildings().GetBuilding(buildingId);
    const CConfigStaticCityBuildingUpgradeItem* const top =
        building ? building->GetUpgradeConfigForLevel(building->MaxLevel()) : nullptr;
    // Finds the value of one kind of bonus at the top level, or nothing if the building, the
    // level's config or that bonus is missing. An empty result hides the matching label instead of
    // showing a zero. A boost of 25 reads as "25%" and a range of 5 as "5x5".
    const auto total = [top](EBuildingReward id) -> std::optional<int> {
        if (top)
            for (const SBuildingUpgradeReward& reward : top->Rewards)
                if (reward.id == id)
                    return reward.TotalValueOnLevel;
        return std::nullopt;
    };
    const std::optional<int> boost = total(EBuildingReward::BoostPopulation);
    const std::optional<int> range = total(EBuildingReward::BoostAreaRange);
    if (populationBoost) {
        populationBoost->Owner().SetActive(boost.has_value());
        populationBoost->SetText(boost ? fmt::format("{0}%", *boost) : std::string());
    }
    if (areaRange) {
        areaRange->Owner().SetActive(range.has_value());
        areaRange->SetText(range ? fmt::format("{0}x{1}", *range, *range) : std::string());
    }
}

// --- the preview

void CWelcomeRewardsMenuPreview::Init(CWelcomeRewardsMenu& menu, CPlayerDataDailyRewardsManager& dailyRewardsManager,
                                      CGameModeManager& modes, CPlayerDataProfileManager& profileManager) {
    welcomeRewardsMenu = &menu;
    playerDataDailyRewardsManager = &dailyRewardsManager;
    gameModeManager = &modes;
    playerDataProfileManager = &profileManager;
    // Must be read before SetReward first resizes the image, because this authored size is the
    // limit that NativeSizeWithin fits later pictures into.
    pictureBox = RewardImageRect().SizeDelta();
    CButtonDebugger::OnClickAddListener(*confirmButton, {this, &CWelcomeRewardsMenuPreview::OnClick});
}

void CWelcomeRewardsMenuPreview::OnDestroy() {
    if (confirmButton)
        CButtonDebugger::OnClickRemoveListener(*confirmButton, {this, &CWelcomeRewardsMenuPreview::OnClick});
    StopListening();
}

void CWelcomeRewardsMenuPreview::StopListening() {
    // The mode manager is touched only while the game instance exists, since this also runs from
    // OnDestroy, when the game may already be gone. The flag is cleared in either case.
    if (listeningToModes && gameModeManager && !CBaseGame::IsNull())
        gameModeManager->GameModeChanged().RemoveListenersOf(*this);
    listeningToModes = false;
}

void CWelcomeRewardsMenuPreview::OnMenuOpenStart() {
    if (confirmButtonTweener)
        confirmButtonTweener->Tween();
}

void CWelcomeRewardsMenuPreview::OnMenuCloseStart() {
    if (confirmButtonTweener)
        confirmButtonTweener->Stop();
}

RectTransform& CWelcomeRewardsMenuPreview::RewardImageRect() const {
    return RectTransform::Of(rewardImage->Owner());
}

void CWelcomeRewardsMenuPreview::Set(bool onDailyReset) {
    SetEnableCanvas(*opensTomorrowCg, false);
    if (onDailyReset) {
        // The fade-out is completed first because its completion handler can itself build a new
        // fade-in.
        fadeOutSequence.Complete();
        fadeInSequence.Complete();
        FadeInNewReward(false, false);
    }
    SetReward();
    SetButton();
}

void CWelcomeRewardsMenuPreview::SetReward() {
    // When nothing is left to claim, the last picture, name and amount stay in place.
    if (playerDataDailyRewardsManager->AllRewardsClaimed())
        return;
    const ERewardId next = playerDataDailyRewardsManager->NextReward();
    const CRewardConstant* constant = ConstantOf(next);
    if (!constant)
        return;
    const CResources* resources = CResources::Instance();
    RectTransform& image = RewardImageRect();
    bool showValue = false;
    if (const auto currency = welcomeRewardsMenu->CurrencyOf(next)) {
        rewardImage->SetSprite(welcomeRewardsMenu->GetCurrencySprite(currency->Id));
        const auto config = resources ? resources->Currencies().GetConfig(currency->Id) : nullptr;
        rewardName->SetText(config ? config->LocalizedName().value_or(std::string()) : std::string());
        rewardValueText->SetText(fmt::format("x{}", currency->Value));
        showValue = true;
        NativeSizeWithin();
    } else if (!constant->vehicles.empty()) {
        const EVehicleId vehicle = constant->vehicles.front().vehicleId;
        rewardImage->SetSprite(welcomeRewardsMenu->GetVehicleSprite(vehicle));
        const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
        rewardName->SetText(config ? config->VehicleName() : std::string());
        NativeSizeWithin();
    } else if (!constant->buildings.empty()) {
        const std::shared_ptr<Sprite> picture = welcomeRewardsMenu->GetBuildingSprite();
        rewardImage->SetSprite(picture);
        const auto config =
            resources ? resources->CityBuildings().GetConfig(constant->buildings.front().buildingId) : nullptr;
        rewardName->SetText(config ? config->BuildingName().value_or(std::string()) : std::string());
        // A building stands on the preview's floor, and a tall one is cut down to the room there is.
        const Vec2 side = picture ? picture->Size() : Vec2(0);
        image.SetPivot({0.5f, 0});
        // The width is kept and only the height is limited, so a sprite of 400 by 450 is shown at
        // 400 by 300. With the pivot at the bottom centre, the building grows upwards from its
        // anchor.
        image.SetSizeDelta({side.x, std::min(side.y, 300.f)});
        image.SetAnchoredPosition({0, 0});
    }
    rewardValueBgObject->SetActive(showValue);
}

// Scales both sides by one factor and never enlarges. In a box of 400 by 300, a picture of 800 by
// 400 gets min(1, 0.5, 0.75) = 0.5 and becomes 400 by 200, while one of 200 by 100 keeps its size.
// An empty side in either would make the ratio meaningless, so the native size is then left alone.
void CWelcomeRewardsMenuPreview::NativeSizeWithin() {
    rewardImage->SetNativeSize();
    RectTransform& image = RectTransform::Of(rewardImage->Owner());
    const Vec2 side = image.SizeDelta();
    if (side.x <= 0 || side.y <= 0 || pictureBox.x <= 0 || pictureBox.y <= 0)
        return;
    const float fit = std::min({1.f, pictureBox.x / side.x, pictureBox.y / side.y});
    image.SetSizeDelta(side * fit);
}

void CWelcomeRewardsMenuPreview::SetButton() {
    // The reward counts as claimed if the last attempt said so or if the last claim day is today
    // in the player's time zone. OnClick later reads this same flag, so the button's text and its
    // action stay in step.
    rewardClaimed = welcomeRewardsMenu->RewardState == EDailyRewardState::RewardAlreadyObtained ||
                    playerDataDailyRewardsManager->LastAvailableClaimDay() == Today(*playerDataProfileManager);
    confirmButtonText->SetText(TextOrKey(rewardClaimed ? "Dialog.Default.OK" : "Generic.Claim", {}));
}

void CWelcomeRewardsMenuPreview::OnClick() {
    // Ignores further clicks until the current one is finished. Each path below has to clear the
    // flag again: at once after closing, at the end of CloseAfterLastDay, or through the callback
    // given to the fade-out.
    if (isProcessingButtonAction)
        return;
    isProcessingButtonAction = true;
    if (rewardClaimed) {
        welcomeRewardsMenu->CloseThisMenu();
        isProcessingButtonAction = false;
        return;
    }
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::DailyReward);
    const int trackLength = CConfigStatic::DailyRewards().GetRewardsCount();
    // Read before claiming, because a claim can move the index. On a track of 7 days with index 5
    // claimed, 5 + 2 >= 7 holds: the day being claimed is index 6, the last, so there is no next
    // reward to fade in and the menu closes instead.
    if (playerDataDailyRewardsManager->ClaimedDayIndex() + 2 >= trackLength) {
        welcomeRewardsMenu->ClaimReward();
        rewardClaimed = true;
        Start(CloseAfterLastDay());
        return;
    }
    ClaimAndFadeOutReward({this, [this] { isProcessingButtonAction = false; }});
}

Routine CWelcomeRewardsMenuPreview::CloseAfterLastDay() {
    // The click flag stays set during this pause, so a second click cannot claim or close in the
    // meantime.
    co_await WaitSeconds(0.5f);
    welcomeRewardsMenu->CloseThisMenu();
    isProcessingButtonAction = false;
}

void CWelcomeRewardsMenuPreview::AddFade(Sequence& sequence, float at, CanvasGroup& group, float alpha, float by) {
    sequence.Insert(at, Tweens::FadeTo(group, alpha, fadeSeconds));
    if (by != 0) {
        RectTransform& rect = RectTransform::Of(group.Owner());
        // The end position is computed now, when the step is added, not when it starts to play. An
        // element must therefore be in its starting place before its sequence is built, which is
        // why running sequences are completed first.
        sequence.Insert(at, Tweens::MoveAnchored(rect, rect.AnchoredPosition() + Vec2(0, by), fadeSeconds));
    }
}

void CWelcomeRewardsMenuPreview::ClaimAndFadeOutReward(Action onComplete) {
    welcomeRewardsMenu->ClaimReward();
    // Nothing new was granted, so the preview does not change its picture; the button is updated
    // and the caller's callback still runs to free the button.
    if (welcomeRewardsMenu->RewardState == EDailyRewardState::RewardAlreadyObtained) {
        SetButton();
        if (onComplete)
            onComplete();
        return;
    }
    fadeOutSequence.Complete();
    fadeOutSequence = Sequence(Owner());
    AddFade(fadeOutSequence, 0.0f, *rewardImageCg, 0, rise);
    AddFade(fadeOutSequence, 0.1f, *rewardNameCg, 0, rise);
    AddFade(fadeOutSequence, 0.2f, *opensTomorrowCg, 0, 0);
    AddFade(fadeOutSequence, 0.3f, *buttonCg, 0, rise);
    fadeOutSequence.OnComplete(
        {this, [this, onComplete] {
             // Below their places, so that the fade-in lifts them back to rest.
             for (CanvasGroup* group : {rewardImageCg.Get(), rewardNameCg.Get(), buttonCg.Get()}) {
                 RectTransform& rect = RectTransform::Of(group->Owner());
                 rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, 2 * rise));
             }
             opensTomorrowRT->SetAnchoredPosition(opensTomorrowRT->AnchoredPosition() - Vec2(0, rise));
             // Picture and text change here while they are faded out. SetButton also has to come
             // before the test of `rewardClaimed` below, because it recomputes that flag.
             SetButton();
             SetReward();
             if (onComplete)
                 onComplete();
             if (rewardClaimed) {
                 FadeInNewReward(false, true);
                 return;
             }
             // A vehicle: the crate opening shows it first.
             listeningToModes = true;
             gameModeManager->GameModeChanged().AddListener(this, &CWelcomeRewardsMenuPreview::OnGameModeChanged);
         }});
}

void CWelcomeRewardsMenuPreview::OnGameModeChanged(EGameMode mode) {
    // Entering the crate opening is itself a mode change and is skipped; the first change to any
    // other mode ends the wait. Listening stops before the fade-in, so later mode changes do not
    // start it again.
    if (mode == EGameMode::CrateOpening)
        return;
    StopListening();
    rewardClaimed = true;
    SetButton();
    SetReward();
    FadeInNewReward(true, true);
}

void CWelcomeRewardsMenuPreview::FadeInNewReward(bool afterCrateOpening, bool showOpensTomorrow) {
    // After a crate opening the whole sequence is delayed by half a second, so it ends at 1.1 s
    // instead of 0.6 s.
    const float start = afterCrateOpening ? 0.5f : 0.0f;
    if (showOpensTomorrow) {
        opensTomorrowRT->Owner().SetActive(true);
        // The label starts invisible and takes no input, so it cannot catch clicks meant for
        // something behind it.
        opensTomorrowCg->SetAlpha(0);
        opensTomorrowCg->SetInteractable(false);
        opensTomorrowCg->SetBlocksRaycasts(false);
    }
    fadeInSequence.Complete();
    fadeInSequence = Sequence(Owner());
    AddFade(fadeInSequence, start, *rewardImageCg, 1, rise);
    AddFade(fadeInSequence, start + 0.1f, *rewardNameCg, 1, rise);
    // Even when the label is not to be shown it is still moved up by `rise`, which undoes the
    // shift the fade-out handler gave it.
    if (showOpensTomorrow)
        AddFade(fadeInSequence, start + 0.2f, *opensTomorrowCg, 1, rise);
    else
        fadeInSequence.Insert(
            start + 0.2f,
            Tweens::MoveAnchored(*opensTomorrowRT, opensTomorrowRT->AnchoredPosition() + Vec2(0, rise), fadeSeconds));
    AddFade(fadeInSequence, start + 0.3f, *buttonCg, 1, rise);
    // After a crate opening the next day is highlighted at once; otherwise that waits until the
    // fade-in has finished.
    if (afterCrateOpening) {
        welcomeRewardsMenu->SetRewardToBeCollectedOnAnimationDone();
        return;
    }
    fadeInSequence.OnComplete({this, [this] { welcomeRewardsMenu->SetRewardToBeCollectedOnAnimationDone(); }});
}

// --- the menu

void CWelcomeRewardsMenu::Construct(CGameModeManager& modes, CPlayerDataDailyRewardsManager& dailyRewards,
                                    CPlayerDataProfileManager& profile, CPlayerDataProgressManager& progress,
                                    CPlayerDataRefreshUserManager& refreshUser, ISceneLoader* scenes) {
    // The menu keeps plain pointers, so these objects must outlive its use of them. Only the scene
    // loader may be null, and it is tested wherever it is used.
    sceneLoader = scenes;
    gameModes = &modes;
    dailyRewardsManager = &dailyRewards;
    profileManager = &profile;
    PlayerDataProgressManager = &progress;
    refreshUserManager = &refreshUser;
}

OrvelEngine::CMenuBase& CWelcomeRewardsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CMenuBase& base = CMenuQuentaBase::Init(owner);
    if (sceneLoader)
        sceneLoader->OnLoadingStart().AddListener(this, &CWelcomeRewardsMenu::OnLoadingStart);
    if (dailyRewardsManager->AllRewardsClaimed())
        return base;
    const int claimed = dailyRewardsManager->ClaimedDayIndex();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // Items count from 0 but show days from 1. With `claimed` at 2, items 0 to 2 (days 1 to 3)
        // are finished and item 3 (day 4) is the one highlighted.
        items[i].item->Init(i + 1, items[i].Id, claimed >= i, *this);
        if (i == claimed + 1)
            items[i].item->SetToBeCollected();
    }
    preview->Init(*this, *dailyRewardsManager, *gameModes, *profileManager);
    return base;
}

void CWelcomeRewardsMenu::OnLoadingStart(EGameMode mode) {
    // A manager of another type gives a null underlay, which is passed on as it is.
    const auto* const menus = dynamic_cast<const CMenuManagerQuenta*>(Manager());
    CMenuUnderlay* const veil = menus ? menus->Underlay() : nullptr;
    CMenuUnderlay::HideWhileModeRuns(*this, veil, mode == EGameMode::CrateOpening, Owner().IsActiveSelf(),
                                     hiddenForCrate);
}

void CWelcomeRewardsMenu::OnDestroy() {
    if (sceneLoader && !CBaseGame::IsNull())
        sceneLoader->OnLoadingStart().RemoveListenersOf(*this);
    if (listeningToRefresh && refreshUserManager && !CBaseGame::IsNull())
        refreshUserManager->OnNewDataLoaded.RemoveListenersOf(*this);
    CMenuQuentaBase::OnDestroy();
}

void CWelcomeRewardsMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    preview->OnMenuOpenStart();
    OnMenuOpen(false);
    // The flag keeps the handler from being added twice if the menu opens again without a close in
    // between.
    if (!listeningToRefresh) {
        listeningToRefresh = true;
        refreshUserManager->OnNewDataLoaded.AddListener(this, [this] { OnMenuOpen(true); });
    }
}

void CWelcomeRewardsMenu::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    preview->OnMenuCloseStart();
    if (listeningToRefresh)
        refreshUserManager->OnNewDataLoaded.RemoveListenersOf(*this);
    listeningToRefresh = false;
}

void CWelcomeRewardsMenu::OnMenuOpen(bool onDailyReset) {
    // Reset before preview->Set, whose SetButton reads it. An outcome left from an earlier opening
    // would otherwise make the button offer OK instead of a claim.
    RewardState = EDailyRewardState::WaitingForPlayerAction;
    preview->Set(onDailyReset);
    for (const CMenuItem& each : items)
        each.item->OnMenuOpen();
}

void CWelcomeRewardsMenu::ClaimReward() {
    RewardState = dailyRewardsManager->ClaimReward(CParticleSource(&preview->RewardImageRect()));
    // Read after the claim. If day index 2 was the last claimed, a completed claim gives 3
    // directly, while a pending vehicle still gives 2 and is raised to 3, so both mark the same
    // item.
    int index = dailyRewardsManager->ClaimedDayIndex();
    // A vehicle is still to be collected in the crate opening: its day is the next one.
    if (RewardState != EDailyRewardState::RewardClaimed && RewardState != EDailyRewardState::RewardAlreadyObtained)
        ++index;
    if (index >= 0 && index < static_cast<int>(items.size()))
        items[index].item->SetFinished(true);
}

void CWelcomeRewardsMenu::SetRewardToBeCollectedOnAnimationDone() {
    const int next = dailyRewardsManager->ClaimedDayIndex() + 1;
    // After the final day the index lies one past the strip, for example 7 with 7 items, and
    // nothing is highlighted.
    if (next >= 0 && next < static_cast<int>(items.size()))
        items[next].item->SetToBeCollected();
}

// The amount depends on the player's highest unlocked region, so the same reward can show
// different numbers for different players. Only the first currency counts, and an empty result is
// what sends callers on to vehicles and buildings.
std::optional<SCurrency> CWelcomeRewardsMenu::CurrencyOf(ERewardId reward) const {
    const CRewardConstant* constant = ConstantOf(reward);
    if (!constant || constant->reward.empty())
        return std::nullopt;
    const SCurrencyReward& first = constant->reward.front();
    return SCurrency{first.currency,
                     first.GetCurrency(PlayerDataProgressManager->HighestUnlockedRegion(), false).Value()};
}

std::shared_ptr<Sprite> CWelcomeRewardsMenu::GetCurrencySprite(ECurrency currency) const {
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Currencies().GetConfig(currency) : nullptr;
    if (!config)
        return nullptr;
    EImageSize size = EImageSize::L_or_Xl;
    if (currency == ECurrency::SoftCurrency)
        size = EImageSize::Xs;
    else if (currency >= ECurrency::CommonScrew && currency <= ECurrency::LegendaryScrew)
        size = EImageSize::S_or_M;
    return CImageData::GetImage(config->Images(), size);
}

std::shared_ptr<Sprite> CWelcomeRewardsMenu::GetVehicleSprite(EVehicleId vehicle) const {
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
    return config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr;
}

std::shared_ptr<Sprite> CWelcomeRewardsMenu::GetBuildingSprite() const {
    // Takes no building id: each building reward shows the same sprite, in the strip as well as in
    // the preview.
    return CResourceLinks::LoadSprite(buildingRewardBundleLink);
}

}  // namespace Brinmoor
