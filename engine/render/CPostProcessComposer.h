/// Draws the end of a post-process chain through the compose shader, which adds what the effects handed it (bloom,
/// depth of field), onto the screen or into a render texture.
#pragma once

#include "engine/render/CPostProcessBase.h"
#include "platform/render/Material.h"

#include <set>
#include <string>
#include <vector>

namespace OrvelEngine {

/// What a composer's own render texture is like.
struct SRenderTextureDescriptor {
    int width = 256;
    int height = 256;
    int depthBits = 0;
    int samples = 1;
    FIELDS(width, height, depthBits, samples)
};

class CPostProcessComposer : public DataAsset {
public:
    /// The compose shader.
    static constexpr std::string_view shaderName = "post_compose";

    virtual void Init();
    virtual void OnDisable() { IsInitialized = false; }
    /// Null for the screen.
    virtual RenderTexture* GetTargetRt() = 0;
    virtual void DoDestroy();

    /// Draws `input` with the keywords and values of `effects`, and returns where it went.
    RenderTexture* Compose(const RenderTexture& input, std::span<const std::shared_ptr<CPostProcessBase>> effects);
    void SetTargetTextureDescriptor(SRenderTextureDescriptor value) { descriptor = value; }

    std::shared_ptr<Material> material;
    SRenderTextureDescriptor descriptor;
    /// Those that this composer switched on in the last frame.
    std::set<std::string> activatedKeywords;
    bool IsInitialized = false;

private:
    void ApplyComposeData(const SComposeData& data);

public:
    DERIVED_FIELDS(CPostProcessComposer, DataAsset, descriptor)
};

class CPostProcessComposerToBackbuffer : public CPostProcessComposer {
public:
    RenderTexture* GetTargetRt() override { return nullptr; }

private:
    DATA_ASSET(CPostProcessComposerToBackbuffer, CPostProcessComposer)
};

/// Keeps each composed frame in a texture of its own until the next one is composed.
class CPostProcessComposerToRenderTexture : public CPostProcessComposer {
public:
    static constexpr std::string_view sceneCameraKeyword = "_IS_SCENE_CAMERA";

    ~CPostProcessComposerToRenderTexture() override { ReleaseResources(); }

    void Init() override;
    RenderTexture* GetTargetRt() override;
    void ReleaseResources();

    const std::shared_ptr<RenderTexture>& RenderTarget() const { return renderTexture; }

private:
    std::shared_ptr<RenderTexture> renderTexture;

    DATA_ASSET(CPostProcessComposerToRenderTexture, CPostProcessComposer)
};

}  // namespace OrvelEngine
