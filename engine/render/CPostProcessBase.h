/// One effect of a post-process stack: it works on the frame between the camera's render and the compose, and may
/// hand the compose shader a keyword and values.
#pragma once

#include "engine/Namespace.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShaderValues.h"
#include "platform/scene/Asset.h"

#include <optional>
#include <span>

namespace OrvelEngine {

class CPostProcessStack;

/// A value that an effect gives the compose material: the first payload that is set counts.
struct SComposeData {
    SComposeData() = default;
    SComposeData(ShaderName id, float value) : propertyHash(id), floatVal(value) {}
    SComposeData(ShaderName id, std::shared_ptr<RenderTexture> texture)
        : propertyHash(id), renderTexture(std::move(texture)) {}
    SComposeData(ShaderName id, std::shared_ptr<const Texture> texture)
        : propertyHash(id), texture2D(std::move(texture)) {}

    ShaderName propertyHash;
    std::shared_ptr<RenderTexture> renderTexture;
    std::shared_ptr<const Texture> texture2D;
    std::optional<float> floatVal;
};

class CPostProcessBase : public DataAsset {
public:
    using InputTexture = std::shared_ptr<RenderTexture>;

    bool IsEnabled() const { return isEnabled; }

    /// Empty for an effect that the compose shader does not know.
    virtual std::string_view ComposeKeyword() const { return {}; }
    virtual std::span<const SComposeData> ComposeData() const { return {}; }
    /// Whether the compose shader should take this effect's keyword this frame. An enabled effect that produced
    /// nothing to compose says no, so that the shader reads no stale values.
    virtual bool IsComposed() const { return isEnabled; }
    /// When its stack is left for another. Textures that it still holds go back.
    virtual void DoCleanup() {}
    /// When the asset is unloaded: the next stack that holds it initialises it again.
    virtual void OnDisable() { IsInitialized = false; }
    /// Frees its materials.
    virtual void DoDestroy() {}
    virtual void Init(CPostProcessStack* owner);
    /// After the frame has been composed: the textures of the frame go back.
    virtual void OnAfterRenderCompleted() {}
    /// Works on `inputTexture`. Sets `newInputTexture` to a texture that replaces it in the chain, or leaves it null.
    virtual void Apply(const InputTexture& inputTexture, InputTexture& newInputTexture) = 0;

    bool isEnabled = true;
    bool IsInitialized = false;

protected:
    CPostProcessStack* stack = nullptr;

public:
    DERIVED_FIELDS(CPostProcessBase, DataAsset, isEnabled)
};

}  // namespace OrvelEngine
