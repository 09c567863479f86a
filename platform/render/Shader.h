/// A GLSL ES 3.00 program with both stages in one text. It is compiled at first use, once for each pass and set of
/// keywords.
///
///     #pragma pass blend=Alpha depth=Test cull=None   // one line a pass; the code sees PASS as 0, 1, ...
///     #pragma keywords GREY
///     uniform vec4 _Color = vec4(1, 1, 1, 1);         // holds unless something else sets it
///     uniform sampler2D _MainTex;                     // white unless something sets it
///     varying vec2 uv;
///     #ifdef VERTEX
///     void main() { uv = aUv; gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
///     #else
///     void main() { fragColor = texture(_MainTex, uv) * _Color; }
///     #endif
///
/// Declared for every shader: the attributes of Geometry.h, `aModel` (object to world), `aTint` (the renderer's
/// `tint`, clear elsewhere), `fragColor`, `uViewProjection`, `uCameraPosition`, `uCameraForward`, `uViewSize` (pixels)
/// and `uTime` (scaled seconds).
#pragma once

#include "platform/base/Enum.h"
#include "platform/render/ShaderValues.h"
#include "platform/scene/Asset.h"

#include <span>

namespace Platform {

/// `Alpha` and `Additive` weigh the colour by its alpha; for `Premultiplied` the shader has done so.
ENUM(Blend, Opaque = 0, Alpha = 1, Premultiplied = 2, Additive = 3, Multiply = 4);
/// `Write` also tests.
ENUM(DepthMode, Off = 0, Test = 1, Write = 2);
ENUM(Cull, None = 0, Back = 1);

struct ShaderPass {
    Blend blend = Blend::Opaque;
    DepthMode depth = DepthMode::Write;
    Cull cull = Cull::Back;
};

class GlProgram;

class Shader : public Asset {
public:
    static constexpr std::string_view kind = "shader";

    /// It is stored as its text, with all includes in place.
    static std::shared_ptr<Shader> Load(std::string_view name, const Value& stored, AssetSource& assets);
    /// From the stage's assets. Throws when there is none.
    static std::shared_ptr<Shader> Require(std::string_view name);

    /// Throws `DataError`, with the line as its origin, for a pragma or a default value that it cannot read.
    explicit Shader(std::string_view source);
    ~Shader() override;

    /// At least one.
    const std::vector<ShaderPass>& Passes() const { return passes; }
    const std::vector<ShaderName>& Keywords() const { return keywords; }
    const ShaderValues& Defaults() const { return defaults; }
    bool HasUniform(ShaderName uniform) const;

    /// Compiles each pass without keywords and with each one, and returns the compiler's first complaint, or nothing.
    /// Needs a GL context.
    std::string Check() const;

private:
    friend class GlProgram;

    void ReadLine(std::string_view line);
    void ReadPass(std::span<const std::string_view> settings);
    void ReadUniform(std::string_view line);

    std::string code;
    std::vector<ShaderPass> passes;
    std::vector<ShaderName> keywords;
    std::vector<ShaderName> uniforms;
    ShaderValues defaults;
    mutable std::vector<std::unique_ptr<GlProgram>> programs;
};

}  // namespace Platform
