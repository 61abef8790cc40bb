/*
 * Draws a fixed table of models into one PNG grid, each in its own tile with a label beneath. For
 * each table row the sheet writer loads the model, poses it if a clip is named, finds its texture,
 * hangs a weapon on its hand joint where one is given, and hands the resulting meshes to the
 * software renderer. Pictures come first from the map given to the constructor and otherwise from
 * PNG files under the data directory. A model that can't be read is reported and marked, and the
 * run goes on to the next, so one bad file still leaves a sheet to look at.
 */
#include "ContactSheet.h"
#include "SoftRenderer.h"
#include "TinyFont.h"
#include "render/IqmData.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <memory>

namespace {

// One tile of the sheet, with paths relative to the data directory. The animation has to be a real
// string even when there is none, because its first character is read to decide on the label. A
// null weapon leaves the hand empty, and rows that do have one give their own scale: 0.3 / 0.34 is
// about 0.88 of the weapon's modelled size.
struct SheetEntry {
    const char* model;
    const char* texture;
    const char* animation = "";  // empty: the bind pose
    bool sharedClips = false;    // takes the clips of models/blacksmith.iqm
    const char* weapon = nullptr;
    const char* weaponTexture = nullptr;
    float weaponScale = 0.3f;  // as the game sizes them: weapon scale ÷ carrier scale
};

// The cast in the order the sheet shows it.
const SheetEntry kEntries[] = {
    {"models/blacksmith2.iqm", "models/blacksmith2.png", "StrikeFore", true, "models/swordsword.iqm", "models/sword.png", 0.3f / 0.34f},
    {"models/blacksmith.iqm", "models/blacksmith2.png", "Run", false, "models/swordsword.iqm", "models/sword.png", 0.3f / 0.34f},
    {"models/blacksmithdress.iqm", "models/blacksmith2.png", "Pose", true},
    {"models/townee1.iqm", "models/townee1.png", "Wave", true},
    {"models/townee2.iqm", "models/townee2.png", "Talk", true},
    {"models/townee3.iqm", "models/townee3.png", "Idle", true},
    {"models/npc-jb.iqm", "models/npc-jb.png", "Talk", true},
    {"models/npc-jd.iqm", "models/npc-jd.png", "Wave", true},
    {"models/oracle.iqm", "models/oracle.png", "Talk", true},
    {"models/woodsmith.iqm", "models/partymember.png", "Run", true, "models/swordaxe.iqm", "models/sword.png", 0.3f / 0.35f},
    {"models/locksmith.iqm", "models/partymember.png", "Get", true},
    {"models/temptress.iqm", "models/temptress.png", "Pose", true},
    {"models/firewizard.iqm", "models/firewizard.png", "StrikeBack", true, "models/swordfire.iqm", "models/swordice.png", 0.3f / 0.34f},
    {"models/blacklord.iqm", "models/blacklord.png", "BlockVert", true, "models/swordsword.iqm", "models/sword.png", 0.3f / 0.4f},
    {"models/minion.iqm", "models/minion.png", "Run", true},
    {"models/ogre.iqm", "models/ogre.png", "StrikeFore", false, "models/swordaxe.iqm", "models/sword.png", 0.3f / 0.4f},
    {"models/chook2.iqm", "models/chook.png", "Run"},
    {"models/chook.iqm", "models/chook2.png", "Idle"},
    {"models/chook.iqm", "models/chook3.png", "Hit1"},
    {"models/chook.iqm", "models/chookbomb.png", "Jump"},
    {"models/blob.iqm", "models/blob.png", "Jump"},
    {"models/bird.iqm", "models/bird.png", "Run"},
#define CLIP(name) {"models/blacksmith.iqm", "models/blacksmith2.png", name, false, "models/swordsword.iqm", "models/sword.png", 0.3f / 0.34f}
    CLIP("Idle"), CLIP("Run"), CLIP("PushWalk"), CLIP("StrikeFore"), CLIP("StrikeBack"), CLIP("Talk"),
    CLIP("Jump"), CLIP("Air"), CLIP("Land"), CLIP("Hit1"), CLIP("Die"), CLIP("BlockVert"), CLIP("Get"),
    CLIP("Roll"), CLIP("Pose"), CLIP("Wave"),
#undef CLIP
    {"models/bed.iqm", "mats/bed.png"},
    {"models/bench.iqm", "mats/wooddarkb.png"},
    {"models/plank.iqm", "mats/wooddarkb.png"},
    {"models/hut.iqm", "models/hut.png"},
    {"models/hutstore.iqm", "models/hut.png"},
    {"models/roof.iqm", "mats/woodboard.png"},
    {"models/shelf.iqm", "mats/shelf.png"},
    {"models/table.iqm", "mats/wooddarkb.png"},
    {"models/cupboard.iqm", "mats/wooddarkb.png", "open"},
    {"models/sign.iqm", "mats/woodboard.png"},
    {"models/scroll.iqm", "mats/scroll-news.png"},
    {"models/rockblock.iqm", "mats/rock-blue.png"},
    {"models/door.iqm", "mats/woodboard.png"},
    {"models/gate.iqm", "mats/woodboard.png"},
    {"models/gatebk.iqm", "mats/blackrock.png"},
    {"models/lockdoor.iqm", "models/lockdoor.png"},
    {"models/switch.iqm", "mats/switch_on_red.png"},
    {"models/obelisk.iqm", "models/obelisk_on.png"},
    {"models/fireplace.iqm", "mats/woodboard.png"},
    {"models/fireflame.iqm", "mats/fire.png"},
    {"models/lavaball.iqm", "mats/lava.png"},
    {"models/crate.iqm", "mats/crate.png"},
    {"models/boulder.iqm", "mats/rock.png"},
    {"models/tree4.iqm", "mats/tree.png"},
    {"models/tree2.iqm", "mats/tree.png"},
    {"models/tree-forest1.iqm", "mats/tree-forest.png"},
    {"models/tree-forest2.iqm", "mats/tree-forest.png"},
    {"models/tree-snow1.iqm", "mats/tree-snow.png"},
    {"models/tree-snow2.iqm", "mats/tree-snow.png"},
    {"models/tree-volcano1.iqm", "mats/tree-volcano.png"},
    {"models/tree-volcano2.iqm", "mats/tree-volcano.png"},
    {"models/tree-blight1.iqm", "mats/tree-blight.png"},
    {"models/tree-blight2.iqm", "mats/tree-blight.png"},
    {"models/stump.iqm", "mats/tree.png"},
    {"models/grass.iqm", "mats/tree.png"},
    {"models/shadow.iqm", "mats/smask-circ.png"},
    {"models/shadow-sq.iqm", "mats/smask-rect.png"},
    {"models/key.iqm", "models/key.png"},
    {"models/swordsword.iqm", "models/sword.png"},
    {"models/swordaxe.iqm", "models/sword.png"},
    {"models/swordfire.iqm", "models/swordfire.png"},
    {"models/swordelectric.iqm", "models/swordelectric.png"},
    {"models/dress.iqm", "models/temptress.png"},
    {"models/dragoncoin.iqm", "models/dragoncoin.png"},
    {"models/cooler.iqm", "models/cooler.png"},
    {"models/letter.iqm", "mats/letter1.png"},
    {"models/tri.iqm", "mats/tri.png"},
    {"models/puzzle.iqm", "mats/puzzle.png"},
    {"models/fireball.iqm", "mats/fire.png"},
    {"models/electric.iqm", "mats/electric.png"},
    {"models/splashwave.iqm", "mats/wave.png"},
    {"models/chicken.iqm", "models/chook.png"},
    {"models/heart.iqm", "models/heart.png"},
    {"models/pebbles.iqm", "mats/decor.png"},
    {"models/flowers.iqm", "mats/decor.png"},
    {"models/flowers2.iqm", "mats/decor.png"},
    {"models/mossrock.iqm", "mats/decor.png"},
    {"models/mushrooms.iqm", "mats/decor.png"},
    {"models/fern.iqm", "mats/decor.png"},
    {"models/log.iqm", "mats/tree.png"},
    {"models/snowstone.iqm", "mats/decor.png"},
    {"models/iceshards.iqm", "mats/decor.png"},
    {"models/cinders.iqm", "mats/decor.png"},
    {"models/vent.iqm", "mats/decor.png"},
    {"models/deadshrub.iqm", "mats/decor.png"},
    {"models/bones.iqm", "mats/decor.png"},
    {"models/banner.iqm", "mats/decor.png"},
    {"models/rubble.iqm", "mats/decor.png"},
    {"models/candles.iqm", "mats/decor.png"},
};

// Besides a file that won't open, one shorter than an IQM header counts as a failure. Callers rely
// on this: they pass the bytes straight to readHeader without checking the length again.
bool readFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes.size() >= kIqmHeaderSize;
}

// A posed model: the engine's reader does the loading, the animation and the skinning.
struct PosedModel {
    IqmData data;
    std::vector<JointPose> joints;
    bool ok = false;

    // Geometry has to be read first, since it fills in the joints that posing then works on. An
    // empty animation name, or one the clips don't contain, is no failure: the pose call is
    // skipped and the model stays in its bind pose.
    bool load(const std::string& path, const std::string& clipFile, const char* animation) {
        std::vector<uint8_t> file;
        if (!readFile(path, file))
            return false;
        IqmHeader header = IqmData::readHeader(file.data());
        if (!data.readGeometry(file, header, 1.0f, joints))
            return false;
        std::vector<AnimationInfo> animations;
        std::vector<uint8_t> clips;
        // A readable clip file takes the place of the model's own animations. If it is not given
        // or can't be read, the model's own are tried, and a model with none at all still loads.
        // Clips that are there but don't parse make the load fail.
        if (!clipFile.empty() && readFile(clipFile, clips)) {
            if (!data.readAnimations(clips, IqmData::readHeader(clips.data()), animations))
                return false;
        } else if (header.numAnims > 0 && !data.readAnimations(file, header, animations)) {
            return false;
        }
        for (const AnimationInfo& a : animations)
            if (!std::strncmp(a.name, animation, kAnimationNameSize)) {
                // Mid-way through, or the held end of a one-shot clip.
                float frame = a.frameCount * (std::strcmp(animation, "Die") ? 0.45f : 0.99f);
                // Frames become seconds at 30 a second. A 20-frame clip is shown at frame 9, which
                // is 0.3 s; a 20-frame "Die" is shown at frame 19.8, or 0.66 s, when the fall is
                // nearly over.
                data.pose(frame / 30.0f, &a, nullptr, 0.0f, 1.0f, joints);
            }
        return ok = true;
    }

    // Positions and normals are picked by the same test so that they belong to the same pose:
    // skinned ones when the model has frames and skinning has produced vertices, otherwise the
    // engine's unposed ones. The texture is only pointed at, so it has to stay alive until the
    // mesh is drawn.
    SoftMesh mesh(const Image* texture) const {
        SoftMesh m;
        bool posed = data.frameCount() > 0 && !data.skinnedPositions().empty();
        m.positions = posed ? data.skinnedPositions() : data.enginePositions(1.0f);
        m.normals = posed ? data.skinnedNormals() : data.engineNormals();
        m.uvs = data.texCoords();
        m.indices = data.indices();
        m.texture = texture;
        return m;
    }

    // The result points into this model's joint list, so it is good only while the model lives and
    // is not loaded again. A joint name that isn't there gives null, which is how props and
    // handless creatures go without a weapon. The comparison stops at the fixed name size.
    const JointPose* joint(const char* name) const {
        for (const JointPose& j : joints)
            if (!std::strncmp(j.name, name, kJointNameSize))
                return &j;
        return nullptr;
    }
};

std::string stem(const char* path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

// The map is copied but the images are not: whoever owns them has to keep them until the sheet is
// written.
ContactSheet::ContactSheet(std::string dataDir, const std::map<std::string, const Image*>& t)
    : dir(std::move(dataDir)), textures(t) {}

bool ContactSheet::write(const std::string& path) {
    const int cell = 180, label = 16, columns = 10;
    int count = int(std::size(kEntries));
    // Rounds up so that a part-filled last row gets its space: 21 entries give (21 + 9) / 10 = 3
    // rows. Each row is 196 pixels high, 180 for the picture and 16 for the label.
    int rows = (count + columns - 1) / columns;
    Image sheet(columns * cell, rows * (cell + label), rgb(0x5a5048));
    auto full = [&](const char* p) { return (std::filesystem::path(dir) / p).string(); };
    std::vector<std::unique_ptr<Image>> loaded;  // pictures other tools made
    // Looks a picture up by its data path and loads it from disk only when the map lacks it. The
    // result is stored under the same name, a null for a picture without any width, so further
    // tiles with that texture don't read the file again. Holding the images by unique_ptr keeps
    // their addresses fixed while the list grows.
    auto texture = [&](const char* name) -> const Image* {
        if (!name)
            return nullptr;
        auto it = textures.find(name);
        if (it != textures.end())
            return it->second;
        loaded.push_back(std::make_unique<Image>(Image::loadPng(full(name))));
        return textures[name] = loaded.back()->width() > 0 ? loaded.back().get() : nullptr;
    };
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const SheetEntry& e = kEntries[i];
        // Tiles run left to right, then down: entry 23 is column 3 of row 2, so its corner is at x
        // = 540, y = 392.
        int x = (i % columns) * cell, y = (i / columns) * (cell + label);
        sheet.fillRect(x + 2, y + 2, cell - 4, cell - 4, rgb(0x8a7e70));
        PosedModel model;
        std::string clipFile = e.sharedClips ? full("models/blacksmith.iqm") : "";
        if (!model.load(full(e.model), clipFile, e.animation)) {
            std::fprintf(stderr, "forge: sheet can't read %s\n", e.model);
            drawLabel(sheet, x + 8, y + cell / 2, "missing", rgb(0xa8352f), 3);
            complete = false;
        }
        std::vector<SoftMesh> meshes{model.mesh(texture(e.texture))};
        PosedModel weapon;
        const JointPose* hand = model.joint("B_Weapon.L");
        // The weapon is loaded without clips or a clip name, so it keeps its bind pose. If the
        // hand joint or the weapon file isn't there the carrier is drawn bare, and the sheet still
        // counts as complete.
        if (e.weapon && hand && weapon.load(full(e.weapon), "", "")) {
            SoftMesh w = weapon.mesh(texture(e.weaponTexture));
            // Read from right to left: the weapon is turned a quarter about x, which brings its y
            // axis onto the joint's z, then scaled, then carried to the hand by the joint's
            // matrix. The joint's own scale therefore applies on top of the weapon's.
            w.model = hand->transform.matrix() * glm::scale(glm::mat4(1.0f), glm::vec3(e.weaponScale)) *
                      glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1, 0, 0));
            meshes.push_back(w);
        }
        SoftRenderer renderer(sheet, x + 2, y + 2, cell - 4, cell - 4);
        renderer.draw(meshes, 30.0f, 28.0f);
        // The clip and the texture are added only where they tell something more: the first entry
        // reads "blacksmith2 StrikeFore", the second "blacksmith Run blacksmith2".
        std::string text = stem(e.model);
        if (*e.animation)
            text += " " + std::string(e.animation);
        if (e.texture && stem(e.texture) != stem(e.model))
            text += " " + stem(e.texture);
        // The larger lettering is used while the text, at 8 pixels a character, is narrower than
        // the tile: 22 characters take 176 of the 180 pixels and stay large, 23 would take 184 and
        // drop to the small size.
        drawLabel(sheet, x + 4, y + cell + 3, text, rgb(0xf8f0e0), text.size() * 8 < size_t(cell) ? 2 : 1);
    }
    // Saving comes first in the condition so that the picture is written even when a model was
    // missing; the result is then still false.
    return sheet.savePng(path) && complete;
}
