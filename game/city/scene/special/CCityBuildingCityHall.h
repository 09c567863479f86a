/// The city hall in the player's city. Besides the state tags of every building it shows a large tag of its own with
/// the city's population and, while coins wait, a coin; while a state tag shows, a small coin tag beside it keeps the
/// coins in sight. A tap with coins waiting opens its tab, where they are collected.
#pragma once

#include "engine/base/CListening.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"

namespace Brinmoor {

class CCityBuildingCityHall final : public CCityBuildingBase {
public:
    void Init(CCityBuildingManager& manager, Platform::Int3 gridPosition,
              ServerData::ECityBuildingVariant buildingVariant, std::optional<int> buildingUid,
              COnBuildingVariantLoaded onLoaded, Platform::Action onComplete, bool async) override;
    /// Also stops following the city, until its tags are next updated.
    void Release() override;
    void DisableNameTag() override;
    bool UseCustomUpgradeNametag() const override { return true; }
    void OnPointerClick() override;

    std::optional<int> CityHallNameTagId() const { return cityHallNameTagId; }
    std::optional<int> CoinNameTagId() const { return cityHallCoinNameTagId; }

protected:
    void UpdateNameTagInternal() override;

private:
    /// Follows the population and the coins; again on entering the city after a `Release`.
    void Listen();
    void OnCityPopulationChange(int population);
    void OnCoinStateChange(bool state);
    void SpawnOrUpdateCityHallTag();
    void SpawnOrUpdateCoinTag();

    COMPONENT(CCityBuildingCityHall, CCityBuildingBase)

    std::optional<int> cityHallNameTagId;
    std::optional<int> cityHallCoinNameTagId;
    OrvelEngine::CListening listening;
};

/// The state that the city hall's, headquarters' and workshop's own tags show: an upgrade to start, or materials to
/// gather for one while a builder is free, or nothing.
ENameTagBuildingState SpecialBuildingState(const CCityBuildingBase& building);

}  // namespace Brinmoor
