/// Temporary render textures in the default colour format, from the stage's pool.
#pragma once

#include "engine/Namespace.h"
#include "platform/render/RenderTexture.h"

#include <string_view>

namespace OrvelEngine {

class CRenderTexture {
public:
    /// With `depthBits` above 0 it has a depth buffer. The name only helps the reader of the call.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0, int antiAliasing = 1,
                                                       std::string_view name = {});
    /// Gives it back and empties the pointer; null is ignored.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture>& texture);
    /// The same, for one that is seldom needed: the pool frees it at once rather than keeping it.
    static void FreeTemporary(std::shared_ptr<RenderTexture>& texture);
};

}  // namespace OrvelEngine
