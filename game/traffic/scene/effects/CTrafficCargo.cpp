/*
 * Lends out the visible pieces of cargo and takes them back. A manager keeps one inactive
 * prototype and one pool per material and clones pieces when a pool runs short; a holder sets the
 * pieces it is given into its slots; a piece plays its own rise and pop, then goes back to its
 * manager. Its isActive flag is set when it leaves the pool and cleared as its way back begins, so
 * a second Return does nothing. Before the manager's Init there are no pools, and requests come
 * back empty.
 */
#include "game/traffic/scene/effects/CTrafficCargo.h"

#include "engine/core/audio/CAudioSourcePool.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/ITrafficContent.h"
#include "platform/motion/Tweens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CTrafficMaterial)
DEFINE_COMPONENT(CTrafficMaterialHolder)
DEFINE_COMPONENT(CTrafficMaterialManagerPlane)
DEFINE_COMPONENT(CTrafficMaterialManagerShip)
DEFINE_COMPONENT(CTrafficMaterialManagerTruck)
DEFINE_COMPONENT(CTrafficMaterialManagerTrain)
DEFINE_COMPONENT(CTrafficMaterialManagerHelicopter)

namespace {

/// Where the pop of a piece is heard from.
constexpr float PopDistance = 140;

}  // namespace

// Pieces.

void CTrafficMaterial::Init(CTrafficMaterialManager& owner, EMaterialId kind) {
    manager = &owner;
    material = kind;
    // The renderers are listed once, inactive ones too, and SetState switches only these; the node
    // itself stays as it is.
    renderers = Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    SetState(false);
}

void CTrafficMaterial::SetState(bool enabled) {
    for (MeshRenderer* renderer : renderers)
        renderer->SetEnabled(enabled);
}

void CTrafficMaterial::SetParent(Node& slot, bool force) {
    Owner().SetParent(&slot, Keep::LocalPose);
    // A forced piece is in place at once; any other starts RiseDepth below its slot and rises to
    // it.
    if (force)
        return;
    Owner().SetLocalPosition({0, -RiseDepth, 0});
    Tweens::MoveLocal(Owner(), Vec3(0), RiseSeconds);
}

void CTrafficMaterial::PlayPop(bool up) {
    CTrafficManager& traffic = manager->TrafficManager();
    CAudioController* const audio = traffic.Audio();
    if (!audio || !traffic.IsActive)
        return;
    auto* const source = dynamic_cast<OrvelEngine::CAudioSourceWrapper*>(
        &audio->PlayClip3D(up ? EAudioSound::PopUpObject : EAudioSound::PopDownObject, Owner()));
    if (source && source->Source)
        source->SetRolloff(Rolloff::Linear).SetMinDistance(0).SetMaxDistance(PopDistance);
}

void CTrafficMaterial::ScaleUp() {
    Owner().SetLocalScale(Vec3(0));
    PlayPop(true);
    // Grows past its size to 1.2 in 0.4 seconds and settles at 1 in another 0.1.
    Sequence(Owner()).Append(Tweens::Scale(Owner(), Vec3(1.2f), 0.4f)).Append(Tweens::Scale(Owner(), Vec3(1), 0.1f));
}

void CTrafficMaterial::Detach() {
    isActive = false;
    // The world pose is kept, so the piece pops away where it was while its vehicle drives on.
    Owner().SetParent(&manager->Owner(), Keep::WorldPose);
    // A rise still running aims at local zero, which below the manager is another place, and a
    // running scale would fight the pop.
    Tweens::Kill(Owner());
}

void CTrafficMaterial::Return() {
    if (!isActive)
        return;
    Detach();
    // A piece too small to be seen, such as one whose ScaleUp has just begun, goes back without
    // sound or animation.
    if (Owner().WorldScale().x < 0.1f) {
        manager->ReturnMaterial(*this);
        return;
    }
    PlayPop(false);
    // The piece reaches its pool only after 0.4 + 0.25 = 0.65 seconds; until then it is neither
    // active nor free.
    Sequence(Owner())
        .Append(Tweens::Scale(Owner(), Vec3(1.2f), 0.4f))
        .Append(Tweens::Scale(Owner(), Vec3(0), 0.25f))
        .AppendCallback(Action(this, [this] { manager->ReturnMaterial(*this); }));
}

void CTrafficMaterial::ReturnForce() {
    if (!isActive)
        return;
    Detach();
    manager->ReturnMaterial(*this);
}

// Holders.

void CTrafficMaterialHolder::SetMaterials(std::vector<CTrafficMaterial*> pieces, bool force) {
    // The old list is overwritten, not given back, so Release has to come before a new load.
    materials = std::move(pieces);
    // With 5 pieces and 4 slots the fifth gets no place and is not shown, but it stays in the
    // list, so Release still returns it.
    for (size_t i = 0; i < materials.size() && i < materialTransforms.size(); ++i)
        if (materialTransforms[i]) {
            materials[i]->SetParent(*materialTransforms[i], force);
            materials[i]->SetState(true);
        }
}

void CTrafficMaterialHolder::Release() {
    // The list is emptied before the pieces go, so a second Release finds nothing to return.
    for (CTrafficMaterial* piece : std::exchange(materials, {}))
        piece->Return();
}

void CTrafficMaterialHolder::SetState(bool enabled) {
    for (CTrafficMaterial* piece : materials)
        piece->SetState(enabled);
}

// Pools.

void CTrafficMaterialManager::Init(CTrafficManager& manager) {
    trafficManager = &manager;
    manager.GameModes().GameModeChanged().AddListener(this, &CTrafficMaterialManager::OnGameModeChange);
    const ServerData::ERegion opened = manager.HighestUnlockedRegion();
    for (const std::shared_ptr<const CConfigMaterial>& config : manager.Content().GetMaterialConfigs()) {
        const ServerData::CConfigStaticMaterialItem* const rules =
            ServerData::CConfigStatic::Materials().GetMaterial(config->Id());
        const CConfigMaterial::CTrafficData* const cargo = config->GetTrafficMaterial(TrafficType());
        // Only the materials of the regions that are open now; a later one waits for the next start.
        if (!rules || rules->Region > opened || !cargo)
            continue;
        Node* const made = manager.Content().InstantiateCargo(cargo->Material, Owner());
        CTrafficMaterial* const prototype = made ? made->Get<CTrafficMaterial>() : nullptr;
        // Content without the piece component cannot serve as a prototype; it is destroyed and the
        // material gets no pool.
        if (!prototype) {
            if (made)
                made->Destroy();
            continue;
        }
        made->SetActive(false);
        // The three maps get the same keys, so CreateMaterials may use `at` for any material that
        // has a pool.
        prototypes[config->Id()] = prototype;
        materialTypes[config->Id()] = prototype->Type();
        materials.try_emplace(config->Id(), size_t(DataSize));
    }
}

void CTrafficMaterialManager::OnDestroy() {
    if (trafficManager)
        trafficManager->GameModes().GameModeChanged().RemoveListenersOf(*this);
}

ETrafficMaterialType CTrafficMaterialManager::GetMaterialType(EMaterialId material) const {
    const auto found = materialTypes.find(material);
    return found != materialTypes.end() ? found->second : ETrafficMaterialType::None;
}

void CTrafficMaterialManager::CreateMaterials(EMaterialId material, int count) {
    CTrafficMaterial& prototype = *prototypes.at(material);
    // The prototype is active only while it is cloned, so that the copies do not start out
    // inactive.
    prototype.Owner().SetActive(true);
    for (int i = 0; i < count; ++i) {
        auto& piece = *Instantiate(prototype.Owner(), &Owner()).Get<CTrafficMaterial>();
        piece.Init(*this, material);
        materials.at(material).Add(&piece);
    }
    prototype.Owner().SetActive(false);
}

std::vector<CTrafficMaterial*> CTrafficMaterialManager::GetMaterials(EMaterialId material, int count) {
    const auto pool = materials.find(material);
    if (pool == materials.end())
        return {};
    // Only the shortfall is made: with 3 free and 5 asked for, 2 new pieces.
    if (pool->second.Size() < count)
        CreateMaterials(material, count - pool->second.Size());
    std::vector<CTrafficMaterial*> pieces;
    for (int i = 0; i < count; ++i) {
        pieces.push_back(pool->second.Dequeue());
        // Without this flag a later Return would stop at its first check and the piece would never
        // come back.
        pieces.back()->SetActiveState(true);
    }
    return pieces;
}

void CTrafficMaterialManager::ReturnMaterial(CTrafficMaterial& piece) {
    const auto pool = materials.find(piece.Material());
    if (pool == materials.end())
        return;
    piece.SetActiveState(false);
    // A pop cut short here must not run on: its callback would return the piece again, perhaps
    // when it is already out on another load.
    Tweens::Kill(piece.Owner());
    if (piece.Owner().Parent() != &Owner())
        piece.Owner().SetParent(&Owner(), Keep::WorldPose);
    // A popped piece comes back at scale 0, so its transform is reset for the next load.
    piece.Owner().SetLocalScale(Vec3(1));
    piece.Owner().SetLocalPosition(Vec3(0));
    piece.Owner().SetLocalRotation(noRotation);
    piece.SetState(false);
    // A piece queued twice would be handed out to two loads at once.
    if (!pool->second.Contains(&piece))
        pool->second.Enqueue(&piece);
}

void CTrafficMaterialManager::ReturnMaterials(const std::vector<CTrafficMaterial*>& pieces) {
    for (CTrafficMaterial* piece : pieces)
        ReturnMaterial(*piece);
}

int CTrafficMaterialManager::FreeCount(EMaterialId material) const {
    const auto pool = materials.find(material);
    // An empty pool gives 0, a material without a pool -1.
    return pool != materials.end() ? pool->second.Size() : -1;
}

void CTrafficMaterialManager::OnGameModeChange(EGameMode mode) {
    if (mode == EGameMode::City || mode == EGameMode::World)
        return;
    // A live view or the crate opening: every piece out on a vehicle or a depot comes back at once, also one that is
    // popping away already.
    for (auto& [material, pool] : materials)
        pool.UpdateItems([this, &pool](CTrafficMaterial& piece) {
            // The pool is asked and not isActive, because Return clears that flag before the pop
            // has ended.
            if (!pool.Contains(&piece))
                ReturnMaterial(piece);
        });
}

}  // namespace Brinmoor
