/*
 * Shows the workshop's merge with its item, fill and countdown, and carries an optional upgrade
 * panel. Spawning and updating both end in UpdateWorkshopData, which stores a copy of the record;
 * UpdateElement then works out the time from that copy and the city manager's clock. The stored
 * record also decides what a tap opens, and once it is dropped on release both the countdown and
 * taps do nothing.
 */
#include "game/ui/nametags/CUiNameTagWorkshop.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagBuildingState.h"
#include "game/ui/nametags/CUiNameTagCityMenus.h"
#include "game/ui/nametags/CUiNameTagItems.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CUiNameTagWorkshop)

float CUiNameTagWorkshop::Fill(int64_t start, int64_t completion, int64_t now) {
    // Also keeps the division below from a zero or negative length. For a merge from 100 to 200,
    // now = 101 gives 0.01, raised to 0.025; 150 gives 0.5; 199 gives 0.99, lowered to 0.975; and
    // 200 returns a full 1 here.
    if (completion <= start || now >= completion)
        return 1;
    // The times are subtracted as integers and divided as doubles, so large clock values don't
    // lose their seconds to float rounding.
    const float fraction = float(double(now - start) / double(completion - start));
    return std::clamp(fraction, MinFill, MaxFill);
}

void CUiNameTagWorkshop::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBaseText::Init(owner, index);
    materialItem->Init(owner);
    if (upgradeState)
        upgradeState->Init();
    menuManagerCity = CityMenusOf(owner);
    // Under another manager cityManager stays null, and UpdateTime then leaves the fill and text
    // alone.
    if (const auto* city = dynamic_cast<CUiNameTagManagerCity*>(&owner))
        cityManager = city->CityManager();
}

void CUiNameTagWorkshop::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBaseText::OnNameTagSpawned(data);
    if (nameTagText)
        nameTagText->Spawn();
    UpdateData(data);
}

void CUiNameTagWorkshop::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBaseText::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataWorkshop*>(&data))
        UpdateWorkshopData(*record);
}

void CUiNameTagWorkshop::UpdateWorkshopData(const CNameTagDataWorkshop& record) {
    nameTagData = record;
    // The seconds left are never below 0, so -1 matches none of them and forces a redraw even if
    // the new record has as many seconds left as the old one.
    cachedTime = -1;
    // UpdateTime returns early when there is no material, so without this the countdown of a
    // finished merge would stay on the tag.
    SetNameTagText("");
    materialItem->UpdateData(record.Material);
    if (upgradeState)
        upgradeState->UpdateData(record.BuildingState);
}

void CUiNameTagWorkshop::UpdateElement() {
    CUiNameTagBaseText::UpdateElement();
    UpdateTime();
}

void CUiNameTagWorkshop::UpdateTime() {
    if (!nameTagData || nameTagData->Material == ServerData::EMaterialId::None || !cityManager)
        return;
    const int64_t now = cityManager->Now();
    // An overdue merge stays at 0: the fill becomes 1 and the text empty once, and later frames
    // stop at the comparison below.
    const int64_t seconds = std::max<int64_t>(0, nameTagData->CompletionTime - now);
    if (seconds == cachedTime)
        return;
    cachedTime = seconds;
    materialItem->SetFillAmount(Fill(nameTagData->StartTime, nameTagData->CompletionTime, now));
    SetNameTagText(
        seconds != 0
            ? OrvelEngine::SOrvelTimeSpan(seconds, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime()
            : "");
}

void CUiNameTagWorkshop::OnButtonClick() {
    if (!nameTagData)
        return;
    if (nameTagData->Material == ServerData::EMaterialId::None) {
        OpenBuildingFromTag(menuManagerCity, int(nameTagData->BuildingId));
        return;
    }
    PlayTagButtonSound();
    if (menuManagerCity)
        menuManagerCity->Open<SOpenWorkshopMenu>(int(nameTagData->BuildingId), true);
}

void CUiNameTagWorkshop::OnVisibilityChanged(bool visible) {
    if (upgradeState)
        upgradeState->OnVisibilityChanged(visible);
}

void CUiNameTagWorkshop::OnNameTagReleased() {
    CUiNameTagBaseText::OnNameTagReleased();
    if (upgradeState)
        upgradeState->Release();
    // Must go before the tag is reused, or a tap or update could still act on the old merge. The
    // next spawn sets cachedTime back to -1 through UpdateWorkshopData.
    nameTagData.reset();
    cachedTime = 0;
}

}  // namespace Brinmoor
