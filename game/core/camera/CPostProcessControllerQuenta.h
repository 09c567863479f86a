/// The game camera's post-processing: the engine's controller, plus the frozen view that stands in for the world
/// while a full-screen menu covers it, the planar reflections of the crate opening, and the game modes that switch
/// them.
#pragma once

#include "engine/render/CPostProcessController.h"
#include "game/core/base/EGameMode.h"
#include "platform/render/ShaderValues.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <optional>
#include <string_view>

namespace OrvelEngine {
class CPlanarReflections;
class CPostProcessBlur;
}  // namespace OrvelEngine

namespace Platform {
class Material;
class RenderTexture;
class Texture;
}  // namespace Platform

namespace Brinmoor {

class IGameModeState;

/// Stops drawing the world and shows a blurred still of its last frame instead, blended in and out over 0.2 s.
class CPostProcessFreezedRenderer {
public:
    static constexpr float BlendDuration = 0.2f;

    CPostProcessFreezedRenderer();
    ~CPostProcessFreezedRenderer();

    void Init(OrvelEngine::CPostProcessController& controller);
    void Cleanup();
    void SetFreezeRenderer(bool state, bool doBlend);
    /// Draws the world into the still and blurs it, once per freeze, at the first drawing of the camera after it:
    /// before the camera draws its own view, so that the still is there when the frame lays it over the screen.
    void TakeStill();
    /// Lays the blurred still over the screen at its opacity; in the frame that took the still, over the still itself,
    /// which stands for the camera's view there.
    void DrawFreezed();
    /// Has the camera's next drawing outside a freeze draw the world, blur it and lay it over, once, into targets of a
    /// few pixels in the formats of the still's and the screen's. The GL driver compiles what a freeze draws when
    /// it first meets it, which on a renderer without a graphics card takes longer than a frame; each load asks
    /// for this, so that its screen covers the cost.
    void WarmUp() { warmUpPending = true; }
    /// The warm-up, if one is asked for.
    void DrawWarmUp();
    /// The size of the warm-up's still for a still of that size: the smallest that `blur` takes through levels whose
    /// sides are powers of two where those of the real still's are, since a driver may sample a texture of such
    /// sides with code of its own. The still's own size if none is at most 64 pixels on each side.
    static Platform::Int2 WarmUpSize(Platform::Int2 still, const OrvelEngine::CPostProcessBlur& blur);

    /// While a blend runs, or a still is held.
    bool IsRendererFreezed() const;
    float Alpha() const { return freezedRendererAlpha; }

private:
    void Freeze(bool doBlend);
    void Unfreeze(bool doBlend);
    void OnBlendedIn();
    void OnBlendedOut();
    Platform::Routine Blend(float target);
    /// The stack's first blur, or the renderer's own one with default settings for a stack that has none.
    OrvelEngine::CPostProcessBlur& Blur();
    /// The size of the still: the stack's render input's, or the screen's for a camera without a stack.
    Platform::Int2 StillSize() const;
    /// A target for the still: the stack's render input, or one like the screen for a camera without a stack. Of
    /// `StillSize` unless `size` gives another.
    std::shared_ptr<Platform::RenderTexture> StillTarget(std::optional<Platform::Int2> size = std::nullopt) const;
    /// Lays `blurred` at `alpha` over `still` into `target` (the screen for null), in one pass.
    void ComposeOverStill(const Platform::Texture& still, const Platform::Texture& blurred,
                          Platform::RenderTexture* target, float alpha);

    OrvelEngine::CPostProcessController* postProcessController = nullptr;
    std::shared_ptr<Platform::Material> composeBlurredTextureMaterial;
    /// The first frame's: the sharp still and the blurred one mixed.
    std::shared_ptr<Platform::Material> composeStillMaterial;
    std::shared_ptr<OrvelEngine::CPostProcessBlur> defaultBlur;
    std::shared_ptr<Platform::RenderTexture> freezedRenderSource;
    Platform::LayerMask savedRenderMaskBeforeRendererFreezed = Platform::allLayers;
    Platform::RoutineHandle freezedRendererBlendIn;
    Platform::RoutineHandle freezedRendererBlendOut;
    float freezedRendererAlpha = 0;
    /// From the freeze until the still has blended out. Once the still is blurred, only the blur's result is kept.
    bool stillHeld = false;
    /// The still's texture is held but the world is not drawn into it yet; the camera's next drawing does that.
    bool stillPending = false;
    bool warmUpPending = false;
    /// In the frame that took the still, from `TakeStill` to `DrawFreezed`: the camera draws nothing, and the still
    /// goes under the blurred one. The camera's mask meanwhile.
    bool stillUnderView = false;
    Platform::LayerMask maskUnderStill = Platform::allLayers;

    static const Platform::ShaderName composeMaterialAlphaHash;
};

class CPostProcessControllerQuenta : public OrvelEngine::CPostProcessController {
public:
    static constexpr std::string_view SMALL_RENDER_TARGET = "SMALL_RENDER_TARGET";
    static constexpr std::string_view BIG_RENDER_TARGET = "BIG_RENDER_TARGET";

    void Construct(IGameModeState* gameModeState) { gameModeManager = gameModeState; }
    void Init() override;

    /// A temporary target with depth and four samples, at most 720 pixels high, in the aspect of the 3D view's size.
    static std::shared_ptr<Platform::RenderTexture> GetSmallRenderTarget();
    /// The same at the 3D view's full size.
    static std::shared_ptr<Platform::RenderTexture> GetBigRenderTarget();
    /// Lays `high` by its alpha over `low`, both stretched to the 3D view's full size, into a target that the
    /// controller keeps until the next call or its end.
    Platform::RenderTexture& ComposeRenderInput(const Platform::RenderTexture& low,
                                                const Platform::RenderTexture& high);

    void SetFreezeRenderer(bool state, bool doBlend) { freezedRenderer.SetFreezeRenderer(state, doBlend); }
    /// At the camera's next drawing, once: see `CPostProcessFreezedRenderer::WarmUp`.
    void WarmUpFreezedRenderer() { freezedRenderer.WarmUp(); }
    const CPostProcessFreezedRenderer& FreezedRenderer() const { return freezedRenderer; }
    OrvelEngine::CPlanarReflections* PlanarReflections() const { return planarReflections.Get(); }

private:
    void OnBeforeRender() override;
    void OnAfterRender() override;
    void OnDestroy() override;
    void OnGameModeChanged(EGameMode mode);

    COMPONENT(CPostProcessControllerQuenta, CPostProcessController)

    std::shared_ptr<Platform::RenderTexture> composedInputTex;
    std::shared_ptr<Platform::Material> material;
    CPostProcessFreezedRenderer freezedRenderer;
    IGameModeState* gameModeManager = nullptr;
    Platform::Ref<OrvelEngine::CPlanarReflections> planarReflections;
};

}  // namespace Brinmoor
