/// The in-place confirmations of a purchase: the first tap on a buy button shows the price with a confirm button over
/// the item, a tap on that buys, and a tap anywhere else takes it down. The hard-currency one follows a speed-up's
/// price every frame and fades out by itself once the speed-up is no longer possible.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/camera/CInputController.h"
#include "platform/base/Callback.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Currencies.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {
class Button;
class Camera;
class CanvasGroup;
class Image;
class Sprite;
}  // namespace Platform

namespace Brinmoor {

class CCameraController;

/// Whether a tap at `screenPoint` lies outside `node`'s rectangle, as `camera` sees it (null for an overlay canvas).
bool IsOutside(Platform::Node& node, Platform::Vec2 screenPoint, const Platform::Camera* camera);

class CUiConfirmOverlay final : public Platform::Component {
public:
    /// The camera controller may be null: the overlay canvas needs no camera.
    void Construct(CInputController& input, CCameraController* camera);
    void Init();
    /// Shows `price` of `priceType`; a second call replaces the callbacks of a showing that was not taken down.
    void Set(Platform::Action onConfirm, ServerData::ECurrency priceType, int price, Platform::Action onCancel = {});
    /// Takes it down; runs the cancel callback, also right after a confirm.
    void Unset();
    bool Active() const { return active; }
    void Dispose();

private:
    void OnButton();
    void OutOfMenuItemClicked(EInputKeyState state);
    void OnDestroy() override { Dispose(); }

    Platform::Ref<Platform::Button> btn;
    Platform::Ref<Platform::Image> priceIcon;
    /// The pictures of the currencies, by currency from the first.
    std::vector<std::shared_ptr<Platform::Sprite>> priceSprites;
    OrvelEngine::CUiText priceText;
    bool clickAnywhere = false;
    COMPONENT(CUiConfirmOverlay, Component, btn, priceIcon, priceSprites, priceText, clickAnywhere)

    Platform::Ref<Platform::Button> overlayButton;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    bool active = false;
    Platform::Action onConfirm;
    Platform::Action onCancel;
    bool inited = false;
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    OrvelEngine::CEvent<EInputKeyState>::Listener pointerListener;
};

class CUiHardCurrencyConfirmOverlay final : public Platform::Component {
public:
    using PriceFunction = std::function<int()>;
    using AvailableFunction = std::function<bool()>;

    void Init(CInputController& input, CCameraController* camera);
    /// Either function may be empty: no price, or always possible.
    void Set(Platform::Action action, PriceFunction getPrice, AvailableFunction isSpeedupAvailable);
    /// Fades in or out; going out forgets the action and the functions.
    void SetActive(bool state);
    /// Hides it at once and keeps what it was set with.
    void DisableImmediately();
    Platform::Node& PriceGraphicsRectTransform() const { return *priceGraphics; }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void RefreshPrice();
    void button_OnClick();
    void OutOfBoundsClicked(EInputKeyState state);

    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Node> priceGraphics;
    OrvelEngine::CUiText price;
    COMPONENT(CUiHardCurrencyConfirmOverlay, Component, button, canvasGroup, priceGraphics, price)

    Platform::Action currentAction;
    PriceFunction getPrice;
    AvailableFunction isSpeedupAvailable;
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    OrvelEngine::CEvent<EInputKeyState>::Listener pointerListener;
    Platform::Tween fade;
};

}  // namespace Brinmoor
