// The title menu drawn with the shipped fonts and pictures: its entries are written where
// its rows are, the highlighted one brighter, and what it offers follows the save slots.
#include "InterfaceDraw.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveFolder.h"
#include "flow/SaveSlots.h"
#include "flow/Settings.h"
#include "render/Textbox.h"
#include "screens/ScreenTitle.h"
#include "support/TempFiles.h"
#include "ui/UITitleMenu.h"
#include <cstdio>
#include <filesystem>

namespace {

using namespace interfacedraw;

// Where the main page's rows start, and their pitch.
constexpr int kRowX = 380, kRowY = 170, kPitch = 26;

struct Box {
    int left, top, right, bottom;
};

class TitleMenuDraw : public InterfaceDraw {
protected:
    void SetUp() override {
        InterfaceDraw::SetUp();
        savedFont = Textbox::defaultFont();
        // As the game sets it when it applies its settings.
        Textbox::setDefaultFont("fonts/body2");
        folder = tempPath("title-menu");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setSaveFolder(folder);
        loadSettings();
        progress().reset();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        OrvathGame::instance().scanSaveSlots();
        setSaveSlot(0);
        setSaveFolder("");
        progress().reset();
        Textbox::setDefaultFont(savedFont.c_str());
        InterfaceDraw::TearDown();
    }
    static void saveAGame() {
        progress().setCurrentMap("north1");
        setSaveSlot(0);
        saveGame();
        progress().reset();
    }
    // The menu as the title screen shows it after its first frame.
    std::vector<Rgba> drawMenu() {
        UITitleMenu menu;
        menu.onAdded();
        menu.update(1.0f / 60.0f);
        clear();
        menu.render();
        return pixels();
    }
    // Pixels of text brighter than the darkest row colour, and the brightest channel seen.
    static int ink(const std::vector<Rgba>& image, Box b, int* brightest = nullptr) {
        int count = 0;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) {
                const Rgba p = image[size_t(y) * kW + size_t(x)];
                const int low = std::min({p.r, p.g, p.b});
                count += low > 150;
                if (brightest) *brightest = std::max(*brightest, low);
            }
        return count;
    }
    static Box row(int i) { return {kRowX, kRowY + i * kPitch - 2, kRowX + 200, kRowY + i * kPitch + 22}; }

    std::string savedFont, folder;
};

TEST_F(TitleMenuDraw, WithASaveAllFourEntriesAreWrittenTheFirstHighlighted) {
    saveAGame();
    const std::vector<Rgba> shown = drawMenu();
    int brightest[4] = {};
    for (int i = 0; i < 4; ++i) EXPECT_GT(ink(shown, row(i), &brightest[i]), 60) << "row " << i;
    // The highlighted row is white, the others a light grey.
    EXPECT_GT(brightest[0], 240);
    for (int i = 1; i < 4; ++i) EXPECT_LT(brightest[i], 215) << "row " << i;
    // Nothing is written below the last entry, down to the help line.
    EXPECT_EQ(ink(shown, {kRowX, row(4).top, kW, 310}), 0);
    // The help line of "Play Game" at the foot, centred.
    EXPECT_GT(ink(shown, {150, 320, 450, 350}), 40);
    // The cursor stands left of the first row.
    int cursor = 0;
    for (int y = kRowY - 10; y < kRowY + 26; ++y)
        for (int x = kRowX - 52; x < kRowX - 16; ++x) cursor += lit(shown[size_t(y) * kW + size_t(x)]);
    EXPECT_GT(cursor, 40);
}

TEST_F(TitleMenuDraw, NoPageWritesOverTheLogo) {
    saveAGame();
    // An extra save, so the load list has an entry.
    std::filesystem::copy_file(folder + "/Save_1.sav", folder + "/Winter_Holiday.sav");
    const vec2 corner = ScreenTitle::kLogoAt + ScreenTitle::kLogoSize;
    const Box logo{int(ScreenTitle::kLogoAt.x), int(ScreenTitle::kLogoAt.y), int(corner.x), int(corner.y)};
    UITitleMenu menu;
    menu.onAdded();
    auto draw = [&](UIContainer& shown, const char* what) {
        shown.update(1.0f / 60.0f);
        clear();
        shown.render();
        const std::vector<Rgba> image = pixels();
        EXPECT_GT(ink(image, {0, 0, kW, kH}), 150) << what;
        // Not a lit pixel there: neither letters nor the cursor.
        int over = 0;
        for (int y = logo.top; y < logo.bottom; ++y)
            for (int x = logo.left; x < logo.right; ++x) over += lit(image[size_t(y) * kW + size_t(x)]);
        EXPECT_EQ(over, 0) << what;
    };
    using Page = UITitleMenu::Page;
    const std::pair<Page, const char*> pages[] = {
        {Page::kMain, "main"},          {Page::kPickGame, "Pick a Game"},   {Page::kGame, "Game #1"},
        {Page::kReplace, "Replace"},    {Page::kDifficulty, "Difficulty"},  {Page::kOgMode, "OG Mode"},
        {Page::kMakeBrutal, "Brutal?"}, {Page::kLoadList, "Other Saves"}};
    for (const auto& [page, what] : pages) {
        menu.showPage(page);
        draw(menu, what);
    }
    // The settings page the title pushes over its menu.
    menu.settingsMenu.onAdded();
    draw(menu.settingsMenu, "Settings");
}

TEST_F(TitleMenuDraw, WithEmptySlotsOnlyTheFirstRowIsWritten) {
    const std::vector<Rgba> shown = drawMenu();
    EXPECT_GT(ink(shown, row(0)), 60);
    EXPECT_EQ(ink(shown, {kRowX, row(1).top, kW, 310}), 0);
}

}  // namespace
