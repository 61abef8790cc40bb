// Every shipped post mode draws one known picture with the marks of its own look, and the
// standard copy of the same picture shows none of them.
#include "gl/PostPassFixture.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>

using namespace postpass;

namespace {
using Levels = std::array<float, 3>;  // red, green, blue, 0-255

// The known picture, in pixels of the world target from its top-left corner: mid grey
// everywhere, the left half nearer (the depth steps at kDepthStepX), a white and a black
// field meeting at kLightStepX in the top band of the right half, a warm patch in the
// top band of the left half and one white speck in the grey.
constexpr uint32_t kDepthStepX = 300;
// White fills columns 300 to 449 of the top band and black fills 450 to 599, so the light steps
// here while the depth stays the same on both sides.
constexpr uint32_t kLightStepX = 450;
constexpr uint32_t kBandHeight = 120;
constexpr uint32_t kSpeckX = 150, kSpeckY = 240;
constexpr Colour kGrey{0.5f, 0.5f, 0.5f};
constexpr Colour kPatch{0.6f, 0.4f, 0.3f};
// Grey rows and columns away from every edge and from the speck.
constexpr uint32_t kCalmX0 = 30, kCalmX1 = 120, kCalmY0 = 150, kCalmY1 = 210;
// A grey row crossing the depth step.
constexpr uint32_t kLowRow = 300;

// Rows are counted from the top, but glScissor counts from the bottom, hence the flip: on a
// 360-high target the band at y 0 with height 120 starts at scissor row 240. The caller must have
// the scissor test enabled, because glClear would otherwise paint the whole target.
void fill(uint32_t x, uint32_t y, uint32_t w, uint32_t h, Colour c) {
    glScissor(GLint(x), GLint(GraphicsContext::kInterfaceHeight - y - h), GLsizei(w), GLsizei(h));
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Each rectangle is a scissored clear, so no shader or mesh affects the input. Later fills
// overwrite earlier ones, which is why the grey comes first. The world target must already be
// bound, as beginWorld leaves it.
void paintKnownPicture() {
    const uint32_t w = GraphicsContext::kInterfaceWidth, h = GraphicsContext::kInterfaceHeight;
    glEnable(GL_SCISSOR_TEST);
    fill(0, 0, w, h, kGrey);
    fill(kDepthStepX, 0, kLightStepX - kDepthStepX, kBandHeight, {1.0f, 1.0f, 1.0f});
    fill(kLightStepX, 0, w - kLightStepX, kBandHeight, {0.0f, 0.0f, 0.0f});
    fill(60, 20, 180, 80, kPatch);
    fill(kSpeckX, kSpeckY, 1, 1, {1.0f, 1.0f, 1.0f});
    // The far side keeps the frame's cleared depth.
    glScissor(0, 0, GLsizei(kDepthStepX), GLsizei(h));
    // Any value below the far side's depth makes a step. The scissor limits it to columns 0 to
    // 299, and the colours on both sides of row 300 stay equal, so a line found there can only
    // come from depth.
    glClearDepth(0.2);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The clear depth is context state that outlives this picture. Left at 0.2, it would carry
    // over into later depth clears that do not set their own value.
    glClearDepth(1.0);
    glDisable(GL_SCISSOR_TEST);
}

// Where a look shows a column of the world: a mode of its own shape squeezes the world into
// a box centred in the window.
struct Box {
    float squeeze = 1.0f;
    uint32_t x(uint32_t worldX) const {
        float centre = float(GraphicsContext::kInterfaceWidth) * 0.5f;
        // Columns move towards the centre in proportion to their distance from it. On a 600-wide
        // window with squeeze 0.8, world column 150 lands at 300 - 150 * 0.8 = 180, and column 300
        // stays put.
        return uint32_t(std::lround(centre + (float(worldX) - centre) * squeeze));
    }
};

// A mode without a width or height fills the window, and returning early also avoids dividing by
// zero. A 4:3 shape in a 5:3 window gives 1.333 / 1.667 = 0.8. A shape as wide as the window or
// wider keeps every column, so squeeze stays 1. Only columns are mapped; the checks use world rows
// unchanged.
Box boxOf(const PostMode& mode) {
    Box box;
    if (!mode.width || !mode.height) return box;
    float shape = float(mode.width) / float(mode.height);
    float window = float(GraphicsContext::kInterfaceWidth) / float(GraphicsContext::kInterfaceHeight);
    if (shape < window) box.squeeze = shape / window;
    return box;
}

Levels levels(const WindowPicture& p, uint32_t x, uint32_t y) {
    const uint8_t* q = at(p, x, y);
    return {float(q[0]), float(q[1]), float(q[2])};
}

float brightness(const WindowPicture& p, uint32_t x, uint32_t y) {
    Levels c = levels(p, x, y);
    return (c[0] + c[1] + c[2]) / 3.0f;
}

// The end column and row are excluded, and the area must not be empty because the sum is divided
// by its pixel count.
Levels mean(const WindowPicture& p, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    Levels sum{};
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x) {
            Levels c = levels(p, x, y);
            for (int i = 0; i < 3; ++i) sum[size_t(i)] += c[size_t(i)];
        }
    float n = float((x1 - x0) * (y1 - y0));
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

// The darkest brightness on row y between columns x0 and x1 (both included).
float darkest(const WindowPicture& p, uint32_t x0, uint32_t x1, uint32_t y) {
    float low = 255.0f;
    for (uint32_t x = x0; x <= x1; ++x) low = std::min(low, brightness(p, x, y));
    return low;
}

std::string show(Levels c) {
    std::ostringstream out;
    out << "(" << c[0] << ", " << c[1] << ", " << c[2] << ")";
    return out.str();
}

// Each channel must be within the tolerance by itself; a difference equal to the tolerance still
// counts as near.
bool near(Levels a, Levels b, float tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[size_t(i)] - b[size_t(i)]) > tolerance) return false;
    return true;
}

// A tell holds when it returns nothing; otherwise it says what it saw instead.
using TellCheck = std::string (*)(const WindowPicture&, const Box&);

std::string expectColour(const WindowPicture& p, uint32_t x, uint32_t y, Levels want, float tolerance) {
    Levels got = levels(p, x, y);
    if (near(got, want, tolerance)) return "";
    return "at " + std::to_string(x) + ", " + std::to_string(y) + " " + show(got) + " not " + show(want);
}

std::string copiesTheWorld(const WindowPicture& p, const Box&) {
    // The wanted levels are the painted colours times 255, rounded: 0.5 gives 128 and the patch
    // gives 153, 102, 77. The last point lies on the depth step, where a plain copy must show grey
    // and no line.
    for (auto [x, y, want] : {std::tuple{200u, kLowRow, Levels{128, 128, 128}},
                              std::tuple{kSpeckX, kSpeckY, Levels{255, 255, 255}},
                              std::tuple{150u, 60u, Levels{153, 102, 77}},
                              std::tuple{kDepthStepX, kLowRow, Levels{128, 128, 128}}})
        if (std::string seen = expectColour(p, x, y, want, 2.0f); !seen.empty()) return seen;
    return "";
}

// Averaging over the calm area evens out grain and strokes, so only the overall tint counts. An
// untinted grey has red and blue equal and fails.
std::string warmsTheGreys(const WindowPicture& p, const Box& box) {
    Levels c = mean(p, box.x(kCalmX0), kCalmY0, box.x(kCalmX1), kCalmY1);
    return c[0] - c[2] > 30.0f ? "" : "the grey stays " + show(c);
}

// Averages the brightness change between horizontal neighbours, which is 0 on flat grey. The last
// step reads one column past the range, so the grey must reach at least that far.
std::string laysACanvasGrain(const WindowPicture& p, const Box& box) {
    float steps = 0.0f;
    int n = 0;
    for (uint32_t y = kCalmY0; y < kCalmY1; ++y)
        for (uint32_t x = box.x(kCalmX0); x < box.x(kCalmX1); ++x, ++n)
            steps += std::abs(brightness(p, x + 1, y) - brightness(p, x, y));
    float average = steps / float(n);
    return average > 1.0f ? "" : "neighbours differ by " + std::to_string(average) + " levels";
}

// Compares the speck with the grey five columns to its right on the same row. A plain copy shows
// 255 - 128 = 127 levels of rise, far above the limit of 40.
std::string swallowsASpeck(const WindowPicture& p, const Box& box) {
    float rise = brightness(p, box.x(kSpeckX), kSpeckY) - brightness(p, box.x(kSpeckX + 5), kSpeckY);
    return rise < 40.0f ? "" : "the speck stands " + std::to_string(rise) + " levels over the grey";
}

// The window of three rows slides down one row at a time, so the check does not depend on which
// row the pattern starts. Rows of 100, 100 and 60 pass because 60 is below 70; 100, 100 and 80
// fail.
std::string darkensEveryThirdRow(const WindowPicture& p, const Box& box) {
    uint32_t x = box.x(kCalmX1);
    for (uint32_t y = kCalmY0; y + 2 < kCalmY1; ++y) {
        float a = brightness(p, x, y), b = brightness(p, x, y + 1), c = brightness(p, x, y + 2);
        if (std::min({a, b, c}) > 0.7f * std::max({a, b, c}))
            return "rows " + std::to_string(y) + "-" + std::to_string(y + 2) + " alike";
    }
    return "";
}

// The channel that outshines both others by a clear step, or -1.
int leadingChannel(Levels c) {
    // The two remainders pick the other two channels. Levels (120, 60, 50) give 0 for red, while
    // (120, 115, 50) give -1 because red leads green by only 5.
    for (int i = 0; i < 3; ++i)
        if (c[size_t(i)] > c[size_t((i + 1) % 3)] + 8.0f && c[size_t(i)] > c[size_t((i + 2) % 3)] + 8.0f)
            return i;
    return -1;
}

// Three adjacent columns must each be led by a different channel. Their order is left open, since
// the pattern may start on any of them at this column; plain grey has no leader and fails.
std::string stripesRedGreenBlue(const WindowPicture& p, const Box& box) {
    uint32_t x = box.x(kCalmX1), y = (kCalmY0 + kCalmY1) / 2;
    int a = leadingChannel(levels(p, x, y)), b = leadingChannel(levels(p, x + 1, y)),
        c = leadingChannel(levels(p, x + 2, y));
    if (a >= 0 && b >= 0 && c >= 0 && a != b && b != c && a != c) return "";
    return "three columns " + show(levels(p, x, y)) + show(levels(p, x + 1, y)) + show(levels(p, x + 2, y));
}

std::string blackensTheGlassCorners(const WindowPicture& p, const Box&) {
    for (uint32_t x : {1u, p.width - 2})
        if (float b = brightness(p, x, p.height - 2); b > 3.0f)
            return "a bottom corner at " + std::to_string(b) + " levels";
    return "";
}

// Scans every row but only world columns 10 to 590, which keeps the side frame out. Each pixel
// must match one of the shades, and the picture's range from black to white has to bring out all
// four.
std::string usesFourGreenShades(const WindowPicture& p, const Box& box) {
    const Levels shades[4] = {{15.3f, 40.8f, 25.5f}, {48.45f, 96.9f, 48.45f}, {140.25f, 170.85f, 15.3f},
                              {204.0f, 219.3f, 107.1f}};
    bool used[4] = {};
    for (uint32_t y = 0; y < p.height; ++y)
        for (uint32_t x = box.x(10); x <= box.x(590); ++x) {
            Levels c = levels(p, x, y);
            int shade = -1;
            for (int i = 0; i < 4 && shade < 0; ++i) {
                // A pixel may also be a shade dimmed to 85%, as in the gaps between cells:
                // (140.25, 170.85, 15.3) becomes about (119, 145, 13). It counts as the same
                // shade.
                Levels gapped = {shades[i][0] * 0.85f, shades[i][1] * 0.85f, shades[i][2] * 0.85f};
                if (near(c, shades[i], 3.0f) || near(c, gapped, 3.0f)) shade = i;
            }
            if (shade < 0) return "at " + std::to_string(x) + ", " + std::to_string(y) + " " + show(c);
            used[shade] = true;
        }
    for (int i = 0; i < 4; ++i)
        if (!used[i]) return "shade " + std::to_string(i) + " never drawn";
    return "";
}

// Samples ten columns in from each side at mid height, so the bars must be wider than that. A
// squeeze of 0.8 on 600 columns leaves 60 on each side.
std::string framedIn(const WindowPicture& p, Levels frame) {
    for (uint32_t x : {10u, p.width - 10})
        if (std::string seen = expectColour(p, x, p.height / 2, frame, 3.0f); !seen.empty()) return seen;
    return "";
}

std::string framedInDarkPlastic(const WindowPicture& p, const Box&) { return framedIn(p, {28, 31, 23}); }
std::string framedInDarkLeather(const WindowPicture& p, const Box&) { return framedIn(p, {41, 28, 18}); }
std::string framedInNight(const WindowPicture& p, const Box&) { return framedIn(p, {13, 15, 23}); }

// Asks for more than warmth: red, green and blue must also fall in that order, which a merely
// reddish or pinkish grey need not do.
std::string turnsGreysToParchment(const WindowPicture& p, const Box& box) {
    Levels c = mean(p, box.x(kCalmX0), kCalmY0, box.x(kCalmX1), kCalmY1);
    return c[0] > c[1] && c[1] > c[2] && c[0] - c[2] > 30.0f ? "" : "the grey stays " + show(c);
}

// A line darker than share of the grey on both sides where the depth steps.
std::string linesTheDepthStep(const WindowPicture& p, const Box& box, float share) {
    // The search spans ten world columns either side of the step, so the line may be shifted or
    // thin. The references lie fifty columns away, clear of the line itself.
    float line = darkest(p, box.x(kDepthStepX - 10), box.x(kDepthStepX + 10), kLowRow);
    float left = brightness(p, box.x(kDepthStepX - 50), kLowRow);
    float right = brightness(p, box.x(kDepthStepX + 50), kLowRow);
    if (line < share * left && line < share * right) return "";
    return "darkest " + std::to_string(line) + " beside " + std::to_string(left) + " and " + std::to_string(right);
}

// TellCheck is a plain function pointer without room for the share, so each look gets a wrapper.
// Against a grey of 128, ink must fall below about 77 and the outline below about 90.
std::string inksTheDepthStep(const WindowPicture& p, const Box& box) { return linesTheDepthStep(p, box, 0.6f); }
std::string outlinesTheDepthStep(const WindowPicture& p, const Box& box) { return linesTheDepthStep(p, box, 0.7f); }

std::string inksTheLightStep(const WindowPicture& p, const Box& box) {
    uint32_t y = kBandHeight / 2;
    float line = darkest(p, box.x(kLightStepX - 10), box.x(kLightStepX + 10), y);
    float dark = brightness(p, box.x(kLightStepX + 70), y);
    // The line must be darker than the dark side itself, so the edge between white and black is
    // not mistaken for ink. In a plain copy both are 0, and 0 is not below -20.
    if (line < dark - 20.0f) return "";
    return "darkest " + std::to_string(line) + " beside the dark side's " + std::to_string(dark);
}

std::string crispensColours(const WindowPicture& p, const Box& box) {
    float s = saturationOf(at(p, box.x(150), 60));
    // The patch is painted with a saturation of 0.6 - 0.3 = 0.3, so the look must exceed 0.33. A
    // plain copy gives about (153 - 77) / 255 = 0.298.
    return s > 1.1f * (kPatch.r - kPatch.b) ? "" : "saturation " + std::to_string(s);
}

struct Tell {
    const char* mode;  // as named in post.xml
    const char* look;
    TellCheck check;
};

// A mode may have several rows, and each is checked on its own drawing. A new shipped mode needs
// at least one row here, and every mark except the standard one must fail on the standard copy.
const Tell kTells[] = {
    {"Standard", "copies the world as drawn", copiesTheWorld},
    {"Oil", "warms the greys", warmsTheGreys},
    {"Oil", "lays a canvas grain over flat colour", laysACanvasGrain},
    {"Oil", "brush strokes swallow a one-pixel speck", swallowsASpeck},
    {"Tube", "dark scan lines every third row", darkensEveryThirdRow},
    {"Tube", "red, green and blue stripes", stripesRedGreenBlue},
    {"Tube", "the bulging glass leaves its corners black", blackensTheGlassCorners},
    {"Pocket", "four green shades and nothing else, all of them used", usesFourGreenShades},
    {"Pocket", "a dark frame around its own small screen", framedInDarkPlastic},
    {"Chart", "greys turn to parchment", turnsGreysToParchment},
    {"Chart", "ink where the depth steps", inksTheDepthStep},
    {"Chart", "ink where the light steps", inksTheLightStep},
    {"Chart", "a leather frame around its own box", framedInDarkLeather},
    {"Diorama", "an outline where the depth steps", outlinesTheDepthStep},
    {"Diorama", "crisper colours", crispensColours},
    {"Diorama", "a night frame around its own box", framedInNight},
};

class PostModeLookTest : public PostPassTest {
protected:
    // Returns -1 when no mode has exactly this name, so callers must test the result before using
    // it as an index.
    int modeNamed(const std::string& name) {
        GraphicsContext& g = gl->graphics();
        for (uint16_t i = 0; i < g.modeCount(); ++i)
            if (g.modes[i].name == name) return i;
        return -1;
    }
    WindowPicture draw(uint16_t mode) {
        beginWorld(mode);
        paintKnownPicture();
        return finishFrame();
    }
};
}  // namespace

// Each check runs twice: on its own mode, where it must return nothing, and on the standard copy,
// where it must complain. The second run shows that the check can fail at all, so a limit loosened
// too far is noticed. It uses the box of the tell's mode, so both pictures are probed at the same
// columns.
TEST_F(PostModeLookTest, EachLookShowsItsMarksAndTheStandardCopyShowsNone) {
    GraphicsContext& g = gl->graphics();
    int standard = modeNamed("Standard");
    ASSERT_EQ(standard, 0) << "the standard look is mode 0";
    WindowPicture copy = draw(uint16_t(standard));
    for (const Tell& tell : kTells) {
        SCOPED_TRACE(std::string(tell.mode) + ": " + tell.look);
        int mode = modeNamed(tell.mode);
        ASSERT_GE(mode, 0) << "no such mode in post.xml";
        Box box = boxOf(g.modes[size_t(mode)]);
        EXPECT_EQ(tell.check(draw(uint16_t(mode)), box), "");
        if (mode != standard) {
            EXPECT_NE(tell.check(copy, box), "") << "the standard copy shows it too";
        }
    }
}

// Guards the opposite direction to the test above: that one fails for a row without a mode, this
// one for a mode without a row.
TEST_F(PostModeLookTest, EveryShippedModeHasItsMarksHere) {
    GraphicsContext& g = gl->graphics();
    for (const PostMode& mode : g.modes) {
        bool told = std::any_of(std::begin(kTells), std::end(kTells), [&](const Tell& t) { return mode.name == t.mode; });
        EXPECT_TRUE(told) << mode.name << " needs the marks of its look in this file";
    }
}
