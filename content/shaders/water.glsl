// Level water with drifting ripples, paler shallows, and foam that laps at the shore.
#include "lighting.glsli"

uniform vec3 _DeepColor = #3596C8;
uniform vec3 _ShallowColor = #6FD3DE;
uniform vec3 _FoamColor = #F2FBFA;
uniform sampler2D _Shore;  // its alpha is 0 on the shore line and 1 in open water
uniform float _RippleSize = 6;
uniform float _Speed = 0.12;

varying vec4 waves;  // where four trains of waves stand, in wavelengths
varying vec3 shore;  // the place in `_Shore`, and how far the foam has run out
varying vec3 shaded;
varying vec3 sunlit;

#ifdef VERTEX
void main() {
    const vec3 up = vec3(0.0, 1.0, 0.0);
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    vec2 place = world.xz / _RippleSize;
    waves = place.x * vec4(1.1, -0.23, 0.41, 0.13) + place.y * vec4(1.7, 0.61, -0.17, -0.21) +
            fract(uTime * _Speed * vec4(1.0, 0.7, -0.5, 0.35));
    shore = vec3(aUv, 0.04 * sin(uTime * _Speed * 10.0));
    shaded = aColor.rgb * AmbientOn(up);
    sunlit = aColor.rgb * SunOn(up);
    SetShadow(world, up);
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
// Close to a sine with a period of 1, and far cheaper without a graphics card.
vec4 Wave(vec4 phase) {
    vec4 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    vec4 swell = Wave(waves);
    float ripple = dot(Wave(waves + swell.zwyz * 0.22), vec4(0.42, 0.26, 0.18, 0.14));
    float shallow = 1.0 - texture(_Shore, shore.xy).a;
    vec3 color = mix(_DeepColor, _ShallowColor, 0.9 * shallow * shallow + 0.07 * ripple + 0.07);
    color = mix(color, _FoamColor, 0.16 * smoothstep(0.6, 0.8, ripple));

    float nearness = shallow + shore.z + 0.035 * ripple;
    float outerLine = 1.0 - smoothstep(0.015, 0.035, abs(nearness - 0.68));
    color = mix(color, _FoamColor, smoothstep(0.84, 0.87, nearness) * 0.9 + outerLine * 0.3);
    fragColor = vec4(WithFog(color * (shaded + sunlit * Sunshine())), 1.0);
}
#endif
