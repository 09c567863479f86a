/// A city building's state over it: the state tag (a package to collect, an upgrade under way with its time left, no
/// road, an upgrade to start, materials wanted), the approval tag of a finished upgrade that waits for its claim, and
/// the upgrade-state panel that the city hall's, headquarters', workshop's and vehicle buildings' tags show inside.
/// Each state's icon and outline colour come from the presentation table of the states.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "platform/motion/Tween.h"

#include <cstdint>

namespace Platform {
class CanvasGroup;
class Image;
}  // namespace Platform

namespace Brinmoor {

class CConfigNameTagBuildingState;
class CPlayerDataCityManager;
class ICityBuildings;

/// The icon's bounce: up by 6 units and back, 0.6 s each way, without end.
class CNameTagBounce {
public:
    void Init(Platform::Node& image) {
        node = &image;
        originPosition = image.LocalPosition();
    }
    void Start();
    void Stop();
    void SetPlaying(bool playing);
    bool IsRunning() const { return animationTween.IsActive(); }

private:
    Platform::Node* node = nullptr;
    Platform::Vec3 originPosition{};
    Platform::Tween animationTween;
};

class CUiNameTagBuildingState final : public CUiNameTagBaseText {
public:
    ENameTagType Type() const override { return ENameTagType::BuildingState; }
    ENameTagTextType TextType() const override { return ENameTagTextType::Outline; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void UpdateElement() override;
    void OnButtonClick() override;
    void OnVisibilityChanged(bool visible) override { bounce.SetPlaying(visible); }
    void OnNameTagReleased() override;

    void UpdateBuildingStateData(int32_t uid, ENameTagBuildingState state);
    void ProcessUpgradeAnimation(int32_t uid, ENameTagBuildingState state);
    void ReleaseAnimation() { bounce.Stop(); }
    void UpdateBuildingUpgradeText();
    static std::shared_ptr<CConfigNameTagBuildingState> GetNameTagConfig(ENameTagBuildingState state);

    ENameTagBuildingState BuildingState() const { return buildingState; }
    int32_t BuildingUid() const { return buildingUid; }
    bool IsBouncing() const { return bounce.IsRunning(); }

    Platform::Ref<Platform::Image> outlineImage;

private:
    void OnPackageAvailableClick();
    void OnUpgradeProcessClick();
    void OnRoadErrorClick();
    void OnUpgradeAvailableClick();

    COMPONENT(CUiNameTagBuildingState, CUiNameTagBaseText, outlineImage)

    CPlayerDataCityManager* cityManager = nullptr;
    ICityBuildings* buildingManager = nullptr;
    ENameTagBuildingState buildingState = ENameTagBuildingState::None;
    int32_t buildingUid = 0;
    int64_t requiredTime = 0;
    CNameTagBounce bounce;
};

class CUiNameTagBuildingApproval final : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::BuildingApproval; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void OnButtonClick() override;

    bool IsProcessing() const { return isProcessing; }

private:
    COMPONENT(CUiNameTagBuildingApproval, CUiNameTagBase)

    CPlayerDataCityManager* playerDataCityManager = nullptr;
    bool isProcessing = false;
    int32_t buildingUid = 0;
};

/// The state's icon inside another tag; hidden for `None`.
class CUiNameTagUpgradeState : public Platform::Component {
public:
    void Init();
    void UpdateData(ENameTagBuildingState state);
    void OnVisibilityChanged(bool visible) { bounce.SetPlaying(visible); }
    void Release() { bounce.Stop(); }
    static std::shared_ptr<CConfigNameTagBuildingState> GetConfig(ENameTagBuildingState state) {
        return CUiNameTagBuildingState::GetNameTagConfig(state);
    }
    bool IsBouncing() const { return bounce.IsRunning(); }

    Platform::Ref<Platform::Image> imageOutline;
    Platform::Ref<Platform::Image> imageState;

private:
    COMPONENT(CUiNameTagUpgradeState, Platform::Component, imageOutline, imageState)

    Platform::CanvasGroup* canvasGroup = nullptr;
    CNameTagBounce bounce;
};

}  // namespace Brinmoor
