/// The city hall's two tags in the city: the large one with the city's population, a coin while coins wait to be
/// collected, and the upgrade-state panel; and the small coin tag that stands beside a state tag. A tap on a coin opens
/// the city hall's tab, where the coins are collected; a tap on the large tag without a coin opens the building.
#pragma once

#include "game/ui/nametags/CUiNameTagBase.h"

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CMenuManagerCity;
class CUiNameTagUpgradeState;

/// The coin, with its looping animation while it is shown.
class CUiNameTagCityHallCoin : public Platform::Component {
public:
    /// Hidden.
    void Init();
    /// Nothing when the state is the one shown, so that the animation does not start again.
    void SetState(bool shown);
    bool State() const { return state; }

    Platform::OptionalRef<Platform::Image> coinIcon;
    Platform::OptionalRef<OrvelEngine::CTweener> coinTween;

private:
    COMPONENT(CUiNameTagCityHallCoin, Platform::Component, coinIcon, coinTween)

    Platform::CanvasGroup* canvasGroup = nullptr;
    bool state = true;
};

class CUiNameTagCityHall final : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::CityHall; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void OnButtonClick() override;
    void OnVisibilityChanged(bool visible) override;
    void OnNameTagReleased() override;
    /// For a control of the template that leads to the coins.
    void OnButtonCoinClick();

    int32_t BuildingUid() const { return buildingUid; }
    const CUiNameTagCityHallCoin* Coin() const { return cityHallCoin.Get(); }

    /// The population, inside the tag's own template.
    Platform::Ref<CUiNameTagText> cityHallText;
    Platform::Ref<CUiNameTagCityHallCoin> cityHallCoin;
    Platform::OptionalRef<CUiNameTagUpgradeState> upgradeState;

private:
    void UpdateCityHallData(const CNameTagDataCityHall& record);

    COMPONENT(CUiNameTagCityHall, CUiNameTagBase, cityHallText, cityHallCoin, upgradeState)

    CMenuManagerCity* menuManagerCity = nullptr;
    int32_t buildingUid = 0;
};

class CUiNameTagCoin final : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::Coin; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void OnButtonClick() override;
    void OnNameTagReleased() override;

    const CUiNameTagCityHallCoin* Coin() const { return coin.Get(); }

    Platform::Ref<CUiNameTagCityHallCoin> coin;

private:
    COMPONENT(CUiNameTagCoin, CUiNameTagBase, coin)

    CMenuManagerCity* menuManagerCity = nullptr;
};

/// The button of a coin: it always leads to the city hall's tab.
class CUiNameTagButtonCityHall final : public CUiNameTagButton {
public:
    void OnButtonClick() override;

private:
    COMPONENT(CUiNameTagButtonCityHall, CUiNameTagButton)
};

/// Opens the city hall's tab, where its coins are collected.
void OpenCityHallMenu(CMenuManagerCity* menus);

}  // namespace Brinmoor
