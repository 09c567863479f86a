/*
 * Forwards to the platform's texture pool, packing the separate arguments into its descriptor.
 */
#include "engine/render/CRenderTexture.h"

namespace OrvelEngine {

std::shared_ptr<RenderTexture> CRenderTexture::GetTemporary(int width, int height, int depthBits, int antiAliasing,
                                                            std::string_view) {
    // Only whether there is depth gets through, not the bit count: 16 and 24 ask for the same
    // texture.
    return RenderTexture::GetTemporary({.size = {width, height}, .depth = depthBits > 0, .samples = antiAliasing});
}

void CRenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture>& texture) {
    RenderTexture::ReleaseTemporary(texture);
}

void CRenderTexture::FreeTemporary(std::shared_ptr<RenderTexture>& texture) {
    RenderTexture::FreeTemporary(texture);
}

}  // namespace OrvelEngine
