// Text: glyphs drawn from distance fields, with an outline. The edge is smoothed over one screen pixel, whatever the
// scale. With _BITMAP the texture holds colour glyphs, such as emoji, which are drawn as they are.
//
// Vertices are those of the UI: `aExtra0` is the rectangle outside which nothing shows, in the space of `aPosition`,
// and `aExtra2.x` how far a thickened glyph's edge moves out, in the field's units.
//
// Pass 0 draws each glyph with its outline. Where outlines are wide enough to reach the next glyph, draw pass 1 (the
// outlines) for a whole text and then pass 2 (the glyphs), so that no outline covers a neighbour.
#pragma pass blend=Alpha depth=Off cull=None
#pragma pass blend=Alpha depth=Off cull=None
#pragma pass blend=Alpha depth=Off cull=None
#pragma keywords _BITMAP

uniform vec4 _Color = #FFFFFF;
uniform sampler2D _MainTex;
// In the field's units: 0.5 is as far out as the field reaches.
uniform float _OutlineWidth = 0.0;
uniform vec4 _OutlineColor = #000000;

varying vec4 paint;
varying vec2 uv;
varying vec2 place;
varying vec4 clip;
varying float edge;  // the field's value at the glyph's edge: 0.5, less for a thickened glyph

#ifdef VERTEX
void main() {
    paint = aColor * _Color;
    uv = aUv;
    place = aPosition.xy;
    clip = aExtra0;
    edge = 0.5 - aExtra2.x;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#else
void main() {
    if (place.x < clip.x || place.y < clip.y || place.x >= clip.z || place.y >= clip.w)
        discard;
    vec4 texel = texture(_MainTex, uv);
#ifdef _BITMAP
    fragColor = PASS == 1 ? vec4(0.0) : texel * vec4(1.0, 1.0, 1.0, paint.a);
#else
    float field = texel.a;
    float smoothing = max(fwidth(field) * 0.5, 0.001);
    float fill = smoothstep(edge - smoothing, edge + smoothing, field);
    float rim = edge - _OutlineWidth;
    float outline = _OutlineWidth > 0.0 ? smoothstep(rim - smoothing, rim + smoothing, field) : 0.0;
    // Without an outline the soft rim keeps the glyph's own colour.
    vec4 outlineColor = _OutlineWidth > 0.0 ? vec4(_OutlineColor.rgb, _OutlineColor.a * paint.a) : paint;
#if PASS == 0
    vec4 color = mix(outlineColor, paint, fill);
    fragColor = vec4(color.rgb, color.a * max(fill, outline));
#elif PASS == 1
    fragColor = vec4(outlineColor.rgb, outlineColor.a * outline);
#else
    fragColor = vec4(paint.rgb, paint.a * fill);
#endif
#endif
}
#endif
