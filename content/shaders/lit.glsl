// Models and ground: vertex colours under the sun and the sky, with shadows and fog.
#include "lighting.glsli"

uniform vec4 _Color = #FFFFFF;
uniform vec3 _Emission = #000000;
// An ambient vehicle's own paint, for the faces that its model marks as tinted (alpha 254); clear leaves them as drawn.
uniform vec4 _TrafficColor = #00000000;

varying vec4 shaded;
varying vec3 sunlit;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = WorldNormal();
    float tinted = step(abs(aColor.a - 254.0 / 255.0), 0.5 / 255.0) * _TrafficColor.a;
    vec4 paint = vec4(mix(aColor.rgb, _TrafficColor.rgb, tinted), mix(aColor.a, 1.0, tinted)) * _Color;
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
