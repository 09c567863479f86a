/// One plot of land that the player does not own yet: its scenery, and while it is offered its sale sign with the
/// turning board and its grid. A tap on an offered plot opens the purchase.
#pragma once

#include "game/core/ui/ICollisionHandler.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/City.h"

#include <vector>

namespace Platform {
class Collider;
class MeshRenderer;
}  // namespace Platform

namespace Brinmoor {

class CCityGrid;
class CMenuManagerCity;

class CLandForSaleField final : public Platform::Component, public ICollisionHandler {
public:
    /// The turn of the sale sign's board.
    static constexpr float BillboardSeconds = 17;

    /// Without the city's menus, as when the city is shown alone, a tap does nothing.
    void Construct(CMenuManagerCity* pMenuManagerCity, CCityGrid& pCityGrid) {
        menuManagerCity = pMenuManagerCity;
        cityGrid = &pCityGrid;
    }
    /// Gathers the plot's renderers and colliders and counts the scenery's vertices.
    void Init(ServerData::ELandForSale pId);
    /// Owned, the plot is hidden; not owned, it shows its scenery, and while offered its sign and grid. The grid's
    /// mask follows.
    void Set(bool isForSale, bool isOwned);
    void LockInput() { inputLocked = true; }

    void OnPointerClick() override;
    void OnPointerHold() override {}
    bool IsCityStructure() const override { return true; }

    ServerData::ELandForSale Id() const { return id; }
    bool IsOwned() const { return owned; }
    bool IsForSale() const { return forSale; }
    bool IsInputLocked() const { return inputLocked; }
    bool IsBillboardTurning() const { return rotationTween.IsActive(); }
    std::vector<Platform::Node*> GetAllTrees() const;
    std::vector<Platform::Node*> GetAllEnviro() const;
    int TreeVertexCount() const { return treeVertexCount; }
    int EnviroVertexCount() const { return enviroVertexCount; }

private:
    void SetTween();
    static void Show(const std::vector<Platform::MeshRenderer*>& renderers, bool shown);
    static int CountVertices(Platform::Node* parent);

    Platform::Ref<Platform::Node> saleSign;
    Platform::Ref<Platform::Node> rotatingBilboard;
    Platform::Ref<Platform::Node> centerPiece;
    Platform::OptionalRef<Platform::Node> grid;
    Platform::OptionalRef<Platform::Node> treesParent;
    Platform::OptionalRef<Platform::Node> enviroParent;
    COMPONENT(CLandForSaleField, Platform::Component, saleSign, rotatingBilboard, centerPiece, grid, treesParent,
              enviroParent)

    ServerData::ELandForSale id = ServerData::ELandForSale::None;
    std::vector<Platform::MeshRenderer*> allRenderers;
    std::vector<Platform::MeshRenderer*> signRenderers;
    std::vector<Platform::MeshRenderer*> centerRenderers;
    std::vector<Platform::MeshRenderer*> gridRenderers;
    std::vector<Platform::Collider*> colliders;
    int treeVertexCount = 0;
    int enviroVertexCount = 0;
    bool owned = false;
    bool forSale = true;
    bool inputLocked = false;
    Platform::Tween rotationTween;
    CMenuManagerCity* menuManagerCity = nullptr;
    CCityGrid* cityGrid = nullptr;
};

}  // namespace Brinmoor
