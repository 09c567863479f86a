// A floor that mirrors what stands on it, where a planar reflection has been drawn this frame.
#include "fog.glsli"
#pragma keywords _PLANAR_REFLECTIONS

uniform vec4 _Color = #FFFFFF;
// How much of the mirror image shows.
uniform float _Reflectivity = 0.5;
uniform sampler2D _PlanarReflectionTexture;

varying vec4 paint;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    paint = aColor * _Color;
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    vec3 color = paint.rgb;
#ifdef _PLANAR_REFLECTIONS
    // The mirror camera stands where the view's camera does, so the same place on screen shows the reflection.
    color = mix(color, texture(_PlanarReflectionTexture, gl_FragCoord.xy / uViewSize.xy).rgb, _Reflectivity);
#endif
    fragColor = vec4(WithFog(color), paint.a);
}
#endif
