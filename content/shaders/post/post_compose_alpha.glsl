// A still laid over the screen at an opacity: the blurred view behind a full-screen menu, as it fades in and out.
#include "blit.glsli"
#pragma pass blend=Alpha depth=Off cull=None

uniform float _Alpha = 1.0;

#ifndef VERTEX
void main() {
    fragColor = vec4(texture(_MainTex, uv).rgb, _Alpha);
}
#endif
