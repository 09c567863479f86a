/*
 * Raises and sinks the scaffolding pieces of one building object. CreateScaffoldings starts an
 * asynchronous load, and OnSetLoaded places a copy of the set under the object, sorts its pieces
 * into slots by level and replays a request that came in the meantime. Build and Remove look
 * pieces up by slot, and each piece then moves itself in a routine that sets its local y frame by
 * frame. The manager remembers the slots it built, and Remove sinks those alone.
 */
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"

#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/city/scene/CCityServices.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCityBuildingScaffolding)
DEFINE_COMPONENT(CCityBuildingScaffoldingWrapper)
DEFINE_COMPONENT(CCityBuildingScaffoldingManager)

// One piece

void CCityBuildingScaffolding::Init() {
    renderers.clear();
    for (MeshRenderer* const renderer : Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderers.emplace_back(*renderer);
    // The authored depth serves as the height, so this must run before the first movement: a piece
    // already standing at y 0 would get height 0 and stay where it is.
    height = std::abs(Owner().LocalPosition().y);
    SetState(false);
}

void CCityBuildingScaffolding::SetState(bool enabled) {
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer)
            renderer->SetEnabled(enabled);
}

void CCityBuildingScaffolding::Build() {
    // Ends a running movement first, since two routines would otherwise both set the position.
    Release();
    SetState(true);
    movement = Start(Move(EMovementType::Build, false));
    PlayCitySound(EAudioSound::ScaffoldIn);
}

void CCityBuildingScaffolding::BuildForce() {
    Release();
    SetState(true);
    SetMovement(EMovementType::Build);
}

void CCityBuildingScaffolding::Remove() {
    Release();
    SetState(true);
    movement = Start(Move(EMovementType::Remove, true));
    PlayCitySound(EAudioSound::ScaffoldOut);
}

void CCityBuildingScaffolding::Release() {
    if (!movement.IsRunning())
        return;
    movement.Stop();
    SetMovement(EMovementType::Remove);
    SetState(false);
}

void CCityBuildingScaffolding::SetMovement(EMovementType type) {
    Vec3 position = Owner().LocalPosition();
    if (type == EMovementType::Build)
        position.y = 0;
    else if (type == EMovementType::Remove)
        position.y = -height;
    Owner().SetLocalPosition(position);
}

// The y of each frame comes from the height and the elapsed time; the start position gives just x
// and z. With height 2, after 0.75 s of the 3 s, the curve gives 0.0625 / 0.625 = 0.1, so a rising
// piece is at -1.8 and a sinking one at -0.2.
Routine CCityBuildingScaffolding::Move(EMovementType type, bool hideAtEnd) {
    const Vec3 start = Owner().LocalPosition();
    float elapsed = 0;
    while (elapsed < Duration) {
        elapsed += Time::Delta();
        const float eased = Interpolation(elapsed / Duration);
        const float y = type == EMovementType::Build ? eased * height - height : -eased * height;
        Owner().SetLocalPosition({start.x, y, start.z});
        co_await NextFrame{};
    }
    if (hideAtEnd)
        SetState(false);
    // Drops the handle of the finished movement, so that a later Release leaves a risen piece
    // standing.
    movement = {};
}

std::vector<CCityBuildingScaffolding*> CCityBuildingScaffoldingWrapper::Scaffoldings() const {
    return Owner().GetAllInChildren<CCityBuildingScaffolding>(Search::IncludeInactive);
}

// The set

void CCityBuildingScaffoldingManager::CreateScaffoldings(ServerData::ECityBuildingId kind,
                                                         const OrvelEngine::SBundleLink& link,
                                                         OrvelEngine::CBundleManagerBase* bundles) {
    if (scaffoldings)
        return;
    // Filled before the link is checked, so a second call returns early even during the load or
    // without a link. Until the set comes the list is empty and Piece gives null.
    scaffoldings.emplace();
    if (!link.Object.IsAssigned() || !bundles)
        return;
    bundles->LoadItemAsync<CCityBuildingScaffoldingWrapper>(
        link,
        {this, [this, kind](CCityBuildingScaffoldingWrapper* wrapper,
                            const std::shared_ptr<void>&) { OnSetLoaded(kind, wrapper); }},
        OrvelEngine::EBundleCacheType::TemporaryCache);
}

void CCityBuildingScaffoldingManager::OnSetLoaded(ServerData::ECityBuildingId kind,
                                                  CCityBuildingScaffoldingWrapper* wrapper) {
    if (!wrapper)
        return;
    const ServerData::CConfigStaticCityBuildingItem* const config =
        ServerData::CConfigStatic::CityBuildings().GetBuilding(kind);
    // Four upgrade items make five slots, 0 to 4; a kind without a config gets slot 0 alone.
    const int length = config ? static_cast<int>(config->BuildingUpgradeItems.size()) + 1 : 1;
    scaffoldings->assign(length, {});
    activeScaffoldings.reserve(length);
    auto& copy = Instantiate(*wrapper, &Owner());
    copy.Owner().SetActive(true);
    for (CCityBuildingScaffolding* const piece : copy.Scaffoldings()) {
        piece->Init();
        // The range is cut to the slots there are: with five slots, a piece for 3 to 9 fills 3 and
        // 4. Where ranges overlap, the later piece in the tree takes the slot.
        for (int index = std::max(piece->MinLevel(), 0); index <= std::min(piece->MaxLevel(), length - 1); ++index)
            (*scaffoldings)[index] = *piece;
    }
    Refresh();
}

CCityBuildingScaffolding* CCityBuildingScaffoldingManager::Piece(int index) const {
    if (!scaffoldings || index < 0 || index >= static_cast<int>(scaffoldings->size()))
        return nullptr;
    return (*scaffoldings)[index].Get();
}

void CCityBuildingScaffoldingManager::Build(int index, bool force) {
    // Kept even when no piece is found, because the set may still be loading; Refresh then builds
    // it on arrival. Zero stands for no request.
    requestLevel = index;
    CCityBuildingScaffolding* const piece = Piece(index);
    if (!piece)
        return;
    if (Owner().IsActive() && !force)
        piece->Build();
    else
        piece->BuildForce();
    activeScaffoldings.push_back(index);
}

bool CCityBuildingScaffoldingManager::Remove() {
    // Withdraws the request as well, so a set that arrives afterwards raises nothing.
    requestLevel = 0;
    for (const int index : activeScaffoldings)
        if (CCityBuildingScaffolding* const piece = Piece(index))
            piece->Remove();
    const bool any = !activeScaffoldings.empty();
    activeScaffoldings.clear();
    return any;
}

void CCityBuildingScaffoldingManager::Release() {
    requestLevel = 0;
    // A piece that fills several slots is visited once for each; after the first visit it is at
    // rest and the others pass it by.
    if (scaffoldings)
        for (const Ref<CCityBuildingScaffolding>& piece : *scaffoldings)
            if (piece)
                piece->Release();
}

void CCityBuildingScaffoldingManager::Reset() {
    Release();
    activeScaffoldings.clear();
    if (scaffoldings)
        for (const Ref<CCityBuildingScaffolding>& piece : *scaffoldings)
            if (piece) {
                // Release skips pieces at rest, so a standing one is lowered and hidden here. The
                // movements have to be stopped before this, or a running routine would set the
                // position again.
                piece->SetMovement(EScaffoldingMovement::Remove);
                piece->SetState(false);
            }
}

void CCityBuildingScaffoldingManager::Refresh() {
    if (requestLevel != 0)
        Build(requestLevel, false);
}

}  // namespace Brinmoor
