// A dual-filter blur: pass 0 halves the picture, pass 1 doubles it again, each reading a ring of samples that lies
// `_PixelOffset` half-texels out.
#include "blit.glsli"
#pragma pass depth=Off cull=None
#pragma pass depth=Off cull=None
#pragma keywords _BLUR_ALPHA

uniform float _PixelOffset = 1.0;

#ifndef VERTEX
vec4 At(vec2 offset) {
    return texture(_MainTex, uv + offset);
}

void main() {
    vec2 h = _PixelOffset * 0.5 / vec2(textureSize(_MainTex, 0));
#if PASS == 0
    vec4 sum = At(vec2(0.0)) * 4.0 + At(-h) + At(h) + At(vec2(h.x, -h.y)) + At(vec2(-h.x, h.y));
    vec4 color = sum / 8.0;
#else
    vec4 sum = At(vec2(-2.0 * h.x, 0.0)) + At(vec2(2.0 * h.x, 0.0)) + At(vec2(0.0, -2.0 * h.y)) +
               At(vec2(0.0, 2.0 * h.y)) + (At(h) + At(-h) + At(vec2(h.x, -h.y)) + At(vec2(-h.x, h.y))) * 2.0;
    vec4 color = sum / 12.0;
#endif
#ifndef _BLUR_ALPHA
    color.a = 1.0;
#endif
    fragColor = color;
}
#endif
