/*
 * Checks the menus and the screens around them without a window, by calling their text and layout
 * functions directly and stepping menus by hand. Banner, title, logo and scrolling text tests
 * compare plain return values. The paging tests send key events to the shared InputManager, let
 * the menu update, then end the input frame, so presses are seen one frame at a time. The title
 * menu tests save real games in a scratch folder, rescan the slots and read back the labels of a
 * page. Input, settings, slot marks and save folder are process-wide, so the fixtures put them
 * back after each test.
 */
#include "SaveTestSupport.h"
#include "core/InputManager.h"
#include "flow/OrvathGame.h"
#include "flow/SaveFolder.h"
#include "flow/SaveSlots.h"
#include "flow/Settings.h"
#include "screens/ScreenDied.h"
#include "screens/ScreenIntro.h"
#include "screens/ScreenWon.h"
#include "support/ParamName.h"
#include "support/TextDefaults.h"
#include "ui/UIDoneHandler.h"
#include "ui/UIOptions.h"
#include "ui/UIScrollingText.h"
#include "ui/UISelectHandler.h"
#include "ui/UIStack.h"
#include "ui/UITitleMenu.h"
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <iterator>

namespace {
struct CountingEntity : Entity {
    int updates = 0;
    void update(float) override { ++updates; }
};

const std::string kBanners[] = {"DED",  "A'SPLODE", "CARKED IT",    "NO MORE", "COOKED",       "YOLO'D",
                                "FOR ENGLAND JAMES", "DONE", "FIN", "MUNTED",  "SHUNTED IT", "SHIT THE BED",
                                "PUNTED", "CHICKEN FEED", "ENDED", "COOKED IT", "BOROMIR'D"};

// A banner that is not in the table gives 17, the table's length, which the death test rejects as
// an index.
long bannerIndex(const char* banner) {
    return std::distance(std::begin(kBanners), std::find(std::begin(kBanners), std::end(kBanners), banner));
}
}  // namespace

TEST(DeathScreen, DeathsInARowShowConsecutiveBannersOfTheTable) {
    // The first banner may be anywhere in the table, so the others are checked relative to it:
    // after index 16 come 0 and 1. The arguments differ widely to show that they don't change the
    // step from one banner to the next.
    long first = bannerIndex(ScreenDied::nextBanner(5));
    ASSERT_LT(first, 17);
    long second = bannerIndex(ScreenDied::nextBanner(900));
    long third = bannerIndex(ScreenDied::nextBanner(3));
    EXPECT_EQ(second, (first + 1) % 17);
    EXPECT_EQ(third, (first + 2) % 17);
}

TEST(VictoryScreen, TheTitleFollowsTheLowestDifficultyPlayed) {
    EXPECT_EQ(ScreenWon::title(0, false), "STORY COMPLETE!");
    EXPECT_EQ(ScreenWon::title(1, false), "QUEST COMPLETE!");
    EXPECT_EQ(ScreenWon::title(2, true), "QUEST CONQUERED! [OG]");
}

TEST(IntroScreen, TheLogoShrinksAwayWithinTwelveAndAHalfSeconds) {
    EXPECT_FLOAT_EQ(ScreenIntro::logoShrink(0.0f), 1.0f);
    // Half way through, the logo is at a quarter and not a half: the values fit the square of the
    // time left, (1 - 6.25 / 12.5)² = 0.25. Past 12.5 seconds it must stay at 0, where a bare
    // square would grow again.
    EXPECT_NEAR(ScreenIntro::logoShrink(6.25f), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(ScreenIntro::logoShrink(12.5f), 0.0f);
    EXPECT_FLOAT_EQ(ScreenIntro::logoShrink(30.0f), 0.0f);
}

TEST(ScrollingText, OneRowALineRisingAtItsPaceUntilItsFullHeight) {
    UIScrollingText text;
    text.setLook(10, 1.5f, 2.0f);
    // The empty line counts as a row, the 300 characters stay on one row and the final newline
    // adds none, which makes five. At size 10 and spacing 1.5 a row takes 15 units, so the full
    // height is 75.
    text.setText("TITLE\n-\n\n" + std::string(300, 'x') + "\nlast\n");
    ASSERT_EQ(text.rowCount(), 5u);
    EXPECT_FLOAT_EQ(text.fullHeight(), 75.0f);
    text.update(1.0f);
    EXPECT_FLOAT_EQ(text.scroll, 40.0f);  // 20 units a second, twice as fast
    EXPECT_FLOAT_EQ(text.remaining(), 35.0f);
    // Five more seconds at 40 units would reach 240; the scroll stops at the full height.
    text.update(5.0f);
    EXPECT_TRUE(text.finished());
    EXPECT_FLOAT_EQ(text.scroll, 75.0f);
}

TEST(ScrollingText, TiltedRowsStayApartAndLargeEnoughToReadUntilTheyHaveFaded) {
    // Drawn as the intro's crawl is.
    constexpr uint8_t kSize = 18;
    UIScrollingText crawl;
    crawl.setLook(kSize, 1.4f, 1.075f);
    std::string text;
    for (int i = 0; i < 36; ++i) text += "A line of the story\n";
    crawl.setText(text);
    crawl.setTilted(true);
    crawl.tail = UIScrollingText::kTiltedReach;
    int frames = 0;
    // The check runs before the update, so the starting layout is covered too, as frame 0.
    for (; !crawl.finished(); crawl.update(1.0f / 60.0f), ++frames) {
        for (size_t i = 0; i < crawl.rowCount(); ++i) {
            const UIScrollingText::Placement p = crawl.placement(i);
            if (!p.shown) continue;
            // The drawn height is the text size times the row's scale: at size 18 a shown row may
            // shrink to about 0.44 before it falls under 8 units.
            EXPECT_GE(kSize * p.size, 8.0f) << "row " << i << " at frame " << frames;
            // The row above this one (risen earlier) ends before this one begins.
            const UIScrollingText::Placement above = i > 0 ? crawl.placement(i - 1) : UIScrollingText::Placement{};
            if (above.shown) {
                // y grows downwards, so the bottom edge of the upper row may touch the top of this
                // one but not pass it.
                EXPECT_LE(above.y + kSize * above.size, p.y) << "row " << i << " at frame " << frames;
            }
        }
        // One bad frame is enough; going on would repeat the failure for hundreds of frames.
        if (HasFailure()) return;
    }
    // Every row has faded out by the time the crawl stops.
    for (size_t i = 0; i < crawl.rowCount(); ++i) EXPECT_FALSE(crawl.placement(i).shown) << "row " << i;
}

TEST(MenuStack, OnlyTheTopChildIsSteppedAndPopGivesItBack) {
    UIStack stack;
    CountingEntity below, above;
    stack.add(&below);
    stack.add(&above);
    stack.update(0.1f);
    stack.update(0.1f);
    EXPECT_EQ(below.updates, 0);
    EXPECT_EQ(above.updates, 2);
    // The owner is set by hand so that the null seen after pop can only come from pop itself.
    above.owner = &stack;
    EXPECT_EQ(stack.pop(), &above);
    EXPECT_EQ(above.owner, nullptr);
    EXPECT_EQ(stack.top(), &below);
    stack.update(0.1f);
    EXPECT_EQ(below.updates, 1);
    EXPECT_EQ(stack.pop(), &below);
    // Popping an empty stack gives null.
    EXPECT_EQ(stack.pop(), nullptr);
}

TEST(TitleMenu, ExtraSavesAreLabelledByTheirNameBeforeTheFirstDot) {
    // The folder is dropped, the name is cut at its first dot, so ".v2" goes as well, and both '_'
    // and '-' become spaces. Long names are cut to 39 characters.
    EXPECT_EQ(UITitleMenu::saveLabel("/games/orvath/my_old-run.v2.sav"), "my old run");
    EXPECT_EQ(UITitleMenu::saveLabel("plain.sav"), "plain");
    EXPECT_EQ(UITitleMenu::saveLabel("/x/" + std::string(60, 'a') + ".sav").size(), 39u);
}

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Hands the event straight to the input manager, past SDL's queue, so it counts from the next menu
// update. Both the scancode and the key symbol are filled in, as in a real keyboard event.
void sendKey(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    InputManager::instance().handleEvent(e);
}

// Records what the menu reports: the ids chosen, in order, and how often it asked to go back.
struct Handlers : UISelectHandler, UIDoneHandler {
    std::vector<int> selected;
    int backs = 0;
    void optionSelected(uint8_t id) override { selected.push_back(id); }
    void done() override { ++backs; }
};

// A menu of eight options, "A" to "H" with ids 10 to 17, stepped frame by frame with keys
// fed to the input manager as the keyboard sends them. Without onAdded nothing needs GL.
class MenuPaging : public testing::Test {
protected:
    void SetUp() override {
        InputManager::instance().reset();
        InputManager::instance().bindDefaults();
        // GoogleTest allows one stdout capture at a time, so tests on this fixture can't start
        // their own; TearDown ends this one.
        testing::internal::CaptureStdout();  // the clicks' sound files are not found here
        menu.setTitle("Eight", &handlers, &handlers);
        // The ids start at 10 so that an id can't be mistaken for an option's index: "H" has index
        // 7 and id 17.
        for (int i = 0; i < 8; ++i) menu.addOption(uint8_t(10 + i), std::string(1, char('A' + i)).c_str());
        frames(10);  // past the input delay
    }
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        InputManager::instance().reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The menu must read the input before endFrame closes the frame, or it would miss the
            // press.
            menu.update(kFrame);
            InputManager::instance().endFrame();
        }
    }
    // Down for one frame, up the next, as a quick tap.
    void tap(SDL_Scancode key) {
        sendKey(key, true);
        frames(1);
        // The release gets a frame of its own, because a direction still held doesn't move the
        // highlight again: two taps without it would move one row.
        sendKey(key, false);
        frames(1);
    }
    // Joins the labels of the visible rows; with one-letter labels the result spells out the page,
    // such as "GH".
    std::string shownRows() const {
        std::string shown;
        for (int i = 0; i < UIOptions::kRows; ++i)
            if (menu.rowText(i).visible) shown += menu.rowText(i).text();
        return shown;
    }

    // Declared before the menu, which is given its address, so that it is destroyed after it.
    Handlers handlers;
    UIOptions menu;
};

// One run of taps and the state it must end in. highlighted counts over all options, not within
// the page: "G", first on the second page, is 6.
struct PagingCase {
    const char* what;
    std::vector<SDL_Scancode> taps;
    size_t highlighted;
    std::string rows;
    int backs;
};

class MenuPagingMoves : public MenuPaging, public testing::WithParamInterface<PagingCase> {};

TEST_P(MenuPagingMoves, EndOn) {
    const PagingCase& c = GetParam();
    for (SDL_Scancode key : c.taps) tap(key);
    EXPECT_EQ(menu.highlighted(), c.highlighted);
    EXPECT_EQ(shownRows(), c.rows);
    EXPECT_EQ(handlers.backs, c.backs);
    EXPECT_TRUE(handlers.selected.empty());
    // The help line and the cursor follow the highlighted option.
    EXPECT_EQ(menu.shownHelp, c.highlighted);
    // The cursor is placed by the row within the page: option 7 is on row 7 % 6 = 1, one row pitch
    // down, less 8 units.
    EXPECT_FLOAT_EQ(menu.cursor.position.y - menu.position.y,
                    float(c.highlighted % UIOptions::kRows) * UIOptions::kRowPitch - 8.0f);
}

constexpr SDL_Scancode kUp = SDL_SCANCODE_UP, kDown = SDL_SCANCODE_DOWN, kLeft = SDL_SCANCODE_LEFT,
                       kRight = SDL_SCANCODE_RIGHT;

// Up and down wrap within the shown page, while left and right change the page and land on its
// first row: from "H" (7), left gives 0, not 1. On the last page right does nothing; on the first,
// left keeps the highlight and reports back.
INSTANTIATE_TEST_SUITE_P(
    UIOptions, MenuPagingMoves,
    testing::Values(
        PagingCase{"opens on the first page", {}, 0, "ABCDEF", 0},
        PagingCase{"down to the page's last row", {kDown, kDown, kDown, kDown, kDown}, 5, "ABCDEF", 0},
        PagingCase{"down past the last row wraps to the first", {kDown, kDown, kDown, kDown, kDown, kDown}, 0,
                   "ABCDEF", 0},
        PagingCase{"up from the first row wraps to the page's last", {kUp}, 5, "ABCDEF", 0},
        PagingCase{"right shows the last two", {kDown, kDown, kRight}, 6, "GH", 0},
        PagingCase{"down on the short page wraps within its two rows", {kRight, kDown, kDown}, 6, "GH", 0},
        PagingCase{"up on the short page lands on its last row", {kRight, kUp}, 7, "GH", 0},
        PagingCase{"right on the last page stays", {kRight, kDown, kRight}, 7, "GH", 0},
        PagingCase{"left goes back a page to its first row", {kRight, kDown, kLeft}, 0, "ABCDEF", 0},
        PagingCase{"left on the first page is back", {kDown, kLeft}, 1, "ABCDEF", 1}),
    NameByWhat());

TEST_F(MenuPaging, AHeldDirectionMovesOnceUntilLetGo) {
    sendKey(SDL_SCANCODE_DOWN, true);
    // Half a second of holding gives a single move: there is no key repeat.
    frames(30);
    EXPECT_EQ(menu.highlighted(), 1u);
    sendKey(SDL_SCANCODE_DOWN, false);
    frames(1);
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(menu.highlighted(), 2u);
}

TEST_F(MenuPaging, ConfirmChoosesTheHighlightedOptionOfTheShownPage) {
    tap(SDL_SCANCODE_RIGHT);
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_RETURN);
    // The handler gets the option's id, 17, while chosen keeps its index, 7.
    EXPECT_EQ(handlers.selected, std::vector<int>{17});
    EXPECT_EQ(menu.chosen, 7u);
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(handlers.backs, 1);
}

TEST_F(MenuPaging, HighlightingAnOptionBringsItsPage) {
    menu.highlight(7);
    frames(1);
    EXPECT_EQ(shownRows(), "GH");
    EXPECT_EQ(menu.row, 1);
    menu.highlight(8);  // past the end: nothing changes
    EXPECT_EQ(menu.highlighted(), 7u);
}

TEST_F(MenuPaging, AConfirmWithinATenthOfASecondOfRebuildingIsIgnored) {
    menu.clear();
    menu.addOption(3, "Only");
    sendKey(SDL_SCANCODE_RETURN, true);
    frames(1);
    sendKey(SDL_SCANCODE_RETURN, false);
    // Five frames since the rebuild are about 0.083 s, still inside the delay. The early press is
    // dropped, not kept for later: after eight frames (0.133 s) a new tap gives a single
    // selection.
    frames(4);
    EXPECT_TRUE(handlers.selected.empty());
    frames(3);  // past a tenth of a second
    tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(handlers.selected, std::vector<int>{3});
}
}  // namespace

namespace {
// The title menu's pages as the slots in a scratch folder make them.
class TitleMenuPages : public testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set first, so that the settings are loaded from the scratch folder
        // and not from the player's own.
        setSaveFolder(folder.path);
        loadSettings();
    }
    void TearDown() override {
        // The OG mode test turns the clock on; other tests in this process expect it off.
        settings()[kSettingsClock] = 0;
        OrvathGame::instance().applySettings();
        // The game's slot marks are process-wide: leave them as empty slots make them.
        for (uint8_t slot = 0; slot < kSaveSlotCount; ++slot) std::remove(saveSlotPath(slot).c_str());
        // The scan comes after the files are removed and before the save folder changes, so that
        // it finds the slots empty.
        OrvathGame::instance().scanSaveSlots();
        setSaveSlot(0);
        setSaveFolder("");
    }
    // A game saved in the slot (counted from 0) at the map.
    void saveIn(uint8_t slot, const char* map) {
        progress().reset();
        progress().setCurrentMap(map);
        // saveGame takes no slot and writes to the current one, so the slot is chosen first. The
        // progress is reset on both sides: nothing old gets into the save, and the page shows what
        // was read from the file.
        setSaveSlot(slot);
        saveGame();
        progress().reset();
    }
    std::vector<std::string> page(UITitleMenu::Page which) {
        // Without a new scan the page would not know of files the test has just written. The menu
        // stays on this page, so a test can look at its help and highlight afterwards.
        OrvathGame::instance().scanSaveSlots();
        menu.showPage(which);
        std::vector<std::string> labels;
        for (size_t i = 0; i < menu.options.optionCount(); ++i) labels.push_back(menu.options.option(i).label);
        return labels;
    }
    using Labels = std::vector<std::string>;

    savetest::ScratchFolder folder;
    TextDefaults textDefaults;
    UITitleMenu menu;
};

TEST_F(TitleMenuPages, WithEmptySlotsOnlyBeginGameIsOfferedAndOnlyIntendedAfterIt) {
    EXPECT_EQ(page(UITitleMenu::kMain), Labels{"Begin Game"});
    EXPECT_EQ(page(UITitleMenu::kDifficulty), Labels{"Intended"});
}

TEST_F(TitleMenuPages, ASavedGameBringsTheFullMenuAndTheSlotList) {
    saveIn(1, "north1");
    // The outer parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(page(UITitleMenu::kMain), (Labels{"Play Game", "Settings", "Get The Game", "Exit"}));
    const Labels slots = page(UITitleMenu::kPickGame);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0], "1. New Game");
    // Slot 1 is shown as "2.", since labels count from 1. The rest is taken from the game's own
    // summary, so its wording may change without breaking this test.
    EXPECT_EQ(slots[1], std::string("2. ") + OrvathGame::instance().slotSummary(1).line);
    EXPECT_EQ(slots[2], "3. New Game");
    EXPECT_EQ(slots[3], "Back");
    EXPECT_EQ(menu.options.option(1).help, "Resume " + std::string(OrvathGame::instance().slotSummary(1).difficultyText) + " game.");
    EXPECT_EQ(page(UITitleMenu::kDifficulty), (Labels{"Intended", "Relaxed", "Brutal Mode"}));
}

TEST_F(TitleMenuPages, TheSlotListStartsAtTheLastSlotPlayedAndOffersOtherSaves) {
    saveIn(2, "town");
    // Slot 2 is stored as Save_3.sav. A copy under a name that is no slot's must turn up among the
    // other saves.
    folder.write("old_run.sav", folder.read("Save_3.sav"));
    settings()[kSettingsLastSlot] = 2;
    const Labels slots = page(UITitleMenu::kPickGame);
    EXPECT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[3], "Other Saves");
    // This is read before the next call to page, which replaces the options.
    EXPECT_EQ(menu.options.highlighted(), 2u);
    EXPECT_EQ(page(UITitleMenu::kLoadList), (Labels{"old run", "Back"}));
}

TEST_F(TitleMenuPages, OgModeIsOfferedOnlyWithTheClockOn) {
    saveIn(0, "home");
    settings()[kSettingsClock] = 1;
    // Changing the setting alone is not enough for the game: applySettings passes it on.
    OrvathGame::instance().applySettings();
    EXPECT_EQ(page(UITitleMenu::kDifficulty), (Labels{"Intended", "Relaxed", "Brutal Mode", "OG Mode"}));
}
}  // namespace
