/// A fixture for UI tests: a screen of 1280 x 720 pixels and an overlay canvas laid out at 1920 x 1080, so that a
/// canvas unit is two thirds of a pixel.
#pragma once

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/render/RenderTest.h"

namespace Testing {

class UiTest : public RenderTest {
protected:
    explicit UiTest(Platform::Int2 screenSize = {1280, 720}) : RenderTest(screenSize) {
        canvasNode.Add<Platform::CanvasScaler>();
        RunFrames();
    }

    /// A node with a rectangle below `parent`, or below the canvas.
    Platform::RectTransform& Box(std::string name, Platform::Anchor anchor, Platform::Vec2 at, Platform::Vec2 size,
                                 Platform::Node* parent = nullptr) {
        Platform::Node& node = Platform::Node::Create(std::move(name), parent ? parent : &canvasNode);
        auto& rect = Platform::RectTransform::Of(node);
        rect.SetAnchor(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return rect;
    }

    /// A plain image of one colour.
    Platform::Image& Solid(std::string name, Platform::Color color, Platform::Anchor anchor, Platform::Vec2 at,
                           Platform::Vec2 size, Platform::Node* parent = nullptr) {
        Platform::Image& image = Box(std::move(name), anchor, at, size, parent).Owner().Add<Platform::Image>();
        image.SetColor(color);
        return image;
    }

    /// The mouse goes down and up at a point given in canvas units, a frame each.
    void Tap(Platform::Vec2 units) {
        Press(units);
        Release();
    }
    void Press(Platform::Vec2 units) {
        input.FeedPointer(units * canvas.ScaleFactor());
        input.FeedKey(Platform::Key::LeftMouse, true);
        RunFrames();
    }
    /// Moves the pressed mouse in steps, a frame each.
    void DragBy(Platform::Vec2 units, int steps = 4) {
        const Platform::Vec2 from = input.PointerPosition();
        for (int step = 1; step <= steps; ++step) {
            input.FeedPointer(from +
                              units * canvas.ScaleFactor() * (static_cast<float>(step) / static_cast<float>(steps)));
            RunFrames();
        }
    }
    void Release() {
        input.FeedKey(Platform::Key::LeftMouse, false);
        RunFrames();
    }

    /// Where a point of a node's own space is on the screen, in pixels.
    static Platform::Vec2 OnScreen(const Platform::Node& node, Platform::Vec2 local) {
        return Platform::Vec2(node.ToWorld(Platform::Vec3(local, 0)));
    }

    Platform::Color PixelAt(const Platform::Pixels& shot, Platform::Vec2 place) {
        return shot.At(Platform::Int2(place));
    }

    Platform::Input& input = Platform::Input::Current();
    Platform::Node& canvasNode = Platform::Node::Create("Canvas");
    Platform::Canvas& canvas = canvasNode.Add<Platform::Canvas>();
};

}  // namespace Testing
