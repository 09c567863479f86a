/*
 * Takes one building at a time through build mode and fills the city with the player's placed
 * buildings at start. A request enters through Build or Edit, and InitData then switches on the
 * edit: parts, menu, materials, camera and state. AcceptEdit, CancelEdit or StashEdit ends the
 * request, while CancelGlobal also closes the mode itself through Release. Two members steer the
 * paths: activeRequest says which building is held and why, and cache exists only for a building
 * that was picked up from the city. BuildBuildingsServer works apart from all this, and shares
 * only the pool, the grid, the manager and the batcher.
 */
#include "game/city/scene/builder/CBuildingBuilder.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/builder/CBuildBuildingMenuOperations.h"
#include "game/city/scene/builder/CBuildingBuilderTutorial.h"
#include "game/city/scene/builder/CBuildingParticleSystem.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/core/base/CLayers.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CModeSteps.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticCityBuildingItem;
using ServerData::EBuildingRotation;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;
using ServerData::ECityBuildingVariant;
using ServerData::ETutorialStateCityBuilding;

DEFINE_COMPONENT(CBuildingBuilder)

SCENE_OBJECT(City, CBuildingBuilder);
MODE_STEP(City, Initialize, CBuildingBuilder, Init);
MODE_STEP(City, Dispose, CBuildingBuilder, Dispose);

namespace {

// Callers need not check for a running game: without one the sound is skipped. IsNull is asked
// before Instance for that reason.
void PlaySound(EAudioSound sound) {
    if (CBaseGame* const game = CBaseGame::IsNull() ? nullptr : CBaseGame::Instance())
        game->AudioController().PlayClip(sound);
}

const CConfigStaticCityBuildingItem* KindOf(ECityBuildingId kind) {
    return CConfigStatic::CityBuildings().GetBuilding(kind);
}

// Null while the building has no active variant, so each caller tests the result before it touches
// materials or the batcher.
CCityBuildingBatchBase* BatchOf(const CCityBuildingBase& building) {
    const CCityBuildingVariant* const variant = building.ActiveVariant();
    return variant ? variant->BatchBase() : nullptr;
}

// The length test keeps a camera that looks straight down from dividing by zero: the result is
// then the zero vector and not NaN. For example (3, -5, 4) becomes (0.6, 0, 0.8).
Vec3 OnGround(Vec3 direction) {
    direction.y = 0;
    const float length = glm::length(direction);
    return length > 0 ? direction / length : direction;
}

}  // namespace

// The pointers are borrowed and nothing here deletes them. Most of the methods below accept a null
// one and leave out the step that needs it.
void CBuildingBuilder::Construct(CPlayerDataCityManager* pCityManager, CPlayerDataProgressManager* pProgressManager,
                                 CCameraController* pCameraController, CCityGrid* pCityGrid,
                                 CCityBuildingBatcher* pBuildingBatcher, CPoolHolderCity* pools,
                                 CCityBuildingManager* pBuildingManager, CMenuManagerCity* pMenuManagerCity,
                                 CMovement* pCameraMovement) {
    cityManager = pCityManager;
    progressManager = pProgressManager;
    cameraController = pCameraController;
    cityGrid = pCityGrid;
    buildingBatcher = pBuildingBatcher;
    poolHolder = pools;
    buildingManager = pBuildingManager;
    menuManagerCity = pMenuManagerCity;
    cameraMovement = pCameraMovement;
}

// Set-up and the frame

void CBuildingBuilder::Init() {
    // Emptied first, so that a second Init does not list a part twice; each part listed twice
    // would also be updated twice a frame.
    components.clear();
    // IBuildingBuilderComponent is not itself a Component, so the search takes every component,
    // inactive ones too, and the cast picks out the parts.
    for (Component* component : Owner().GetAllInChildren<Component>(Search::IncludeInactive))
        if (auto* const part = dynamic_cast<IBuildingBuilderComponent*>(component)) {
            part->Init(*this);
            components.push_back(part);
        }
    particles.clear();
    for (const Ref<CBuildingParticleSystem>& system : particleSystems)
        if (system) {
            system->Init();
            // Keyed by type: of two systems with the same type, both are initialised but the later
            // one in the list is the one that plays.
            particles[system->Type()] = system;
        }
    tutorial = Owner().GetInChildren<CBuildingBuilderTutorial>(Search::IncludeInactive);
    if (tutorial)
        tutorial->Init(*this);
    // The builder works on a copy, so the keyword that InitData sets does not reach the material
    // loaded from the bundle. With a BundleId of 0, no game or a failed load it stays null, and a
    // held building then keeps its usual look.
    constructionMaterial = nullptr;
    if (constructionMaterialLink.BundleId != 0)
        if (CBaseGame* const game = CBaseGame::IsNull() ? nullptr : CBaseGame::Instance())
            if (const std::shared_ptr<Material> loaded =
                    game->BundleManager().LoadItem<Material>(constructionMaterialLink))
                constructionMaterial = loaded->Copy();
    if (buildingManager)
        buildingManager->SetConstructionMaterial(constructionMaterial);
}

// Routines stop before the material and the request are dropped. A building still held is only let
// go of here; it is not returned to the pool or put back on the grid.
void CBuildingBuilder::Dispose() {
    desaturation.Stop();
    StopAllRoutines();
    if (tutorial)
        tutorial->Dispose();
    constructionMaterial = nullptr;
    OnBuildingPositionChange.RemoveAllListeners();
    activeRequest = {};
}

// Parts run before the held building, so the building updates with whatever they changed in the
// same frame. A part may end the request, which is why Building is tested after the loop.
void CBuildingBuilder::Tick() {
    if (!isActive)
        return;
    for (IBuildingBuilderComponent* component : components)
        component->UpdateComponent();
    if (activeRequest.Building)
        activeRequest.Building->UpdateBuilding();
}

// Without a progress manager the tutorial counts as done, so placement takes the ordinary search
// and camera moves.
bool CBuildingBuilder::IsTutorialDone() const {
    return !progressManager || progressManager->TutorialStateCityBuilding() == ETutorialStateCityBuilding::Done;
}

// A new building, and one from the stash

void CBuildingBuilder::Build(ECityBuildingId building, const std::string& offerGuid) {
    BuildRequest(building, EBuilderRequestType::Build, offerGuid, std::nullopt);
}

// Only a record that exists and is in the stash is accepted. Its uid goes along with the request,
// and that is what makes BuildRequest take the variant from the record.
void CBuildingBuilder::Build(int buildingId) {
    CPlayerDataBuildingDecorator* const record = cityManager ? cityManager->GetBuilding(buildingId) : nullptr;
    if (!record || !record->IsInStash()) {
        Log::Error("Building {0} is not in the stash: not placed", buildingId);
        return;
    }
    BuildRequest(record->Building->CityBuildingId, EBuilderRequestType::Stash, {}, buildingId);
}

// Shared by both Build overloads. It finds a place, takes an object from the pool, records the
// request and starts the model's loading; the edit itself begins in OnNewBuildingLoaded. Every
// refusal before the request is recorded leaves the builder as it was.
void CBuildingBuilder::BuildRequest(ECityBuildingId kind, EBuilderRequestType type, const std::string& offerGuid,
                                    std::optional<int> uid) {
    if (activeRequest.Building) {
        Log::Error("Building {0} asked for while another is held: not placed", kind);
        return;
    }
    OrvelEngine::CPoolControllerBase* const pool = poolHolder ? poolHolder->CityBuildings() : nullptr;
    if (!pool || !buildingManager) {
        Log::Error("The city's building pool is missing: {0} not placed", kind);
        return;
    }
    const SBuildingEmptyPosition found = FindEmptyPosition(kind);
    Int3 position = found.Position;
    ECityBuildingVariant variant = ECityBuildingVariant::None;
    // During the tutorial the fixed cell and variant replace the search's result. For a stashed
    // building the record's variant is applied afterwards, and so wins over both.
    if (!IsTutorialDone()) {
        position = TutorialPosition;
        variant = ECityBuildingVariant::A;
    }
    if (uid)
        if (const CPlayerDataBuildingDecorator* const record = cityManager->GetBuilding(*uid))
            variant = record->Building->CityBuildingVariantId;
    CCityBuildingBase* const building = pool->Get<CCityBuildingBase>(int(kind), true);
    if (!building) {
        Log::Error("The city's building pool has no {0}: not placed", kind);
        return;
    }
    // Must be set before Init: the load callback compares the held building with this request, and
    // InitData reads it. Set later, a model that arrives during Init would be ignored.
    activeRequest = {type, building, offerGuid};
    const bool turned = found.Turned;
    building->Init(*buildingManager, position, variant, uid,
                   {this,
                    [this, turned, held = Ref<CCityBuildingBase>(building)](CCityBuildingVariant* model) {
                        if (model && held && activeRequest.Building == held.Get())
                            OnNewBuildingLoaded(*held, turned);
                    }},
                   nullptr, false);
    // A new building loads at once; one whose model did not come would hold build mode for ever.
    if (activeRequest.Building == building && activeState != EBuildBuildingState::Edit) {
        Log::Error("Building {0} has no model to show: not placed", kind);
        ReturnToPool(*building);
        activeRequest = {};
    }
}

// Runs from the load callback, once the model is there. The pose is settled first, because
// InitData hands the building to the parts and the menu as it stands.
void CBuildingBuilder::OnNewBuildingLoaded(CCityBuildingBase& building, bool turned) {
    building.ChangeState(ECityBuildingState::Moving);
    building.UpdateNameTag();
    // The search's turned result becomes a quarter turn away from the default 180, so a 3 by 2
    // footprint that only fitted as 2 by 3 starts at 270.
    building.RotateBuilding(turned ? 270 : 180);
    building.RefreshBuildingData();
    if (IsTutorialDone() && cameraMovement)
        cameraMovement->MoveToWorldPosition(Vec3(building.GridPosition()) + building.GeometryOffset());
    PlaySound(EAudioSound::CameraBuildWhoosh);
    InitData();
}

// Without grid, camera or configuration the result is the default: cell (0, 0, 0), not turned and
// not valid.
SBuildingEmptyPosition CBuildingBuilder::FindEmptyPosition(ECityBuildingId building) const {
    const CConfigStaticCityBuildingItem* const config = KindOf(building);
    if (!cityGrid || !cameraController || !config)
        return {};
    return FindEmptyPosition(*cityGrid, cameraController->GetCameraForwardIntersection(),
                             {config->Size.x, config->Size.y});
}

Int3 CBuildingBuilder::SearchTarget(Vec3 aimedAt, Int2 size) {
    return {int(std::floor(aimedAt.x)) + size.x / 2, 0, int(std::floor(aimedAt.z)) + size.y / 2};
}

// Three searches from the same target, and the first valid one wins. The cumulative grid is
// computed once for all of them, since the occupied cells do not change in between. If all fail,
// the last position is still returned with IsValid false, so the building appears somewhere and
// the player can move it.
SBuildingEmptyPosition CBuildingBuilder::FindEmptyPosition(const CCityGrid& grid, Vec3 aimedAt, Int2 size) {
    const Int3 target = SearchTarget(aimedAt, size);
    const CCityGrid::CumulativeGrid cumulative = grid.ComputeCumulativeGrid();
    bool valid = false;
    Int3 position = grid.FindBuildingPosition(target, size, cumulative, valid, true);
    if (valid)
        return {position, false, true};
    position = grid.FindBuildingPosition(target, {size.y, size.x}, cumulative, valid, false);
    if (valid)
        return {position, true, true};
    position = grid.FindBuildingPosition(target, size, cumulative, valid, false);
    return {position, false, valid};
}

// Edit mode

void CBuildingBuilder::InitData() {
    CCityBuildingBase* const building = activeRequest.Building.Get();
    if (!building)
        return;
    for (IBuildingBuilderComponent* component : components)
        component->InitData();
    if (menuManagerCity) {
        // The menu gets the request on every edit, but is opened only when it is not active yet,
        // so a second edit reuses the open menu.
        menuManagerCity->Open<SBuildBuildingMenuInitData>(activeRequest);
        if (!menuManagerCity->IsMenuActive(int(ECityMenuId::BuildBuilding)))
            menuManagerCity->OpenMenu(int(ECityMenuId::BuildBuilding));
    }
    if (constructionMaterial)
        constructionMaterial->SetKeyword(ConstructionKeyword, true);
    // Greys out the shared city material. The held building stands out because it is given the
    // construction material just below.
    Desaturate(true);
    building->Owner().SetActive(false);
    building->Owner().SetActive(true);
    if (CCityBuildingBatchBase* const batch = BatchOf(*building); batch && constructionMaterial)
        batch->SetStaticMaterial(constructionMaterial);
    if (buildingManager)
        buildingManager->DisableNameTags();
    building->SetLayer(CLayer::ActiveBuilding);
    if (cameraMovement) {
        cameraMovement->SetState(EMovementState::Building);
        // Aims three units short of the building along the camera's ground direction. With the
        // building at (10, 0, 10) and the camera facing +z, the target is (10, 0, 7).
        if (IsTutorialDone() && cameraController && cameraController->CameraTransform())
            cameraMovement->MoveToWorldPosition(building->Owner().Position() -
                                                3.0f * OnGround(cameraController->CameraTransform()->Forward()));
    }
    ChangeState(EBuildBuildingState::Edit);
    isActive = true;
}

// Lifts a placed building out of everything that AcceptEdit or CancelEdit later puts it back into:
// batcher, grid and manager. A call while another building is held is ignored without a log.
void CBuildingBuilder::Edit(CCityBuildingBase& building) {
    if (activeRequest.Building)
        return;
    if (CCityBuildingBatchBase* const batch = BatchOf(building); batch && buildingBatcher)
        buildingBatcher->RemoveBuilding(*batch);
    building.ChangeState(ECityBuildingState::Moving);
    building.UpdateNameTag();
    // Frees the cells under the building before it moves, while GridPosition still names them.
    // Left occupied, they would count against the building when it is put back on or near its old
    // place.
    if (cityGrid)
        cityGrid->SetOccupiedFields(building.GridPosition(), building.Size(), nullptr);
    if (buildingManager)
        buildingManager->RemoveBuilding(building);
    // Taken before InitData hands the building to the parts that can move it. That the cache is
    // set also tells CancelEdit to restore the building and not return it to the pool.
    cache = SBuildingBuilderCache{building.GridPosition(), building.Rotation(), building.GeometryOffset()};
    activeRequest = {EBuilderRequestType::Move, &building, {}};
    InitData();
    PlaySound(EAudioSound::BuildLift);
}

// With nothing held or an invalid position this returns without calling onComplete, and the edit
// goes on.
void CBuildingBuilder::AcceptEdit(Action onComplete) {
    CCityBuildingBase* const building = activeRequest.Building.Get();
    if (!building || !IsBuildingPositionValid())
        return;
    // The server's step comes before AddBuilding, which needs the new uid, and before the cache is
    // cleared, which the move compares with.
    if (cityManager) {
        if (activeRequest.Type == EBuilderRequestType::Build)
            UpdateServerBuildBuilding(*building);
        else if (activeRequest.Type == EBuilderRequestType::Move)
            UpdateServerMoveBuilding(*building);
        else if (activeRequest.Type == EBuilderRequestType::Stash)
            UpdateServerMoveBuildingFromStash(*building);
    }
    // Needs the request, which still holds the building here: Desaturate finds the shared material
    // through it.
    Desaturate(false);
    building->SetLayer(CLayer::Building);
    if (cityGrid)
        cityGrid->SetOccupiedFields(building->GridPosition(), building->Size(), building);
    if (buildingManager)
        buildingManager->AddBuilding(*building);
    building->ChangeState(ECityBuildingState::Static);
    // The request stays set until this callback reaches Settle, so until then Build and Edit
    // refuse another building. The Ref covers a building that is destroyed in the meantime.
    Ref<CCityBuildingBase> placed = building;
    building->OnBuildConfirm({this, [this, placed] {
                                  if (placed)
                                      Settle(*placed);
                              }});
    PlayParticleSystem(EBuildingParticleType::Drop, *building);
    PlaySound(EAudioSound::PlaceBuilding);
    cache.reset();
    // Called directly and not from the confirm callback, so a caller cannot take it as a sign that
    // the building has settled.
    if (onComplete)
        onComplete();
}

namespace {

ServerData::SInt2 Position2D(const CCityBuildingBase& building) {
    return {building.GridPosition().x, building.GridPosition().z};
}

}  // namespace

// Only for a new building. Without an active model the variant sent is A.
void CBuildingBuilder::UpdateServerBuildBuilding(CCityBuildingBase& building) {
    const CCityBuildingVariant* const model = building.ActiveVariant();
    const ECityBuildingVariant variant = model ? model->BuildingVariant() : ECityBuildingVariant::A;
    // The uid is the client's: it is set before the building joins the manager, so that two new buildings never meet
    // under the same one.
    // The coins fly from the accept button that spent them.
    RectTransform* const accept =
        menuManagerCity ? menuManagerCity->Open<SBuildBuildingMenuAcceptButtonRect>() : nullptr;
    const int uid = cityManager->BuildBuilding(
        building.BuildingId(), variant, Position2D(building), ConvertBuildingRotationServer(building.Rotation()),
        building.IsConnectedToHighway(), activeRequest.OfferGuid, CParticleSource(accept));
    building.SetBuildingUid(uid);
}

// Position and rotation must both be unchanged for the message to be left out: a building turned
// on its old cell is still sent.
void CBuildingBuilder::UpdateServerMoveBuilding(CCityBuildingBase& building) {
    if (cache && cache->PositionGrid == building.GridPosition() && cache->Rotation == building.Rotation())
        return;
    cityManager->MoveBuilding(building.BuildingUid(), Position2D(building),
                              ConvertBuildingRotationServer(building.Rotation()), building.IsConnectedToHighway());
}

// Always sent, with no comparison: a stashed building has no earlier place in the city. Its uid is
// the one that BuildRequest passed to Init.
void CBuildingBuilder::UpdateServerMoveBuildingFromStash(CCityBuildingBase& building) {
    cityManager->MoveBuildingFromStash(building.BuildingUid(), Position2D(building),
                                       ConvertBuildingRotationServer(building.Rotation()),
                                       building.IsConnectedToHighway());
}

// Last step of both an accepted edit and a cancelled move. The construction material comes off
// before the batcher takes the building, so that it joins the others with its own.
void CBuildingBuilder::Settle(CCityBuildingBase& building) {
    if (CCityBuildingBatchBase* const batch = BatchOf(building)) {
        batch->SetStaticMaterial(nullptr);
        if (buildingBatcher)
            buildingBatcher->AddBuilding(*batch, true);
    }
    // A new request may have started while this building settled; it stays.
    if (activeRequest.Building == &building)
        activeRequest = {};
}

// Two outcomes: a building with a cache goes back to its old place, one without goes to the pool.
// Unlike AcceptEdit, it calls onComplete even when nothing is held.
void CBuildingBuilder::CancelEdit(Action onComplete) {
    CCityBuildingBase* const building = activeRequest.Building.Get();
    if (!building) {
        if (onComplete)
            onComplete();
        return;
    }
    Desaturate(false);
    building->SetLayer(CLayer::Building);
    if (!cache) {
        ReturnToPool(*building);
        // Cleared before onComplete, so that the callback can start a new request at once.
        activeRequest = {};
        if (onComplete)
            onComplete();
        return;
    }
    building->ChangeState(ECityBuildingState::Static);
    // The old place must be restored before the grid is marked, because SetOccupiedFields reads
    // the building's current position and size.
    building->SetBuildingDataFromCache(cache->PositionGrid, cache->Rotation, cache->GeometryOffset);
    if (cityGrid)
        cityGrid->SetOccupiedFields(building->GridPosition(), building->Size(), building);
    if (buildingManager)
        buildingManager->AddBuilding(*building);
    cache.reset();
    Ref<CCityBuildingBase> restored = building;
    // Here onComplete waits for the cancel callback and follows Settle, when the request is
    // already free. It runs even if the building is gone by then.
    building->OnBuildCancel({this, [this, restored, onComplete = std::move(onComplete)] {
                                 if (restored)
                                     Settle(*restored);
                                 if (onComplete)
                                     onComplete();
                             }});
}

// Leaves the last part to CancelEdit. Clearing the cache first is essential: with it, CancelEdit
// would put the building back in the city and not return it to the pool. With nothing held,
// onComplete is not called.
void CBuildingBuilder::StashEdit(Action onComplete) {
    CCityBuildingBase* const building = activeRequest.Building.Get();
    if (!building)
        return;
    // A building not placed yet (new, or just taken from the stash) never left the stash on the server: it is only
    // put back, and nothing is sent.
    if (activeRequest.Type != EBuilderRequestType::Move) {
        cache.reset();
        CancelEdit(std::move(onComplete));
        return;
    }
    // Only this object: another may stand on the corner that the held one hovers over.
    if (buildingManager)
        buildingManager->RemoveBuilding(*building);
    if (cityManager)
        cityManager->AddBuildingToStash(building->BuildingUid());
    cache.reset();
    CancelEdit(std::move(onComplete));
}

void CBuildingBuilder::ReturnToPool(CCityBuildingBase& building) {
    // A held building wears the construction material; it goes back with its own, as the next user expects it.
    if (CCityBuildingBatchBase* const batch = BatchOf(building))
        batch->SetStaticMaterial(nullptr);
    if (OrvelEngine::CPoolControllerBase* const pool = poolHolder ? poolHolder->CityBuildings() : nullptr)
        pool->Return(building.Owner(), true);
    else
        building.Owner().Destroy();
}

// Safe to call in any state of the edit: a held building is cancelled first, while the parts are
// still in Edit, and Release then runs whether or not there was one.
void CBuildingBuilder::CancelGlobal() {
    if (activeState == EBuildBuildingState::Edit)
        CancelEdit(nullptr);
    if (menuManagerCity && menuManagerCity->IsMenuActiveOrInQueue(int(ECityMenuId::BuildBuilding)))
        menuManagerCity->CloseMenu(int(ECityMenuId::BuildBuilding));
    Release();
}

void CBuildingBuilder::Release() {
    for (IBuildingBuilderComponent* component : components)
        component->Release();
    if (buildingManager)
        buildingManager->EnableNameTags();
    // The camera's standard bounds and zoom first: the tutorial's end sets a zoom of its own, which must hold.
    if (cameraMovement)
        cameraMovement->SetState(EMovementState::Standard);
    if (tutorial)
        tutorial->Release();
    ChangeState(EBuildBuildingState::None);
    isActive = false;
}

// The state is stored before anyone is told, so a part that asks ActiveState during the call reads
// the new value. The menu hears it after the parts.
void CBuildingBuilder::ChangeState(EBuildBuildingState state) {
    activeState = state;
    for (IBuildingBuilderComponent* component : components)
        component->ChangeState(state);
    if (menuManagerCity)
        menuManagerCity->Open<SBuildBuildingMenuChangeState>(state);
}

void CBuildingBuilder::UpdateAcceptButton() {
    if (menuManagerCity)
        menuManagerCity->Open<SBuildBuildingMenuAcceptButton>(IsBuildingPositionValid());
}

// Worked out anew at each call from the building's current cell and size. AcceptEdit repeats the
// check itself and does not rely on what the button last showed.
bool CBuildingBuilder::IsBuildingPositionValid() const {
    const CCityBuildingBase* const building = activeRequest.Building.Get();
    return building && cityGrid && cityGrid->IsBuildingPositionValid(building->GridPosition(), building->Size());
}

bool CBuildingBuilder::IsBuildingMovementValid(Int3 position, Int2 size) const {
    return cityGrid && cityGrid->IsBuildingMovementValid(position, size);
}

// Without a tutorial object onComplete runs at once, so a caller waiting for the guided placement
// is not held up.
void CBuildingBuilder::StartTutorial(Action onComplete) {
    if (tutorial)
        tutorial->StartTutorial(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

// Effects

void CBuildingBuilder::PlayParticleSystem(EBuildingParticleType type, const CCityBuildingBase& target) {
    // Uses find, since indexing the map would add an empty entry for a type that has no system.
    const auto found = particles.find(type);
    if (found == particles.end() || !found->second)
        return;
    found->second->SetParticleData(target.Owner().Position(), target.Size());
    found->second->Play();
}

// Must run while the request still holds the building, whose first static mesh leads to the shared
// material. The running fade is stopped first, so that two never write the same value.
void CBuildingBuilder::Desaturate(bool state) {
    desaturation.Stop();
    const CCityBuildingBase* const building = activeRequest.Building.Get();
    const CCityBuildingBatchBase* const batch = building ? BatchOf(*building) : nullptr;
    if (!batch)
        return;
    const auto statics = batch->GetBuildingComponents(ECityBuildingComponentType::StaticMesh);
    if (statics.empty() || !statics.front())
        return;
    // The city's one material, shared by every placed building; the held one wears the construction material.
    const std::shared_ptr<Material>& shared = statics.front()->OriginalMaterial();
    if (!shared)
        return;
    // Switched on before the fade in; for the fade out the routine switches it off only at the
    // end, or the colour would jump back at once.
    if (state)
        shared->SetKeyword(DesaturateKeyword, true);
    desaturation = Start(DesaturateRoutine(state, shared));
}

// The material is taken by value, so the routine keeps it alive across frames.
Routine CBuildingBuilder::DesaturateRoutine(bool state, std::shared_ptr<Material> material) {
    for (float t = 0; t < DesaturationSeconds; t += Time::Delta()) {
        // After 0.1 of the 0.4 seconds the amount is 0.25 when fading in and 0.75 when fading out.
        material->SetFloat(DesaturationAmount, state ? t / DesaturationSeconds : 1 - t / DesaturationSeconds);
        co_await NextFrame{};
    }
    // The loop ends at some time past the limit without having written the end value, so it is set
    // exactly here.
    material->SetFloat(DesaturationAmount, state ? 1.0f : 0.0f);
    if (!state)
        material->SetKeyword(DesaturateKeyword, false);
}

// The server's city at start

EBuildingRotation CBuildingBuilder::ConvertBuildingRotationServer(int rotation) {
    switch (rotation) {
    case 90: return EBuildingRotation::_90;
    case 180: return EBuildingRotation::_180;
    case 270: return EBuildingRotation::_270;
    default: return EBuildingRotation::_0;
    }
}

std::vector<OrvelEngine::SBundleLink> CBuildingBuilder::GetBundleLinks() const {
    return {constructionMaterialLink, buildingMaterialLink};
}

// Starts the loading of each record in one pass, then waits until all are counted. Every path
// through the loop or its callback must raise loaded once for its record, or the wait never ends.
Routine CBuildingBuilder::BuildBuildingsServer() {
    struct SLoad {
        int loaded = 0;
        std::vector<CCityBuildingBatchBase*> entries;
        std::vector<Ref<CCityBuildingBase>> skipped;
    };
    // A copy of the list, so the number waited for stays the same even if the player's buildings
    // change during the wait.
    std::vector<std::shared_ptr<CPlayerDataBuilding>> records;
    if (cityManager)
        for (const std::unique_ptr<CPlayerDataBuildingDecorator>& decorator : cityManager->BuildingsList())
            records.push_back(decorator->Building);
    // Shared with the load callbacks, which may run after this pass and so cannot point into a
    // local object.
    const auto load = std::make_shared<SLoad>();
    load->entries.assign(records.size(), nullptr);
    OrvelEngine::CPoolControllerBase* const pool = poolHolder ? poolHolder->CityBuildings() : nullptr;
    for (const std::shared_ptr<CPlayerDataBuilding>& record : records) {
        const CConfigStaticCityBuildingItem* const config = KindOf(record->CityBuildingId);
        // Stashed buildings, unknown kinds and vehicles are not shown, but they count as loaded.
        if (record->IsInStash.LocalValue || !config || config->Type == ECityBuildingType::Vehicle) {
            ++load->loaded;
            continue;
        }
        CCityBuildingBase* const building = pool && buildingManager && cityGrid
                                                ? pool->Get<CCityBuildingBase>(int(record->CityBuildingId), true)
                                                : nullptr;
        if (!building) {
            Log::Error("Building {0} with Id {1} has no object in the city's pool: not shown", record->CityBuildingId,
                       record->BuildingId);
            ++load->loaded;
            continue;
        }
        building->SetImpostor(record->Level.LocalValue);
        const ServerData::SInt2 at = record->Position2D.LocalValue;
        const int rotation = int(record->RotationY.LocalValue);
        Ref<CCityBuildingBase> held = building;
        building->Init(*buildingManager, {at.x, 0, at.y}, record->CityBuildingVariantId, record->BuildingId,
                       {this,
                        [this, load, held](CCityBuildingVariant*) {
                            // Without its model the building keeps its impostor, and still counts, so that the city
                            // loads.
                            CCityBuildingBase* const placed = held.Get();
                            if (placed &&
                                cityGrid->TrySetOccupiedFields(placed->GridPosition(), placed->Size(), *placed)) {
                                buildingManager->AddBuilding(*placed);
                                // The slot is the count so far, not the record's index. If the
                                // first of three records is stashed, loaded is already 1, the next
                                // building lands in slot 1 and slot 0 stays null. The count is
                                // raised only after this write, which keeps the slot within the
                                // list.
                                load->entries[size_t(load->loaded)] = BatchOf(*placed);
                            } else if (placed) {
                                // Its cells were refused. It is kept aside and returned to the
                                // pool after the wait, not from inside its own load callback.
                                load->skipped.push_back(held);
                            }
                            ++load->loaded;
                        }},
                       {this,
                        [held, rotation] {
                            if (CCityBuildingBase* const placed = held.Get()) {
                                placed->RotateBuilding(int(ConvertBuildingRotationServer(rotation)));
                                placed->RefreshBuildingData();
                            }
                        }},
                       true);
    }
    while (load->loaded < int(records.size()))
        co_await WaitSeconds(0.1f);
    for (const Ref<CCityBuildingBase>& building : load->skipped)
        if (building)
            ReturnToPool(*building);
    // Drops the null slots left by records that were not shown and by buildings without a model,
    // so the batcher gets real entries only.
    std::vector<CCityBuildingBatchBase*> entries;
    for (CCityBuildingBatchBase* entry : load->entries)
        if (entry)
            entries.push_back(entry);
    if (buildingBatcher)
        buildingBatcher->AddBuildings(entries);
    // Comes last, after the refused buildings are gone and the rest are batched, so whoever acts
    // on it finds the city complete.
    if (cityManager)
        cityManager->FinishCityLoading();
}

}  // namespace Brinmoor
