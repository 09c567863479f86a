/// What the camera of a post-process stack renders into: a fresh temporary texture every frame, of a size that each
/// kind of render input decides.
#pragma once

#include "engine/Namespace.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Asset.h"

#include <optional>
#include <string>

namespace OrvelEngine {

struct SRenderImageConfig {
    int aaSteps = 1;
    int width = 1;
    int height = 1;
    /// Bits of the depth buffer; 0 for none.
    int depth = 0;
    TextureFilter filterMode = TextureFilter::Linear;
    std::string name;
};

class CRenderInputBase : public DataAsset {
public:
    virtual SRenderImageConfig GetConfig() const = 0;
    /// Give it back with `CRenderTexture::ReleaseTemporary`. With a size, one of that size but otherwise alike.
    std::shared_ptr<RenderTexture> GetRenderInput(std::optional<Int2> size = std::nullopt) const;

    DERIVED_FIELDS(CRenderInputBase, DataAsset)
};

/// A fifth of the screen on each side.
class CRenderInput : public CRenderInputBase {
public:
    SRenderImageConfig GetConfig() const override;

private:
    DATA_ASSET(CRenderInput, CRenderInputBase)
};

/// The raw screen size of the current quality.
class CRenderInputQuenta : public CRenderInputBase {
public:
    SRenderImageConfig GetConfig() const override;

private:
    DATA_ASSET(CRenderInputQuenta, CRenderInputBase)
};

}  // namespace OrvelEngine
