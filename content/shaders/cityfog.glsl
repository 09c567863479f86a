// The fog over the city's plain: pale, softly lit puffs that heave a little. `_RevealIntensity` melts it: at 0 it
// stands whole, and as it rises to 1 the fog lifts and thins in patches until nothing is left.
#include "lighting.glsli"

uniform vec4 _Color = #FFFFFF;
uniform float _RevealIntensity = 0;
uniform float _Heave = 0.5;
uniform vec4 _Belly = #C9D5E3;

varying vec4 shaded;
varying float grain;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = WorldNormal();
    // A patch's own threshold, fixed to the place so that the fog melts in the same patches every time.
    grain = fract(sin(dot(floor(world.xz * 0.35), vec2(12.9898, 78.233))) * 43758.547);
    world.y += sin(uTime * _Heave + world.x * 0.21 + world.z * 0.17) * 0.3 + _RevealIntensity * 6.0;
    // Lit like a cloud: white tops, bluer bellies and only a hint of the faces, so that it reads as soft.
    float up = clamp((world.y - 0.5) / 7.0, 0.0, 1.0);
    vec3 tint = mix(_Belly.rgb, vec3(1.0), up) * (0.9 + 0.12 * max(dot(normal, uToSun), 0.0));
    vec4 paint = aColor * _Color;
    shaded = vec4(paint.rgb * tint, paint.a);
    SetFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    float left = clamp((grain - _RevealIntensity * 1.3 + 0.3) * 3.0, 0.0, 1.0) * (1.0 - _RevealIntensity * _RevealIntensity);
    fragColor = vec4(WithFog(shaded.rgb), shaded.a * left);
}
#endif
