/*
 * Writes small shader files, loads them through the shader table, and compares the printed
 * messages, the number of passes and the programs with what is expected. A table of cases feeds
 * one parameterised test for the multi-pass format; separate tests cover includes, vertex and
 * fragment pairs, caching and the built-in shaders. The table keeps a shader under its name, so a
 * file has to be written before its first load and each test needs a file name of its own.
 */
#include "gl/RenderFixtures.h"
#include "core/Files.h"
#include <sys/stat.h>

using namespace fixtures;

namespace {
const char* const kVert = "<vert>layout(location = 0) in vec3 p; void main() { gl_Position = vec4(p, 1.0); }</vert>";
const char* const kFrag = "<frag>out vec4 color; void main() { color = vec4(1.0); }</frag>";
// These strings are built in the order they stand here, and the case table below copies them, so
// they must stay above it.
const std::string kPassBody = std::string(kVert) + kFrag;
const std::string kGoodPass = "<pass>" + kPassBody + "</pass>";
// Compiles, but calls a function nobody defines: linking fails.
const std::string kUnlinkablePass = std::string("<pass>") + kVert +
                                    "<frag>vec4 undefinedColour(); out vec4 color; void main() { color = "
                                    "undefinedColour(); }</frag></pass>";

// `pattern` with "{path}" for the shader's path and "*" for any text (driver logs).
bool matches(const std::string& text, std::string pattern, const std::string& path) {
    // 6 is the length of "{path}". The loop goes on until none is left, since a message may name
    // the path more than once.
    for (size_t at; (at = pattern.find("{path}")) != std::string::npos;) pattern.replace(at, 6, path);
    // star remembers the last "*" passed and resume the text position where its match currently
    // ends. With "a*bc" and "abbc", the star first matches nothing, "b" fits, then "c" meets the
    // second "b"; the scan goes back, lets the star take one "b", and "bc" fits.
    size_t t = 0, p = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            // On a mismatch the last star swallows one more character and the pattern restarts
            // right behind it. Earlier stars need no second try.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The text is used up, so anything left of the pattern except stars means that expected output
    // is missing.
    return p == pattern.size();
}

// The length of programs is also the expected number of passes. modes may be shorter or empty, and
// then the remaining modes go unchecked.
struct FileCase {
    const char* file;
    std::string text;
    const char* output;           // what the load prints
    std::vector<int> programs;    // per pass: 1 linked, 0 no program
    std::vector<uint8_t> modes;   // per pass, when checked
};

// An attribute counts by being present, so depthless="0" still turns it on, and it wins over
// wireframe. A failed link costs only its own pass, as {1, 0, 1} shows, whereas a stray element
// beside a pass leaves both without a program. A missing include is reported but the pass still
// links.
const FileCase kFileCases[] = {
    {"upper.DSH", kGoodPass, "", {1}, {kRenderNormal}},
    {"depthless-zero.dsh", "<pass depthless=\"0\" wireframe=\"1\">" + kPassBody + "</pass>", "", {1},
     {kRenderDepthless}},
    {"wire.dsh", "<pass wireframe=\"\">" + kPassBody + "</pass>" + kGoodPass, "", {1, 1},
     {kRenderWireframe, kRenderNormal}},
    {"other-root.dsh", "<shader>" + kPassBody + "</shader>", "", {1}, {}},
    {"sibling.dsh", kGoodPass + "<notes>not a pass</notes>", "Couldn't load pass 1 frag {path}\n", {0, 0}, {}},
    {"second-unlinkable.dsh", kGoodPass + kUnlinkablePass + kGoodPass,
     "Shader program load error*\nFailed to link shader {path}\n", {1, 0, 1}, {}},
    {"malformed.dsh", "<pass><vert>", "Couldn't load multipass shader {path}: invalid DSHXML\n", {}, {}},
    {"empty.dsh", "", "No passes on shader {path}\n", {}, {}},
    {"no-vert.dsh", std::string("<pass>") + kFrag + "</pass>", "Couldn't load pass 0 vert {path}\n", {0}, {}},
    {"bad-vert.dsh", "<pass><vert>void main() { gl_Position = nonsense; }</vert>" + std::string(kFrag) + "</pass>",
     "Shader error: *\nFailed to load vert shader pass 0 on {path}\n", {0}, {}},
    {"bad-frag.dsh", std::string("<pass>") + kVert + "<frag>void main() { </frag></pass>",
     "Shader error: *\nFailed to load frag shader pass 0 on {path}\n", {0}, {}},
    {"missing-include.dsh",
     std::string("<pass>") + kVert + "<frag include=\"/nonexistent/lib.glsl\">out vec4 color; void main() { color = "
                                     "vec4(1.0); }</frag></pass>",
     "File cannot be read: /nonexistent/lib.glsl\n", {1}, {}},
};

// GoogleTest finds this by argument-dependent lookup, so it must share the namespace of FileCase;
// a failure then shows the file name.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.file; }

class ShaderFileTest : public GlTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ShaderFileTest, LoadsWithTheExpectedPassesAndMessages) {
    const FileCase& c = GetParam();
    std::string path = tempPath(c.file);
    ASSERT_TRUE(writeTextFile(path, c.text));
    testing::internal::CaptureStdout();
    Shader& shader = getShader(path.c_str());
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(matches(output, c.output, path)) << "printed:\n" << output;
    // This must stop the test on a mismatch, because the loop below dereferences passes by index.
    ASSERT_EQ(shader.passCount(), c.programs.size());
    for (size_t i = 0; i < c.programs.size(); ++i) {
        // Program ids are arbitrary numbers, so both sides are reduced to zero or not zero.
        EXPECT_EQ(shader.program(uint8_t(i)) != 0, c.programs[i] != 0) << "pass " << i;
        if (i < c.modes.size()) {
            EXPECT_EQ(shader.pass(uint8_t(i))->mode, c.modes[i]) << "pass " << i;
        }
    }
}

// The dot is not allowed in a test name: "upper.DSH" becomes "upper_DSH". Names must still differ
// after that replacement.
INSTANTIATE_TEST_SUITE_P(Cases, ShaderFileTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return paramName(info.param.file); });

using ShaderTableTest = GlTest;

TEST_F(ShaderTableTest, AMissingFileGivesAShaderWithoutPasses) {
    std::string path = tempPath("absent.dsh");
    testing::internal::CaptureStdout();
    Shader& shader = getShader(path.c_str());
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "File cannot be read: " + path + "\nNo passes on shader " + path + "\n");
    EXPECT_EQ(shader.passCount(), 0);
    // Without a pass to ask, the lookup answers 0, not the -1 that OpenGL gives for an unknown
    // uniform.
    EXPECT_EQ(shader.uniformLocation("WAVINESS"), 0);
}

TEST_F(ShaderTableTest, AnEmptyIncludeAddsNoLines) {
    ASSERT_TRUE(writeTextFile(tempPath("empty.glsl"), ""));
    std::string text = std::string("<pass>") + kVert + "<frag include=\"" + tempPath("empty.glsl") +
                       "\">out vec4 color; void main() { color = wrong; }</frag></pass>";
    testing::internal::CaptureStdout();
    shaderFile("empty-include.dsh", text);
    std::string output = testing::internal::GetCapturedStdout();
    // The error is on line 2: only the version line comes before the element's text.
    EXPECT_NE(output.find("Shader error: 0:2("), std::string::npos) << output;
}

TEST_F(ShaderTableTest, AnIncludeGoesBeforeTheElementText) {
    ASSERT_TRUE(writeTextFile(tempPath("half.glsl"), "const vec4 HALF = vec4(0.5);"));
    std::string text = std::string("<pass>") + kVert + "<frag include=\"" + tempPath("half.glsl") +
                       "\">out vec4 color; void main() { color = HALF; }</frag></pass>";
    // HALF is declared only in the include, so the pass could not compile if the include came
    // after the element's text.
    EXPECT_NE(shaderFile("with-include.dsh", text).program(0), 0u);
}

TEST_F(ShaderTableTest, APairIsLoadedFromAFolderWithADotInItsName) {
    std::string folder = tempPath("dir.x");
    // The result is not checked: an existing folder will do, and a missing one makes the write
    // below fail.
    mkdir(folder.c_str(), 0755);
    ASSERT_TRUE(writeTextFile(folder + "/foo.vert",
                              "#version 330 core\nlayout(location = 0) in vec3 p; void main() { gl_Position = "
                              "vec4(p, 1.0); }"));
    ASSERT_TRUE(writeTextFile(folder + "/foo.frag",
                              "#version 330 core\nuniform vec3 COLOR; out vec4 color; void main() { color = "
                              "vec4(COLOR, 1.0); }"));
    testing::internal::CaptureStdout();
    // The name has no extension, which selects the .vert and .frag pair. The dot in "dir.x" must
    // not be taken for one.
    Shader& shader = getShader((folder + "/foo").c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(shader.passCount(), 1);
    EXPECT_NE(shader.program(0), 0u);
    EXPECT_NE(shader.pass(0)->locColor, -1);
    // The vertex text has no MVP, so its location is -1, while COLOR is used and gets a real one.
    EXPECT_EQ(shader.pass(0)->locMvp, -1);
    EXPECT_EQ(shader.uniformLocation("COLOR"), shader.pass(0)->locColor);
}

TEST_F(ShaderTableTest, APairWithoutItsVertexFileHasNoPasses) {
    std::string stem = tempPath("lonely");
    ASSERT_TRUE(writeTextFile(stem + ".frag", "#version 330 core\nout vec4 c; void main() { c = vec4(1.0); }"));
    testing::internal::CaptureStdout();
    Shader& shader = getShader(stem.c_str());
    // Loading ends at the vertex file; the fragment file exists and is not mentioned.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File cannot be read: " + stem + ".vert\nShader load failed: " +
                                                           stem + ".vert\nFailed to load vertex shader\n");
    EXPECT_EQ(shader.passCount(), 0);
}

TEST_F(ShaderTableTest, ANameIsLoadedOnceAndSharedByItsKey) {
    Shader& first = shaderFile("once.dsh", kGoodPass);
    ASSERT_EQ(first.passCount(), 1);
    // Same key (names are case-insensitive): the cached shader, even though no file
    // of that spelling exists.
    std::string other = tempPath("ONCE.DSH");
    testing::internal::CaptureStdout();
    Shader& second = getShader(other.c_str());
    // A load attempt would print "File cannot be read", so silence shows that the cache answered.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(&first, &second);
}

TEST_F(ShaderTableTest, TheBuiltInShadersExist) {
    EXPECT_NE(defaultShader(0).program(0), 0u);
    EXPECT_NE(defaultShader(1).program(0), 0u);
    EXPECT_NE(defaultShader(1).pass(0)->locSampler, -1);
    // The addresses are compared: the context must point at the table's own shader, not at an
    // equal copy.
    EXPECT_EQ(gl->graphics().errorProgram, &defaultShader(0));
    ASSERT_NE(gl->graphics().defaultMaterial, nullptr);
    EXPECT_EQ(gl->graphics().defaultMaterial->shader, &defaultShader(0));
}
}  // namespace
