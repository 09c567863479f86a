/// The full-screen announcement of a raw material that the player can now fetch: its picture over the world building
/// that the camera has flown to. A tap anywhere closes it, and the camera flies back.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/camera/CInputController.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/IWorldMenus.h"
#include "serverdata/config/ids/Materials.h"

namespace OrvelEngine {
class CTweener;
class IAudioSourceHandler;
}  // namespace OrvelEngine

namespace Platform {
class Image;
}

namespace Brinmoor {

class CBuildingManagerWorld;

class CMenuNewMaterial final : public CMenuQuentaBase, public INewMaterialMenu {
public:
    static constexpr float IntroFadeOut = 0.5f;

    void Construct(CInputController* inputController, CBuildingManagerWorld& buildingManager);
    int GetMenuId() const override { return int(EWorldMenuId::NewMaterial); }
    void InitData(ServerData::EMaterialId material) override;
    ServerData::EMaterialId Material() const { return material; }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void OnKey(EInputKeyState state);
    void ForgetAudio();

    Platform::Ref<Platform::Image> materialIcon;
    Platform::OptionalRef<OrvelEngine::CTweener> tweener;
    COMPONENT(CMenuNewMaterial, CMenuQuentaBase, materialIcon, tweener)

    CInputController* inputController = nullptr;
    CBuildingManagerWorld* buildingManager = nullptr;
    OrvelEngine::IAudioSourceHandler* newMaterialAudio = nullptr;
    ServerData::EMaterialId material{};
    /// On from the end of the opening to the start of the closing.
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
