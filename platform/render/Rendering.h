/// Draws the stage: every enabled camera in its order, then the overlay. A window does so every frame; without one,
/// nothing is drawn until somebody asks.
#pragma once

#include "platform/render/Lighting.h"
#include "platform/render/Pixels.h"
#include "platform/render/View.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {

class RenderTexture;
class ViewPainter;

struct Quality {
    /// From 0, the fastest, to 3. Another number means the nearest of these.
    static Quality Level(int level);

    /// For cameras that clear the screen and draw straight to it. A render texture has its own number.
    int samples = 4;
    /// 0 switches shadows off.
    int shadowMapSize = 2048;
    bool softShadows = true;
    /// How far ahead of the camera there are shadows.
    float shadowDistance = 150;
    /// Multiplies every renderer's `farDistance`.
    float lodBias = 1;
    /// With 1, a renderer that has a far mesh always shows that.
    int maximumLodLevel = 0;
};

struct DrawStats {
    int drawCalls = 0;
    /// Those drawn into the shadow map included.
    int64_t triangles = 0;
};

class Rendering {
public:
    static Rendering& Current();

    Rendering();
    ~Rendering();

    /// Draws the scene as it stands onto the screen, and returns what that took.
    DrawStats DrawFrame();
    /// How many frames `DrawFrame` has drawn.
    int64_t DrawnFrames() const { return drawnFrames; }
    /// Waits until the GPU has done all that it was given, which only a measurement needs.
    void Finish();
    /// Draws a frame and reads it back, opaque.
    Pixels Screenshot();
    /// What stands for the screen while drawing. It follows the screen's size.
    RenderTexture& ScreenTexture();

    /// Adding twice does nothing. One that dies is removed by itself.
    void Add(Ref<IDrawable> drawable);
    void Remove(const IDrawable& drawable);

    /// The enabled ones, in no particular order.
    std::span<Camera* const> Cameras() const { return cameras; }
    /// The camera that is drawing or whose hooks are running, or null.
    Camera* CurrentCamera() const { return currentCamera; }
    /// Null when no light is enabled.
    Light* Sun() const { return lights.empty() ? nullptr : lights.back(); }

    Ambient ambient;
    Fog fog;
    Quality quality;

private:
    friend class Camera;
    friend class Light;

    void Render(Camera& camera);

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Ref<IDrawable>> drawables;
    std::vector<Ref<Camera>> camerasOfFrame;
    Camera* currentCamera = nullptr;
    int64_t drawnFrames = 0;
    std::unique_ptr<ViewPainter> painter;
    std::unique_ptr<RenderTexture> screen;
};

}  // namespace Platform
