/*
 * Binds a headquarters record to the name, the caption, the upgrade panel and the badge. The
 * managers are looked up once in Init; under an owner other than the city's the three player-data
 * managers stay null, which keeps the badge off. Record updates and unhiding both go through
 * UpdateMarkerText, which works out afresh whether the badge may show. ShowMarker then applies the
 * answer to the text, the image and the tween together, and keeps it in `markerShown` for
 * SetActive.
 */
#include "game/ui/nametags/CUiNameTagHeadquarters.h"

#include "engine/core/tweens/CTweener.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagBuildingState.h"
#include "game/ui/nametags/CUiNameTagCityMenus.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiNameTagHeadquarters)

void CUiNameTagHeadquarters::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBaseText::Init(owner, index);
    menuManagerCity = CityMenusOf(owner);
    if (const auto* city = dynamic_cast<CUiNameTagManagerCity*>(&owner)) {
        profileManager = city->ProfileManager();
        progressManager = &city->ProgressManager();
        cityManager = city->CityManager();
    }
    hqText = owner.CreateNameTagText(ENameTagTextType::Outline, *hqTextTransform);
    if (hqText) {
        hqText->SetText("HQ");
        hqText->SetTextSize(60, 30);
    }
    markerText = owner.CreateNameTagText(ENameTagTextType::Outline, *markerTextTransform);
    if (markerText)
        markerText->SetTextSize(40, 10);
    if (nameTagText)
        nameTagText->SetTextSize(60, 10);
    if (upgradeState)
        upgradeState->Init();
    // Any of the texts may be null, so only those that exist are handed to the base;
    // OnNameTagSpawned later walks that list without checks.
    std::vector<CUiNameTagText*> texts;
    for (CUiNameTagText* text : {nameTagText, hqText, markerText})
        if (text)
            texts.push_back(text);
    SetNameTagTexts(std::move(texts));
    // Comes last, since it needs the managers and the marker text set above.
    UpdateMarkerText();
}

void CUiNameTagHeadquarters::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBaseText::OnNameTagSpawned(data);
    // The texts are spawned before UpdateData writes the record's name and count into them.
    for (CUiNameTagText* text : NameTagTexts())
        text->Spawn();
    UpdateData(data);
}

void CUiNameTagHeadquarters::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBaseText::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataHeadquarters*>(&data))
        UpdateHeadquartersData(*record);
}

void CUiNameTagHeadquarters::UpdateHeadquartersData(const CNameTagDataHeadquarters& record) {
    buildingUid = record.BuildingUid;
    if (upgradeState)
        upgradeState->UpdateData(record.BuildingState);
    SetNameTagText(record.Name);
    UpdateMarkerText();
}

// Adds the two counts, so 2 icons and 3 frames give 5. Without a profile manager the sum is 0,
// which hides the badge.
int CUiNameTagHeadquarters::GetIconsAndFramesNotSeen() const {
    return profileManager ? profileManager->GetIconsNotSeenCount() + profileManager->GetFramesNotSeenCount() : 0;
}

bool CUiNameTagHeadquarters::MayShowMarker() const {
    // The level must be above the limit, not equal to it: 27 still fails and 28 is the first to
    // pass.
    if (!progressManager || progressManager->LastSeenLevel() <= MarkerLevel || !cityManager)
        return false;
    const CPlayerDataBuildingDecorator* const headquarters =
        cityManager->GetBuilding(ServerData::ECityBuildingId::Headquarters);
    // A city without the building counts as a refusal as well.
    return headquarters && !headquarters->IsUpgradeRunning() && !headquarters->IsReadyForLevelUp();
}

void CUiNameTagHeadquarters::UpdateMarkerText() {
    if (!MayShowMarker()) {
        ShowMarker(false);
        return;
    }
    const int count = GetIconsAndFramesNotSeen();
    if (markerText)
        markerText->SetText(fmt::format("{0}", count));
    // A count of 0 is still written to the text, but the badge needs at least 1 and a tag that is
    // not hidden.
    ShowMarker(count >= 1 && !IsHidden());
}

void CUiNameTagHeadquarters::ShowMarker(bool shown) {
    markerShown = shown;
    if (markerText)
        markerText->SetActive(shown);
    markerImage->Owner().SetActive(shown);
    if (!markerTween)
        return;
    // The check keeps a running animation from restarting each time a record arrives while the
    // badge is already shown.
    if (shown && !markerTween->IsTweening())
        markerTween->Tween();
    else if (!shown)
        markerTween->Stop();
}

void CUiNameTagHeadquarters::UpdateElement() {
    CUiNameTagBaseText::UpdateElement();
    if (hqText)
        hqText->UpdateScreenPosition();
    if (markerText)
        markerText->UpdateScreenPosition();
}

void CUiNameTagHeadquarters::SetActive(bool active) {
    CUiNameTagBaseText::SetActive(active);
    if (hqText)
        hqText->SetActive(active);
    // The number follows the badge's last decision, or activating the tag would show it without
    // its image.
    if (markerText)
        markerText->SetActive(active && markerShown);
}

void CUiNameTagHeadquarters::Hide(bool state, bool force) {
    // The base is called first, because UpdateMarkerText reads IsHidden() when the tag comes back.
    CUiNameTagBaseText::Hide(state, force);
    if (hqText)
        hqText->SetActive(!state);
    // Hiding clears `markerShown` too. On unhiding the rule is worked out again rather than
    // restored, as the counts or the upgrade may have changed meanwhile.
    if (state)
        ShowMarker(false);
    else
        UpdateMarkerText();
}

void CUiNameTagHeadquarters::OnButtonClick() {
    OpenBuildingFromTag(menuManagerCity, int(buildingUid));
}

void CUiNameTagHeadquarters::OnVisibilityChanged(bool visible) {
    if (upgradeState)
        upgradeState->OnVisibilityChanged(visible);
}

// The badge is left as it is; the next spawn decides it again through UpdateData.
void CUiNameTagHeadquarters::OnNameTagReleased() {
    CUiNameTagBaseText::OnNameTagReleased();
    if (upgradeState)
        upgradeState->Release();
}

}  // namespace Brinmoor
