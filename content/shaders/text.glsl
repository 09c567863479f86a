// Text: glyphs drawn from distance fields, with an outline. The edge is smoothed over one screen pixel, whatever the
// scale. With _BITMAP the texture holds colour glyphs, such as emoji, which are drawn as they are.
//
// The outline has a pass of its own, drawn for all the glyphs of a text before the glyphs themselves, so that the
// outline of one glyph never covers its neighbour.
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
varying float edge;  // the field's value at the glyph's edge: 0.5, less for a thickened glyph

#ifdef VERTEX
void main() {
    paint = aColor * _Color;
    uv = aUv;
    edge = 0.5 - aExtra0.x;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#else
void main() {
    vec4 texel = texture(_MainTex, uv);
#ifdef _BITMAP
    fragColor = texel * vec4(1.0, 1.0, 1.0, paint.a);
#else
    float field = texel.a;
    float smoothing = max(fwidth(field) * 0.5, 0.001);
#if PASS == 0
    float rim = edge - _OutlineWidth;
    float outline = _OutlineWidth > 0.0 ? smoothstep(rim - smoothing, rim + smoothing, field) : 0.0;
    fragColor = vec4(_OutlineColor.rgb, _OutlineColor.a * paint.a * outline);
#else
    fragColor = vec4(paint.rgb, paint.a * smoothstep(edge - smoothing, edge + smoothing, field));
#endif
#endif
}
#endif
