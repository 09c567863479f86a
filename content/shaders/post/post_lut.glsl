// The table colour grade. The table is a strip of n squares of n by n texels: blue picks the square, red runs to the
// right within it and green up. Between two squares the result is mixed.
#include "blit.glsli"
#pragma pass depth=Off cull=None

uniform sampler2D _LUT;

#ifndef VERTEX
vec3 Lookup(vec3 color) {
    float n = float(textureSize(_LUT, 0).y);
    float square = clamp(color.b, 0.0, 1.0) * (n - 1.0);
    float low = floor(square);
    float high = min(low + 1.0, n - 1.0);
    vec2 within = clamp(color.rg, 0.0, 1.0) * (n - 1.0) + 0.5;
    vec2 texel = 1.0 / vec2(n * n, n);
    vec3 below = texture(_LUT, (vec2(low * n, 0.0) + within) * texel).rgb;
    vec3 above = texture(_LUT, (vec2(high * n, 0.0) + within) * texel).rgb;
    return mix(below, above, square - low);
}

void main() {
    vec4 color = texture(_MainTex, uv);
    fragColor = vec4(Lookup(color.rgb), color.a);
}
#endif
