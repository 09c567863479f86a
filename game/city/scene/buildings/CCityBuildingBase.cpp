/*
 * Keeps a pooled building's logical place apart from what the player sees: grid cell, rotation and
 * state yield target values, and a per-frame step or a snap carries the node to them. Init sets
 * manager, uid and targets, then asks for a model. LoadBuildingVariant answers from copies the
 * object already holds or through the manager's loader, one request at a time, while others wait
 * in loadingQueue. Upgrade state, road connection and building mode together choose the name tags,
 * and the first two also steer what a tap does. On the way back to the pool, the tags must go
 * before the manager pointer is cleared, because they are given back through it.
 */
#include "game/city/scene/buildings/CCityBuildingBase.h"

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/builder/CUiBuildingHammer.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/city/scene/packages/CCityBuildingPackageManager.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CDebug;
using ServerData::EBuildingVisual;
using ServerData::ECityBuildingVariant;

DEFINE_COMPONENT(CCityBuildingBase)

namespace {

Quat AboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3{0, 1, 0});
}

/// Normalised linear interpolation along the shorter way.
Quat Nlerp(Quat from, Quat to, float t) {
    // A quaternion and its negative describe the same turn, so flipping one end picks the shorter
    // path. After the flip two unit inputs are at most a right angle apart in quaternion space, so
    // the blend below never shrinks to zero length and can be normalised.
    if (glm::dot(from, to) < 0)
        to = -to;
    return glm::normalize(Quat{from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                               from.z + (to.z - from.z) * t});
}

}  // namespace

// The pool's hooks

void CCityBuildingBase::OnPoolInit() {
    // Either lookup may find nothing, so every later use of these two references checks them
    // first.
    hammerController = Owner().Get<CBuildingHammerController>();
    scaffoldingManager = Owner().Get<CCityBuildingScaffoldingManager>();
    staticConfig = ServerData::CConfigStatic::CityBuildings().GetBuilding(cityBuildingId);
    if (!staticConfig)
        CDebug::LogError(fmt::format("Building {0} has no configuration", cityBuildingId));
    // A kind without configuration gets a 0 by 0 footprint and zero offsets; later uses of
    // staticConfig test it for null.
    const ServerData::SInt2 size = staticConfig ? staticConfig->Size : ServerData::SInt2{};
    buildingSize = {size.x, size.y};
    // The node sits at the middle of the footprint, while gridPosition names its corner cell. The
    // size's y runs along world z: a 2 by 3 building gets (1, 0, 1.5), and turned by a quarter
    // (1.5, 0, 1).
    geometryOffsetBase = {size.x * 0.5f, 0, size.y * 0.5f};
    geometryOffsetRotated = {size.y * 0.5f, 0, size.x * 0.5f};
    geometryOffset = geometryOffsetBase;
    modelLinks.clear();
    // If two entries share a variant and a visual, the later one wins.
    for (const CCityBuildingData& model : buildingData)
        modelLinks[model.BuildingVariant][model.BuildingVisual] = model.ModelLink;
}

void CCityBuildingBase::OnReturnToPool() {
    // Must come before ReleaseResources, which clears the manager that the name tags are released
    // through. With the manager gone, the ids would be forgotten without the tags being given
    // back.
    Release();
    ReleaseResources();
}

void CCityBuildingBase::Release() {
    DisableNameTag();
    if (scaffoldingManager)
        scaffoldingManager->Release();
}

void CCityBuildingBase::ReleaseResources() {
    if (hammerController)
        hammerController->Release();
    manager = nullptr;
    // Callbacks of loads still under way hold the old number and drop out when they compare it. If
    // a load was asked for in use 3, the counter reads 4 from here on.
    ++useGeneration;
    state = ECityBuildingState::None;
    previousState = ECityBuildingState::None;
    // A scaffolding that stood would stand around the next building of this object.
    if (scaffoldingManager)
        scaffoldingManager->Reset();
    // The models stay, switched off, so that the next use of this object shows them again without a copy.
    if (activeVariant)
        activeVariant->SetState(false);
    activeVariant = {};
    loadingQueue.clear();
    RemoveImpostor();
    upgradeState = ECityBuildingUpgradeState::None;
    // Init does not set this flag, so a reused building counts as off the road until
    // SetHighwayConnection says otherwise.
    isConnectedToHighway = false;
    buildingUid = 0;
}

void CCityBuildingBase::OnDestroy() {
    manager = nullptr;
    loadingQueue.clear();
    buildingVariants.clear();
    modelLinks.clear();
}

// Placing and loading

void CCityBuildingBase::Init(CCityBuildingManager& pManager, Int3 pGridPosition, ECityBuildingVariant buildingVariant,
                             std::optional<int> uid, COnBuildingVariantLoaded onLoaded, Action onComplete, bool async) {
    // Set first because the steps below read it: the scaffolding needs its bundle manager, and
    // Level() needs its city to find the record.
    manager = &pManager;
    if (hammerController)
        hammerController->Init(*this);
    if (scaffoldingManager)
        scaffoldingManager->CreateScaffoldings(CCityBuildingLoader::GetBuildingScaffoldingId(cityBuildingId),
                                               scaffoldings, manager->BuildingLoader().BundleManager());
    // Zero stands for a building without a record: Level() then answers 1, and no upgrade tag is
    // offered.
    buildingUid = 0;
    upgradeState = ECityBuildingUpgradeState::None;
    if (uid) {
        buildingUid = *uid;
        if (const CPlayerDataCityManager* const city = manager->City())
            if (const CPlayerDataBuildingDecorator* const record = city->GetBuilding(*uid))
                UpdateUpgradeState(*record);
        // The uid and upgrade state must be in place by now, since BuildScaffolding reads both.
        // Forcing it leaves out the particle effect, as this upgrade was already under way before
        // the object was placed.
        if (upgradeState != ECityBuildingUpgradeState::None)
            BuildScaffolding(true);
    }

    gridPosition = pGridPosition;
    rotation = 0;
    geometryOffset = geometryOffsetBase;
    targetRotation = Quat{1, 0, 0, 0};
    Owner().SetRotation(targetRotation);
    RefreshBuildingPosition();
    // A direct jump, without easing; otherwise a reused object would glide in from where its last
    // use left it.
    Owner().SetPosition(targetPosition);
    targetDeltaMovement = {};

    const EBuildingVisual visual =
        staticConfig ? staticConfig->GetBuildingVisualForLevel(Level()) : EBuildingVisual::Visual1;
    // Resolved once and kept, so that OnLevelUpClaim asks for the same design at a later stage
    // instead of drawing a new one.
    designVariant = PickVariant(buildingVariant);
    if (onComplete)
        onComplete();
    LoadBuildingVariant(designVariant, visual,
                        {this,
                         [this, onLoaded](CCityBuildingVariant* model) {
                             // The model becomes the active one before onLoaded runs, so the
                             // caller can already reach it through ActiveVariant(). It is not
                             // baked into the batches here.
                             if (model)
                                 ChangeBuildingVariant(*model, false);
                             onLoaded(model);
                             // Comes last so that the tag takes its position from the shown model,
                             // and so that a road connection set inside onLoaded already counts.
                             UpdateNameTagInternal();
                         }},
                        async);
}

ECityBuildingVariant CCityBuildingBase::PickVariant(ECityBuildingVariant variant) const {
    if (variant != ECityBuildingVariant::None)
        return variant;
    // The lower limit of 1 covers a missing configuration and a MaxVariant of 0, which would
    // otherwise make the call Range(1, 1). A MaxVariant of 3 gives Range(1, 4).
    const int most = staticConfig ? std::max(static_cast<int>(staticConfig->MaxVariant), 1) : 1;
    return static_cast<ECityBuildingVariant>(VisualRandom::Range(1, most + 1));
}

void CCityBuildingBase::LoadBuildingVariant(ECityBuildingVariant variant, EBuildingVisual visual,
                                            COnBuildingVariantLoaded onLoaded, bool async) {
    if (state == ECityBuildingState::Loading) {
        // Only one load may be open, because previousState has room for one saved state. Starting
        // a second would overwrite it with Loading and lose the state from before the first. The
        // request is kept as asked and resolved when its turn comes.
        loadingQueue.push_back({variant, visual, std::move(onLoaded), async});
        return;
    }
    previousState = state;
    state = ECityBuildingState::Loading;
    // The target depends on the state: the lift of a held building applies only in Moving, so each
    // change of state is followed by this call.
    RefreshBuildingPosition();
    // A None that gets this far is drawn here for this load only; designVariant is not changed by
    // it.
    variant = PickVariant(variant);

    if (const auto held = buildingVariants.find(variant); held != buildingVariants.end())
        if (const auto model = held->second.find(visual); model != held->second.end() && model->second) {
            // The copy is already here, left by an earlier stage or an earlier use from the pool,
            // so Loading is undone at once and onLoaded runs inside this call, even when async was
            // asked for.
            std::swap(state, previousState);
            RefreshBuildingPosition();
            onLoaded(model->second.Get());
            ProcessQueue();
            return;
        }

    const OrvelEngine::SBundleLink* link = nullptr;
    if (const auto ofVariant = modelLinks.find(variant); ofVariant != modelLinks.end())
        if (const auto ofVisual = ofVariant->second.find(visual); ofVisual != ofVariant->second.end())
            link = &ofVisual->second;
    // Without a model the building keeps its impostor; it must not hold the city's loading up.
    if (!manager) {
        CDebug::LogError(fmt::format("Building {0} has no manager to load variant {1} and visual {2} through; its "
                                     "impostor stays",
                                     cityBuildingId, variant, visual));
        // Failures also go through FinishLoad, so that the state is taken back, the caller hears
        // null and the queue moves on.
        FinishLoad(nullptr, std::move(onLoaded));
        return;
    }
    if (!link || !link->Object.IsAssigned()) {
        CDebug::LogError(fmt::format("Building {0} has no model for variant {1} and visual {2}; its impostor stays",
                                     cityBuildingId, variant, visual));
        FinishLoad(nullptr, std::move(onLoaded));
        return;
    }
    const int64_t id = CCityBuildingLoader::GetBuildingVariantId(cityBuildingId, variant, visual);
    // A load that arrives after the object went back to its pool is dropped: the template stays in the cache.
    CCityBuildingLoader::COnTemplate arrived{
        this, [this, onLoaded, generation = useGeneration, variant, visual](CCityBuildingVariant* model) {
            // Leaving here also skips FinishLoad's swap of states. By now the object may be in a
            // new use with its own load open, and that swap would end the wrong one.
            if (generation != useGeneration)
                return;
            if (!model)
                CDebug::LogError(fmt::format("Building {0} found nothing behind its model for variant "
                                             "{1} and visual {2}; its impostor stays",
                                             cityBuildingId, variant, visual));
            FinishLoad(model, onLoaded);
        }};
    if (async)
        manager->BuildingLoader().LoadBuildingVariantAsync(id, *link, std::move(arrived));
    else
        manager->BuildingLoader().LoadBuildingVariant(id, *link, std::move(arrived));
}

void CCityBuildingBase::FinishLoad(CCityBuildingVariant* model, COnBuildingVariantLoaded onLoaded) {
    CCityBuildingVariant* copy = nullptr;
    if (model) {
        // The template is shared through the loader, so the building shows a copy of its own, hung
        // under its node.
        copy = &Instantiate(*model, &Owner());
        copy->Init(*this);
        // Filed under the variant and visual that the copy itself reports. A later request finds
        // it only if these match the pair asked for.
        buildingVariants[copy->BuildingVariant()][copy->BuildingVisual()] = *copy;
        RemoveImpostor();
    }
    // Undoes the step into Loading, which had put the earlier state into previousState. This
    // happens before onLoaded, so that a load requested inside the callback starts right away
    // instead of being queued.
    std::swap(state, previousState);
    RefreshBuildingPosition();
    onLoaded(copy);
    ProcessQueue();
}

void CCityBuildingBase::ProcessQueue() {
    // The callback just run may have opened a load of its own. Taking an entry out now would only
    // send it to the back of the queue, behind requests that came later.
    if (loadingQueue.empty() || state == ECityBuildingState::Loading)
        return;
    // Taken out before loading, because a model already held finishes inside the call and comes
    // back into this method, which must then see the following entry.
    CLoadBuildingVariantData next = std::move(loadingQueue.front());
    loadingQueue.pop_front();
    LoadBuildingVariant(next.Variant, next.Visual, std::move(next.OnLoadingDone), next.UseAsync);
}

void CCityBuildingBase::ChangeBuildingVariant(CCityBuildingVariant& variant, bool bake) {
    CCityBuildingBatcher* const batcher = manager ? manager->Batcher() : nullptr;
    if (activeVariant) {
        // Also when the model stays the same (a stage that keeps the look): it goes into its chunk once.
        if (bake && batcher && activeVariant->BatchBase())
            batcher->RemoveBuilding(*activeVariant->BatchBase());
        if (activeVariant.Get() != &variant)
            activeVariant->SetState(false);
    }
    activeVariant = variant;
    variant.SetState(true);
    if (bake && batcher && variant.BatchBase())
        batcher->AddBuilding(*variant.BatchBase(), true);
}

void CCityBuildingBase::SetImpostor(int level) {
    // Works before Init too: without a manager the bundles come from CityBundles().
    if (!manager && !CityBundles())
        return;
    OrvelEngine::CBundleManagerBase* const bundles =
        manager ? manager->BuildingLoader().BundleManager() : CityBundles();
    if (!bundles || !staticConfig)
        return;
    const EBuildingVisual visual = staticConfig->GetBuildingVisualForLevel(level);
    RemoveImpostor();  // one placeholder at a time, also when the builder asks again
    for (const CCityBuildingImpostor& entry : impostorData)
        if (entry.BuildingVisual == visual)
            if (Node* const copy = bundles->Instantiate<Node>(entry.ModelLink, &Owner())) {
                copy->SetLocalRotation(Quat{1, 0, 0, 0});
                RemoveImpostor();  // of several matches the last stays
                impostor = *copy;
            }
}

void CCityBuildingBase::RemoveImpostor() {
    if (impostor)
        impostor->Destroy();
    impostor = {};
}

// Position and rotation

void CCityBuildingBase::ChangeState(ECityBuildingState newState) {
    previousState = state;
    state = newState;
    RefreshBuildingPosition();
}

void CCityBuildingBase::RefreshBuildingPosition() {
    // With cell (4, 0, 7) and offset (1, 0, 1.5) the target is (5, 0, 8.5); while Moving it is (5,
    // 1, 8.5). Only the target changes here, and the node follows through UpdateBuilding or
    // RefreshBuildingData.
    targetPosition = Vec3(gridPosition) + geometryOffset;
    if (state == ECityBuildingState::Moving)
        targetPosition += MovementOffset;
}

void CCityBuildingBase::UpdateBuildingPosition(Int3 deltaGrid) {
    gridPosition += deltaGrid;
    RefreshBuildingPosition();
}

void CCityBuildingBase::RotateBuilding(int deltaDegrees) {
    // C++ keeps the sign in a remainder, so 360 is added to bring the result into 0 to 359: from
    // 0, a turn of -90 gives -90, then 270. Size() and UpdateShaderUniforms compare against
    // exactly 0, 90, 180 and 270.
    rotation = ((rotation + deltaDegrees) % 360 + 360) % 360;
    geometryOffset = rotation == 90 || rotation == 270 ? geometryOffsetRotated : geometryOffsetBase;
    // Takes the signed step rather than the normalised angle, adding it to the target so that
    // turns made in quick succession build up even if the node still lags behind.
    targetRotation = targetRotation * AboutY(static_cast<float>(deltaDegrees));
    RefreshBuildingPosition();
}

void CCityBuildingBase::SetBuildingDataFromCache(Int3 pGridPosition, int pRotation, Vec3 pGeometryOffset) {
    gridPosition = pGridPosition;
    // Stored as given, so it must already be 0, 90, 180 or 270, and the offset passed along must
    // belong to that rotation.
    rotation = pRotation;
    geometryOffset = pGeometryOffset;
    targetRotation = AboutY(static_cast<float>(pRotation));
    RefreshBuildingPosition();
    RefreshBuildingData();
}

void CCityBuildingBase::RefreshBuildingData() {
    Owner().SetPosition(targetPosition);
    Owner().SetRotation(targetRotation);
}

void CCityBuildingBase::UpdateBuilding() {
    if (state == ECityBuildingState::None)
        return;
    InterpolatePosition();
    UpdateShaderUniforms();
}

void CCityBuildingBase::InterpolatePosition() {
    const float dt = Time::SmoothDelta();
    const Vec3 start = Owner().Position();
    // Covers a share of the remaining distance per step: at a delta of 1/60 that is 20/60, a
    // third. The clamp stops a long frame from overshooting, as 0.1 would give 2 and is cut to 1,
    // landing on the target.
    const Vec3 position = start + (targetPosition - start) * std::clamp(dt * TranslationSpeed, 0.0f, 1.0f);
    Owner().SetPosition(position);
    Owner().SetRotation(Nlerp(Owner().Rotation(), targetRotation, std::clamp(dt * RotationSpeed, 0.0f, 1.0f)));
    // A smoothed copy of the distance covered per step. Once the node rests, the step is zero and
    // this value fades out, so the bend eases away instead of stopping dead.
    targetDeltaMovement +=
        ((position - start) - targetDeltaMovement) * std::clamp(dt * VertexMovementSpeed, 0.0f, 1.0f);
    if (manager)
        manager->UpdateBuildingHighwayConnectionRealtime(*this);
}

void CCityBuildingBase::UpdateShaderUniforms() {
    const float intensity = activeVariant ? activeVariant->VertexAnimationIntensity() : 0;
    float angle = 0;
    // Each angle equals 180 minus the rotation, give or take a full turn: 90 stays 90, and 180
    // gives 0, written as 360. It takes the world movement into the building's own axes and turns
    // it half round, so at rotation 0 a move along +x bends along -x.
    switch (rotation) {
    case 0: angle = 180; break;
    case 180: angle = 360; break;
    case 90: angle = 90; break;
    case 270: angle = 270; break;
    default: return;
    }
    const Vec3 bend = AboutY(angle) * targetDeltaMovement;
    if (manager)
        manager->SetShaderUniforms(bend, state == ECityBuildingState::Moving ? intensity : intensity * 4);
}

void CCityBuildingBase::PlaceBuilding(Action onComplete) {
    Start(PlaceBuildingRoutine(std::move(onComplete)));
}

Routine CCityBuildingBase::PlaceBuildingRoutine(Action onComplete) {
    float elapsed = 0;
    while (elapsed < 1.0f) {
        // Keeps easing for about a second after the confirmation, so the building settles before
        // its tag is refreshed and onComplete runs. In state None UpdateBuilding does nothing, yet
        // the wait still takes place.
        elapsed += Time::Delta();
        UpdateBuilding();
        co_await NextFrame{};
    }
    UpdateNameTag();
    if (onComplete)
        onComplete();
}

void CCityBuildingBase::ReturnBuilding(Action onComplete) {
    // Unlike PlaceBuilding this waits for nothing: onComplete runs before the method returns.
    UpdateNameTag();
    if (onComplete)
        onComplete();
}

void CCityBuildingBase::Activate() {
    UpdateNameTagInternal();
    BuildScaffolding(true);
}

void CCityBuildingBase::SetLayer(int layer) {
    if (activeVariant)
        activeVariant->SetCollisionLayer(layer);
}

// Derived values

Int2 CCityBuildingBase::Size() const {
    // Must swap at the same rotations as the offset in RotateBuilding, or footprint and node would
    // disagree. A 2 by 3 building covers 3 by 2 at 90 and 270.
    return rotation == 90 || rotation == 270 ? Int2{buildingSize.y, buildingSize.x} : buildingSize;
}

int CCityBuildingBase::Level() const {
    if (!manager || !manager->City() || buildingUid == 0)
        return 1;
    const CPlayerDataBuildingDecorator* const record = manager->City()->GetBuilding(buildingUid);
    return record ? record->Building->Level.LocalValue : 1;
}

Vec3 CCityBuildingBase::NameTagPosition() const {
    return activeVariant ? activeVariant->NameTagPosition() : NoNameTagPosition;
}

Vec3 CCityBuildingBase::CenterPosition() const {
    return Owner().Position();
}

bool CCityBuildingBase::IsBuildingMode() const {
    return manager && manager->IsBuildingMode();
}

bool CCityBuildingBase::IsPackageAvailable() const {
    return manager && manager->PackageManager() && manager->PackageManager()->IsPackageAvailable(buildingUid);
}

std::shared_ptr<CPlayerDataBuilding> CCityBuildingBase::GetBuildingServerData() const {
    const CPlayerDataCityManager* const city = manager ? manager->City() : nullptr;
    return std::make_shared<CPlayerDataBuilding>(
        ServerData::SInt2{gridPosition.x, gridPosition.z}, CBuildingBuilder::ConvertBuildingRotationServer(rotation),
        cityBuildingId, activeVariant ? activeVariant->BuildingVariant() : designVariant, buildingUid, Level(),
        std::nullopt, city ? city->CurrentPlayerLevel() : 1, false, isConnectedToHighway, city ? city->Now() : 0);
}

std::vector<OrvelEngine::SBundleLink> CCityBuildingBase::GetBundleLinks() const {
    std::vector<OrvelEngine::SBundleLink> links;
    for (const CCityBuildingData& model : buildingData)
        links.push_back(model.ModelLink);
    for (const CCityBuildingImpostor& entry : impostorData)
        links.push_back(entry.ModelLink);
    links.push_back(scaffoldings);
    return links;
}

// Upgrades

void CCityBuildingBase::UpdateUpgradeState(const CPlayerDataBuildingDecorator& record) {
    // Readiness is tested first, so a record that answers yes to both counts as awaiting approval.
    upgradeState = record.IsReadyForLevelUp()  ? ECityBuildingUpgradeState::Approval
                   : record.IsUpgradeRunning() ? ECityBuildingUpgradeState::Upgrading
                                               : ECityBuildingUpgradeState::None;
}

void CCityBuildingBase::BuildScaffolding(bool force) {
    if (upgradeState == ECityBuildingUpgradeState::None || !staticConfig || !scaffoldingManager)
        return;
    const int level = Level();
    const EBuildingVisual current = staticConfig->GetBuildingVisualForLevel(level);
    const ServerData::CConfigStaticCityBuildingUpgradeItem* const next =
        staticConfig->GetUpgradeConfigForLevel(level + 1);
    // Scaffolding goes up only if the next level changes the look. At level 3 the entry for level
    // 4 is read, and if it names no visual or the current one, nothing is built.
    if (!next || next->Visual == EBuildingVisual::None || next->Visual == current)
        return;
    scaffoldingManager->Build(current, force);
    if (!force && manager && manager->Builder())
        manager->Builder()->PlayParticleSystem(EBuildingParticleType::Scaffolding, *this);
}

void CCityBuildingBase::UpdateUpgrade(const CPlayerDataBuildingDecorator& record) {
    UpdateUpgradeState(record);
    if (upgradeState == ECityBuildingUpgradeState::Approval)
        BuildScaffolding(true);
    else if (upgradeState == ECityBuildingUpgradeState::Upgrading)
        BuildScaffolding(false);
    UpdateNameTagInternal();
}

void CCityBuildingBase::OnLevelUpClaim() {
    // Cleared before the load, so that the tag update in its callback no longer sees a waiting
    // approval.
    upgradeState = ECityBuildingUpgradeState::None;
    if (scaffoldingManager && scaffoldingManager->Remove() && manager && manager->Builder())
        manager->Builder()->PlayParticleSystem(EBuildingParticleType::Scaffolding, *this);
    if (!staticConfig)
        return;
    // The design variant chosen at Init, not the shown model's: while the first model still loads none is shown, and
    // the queue brings the new stage after it.
    LoadBuildingVariant(designVariant, staticConfig->GetBuildingVisualForLevel(Level()),
                        {this,
                         [this](CCityBuildingVariant* model) {
                             if (model)
                                 ChangeBuildingVariant(*model, true);
                             UpdateNameTagInternal();
                         }},
                        true);
}

// Name tags

void CCityBuildingBase::UpdateNameTagInternal() {
    if (!manager || !manager->City() || !manager->City()->IsCityAvailable())
        return;
    CPlayerDataCityManager& city = *manager->City();
    const bool buildingMode = IsBuildingMode();
    // The order sets the priority: a missing road outranks everything, even building mode, and a
    // waiting package hides the upgrade hints, also for kinds with their own upgrade tag.
    if (!isConnectedToHighway)
        ShowStateNameTag(ENameTagBuildingState::RoadError);
    else if (buildingMode)
        ReleaseStateNameTag();
    else if (upgradeState == ECityBuildingUpgradeState::Upgrading)
        ShowStateNameTag(ENameTagBuildingState::UpgradeProcess);
    else if (upgradeState == ECityBuildingUpgradeState::Approval) {
        ReleaseStateNameTag();
        SpawnOrUpdateApprovalNameTag();
    } else if (IsPackageAvailable())
        ShowStateNameTag(ENameTagBuildingState::Package);
    else if (UseCustomUpgradeNametag() || buildingUid == 0)
        ReleaseStateNameTag();
    else if (city.CanUpgradeBuilding(buildingUid, false))
        ShowStateNameTag(ENameTagBuildingState::UpgradeAvailable);
    else if (!city.IsMaxBuilderLimitReached() && city.CanUpgradeBuildingOnLevel(buildingUid))
        ShowStateNameTag(ENameTagBuildingState::ResourcesRequired);
    else
        ReleaseStateNameTag();
    // The approval tag has its own id, which the state branches do not touch, so it is let go
    // separately here.
    if (buildingMode || upgradeState != ECityBuildingUpgradeState::Approval)
        ReleaseApprovalNameTag();
}

void SpawnOrUpdateNameTag(CUiNameTagManagerCity* tags, std::optional<int>& id, ENameTagType type,
                          const CNameTagDataBase& data) {
    if (!tags)
        return;
    if (id)
        tags->UpdateNameTag(*id, data);
    else
        id = tags->SpawnNameTag(type, data);
}

void ReleaseNameTag(CUiNameTagManagerCity* tags, std::optional<int>& id) {
    if (id && tags)
        tags->ReleaseNameTag(*id);
    id.reset();
}

void CCityBuildingBase::SpawnOrUpdateNameTag(std::optional<int>& id, ENameTagType type, const CNameTagDataBase& data) {
    // The namespace must be spelled out: inside the class the plain name finds only the member
    // with three parameters, which hides the free function.
    Brinmoor::SpawnOrUpdateNameTag(manager ? manager->NameTags() : nullptr, id, type, data);
}

void CCityBuildingBase::ReleaseNameTag(std::optional<int>& id) {
    Brinmoor::ReleaseNameTag(manager ? manager->NameTags() : nullptr, id);
}

void CCityBuildingBase::ShowStateNameTag(ENameTagBuildingState tagState) {
    CNameTagDataBuildingState data;
    data.SetBuildingUid(buildingUid).SetBuildingState(tagState).SetWorldPosition(NameTagPosition());
    SpawnOrUpdateNameTag(stateNameTagId, ENameTagType::BuildingState, data);
}

void CCityBuildingBase::SpawnOrUpdateApprovalNameTag() {
    CNameTagDataBuildingApproval data;
    data.SetBuildingUid(buildingUid).SetWorldPosition(NameTagPosition());
    SpawnOrUpdateNameTag(approvalNameTagId, ENameTagType::BuildingApproval, data);
}

void CCityBuildingBase::ReleaseStateNameTag() {
    ReleaseNameTag(stateNameTagId);
}

void CCityBuildingBase::ReleaseApprovalNameTag() {
    ReleaseNameTag(approvalNameTagId);
}

void CCityBuildingBase::DisableNameTag() {
    ReleaseStateNameTag();
    ReleaseApprovalNameTag();
}

// Touches

bool CCityBuildingBase::OnRoadErrorClick() {
    // A return of true means the tap is used up, and OnPointerClick then goes no further.
    if (isConnectedToHighway)
        return false;
    PlayCitySound(EAudioSound::Block);
    CUiSimpleTooltip::ShowMain("BuildingStateNameTag.Error");
    return true;
}

bool CCityBuildingBase::OnApprovalClick() {
    if (upgradeState != ECityBuildingUpgradeState::Approval)
        return false;
    if (manager && manager->City())
        manager->City()->ClaimBuildingUpgrade(buildingUid);
    // The tap counts as used even without a city to claim from, so the upgrade menu does not open
    // over a waiting approval.
    return true;
}

void CCityBuildingBase::OnPointerClick() {
    if (OnRoadErrorClick() || OnApprovalClick())
        return;
    if (!IsPackageAvailable()) {
        if (manager)
            manager->OpenBuildingUpgradeMenu(buildingUid);
    } else if (stateNameTagId && manager) {
        manager->TryClaimPackage(buildingUid, manager->GetBuildingNametagRectTransform(buildingUid));
    }
}

void CCityBuildingBase::OnPointerHold() {
    if (hammerController)
        hammerController->StartHammerAnimation(IsMovementAvailable() ? EBuildingHammerState::Base
                                                                     : EBuildingHammerState::Error);
}

}  // namespace Brinmoor
