// Markers, lamps and skies: vertex colours and a texture, as they are.
#include "fog.glsli"
#pragma keywords _NO_FOG

uniform vec4 _Color = #FFFFFF;
uniform sampler2D _MainTex;

varying vec4 paint;
varying vec2 uv;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    paint = aColor * _Color;
    uv = aUv;
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    fragColor = texture(_MainTex, uv) * paint;
#ifndef _NO_FOG
    fragColor.rgb = WithFog(fragColor.rgb);
#endif
}
#endif
