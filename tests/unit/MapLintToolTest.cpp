// The maplint tool built beside the game, run on small maps with one fault each.
#include "support/TmxBuilder.h"
#include "support/ParamName.h"
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace {

// Gids of the fixed layout: tile index + 1; a class number c is tile index c - 2.
constexpr uint32_t kLevel1 = 2, kLevel3 = 4, kWater = 7;
// Joins the two offsets above: class 19 is tile index 17, so its gid is 18.
constexpr uint32_t gidOfClass(int classNumber) { return uint32_t(classNumber - 1); }
constexpr int kTile = 16;

// An exitCode of -1 means that the tool gave none: the pipe did not open or a signal ended the
// run. No test expects it, so such a run cannot pass for a result.
struct ToolRun {
    int exitCode = -1;
    std::string out;
};

// Runs the tool through the shell and collects its standard output; standard error is dropped. The
// arguments reach the shell as they stand, so several paths are separated by spaces. If the tool
// is not there, the exit code is the shell's 127.
ToolRun runMapLint(const std::string& arguments) {
    const std::string command = std::string(ORVATH_BIN_DIR) + "/maplint " + arguments + " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // Reached after fread has returned 0, so the output is complete. pclose waits for the process
    // and returns a wait status, which holds an exit code only if the process ended normally.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Attributes of a tile object standing on cell (x, z); its y is its bottom edge.
std::string at(int x, int z) {
    // Cell (4, 2) gives x 64 and y 48, the lower edge of row 2.
    return "x=\"" + std::to_string(x * kTile) + "\" y=\"" + std::to_string((z + 1) * kTile) + "\"";
}
// A rectangle's y is its top edge, unlike a tile object's, so the row above is passed on: area(5,
// 1, 1, 1) starts at x 80, y 16.
std::string area(int x, int z, int w, int h) {
    return at(x, z - 1) + " width=\"" + std::to_string(w * kTile) + "\" height=\"" + std::to_string(h * kTile) + "\"";
}

// Map "a": flat ground cut by a column of water with a bridge over it, an exit west to
// "b", a trigger beyond the water and a tree off the grid: nothing to find.
TmxBuilder mapA() {
    TmxBuilder a(8, 6);
    a.fill(kLevel1);
    for (int z = 0; z < 6; ++z) a.tile(4, z, kWater);
    // Ids 1 to 5 are taken here, and the cases below add theirs from 9 up, except where sharing an
    // id is the point. The bridge in row 2 is the one crossing to "beyond" and "end". The oak
    // stands two cells west of the grid, which is no fault for a tree.
    a.object(R"(id="1" name="b" type="map" )" + area(0, 0, 1, 6))
        .object(R"(id="2" name="bridge" gid=")" + std::to_string(gidOfClass(19)) + "\" " + at(4, 2))
        .object(R"(id="3" name="beyond" type="trigger" )" + area(5, 1, 1, 1),
                {{"flag", "3"}, {"01 ifnot 3", "4"}, {"02 say", "Over the water."}})
        .object(R"(id="4" name="end" type="trigger" )" + area(7, 5, 1, 1))
        .object(R"(id="5" name="oak" gid=")" + std::to_string(gidOfClass(3)) + "\" " + at(-2, 1));
    return a;
}

// The other end of the exit on "a": its own exit, named "a", fills the east edge. It is the one
// object here, so an arrival that asks for another name finds nothing.
TmxBuilder mapB() {
    TmxBuilder b(6, 6);
    b.fill(kLevel1);
    b.object(R"(id="1" name="a" type="map" )" + area(5, 0, 1, 6));
    return b;
}

// One row of the table below. The map is clean before spoil runs, so what the tool reports comes
// from the change that spoil made.
struct LintCase {
    const char* what;
    std::function<void(TmxBuilder&)> spoil;  // applied to map "a"
    const char* expected;                    // null: the maps are clean
    bool alone = true;                       // the only line of the report
};

class MapLintTool : public testing::TestWithParam<LintCase> {
protected:
    // Googletest builds a new fixture for each case, so no case sees another's maps.
    TempDataFolder folder;
};

// Only "a" is spoiled. "b" is written and passed along in each case so that the exit to it has
// somewhere to lead; without it the clean case would report a fault too.
TEST_P(MapLintTool, Reports) {
    TmxBuilder a = mapA();
    GetParam().spoil(a);
    ASSERT_TRUE(a.write(folder.path(), "a"));
    ASSERT_TRUE(mapB().write(folder.path(), "b"));
    const std::string maps = folder.path() + "/maps/";
    const ToolRun run = runMapLint(maps + "a.tmx " + maps + "b.tmx");
    // Leaves early because the null text cannot be joined to the path below.
    if (!GetParam().expected) {
        EXPECT_EQ(0, run.exitCode);
        EXPECT_EQ("", run.out);
        return;
    }
    EXPECT_EQ(1, run.exitCode);
    // The path in front ties the report to "a". This searches for the start of a line, so a case
    // may give just the part of the message it cares about.
    EXPECT_NE(std::string::npos, run.out.find(maps + "a.tmx: " + GetParam().expected)) << run.out;
    if (GetParam().alone) {
        // Each report line ends in a newline, so one newline is one report.
        EXPECT_EQ(1, std::count(run.out.begin(), run.out.end(), '\n')) << run.out;
    }
}

// Attributes of a tile object of the given class: thing(9, "crate", 2, 1, 1) has gid 1, x 16 and y
// 32.
std::string thing(int id, const char* name, int classNumber, int x, int z) {
    return "id=\"" + std::to_string(id) + "\" name=\"" + name + "\" gid=\"" + std::to_string(gidOfClass(classNumber)) +
           "\" " + at(x, z);
}

// Spoils map "a" with a trigger "t" (id 9) holding these commands.
std::function<void(TmxBuilder&)> triggerWith(const TmxBuilder::Properties& commands) {
    // Copies the commands into the function, which runs long after the caller's temporary list is
    // gone.
    return [commands](TmxBuilder& m) { m.object(R"(id="9" name="t" type="trigger" )" + area(1, 1, 1, 1), commands); };
}

INSTANTIATE_TEST_SUITE_P(
    MapLint, MapLintTool,
    testing::Values(
        LintCase{"clean", [](TmxBuilder&) {}, nullptr},
        LintCase{"unknown keyword",
                 [](TmxBuilder& m) {
                     // A misspelt "say". The report quotes the property as it was written.
                     m.object(R"(id="9" name="sign" type="message" )" + area(1, 1, 1, 1), {{"sya", "Hi"}});
                 },
                 "object \"sign\" (id 9): unknown keyword in property \"sya\""},
        LintCase{"if without its flag",
                 triggerWith({{"01 if", "4"}}),
                 "object \"t\" (id 9): \"01 if\" needs a number after its keyword"},
        LintCase{"value that is no number",
                 triggerWith({{"give", "sword"}}),
                 "object \"t\" (id 9): \"give\" needs a whole number, not \"sword\""},
        LintCase{"direction that is none",
                 [](TmxBuilder& m) { m.object(thing(9, "crate", 2, 1, 1), {{"dir", "up"}}); },
                 "object \"crate\" (id 9): \"dir\" needs a direction N, E, S or W, not \"up\""},
        LintCase{"jump to a missing id",
                 triggerWith({{"then", "99"}}),
                 "object \"t\" (id 9): \"then\" leads to id 99, which no object has"},
        LintCase{"empty message",
                 [](TmxBuilder& m) {
                     // Two blanks: text without a visible character counts as empty.
                     m.object(R"(id="9" name="t" type="message" )" + area(1, 1, 1, 1), {{"say", "  "}});
                 },
                 "object \"t\" (id 9): \"say\" shows an empty message"},
        LintCase{"id above 255",
                 [](TmxBuilder& m) { m.object(R"(id="300" name="t" type="spawn" )" + area(1, 1, 1, 1)); },
                 // A loader that refuses such ids adds that it cannot load the map.
                 "object \"t\" (id 300): id 300 does not fit", false},
        LintCase{"more flags than the table holds",
                 [](TmxBuilder& m) {
                     // Ids 10 to 79 make 70 hearts, each with a flag of its own. With the three
                     // others named above that is 73. They share six cells west of the water, and
                     // the stacking is no fault.
                     for (int id = 10; id < 80; ++id) m.object(thing(id, "heart", 35, 1 + id % 3, id % 6));
                 },
                 // The hearts, the cleared flag, the trigger's flag and the oak once cut.
                 "the game may set 73 different map flags here; the flag table holds 64"},
        LintCase{"flag tested but never set",
                 triggerWith({{"01 if 40", "4"}}),
                 "object \"t\" (id 9): \"if\" tests flag 40, which nothing in the game sets on this map"},
        LintCase{"flag of a held item, which none keeps",
                 [](TmxBuilder& m) {
                     // Id 10 is the flag tested below. A heart with this id would set flag 10; the
                     // sword does not, so the test in the trigger has nothing to wait for.
                     m.object(thing(10, "sword", 43, 2, 2));
                     // Builds the spoiler and applies it at once, to put a second object on the
                     // same map.
                     triggerWith({{"01 if 10", "4"}})(m);
                 },
                 "object \"t\" (id 9): \"if\" tests flag 10, which nothing in the game sets on this map"},
        LintCase{"door key flag never set",
                 [](TmxBuilder& m) { m.object(thing(9, "gate", 16, 1, 1), {{"unlock", "41"}}); },
                 "object \"gate\" (id 9): \"unlock\" tests flag 41, which nothing in the game sets on this map"},
        LintCase{"own flag that is the cleared flag",
                 // The exit's id 1 is no fault: an exit keeps no flag of its own. Sharing it
                 // with the exit is reported beside.
                 [](TmxBuilder& m) { m.object(thing(1, "heart", 35, 1, 1)); },
                 "object \"heart\" (id 1): its own flag is flag 1, the map's cleared flag", false},
        LintCase{"cleared trigger behind another",
                 // "beyond", whose own flag is on once it has run, comes first.
                 [](TmxBuilder& m) {
                     // Flag 1 is the map's cleared flag, so this trigger is the one meant for a
                     // cleared map. It is added after "beyond", which has flag 3 and so gets in
                     // first.
                     m.object(R"(id="10" name="yard" type="trigger" )" + area(2, 2, 1, 1), {{"flag", "1"}, {"say", "Hi"}});
                 },
                 "object \"yard\" (id 10): a cleared map runs the first trigger whose flag is on, and \"beyond\" (id 3, "
                 "flag 3) comes before it"},
        LintCase{"exit to a missing map",
                 [](TmxBuilder& m) { m.object(R"(id="9" name="nowhere" type="map" )" + area(0, 5, 2, 1)); },
                 "object \"nowhere\" (id 9): leads to map \"nowhere\", which does not exist or does not load"},
        LintCase{"exit whose arrival finds no link",
                 [](TmxBuilder& m) {
                     // Leads to "b" just as exit 1 does; the difference is "enter", which asks for
                     // "c" where "b" has only "a". Exit 1 stays clean, so there is one line.
                     m.object(R"(id="9" name="b" type="map" )" + area(0, 5, 2, 1), {{"enter", "c"}});
                 },
                 "object \"b\" (id 9): arriving on \"b\" finds no area or object named \"c\""},
        LintCase{"townee off the grid",
                 [](TmxBuilder& m) { m.object(thing(9, "quilby", 26, 9, 2)); },
                 "object \"quilby\" (id 9): stands off the map's grid, at cell (9, 2)"},
        LintCase{"chook in a hole",
                 [](TmxBuilder& m) {
                     // Gid 0 is an empty cell in a TMX layer, so the chook's cell has no ground.
                     m.tile(2, 3, 0);
                     m.object(thing(9, "chook", 50, 2, 3));
                 },
                 "object \"chook\" (id 9): stands in a hole, on cell (2, 3) without ground"},
        LintCase{"sign inside a wall",
                 [](TmxBuilder& m) {
                     // One level-3 tile amid level-1 ground is too high to walk onto, so it acts
                     // as a wall around the sign.
                     m.tile(2, 3, kLevel3);
                     m.object(thing(9, "sign", 18, 2, 3));
                 },
                 "object \"sign\" (id 9): stands inside a wall: no walkable path"},
        LintCase{"area out of reach",
                 [](TmxBuilder& m) {
                     // A wall over the full height of column 6 cuts off "end" in column 7.
                     // "beyond" in column 5 can still be reached over the bridge, so one object is
                     // reported.
                     for (int z = 0; z < 6; ++z) m.tile(6, z, kLevel3);
                 },
                 "object \"end\" (id 4): no walkable path from the map's arrivals reaches it"}),
    NameByWhat());

// The game keeps 15 characters of a map's name: a 15-character stem is clean, one more is reported.
TEST(MapLint, MapNameLongerThanTheGameKeepsIsReported) {
    TempDataFolder folder;
    TmxBuilder plain(6, 6);
    plain.fill(kLevel1);
    // 15 and 16 characters, one on each side of the limit.
    const std::string longest = "fifteen_letters", tooLong = "sixteen_letters_";
    ASSERT_TRUE(plain.write(folder.path(), longest));
    ASSERT_TRUE(plain.write(folder.path(), tooLong));
    const std::string maps = folder.path() + "/maps/";

    const ToolRun clean = runMapLint(maps + longest + ".tmx");
    EXPECT_EQ(0, clean.exitCode);
    EXPECT_EQ("", clean.out);

    const ToolRun run = runMapLint(maps + tooLong + ".tmx");
    EXPECT_EQ(1, run.exitCode);
    // Compares the whole output: the name is the single complaint about a map with no objects.
    EXPECT_EQ(maps + tooLong +
                  ".tmx: its name \"sixteen_letters_\" has 16 characters; the game keeps 15 of a map's name, so exits, "
                  "--map and saved games cannot find it\n",
              run.out);
}

// Exit code 2 is for wrong usage, apart from 1, which means that something was reported.
TEST(MapLint, WithoutMapsItTellsHowToUseIt) { EXPECT_EQ(2, runMapLint("").exitCode); }

// A map that cannot be loaded is reported like a fault, with exit code 1, and not like wrong
// usage.
TEST(MapLint, MissingFileIsAnError) {
    const ToolRun run = runMapLint("/nonexistent/none.tmx");
    EXPECT_EQ(1, run.exitCode);
    EXPECT_NE(std::string::npos, run.out.find("/nonexistent/none.tmx: the game cannot load it")) << run.out;
}

}  // namespace
