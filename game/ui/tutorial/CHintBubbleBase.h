/// A speech bubble with a pin that explains a point of the screen in a line, stays inside the window, and goes at the
/// next press anywhere. Positions are in canvas units from the canvas's bottom-left corner. Fades run in real time.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/camera/CInputController.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GraphicRaycaster;
class HorizontalLayout;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CHintBubbleBase : public Platform::Component {
public:
    static constexpr float margin = 40;
    static constexpr float pinMargin = 80;
    /// How far the pin reaches into the body.
    static constexpr float pinOverlap = 4;
    static constexpr float fadeInSeconds = 0.2f;

    /// Without an input controller the bubble goes only when it is hidden.
    void Construct(CInputController* input) { inputController = input; }
    virtual void Dispose();
    /// Starts hidden, and listens for presses.
    virtual void Init();
    virtual void Hide();

    /// `offset` lifts the body above the point; with `showPinOnTop` the body hangs below, the pin on its top edge.
    void ShowAt(Platform::Vec3 worldPosition, float offset, bool showPinOnTop);
    void SetActive(bool state);

    Platform::RectTransform& Content() const;
    Platform::RectTransform& Pin() const;
    float Alpha() const;

protected:
    void OnClick(EInputKeyState state);

private:
    void ShowUp(Platform::Vec3 worldPosition, float offset, bool showPinOnTop);
    void ClampToWindow(float offset, bool showPinOnTop);
    /// A tap anywhere, or the back key, closes the bubble.
    void Listen();

    Platform::Ref<Platform::Node> childContentHolder;
    Platform::Ref<Platform::Node> pinArrow;
    COMPONENT(CHintBubbleBase, Platform::Component, childContentHolder, pinArrow)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Canvas* canvas = nullptr;
    Platform::GraphicRaycaster* graphicRaycaster = nullptr;
    Platform::ContentSizeFitter* contentFitter = nullptr;
    Platform::HorizontalLayout* layoutGroup = nullptr;
    CInputController* inputController = nullptr;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
