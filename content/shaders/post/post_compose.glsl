// The end of the post-process chain: the frame, with the depth of field blended in and the bloom added on top.
#include "blit.glsli"
#pragma pass depth=Off cull=None
#pragma keywords _BLOOM_ENABLED _DOF_ENABLED _IS_SCENE_CAMERA

uniform sampler2D _BloomTex;
uniform float _BloomIntensity = 1.0;
// How much of the blurred frame shows, in red: 0 sharp, 1 blurred.
uniform sampler2D _DoFMask;
uniform sampler2D _DoFBlur;

#ifndef VERTEX
void main() {
    vec4 color = texture(_MainTex, uv);
#ifdef _DOF_ENABLED
    // The band blur holds the bottom and the top fifth of the frame, each stretched over a quarter of its height.
    vec2 band = vec2(uv.x, uv.y < 0.5 ? uv.y * 1.25 : 1.0 - (1.0 - uv.y) * 1.25);
    color.rgb = mix(color.rgb, texture(_DoFBlur, band).rgb, texture(_DoFMask, uv).r);
#endif
#ifdef _BLOOM_ENABLED
    color.rgb += texture(_BloomTex, uv).rgb * _BloomIntensity;
#endif
#ifndef _IS_SCENE_CAMERA
    // The screen shows no alpha; a scene camera's texture keeps it for the UI that shows it.
    color.a = 1.0;
#endif
    fragColor = color;
}
#endif
