// The film's backdrop: its vertex colours tinted by the won vehicle's rarity, unlit and seen from inside.
#pragma pass cull=None

uniform vec4 _TintColor = #FFFFFF;

varying vec4 paint;

#ifdef VERTEX
void main() {
    vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
    paint = aColor * _TintColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    fragColor = paint;
}
#endif
