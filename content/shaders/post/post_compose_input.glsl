// The render input put together from two layers: the world drawn at a low resolution, and over it, by its own alpha,
// what was drawn at the screen's full resolution.
#include "blit.glsli"
#pragma pass depth=Off cull=None

uniform sampler2D _LowResTex;
uniform sampler2D _HighResTex;

#ifndef VERTEX
void main() {
    vec4 high = texture(_HighResTex, uv);
    fragColor = vec4(mix(texture(_LowResTex, uv).rgb, high.rgb, high.a), 1.0);
}
#endif
