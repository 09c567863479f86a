/*
 * Lays and erases the city's road pieces, both those loaded with the city and those the player
 * draws. SetDirtyRoadInternal changes the grid at once and marks the cell and the roads near it;
 * UpdateDirtyRoadsInternal then chooses each marked cell's piece from its neighbours, swaps pieces
 * through the pool and the register, and sets the crossings beside junctions. The sets
 * createdRoads and removedRoads hold the edit's net change, which accepting sends as text and
 * cancelling plays backwards. EnableBuilder opens an edit and DisableBuilderLate closes it and
 * gives back its locks.
 */
#include "game/city/scene/roads/CRoadBuilder.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/roads/CCityRoadManager.h"
#include "game/city/scene/roads/CRoadBuilderStrategy.h"
#include "game/city/scene/roads/CRoadBuilderTutorial.h"
#include "game/city/scene/roads/CRoadBuilderUndo.h"
#include "game/core/base/CLayers.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "game/core/ui/CCityCollisionDetection.h"
#include "game/core/ui/CModeSteps.h"
#include "game/core/ui/IHyperloopNameTag.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Collider.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <cmath>
#include <cstdlib>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CRoadBuilder)

SCENE_OBJECT(City, CRoadBuilder);
MODE_STEP(City, Initialize, CRoadBuilder, Init);
MODE_STEP(City, Dispose, CRoadBuilder, Dispose);

// The sixteen rows cover each odd number from 1 to 31: bit 1 is in all of them, and the other four
// bits stand for the four neighbours. Flags 7 and 25 are the two straights, a quarter turn apart,
// and 31 has a road on each side. Without its row a flag would make GetRoadConfiguration log an
// error and answer None.
CRoadBuilder::CRoadBuilder() {
    // The piece of every neighbour flag: which kind, turned how far.
    const std::pair<uint8_t, SRoadData> rows[] = {
        {1, {ERoadType::Single, 0, 1}},      {3, {ERoadType::End, 180, 3}},      {5, {ERoadType::End, 0, 5}},
        {17, {ERoadType::End, 270, 17}},     {9, {ERoadType::End, 90, 9}},       {7, {ERoadType::Straight, 0, 7}},
        {25, {ERoadType::Straight, 90, 25}}, {13, {ERoadType::Turn, 0, 13}},     {11, {ERoadType::Turn, 90, 11}},
        {19, {ERoadType::Turn, 180, 19}},    {21, {ERoadType::Turn, 270, 21}},   {29, {ERoadType::TShape, 0, 29}},
        {15, {ERoadType::TShape, 90, 15}},   {27, {ERoadType::TShape, 180, 27}}, {23, {ERoadType::TShape, 270, 23}},
        {31, {ERoadType::XShape, 0, 31}},
    };
    for (const auto& [flag, data] : rows)
        roadData.emplace(flag, data);
    stringBuilder.reserve(1024);
}

void CRoadBuilder::Construct(CCityRoadManager& pRoadManager, CCityGrid& pCityGrid, CPlayerDataCityManager& pCityManager,
                             CPoolHolderCity* pPools, CInputController* pInputController,
                             CCameraController* pCameraController, CMovement* pMovement,
                             CCityCollisionDetection* pCollisionDetection, CUiNameTagManagerCity* pNameTagManager,
                             CCityBuildingManager* pBuildingManager, IHyperloopNameTag* pHyperloop) {
    roadManager = &pRoadManager;
    cityGrid = &pCityGrid;
    cityManager = &pCityManager;
    pools = pPools;
    inputController = pInputController;
    cameraController = pCameraController;
    movement = pMovement;
    cityCollisionDetection = pCollisionDetection;
    cityNameTagManager = pNameTagManager;
    buildingManager = pBuildingManager;
    hyperloopNameTag = pHyperloop;
}

// --- life

void CRoadBuilder::Init() {
    isLoaded = false;
    tutorial = Owner().Get<CRoadBuilderTutorial>();
    strategy = Owner().Get<CRoadBuilderStrategy>();
    undo = Owner().Get<CRoadBuilderUndo>();
    if (tutorial)
        tutorial->Init(*this);
    if (strategy)
        strategy->Init(*this);
    if (undo)
        undo->Init(*this);
}

void CRoadBuilder::Dispose() {
    // An edit still open lets go of the camera and the taps here, while what it holds still stands: when the game is
    // left, the player data goes before the city's nodes do.
    if (IsActive())
        DisableBuilderLate();
    if (tutorial)
        tutorial->Dispose();
    if (strategy)
        strategy->Dispose();
    OnRoadsChange.RemoveAllListeners();
}

void CRoadBuilder::OnDestroy() {
    // A lock that outlives its builder would hold the camera and the taps for good.
    if (IsActive())
        DisableBuilderLate();
}

void CRoadBuilder::StartTutorial(Action onComplete) {
    if (tutorial)
        tutorial->StartTutorial(std::move(onComplete));
}

// --- the pieces

Int3 CRoadBuilder::ToCell(Vec3 point) {
    // A bare cast would round towards zero and put x = -0.3 into cell 0 together with x = 0.3;
    // floor gives cell -1. The y is set to zero so that cells compare by x and z alone.
    return {static_cast<int>(std::floor(point.x)), 0, static_cast<int>(std::floor(point.z))};
}

// Pending changes are asked before the register, so a cell sees its neighbours as they will be
// after the batch: a road being erased no longer counts though its piece still stands, and one
// being laid counts before its piece exists.
uint8_t CRoadBuilder::GetRoadFlag(Int3 cell) const {
    uint8_t flag = Base;
    for (size_t i = 0; i < directions.size(); ++i) {
        const Int3 neighbour = cell + directions[i];
        const bool* dirty = dirtyRoads.Find(neighbour);
        if (dirty ? *dirty : roadManager->IsRoadOnPosition(neighbour))
            flag |= flags[i];
    }
    return flag;
}

SRoadData CRoadBuilder::GetRoadConfiguration(Int3 cell) const {
    const uint8_t flag = GetRoadFlag(cell);
    const auto found = roadData.find(flag);
    if (found == roadData.end()) {
        Log::Error("Invalid Road Configuration");
        return {ERoadType::None, 0, flag};
    }
    return UpdateRoadConfiguration(cell, found->second);
}

SRoadData CRoadBuilder::UpdateRoadConfiguration(Int3 cell, SRoadData data) const {
    // The cell's random value never changes, so a straight there is always the drain or never.
    if (data.Type == ERoadType::Straight && cityGrid->GetCityRandom(cell) < StraightDrainChance)
        data.Type = ERoadType::StraightDrain;
    return data;
}

// The grid may refuse the change, and then nothing is marked. Pieces change only in
// UpdateDirtyRoadsInternal, so callers mark a whole batch and run that once after it. The cache
// flag counts the cell into the net change and the record flag hands it to the undo; loading and
// cancelling pass false for both.
void CRoadBuilder::SetDirtyRoadInternal(Int3 cell, bool laid, bool cache, bool record) {
    if (laid) {
        if (!cityGrid->TryBuildAndSet(cell))
            return;
    } else if (!roadManager->IsRoadOnPosition(cell) || !cityGrid->TryRemoveAndSet(cell)) {
        return;
    }
    dirtyRoads[cell] = laid;
    ProcessNeighbourRoads(cell, 0);
    if (cache)
        CacheRoad(cell, laid);
    if (record && undo)
        undo->Record(cell, laid);
}

// Marks standing roads up to two cells away to have their piece chosen again: depth 0 takes the
// neighbours, depth 1 theirs. A cell already marked is passed over, so a pending erase is not
// overwritten and the walk does not return to its start.
void CRoadBuilder::ProcessNeighbourRoads(Int3 cell, int depth) {
    for (const Int3 direction : directions) {
        const Int3 neighbour = cell + direction;
        // The highway's piece keeps its hidden single: chosen again, it would become a drawn end.
        if (!roadManager->IsRoadOnPosition(neighbour) || dirtyRoads.Contains(neighbour) ||
            neighbour == roadManager->HighwayPosition())
            continue;
        dirtyRoads.Add(neighbour, true);
        if (depth < 1)
            ProcessNeighbourRoads(neighbour, depth + 1);
    }
}

// A cell is in at most one of the two sets, because a change that reverses an earlier one only
// takes the cell out of the other set. Erasing a saved road at (3, 4) puts it into removedRoads;
// laying it again takes it out, and nothing is left to send.
void CRoadBuilder::CacheRoad(Int3 cell, bool laid) {
    if (laid) {
        if (!removedRoads.Remove(cell))
            createdRoads.Add(cell);
    } else if (!createdRoads.Remove(cell)) {
        removedRoads.Add(cell);
    }
}

void CRoadBuilder::UpdateDirtyRoadsInternal() {
    if (dirtyRoads.empty())
        return;
    for (const auto& [cell, laid] : dirtyRoads) {
        CCityRoad* const standing = roadManager->GetRoad(cell);
        if (!laid) {
            roadManager->RemoveRoad(cell);
            if (standing)
                ReturnToPool(*standing);
            continue;
        }
        const SRoadData piece = GetRoadConfiguration(cell);
        // A piece of the right kind is kept and only turned. GetRoadConfiguration never answers
        // StraightZebra, so a marked crossing is replaced here, and SetZebraRoads makes the new
        // piece a crossing again if a junction still touches it.
        if (standing && standing->Type() == piece.Type) {
            if (standing->RoadData()->Rotation != piece.Rotation)
                standing->SetRotation(piece.Rotation);
            continue;
        }
        if (standing) {
            // AddRoad refuses an occupied cell, so the old piece must leave the register before
            // the new one enters.
            roadManager->RemoveRoad(cell);
            ReturnToPool(*standing);
        }
        if (CCityRoad* const made = GetRoadFromPool(piece.Type)) {
            made->Init(std::make_shared<CCityRoadData>(cell, piece.Rotation, piece.Flag));
            roadManager->AddRoad(*made);
        }
    }
    updateHighway = true;
    // Cleared only after the loop, because GetRoadFlag reads the pending changes for each cell in
    // it.
    dirtyRoads.Clear();
    SetZebraRoads();
    OnRoadsChange.Invoke();
}

// The new piece takes over the same record, so a caller turns it by changing the record before the
// exchange, as SetZebraRoads does. The local share keeps the record alive while the old piece goes
// back to the pool.
void CRoadBuilder::ExchangeRoad(CCityRoad& piece, ERoadType type) {
    const std::shared_ptr<CCityRoadData> record = piece.RoadData();
    roadManager->RemoveRoad(record->Position);
    ReturnToPool(piece);
    if (CCityRoad* const made = GetRoadFromPool(type)) {
        made->Init(record);
        roadManager->AddRoad(*made);
    }
}

void CRoadBuilder::SetZebraRoads() {
    // Every crossing goes back to a plain straight first, even on a drain's cell.
    std::vector<Ref<CCityRoad>> zebras;
    // Gathered first, since each exchange takes a piece out of the very map that is walked here.
    for (const auto& [cell, zebra] : roadManager->GetRoads(ERoadType::StraightZebra))
        zebras.push_back(zebra);
    for (const Ref<CCityRoad>& zebra : zebras)
        if (zebra) {
            // Takes off the half turn that a crossing may have been given: 270 goes back to 90 and
            // 180 to 0, while 0 and 90 stay. Otherwise the half turns would add up from pass to
            // pass.
            zebra->RoadData()->SetRotation(std::fmod(zebra->RoadData()->Rotation, 180.0f));
            ExchangeRoad(*zebra, ERoadType::Straight);
        }
    for (const ERoadType junctionType : zebraRoads) {
        for (const Int3 junction : roadManager->GetRoads(junctionType).Keys()) {
            for (size_t i = 0; i < directions.size(); ++i) {
                CCityRoad* const neighbour = roadManager->GetRoad(junction + directions[i]);
                // A straight between two junctions becomes a crossing for the first of them; the
                // second finds it of another kind and passes over it, so it is turned only once.
                if (!neighbour ||
                    (neighbour->Type() != ERoadType::Straight && neighbour->Type() != ERoadType::StraightDrain))
                    continue;
                // The crossing lies at the piece's +z end unturned, so on the junction's +x or +z side it turns.
                if (i == 0 || i == 2)
                    neighbour->RoadData()->SetRotation(neighbour->RoadData()->Rotation + 180);
                ExchangeRoad(*neighbour, ERoadType::StraightZebra);
            }
        }
    }
}

// The kind's number picks the piece in the pool, so the numbering of ERoadType and the pool's
// contents must agree. Callers check for null.
CCityRoad* CRoadBuilder::GetRoadFromPool(ERoadType type) {
    OrvelEngine::CPoolControllerBase* const roads = pools ? pools->CityRoads() : nullptr;
    if (!roads) {
        Log::Error("The city has no pool of road pieces");
        return nullptr;
    }
    return roads->Get<CCityRoad>(static_cast<int>(type), true);
}

void CRoadBuilder::ReturnToPool(CCityRoad& piece) {
    if (OrvelEngine::CPoolControllerBase* const roads = pools ? pools->CityRoads() : nullptr)
        roads->Return(piece.Owner(), true);
}

// --- loading

void CRoadBuilder::ProcessStaticRoads() {
    // The highway's end counts as a road for its neighbours and starts the search, but is neither drawn nor a cell of
    // the grid.
    CCityRoad* const highway = GetRoadFromPool(ERoadType::Single);
    if (!highway)
        return;
    highway->Init(std::make_shared<CCityRoadData>(roadManager->HighwayPosition(), 0.0f, Base));
    roadManager->AddRoad(*highway);
    highway->Owner().SetActive(false);
}

Routine CRoadBuilder::BuildRoadsServer() {
    // The highway's piece comes first, so that a saved road beside it finds it in the register and
    // is shaped to join it.
    ProcessStaticRoads();
    for (const ServerData::SInt2 road : cityManager->Roads())
        SetDirtyRoadInternal({road.x, 0, road.y}, true, false, false);
    UpdateDirtyRoadsInternal();
    roadManager->UpdateHighwayConnectionData();
    // The search has just run on what was laid.
    updateHighway = false;
    isLoaded = true;
    co_return;
}

// --- the edit

void CRoadBuilder::EnableBuilder() {
    state = ERoadBuilderState::Building;
    if (strategy)
        strategy->Release();
    if (movement)
        movement->SetState(EMovementState::Building);
    if (cityCollisionDetection)
        cityCollisionDetection->AddInputLock(inputLock);
    ShowNameTags(false);
}

void CRoadBuilder::SetBuilderState(ERoadBuilderState newState) {
    state = newState;
    if (strategy)
        strategy->Release();
}

void CRoadBuilder::DisableBuilder() {
    if (strategy)
        strategy->Release();
}

// Reverses EnableBuilder and also ends any camera lock that a stroke has taken. The net change is
// forgotten here, not taken back, so a cancel has to run while the two sets still name its cells.
void CRoadBuilder::DisableBuilderLate() {
    state = ERoadBuilderState::None;
    if (strategy)
        strategy->Release();
    createdRoads.Clear();
    removedRoads.Clear();
    lastTouchPosition.reset();
    EnableMovement();
    if (movement)
        movement->SetState(EMovementState::Standard);
    if (cityCollisionDetection)
        cityCollisionDetection->RemoveInputLock(inputLock);
    ShowNameTags(true);
    if (tutorial)
        tutorial->Release();
    if (undo)
        undo->Release();
}

void CRoadBuilder::ClearNetChange() {
    createdRoads.Clear();
    removedRoads.Clear();
}

void CRoadBuilder::ShowNameTags(bool shown) {
    // The tags take no taps during an edit. The buildings' tags go off, but for the road error of a building that an
    // erased road cuts off, which the edit's searches show as they run; the menu switches the other kinds off.
    if (cityNameTagManager) {
        if (shown)
            cityNameTagManager->RemoveInputLock(&inputLock);
        else
            cityNameTagManager->AddInputLock(&inputLock);
    }
    if (buildingManager) {
        if (shown)
            buildingManager->EnableNameTags();
        else
            buildingManager->DisableNameTags();
    }
    if (hyperloopNameTag)
        hyperloopNameTag->UpdateNameTag(shown);
}

void CRoadBuilder::OnAcceptButtonClick() {
    UpdateServerRoads();
}

void CRoadBuilder::UpdateServerRoads() {
    if (createdRoads.empty() && removedRoads.empty())
        return;
    // The buildings' highway flags are written first, so that the city's data that the request refreshes is whole.
    roadManager->UpdateHighwayConnectionData();
    std::string created;
    std::string removed;
    GetUpdatedRoads(created, removed);
    cityManager->UpdateLocalRoads(created, removed);
    // What was sent is the server's now: a second accept must not send it again, nor a cancel take it back.
    createdRoads.Clear();
    removedRoads.Clear();
}

void CRoadBuilder::OnCancelButtonClick() {
    // With caching off the two sets do not change while they are walked, and with recording off
    // the undo does not see the cancel. Both loops form one batch, so pieces are chosen once, from
    // the final layout.
    for (const Int3 cell : removedRoads)
        SetDirtyRoadInternal(cell, true, false, false);
    for (const Int3 cell : createdRoads)
        SetDirtyRoadInternal(cell, false, false, false);
    UpdateDirtyRoadsInternal();
    UpdateHighwayConnection(true);
}

void CRoadBuilder::GetUpdatedRoads(std::string& created, std::string& removed) {
    created = ConvertSetToString(createdRoads);
    removed = ConvertSetToString(removedRoads);
}

// Writes x and z of each cell into one flat list: (3, 0, 4) and (5, 0, 6) give 3;4;5;6, and an
// empty set gives an empty text. The buffer is a member reused between calls, hence cleared before
// and after.
std::string CRoadBuilder::ConvertSetToString(const OrderedSet<Int3, SCellHash>& set) {
    stringBuilder.clear();
    for (const Int3 cell : set) {
        if (!stringBuilder.empty())
            stringBuilder += ';';
        stringBuilder += std::to_string(cell.x);
        stringBuilder += ';';
        stringBuilder += std::to_string(cell.z);
    }
    std::string text = stringBuilder;
    stringBuilder.clear();
    return text;
}

// The time also runs while nothing changes, so the first change after a quiet spell is searched at
// once and later ones wait until more than HighwayUpdateDelay has passed since the last search.
// This spares a search for each cell of a stroke; a cancel forces one without waiting.
void CRoadBuilder::UpdateHighwayConnection(bool force) {
    time += Time::Delta();
    if (!force && !(updateHighway && time > HighwayUpdateDelay))
        return;
    time = 0;
    updateHighway = false;
    roadManager->UpdateHighwayConnectionRealtime();
}

// --- the pointer

void CRoadBuilder::OnUpdate() {
    if (!IsActive())
        return;
    UpdateBuilder();
    if (strategy)
        strategy->UpdateInput();
    if (undo)
        undo->UpdateInput();
    UpdateHighwayConnection(false);
}

void CRoadBuilder::UpdateBuilder() {
    if (!inputController || !cameraController || cameraController->IsPointerOverUi())
        return;
    const Vec3 point = cameraController->GetPointerForwardIntersection();
    const Int3 cell = ToCell(point);
    // Must come before the test below, since it sets isMoving, which decides whether a held button
    // moves the camera or works on the roads.
    UpdateMovement(cell);
    if (isMoving || !inputController->IsInputKeyPressed(EInputKey::LeftMouseButton))
        return;
    if (state == ERoadBuilderState::Destroying) {
        // Once a stroke has a last point, the cells between it and the pointer are erased too, so
        // a fast drag does not skip them.
        if (lastTouchPosition)
            SampleGrid(ToCell(*lastTouchPosition), cell);
        else
            SetDirtyRoadInternal(cell, false, true, true);
        lastTouchPosition = point;
        if (!dirtyRoads.empty())
            PlayCitySound(EAudioSound::DestroyRoad);
    } else if (state == ERoadBuilderState::Building && strategy) {
        strategy->UpdateFlag();
    }
    UpdateDirtyRoadsInternal();
}

// Walks from source to target one cell at a time along the longer remaining axis, z on a tie, and
// never diagonally. From (0, 0) to (3, 1) it erases (1, 0), (2, 0), (2, 1) and (3, 1); the source
// itself is left out, as the stroke has already handled it. The axis taken always has a distance
// left, so the sign test needs no case for zero. MaxSamples bounds the work of one frame.
void CRoadBuilder::SampleGrid(Int3 source, Int3 target) {
    for (int steps = 0; steps < MaxSamples && source != target; ++steps) {
        const int dx = target.x - source.x;
        const int dz = target.z - source.z;
        if (std::abs(dx) > std::abs(dz))
            source.x += dx < 1 ? -1 : 1;
        else
            source.z += dz < 1 ? -1 : 1;
        SetDirtyRoadInternal(source, false, true, true);
    }
}

void CRoadBuilder::UpdateMovement(Int3 cell) {
    // Two fingers always move the camera.
    if (Input::Current().Touches().size() >= 2) {
        EnableMovement();
        return;
    }
    // A press draws when it starts on, or within a moment moves onto, a cell where it can act; one that starts on a
    // building opens no such moment.
    if (Time::Now() - touchTime < TouchThreshold)
        DisableMovement(cell);
    if (inputController->IsInputKeyDown(EInputKey::LeftMouseButton) && !IsBuildingCollision()) {
        touchTime = Time::Now();
        // Without the reset, a new erasing stroke would be joined to the end of the last one and
        // erase the roads between.
        lastTouchPosition.reset();
    }
    if (inputController->IsInputKeyUp(EInputKey::LeftMouseButton))
        EnableMovement();
}

void CRoadBuilder::DisableMovement(Int3 cell) {
    // Building needs a cell where the grid does not block a road, and erasing needs a cell that
    // has one; elsewhere the press is left to the camera.
    const bool workable = state == ERoadBuilderState::Building     ? !cityGrid->IsRoadBlocked(cell)
                          : state == ERoadBuilderState::Destroying ? cityGrid->IsRoadOnPosition(cell)
                                                                   : false;
    if (!workable)
        return;
    if (movement)
        movement->AddInputLock(inputLock);
    isMoving = false;
}

void CRoadBuilder::EnableMovement() {
    isMoving = true;
    if (movement)
        movement->RemoveInputLock(inputLock);
}

// Casts at most one ray in a frame and answers further calls in that frame from its result.
// Without a camera controller the last answer stands.
bool CRoadBuilder::IsBuildingCollision() {
    const int frame = static_cast<int>(Time::Frame());
    if (frame != buildingCollisionFrame && cameraController) {
        buildingCollisionFrame = frame;
        isBuildingCollision =
            Physics::Raycast(cameraController->GetPointerForwardRay(), 400, CLayerMask::Building).has_value();
    }
    return isBuildingCollision;
}

}  // namespace Brinmoor
