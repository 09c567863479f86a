// A model that comes apart or forms: lit as `lit`, and eaten away in grains as `_DissolveSlider` goes from 0 (whole)
// to 1 (gone), with a glowing rim at the front of the dissolve. `_SlideTextureIntensity` lays bright bands that slide
// up the model, strongest at 2; at 0 nothing shows of it. The grains are fixed to the model, so it melts the same way
// each time and wherever it stands.
#include "lighting.glsli"

uniform vec4 _Color = #FFFFFF;
uniform float _DissolveSlider = 0;
uniform float _SlideTextureIntensity = 0;
uniform vec4 _GlowColor = #FFC24A;

varying vec4 shaded;
varying vec3 sunlit;
varying vec3 grainPlace;
varying float height;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = WorldNormal();
    // Tinted as by `lit`.
    float tinted = step(abs(aColor.a - 254.0 / 255.0), 0.5 / 255.0) * aTint.a;
    vec4 paint = vec4(mix(aColor.rgb, aTint.rgb, tinted), mix(aColor.a, 1.0, tinted)) * _Color;
    shaded = vec4(paint.rgb * AmbientOn(normal), paint.a);
    sunlit = paint.rgb * SunOn(normal);
    grainPlace = aPosition * 2.2;
    height = world.y;
    SetShadow(world, normal);
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
float Hash(vec3 cell) {
    return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.547);
}

// Smooth value noise from 0 to 1.
float Grain(vec3 place) {
    vec3 cell = floor(place);
    vec3 f = fract(place);
    f = f * f * (3.0 - 2.0 * f);
    float a = mix(Hash(cell), Hash(cell + vec3(1.0, 0.0, 0.0)), f.x);
    float b = mix(Hash(cell + vec3(0.0, 1.0, 0.0)), Hash(cell + vec3(1.0, 1.0, 0.0)), f.x);
    float c = mix(Hash(cell + vec3(0.0, 0.0, 1.0)), Hash(cell + vec3(1.0, 0.0, 1.0)), f.x);
    float d = mix(Hash(cell + vec3(0.0, 1.0, 1.0)), Hash(cell + vec3(1.0, 1.0, 1.0)), f.x);
    return mix(mix(a, b, f.y), mix(c, d, f.y), f.z);
}

void main() {
    float slider = clamp(_DissolveSlider, 0.0, 1.0);
    float grain = Grain(grainPlace) * 0.8 + Grain(grainPlace * 3.1) * 0.2;
    // Scaled a little past the ends, so that 0 leaves every grain and 1 takes every one.
    float left = grain - (slider * 1.12 - 0.06);
    if (left < 0.0)
        discard;
    vec3 color = shaded.rgb + sunlit * Sunshine();
    float rim = slider > 0.0 ? 1.0 - smoothstep(0.0, 0.07, left) : 0.0;
    float band = smoothstep(0.55, 1.0, sin(height * 5.0 - uTime * 6.0) * 0.5 + 0.5);
    float slide = clamp(_SlideTextureIntensity, 0.0, 2.0) * 0.5;
    color = mix(color, _GlowColor.rgb * 1.4, clamp(rim + band * slide * 0.85 + slide * 0.15, 0.0, 1.0));
    fragColor = vec4(WithFog(color), shaded.a);
}
#endif
