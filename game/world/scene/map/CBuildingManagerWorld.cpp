/*
 * Keeps the buildings of the loaded region scenes, answers taps on them, and stages the unlock of
 * a building across camera, HUD, menus and name tags. Construct must supply the services before
 * Init subscribes to them, and AddWorldBuildingControllers gives each building the manager without
 * which its taps do nothing. An unlock runs from OnWorldBuildingUnlocked through
 * ProcessNewMaterial and a clip event to the pop-up, whose closing hooks give back the camera, the
 * locks and the HUD. Between these steps the state lives in showcaseMaterialSet, unlockedBuilding
 * and cameraParent.
 */
#include "game/world/scene/map/CBuildingManagerWorld.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CModeSteps.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/menus/CLevelUpLocker.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/nametags/CUiNameTagRegion.h"
#include "game/world/scene/map/CRegionController.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <array>

namespace Brinmoor {

using namespace Platform;
using ServerData::EMaterialId;
using ServerData::ERegion;
using ServerData::ETutorialState;
using ServerData::EWorldBuildingId;

DEFINE_COMPONENT(CWorldStructureControllerBase)
DEFINE_COMPONENT(CBuildingControllerWorld)
DEFINE_COMPONENT(CBuildingControllerWorldPlayer)
DEFINE_COMPONENT(CBuildingControllerWorldCollider)
DEFINE_COMPONENT(CRegionBuildingsManager)
DEFINE_COMPONENT(CBuildingMaterialParticle)
DEFINE_COMPONENT(CBuildingMaterial)
DEFINE_COMPONENT(CBuildingManagerWorld)

SCENE_OBJECT(World, CBuildingManagerWorld);
MODE_STEP(World, Enabled, CBuildingManagerWorld, SpawnNameTags);
MODE_STEP(World, Disabled, CBuildingManagerWorld, ReleaseNameTags);
MODE_STEP(World, Dispose, CBuildingManagerWorld, Dispose);
DEFINE_CLIP_EVENT(CBuildingMaterial, anim_ShowMaterialMenu)
DEFINE_CLIP_EVENT(CBuildingMaterial, anim_PlayParticle)

namespace {

/// The player's city of each continent, by the region it stands in, in the continents' order.
constexpr std::array<std::pair<ERegion, EWorldBuildingId>, 3> playerCities{{
    {ERegion::Region1, EWorldBuildingId::PlayerCity_Continent1},
    {ERegion::Region4, EWorldBuildingId::PlayerCity_Continent2},
    {ERegion::Region7, EWorldBuildingId::PlayerCity_Continent3},
}};

}  // namespace

// The buildings in the region scenes.

Vec3 CWorldStructureControllerBase::GetPosition() const {
    // The offset runs along z whatever way the structure is turned: one at (10, 0, 40) has its
    // point of arrival at (10, 0, 34).
    return Owner().Position() - Vec3(0, 0, PositionOffset);
}

Vec3 CBuildingControllerWorld::GetNameTagPosition() const {
    return nameTagPosition->Position();
}

void CBuildingControllerWorld::Init(CBuildingManagerWorld& buildingManager) {
    manager = &buildingManager;
    // Each part points back to this building, so a tap on any of them ends in the virtual
    // OnPointerClick and the player's city can answer in its own way. Empty slots of the list are
    // passed over.
    for (const Ref<CBuildingControllerWorldCollider>& collider : colliders)
        if (collider)
            collider->Init(*this);
}

bool CBuildingControllerWorld::IsBuildingMaterialAvailable() const {
    // Reads the manager unchecked, so it needs Init first: OnPointerClick tests the pointer before
    // calling this, and SetBuildingNameTags walks only registered buildings.
    return !manager->PlayerDataMaterialManager().IsWorldBuildingLocked(StructureId());
}

void CBuildingControllerWorld::OnPointerClick() {
    if (!manager || manager->MenuManagerWorld().IsAnyMenuOpened() || !IsBuildingMaterialAvailable())
        return;
    // Without a jump controller the tap is dropped.
    if (IJumpToWorld* const jumps = manager->GameModeControllerWorld().JumpToWorld())
        jumps->OnWorldBuildingClick(StructureId());
}

void CBuildingControllerWorldPlayer::OnPointerClick() {
    // Unlike the base class, this does not ask whether a material is available: a city depends on
    // the tutorial alone.
    if (!manager || manager->MenuManagerWorld().IsAnyMenuOpened())
        return;
    // The states are compared by their order, so those that come after Done let the player in as
    // well.
    if (manager->PlayerDataProgressManager().TutorialState() >= ETutorialState::Done)
        manager->GameModeManager().LoadGameMode(EGameMode::City, nullptr);
}

void CBuildingControllerWorldCollider::OnPointerClick() {
    // Empty until the building's Init has run; a tap before that is ignored.
    if (controller)
        controller->OnPointerClick();
}

// The showcase objects.

void CBuildingMaterialParticle::Init() {
    // Clearing first lets Init run again without listing a system twice, which would make Play
    // start it twice.
    systems.clear();
    // Inactive children are included because a system may still be hidden when the site is
    // registered.
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
        systems.emplace_back(system);
}

void CBuildingMaterialParticle::Play() {
    for (const Ref<ParticleSystem>& system : systems)
        if (system)
            system->Play();
}

void CBuildingMaterial::Init(CBuildingManagerWorld& buildingManager) {
    manager = &buildingManager;
    for (CBuildingMaterialParticle* particle :
         Owner().GetAllInChildren<CBuildingMaterialParticle>(Search::IncludeInactive)) {
        particle->Init();
        // The first group of a type wins: a second one with the same type is initialised, but
        // anim_PlayParticle does not reach it.
        particles.try_emplace(particle->Type(), particle);
    }
}

// With no showcase pending, the same call puts the object into its Running loop.
void CBuildingMaterial::OnEnable() {
    // An unlock that came while the object was hidden is shown as soon as it appears.
    if (manager)
        manager->ProcessNewMaterial(*this);
}

void CBuildingMaterial::SetState(EBuildingMaterialState state) {
    // Every state other than Showcase, None included, plays "Running". An object without an
    // animator is left as it is.
    if (Animator* const animator = Owner().Get<Animator>())
        animator->Play(state == EBuildingMaterialState::Showcase ? "Showcase" : "Running");
}

void CBuildingMaterial::anim_ShowMaterialMenu() {
    if (manager)
        manager->OpenNewMaterialMenu(material);
}

void CBuildingMaterial::anim_PlayParticle(int type) {
    // The clip passes a bare number; one that matches no group finds nothing and is ignored.
    const auto found = particles.find(EBuildingMaterialParticleType(type));
    if (found != particles.end() && found->second)
        found->second->Play();
}

// The manager.

void CBuildingManagerWorld::Construct(CUiNameTagManagerWorld& nameTags, CMenuManagerWorld& menus,
                                      CGameModeManager& modes, CPlayerDataMaterialsManager& materials,
                                      CPlayerDataProgressManager& progress, CGameModeControllerWorld& controller,
                                      CMovement& cameraMovement, CMenuManagerGlobal& menusGlobal,
                                      CCameraController& camera, CRegionManager& regions, CMainMenu* hud,
                                      CLevelUpLocker* levelUps) {
    nameTagManager = &nameTags;
    menuManagerWorld = &menus;
    gameModeManager = &modes;
    materialManager = &materials;
    progressManager = &progress;
    gameModeControllerWorld = &controller;
    movement = &cameraMovement;
    menuManagerGlobal = &menusGlobal;
    cameraController = &camera;
    regionManager = &regions;
    // The HUD and the level-up locker may be null, and each use tests them. The services taken by
    // reference are used without a test.
    mainMenu = hud;
    levelUpLocker = levelUps;
}

void CBuildingManagerWorld::Init() {
    if (!listening.IsOn()) {
        listening.Add(progressManager->OnTutorialStateChanged, this, &CBuildingManagerWorld::OnTutorialStateChanged);
        listening.Add(materialManager->OnWorldBuildingUnlocked, this, &CBuildingManagerWorld::OnWorldBuildingUnlocked);
    }
    // Read again on each call, outside the guard above, so the blocker follows the current HUD. It
    // is null without one, and its users check for that.
    inputBlocker = mainMenu ? &mainMenu->InputBlocker() : nullptr;
}

void CBuildingManagerWorld::Dispose() {
    // Only the subscriptions end here; the registered buildings and the spawned tags stay, the
    // latter being the task of ReleaseNameTags.
    listening.Stop();
}

void CBuildingManagerWorld::AddWorldBuildingControllers(ERegion region,
                                                        std::span<const Ref<CBuildingControllerWorld>> controllers) {
    auto entry =
        std::ranges::find(worldBuildingsByRegion, region, &decltype(worldBuildingsByRegion)::value_type::first);
    // Insert returns the position of the new pair, so from here on the entry is valid whether or
    // not the region was known.
    if (entry == worldBuildingsByRegion.end())
        entry = worldBuildingsByRegion.insert(worldBuildingsByRegion.end(), {region, {}});
    // A region registers once, unless its scene was unloaded since: then its objects are new.
    if (std::ranges::any_of(entry->second, [](const Ref<CBuildingControllerWorld>& known) { return bool(known); }))
        return;
    // Replaces the whole list, which also drops the dead references of an unloaded scene.
    entry->second.assign(controllers.begin(), controllers.end());
    for (const Ref<CBuildingControllerWorld>& controller : entry->second) {
        if (!controller)
            continue;
        controller->Init(*this);
        // The lookup creates an empty reference for a new id. A reference whose object is gone
        // counts as empty too, so a reloaded building takes over its id, while a living one keeps
        // it.
        Ref<CBuildingControllerWorld>& byId = worldBuildingsById[controller->StructureId()];
        if (!byId)
            byId = controller;
    }
}

// Searches the list of this region alone: a building that was registered under another region
// gives null, although the lookup by id would find it.
CBuildingControllerWorld* CBuildingManagerWorld::GetBuilding(ERegion region, EWorldBuildingId id) const {
    for (const auto& [known, controllers] : worldBuildingsByRegion)
        if (known == region)
            for (const Ref<CBuildingControllerWorld>& controller : controllers)
                if (controller && controller->StructureId() == id)
                    return controller.Get();
    return nullptr;
}

CBuildingControllerWorld* CBuildingManagerWorld::GetBuilding(EWorldBuildingId id) const {
    const auto found = worldBuildingsById.find(id);
    return found == worldBuildingsById.end() ? nullptr : found->second.Get();
}

void CBuildingManagerWorld::SetStaticNameTags() {
    SetPlayerCityNameTags();
    SetBuildingNameTags();
}

void CBuildingManagerWorld::SetPlayerCityNameTags() {
    // Both the world's Enabled step and the end of the tutorial lead here; the stored tag keeps
    // the second call from spawning another.
    if (progressManager->TutorialState() < ETutorialState::Done || playerCityNameTag)
        return;
    for (const auto& [region, city] : playerCities) {
        const CBuildingControllerWorld* const controller = GetBuilding(region, city);
        // At most one city gets a tag, the first whose region is active and whose building is
        // registered. With Region4 active and Region1 not, the loop passes over the first
        // continent and tags PlayerCity_Continent2.
        if (!regionManager->IsRegionActive(region) || !controller)
            continue;
        CNameTagDataBase data;
        data.SetWorldPosition(controller->GetNameTagPosition());
        playerCityNameTag = nameTagManager->SpawnNameTag(ENameTagType::PlayerCity, data);
        return;
    }
}

// The caller has to record the returned number, since ReleaseNameTags gives back only what is in
// worldBuildingNameTags.
int CBuildingManagerWorld::SpawnBuildingTag(const CBuildingControllerWorld& controller) {
    CNameTagDataBuildingMaterial data;
    data.SetWorldBuildingId(controller.StructureId()).SetWorldPosition(controller.GetNameTagPosition());
    return nameTagManager->SpawnNameTag(ENameTagType::BuildingMaterial, data);
}

void CBuildingManagerWorld::SetBuildingNameTags() {
    for (const auto& [region, controllers] : worldBuildingsByRegion)
        for (const Ref<CBuildingControllerWorld>& controller : controllers) {
            // Cities are left out because they have a tag type of their own. The null test must
            // come first, as the later conditions use the building.
            if (!controller || controller.As<CBuildingControllerWorldPlayer>() ||
                !controller->IsBuildingMaterialAvailable() || !regionManager->IsRegionActive(controller->Region()))
                continue;
            worldBuildingNameTags[controller->StructureId()] = SpawnBuildingTag(*controller);
        }
}

// Checks neither the lock nor the region, unlike the pass over all buildings; the unlock flow
// calls it for a building just opened. An id with no registered building gets no tag.
void CBuildingManagerWorld::SetBuildingNameTag(EWorldBuildingId id) {
    if (const CBuildingControllerWorld* const controller = GetBuilding(id))
        worldBuildingNameTags[id] = SpawnBuildingTag(*controller);
}

int CBuildingManagerWorld::FindNameTag(EWorldBuildingId id) const {
    const auto found = worldBuildingNameTags.find(id);
    // -1 means no tag, so callers test the sign: 0 is a valid number.
    return found == worldBuildingNameTags.end() ? -1 : found->second;
}

Platform::RectTransform* CBuildingManagerWorld::GetNameTagTutorialRectTransform(EWorldBuildingId id) const {
    const int tag = FindNameTag(id);
    // The cast gives null for a missing view as well as for one of another class, so both end in
    // the null result.
    auto* shown = tag < 0 ? nullptr : dynamic_cast<CUiNameTagWorldBuilding*>(nameTagManager->GetNameTag(tag));
    return shown ? &shown->TutorialRectTransform() : nullptr;
}

void CBuildingManagerWorld::ReleaseNameTags() {
    if (playerCityNameTag) {
        nameTagManager->ReleaseNameTag(*playerCityNameTag);
        // Must be emptied, or SetPlayerCityNameTags would take the city as tagged when the world
        // is next shown.
        playerCityNameTag.reset();
    }
    for (const auto& [id, tag] : worldBuildingNameTags)
        if (tag >= 0)
            nameTagManager->ReleaseNameTag(tag);
    worldBuildingNameTags.clear();
}

void CBuildingManagerWorld::OnTutorialStateChanged(ETutorialState state) {
    // SetPlayerCityNameTags asks the progress manager for the state again, so the event has to
    // arrive after the new state is stored there.
    if (state == ETutorialState::Done)
        SetPlayerCityNameTags();
}

void CBuildingManagerWorld::RegisterBuildingMaterial(CBuildingMaterial& material) {
    Ref<CBuildingMaterial>& entry = materialBuildings[material.Material()];
    if (entry)
        return;
    // Gives the object the manager that its OnEnable and its clip events need.
    material.Init(*this);
    entry = material;
}

void CBuildingManagerWorld::OnWorldBuildingUnlocked(EWorldBuildingId id) {
    // Remembered for OnNewMaterialMenuCloseEnd, which spawns the tag of a showcase building only
    // once the pop-up is gone.
    unlockedBuilding = id;
    const auto* const config = ServerData::CConfigStatic::WorldBuildings().GetBuilding(id);
    const EMaterialId material = config ? config->GeneratedMaterial : EMaterialId::None;
    if (!ServerData::CConfigStaticMaterials::IsMaterialShowcase(material)) {
        SetBuildingNameTag(id);
        return;
    }
    // Stays true until the callback in OnNewMaterialMenuCloseEnd has run.
    IsProcessing = true;
    // Marked before the site is looked up, so that a site still inactive finds the mark when it is
    // enabled.
    showcaseMaterialSet.insert(material);
    // The locks taken from here on are freed at different times: this one by RemoveLock, those of
    // movement and level-ups by OnNewMaterialMenuCloseEnd. A path that skips those hooks would
    // leave the player locked.
    if (inputBlocker)
        inputBlocker->AddLock(inputLock);
    movement->AddInputLock(inputLock);
    if (levelUpLocker)
        levelUpLocker->Lock(ELocker::NewMaterial);
    menuManagerWorld->CloseAllMenus();
    menuManagerGlobal->CloseAllMenus();
    if (mainMenu)
        mainMenu->HideButtonsAnim(true, nullptr, EMainMenuButtons::All);
    nameTagManager->HideNameTags(true, hideLock);
    const auto found = materialBuildings.find(material);
    if (found == materialBuildings.end() || !found->second) {
        // No site on the map shows the material being made: it is announced where the camera stands, or the
        // player would be left with the HUD hidden and every touch locked.
        showcaseMaterialSet.erase(material);
        OpenNewMaterialMenu(material);
        return;
    }
    // An inactive site is not started now; its OnEnable makes the same call later.
    if (found->second->IsActiveAndEnabled())
        ProcessNewMaterial(*found->second);
}

void CBuildingManagerWorld::ProcessNewMaterial(CBuildingMaterial& material) {
    EBuildingMaterialState state = EBuildingMaterialState::Running;
    // Erasing tests and uses up the mark in one step. The first call after an unlock removes 1
    // entry and plays the showcase; when the object is enabled again, 0 are removed and it just
    // runs.
    if (showcaseMaterialSet.erase(material.Material()) > 0) {
        Node& camera = *cameraController->CameraTransform();
        // The parent has to be saved before SetParent replaces it, as OnNewMaterialMenuCloseStart
        // returns the camera there. Keeping the world pose avoids a jump: the camera then glides
        // for 2 seconds to local zero, which is the pose of CameraRoot.
        cameraParent = camera.Parent();
        camera.SetParent(&material.CameraRoot(), Keep::WorldPose);
        Tweens::MoveLocal(camera, Vec3(0), CameraTranslationDuration);
        Tweens::RotateLocal(camera, noRotation, CameraTranslationDuration);
        // The map's usual view, where the camera is given back when the showcase ends.
        movement->ReturnToCachedZoom();
        state = EBuildingMaterialState::Showcase;
    }
    material.SetState(state);
}

void CBuildingManagerWorld::OpenNewMaterialMenu(EMaterialId material) {
    menuManagerWorld->OpenNewMaterialMenu(material);
}

void CBuildingManagerWorld::RemoveLock() {
    // Frees the HUD's input alone; the camera's movement stays locked until the pop-up has fully
    // closed.
    if (inputBlocker)
        inputBlocker->RemoveLock(inputLock);
}

void CBuildingManagerWorld::OnNewMaterialMenuCloseStart() {
    // Null until a showcase has borrowed the camera, as when the pop-up opened without a site:
    // there is nothing to return.
    if (!cameraParent)
        return;
    Node& camera = *cameraController->CameraTransform();
    camera.SetParent(cameraParent.Get(), Keep::WorldPose);
    Tweens::MoveLocal(camera, Vec3(0), CameraTranslationDuration).SetEase(Ease::InOutQuad);
    Tweens::RotateLocal(camera, noRotation, CameraTranslationDuration).SetEase(Ease::InOutQuad);
}

void CBuildingManagerWorld::OnNewMaterialMenuCloseEnd() {
    nameTagManager->HideNameTags(false, hideLock);
    // The tag and the end of processing are handed to the HUD as a callback; without a HUD they
    // run at once, so IsProcessing cannot stay set for want of one.
    const Action done(this, [this] {
        SetBuildingNameTag(unlockedBuilding);
        IsProcessing = false;
    });
    if (mainMenu)
        mainMenu->HideButtonsAnim(false, done, EMainMenuButtons::All);
    else
        done();
    movement->RemoveInputLock(inputLock);
    if (levelUpLocker)
        levelUpLocker->Unlock(ELocker::NewMaterial);
    menuManagerWorld->OpenMaterialMenu();
}

}  // namespace Brinmoor
