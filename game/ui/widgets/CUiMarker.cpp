/*
 * Pools badges whose value comes from a function, and shows or hides each by that function's
 * result. The manager hands out a free badge or makes one, the badge moves under its target and
 * reads its value on refresh, and recycling sends it back under the manager. Values are not
 * polled, so a changed one shows after the next `Set`, `Refresh` or `OverrideHide`.
 */
#include "game/ui/widgets/CUiMarker.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "game/core/ui/IGameScenes.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiMarker)
DEFINE_COMPONENT(CUiMarkerManager)

namespace {

int Zero() {
    return 0;
}

}  // namespace

void CUiMarker::Init(Platform::Node& parent) {
    originalParent = &parent;
    numberFunc = Zero;
    canvasGroup = &Owner().GetOrAdd<Platform::CanvasGroup>();
    if (bg)
        bg->Init();
}

void CUiMarker::Set(NumberFunc function, EUiMarkerType type, Platform::Node& target, EUiMarkerTextType text,
                    bool isMaskable) {
    isInUse = true;
    numberFunc = std::move(function);
    markerType = type;
    textType = text;
    maskable = isMaskable;
    Owner().SetParent(&target);
    // Types count from 1 and images from 0: Critical (1) takes image 0 and Info (3) image 2. None
    // would give -1, so it leaves the image as it was.
    if (bg && type != EUiMarkerType::None)
        bg->SetImage(static_cast<int>(type) - 1);
    Refresh();
}

void CUiMarker::Refresh() {
    ApplyMaskable();
    const int value = numberFunc ? numberFunc() : 0;
    if (value == 0 || hidden) {
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, false);
        if (tweener) {
            tweener->Stop();
            tweener->SetEnabled(false);
        }
        return;
    }
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, true);
    // A badge takes no taps of its own: the button under it does.
    canvasGroup->SetBlocksRaycasts(false);
    if (tweener) {
        tweener->SetEnabled(true);
        // A tween already running is left alone, so frequent refreshes do not start it over.
        if (!tweener->IsTweening())
            tweener->Tween();
    }
    switch (textType) {
    case EUiMarkerTextType::ExclamationMark: textValue->SetText("!"); break;
    case EUiMarkerTextType::Number: textValue->SetText(std::to_string(value)); break;
    default: textValue->SetText(""); break;
    }
}

void CUiMarker::ApplyMaskable() {
    if (bg && bg->UiImage())
        if (Platform::Image* const image = bg->UiImage()->Image())
            image->SetMaskable(maskable);
    textValue->SetMaskable(maskable);
}

// The zero function goes in before the refresh, which then reads 0, hides the badge and stops its
// tween. `hidden` is kept, so a badge freed during `HideAll(true)` stays hidden for its next user
// until the flag is cleared.
void CUiMarker::Recycle() {
    isInUse = false;
    numberFunc = Zero;
    maskable = false;
    Owner().SetParent(originalParent);
    Refresh();
}

void CUiMarker::OverrideHide(bool hide) {
    hidden = hide;
    Refresh();
}

void CUiMarkerManager::Init() {
    if (scenes)
        scenes->OnLoadingStart().AddListener(this, &CUiMarkerManager::OnLoadingStart);
    markerTemplate->Owner().SetActive(false);
    for (int i = 0; i < initialPoolSize; ++i)
        Make();
}

void CUiMarkerManager::Dispose() {
    if (scenes)
        scenes->OnLoadingStart().RemoveListenersOf(*this);
}

// The manager's `Init` switches the template off, so the copy is switched on explicitly. The
// badge's `Init` must precede `Recycle`, which uses the parent and the canvas group stored there.
CUiMarker& CUiMarkerManager::Make() {
    CUiMarker& marker = Platform::Instantiate(*markerTemplate, &Owner());
    marker.Owner().SetActive(true);
    marker.Init(Owner());
    markersPool.push_back(&marker);
    marker.Recycle();
    return marker;
}

// Takes the first free badge, skipping empty references, and grows the pool when none is free.
CUiMarker& CUiMarkerManager::GetMarker(CUiMarker::NumberFunc numberFunc, EUiMarkerType type, Platform::Node& parent,
                                       EUiMarkerTextType textType, bool maskable) {
    CUiMarker* free = nullptr;
    for (const Platform::Ref<CUiMarker>& marker : markersPool)
        if (marker && !marker->IsInUse()) {
            free = marker.Get();
            break;
        }
    CUiMarker& marker = free ? *free : Make();
    marker.Set(std::move(numberFunc), type, parent, textType, maskable);
    return marker;
}

// With values 0, 3, 5 and 0 in turn, the caller's pointer stays null, receives a badge, keeps that
// badge and becomes null again. Clearing it matters: a recycled badge is free and may go to
// another feature on the next request.
void CUiMarkerManager::SetMarker(const CUiMarker::NumberFunc& valueFunc, CUiMarker*& marker, Platform::Node& holder,
                                 EUiMarkerType type, EUiMarkerTextType textType, bool maskable) {
    const int value = valueFunc();
    if (marker) {
        if (value > 0) {
            marker->Set(valueFunc, type, holder, textType, maskable);
        } else {
            marker->Recycle();
            marker = nullptr;
        }
    } else if (value > 0) {
        marker = &GetMarker(valueFunc, type, holder, textType, maskable);
    }
}

void CUiMarkerManager::HideAll(bool state) {
    for (const Platform::Ref<CUiMarker>& marker : markersPool)
        if (marker)
            marker->OverrideHide(state);
}

}  // namespace Brinmoor
