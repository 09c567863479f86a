/*
 * Looks up a remote value among the configured states each time the menu opens and applies the
 * match to the image and to this node's rectangle. Position and size each depend on a flag. An
 * opening without a match keeps whatever an earlier one applied.
 */
#include "game/core/ui/CAbTestingAdjustableImage.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CAbTestingAdjustableImage)

void CAbTestingAdjustableImage::InitMenuPart() {
    // An image already assigned is kept; otherwise the one on this same node is taken.
    if (!image.Image())
        image.Init(Owner().Get<Image>());
}

void CAbTestingAdjustableImage::OnMenuOpenStart() {
    const CAbTestState* state = GetState();
    if (!state)
        return;  // a value that no state names leaves the image as it is
    SetSpriteOnImage(state->Sprite);
    SetPosition(state->AnchoredPosition);
    SetSize(state->SizeDelta);
}

std::optional<std::string> CAbTestingAdjustableImage::RemoteConfigValue() const {
    if (!remoteConfig)
        return std::nullopt;
    const std::optional<CRemoteConfigValue> value = remoteConfig->GetValue(key);
    return value ? std::optional(value->StringValue) : std::nullopt;
}

// The result points into `states`, so it is good only until that vector changes.
const CAbTestingAdjustableImage::CAbTestState* CAbTestingAdjustableImage::GetState() const {
    const std::optional<std::string> value = RemoteConfigValue();
    if (!value)
        return nullptr;
    for (const CAbTestState& state : states)
        if (state.AbTestValue == *value)
            return &state;
    return nullptr;
}

void CAbTestingAdjustableImage::SetSpriteOnImage(const std::shared_ptr<Sprite>& sprite) {
    image.SetSprite(sprite);
    // Comes after the sprite, whose own size it takes. `OnMenuOpenStart` calls `SetSize` later, so
    // with both flags on and the image on this node, the state's size wins.
    if (setNativeSize && image.Image())
        image.Image()->SetNativeSize();
}

void CAbTestingAdjustableImage::SetPosition(Vec2 position) {
    if (setAnchoredPos)
        RectTransform::Of(Owner()).SetAnchoredPosition(position);
}

void CAbTestingAdjustableImage::SetSize(Vec2 size) {
    if (setSize)
        RectTransform::Of(Owner()).SetSizeDelta(size);
}

}  // namespace Brinmoor
