// The full-window quad of the post pass: positions already in clip space.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
out vec2 UV;
void main() {
    gl_Position = vec4(position, 1.0);
    UV = uv;
}
