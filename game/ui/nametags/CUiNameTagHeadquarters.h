/// The tag over the company's headquarters: the company's name with an "HQ" caption, the upgrade-state panel, and a
/// badge with the number of logos and frames that the player has not seen yet. A tap opens the headquarters.
#pragma once

#include "game/ui/nametags/CUiNameTagBase.h"

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CMenuManagerCity;
class CPlayerDataCityManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CUiNameTagUpgradeState;

class CUiNameTagHeadquarters final : public CUiNameTagBaseText {
public:
    /// The badge shows only above this level, when logos and frames can be chosen.
    static constexpr int MarkerLevel = 27;

    ENameTagType Type() const override { return ENameTagType::Headquarters; }
    ENameTagTextType TextType() const override { return ENameTagTextType::Standard; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void UpdateElement() override;
    void SetActive(bool active) override;
    void Hide(bool state, bool force) override;
    void OnButtonClick() override;
    void OnVisibilityChanged(bool visible) override;
    void OnNameTagReleased() override;

    /// Shows the count of what was not seen, by the badge's rule.
    void UpdateMarkerText();
    int GetIconsAndFramesNotSeen() const;
    int32_t BuildingUid() const { return buildingUid; }

    Platform::Ref<Platform::RectTransform> hqTextTransform;
    Platform::Ref<Platform::RectTransform> markerTextTransform;
    Platform::OptionalRef<CUiNameTagUpgradeState> upgradeState;
    Platform::Ref<Platform::Image> markerImage;
    Platform::OptionalRef<OrvelEngine::CTweener> markerTween;

private:
    void UpdateHeadquartersData(const CNameTagDataHeadquarters& record);
    /// Whether the badge may show at all: late enough, and no upgrade under way or waiting at the headquarters.
    bool MayShowMarker() const;
    void ShowMarker(bool shown);

    COMPONENT(CUiNameTagHeadquarters, CUiNameTagBaseText, hqTextTransform, markerTextTransform, upgradeState,
              markerImage, markerTween)

    CUiNameTagText* hqText = nullptr;
    CUiNameTagText* markerText = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    int32_t buildingUid = 0;
    bool markerShown = false;
};

}  // namespace Brinmoor
