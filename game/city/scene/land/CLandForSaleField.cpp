/*
 * Switches one plot between three looks: hidden once owned, signed and tappable while offered, and
 * otherwise scenery with its centerPiece. Init gathers the renderers, colliders and vertex counts,
 * and Set then derives the look, the board's turn and the grid's mask from two flags. Construct
 * and Init must both come before Set, which uses the grid pointer, the id and the gathered lists.
 * The vertex counts and child lists serve the land manager's batching.
 */
#include "game/city/scene/land/CLandForSaleField.h"

#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/land/CLandForSaleManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "platform/motion/Tweens.h"
#include "platform/render/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CLandForSaleField)

void CLandForSaleField::Init(ServerData::ELandForSale pId) {
    id = pId;
    allRenderers = Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    signRenderers = saleSign->GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    centerRenderers = centerPiece->GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    if (grid)
        gridRenderers = grid->GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    colliders = Owner().GetAllInChildren<Collider>(Search::IncludeInactive);
    treeVertexCount = CountVertices(treesParent.Get());
    enviroVertexCount = CountVertices(enviroParent.Get());
}

// A null parent counts as 0, and a mesh used by several renderers counts once for each of them.
int CLandForSaleField::CountVertices(Node* parent) {
    int count = 0;
    if (parent)
        for (const MeshRenderer* renderer : parent->GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
            if (renderer->mesh)
                count += static_cast<int>(renderer->mesh->Vertices().size());
    return count;
}

void CLandForSaleField::Show(const std::vector<MeshRenderer*>& renderers, bool shown) {
    for (MeshRenderer* renderer : renderers)
        renderer->SetEnabled(shown);
}

void CLandForSaleField::Set(bool isForSale, bool isOwned) {
    // A holiday's props, set up on the plot as the event unlocked, are part of its scenery and go with it; a plot
    // that is owned sets up none later.
    allRenderers = Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    for (CLiveEventBasedGraphicsSpawnObject* props :
         Owner().GetAllInChildren<CLiveEventBasedGraphicsSpawnObject>(Search::IncludeInactive))
        props->Owner().SetActive(!isOwned);
    if (isOwned) {
        // A repeated Set on an owned plot stops here; colliders, tween and mask already stand as
        // the first one left them.
        if (owned)
            return;
        Show(allRenderers, false);
    } else {
        // Everything goes on first, then the groups that do not fit the state go off. In the other
        // order this call would undo the hiding wherever the lists overlap.
        Show(allRenderers, true);
        if (isForSale) {
            Show(centerRenderers, false);
            // Lifts an earlier LockInput; a plot that is not offered keeps its lock.
            inputLocked = false;
        } else {
            Show(signRenderers, false);
            Show(gridRenderers, false);
        }
    }
    for (Collider* collider : colliders)
        collider->SetEnabled(!isOwned);
    owned = isOwned;
    forSale = isForSale;
    SetTween();
    cityGrid->SetLandForSaleMask(id, isOwned);
}

void CLandForSaleField::SetTween() {
    if (forSale && !owned) {
        // Set may run many times while the plot is offered, so a running turn is kept; starting
        // another would put two rotations on the same board.
        if (!rotationTween.IsActive())
            rotationTween = Tweens::RotateBy(*rotatingBilboard, Vec3(0, 360, 0), BillboardSeconds)
                                .SetEase(Ease::Linear)
                                .SetLoops(-1);
        return;
    }
    rotationTween.Kill();
    rotationTween = {};
}

void CLandForSaleField::OnPointerClick() {
    if (owned || !forSale || inputLocked || !menuManagerCity)
        return;
    menuManagerCity->Open<SOpenBuyLandDialog>(id);
}

std::vector<Node*> CLandForSaleField::GetAllTrees() const {
    std::vector<Node*> trees;
    if (treesParent)
        for (const std::unique_ptr<Node>& child : treesParent->Children())
            trees.push_back(child.get());
    return trees;
}

std::vector<Node*> CLandForSaleField::GetAllEnviro() const {
    std::vector<Node*> enviro;
    if (enviroParent)
        for (const std::unique_ptr<Node>& child : enviroParent->Children())
            enviro.push_back(child.get());
    return enviro;
}

}  // namespace Brinmoor
