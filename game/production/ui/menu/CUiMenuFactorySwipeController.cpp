/*
 * Turns the game's swipe event into a change of the shown factory. Init stores the menu, the
 * progress and the menu manager and only then subscribes SwapFactory, which uses those pointers
 * without checking them. SwapFactory decides whether a gesture counts, and the static Target picks
 * the destination from the config alone.
 */
#include "game/production/ui/menu/CUiMenuFactorySwipeController.h"

#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CSwipeController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::CConfigStatic;
using ServerData::EFactoryBuildingId;

DEFINE_COMPONENT(CUiMenuFactorySwipeController)

void CUiMenuFactorySwipeController::Init(CUiMenuFactory& menu, CPlayerDataProgressManager& progress,
                                         CMenuManagerGlobal& menus) {
    menuFactory = &menu;
    progressManager = &progress;
    menuManagerGlobal = &menus;
    rectTransform = &RectTransform::Of(Owner());
    menu.SwipeController().OnSwipe.AddListener(this, &CUiMenuFactorySwipeController::SwapFactory);
}

void CUiMenuFactorySwipeController::OnDestroy() {
    // A null menu means Init never ran, so there is no subscription to undo.
    if (menuFactory)
        menuFactory->SwipeController().OnSwipe.RemoveListener(this, &CUiMenuFactorySwipeController::SwapFactory);
}

EFactoryBuildingId CUiMenuFactorySwipeController::Target(EFactoryBuildingId shown, bool towardsPrevious,
                                                         int seenLevel) {
    const auto& factories = CConfigStatic::Factories();
    if (towardsPrevious) {
        const auto& previous = factories.GetPrevious(shown);
        // The test is strict: at seen level 5 a previous factory unlocking at 5 is taken, while
        // one unlocking at 8 gives way to GetLast(5).
        return previous.UnlockLevel > seenLevel ? factories.GetLast(seenLevel).Id : previous.Id;
    }
    const auto& next = factories.GetNext(shown);
    return next.UnlockLevel > seenLevel ? factories.GetFirst().Id : next.Id;
}

void CUiMenuFactorySwipeController::SwapFactory(Vec2 startPos, Vec2 endPos) {
    if (menuFactory->MenuState() != EMenuState::Opened || menuManagerGlobal->IsActive() ||
        progressManager->TutorialState() != ServerData::ETutorialState::Done)
        return;
    const std::optional<Vec2> local =
        rectTransform->ScreenToLocal(startPos, menuFactory->CameraController().UiCamera());
    // Only the start point must lie inside the area; the swipe may end anywhere.
    if (!local || !rectTransform->Contains(*local))
        return;
    const EFactoryBuildingId shown = menuFactory->CurrentActiveFactory();
    const EFactoryBuildingId chosen = Target(shown, startPos.x > endPos.x, progressManager->LastSeenLevel());
    // With a single unlocked factory Target leads back to the shown one, and no animation is
    // started.
    if (chosen != shown)
        menuFactory->SetFactoryAnimated(chosen);
}

}  // namespace Brinmoor
