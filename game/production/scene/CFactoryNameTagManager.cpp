/*
 * Keeps an entry for a factory once it is placed and, while the city is shown, a name tag for it.
 * Entries come from the factories manager's spawn event and outlast their tags: ReleaseNameTags
 * clears the ids, and the next SpawnNameTags makes new tags from the same entries. Tick sends
 * progress and time to a spawned tag, while a change of the factory's state sends the materials as
 * well. Construct has to run before Init, which subscribes to the manager it was given.
 */
#include "game/production/scene/CFactoryNameTagManager.h"

#include "engine/base/CDebug.h"
#include "game/core/base/CObjectList.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CModeSteps.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/ui/nametags/CUiNameTagFactory.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using ServerData::EFactoryBuildingId;

DEFINE_COMPONENT(CFactoryNameTagManager)

SCENE_OBJECT(City, CFactoryNameTagManager);
MODE_STEP(City, Initialize, CFactoryNameTagManager, Init);
MODE_STEP(City, Enabled, CFactoryNameTagManager, SpawnNameTags);
MODE_STEP(City, Disabled, CFactoryNameTagManager, ReleaseNameTags);
MODE_STEP(City, Dispose, CFactoryNameTagManager, Dispose);

void CFactoryNameTagManager::Construct(CPlayerDataFactoriesManager& factories, CUiNameTagManagerCity& nameTags) {
    playerDataFactoriesManager = &factories;
    nameTagManager = &nameTags;
}

void CFactoryNameTagManager::Init(CGameModeControllerCity& city) {
    if (isInited)
        return;
    gameModeCity = &city;
    isInited = true;
    playerDataFactoriesManager->OnFactorySpawned.AddListener(this, &CFactoryNameTagManager::OnFactorySpawned);
    playerDataFactoriesManager->OnFactoryStateChange.AddListener(this, &CFactoryNameTagManager::OnFactoryChanged);
}

bool CFactoryNameTagManager::IsCityActive() const {
    return gameModeCity && gameModeCity->IsActive;
}

void CFactoryNameTagManager::Tick() {
    if (!isInited || !IsCityActive())
        return;
    // Passes false to leave the materials out: they are regrouped when the factory's state
    // changes, not at every tick.
    for (const auto& [id, entry] : factoryData)
        if (entry.NameTagId)
            nameTagManager->UpdateNameTag(*entry.NameTagId, GetNameTagData(entry, false));
}

// Entries that have a tag are skipped, so this can run repeatedly, as AddFactory does after adding
// one entry.
void CFactoryNameTagManager::SpawnNameTags() {
    for (auto& [id, entry] : factoryData) {
        if (entry.NameTagId)
            continue;
        const int tag = nameTagManager->SpawnNameTag(ENameTagType::Factory, GetNameTagData(entry, true));
        // A city scene without the factory's tag template gives none.
        if (!nameTagManager->GetNameTag(tag))
            continue;
        // Recorded before the event goes out, so that a listener asking for the tag's tutorial
        // anchor finds it.
        entry.NameTagId = tag;
        OnNameTagFactorySpawned.Invoke(id);
    }
}

// Taking the id out of the entry lets a second release find nothing and the next SpawnNameTags
// make a new tag.
void CFactoryNameTagManager::ReleaseNameTags() {
    for (auto& [id, entry] : factoryData)
        if (const std::optional<int> tag = std::exchange(entry.NameTagId, std::nullopt))
            nameTagManager->ReleaseNameTag(*tag);
}

void CFactoryNameTagManager::OnFactorySpawned(CPlayerDataFactoryDecorator& factory, glm::vec3 position) {
    AddFactory(factory.BuildingId(), position);
}

void CFactoryNameTagManager::AddFactory(EFactoryBuildingId factory, Platform::Vec3 position) {
    if (factoryData.contains(factory)) {
        OrvelEngine::CDebug::LogError(fmt::format("Factory {0} is already present", factory));
        return;
    }
    factoryData[factory] = CFactoryData{.Id = factory, .NameTagId = std::nullopt, .Position = position};
    if (IsCityActive())
        SpawnNameTags();
}

void CFactoryNameTagManager::OnFactoryChanged(CPlayerDataFactoryDecorator& factory,
                                              [[maybe_unused]] const CFactoryDataPrototype& before) {
    const auto found = factoryData.find(factory.BuildingId());
    // A factory without a tag needs no update here, since spawning its tag builds the whole
    // record, materials included.
    if (found != factoryData.end() && found->second.NameTagId)
        nameTagManager->UpdateNameTag(*found->second.NameTagId, GetNameTagData(found->second, true));
}

// Without updateMaterials the record holds no list at all, which differs from the empty list of a
// factory with no materials. Time left stops at 0: completion 1000 and now 1200 would otherwise
// give -200.
CNameTagDataFactory CFactoryNameTagManager::GetNameTagData(const CFactoryData& entry, bool updateMaterials) const {
    CPlayerDataFactoryDecorator& factory = playerDataFactoriesManager->GetFactory(entry.Id);
    const int64_t now = factory.ServerTime();
    CNameTagDataFactory data;
    data.SetFactoryBuildingId(entry.Id)
        .SetMaterialData(updateMaterials ? std::optional(GetFactoryMaterials(factory)) : std::nullopt)
        .SetCompleteAmount(CompleteAmount(factory.StartTime(), factory.CompletionTime(), now))
        .SetRemainingTime(std::max<int64_t>(0, factory.CompletionTime() - now))
        .SetBlockedProduction(factory.IsAnythingInQueue() && !factory.IsEnoughSpaceForFinishedMaterials())
        .SetWorldPosition(entry.Position);
    return data;
}

// With C in process and A, B, A finished, the groups are A twice and B once, and the result is C,
// A with 2, B.
std::vector<CFactoryMaterialData>
CFactoryNameTagManager::GetFactoryMaterials(const CPlayerDataFactoryDecorator& factory) {
    std::vector<CFactoryMaterialData> groups;
    for (const std::shared_ptr<CFactoryPlayerMaterial>& finished : factory.MaterialsInFinalState()) {
        const ServerData::EMaterialId material = finished->Id.LocalValue;
        const auto group = std::ranges::find(groups, material, &CFactoryMaterialData::Material);
        if (group != groups.end())
            ++group->Count;
        else
            groups.push_back({.Material = material, .Count = 1});
    }
    std::vector<CFactoryMaterialData> shown;
    // Kept apart from the finished group of the same material, so one material can take two
    // places.
    if (const std::shared_ptr<CFactoryPlayerMaterial> inProcess = factory.MaterialInProcess())
        shown.push_back({.Material = inProcess->Id.LocalValue, .Count = 1});
    for (const CFactoryMaterialData& group : groups) {
        // The one in process counts towards MaxMaterials, so it leaves room for three finished
        // groups; the rest are dropped.
        if (shown.size() >= size_t(MaxMaterials))
            break;
        shown.push_back(group);
    }
    return shown;
}

// Start 100, completion 200 and now 125 leave 0.75, so the amount is 0.25; the clamp gives 0
// before the start and 1 after completion. Subtracting as integers first keeps small differences
// between large times from being lost to float rounding.
float CFactoryNameTagManager::CompleteAmount(int64_t startTime, int64_t completionTime, int64_t now) {
    // As floats: an idle factory's times are both -1, and its quotient of minus infinity makes the amount 1.
    const float left = float(completionTime - now) / float(completionTime - startTime);
    return 1 - std::clamp(left, 0.0f, 1.0f);
}

Platform::RectTransform* CFactoryNameTagManager::GetNameTagTutorialRectTransform(EFactoryBuildingId factory) const {
    const auto found = factoryData.find(factory);
    if (found == factoryData.end() || !found->second.NameTagId)
        return nullptr;
    const auto* tag = dynamic_cast<const CUiNameTagFactory*>(nameTagManager->GetNameTag(*found->second.NameTagId));
    return tag ? tag->TutorialRectTransform() : nullptr;
}

// The event's listeners are dropped even if Init never ran; unsubscribing needs isInited, and
// clearing it lets Init subscribe again.
void CFactoryNameTagManager::Dispose() {
    OnNameTagFactorySpawned.Dispose();
    if (!isInited)
        return;
    isInited = false;
    playerDataFactoriesManager->OnFactorySpawned.RemoveListenersOf(*this);
    playerDataFactoriesManager->OnFactoryStateChange.RemoveListenersOf(*this);
}

void CFactoryNameTagManager::OnDestroy() {
    Dispose();
}

}  // namespace Brinmoor
