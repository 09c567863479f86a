#include "game/ui/widgets/CUiSimplePooledScrollRect.h"

namespace Brinmoor {

void CUiSimplePooledScrollRectData::Set(IUiSimplePoolObject* view) {
    ActualObject = view;
    RefreshPosition();
}

bool CUiSimplePooledScrollRectData::ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const {
    return min.x < Position.x && Position.x < max.x && min.y < Position.y && Position.y < max.y;
}

void CUiSimplePooledScrollRectData::RefreshPosition() {
    if (ActualObject)
        ActualObject->SetLocalPosition(Position);
}

void CUiSimplePooledScrollRectData::SetPosition(Platform::Vec3 position) {
    Position = position;
    RefreshPosition();
}

void CUiSimplePooledScrollRectData::SetAsUsed(IUiSimplePoolObject* view, ReturnAction action) {
    returnAction = std::move(action);
    Set(view);
}

void CUiSimplePooledScrollRectData::Destroy() {
    if (ActualObject && returnAction)
        returnAction(*ActualObject);
}

}  // namespace Brinmoor
