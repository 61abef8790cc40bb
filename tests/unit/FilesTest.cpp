/*
 * Pins down how names become paths, how names are hashed to short keys, and how files and folders
 * are opened and read. The path and hash tests need only literals, while the file tests share a
 * fixture that makes a temporary folder and points the base path at it. That base path outlives a
 * single call, so the code that sets it also resets it to the empty string, or later tests would
 * resolve names against a stale folder.
 */
#include "core/Files.h"
#include "core/NameHash.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Paths, AbsolutePathsStayAndRelativeOnesJoinTheBase) {
    setBasePath("/opt/game/");
    // An absolute path comes back untouched, backslashes included; only a relative one has them
    // turned into slashes.
    EXPECT_EQ(fullPath("C:\\x\\y"), "C:\\x\\y");
    EXPECT_EQ(fullPath("/etc/x"), "/etc/x");
    EXPECT_EQ(fullPath("maps/a.tmx"), "/opt/game/maps/a.tmx");
    EXPECT_EQ(fullPath("maps\\a.tmx"), "/opt/game/maps/a.tmx");
    EXPECT_EQ(joinPath("a\\b", "c"), "a/b/c");
    EXPECT_EQ(joinPath("a/", "c"), "a/c");
    setBasePath("");
}

// Names a map or table supplies: anything that could reach outside the game's folder is refused.
TEST(Paths, OnlyNamesInsideTheDataFolderStayInData) {
    // A ".." component is refused even where the path would end inside the folder, as in
    // "models/..", and a drive letter is refused even without a slash after it.
    const char* const hostile[] = {"/tmp/x.iqm", "\\server\\x.png", "C:\\x.png", "c:x.png", "..",
                                   "../x.iqm", "../../../../etc/passwd", "models/../../x.iqm", "models/..",
                                   "models\\..\\..\\x.iqm", "models/..\\x.iqm", "./../x", "a//../x"};
    for (const char* name : hostile) EXPECT_FALSE(staysInData(name)) << name;
    // Dots matter only when they make up a whole ".." component, so "...", "a.." and "x..iqm" pass
    // as plain names.
    const char* const kept[] = {"models/tree4.iqm", "mats/a.png", "home", "maps\\home.tmx", "...", "..x/a",
                                "a..", "models/x..iqm", "./models/a.iqm", "", nullptr};
    for (const char* name : kept) EXPECT_TRUE(staysInData(name)) << (name ? name : "null");
}

struct ExtensionCase {
    const char* path;
    const char* extension;
};

// Only a dot in the last component counts, and the last one there: "x.tar.gz" gives "gz",
// "dir.old/readme" gives nothing.
TEST(Paths, FileExtension) {
    const ExtensionCase cases[] = {
        {"data/music.xml", "xml"}, {"dir.old/readme", ""}, {"archive.", ""}, {".hidden", "hidden"},
        {"a\\b.c\\d", ""},         {"", ""},               {"x.tar.gz", "gz"},
    };
    for (const ExtensionCase& c : cases) EXPECT_EQ(fileExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(fileExtension(nullptr), "");
    EXPECT_TRUE(hasExtension("x.DSH", "dsh"));
    EXPECT_FALSE(hasExtension("x.dsh", "xml"));
}

struct StemCase {
    const char* path;
    bool keepExtension;
    const char* stem;
};

TEST(Paths, FileStem) {
    const StemCase cases[] = {
        {"maps/tower1.tmx", false, "tower1"},
        {"maps/tower1.tmx", true, "tower1.tmx"},
        {"./maps/tower1.tmx", false, ""},
        {"a\\b\\c.png", false, "c"},
        {"noext", false, "noext"},
    };
    for (const StemCase& c : cases) EXPECT_EQ(fileStem(c.path, c.keepExtension), c.stem) << c.path;
    std::string longName(300, 'x');
    // Stems are cut to 31 characters, so two long names that differ only after that share a stem.
    EXPECT_EQ(fileStem(longName.c_str(), true).size(), 31u);
    EXPECT_EQ(fileStem(nullptr, false), "");
}

TEST(NameHash, KeysIgnoreCaseBlanksAndPunctuation) {
    // No name gives 0, not the starting value 5381 that longer names build on.
    EXPECT_EQ(nameHash(""), 0);
    EXPECT_EQ(nameHash(nullptr), 0);
    EXPECT_EQ(nameHash("a b"), nameHash("AB"));
    EXPECT_EQ(nameHash("a.b"), nameHash("A_B"));
    EXPECT_EQ(nameHash("x\xe9"), nameHash("X_"));
    EXPECT_NE(nameHash("ab"), nameHash("ba"));
    // 5381 * 9 + 'A' wraps in 16 bits.
    EXPECT_EQ(nameHash("a"), uint16_t(5381 * 9 + 'A'));
    EXPECT_TRUE(namesEqual("Town", "TOWN"));
    EXPECT_TRUE(nameIs(nameHash("mats/x.png"), "MATS/X.PNG"));
    // The key of "a" is 48429 + 65 = 48494, so the sum is 96988, too large for the 16 bits of one
    // key.
    EXPECT_EQ(nameKeySum("a", "a"), 2 * int32_t(nameHash("a")));
}

class FileReading : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test runs on one machine out of each other's folder.
        dir = fs::temp_directory_path() / ("orvath-files-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        setBasePath(dir.string());
    }
    void TearDown() override {
        setBasePath("");
        fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the test reads them.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    fs::path dir;
};

TEST_F(FileReading, WholeFileStopsAtFirstZeroByte) {
    // The length 11 is given because a string built from the bare literal would end at the zero
    // byte.
    write("a.txt", std::string("hello\0world", 11));
    EXPECT_EQ(readWholeFile("a.txt"), "hello");
}

TEST_F(FileReading, MissingAndEmptyFiles) {
    // Both cases return an empty string, so the printed line is what tells a missing file from an
    // empty one.
    testing::internal::CaptureStdout();
    EXPECT_EQ(readWholeFile("missing.txt"), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File cannot be read: missing.txt\n");
    write("empty.txt", "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(readWholeFile("empty.txt"), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(FileReading, XmlAndDirectoryListing) {
    write("t.xml", "<root a=\"3\"/>");
    write(".hidden", "x");
    tinyxml2::XMLDocument doc;
    loadXml("t.xml", doc);
    ASSERT_NE(doc.FirstChildElement("root"), nullptr);
    EXPECT_EQ(doc.FirstChildElement("root")->IntAttribute("a"), 3);

    DirectoryHandle* d = openDirectory(".");
    ASSERT_NE(d, nullptr);
    std::vector<std::string> names;
    while (const char* n = nextDirectoryName(d)) names.push_back(n);
    closeDirectory(d);
    // With one visible file the result doesn't depend on listing order, and it shows that
    // ".hidden", "." and ".." are left out.
    EXPECT_EQ(names, std::vector<std::string>{"t.xml"});
    EXPECT_EQ(openDirectory("nope"), nullptr);
}

// Whatever stands in a file's place that is not a file (a FIFO someone writes into, a
// folder) is refused at once; a regular file opens in every mode.
TEST_F(FileReading, OnlyRegularFilesOpen) {
    ASSERT_EQ(0, mkfifo((dir / "pipe").c_str(), 0644));
    // Held open for reading and writing, the FIFO has a writer: it would open and feed bytes.
    const int writer = ::open((dir / "pipe").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(4, ::write(writer, "abcd", 4));
    EXPECT_EQ(nullptr, openFile("pipe", "rb"));
    EXPECT_NE(std::string::npos, std::string(SDL_GetError()).find("not a regular file")) << SDL_GetError();
    fs::create_directory(dir / "folder");
    for (const char* name : {"pipe", "folder"})
        for (const char* mode : {"rb", "r+b", "w+b"}) {
            SCOPED_TRACE(std::string(name) + " " + mode);
            SDL_RWops* stream = openFile(name, mode);
            EXPECT_EQ(nullptr, stream);
            if (stream) closeFile(stream);
        }
    // The refusal may print a message; capturing it keeps it out of the test output.
    testing::internal::CaptureStdout();
    EXPECT_EQ("", readWholeFile("pipe"));
    testing::internal::GetCapturedStdout();
    ::close(writer);

    write("plain.txt", "xyz");
    // "w+b" has to come last, since it truncates the file the other modes open with its three
    // bytes.
    for (const char* mode : {"rb", "r+b", "a+b", "w+b"}) {
        SDL_RWops* stream = openFile("plain.txt", mode);
        ASSERT_NE(nullptr, stream) << mode << ": " << SDL_GetError();
        closeFile(stream);
    }
    EXPECT_EQ(0u, fs::file_size(dir / "plain.txt")) << "w+b emptied it";
}
