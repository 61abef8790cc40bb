// The one light of the world: a warm sun from the upper left, behind the camera's
// shoulder, over a cool sky. `wrap` softens the terminator (0 hard, 1 half-Lambert).
const vec3 SUN_DIRECTION = vec3(-0.45, 0.8, 0.4);
const vec3 SUN_COLOUR = vec3(1.0, 0.9, 0.74);
const vec3 SKY_COLOUR = vec3(0.46, 0.49, 0.6);
const vec3 GROUND_COLOUR = vec3(0.36, 0.3, 0.26);

vec3 sunLight(vec3 normal, float wrap) {
    vec3 n = dot(normal, normal) > 1e-8 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
    float facing = dot(n, normalize(SUN_DIRECTION));
    float diffuse = max((facing + wrap) / (1.0 + wrap), 0.0);
    vec3 ambient = mix(GROUND_COLOUR, SKY_COLOUR, 0.5 + 0.5 * n.y);
    return ambient + SUN_COLOUR * diffuse * 0.72;
}
