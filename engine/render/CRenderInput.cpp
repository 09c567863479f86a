#include "engine/render/CRenderInput.h"

#include "engine/render/CRenderQuality.h"
#include "engine/render/CRenderTexture.h"
#include "platform/input/Screen.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {

DEFINE_ASSET(CRenderInput)
DEFINE_ASSET(CRenderInputQuenta)

std::shared_ptr<RenderTexture> CRenderInputBase::GetRenderInput() const {
    const SRenderImageConfig config = GetConfig();
    std::shared_ptr<RenderTexture> input =
        CRenderTexture::GetTemporary(config.width, config.height, config.depth, config.aaSteps);
    input->sampling.filter = config.filterMode;
    return input;
}

SRenderImageConfig CRenderInput::GetConfig() const {
    const Int2 screen = Screen::Current().Size();
    return {.aaSteps = 4, .width = screen.x / 5, .height = screen.y / 5, .depth = 16, .name = "Input"};
}

SRenderImageConfig CRenderInputQuenta::GetConfig() const {
    const Int2 size = CRenderQuality::Current().RawScreenSize();
    return {.aaSteps = 4, .width = size.x, .height = size.y, .depth = 24, .name = "Input"};
}

}  // namespace OrvelEngine
