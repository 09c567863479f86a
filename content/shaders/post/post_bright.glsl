// The bright pass of the bloom: what lies above the threshold, with a soft knee below it when asked for.
#include "blit.glsli"
#pragma pass depth=Off cull=None
#pragma keywords _USE_SOFT_KNEE

// Threshold, threshold - knee, 2 knee, 0.25 / knee.
uniform vec4 _Filter = vec4(0.8, 0.6, 0.4, 0.625);

#ifndef VERTEX
void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    float brightness = max(color.r, max(color.g, color.b));
#ifdef _USE_SOFT_KNEE
    float soft = clamp(brightness - _Filter.y, 0.0, _Filter.z);
    soft = soft * soft * _Filter.w;
    float share = max(soft, brightness - _Filter.x) / max(brightness, 0.00001);
#else
    float share = step(_Filter.x, brightness);
#endif
    fragColor = vec4(color * share, 1.0);
}
#endif
