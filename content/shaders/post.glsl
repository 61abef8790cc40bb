// Shared by the post programs: the frame's three images, the values the game sends and
// the steps every look is built from.
in vec2 UV;
out vec4 color;
uniform sampler2D SAMPLER;
uniform sampler2D DEPTH;
uniform sampler2D SAMPLER_UI;
uniform vec2 RESOLUTION;
uniform vec2 WINDOW;
uniform int MODE;
uniform float TIME;
uniform float FADE_ANGLE;
uniform float FADE_AMOUNT;
uniform float BRIGHTNESS;
uniform float CONTRAST;
uniform float SATURATION;

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// Brightness, contrast about mid grey and saturation, as the game sets them; MODE 1
// (paused, title, death) drains the colour and dims the world behind the menus.
vec3 grade(vec3 c) {
    c *= BRIGHTNESS;
    c = (c - 0.5) * CONTRAST + 0.5;
    c = mix(vec3(luma(c)), c, SATURATION);
    if (MODE == 1) c = mix(vec3(luma(c)), c, 0.15) * 0.55;
    return clamp(c, 0.0, 1.0);
}

// The interface target holds its colour over transparent black, alpha as coverage.
vec3 overInterface(vec3 world, vec2 uv) {
    vec4 ui = texture(SAMPLER_UI, uv);
    return world * (1.0 - ui.a) + ui.rgb;
}


// The screen wipe. FADE_ANGLE is the way the dark band travels (0 up the screen, pi/2
// right); FADE_AMOUNT is how much of the window it covers, from that side.
vec3 wipe(vec3 c, vec2 screenUv) {
    const float soft = 0.004;
    vec2 way = vec2(sin(FADE_ANGLE), cos(FADE_ANGLE));
    float reach = 0.5 * (abs(way.x) + abs(way.y));
    float edge = mix(reach + soft, -reach - soft, clamp(FADE_AMOUNT, 0.0, 1.0));
    float cover = smoothstep(edge - soft, edge + soft, dot(screenUv - 0.5, way));
    return c * (1.0 - cover);
}

// The wipe darkens the world only: the interface (a map's title on the dark) stays over it.
vec3 faded(vec3 world) { return wipe(world, UV); }

// The world graded and faded, then the interface laid over it.
vec3 composed(vec2 uv) { return overInterface(faded(grade(texture(SAMPLER, uv).rgb)), uv); }

// The last step of every look.
vec4 finish(vec3 c) { return vec4(c, 1.0); }

// A look with a shape of its own (RESOLUTION's aspect) sits in a box centred in the
// window; outside the box the coordinates leave 0..1.
vec2 letterbox(vec2 uv) {
    float box = RESOLUTION.x / RESOLUTION.y, window = WINDOW.x / WINDOW.y;
    vec2 stretch = box < window ? vec2(window / box, 1.0) : vec2(1.0, box / window);
    return (uv - 0.5) * stretch + 0.5;
}

bool outsideBox(vec2 uv) { return any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0))); }

// How sharply the depth changes around uv: the outlines of shapes and steps.
float depthEdge(vec2 uv) {
    vec2 texel = 1.0 / WINDOW;
    float dx = texture(DEPTH, uv + vec2(texel.x, 0.0)).r - texture(DEPTH, uv - vec2(texel.x, 0.0)).r;
    float dy = texture(DEPTH, uv + vec2(0.0, texel.y)).r - texture(DEPTH, uv - vec2(0.0, texel.y)).r;
    return abs(dx) + abs(dy);
}

// A steady grain, the same on every frame.
float grain(vec2 pixel) { return fract(sin(dot(pixel, vec2(12.9898, 78.233))) * 43758.5453); }
