/*
 * Shows a building's state on tags over the city and passes taps on to the city's managers.
 * Records reach the state tag through UpdateBuildingStateData, which redraws icon, outline, text
 * and bounce when the building or the state differs from the stored one; UpdateElement then keeps
 * the countdown of a running upgrade. A tap is answered by the stored state. The approval tag
 * claims a finished upgrade, and the panel draws the same looks inside other tags. Init has to
 * come before the records, as it finds the managers and stores the icon's rest position.
 */
#include "game/ui/nametags/CUiNameTagBuildingState.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/nametags/ICityBuildings.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CUiNameTagBuildingState)
DEFINE_COMPONENT(CUiNameTagBuildingApproval)
DEFINE_COMPONENT(CUiNameTagUpgradeState)

namespace {

constexpr float BounceHeight = 6;
constexpr float BounceSeconds = 0.6f;

/// The screen rectangle of a tag, where a reward flies from: the tags' canvas lies over the screen, so that its world
/// is the screen's.
Rect ScreenRect(const CUiNameTagBase& tag) {
    // Corners 0 and 2 lie diagonally opposite, so these two are enough to span the rectangle.
    const std::array<Vec3, 4> corners = tag.RectTransform().WorldCorners();
    return Rect::FromCorners(Vec2{corners[0]}, Vec2{corners[2]});
}

void ShowLook(const CConfigNameTagBuildingState* look, Image* icon, Image* outline) {
    // A state without an entry in the table leaves the previous icon and outline in place.
    if (!look)
        return;
    if (icon) {
        icon->SetSprite(look->Icon());
        // The native size comes from the sprite, so it has to be set after the new sprite.
        icon->SetNativeSize();
    }
    if (outline)
        outline->SetColor(look->Outline());
}

}  // namespace

// --- the bounce

void CNameTagBounce::Start() {
    // A bounce that already runs is left alone, so repeated calls do not throw the icon back to
    // its start.
    if (!node || animationTween.IsActive())
        return;
    node->SetLocalPosition(originPosition);
    // The loop has no end of its own: the icon moves until Stop kills the tween.
    animationTween = Tweens::MoveLocal(*node, originPosition + Vec3{0, BounceHeight, 0}, BounceSeconds)
                         .SetEase(Ease::InOutQuad)
                         .SetLoops(-1, Loop::YoYo);
}

void CNameTagBounce::Stop() {
    // The kill can catch the icon at any height, so it is put back at rest by hand; the next Start
    // then begins from there.
    animationTween.Kill();
    animationTween = {};
    if (node)
        node->SetLocalPosition(originPosition);
}

void CNameTagBounce::SetPlaying(bool playing) {
    // A paused bounce still counts as active, or it could not be resumed here. A tag that does not
    // bounce stays still when it becomes visible.
    if (!animationTween.IsActive())
        return;
    if (playing)
        animationTween.Resume();
    else
        animationTween.Pause();
}

// --- the state tag

std::shared_ptr<CConfigNameTagBuildingState> CUiNameTagBuildingState::GetNameTagConfig(ENameTagBuildingState state) {
    const CResources* resources = CResources::Instance();
    // Null before the resources exist; ShowLook accepts that.
    return resources ? resources->NameTagBuildingStates().GetConfig(state) : nullptr;
}

void CUiNameTagBuildingState::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBaseText::Init(owner, index);
    // Under a manager of another kind both pointers stay null, and the methods that use them check
    // for it.
    if (const auto* city = dynamic_cast<CUiNameTagManagerCity*>(&owner)) {
        cityManager = city->CityManager();
        buildingManager = city->CityBuildings();
    }
    // Takes the icon's present position as its rest, so it must run before the first bounce.
    if (icon)
        bounce.Init(icon->Owner());
}

void CUiNameTagBuildingState::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBaseText::OnNameTagSpawned(data);
    bounce.Stop();
    if (const auto* record = dynamic_cast<const CNameTagDataBuildingState*>(&data))
        UpdateBuildingStateData(record->BuildingUid, record->BuildingState);
}

void CUiNameTagBuildingState::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBaseText::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataBuildingState*>(&data))
        UpdateBuildingStateData(record->BuildingUid, record->BuildingState);
}

void CUiNameTagBuildingState::UpdateBuildingStateData(int32_t uid, ENameTagBuildingState state) {
    // An unchanged record keeps the countdown text and the running bounce, and does not ask again
    // whether the building can be upgraded.
    if (uid == buildingUid && state == buildingState)
        return;
    buildingUid = uid;
    buildingState = state;
    // The temporary shared pointer lives until the end of this statement, so the raw pointer stays
    // valid for the whole call.
    ShowLook(GetNameTagConfig(state).get(), icon.Get(), outlineImage.Get());
    SetNameTagText("");
    // Zero goes with the text just emptied: the countdown writes when the seconds differ from this
    // value. With 90 seconds left, the first frame finds 90 against 0 and writes the text.
    requiredTime = 0;
    ProcessUpgradeAnimation(uid, state);
}

void CUiNameTagBuildingState::ProcessUpgradeAnimation(int32_t uid, ENameTagBuildingState state) {
    // The state alone decides the icon, but the bounce also needs the city's data to agree that
    // the building can be upgraded.
    if (state == ENameTagBuildingState::UpgradeAvailable && cityManager && cityManager->CanUpgradeBuilding(uid, false))
        bounce.Start();
    else
        ReleaseAnimation();
}

void CUiNameTagBuildingState::UpdateElement() {
    CUiNameTagBaseText::UpdateElement();
    if (buildingState == ENameTagBuildingState::UpgradeProcess)
        UpdateBuildingUpgradeText();
}

void CUiNameTagBuildingState::UpdateBuildingUpgradeText() {
    const CPlayerDataBuildingDecorator* const building = cityManager ? cityManager->GetBuilding(buildingUid) : nullptr;
    if (!building)
        return;
    const std::optional<int64_t> completion = building->Building->UpgradeCompleteTime.LocalValue;
    // An upgrade without a completion time counts as having 0 seconds left.
    const int64_t seconds = completion ? *completion - cityManager->Now() : 0;
    // This runs with each element update, so the text is formatted again only when the second has
    // changed.
    if (seconds == requiredTime)
        return;
    requiredTime = seconds;
    SetNameTagText(OrvelEngine::SOrvelTimeSpan(seconds, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime());
}

void CUiNameTagBuildingState::OnButtonClick() {
    switch (buildingState) {
    case ENameTagBuildingState::Package: OnPackageAvailableClick(); break;
    case ENameTagBuildingState::UpgradeProcess: OnUpgradeProcessClick(); break;
    case ENameTagBuildingState::RoadError: OnRoadErrorClick(); break;
    case ENameTagBuildingState::UpgradeAvailable:
    case ENameTagBuildingState::ResourcesRequired: OnUpgradeAvailableClick(); break;
    case ENameTagBuildingState::None: break;
    }
}

void CUiNameTagBuildingState::OnPackageAvailableClick() {
    if (buildingManager)
        buildingManager->TryClaimPackage(buildingUid, WorldPosition(), ScreenRect(*this));
}

void CUiNameTagBuildingState::OnUpgradeProcessClick() {
    // As if the building itself were tapped.
    if (buildingManager)
        buildingManager->TapBuilding(buildingUid);
}

void CUiNameTagBuildingState::OnRoadErrorClick() {
    // Without a running game the sound is skipped, but the tooltip still appears.
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::Block);
    CUiSimpleTooltip::ShowMain("BuildingStateNameTag.Error");
}

void CUiNameTagBuildingState::OnUpgradeAvailableClick() {
    if (buildingManager)
        buildingManager->TapBuilding(buildingUid);
}

void CUiNameTagBuildingState::OnNameTagReleased() {
    CUiNameTagBaseText::OnNameTagReleased();
    bounce.Stop();
    // Forgets the building, so that a reused tag takes its next record as new. If building 7 is
    // released and spawned again as UpgradeAvailable, the comparison with uid 0 and None lets the
    // bounce start again.
    buildingState = ENameTagBuildingState::None;
    buildingUid = 0;
    requiredTime = 0;
}

// --- the approval tag

void CUiNameTagBuildingApproval::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBase::Init(owner, index);
    if (const auto* city = dynamic_cast<CUiNameTagManagerCity*>(&owner))
        playerDataCityManager = city->CityManager();
}

void CUiNameTagBuildingApproval::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBase::OnNameTagSpawned(data);
    if (const auto* record = dynamic_cast<const CNameTagDataBuildingApproval*>(&data)) {
        // A reused tag may still carry the flag of its last claim, which would block the button
        // for the new building.
        isProcessing = false;
        buildingUid = record->BuildingUid;
    }
}

void CUiNameTagBuildingApproval::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBase::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataBuildingApproval*>(&data)) {
        isProcessing = false;
        buildingUid = record->BuildingUid;
    }
}

void CUiNameTagBuildingApproval::OnButtonClick() {
    // One claim a record: the building lets the tag go or refreshes it once the claim is in.
    if (isProcessing || IsContentFading() || !IsButtonEnabled() || !playerDataCityManager)
        return;
    // Set before the call: if the claim refreshes the tag at once, UpdateData clears the flag, and
    // setting it afterwards would lock the button again.
    isProcessing = true;
    playerDataCityManager->ClaimBuildingUpgrade(buildingUid);
}

// --- the panel inside other tags

void CUiNameTagUpgradeState::Init() {
    canvasGroup = Owner().Get<CanvasGroup>();
    if (imageState)
        bounce.Init(imageState->Owner());
}

void CUiNameTagUpgradeState::UpdateData(ENameTagBuildingState state) {
    // Hides by transparency, so for None the last icon stays set but cannot be seen.
    if (canvasGroup)
        canvasGroup->SetAlpha(state == ENameTagBuildingState::None ? 0.f : 1.f);
    if (state != ENameTagBuildingState::None) {
        ShowLook(GetConfig(state).get(), imageState.Get(), imageOutline.Get());
        if (state == ENameTagBuildingState::UpgradeAvailable) {
            // Unlike the state tag, the panel bounces on the state alone, without asking the
            // city's data. Repeated updates do not restart it.
            bounce.Start();
            return;
        }
    }
    bounce.Stop();
}

}  // namespace Brinmoor
