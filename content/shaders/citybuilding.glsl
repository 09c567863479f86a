// The city's buildings. Their one material draws them as the lit models they are; the builder's construction material
// draws a held building with light stripes running up it (`_SCROLL`), bends it against the way it is dragged
// (`_ObjectMovement`, scaled by `_ObjectMovementIntensity`, more the higher a vertex stands) and greys out what cannot
// be used (`_DESATURATE`, by `_DesaturationAmount`).
#include "lighting.glsli"
#pragma keywords _SCROLL _DESATURATE

uniform vec4 _Color = #FFFFFF;
uniform vec4 _ObjectMovement = #00000000;
uniform float _ObjectMovementIntensity = 0;
uniform float _DesaturationAmount = 0;
uniform vec4 _ScrollColor = #9CCBEA;
uniform float _ScrollSpeed = 1.2;
uniform float _ScrollWidth = 0.35;

varying vec4 shaded;
varying vec3 sunlit;
varying float rise;

#ifdef VERTEX
void main() {
    // A held building leans back from where it goes, its foot staying put, so its top trails the pointer.
    float height = max(aPosition.y, 0.0);
    vec3 bent = vec3(-_ObjectMovement.x, 0.0, -_ObjectMovement.z) * _ObjectMovementIntensity * height * height;
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz + bent;
    vec3 normal = WorldNormal();
    vec4 paint = aColor * _Color;
    shaded = vec4(paint.rgb * AmbientOn(normal), paint.a);
    sunlit = paint.rgb * SunOn(normal);
    rise = aPosition.y;
    SetShadow(world, normal);
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    vec3 color = shaded.rgb + sunlit * Sunshine();
#ifdef _DESATURATE
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(color, vec3(grey) * 0.9 + 0.08, _DesaturationAmount);
#endif
#ifdef _SCROLL
    float band = fract(rise * 1.5 - uTime * _ScrollSpeed);
    float stripe = smoothstep(0.0, 0.08, band) * (1.0 - smoothstep(_ScrollWidth - 0.08, _ScrollWidth, band));
    color = mix(color, _ScrollColor.rgb, 0.35 + 0.3 * stripe);
#endif
    fragColor = vec4(WithFog(color), shaded.a);
}
#endif
