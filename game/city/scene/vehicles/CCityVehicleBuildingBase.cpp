/*
 * Shows a vehicle building at its current level and follows its upgrades. Init asks for the model
 * of the recorded level; when it arrives, Activate shows it and UpdateUpgrade sets the scaffolding
 * and the name tag. An upgrade ready to claim loads the next level's model hidden, and
 * UpdateComponent swaps the two once the record's level has risen. `activeVariant` stays null
 * until the first model is there, and until then no tag shows. Models arrive through callbacks, so
 * the record is looked up again at each use instead of being kept.
 */
#include "game/city/scene/vehicles/CCityVehicleBuildingBase.h"

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"
#include "game/city/scene/vehicles/CCityVehicleBuildingManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCityVehicleBuildingVariant)
DEFINE_COMPONENT(CCityVehicleBuildingBase)

void CCityVehicleBuildingVariant::Init() {
    batchBase = Owner().GetInChildren<CCityBuildingBatchBase>(Search::IncludeInactive);
    if (batchBase)
        batchBase->Init();
    renderers = Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    // A fresh copy starts hidden, so that a model loaded ahead for the next level does not stand
    // inside the one on show.
    SetState(false);
}

void CCityVehicleBuildingVariant::SetState(bool enabled) {
    // Only the renderers are switched, so the node stays active and its tag position can still be
    // read.
    for (MeshRenderer* const renderer : renderers)
        renderer->SetEnabled(enabled);
}

void CCityVehicleBuildingVariant::PlayUpgradeParticle() {
    for (const Ref<ParticleSystem>& particles : upgradeParticleSystems)
        if (particles)
            particles->Play();
}

Vec3 CCityVehicleBuildingVariant::NameTagPosition() const {
    return nameTagTransform ? nameTagTransform->Position() : Owner().Position();
}

void CCityVehicleBuildingBase::Init(CCityVehicleBuildingManager& pManager, int uid) {
    manager = &pManager;
    buildingUid = uid;
    scaffoldingManager = Owner().Get<CCityBuildingScaffoldingManager>();
    if (scaffoldingManager)
        scaffoldingManager->CreateScaffoldings(cityBuildingId, scaffoldings, pManager.Bundles());
    const CPlayerDataBuildingDecorator* const record = Record();
    // Without a record there is no level to load, and the building stays without a model or tag.
    if (!record)
        return;
    const int level = record->Building->Level.LocalValue;
    InitComponent(level, {this, [this, level] {
                              // The copy is filed under its own Level(), which may differ from the
                              // level asked for. Activate would then insert a null entry through
                              // operator[] and call it.
                              if (!buildingComponents.contains(level))
                                  return;
                              Activate(level);
                              // The record is live: its upgrade as it stands now, once the model is there.
                              if (const CPlayerDataBuildingDecorator* const current = Record())
                                  UpdateUpgrade(*current);
                          }});
}

void CCityVehicleBuildingBase::Activate(int level) {
    activeVariant = buildingComponents[level];
    activeVariant->SetState(true);
    // The batcher is optional, and so is the variant's batch part. What is added here is taken out
    // again in UpdateComponent before the variant is destroyed.
    if (CCityBuildingBatcher* const batcher = manager->BuildingBatcher(); batcher && activeVariant->BatchBase())
        batcher->AddBuilding(*activeVariant->BatchBase(), true);
}

void CCityVehicleBuildingBase::InitComponent(int level, Action onComplete) {
    // Marks the level as asked for before loading starts, so repeated upgrade updates do not load
    // a second copy. A level already marked returns at once, without running `onComplete`.
    if (!availableLevels.insert(level).second)
        return;
    OrvelEngine::CBundleManagerBase* const bundles = manager->Bundles();
    for (const CBuildingData& data : buildingData) {
        if (data.Level != level)
            continue;
        // Holds its own copies of `onComplete` and `level`, because the load may finish after this
        // call has returned. A source of models set on the manager is preferred to the bundles;
        // with neither, a null model is reported like a failed load.
        auto arrived = [this, onComplete, level](CCityVehicleBuildingVariant* original, const std::shared_ptr<void>&) {
            if (!original) {
                // The building goes on showing what it showed, without the model of that level.
                OrvelEngine::CDebug::LogError(
                    fmt::format("Vehicle building {0} could not load its model of level {1}", cityBuildingId, level));
                return;
            }
            CCityVehicleBuildingVariant& copy = Instantiate(*original, &Owner());
            copy.Init();
            // Filed before `onComplete` runs, since both callbacks look the model up in this map.
            buildingComponents[copy.Level()] = &copy;
            onComplete();
        };
        if (ICityVehicleBuildingModels* const models = manager->Models())
            models->LoadAsync(data.Component,
                              {this, [arrived](CCityVehicleBuildingVariant* original) { arrived(original, nullptr); }});
        else if (bundles)
            bundles->LoadItemAsync<CCityVehicleBuildingVariant>(data.Component, {this, arrived});
        else
            arrived(nullptr, nullptr);
    }
}

void CCityVehicleBuildingBase::UpdateUpgrade(const CPlayerDataBuildingDecorator& record) {
    UpdateUpgradeState(record);
    // The scaffolding goes by the model on show, which can lag behind the record while the next
    // one loads. The record's level serves only until there is a model.
    const int level = activeVariant ? activeVariant->Level() : record.Building->Level.LocalValue;
    if (upgradeState == ECityBuildingUpgradeState::Approval) {
        // With level 3 on show, this builds the scaffolding for 3 and asks for model 4. When 4
        // arrives before the claim, UpdateComponent finds the record still at 3 and leaves it
        // hidden.
        if (scaffoldingManager)
            scaffoldingManager->Build(level, true);
        // The next level's model comes before the claim, so that the claim swaps at once.
        InitComponent(level + 1, {this, &CCityVehicleBuildingBase::UpdateComponent});
    } else if (upgradeState == ECityBuildingUpgradeState::Upgrading && scaffoldingManager) {
        scaffoldingManager->Build(level, false);
    }
    UpdateBuildingNameTag();
}

void CCityVehicleBuildingBase::UpdateUpgradeState(const CPlayerDataBuildingDecorator& record) {
    // Ready is tested first, so a record that answers yes to both questions counts as waiting for
    // approval.
    upgradeState = record.IsReadyForLevelUp()  ? ECityBuildingUpgradeState::Approval
                   : record.IsUpgradeRunning() ? ECityBuildingUpgradeState::Upgrading
                                               : ECityBuildingUpgradeState::None;
}

void CCityVehicleBuildingBase::UpdateComponent() {
    const CPlayerDataBuildingDecorator* const record = Record();
    if (!record || !activeVariant)
        return;
    const int level = record->Building->Level.LocalValue;
    const int oldLevel = activeVariant->Level();
    if (level == oldLevel)
        return;
    // If the claim comes before the new model, the old one stays on show and only the tag is
    // updated. The load's callback then calls this method again and does the swap.
    if (const auto next = buildingComponents.find(level); next != buildingComponents.end() && next->second) {
        // Activate overwrites `activeVariant`, so the old variant is held by reference until it is
        // destroyed.
        CCityVehicleBuildingVariant& old = *activeVariant;
        if (CCityBuildingBatcher* const batcher = manager->BuildingBatcher(); batcher && old.BatchBase())
            batcher->RemoveBuilding(*old.BatchBase());
        old.SetState(false);
        // Both entries go before the node is destroyed: the map must not keep a pointer to a dead
        // variant, and the level can be asked for again.
        buildingComponents.erase(oldLevel);
        availableLevels.erase(oldLevel);
        old.Owner().Destroy();
        Activate(level);
        activeVariant->PlayUpgradeParticle();
    }
    UpdateBuildingNameTag();
}

void CCityVehicleBuildingBase::OnLevelUpClaim() {
    // Set before UpdateComponent, whose tag update reads it; with the old value a swapped model
    // would still get the approval tag.
    upgradeState = ECityBuildingUpgradeState::None;
    UpdateComponent();
    if (scaffoldingManager)
        scaffoldingManager->Remove();
}

void CCityVehicleBuildingBase::OnCityGameModeEnabled() {
    // The tag follows the state known so far; the record's state is read after it.
    UpdateBuildingNameTag();
    if (const CPlayerDataBuildingDecorator* const record = Record())
        UpdateUpgradeState(*record);
}

void CCityVehicleBuildingBase::OnCityGameModeDisabled() {
    // The model and the upgrade state are kept, so OnCityGameModeEnabled can bring the tag back
    // without loading anything.
    ReleaseNameTags();
    if (scaffoldingManager)
        scaffoldingManager->Release();
}

void CCityVehicleBuildingBase::ReleaseNameTags() {
    // The qualified name is needed: inside the class, plain ReleaseNameTag finds the member that
    // takes a type, not the free function.
    for (auto& [type, id] : nameTagIds)
        Brinmoor::ReleaseNameTag(manager ? &manager->NameTagManager() : nullptr, id);
    nameTagIds.clear();
}

void CCityVehicleBuildingBase::ReleaseNameTag(ENameTagType type) {
    if (const auto found = nameTagIds.find(type); found != nameTagIds.end()) {
        Brinmoor::ReleaseNameTag(manager ? &manager->NameTagManager() : nullptr, found->second);
        nameTagIds.erase(found);
    }
}

void CCityVehicleBuildingBase::UpdateBuildingNameTag() {
    // The manager is tested first because the other conditions use it. Past this check both it and
    // the variant are known to exist, which ShowNameTag relies on.
    if (!manager || !manager->IsCityAvailable() || manager->IsBuildingMode() || !activeVariant) {
        ReleaseNameTags();
        return;
    }
    const Vec3 position = activeVariant->NameTagPosition();
    switch (upgradeState) {
    case ECityBuildingUpgradeState::Upgrading: {
        CNameTagDataBuildingState payload;
        payload.SetBuildingUid(buildingUid).SetBuildingState(ENameTagBuildingState::UpgradeProcess);
        payload.SetWorldPosition(position);
        ShowNameTag(ENameTagType::BuildingState, payload);
        break;
    }
    case ECityBuildingUpgradeState::Approval: {
        CNameTagDataBuildingApproval payload;
        payload.SetBuildingUid(buildingUid);
        payload.SetWorldPosition(position);
        ShowNameTag(ENameTagType::BuildingApproval, payload);
        break;
    }
    case ECityBuildingUpgradeState::None: {
        const CPlayerDataCityManager& city = manager->CityManager();
        // The same order as in SpecialBuildingState: an upgrade that can start, then missing
        // materials if a builder is free, then nothing. The tag itself shows even with None.
        const ENameTagBuildingState state =
            city.CanUpgradeBuilding(buildingUid, false) ? ENameTagBuildingState::UpgradeAvailable
            : !city.IsMaxBuilderLimitReached() && city.CanUpgradeBuildingOnLevel(buildingUid)
                ? ENameTagBuildingState::ResourcesRequired
                : ENameTagBuildingState::None;
        CNameTagDataVehicleBuilding payload;
        payload.SetCityBuildingId(cityBuildingId).SetBuildingState(state).SetBuildingUid(buildingUid);
        payload.SetWorldPosition(position);
        ShowNameTag(ENameTagType::VehicleBuilding, payload);
        break;
    }
    }
}

void CCityVehicleBuildingBase::ShowNameTag(ENameTagType type, const CNameTagDataBase& payload) {
    // One tag a building: the old kind goes before the new one comes.
    if (!nameTagIds.contains(type))
        ReleaseNameTags();
    SpawnOrUpdateNameTag(&manager->NameTagManager(), nameTagIds[type], type, payload);
}

void CCityVehicleBuildingBase::OnPointerClick() {
    if (!manager)
        return;
    // A finished upgrade takes the tap for the claim alone, without the button sound or the menu.
    // The model is swapped by OnLevelUpClaim.
    if (upgradeState == ECityBuildingUpgradeState::Approval) {
        manager->CityManager().ClaimBuildingUpgrade(buildingUid);
        return;
    }
    PlayCitySound(EAudioSound::ButtonDefault);
    if (CMenuManagerCity* menus = manager->MenuManagerCity())
        menus->Open<SOpenBuildingUpgradeMenu>(buildingUid, true, nullptr);
}

std::vector<OrvelEngine::SBundleLink> CCityVehicleBuildingBase::GetBundleLinks() const {
    std::vector<OrvelEngine::SBundleLink> links;
    // Lists the models of all levels, not just the current one, with the scaffoldings last: three
    // levels give four links.
    for (const CBuildingData& data : buildingData)
        links.push_back(data.Component);
    links.push_back(scaffoldings);
    return links;
}

const CPlayerDataBuildingDecorator* CCityVehicleBuildingBase::Record() const {
    // Null without a manager, so callers test the result before reading the level or the upgrade
    // state.
    return manager ? manager->CityManager().GetBuilding(buildingUid) : nullptr;
}

}  // namespace Brinmoor
