/*
 * Fills the city hall's tag and the coin tag from their records and turns taps into menus. Both
 * tags hand the record's coin state to a coin component, which switches its canvas and its looping
 * animation together. In the large tag that coin state also decides what a tap opens and whether
 * the upgrade panel may show. Init must come before the first record, because it prepares the coin
 * and fetches the city's menus, which may be null.
 */
#include "game/ui/nametags/CUiNameTagCityHall.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagBuildingState.h"
#include "game/ui/nametags/CUiNameTagCityMenus.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiNameTagCityHallCoin)
DEFINE_COMPONENT(CUiNameTagCityHall)
DEFINE_COMPONENT(CUiNameTagCoin)
DEFINE_COMPONENT(CUiNameTagButtonCityHall)

void OpenCityHallMenu(CMenuManagerCity* menus) {
    if (menus)
        menus->Open<SOpenCityHallMenu>();
}

// The coin

void CUiNameTagCityHallCoin::Init() {
    canvasGroup = &Owner().GetOrAdd<Platform::CanvasGroup>();
    // The state starts as true, so this call passes the equality check and really hides the
    // canvas.
    SetState(false);
}

void CUiNameTagCityHallCoin::SetState(bool shown) {
    if (shown == state)
        return;
    state = shown;
    if (canvasGroup)
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, shown);
    // The animation is optional; without it the coin just appears and disappears.
    if (!coinTween)
        return;
    if (shown)
        coinTween->Tween();
    else
        coinTween->Stop();
}

// The city hall's tag

void CUiNameTagCityHall::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBase::Init(owner, index);
    // This text belongs to the tag's own template, so it is set up on its own transform instead of
    // being requested from the manager.
    cityHallText->Init(Platform::RectTransform::Of(cityHallText->Owner()), &owner);
    cityHallText->SetState(true);
    cityHallCoin->Init();
    if (upgradeState)
        upgradeState->Init();
    menuManagerCity = CityMenusOf(owner);
}

void CUiNameTagCityHall::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBase::OnNameTagSpawned(data);
    cityHallText->Spawn();
    // Spawning takes the same way as a later update, so both show a record alike.
    UpdateData(data);
}

void CUiNameTagCityHall::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBase::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataCityHall*>(&data))
        UpdateCityHallData(*record);
}

void CUiNameTagCityHall::UpdateCityHallData(const CNameTagDataCityHall& record) {
    buildingUid = record.BuildingUid;
    cityHallText->SetText(fmt::format("{0}", record.Population));
    cityHallCoin->SetState(record.CoinState);
    // The coin says more than the upgrade hint, which waits until the coins are collected.
    if (upgradeState)
        upgradeState->UpdateData(record.CoinState ? ENameTagBuildingState::None : record.BuildingState);
}

void CUiNameTagCityHall::OnButtonClick() {
    if (cityHallCoin->State()) {
        OpenCityHallMenu(menuManagerCity);
        return;
    }
    OpenBuildingFromTag(menuManagerCity, int(buildingUid));
}

void CUiNameTagCityHall::OnButtonCoinClick() {
    OpenCityHallMenu(menuManagerCity);
}

void CUiNameTagCityHall::OnVisibilityChanged(bool visible) {
    if (upgradeState)
        upgradeState->OnVisibilityChanged(visible);
}

void CUiNameTagCityHall::OnNameTagReleased() {
    CUiNameTagBase::OnNameTagReleased();
    // Ends the panel's bounce, which would otherwise go on while the tag is unused.
    if (upgradeState)
        upgradeState->Release();
}

// The coin tag

void CUiNameTagCoin::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBase::Init(owner, index);
    coin->Init();
    menuManagerCity = CityMenusOf(owner);
}

void CUiNameTagCoin::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBase::OnNameTagSpawned(data);
    UpdateData(data);
}

void CUiNameTagCoin::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBase::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataCoin*>(&data))
        coin->SetState(record->CoinState);
}

void CUiNameTagCoin::OnButtonClick() {
    OpenCityHallMenu(menuManagerCity);
}

void CUiNameTagCoin::OnNameTagReleased() {
    CUiNameTagBase::OnNameTagReleased();
    // Stops the looping animation with the tag. As the state is false again, the next record with
    // coins starts it anew.
    coin->SetState(false);
}

// The coin's button

void CUiNameTagButtonCityHall::OnButtonClick() {
    CUiNameTagBase* const owner = Tag();
    // The coin's button obeys the tag: while the tag's buttons are off, a tap here does nothing.
    if (!owner || !owner->IsButtonEnabled())
        return;
    // The large tag needs its own entry for the coin, since its ordinary click may open the
    // building; the coin tag's ordinary click already leads to the coins.
    if (auto* hall = dynamic_cast<CUiNameTagCityHall*>(owner))
        hall->OnButtonCoinClick();
    else if (auto* coin = dynamic_cast<CUiNameTagCoin*>(owner))
        coin->OnButtonClick();
}

}  // namespace Brinmoor
