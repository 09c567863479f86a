// The liquid in the chemical plant's tube. `_DissolveSlider` is how full the tube is, from 0 to 1. With _INVERT the
// liquid rises from the bottom as the tube fills; without it the liquid is drawn off from the bottom as it empties, so
// that what is left sits at the top of the tube.
//
// Vertices are those of the UI: `aExtra0` is the rectangle outside which nothing shows, and `aExtra1` the place in the
// graphic's own rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
#pragma pass blend=Alpha depth=Off cull=None
#pragma keywords _INVERT

uniform sampler2D _MainTex;
uniform float _DissolveSlider = 0.0;

varying vec4 tint;
varying vec2 uv;
varying vec2 place;
varying vec2 share;
varying vec4 clip;

#ifdef VERTEX
void main() {
    tint = aColor;
    uv = aUv;
    place = aPosition.xy;
    share = aExtra1.xy;
    clip = aExtra0;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
#else
void main() {
    if (place.x < clip.x || place.y < clip.y || place.x >= clip.z || place.y >= clip.w)
        discard;
#ifdef _INVERT
    if (share.y > _DissolveSlider)
        discard;
#else
    if (share.y < 1.0 - _DissolveSlider)
        discard;
#endif
    fragColor = texture(_MainTex, uv) * tint;
}
#endif
