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
    vec4 paint = aColor * _Color;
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
