/// The continents menu: every continent in a row of its own, with a tile for each of its regions that shows how much
/// of the region's story is done, its raw materials and its lock. From it the player travels to a region, or straight
/// to the world building of a material.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
}  // namespace Platform

namespace Brinmoor {

class CGameModeDataWorld;
class CGameModeManager;
class CMenuManagerGlobal;
class CPlayerDataContractsManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPulseController;
class CContinentsPool;
class CRegionInContinentItem;

/// A raw material's icon on a region's tile: a tap goes to the material's world building.
class CMaterialInRegion final : public Platform::Component {
public:
    void Construct(CPlayerDataMaterialsManager& materials, CPlayerDataProgressManager& progress);
    void Init(CRegionInContinentItem& tile);
    void Dispose();
    /// `None` shows no picture.
    void Set(ServerData::EMaterialId material);
    void SetLocked();
    void OnClick();

    ServerData::EMaterialId Id() const { return id; }
    bool IsLocked() const { return locked; }

private:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Image> image;
    Platform::Ref<Platform::CanvasGroup> lockedCG;
    COMPONENT(CMaterialInRegion, Platform::Component, button, image, lockedCG)

    ServerData::EMaterialId id = ServerData::EMaterialId::None;
    bool locked = false;
    CRegionInContinentItem* regionItem = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
};

/// One region's tile: its number, name and picture, the share of its story that is done, its raw materials, and a
/// padlock with the level that opens it.
class CRegionInContinentItem final : public Platform::Component {
public:
    void Construct(CPlayerDataProgressManager& progress, CPlayerDataContractsManager& contracts,
                   CGameModeManager& modes, CMenuManagerGlobal& menus, CPlayerDataMaterialsManager& materials,
                   CPulseController* pulse);
    void Init();
    /// `None` hides the tile, which then counts as finished.
    void Set(ServerData::ERegion region);
    void OnClick();
    void GoToMaterial(ServerData::EMaterialId material);
    void Dispose();

    ServerData::ERegion RegionId() const { return regionId; }
    float PercentageFinished() const { return percentageFinished; }
    bool IsLocked() const { return locked; }
    const std::vector<Platform::Ref<CMaterialInRegion>>& Materials() const { return materials; }
    const std::string& ProgressText() const { return progress.Text(); }

private:
    void SetProgress();
    void SetMaterials();
    void SetLock();
    void Travel(std::shared_ptr<CGameModeDataWorld> data);
    void RefuseByLevel(int level);
    bool PassesRegionCheck(ServerData::EMaterialId material) const;
    bool PassesStoryCheck(ServerData::EMaterialId material);

    OrvelEngine::CUiText regionNumber;
    OrvelEngine::CUiText title;
    OrvelEngine::CUiText progress;
    OrvelEngine::CUiText lockedText;
    Platform::Ref<Platform::Image> background;
    Platform::Ref<Platform::CanvasGroup> lockedCg;
    Platform::Ref<Platform::Button> lockedBtn;
    Platform::Ref<Platform::Button> btn;
    std::vector<Platform::Ref<CMaterialInRegion>> materials;
    COMPONENT(CRegionInContinentItem, Platform::Component, regionNumber, title, progress, lockedText, background,
              lockedCg, lockedBtn, btn, materials)

    ServerData::ERegion regionId = ServerData::ERegion::None;
    float percentageFinished = 0;
    bool locked = false;
    Platform::CanvasGroup* canvasGroup = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPulseController* pulseController = nullptr;
};

class CContinentsMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// One continent of the list.
    struct CContinentData final : CUiPoolData {
        ServerData::EContinent Id = ServerData::EContinent::None;
    };

    void Construct(Platform::Container& container) { diContainer = &container; }

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Continents); }
    /// From the level that opens the fourth region, the first of the second continent.
    int GetPreloadLevel() const override;
    void Dispose();

    CContinentsPool& Pool() const;
    const std::vector<CContinentData>& Data() const { return data; }

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<CContinentsPool> pool;
    COMPONENT(CContinentsMenu, CMenuQuentaBase, closeButton, pool)

    std::vector<CContinentData> data;
    Platform::Container* diContainer = nullptr;
};

/// A continent's row: its name, its three region tiles and the share of them that is done.
class CContinentsMenuItem final : public Platform::Component,
                                  public IUiPooledLayoutObject<CContinentsMenu::CContinentData> {
public:
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CContinentsMenu::CContinentData& entry) override;
    Platform::RectTransform& GetTransform() override;

    const std::vector<Platform::Ref<CRegionInContinentItem>>& Regions() const { return regions; }
    const std::string& ProgressText() const { return progress.Text(); }

private:
    OrvelEngine::CUiText title;
    std::vector<Platform::Ref<CRegionInContinentItem>> regions;
    OrvelEngine::CUiText progress;
    COMPONENT(CContinentsMenuItem, Platform::Component, title, regions, progress)

    Platform::CanvasGroup* canvasGroup = nullptr;
};

using CContinentsPooledLayout = CUiPooledLayout<CContinentsMenu::CContinentData>;

class CContinentsPool final : public CContinentsPooledLayout {
    COMPONENT(CContinentsPool, CContinentsPooledLayout)
};

}  // namespace Brinmoor
