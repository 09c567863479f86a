/// The plain tags of the world map: the lock over a region's cloud (which the city also shows over itself while the
/// player is below level 12), the player's own city, and a raw-material world building.
#pragma once

#include "game/ui/nametags/CUiNameTagBase.h"

#include <memory>

namespace Brinmoor {

class CConfigRegion;
class CConfigWorldBuilding;
class CGameModeControllerWorld;
class CGameModeManager;
class CMenuManagerWorld;

/// The region's number and the level that opens it. It grows as the camera comes near and shrinks as it goes.
class CUiNameTagRegion final : public CUiNameTagBaseText {
public:
    /// The level at which the player's city opens, which the first region's tag shows.
    static constexpr int CityUnlockLevel = 12;
    /// The tag and its texts are drawn this many times the size of the other tags: from the map's heights it stands
    /// at its smallest scale, a half, nearly always, and there it must read as they do.
    static constexpr float DrawnSize = 2;

    ENameTagType Type() const override { return ENameTagType::Region; }
    ENameTagTextType TextType() const override { return ENameTagTextType::Standard; }

    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateElement() override;
    void SetActive(bool active) override;
    void Hide(bool state, bool force) override;
    void OnButtonClick() override;

    /// The scale that the tag eases towards, `distance` units from the camera.
    static float TargetScale(float distance, bool worldMode);
    ServerData::ERegion Region() const { return region; }
    const CUiNameTagText* NumberText() const { return numberText; }
    const CUiNameTagText* LevelText() const { return nameTagText; }
    Platform::CanvasGroup& CloudGroup() const { return *canvasGroupCloud; }

    Platform::Ref<Platform::RectTransform> numberTransform;
    Platform::Ref<Platform::CanvasGroup> canvasGroupCloud;

private:
    /// The region's presentation row; none without the game's tables.
    static std::shared_ptr<CConfigRegion> GetRegionConfig(ServerData::ERegion region);

    COMPONENT(CUiNameTagRegion, CUiNameTagBaseText, numberTransform, canvasGroupCloud)

    CUiNameTagText* numberText = nullptr;
    ServerData::ERegion region{};
};

/// Takes the player from the world map back into the city, while nothing but the materials strip is open.
class CUiNameTagPlayerCity final : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::PlayerCity; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnButtonClick() override;

private:
    COMPONENT(CUiNameTagPlayerCity, CUiNameTagBase)

    CMenuManagerWorld* menuManagerWorld = nullptr;
    CGameModeManager* gameModeManager = nullptr;
};

/// Opens the world building that it stands over.
class CUiNameTagWorldBuilding final : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::BuildingMaterial; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void OnButtonClick() override;

    Platform::RectTransform& TutorialRectTransform() const { return *tutorialRectTransform; }
    ServerData::EWorldBuildingId WorldBuilding() const { return worldBuilding; }

    Platform::Ref<Platform::RectTransform> tutorialRectTransform;

private:
    static std::shared_ptr<CConfigWorldBuilding> GetNameTagConfig(ServerData::EWorldBuildingId id);

    COMPONENT(CUiNameTagWorldBuilding, CUiNameTagBase, tutorialRectTransform)

    ServerData::EWorldBuildingId worldBuilding{};
    CGameModeControllerWorld* worldController = nullptr;
};

}  // namespace Brinmoor
