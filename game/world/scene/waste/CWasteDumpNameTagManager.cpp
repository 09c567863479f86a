/*
 * Keeps one garbage tag per standing waste object while the manager's own game mode is active. The
 * spawner's and the mode manager's events drive it: newly generated objects add tags, a daily
 * reset or a change to another mode drops them. The map from object to tag id is the shared state
 * that spawning, releasing and lookup all go through. Taps on a tag come back as a claim or a
 * first click and are passed on to the spawner.
 */
#include "game/world/scene/waste/CWasteDumpNameTagManager.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "game/world/scene/waste/CWasteSpawner.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CWasteDumpNameTagManagerCity)
DEFINE_COMPONENT(CWasteDumpNameTagManagerWorld)

SCENE_OBJECT(City, CWasteDumpNameTagManagerCity, IWasteDumpNameTags);
SCENE_OBJECT(World, CWasteDumpNameTagManagerWorld, IWasteDumpNameTags);

void CWasteDumpNameTagManagerBase::Construct(CWasteSpawnerControllerMain& spawner, CGameModeManager& modes) {
    wasteSpawner = &spawner;
    gameModeManager = &modes;
}

// Until this has run the base's pointer is null, so spawning does nothing and the map stays empty.
void CWasteDumpNameTagManagerCity::Construct(CUiNameTagManagerCity& tags) {
    nameTagManager = &tags;
}

void CWasteDumpNameTagManagerWorld::Construct(CUiNameTagManagerWorld& tags) {
    nameTagManager = &tags;
}

// The flag makes a second call harmless; without it each listener would be added twice.
void CWasteDumpNameTagManagerBase::Init() {
    if (std::exchange(inited, true))
        return;
    wasteSpawner->OnDailyReset.AddListener(this, &CWasteDumpNameTagManagerBase::Release);
    wasteSpawner->OnObjectsGenerated.AddListener(this, &CWasteDumpNameTagManagerBase::OnObjectsGenerated);
    gameModeManager->OnGameModeChange.AddListener(this, &CWasteDumpNameTagManagerBase::OnGameModeChange);
}

void CWasteDumpNameTagManagerBase::OnGameModeChange(EGameMode mode) {
    if (mode == GameMode())
        EnableNameTags();
    else
        Release();
}

// Releases first, so that tags of objects no longer standing do not linger. When another mode is
// active, the spawn step returns early and no tags are left.
void CWasteDumpNameTagManagerBase::EnableNameTags() {
    Release();
    SpawnNameTagsInternal(gameModeManager->ActiveGameMode(),
                          wasteSpawner->GetActiveObjects(gameModeManager->ActiveGameMode()));
}

void CWasteDumpNameTagManagerBase::OnObjectsGenerated(EGameMode mode, const std::vector<CWasteObjectBase*>& objects) {
    SpawnNameTagsInternal(mode, objects);
}

void CWasteDumpNameTagManagerBase::SpawnNameTagsInternal(EGameMode mode,
                                                         const std::vector<CWasteObjectBase*>& objects) {
    if (mode != GameMode() || !nameTagManager)
        return;
    for (CWasteObjectBase* object : objects) {
        // Generated objects arrive without a release before them, so some may be tagged already:
        // with A and B tagged, a list of B and C adds only C.
        if (nameTags.contains(object) || !object->Owner().IsActive())
            continue;
        CNameTagDataGarbage record;
        record.SetWasteDumpObject(object).SetWorldPosition(object->NameTagPosition());
        const int id = nameTagManager->SpawnNameTag(ENameTagType::Garbage, record);
        // A scene without the tag's template gives none.
        if (nameTagManager->GetNameTag(id))
            nameTags.emplace(object, id);
    }
}

void CWasteDumpNameTagManagerBase::Release() {
    // The map is emptied before the first tag is released, so nothing can look up an id that is on
    // its way out.
    for (const auto& [object, id] : std::exchange(nameTags, {}))
        if (nameTagManager)
            nameTagManager->ReleaseNameTag(id);
}

// An object without a tag is ignored. An entry exists only if the tag manager was there to make
// it, hence no null check below.
void CWasteDumpNameTagManagerBase::ReleaseOne(const CWasteObjectBase& object) {
    const auto found = nameTags.find(&object);
    if (found == nameTags.end())
        return;
    const int id = found->second;
    nameTags.erase(found);
    nameTagManager->ReleaseNameTag(id);
}

void CWasteDumpNameTagManagerBase::ClaimReward(IWasteTagObject& wasteObject, Ref<RectTransform> particleSource) {
    auto* const object = dynamic_cast<CWasteObjectBase*>(&wasteObject);
    if (!object)
        return;
    if (auto* const container = dynamic_cast<CWasteContainerObject*>(object)) {
        // The container itself stays; its tag goes only if the menu really opened.
        if (wasteSpawner->OpenContainerMenu(*container))
            ReleaseOne(*object);
        return;
    }
    if (!wasteSpawner->DumpsManager().RequestClaimReward(particleSource))
        return;  // no reward left, or the warehouse is full: the dump and its tag stay
    wasteSpawner->OnWasteCollect(*object);
    ReleaseOne(*object);
}

void CWasteDumpNameTagManagerBase::OnFirstNameTagClick(IWasteTagObject& tagged) {
    if (auto* const object = dynamic_cast<CWasteObjectBase*>(&tagged))
        wasteSpawner->OnFirstNameTagClick(*object);
}

RectTransform* CWasteDumpNameTagManagerBase::GetNameTagRectTransform(const CWasteObjectBase& object) const {
    const auto found = nameTags.find(&object);
    if (found == nameTags.end() || !nameTagManager)
        return nullptr;
    // The tag is looked up by id each time, as the map holds no pointer to it.
    CUiNameTagBase* const tag = nameTagManager->GetNameTag(found->second);
    return tag ? &tag->RectTransform() : nullptr;
}

}  // namespace Brinmoor
