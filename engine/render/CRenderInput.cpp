/*
 * Makes the texture that a camera renders into: each kind supplies a configuration, and the shared
 * base turns it into a temporary texture.
 */
#include "engine/render/CRenderInput.h"

#include "engine/render/CRenderQuality.h"
#include "engine/render/CRenderTexture.h"
#include "platform/input/Screen.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {

DEFINE_ASSET(CRenderInput)
DEFINE_ASSET(CRenderInputQuenta)

std::shared_ptr<RenderTexture> CRenderInputBase::GetRenderInput(std::optional<Int2> size) const {
    const SRenderImageConfig config = GetConfig();
    // A given size replaces both sides; depth, samples and filter still come from the
    // configuration.
    const Int2 made = size.value_or(Int2(config.width, config.height));
    std::shared_ptr<RenderTexture> input = CRenderTexture::GetTemporary(made.x, made.y, config.depth, config.aaSteps);
    // Set on every request, as a pooled texture may carry an earlier user's filter.
    input->sampling.filter = config.filterMode;
    return input;
}

SRenderImageConfig CRenderInput::GetConfig() const {
    const Int2 screen = Screen::Current().Size();
    // Integer division drops the remainder: 1366 x 768 gives 273 x 153.
    return {.aaSteps = 4, .width = screen.x / 5, .height = screen.y / 5, .depth = 16, .name = "Input"};
}

SRenderImageConfig CRenderInputQuenta::GetConfig() const {
    const Int2 size = CRenderQuality::Current().RawScreenSize();
    return {.aaSteps = 4, .width = size.x, .height = size.y, .depth = 24, .name = "Input"};
}

}  // namespace OrvelEngine
