// Models and ground: vertex colours under the sun and the sky, with shadows and fog.
#include "lighting.glsli"

uniform vec4 _Color = #FFFFFF;
uniform vec3 _Emission = #000000;

varying vec4 shaded;
varying vec3 sunlit;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = WorldNormal();
    // The faces that the model marks as tinted (alpha 254) take the renderer's tint, an ambient vehicle's own paint; a
    // clear tint leaves them as drawn.
    float tinted = step(abs(aColor.a - 254.0 / 255.0), 0.5 / 255.0) * aTint.a;
    vec4 paint = vec4(mix(aColor.rgb, aTint.rgb, tinted), mix(aColor.a, 1.0, tinted)) * _Color;
    shaded = vec4(paint.rgb * AmbientOn(normal) + _Emission, paint.a);
    sunlit = paint.rgb * SunOn(normal);
    SetShadow(world, normal);
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    fragColor = vec4(WithFog(shaded.rgb + sunlit * Sunshine()), shaded.a);
}
#endif
