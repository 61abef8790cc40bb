// Prints what the engine's own reader makes of an IQM file, posed at a given time:
//   vertices N / triangles N / joints N / frames N
//   anim NAME FIRST COUNT          (file order)
//   joint INDEX NAME PARENT        (file order; -1 for a root)
//   bbox MINX MINY MINZ MAXX MAXY MAXZ
//   centroid X Y Z
// Positions are the skinned ones, in engine axes at unit scale.
#include "render/IqmReader.h"
#include "render/Mesh.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

struct Options {
    std::string file, animationFile, animation;
    float time = 0.0f;
    bool valid = false;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--anims" && hasValue)
            options.animationFile = argv[++i];
        else if (arg == "--anim" && hasValue)
            options.animation = argv[++i];
        else if (arg == "--time" && hasValue) {
            char* end = nullptr;
            options.time = std::strtof(argv[++i], &end);
            if (!end || *end || !std::isfinite(options.time)) return {};
        } else if (options.file.empty() && arg.rfind("--", 0) != 0)
            options.file = arg;
        else
            return {};
    }
    options.valid = !options.file.empty();
    return options;
}

// The reader resolves relative names against the game's data folder; here they are
// the user's, relative to the working folder.
std::string absolute(const std::string& path) { return std::filesystem::absolute(path).string(); }

// Four decimals, never "-0.0000".
std::string number(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", double(value));
    if (std::strcmp(text, "-0.0000") == 0) return "0.0000";
    return text;
}

int fail() {
    // Not every loader message ends its line.
    std::fputc('\n', stdout);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    if (!options.valid) {
        std::fprintf(stderr, "usage: iqminfo FILE [--anims ANIMFILE] [--anim NAME] [--time SECONDS]\n");
        return 2;
    }
    IqmReader reader;
    if (!reader.load(absolute(options.file).c_str())) return fail();
    if (!options.animationFile.empty() && !reader.loadAnimations(absolute(options.animationFile).c_str()))
        return fail();
    const AnimationInfo* animation = nullptr;
    if (!options.animation.empty()) {
        animation = reader.findAnimation(options.animation.c_str());
        if (!animation) {
            std::printf("Couldn't find animation %s\n", options.animation.c_str());
            return 1;
        }
    }

    Mesh mesh;
    reader.animate(mesh, options.time, animation, nullptr, 0.0f);

    const IqmData& data = reader.fileData();
    std::printf("vertices %u\ntriangles %u\njoints %u\nframes %u\n", data.vertexCount(), data.triangleCount(),
                data.jointCount(), unsigned(reader.frameCount()));
    for (const AnimationInfo& a : reader.animations)
        std::printf("anim %s %u %u\n", a.name, unsigned(a.firstFrame), unsigned(a.frameCount));
    for (uint32_t j = 0; j < data.jointCount(); ++j)
        std::printf("joint %u %s %d\n", j, reader.joints[j].name, int(data.jointParent(j)));

    vec3 lo(0.0f), hi(0.0f);
    glm::dvec3 sum(0.0);
    if (!mesh.positions.empty()) lo = hi = mesh.positions[0];
    for (const vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        sum += glm::dvec3(p);
    }
    vec3 centroid = mesh.positions.empty() ? vec3(0.0f) : vec3(sum / double(mesh.positions.size()));
    std::printf("bbox %s %s %s %s %s %s\n", number(lo.x).c_str(), number(lo.y).c_str(), number(lo.z).c_str(),
                number(hi.x).c_str(), number(hi.y).c_str(), number(hi.z).c_str());
    std::printf("centroid %s %s %s\n", number(centroid.x).c_str(), number(centroid.y).c_str(),
                number(centroid.z).c_str());
    return 0;
}
