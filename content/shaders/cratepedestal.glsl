// The crate opening's pedestals: lit vertex colours under the rarity's tint, and a glow of that tint whose strength
// rises as the pedestal comes to the front.
#include "lighting.glsli"

uniform vec4 _Color = #FFFFFF;
uniform vec4 _EmissiveTint = #FFFFFF;
uniform float _EmissiveIntensity = 0.6;

varying vec4 shaded;
varying vec3 sunlit;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = WorldNormal();
    // Faces marked with alpha 254 take the tint; the rest keeps its own colour.
    float tinted = step(abs(aColor.a - 254.0 / 255.0), 0.5 / 255.0);
    vec3 paint = mix(aColor.rgb, aColor.rgb * _EmissiveTint.rgb, tinted) * _Color.rgb;
    vec3 glow = _EmissiveTint.rgb * max(_EmissiveIntensity - 0.55, 0.0) * mix(0.25, 1.2, tinted);
    shaded = vec4(paint * AmbientOn(normal) + glow, 1.0);
    sunlit = paint * SunOn(normal);
    SetShadow(world, normal);
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    fragColor = vec4(WithFog(shaded.rgb + sunlit * Sunshine()), shaded.a);
}
#endif
