/*
 * Feeds small maps to TMXLoader and checks the MapData it fills and the text it logs. A test
 * builds its map with TmxBuilder, or writes raw XML into the temporary folder, and then calls the
 * fixture's load() or loadFile(). Both put their results in the shared `data` and `log`, which the
 * next load replaces, so a test reads or copies what it needs before loading again. Some tests
 * expect the whole map to be refused; others expect a load that succeeds while a bad property or
 * object is dropped and reported.
 */
#include "support/TmxBuilder.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "world/LoadFlags.h"
#include "world/MapData.h"
#include "world/TMXLoader.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace {
class TMXLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { setMessageBoxesEnabled(false); }

    // Writes the map and loads it; the log lines of the load land in `log`.
    bool load(const TmxBuilder& map, int flags = 0, uint8_t difficulty = 0) {
        map.write(folder.path(), "test");
        return loadFile("maps/test.tmx", flags, difficulty);
    }
    bool loadFile(const char* path, int flags = 0, uint8_t difficulty = 0) {
        // Tests load several maps into the same member, so what the last one left must go first.
        data.reset();
        TMXLoader loader;
        loader.difficulty = difficulty;
        // The loader prints its messages to standard output. Capture must start before the load
        // and end after it, or the exact comparisons with `log` would miss text.
        testing::internal::CaptureStdout();
        bool ok = loader.load(path, data, flags);
        log = testing::internal::GetCapturedStdout();
        return ok;
    }

    TempDataFolder folder;
    MapData data;
    std::string log;
};
}  // namespace

// 255 is the largest size that fits in one byte, and it must work in both directions at once.
// Sizes 256 and 0 are refused, and the message gives the size as written in the file, not one cut
// to a byte.
TEST_F(TMXLoaderTest, DimensionLimits) {
    EXPECT_TRUE(load(TmxBuilder(255, 255).fill(2)));
    EXPECT_EQ(data.tiles.size(), 255u * 255u);
    EXPECT_EQ(data.tiles.back().type, MapTile::kFlat);
    for (auto [w, h] : {std::pair{256, 4}, {4, 256}, {0, 4}}) {
        EXPECT_FALSE(load(TmxBuilder(w, h)));
        EXPECT_EQ(log, "Invalid map dimensions on maps/test.tmx (" + std::to_string(w) + "x" + std::to_string(h) + ")\n");
    }
}

// Covers how forgiving the reader of comma-separated gids is. Gid 2 gives a flat tile of type 1
// and gid 9 one of type 3, so "2,2,9,2" in whatever spelling must come out as 1, 1, 3, 1.
TEST_F(TMXLoaderTest, DataTextVariants) {
    struct Case {
        const char* data;
        std::vector<int32_t> types;
    };
    const Case cases[] = {
        {"2,2,\n9,\r\n2,", {1, 1, 3, 1}},           // trailing comma, line breaks
        {"2,,2,,,9,2", {1, 1, 3, 1}},               // empty entries are skipped
        {"2, 2 ,x9, 2", {1, 1, 3, 1}},              // other characters ignored
        {"2,2", {1, 1, 0, 0}},                      // too few numbers: the rest is empty
        {"2,2,2,2,2,2,2,2,2,2,2,2", {1, 1, 1, 1}},  // too many: nothing past the list
        {"0000000000000000000000002,2,2,2", {0, 1, 1, 1}},  // 15 digits kept: 0
        {"99999999999999999999999999,2,2,2", {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(load(TmxBuilder(2, 2).rawData(c.data))) << c.data;
        // The tile list has one entry for each cell of the 2x2 map, however few or many numbers
        // the text holds. The loop below relies on that.
        ASSERT_EQ(data.tiles.size(), 4u) << c.data;
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(data.tiles[i].type, c.types[i]) << c.data << " cell " << i;
    }
}

// The cases get further into the load one by one: text that does not parse, a wrong root, no
// layer, no data, and finally a bad tile width. A width of 256 or 512 would turn into 0 if cut to
// one byte, so the message must show the full number.
TEST_F(TMXLoaderTest, BadFilesGiveAMessage) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<map", "Couldn't load map maps/test.tmx\n"},
        {"<nomap/>", "Couldn't find valid map on maps/test.tmx\n"},
        {"<map tilewidth=\"16\"/>", "Couldn't find valid map layer on maps/test.tmx\n"},
        {"<map tilewidth=\"16\"><layer width=\"2\" height=\"2\"/></map>", "Couldn't find valid map data on maps/test.tmx\n"},
        {"<map><layer width=\"2\" height=\"2\"><data>1</data></layer></map>", "Invalid tile width on maps/test.tmx (0)\n"},
        {"<map tilewidth=\"256\"><layer width=\"2\" height=\"2\"><data>1</data></layer></map>", "Invalid tile width on maps/test.tmx (256)\n"},
        {"<map tilewidth=\"512\"><layer width=\"2\" height=\"2\"><data>1</data></layer></map>", "Invalid tile width on maps/test.tmx (512)\n"},
    };
    for (const Case& c : cases) {
        // Written as raw text, since these files lack parts that a proper map has.
        folder.writeText("maps/test.tmx", c.text);
        EXPECT_FALSE(loadFile("maps/test.tmx")) << c.text;
        EXPECT_EQ(log, c.message);
        TMXLoader loader;
        testing::internal::CaptureStdout();
        // canLoad() must turn down the same files as load(), so that a caller asking first gets
        // the same answer.
        EXPECT_FALSE(loader.canLoad("maps/test.tmx"));
        testing::internal::GetCapturedStdout();
    }
    EXPECT_FALSE(loadFile("maps/missing.tmx"));
}

TEST_F(TMXLoaderTest, MapProperties) {
    TmxBuilder map(3, 2);
    map.property("env", "forest").property("layer2", "moss").property("zoom", "1.5")
        .property("music", "woods").property("title", "The Deep Wood").property("border", "2")
        .property("water", "lava");
    ASSERT_TRUE(load(map));
    EXPECT_EQ(data.environment, nameHash("forest"));
    // Layer numbers in the property names count from 1 and the array from 0, so "layer2" lands in
    // slot 1. Water has a name of its own and takes slot 6.
    EXPECT_EQ(data.layerOverrides[1], nameHash("moss"));
    EXPECT_EQ(data.layerOverrides[6], nameHash("lava"));
    EXPECT_FLOAT_EQ(data.zoom, 1.5f);
    EXPECT_STREQ(data.music.str(), "woods");
    EXPECT_STREQ(data.title.str(), "The Deep Wood");
    EXPECT_EQ(data.border, 2);
    // The map's name comes from the file name without its folder and extension, not from a
    // property.
    EXPECT_STREQ(data.name.str(), "test");
    EXPECT_EQ(data.tilePixels, 16);
}

// Pixels become cells of 16, so x 32 is cell 2 and width 48 is 3 cells. An object with a gid, or
// of the kind "model", goes to `objects`; the rest go to `areas`. The kind may be given as `type`
// or as `class`.
TEST_F(TMXLoaderTest, ObjectFields) {
    TmxBuilder map(10, 10);
    map.object(R"(id="3" name="north" type="map" x="32" y="0" width="48" height="16")")
        .object(R"(id="4" name="#note" type="message" x="0" y="0" width="16" height="16")",
                {{"say", "Hello"}})
        .object(R"(id="5" name="crate" gid="3" x="16" y="64" width="48" height="48" rotation="-90")")
        .object(R"(id="6" class="model" x="0" y="32" rotation="450")")
        .object(R"(id="7" gid="2147483651" x="0" y="32")")
        .object(R"(id="8" type="teleport" x="0" y="0")")
        .object(R"(id="9" name="&#10;x" type="spawn" x="-40" y="5000000")");
    ASSERT_TRUE(load(map));
    ASSERT_EQ(data.areas.size(), 4u);
    ASSERT_EQ(data.objects.size(), 3u);
    const MapObject& exit = data.areas[0];
    EXPECT_EQ(exit.kind, MapObject::kMapExit);
    EXPECT_EQ(exit.x, 2);
    EXPECT_EQ(exit.width, 3);
    EXPECT_EQ(exit.size, 1);
    EXPECT_EQ(exit.nameKey, nameHash("north"));
    EXPECT_EQ(data.edgeExits[MapData::kNorth].id, 3);
    EXPECT_EQ(data.areas[1].nameKey, 0);  // "#" names are comments
    EXPECT_TRUE(data.areas[1].name.empty());
    EXPECT_EQ(data.areas[2].kind, MapObject::kNone);  // unknown kinds stay areas of no kind
    EXPECT_EQ(data.areas[3].nameKey, 0);              // a name starting with a line break
    // -40 pixels is two and a half cells to the left and gives -2, where rounding down would give
    // -3.
    EXPECT_EQ(data.areas[3].x, -2);
    EXPECT_EQ(data.areas[3].y, INT16_MAX);  // far outside the map: clamped, never wrapped

    const MapObject& crate = data.objects[0];
    EXPECT_EQ(crate.kind, MapObject::kModel);
    EXPECT_EQ(crate.id, 5);
    EXPECT_EQ(crate.classIndex, 2);
    EXPECT_EQ(crate.classNumber(), 4);
    // The crate's y of 64 marks its lower edge, so its last row is 64 / 16 - 1 = 3.
    EXPECT_EQ(crate.y, 3);  // tile objects stand on their bottom edge
    EXPECT_EQ(crate.size, 3);
    // Rotation is brought into one full turn: -90 degrees is the same as 270, three quarters, and
    // the 450 of the next object is one quarter.
    EXPECT_EQ(crate.quarterTurns, 3);
    EXPECT_EQ(data.objects[1].classIndex, MapObject::kModelClassIndex);
    EXPECT_EQ(data.objects[1].quarterTurns, 1);
    // Gid 2147483651 is the top bit plus 3. The bit means a horizontal flip and must be taken off
    // before the rest is used as a gid.
    EXPECT_EQ(data.objects[2].flipX, 1);
    EXPECT_EQ(data.objects[2].flipZ, 0);
    EXPECT_EQ(data.objects[2].classIndex, 2);
}

// A property name is an order number, a command and sometimes an argument, as in "02 if 5". Of the
// ten properties here, "flag" and "facing" fill fields of the object and the unknown "dance" is
// dropped, which leaves seven commands.
TEST_F(TMXLoaderTest, PropertyCommands) {
    TmxBuilder map(4, 4);
    map.object(R"(id="1" name="oracle" type="trigger" x="0" y="0")",
               {{"01 say", "Welcome"}, {"02 if 5", "7"}, {"03 map", "town"}, {"04 dir", "south"},
                {"05 flag", "300"}, {"06 facing", ""}, {"07 give", "41"}, {"08 dance", "1"},
                {"09 prompt 9", "Go?"}, {"10 flee", "x"}});
    ASSERT_TRUE(load(map));
    const MapObject& o = data.areas[0];
    EXPECT_EQ(o.flag, 300);
    EXPECT_EQ(o.facing, 1);
    ASSERT_EQ(o.commandCount, 7);
    // The commands of all objects share one list, and an object owns commandCount entries from
    // firstCommand on.
    const MapCommand* c = data.commands.data() + o.firstCommand;
    EXPECT_EQ(c[0].code, MapCommand::kSay);
    // Text is not kept in the command: `value` is an index, into `messages` for what is said or
    // asked and into `strings` for names such as a map's.
    EXPECT_STREQ(data.messages[c[0].value].str(), "Welcome");
    EXPECT_EQ(c[1].code, MapCommand::kIf);
    EXPECT_EQ(c[1].argument, 5);
    EXPECT_EQ(c[1].value, 7);
    EXPECT_STREQ(data.strings[c[2].value].str(), "town");
    EXPECT_EQ(c[3].value, 3);
    EXPECT_EQ(c[4].code, MapCommand::kGive);
    EXPECT_EQ(c[4].value, 41);
    EXPECT_EQ(c[5].argument, 9);
    EXPECT_STREQ(data.messages[c[5].value].str(), "Go?");
    // "flee" had the value "x", which is no number and reads as 0; the command itself stays.
    EXPECT_EQ(c[6].value, 0);

    ASSERT_TRUE(load(map, LoadFlags::kNoCommands));
    EXPECT_EQ(data.areas[0].commandCount, 0);
    EXPECT_TRUE(data.commands.empty());
}

TEST_F(TMXLoaderTest, TextCommandWithoutValueIsReported) {
    TmxBuilder map(2, 2);
    // The text closes the object's tag early and writes its own properties, to get one without a
    // value and one whose value stands between the tags. The second object at the end takes up the
    // closing that the builder adds.
    map.object(R"(id="1" name="sign" type="message" x="0" y="0">
   <properties><property name="say"/><property name="01 say">Two
lines</property></properties>
  </object><object id="2" type="load" x="0" y="0")");
    ASSERT_TRUE(load(map));
    // A command with nothing to say is reported and left out, but the map still loads and the next
    // property is still read.
    EXPECT_NE(log.find("No value on sign.say\n"), std::string::npos);
    ASSERT_EQ(data.areas[0].commandCount, 1);
    EXPECT_STREQ(data.messages[0].str(), "Two\nlines");
}

TEST_F(TMXLoaderTest, ModeByDifficulty) {
    TmxBuilder map(4, 4);
    // Properties are handled in file order. On difficulty 0 the "hide" is stored before "hard"
    // drops the object, and the "say" after it is no longer reached.
    map.object(R"(id="1" gid="54" x="0" y="16")", {{"01 hide", "1"}, {"mode", "hard"}, {"02 say", "x"}})
        .object(R"(id="2" gid="54" x="0" y="16")", {{"mode", "brutal"}})
        .object(R"(id="3" gid="54" x="0" y="16")", {{"mode", "easy"}});
    for (uint8_t difficulty : {0, 1, 2}) {
        ASSERT_TRUE(load(map, 0, difficulty));
        // Hard and brutal objects both need difficulty 2, while the easy one appears on all three.
        EXPECT_EQ(data.objects.size(), difficulty >= 2 ? 3u : 1u) << int(difficulty);
    }
    ASSERT_TRUE(load(map, 0, 0));
    EXPECT_EQ(data.commands.size(), 1u);  // commands before the mode are already stored
}

TEST_F(TMXLoaderTest, EdgeExits) {
    TmxBuilder map(10, 10);
    // Exits a and b both lie in row 0, so they tie for north. Pixel 144 is cell 9, the last of
    // ten, which puts c at the east edge and d at the south.
    map.object(R"(id="1" type="map" name="a" x="48" y="0")")
        .object(R"(id="2" type="map" name="b" x="64" y="0")")
        .object(R"(id="3" type="map" name="c" x="144" y="48")")
        .object(R"(id="4" type="map" name="d" x="64" y="144")")
        .object(R"(id="5" type="map" name="e" x="0" y="64")");
    ASSERT_TRUE(load(map));
    EXPECT_EQ(data.edgeExits[MapData::kNorth].id, 1);  // ties keep the first
    EXPECT_EQ(data.edgeExits[MapData::kEast].id, 3);
    EXPECT_EQ(data.edgeExits[MapData::kSouth].id, 4);
    EXPECT_EQ(data.edgeExits[MapData::kWest].id, 5);
}

namespace {
// Three bytes become four characters of six bits each, and "=" fills the places of missing bytes.
// The single byte 1 gives "AQ==", and the bytes 1, 0, 0 give "AQAA".
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += abc[n >> 18 & 63];
        out += abc[n >> 12 & 63];
        out += i + 1 < bytes.size() ? abc[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? abc[n & 63] : '=';
    }
    return out;
}

// Binary tile data holds each gid as four bytes, lowest first: gid 2 is 2, 0, 0, 0. Shifting gives
// that order whatever the machine's own is.
std::vector<uint8_t> littleEndian(const std::vector<uint32_t>& gids) {
    std::vector<uint8_t> out;
    for (uint32_t g : gids)
        for (int b = 0; b < 4; ++b) out.push_back(uint8_t(g >> (8 * b)));
    return out;
}

// windowBits 15 writes a zlib stream, 31 a gzip one.
std::vector<uint8_t> deflated(const std::vector<uint8_t>& raw, int windowBits) {
    // Zeroed so that zlib uses its own memory functions.
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after the init. The buffer
    // must hold all the output, because deflate is called just once.
    std::vector<uint8_t> out(deflateBound(&z, uLong(raw.size())) + 32);
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = uInt(raw.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // avail_out is the room left over, so the difference is the length actually written.
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}
}  // namespace

TEST_F(TMXLoaderTest, EveryTileEncodingGivesTheSameTiles) {
    // One gid carries flip bits at the top of its 32 bits and one is 0, so an encoding that lost
    // high bits or skipped empty cells would show.
    const std::vector<uint32_t> gids = {2, 9 | TileFlips::kHorizontal | TileFlips::kDiagonal, 7, 0};
    std::string xmlTiles;
    for (uint32_t g : gids) xmlTiles += "<tile gid=\"" + std::to_string(g) + "\"/>";
    struct Case {
        std::string attributes, text;
    };
    const Case cases[] = {
        {"encoding=\"base64\"", base64(littleEndian(gids))},
        {"encoding=\"base64\" compression=\"zlib\"", base64(deflated(littleEndian(gids), 15))},
        {"encoding=\"base64\" compression=\"gzip\"", base64(deflated(littleEndian(gids), 31))},
        {"", xmlTiles},
    };
    ASSERT_TRUE(load(TmxBuilder(2, 2).tile(0, 0, gids[0]).tile(1, 0, gids[1]).tile(0, 1, gids[2])));
    // A copy, because the loads in the loop below reset `data`.
    std::vector<MapTile> expected = data.tiles;
    for (const Case& c : cases) {
        ASSERT_TRUE(load(TmxBuilder(2, 2).dataAttributes(c.attributes).rawData(c.text))) << c.attributes << log;
        EXPECT_EQ(data.tiles, expected) << c.attributes;
    }
}

// Each case breaks one step of the reading and leaves the earlier ones in order. "AAAA" is valid
// base64, so the compression is what gets blamed, and eight plain bytes decode well but are no
// zlib stream. Three bytes also decode, but a gid takes four.
TEST_F(TMXLoaderTest, UnreadableTileDataIsRefusedWithItsReason) {
    struct Case {
        std::string attributes, text, reason;
    };
    const Case cases[] = {
        {"encoding=\"base64\" compression=\"zstd\"", "AAAA", "the compression \"zstd\" is not supported"},
        {"encoding=\"hex\"", "00", "the encoding \"hex\" is not supported"},
        {"encoding=\"base64\"", "AA*A", "the base64 tile data is damaged"},
        {"encoding=\"base64\" compression=\"zlib\"", base64({1, 2, 3, 4, 5, 6, 7, 8}), "the zlib tile data is damaged"},
        {"encoding=\"base64\"", base64({1, 0, 0}), "the tile data does not hold whole gids"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(load(TmxBuilder(2, 2).dataAttributes(c.attributes).rawData(c.text))) << c.attributes;
        EXPECT_EQ(log, "Couldn't read the tiles of maps/test.tmx: " + c.reason + "\n");
    }
}

TEST_F(TMXLoaderTest, GidsAreReadThroughTheMapsOwnTilesets) {
    // The editor renumbers a tileset that follows a shorter one: objects then start at 41.
    TmxBuilder map(2, 2);
    map.tileset(1, "terrain.tsx").tileset(41, "objects.tsx").fill(2);
    map.object(R"(id="1" name="crate" gid="48" x="0" y="32")");
    // 2147483699 is the flip bit plus 51, and 51 - 41 = 10. With the bit left in, the subtraction
    // would give a meaningless index.
    map.object(R"(id="2" name="chook" gid="2147483699" x="16" y="32")");  // flipped, index 10
    ASSERT_TRUE(load(map)) << log;
    ASSERT_EQ(data.objects.size(), 2u);
    EXPECT_EQ(data.objects[0].classIndex, 7);
    EXPECT_EQ(data.objects[1].classIndex, 10);
    EXPECT_TRUE(data.objects[1].flipX);
    EXPECT_EQ(data.tiles[0].type, MapTile::kFlat);

    TmxBuilder shifted(2, 2);
    shifted.tileset(11, "terrain.tsx").fill(12);  // index 1: flat level 1
    // Gid 12 in a tileset starting at 11 is the same tile as gid 2 in one starting at 1.
    ASSERT_TRUE(load(shifted));
    EXPECT_EQ(data.tiles[3], (MapTile{MapTile::kFlat, 1, 1}));
}

TEST_F(TMXLoaderTest, ObjectIdsAbove255AreRefusedByName) {
    TmxBuilder map(2, 2);
    map.fill(2).object(R"(id="255" name="last" type="trigger" x="0" y="0")");
    EXPECT_TRUE(load(map));
    // An id is kept in one byte, where 256 would become 0. The second object joins the first in
    // the same builder, so one bad id is enough to refuse the whole map.
    map.object(R"(id="256" name="wraps" type="trigger" x="0" y="0")");
    EXPECT_FALSE(load(map));
    EXPECT_EQ(log, "Couldn't load maps/test.tmx: object \"wraps\" has id 256, above 255\n");
}

// Every name a map gives for a file, a map or a music cue is refused when it could reach
// outside the game's data; the rest of the object stays.
TEST_F(TMXLoaderTest, NamesLeavingTheGameDataAreRefusedByObject) {
    struct Case {
        const char* property;  // a command on a model object; empty for an exit's name
        const char* value;
    };
    const Case cases[] = {
        {"01 model", "/tmp/x.iqm"},      {"02 texture", "../../mats/x.png"}, {"music", "C:\\tunes\\x"},
        {"map", "../../../../etc/passwd"}, {"enter", "maps/../../home"},     {"", "../../../../etc/passwd"},
        {"", "/etc/passwd"},
    };
    for (const Case& c : cases) {
        TmxBuilder map(4, 4);
        map.fill(2);
        // An empty property name marks the cases in which the name of an exit is itself the bad
        // value.
        if (*c.property)
            map.object(R"(id="3" name="statue" type="model" x="0" y="16")", {{c.property, c.value}, {"say", "Hi"}});
        else
            map.object(R"(id="3" type="map" x="0" y="0")"
                       " name=\"" + std::string(c.value) + "\"");
        ASSERT_TRUE(load(map)) << c.value;
        // For an exit the message leaves out the owner's name, as that name is the refused value
        // and is already quoted.
        const std::string owner = *c.property ? "object 3 \"statue\"" : "object 3";
        const std::string what = *c.property ? c.property : "exit";
        // Compares the whole log, so the refusal must be reported once and the harmless "say" must
        // cause no message.
        EXPECT_EQ(log, "Refused " + what + " \"" + c.value + "\" of " + owner +
                           " on maps/test.tmx: a map only names files inside the game's data\n");
        // On a model the refused command alone is dropped. The "say" moves up to be the first
        // command, and the bad text must not be left behind in `strings`.
        if (*c.property) {
            ASSERT_EQ(data.objects.size(), 1u) << c.value;
            ASSERT_EQ(data.objects[0].commandCount, 1) << c.value;
            EXPECT_EQ(data.commands[0].code, MapCommand::kSay);
            EXPECT_TRUE(data.strings.empty());
        } else {
            // An exit without a usable name leads nowhere, so it is dropped entirely and must not
            // serve as the north exit either.
            EXPECT_TRUE(data.areas.empty()) << c.value;
            EXPECT_EQ(data.edgeExits[MapData::kNorth].kind, MapObject::kNone);
        }
    }
    TmxBuilder music(2, 2);
    music.property("music", "../x");
    ASSERT_TRUE(load(music));
    EXPECT_EQ(log, "Refused music \"../x\" of the map on maps/test.tmx: a map only names files inside the game's data\n");
    // A refused music name leaves the field unset, which reads as a null pointer and not as empty
    // text.
    EXPECT_EQ(data.music.str(), nullptr);

    TmxBuilder fine(4, 4);
    fine.property("music", "home").object(R"(id="1" name="town" type="map" x="0" y="0")")
        .object(R"(id="2" name="statue" type="model" x="0" y="16")", {{"model", "models/x.iqm"}, {"texture", "mats/x.png"}});
    ASSERT_TRUE(load(fine));
    // Plain names and paths into subfolders must pass without a word, or the check would spoil
    // ordinary maps.
    EXPECT_EQ(log, "");
    EXPECT_EQ(data.areas.size(), 1u);
    EXPECT_EQ(data.objects[0].commandCount, 2);
}
