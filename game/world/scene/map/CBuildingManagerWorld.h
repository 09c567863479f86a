/// The world buildings: the player's city on each continent and the sites and plants that yield raw materials. Each
/// stands in a region scene as a `CBuildingControllerWorld` (the cities as `CBuildingControllerWorldPlayer`); the
/// world scene's `CBuildingManagerWorld` keeps them by region and id, gives them name tags while the world is shown,
/// hands taps on them to the jump controller, and presents a building that the server unlocks: a plain tag, or for a
/// showcase material a camera flight to its `CBuildingMaterial`, whose clip opens the new-material pop-up (at once
/// when no site shows that material).
#pragma once

#include "engine/base/CListening.h"
#include "game/core/camera/CInputLock.h"
#include "game/core/ui/ICollisionHandler.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Tutorials.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace Platform {
class ParticleSystem;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CBuildingManagerWorld;
class CCameraController;
class CGameModeControllerWorld;
class CGameModeManager;
class CLevelUpLocker;
class CMainMenu;
class CMenuManagerGlobal;
class CMenuManagerWorld;
class CMovement;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CRegionManager;
class CUiInputBlocker;
class CUiNameTagManagerWorld;

/// A fixed structure of the world map; its point of arrival lies 6 units in front of it.
class CWorldStructureControllerBase : public Platform::Component {
public:
    static constexpr float PositionOffset = 6;

    Platform::Vec3 GetPosition() const;
    ServerData::EWorldBuildingId StructureId() const { return structureId; }

private:
    ServerData::EWorldBuildingId structureId{};
    COMPONENT(CWorldStructureControllerBase, Component, structureId)
};

class CBuildingControllerWorldCollider;

class CBuildingControllerWorld : public CWorldStructureControllerBase, public ICollisionHandler {
public:
    void Init(CBuildingManagerWorld& buildingManager);
    /// Unless the materials' manager says it is locked; a building without a player record is not.
    bool IsBuildingMaterialAvailable() const;
    Platform::Vec3 GetNameTagPosition() const;
    ServerData::ERegion Region() const { return region; }

    void OnPointerClick() override;
    void OnPointerHold() override {}

protected:
    CBuildingManagerWorld* manager = nullptr;

private:
    ServerData::ERegion region{};
    Platform::Ref<Platform::Node> nameTagPosition;
    std::vector<Platform::Ref<CBuildingControllerWorldCollider>> colliders;
    COMPONENT(CBuildingControllerWorld, CWorldStructureControllerBase, region, nameTagPosition, colliders)
};

/// The player's city on a continent: a tap leads into the city once the world's tutorial is done.
class CBuildingControllerWorldPlayer final : public CBuildingControllerWorld {
public:
    void OnPointerClick() override;

private:
    COMPONENT(CBuildingControllerWorldPlayer, CBuildingControllerWorld)
};

/// One of a building's tappable parts.
class CBuildingControllerWorldCollider final : public Platform::Component, public ICollisionHandler {
public:
    void Init(CBuildingControllerWorld& owner) { controller = owner; }
    void OnPointerClick() override;
    void OnPointerHold() override {}

private:
    COMPONENT(CBuildingControllerWorldCollider, Component)

    Platform::Ref<CBuildingControllerWorld> controller;
};

/// A region scene's world buildings.
class CRegionBuildingsManager final : public Platform::Component {
public:
    std::span<const Platform::Ref<CBuildingControllerWorld>> BuildingControllers() const { return buildingControllers; }

private:
    ServerData::ERegion worldRegion{};
    std::vector<Platform::Ref<CBuildingControllerWorld>> buildingControllers;
    COMPONENT(CRegionBuildingsManager, Component, worldRegion, buildingControllers)
};

ENUM(EBuildingMaterialState, None = 0, Showcase = 1, Running = 2);
ENUM(EBuildingMaterialParticleType, None = 0);

/// A group of particle systems that a clip of the building material plays.
class CBuildingMaterialParticle final : public Platform::Component {
public:
    void Init();
    void Play();
    EBuildingMaterialParticleType Type() const { return type; }

private:
    EBuildingMaterialParticleType type = EBuildingMaterialParticleType::None;
    COMPONENT(CBuildingMaterialParticle, Component, type)

    std::vector<Platform::Ref<Platform::ParticleSystem>> systems;
};

/// A finished site that shows its material being made. Its animator's "Showcase" clip calls `anim_ShowMaterialMenu`,
/// which opens the new-material pop-up; "Running" loops.
class CBuildingMaterial final : public Platform::Component {
public:
    void Init(CBuildingManagerWorld& buildingManager);
    void SetState(EBuildingMaterialState state);
    ServerData::EMaterialId Material() const { return material; }
    Platform::Node& CameraRoot() const { return *cameraRoot; }

    // Called by its clips.
    void anim_ShowMaterialMenu();
    /// The group of that `EBuildingMaterialParticleType`.
    void anim_PlayParticle(int type);

private:
    void OnEnable() override;

    ServerData::EMaterialId material{};
    Platform::Ref<Platform::Node> cameraRoot;
    COMPONENT(CBuildingMaterial, Component, material, cameraRoot)

    CBuildingManagerWorld* manager = nullptr;
    std::map<EBuildingMaterialParticleType, Platform::Ref<CBuildingMaterialParticle>> particles;
};

class CBuildingManagerWorld final : public Platform::Component {
public:
    static constexpr float NameTagSize = 50;
    static constexpr float CameraTranslationDuration = 2;

    void Construct(CUiNameTagManagerWorld& nameTags, CMenuManagerWorld& menus, CGameModeManager& modes,
                   CPlayerDataMaterialsManager& materials, CPlayerDataProgressManager& progress,
                   CGameModeControllerWorld& controller, CMovement& movement, CMenuManagerGlobal& menusGlobal,
                   CCameraController& camera, CRegionManager& regions, CMainMenu* mainMenu,
                   CLevelUpLocker* levelUpLocker);

    /// From each region controller as it starts; the subscriptions stay single.
    void Init();
    /// From the world mode controller's disposal.
    void Dispose();
    void AddWorldBuildingControllers(ServerData::ERegion region,
                                     std::span<const Platform::Ref<CBuildingControllerWorld>> controllers);
    CBuildingControllerWorld* GetBuilding(ServerData::ERegion region, ServerData::EWorldBuildingId id) const;
    CBuildingControllerWorld* GetBuilding(ServerData::EWorldBuildingId id) const;

    void SpawnNameTags() { SetStaticNameTags(); }
    void SetStaticNameTags();
    void ReleaseNameTags();
    void SetBuildingNameTag(ServerData::EWorldBuildingId id);
    /// The building's tag, while it has one.
    int FindNameTag(ServerData::EWorldBuildingId id) const;
    /// The part of the building's tag at which the tutorial points; null while the building has no tag.
    Platform::RectTransform* GetNameTagTutorialRectTransform(ServerData::EWorldBuildingId id) const;

    /// From a preloaded site's final stage; the first object of a material stays.
    void RegisterBuildingMaterial(CBuildingMaterial& material);
    bool IsMaterialShowcase(ServerData::EMaterialId material) const { return showcaseMaterialSet.contains(material); }
    void ProcessNewMaterial(CBuildingMaterial& material);
    void OnWorldBuildingUnlocked(ServerData::EWorldBuildingId id);
    void OnTutorialStateChanged(ServerData::ETutorialState state);
    /// The showcase clip's cue.
    void OpenNewMaterialMenu(ServerData::EMaterialId material);

    // The new-material pop-up's hooks.
    void RemoveLock();
    void OnNewMaterialMenuCloseStart();
    void OnNewMaterialMenuCloseEnd();

    bool IsProcessing = false;
    CGameModeControllerWorld& GameModeControllerWorld() const { return *gameModeControllerWorld; }
    CMenuManagerWorld& MenuManagerWorld() const { return *menuManagerWorld; }
    CGameModeManager& GameModeManager() const { return *gameModeManager; }
    CPlayerDataMaterialsManager& PlayerDataMaterialManager() const { return *materialManager; }
    CPlayerDataProgressManager& PlayerDataProgressManager() const { return *progressManager; }

private:
    void SetPlayerCityNameTags();
    void SetBuildingNameTags();
    int SpawnBuildingTag(const CBuildingControllerWorld& controller);

    COMPONENT(CBuildingManagerWorld, Component)

    CUiNameTagManagerWorld* nameTagManager = nullptr;
    CMenuManagerWorld* menuManagerWorld = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataMaterialsManager* materialManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CGameModeControllerWorld* gameModeControllerWorld = nullptr;
    CMovement* movement = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CCameraController* cameraController = nullptr;
    CRegionManager* regionManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CLevelUpLocker* levelUpLocker = nullptr;
    CUiInputBlocker* inputBlocker = nullptr;
    OrvelEngine::CListening listening;

    std::vector<std::pair<ServerData::ERegion, std::vector<Platform::Ref<CBuildingControllerWorld>>>>
        worldBuildingsByRegion;
    std::map<ServerData::EWorldBuildingId, Platform::Ref<CBuildingControllerWorld>> worldBuildingsById;
    std::map<ServerData::EWorldBuildingId, int> worldBuildingNameTags;
    std::optional<int> playerCityNameTag;
    std::map<ServerData::EMaterialId, Platform::Ref<CBuildingMaterial>> materialBuildings;
    std::set<ServerData::EMaterialId> showcaseMaterialSet;
    ServerData::EWorldBuildingId unlockedBuilding{};
    /// Where the camera hung before a showcase lent it to a building.
    Platform::Ref<Platform::Node> cameraParent;
    const CInputLock hideLock{"BuildingManagerWorld"};
    const CInputLock inputLock{"BuildingManagerWorld"};
};

}  // namespace Brinmoor
