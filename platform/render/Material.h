/// A shader with values and keywords for it. A loaded one is shared by all its users: `Copy` it to change only yours.
#pragma once

#include "platform/base/Serial.h"
#include "platform/render/Shader.h"

#include <optional>

namespace Platform {

class Material : public Asset, public ShaderValues {
public:
    static constexpr std::string_view kind = "material";

    /// From `{shader: lit, values: {_Color: "#FF8800", _MainTex: bricks}, keywords: [...], blend: Alpha, order: 1}`.
    static std::shared_ptr<Material> Load(std::string_view name, const Value& stored, AssetSource& assets);
    /// From the stage's assets. Throws when there is none.
    static std::shared_ptr<Material> Require(std::string_view name);
    /// Vertex colour times `_MainTex` times `_Color`; unlit, two-sided, alpha-blended. It needs no content.
    static const std::shared_ptr<const Material>& Plain();

    /// It starts with no values of its own, so the shader's defaults hold.
    explicit Material(std::shared_ptr<const Shader> shader);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    const Shader& GetShader() const { return *shader; }
    /// The shader's pass with this material's `blend`. What is blended does not write depth.
    ShaderPass Pass(int index = 0) const;
    bool IsTransparent() const { return Pass().blend != Blend::Opaque; }
    /// No other material has the same, a copy included; draws are grouped in its order.
    uint64_t Number() const { return serial.Number(); }

    /// Replaces the shader's.
    std::optional<Blend> blend;
    /// Among the opaque materials, and among the transparent ones, a higher order is drawn later.
    int order = 0;

private:
    std::shared_ptr<const Shader> shader;
    Serial serial;
};

}  // namespace Platform
