/*
 * Builds the UI's one shader from the source held here, and the materials that use it. Default is
 * the shared plain material, and each effect is a copy of it with a keyword switched on and its
 * starting values set. The shader and the default material are made at first use and then kept.
 */
#include "platform/ui/UiMaterials.h"

namespace Platform::UiMaterials {
namespace {

// A fragment outside the vertex's clip rectangle is dropped first; the left and bottom edges
// belong to the rectangle, the right and top ones do not. The test uses the position before the
// model matrix, so positions and clip must be in the same space. Effects run in the order written,
// so a shine over a grey picture keeps its own colour. The grain of the dissolve depends only on
// the place, so the pattern holds still while the amount changes.
constexpr std::string_view uiShader = R"(
    #pragma pass blend=Alpha depth=Off cull=None
    #pragma keywords GREY DISSOLVE SHINE GRADIENT FILL _INVERT
    uniform sampler2D _MainTex;
    uniform float _Dissolve = 0;
    uniform vec4 _DissolveEdge = vec4(1, 0.8, 0.3, 1);
    uniform float _Shine = 0;
    uniform float _ShineWidth = 0.12;
    uniform vec4 _ShineColor = vec4(1, 1, 1, 0.7);
    uniform vec4 _GradientColor = vec4(0, 0, 0, 0.35);
    uniform float _DissolveSlider = 0;
    varying vec4 tint;
    varying vec2 uv;
    varying vec2 place;
    varying vec2 share;
    varying vec4 clip;
    varying vec2 uv1;
    #ifdef VERTEX
    void main() {
        tint = aColor;
        uv = aUv;
        place = aPosition.xy;
        share = aExtra1.xy;
        clip = aExtra0;
        uv1 = aExtra3.xy;
        gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    }
    #else
    float Noise(vec2 cell) {
        return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    }
    void main() {
        if (place.x < clip.x || place.y < clip.y || place.x >= clip.z || place.y >= clip.w)
            discard;
    #ifdef FILL
    #ifdef _INVERT
        if (share.y > _DissolveSlider)
            discard;
    #else
        if (share.y < 1.0 - _DissolveSlider)
            discard;
    #endif
    #endif
        vec4 color = texture(_MainTex, uv) * tint;
    #ifdef GREY
        color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    #endif
    #ifdef DISSOLVE
        float grain = mix(Noise(floor(place / 6.0)), Noise(floor(place / 19.0)), 0.5);
        if (grain < _Dissolve * 1.02)
            discard;
        color.rgb = mix(color.rgb, _DissolveEdge.rgb, _DissolveEdge.a * step(grain, _Dissolve * 1.02 + 0.06) *
                        step(0.001, _Dissolve));
    #endif
    #ifdef SHINE
        float band = (share.x + share.y) * 0.5 - (_Shine * (1.0 + 2.0 * _ShineWidth) - _ShineWidth);
        color.rgb += _ShineColor.rgb * _ShineColor.a * (1.0 - smoothstep(0.0, _ShineWidth, abs(band))) * color.a;
    #endif
    #ifdef GRADIENT
        color.rgb = mix(color.rgb, _GradientColor.rgb, _GradientColor.a * (1.0 - clamp(uv1.y, 0.0, 1.0)));
    #endif
        fragColor = color;
    }
    #endif)";

std::shared_ptr<Material> WithKeyword(ShaderName keyword) {
    std::shared_ptr<Material> material = Default().Copy();
    material->SetKeyword(keyword, true);
    return material;
}

}  // namespace

const Shader& UiShader() {
    static const Shader shader(uiShader);
    return shader;
}

const Material& Default() {
    // The shader is a static that must not be deleted through this pointer, hence the deleter that
    // does nothing. It is finished before the material, and so is destroyed after it.
    static const Material material(std::shared_ptr<const Shader>(&UiShader(), [](const Shader*) {}));
    return material;
}

// The tint is applied before the grey, so a coloured tint loses its colour as well. The three
// weights add up to 1, which keeps white white.
std::shared_ptr<Material> Grey() {
    return WithKeyword("GREY");
}

// At 0 nothing is dropped and the edge is switched off. At 1 the threshold is 1.02, above any
// grain, so nothing is left.
std::shared_ptr<Material> Dissolve(float amount) {
    std::shared_ptr<Material> material = WithKeyword("DISSOLVE");
    material->SetFloat("_Dissolve", amount);
    return material;
}

// With 0.25, the bottom quarter shows when `fromBottom` is set; otherwise the part from 0.75 up to
// the top does.
std::shared_ptr<Material> Fill(float amount, bool fromBottom) {
    std::shared_ptr<Material> material = WithKeyword("FILL");
    material->SetKeyword("_INVERT", fromBottom);
    material->SetFloat("_DissolveSlider", amount);
    return material;
}

// The band starts and ends outside the picture: with the default width of 0.12 its centre runs
// from -0.12 at 0 to 1.12 at 1, so neither end shows any light.
std::shared_ptr<Material> Shine(float position) {
    std::shared_ptr<Material> material = WithKeyword("SHINE");
    material->SetFloat("_Shine", position);
    return material;
}

// The alpha of `bottom` is the strength. Where nothing writes `uv1`, it is 0 and the whole picture
// gets the colour at full strength, not just the bottom.
std::shared_ptr<Material> Gradient(Color bottom) {
    std::shared_ptr<Material> material = WithKeyword("GRADIENT");
    material->SetColor("_GradientColor", bottom);
    return material;
}

}  // namespace Platform::UiMaterials
