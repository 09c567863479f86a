/// The tag over the workshop: the upgrade-state panel and, while a merge runs, the item being merged with how far it
/// is and the time left. A tap opens the workshop's tab while a merge runs, else the building.
#pragma once

#include "game/ui/nametags/CUiNameTagBase.h"

#include <optional>

namespace Brinmoor {

class CMenuManagerCity;
class CPlayerDataCityManager;
class CUiNameTagItemWorkshop;
class CUiNameTagUpgradeState;

class CUiNameTagWorkshop final : public CUiNameTagBaseText {
public:
    /// A merge just started or about to end still shows a sliver of the fill, or of its gap.
    static constexpr float MinFill = 0.025f;
    static constexpr float MaxFill = 0.975f;

    ENameTagType Type() const override { return ENameTagType::Workshop; }
    ENameTagTextType TextType() const override { return ENameTagTextType::Outline; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void UpdateElement() override;
    void OnButtonClick() override;
    void OnVisibilityChanged(bool visible) override;
    void OnNameTagReleased() override;

    /// The fill of a merge that runs from `start` to `completion`, at `now`.
    static float Fill(int64_t start, int64_t completion, int64_t now);

    Platform::OptionalRef<CUiNameTagUpgradeState> upgradeState;
    Platform::Ref<CUiNameTagItemWorkshop> materialItem;

private:
    void UpdateWorkshopData(const CNameTagDataWorkshop& record);
    /// The time left and the fill, once a second of the server's clock.
    void UpdateTime();

    COMPONENT(CUiNameTagWorkshop, CUiNameTagBaseText, upgradeState, materialItem)

    CMenuManagerCity* menuManagerCity = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    std::optional<CNameTagDataWorkshop> nameTagData;
    /// -1 makes the next frame refresh.
    int64_t cachedTime = -1;
};

}  // namespace Brinmoor
