// The halo around the pedestal in front: vertex colours and alpha in the rarity's glow colour, faded by `_TintMul`.
#include "fog.glsli"

uniform vec4 _TintColor = #FFFFFF;
uniform float _TintMul = 0.0;

varying vec4 paint;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    paint = vec4(aColor.rgb * _TintColor.rgb, aColor.a * _TintMul);
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    fragColor = paint;
}
#endif
