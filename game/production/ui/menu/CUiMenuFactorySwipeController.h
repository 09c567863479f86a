/// The factory menu's swipe area: a swipe that starts in it moves the menu to the previous or the next unlocked
/// factory, in unlock order, round from the last to the first.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CMenuManagerGlobal;
class CPlayerDataProgressManager;
class CUiMenuFactory;

class CUiMenuFactorySwipeController final : public Platform::Component {
public:
    /// Starts following the game's swipes.
    void Init(CUiMenuFactory& menu, CPlayerDataProgressManager& progress, CMenuManagerGlobal& menus);
    void SwapFactory(Platform::Vec2 startPos, Platform::Vec2 endPos);

    /// Where a swipe leads from `shown` at the seen level `seenLevel`: to the left (`towardsPrevious`) the previous
    /// factory, or the last one unlocked when that is still locked; otherwise the next, or the first when that is
    /// locked.
    static ServerData::EFactoryBuildingId Target(ServerData::EFactoryBuildingId shown, bool towardsPrevious,
                                                 int seenLevel);

private:
    void OnDestroy() override;

    Platform::RectTransform* rectTransform = nullptr;
    CUiMenuFactory* menuFactory = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    COMPONENT(CUiMenuFactorySwipeController, Platform::Component)
};

}  // namespace Brinmoor
