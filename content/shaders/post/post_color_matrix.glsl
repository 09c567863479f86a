// The simple colour grade: each colour times one matrix, which holds brightness, contrast, saturation and offsets.
#include "blit.glsli"
#pragma pass depth=Off cull=None

// Transposed, so that a row vector times it is the grade's matrix times the column.
uniform mat4 _ColorMatrix;

#ifndef VERTEX
void main() {
    vec4 color = texture(_MainTex, uv);
    fragColor = vec4(clamp((vec4(color.rgb, 1.0) * _ColorMatrix).rgb, 0.0, 1.0), color.a);
}
#endif
