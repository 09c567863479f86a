/// Between the factory menu and the factories' animated cut-aways: it makes each factory's cut-away when it is first
/// needed, keeps one active, and tells it what is in production.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <span>
#include <string>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CUiMenuFactory;

class CUiMenuFactoryMaterialMakeAnimationBridge final : public Platform::Component,
                                                        public IFactoryMenuItem,
                                                        public OrvelEngine::IMenuPartOpenStart,
                                                        public OrvelEngine::IMenuPartCloseEnd {
public:
    /// Makes the cut-aways of `availableFactories` at once; the others when first shown.
    void Init(std::span<const ServerData::EFactoryBuildingId> availableFactories, CUiMenuFactory& factoryMenu);
    void SetActiveFactory(ServerData::EFactoryBuildingId factoryId);
    void SetMaterialInProduction(const std::string& materialGuid, bool isInitialSet);

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before,
                          bool isInitialSet, bool repaintVisuals) override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The active cut-away's start point, where tickets fly to.
    Platform::RectTransform* GetStartPoint() const;
    Platform::RectTransform* GetFinalMaterialsQueueWrapper() const;
    Platform::RectTransform* GetFinalMaterialsQueueStartPoint() const;

private:
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationBridge, Platform::Component)
};

}  // namespace Brinmoor
