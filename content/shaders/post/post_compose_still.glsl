// The first frame of a freeze: the sharp still, which stands for the view under it there, with the blurred one over
// it at an opacity. Mixed in one pass, rather than laid down one after the other.
#include "blit.glsli"
#pragma pass depth=Off cull=None

uniform float _Alpha = 0.0;
uniform sampler2D _StillTex;

#ifndef VERTEX
void main() {
    fragColor = vec4(mix(texture(_StillTex, uv).rgb, texture(_MainTex, uv).rgb, _Alpha), 1.0);
}
#endif
