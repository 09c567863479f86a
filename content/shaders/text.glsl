// Text: glyphs drawn from distance fields, with an outline. The edge is smoothed over one screen pixel, whatever the
// scale. With _BITMAP the texture holds colour glyphs, such as emoji, which are drawn as they are.
#pragma pass blend=Alpha depth=Off cull=None
#pragma keywords _BITMAP

uniform vec4 _Color = #FFFFFF;
uniform sampler2D _MainTex;
// In the field's units: 0.5 is as far out as the field reaches.
uniform float _OutlineWidth = 0.0;
uniform vec4 _OutlineColor = #000000;

varying vec4 paint;
varying vec2 uv;

#ifdef VERTEX
void main() {
    paint = aColor * _Color;
    uv = aUv;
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
    float fill = smoothstep(0.5 - smoothing, 0.5 + smoothing, field);
    float edge = 0.5 - _OutlineWidth;
    float shape = smoothstep(edge - smoothing, edge + smoothing, field);
    // Without an outline the soft rim keeps the glyph's own colour.
    vec4 outline = _OutlineWidth > 0.0 ? vec4(_OutlineColor.rgb, _OutlineColor.a * paint.a) : paint;
    vec4 color = mix(outline, paint, fill);
    fragColor = vec4(color.rgb, color.a * shape);
#endif
}
#endif
