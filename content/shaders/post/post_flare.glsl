// Lens flare elements: sprites of one atlas in their vertex colours, added in pass 0 and blended in pass 1.
#pragma pass blend=Additive depth=Off cull=None
#pragma pass blend=Alpha depth=Off cull=None

uniform sampler2D _MainTex;

varying vec4 paint;
varying vec2 uv;

#ifdef VERTEX
void main() {
    paint = aColor;
    uv = aUv;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#else
void main() { fragColor = texture(_MainTex, uv) * paint; }
#endif
