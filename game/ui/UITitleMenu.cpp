/*
 * Runs the title menu as a set of pages on one shared option list. showPage records the page,
 * empties the list and fills it again; a choice comes back through optionSelected, which opens
 * another page or hands over to the game. The row picked on the slot page becomes the selected
 * slot, and the game page shows its number. The current page is state as well: startNew reads it
 * to tell an OG run from a plain one.
 */
#include "UITitleMenu.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "flow/Settings.h"
#include <algorithm>
#include <cstdio>

namespace {
constexpr vec3 kRowsAt{380.0f, 170.0f, 0.0f};
// Right of the title screen's logo, with the cursor (50 units left of the rows) clear of it.
constexpr vec3 kPageRowsAt{300.0f, 130.0f, 0.0f};
constexpr size_t kSaveLabelChars = 39;
}  // namespace

UITitleMenu::UITitleMenu() {
    options.position = kRowsAt;
    settingsMenu.options.position = kPageRowsAt;
}

// The slots are scanned before the first page is built, because buildMain asks the game whether
// one is used. The container test keeps the list from being added a second time.
void UITitleMenu::onAdded() {
    if (options.container != this) add(&options);
    OrvathGame::instance().scanSaveSlots();
    showPage(kMain);
}

void UITitleMenu::showPage(Page page) {
    current = page;
    options.clear();
    options.position = page == kMain ? kRowsAt : kPageRowsAt;
    const uint8_t slotNumber = uint8_t(saveSlot() + 1);
    char title[32];
    switch (page) {
        case kMain: buildMain(); break;
        case kPickGame: buildPickGame(); break;
        case kGame:
            std::snprintf(title, sizeof title, "Game #%d", slotNumber);
            options.setTitle(title, this, this);
            options.addOption(kContinue, "Continue Game");
            options.addOption(kNewGame, "New Game");
            options.addOption(kBackToPick, "Back");
            break;
        case kReplace:
            options.setTitle("Replace Game?", this, this);
            options.addOption(kToMain, "No (Back)");
            options.addOption(kToDifficulty, "Yes: Erase my game");
            break;
        case kDifficulty: buildDifficulty(); break;
        // current is still kOgMode while a choice here is handled, so startNew begins an OG game;
        // the same ids chosen on kDifficulty or kMakeBrutal begin a plain one.
        case kOgMode:
            options.setTitle("OG Mode", this, this);
            options.addOption(kIntended, "Intended", "OG REAL (half run).");
            options.addOption(kRelaxed, "Relaxed", "OG EASY (soft half run).");
            options.addOption(kBrutal, "Brutal Mode", "OG BRUTAL (dude, wtf).");
            break;
        case kMakeBrutal:
            options.setTitle("Make it Brutal?", this, this);
            // Four rows share one id. Only the id decides what happens, so each of them leads back
            // to the difficulty page.
            options.addOption(kToDifficulty, "No", "Back out!");
            options.addOption(kToDifficulty, "Nuh uh.", "You're not ready!");
            options.addOption(kToDifficulty, "Nope.", "Back the hell out!");
            options.addOption(kToDifficulty, "No way, Joseph!", "Seriously, back out!");
            options.addOption(kBrutal, "Yes, make it worse.", "*facepalms*");
            break;
        case kLoadList: buildLoadList(); break;
    }
}

void UITitleMenu::buildMain() {
    options.setTitle("", this, this);
    if (!OrvathGame::instance().anySlotUsed()) {
        options.addOption(kBeginGame, "Begin Game", "Start a new adventure.");
        return;
    }
    options.addOption(kPlayGame, "Play Game", "Continue the adventure.");
    options.addOption(kSettings, "Settings", "Change settings.");
    options.addOption(kStorePage, "Get The Game", "Available now, cheap!");
    options.addOption(kExit, "Exit", "Betray this game...");
}

void UITitleMenu::buildPickGame() {
    options.setTitle("Pick a Game", this, this);
    OrvathGame& game = OrvathGame::instance();
    char label[48], help[64];
    // Each pass adds exactly one option, so a row's index equals its slot number. optionSelected
    // relies on this when it passes options.chosen to selectSlot; rows that are not slots have to
    // come after the loop.
    for (uint8_t slot = 0; slot < kSaveSlotCount; ++slot) {
        const SlotSummary& s = game.slotSummary(slot);
        if (s.used) {
            std::snprintf(label, sizeof label, "%d. %s", slot + 1, s.line);
            std::snprintf(help, sizeof help, "Resume %s game.", s.difficultyText);
            options.addOption(kSlotGame, label, s.ogSave ? "Old save - you should start anew." : help);
        } else if (s.damaged) {
            std::snprintf(label, sizeof label, "%d. Damaged Save", slot + 1);
            options.addOption(kSlotNew, label, "It cannot be read. A new game keeps it aside.");
        } else {
            std::snprintf(label, sizeof label, "%d. New Game", slot + 1);
            options.addOption(kSlotNew, label, "Start a fresh game!");
        }
    }
    extraSaves = extraSaveFiles();
    if (!extraSaves.empty()) options.addOption(kLoadSaves, "Other Saves", "Load a save from elsewhere.");
    options.addOption(kToMain, "Back");
    // The stored slot is held to the last slot row: with three slots, a stored 7 highlights row 2.
    options.highlight(std::min<size_t>(settings()[kSettingsLastSlot], kSaveSlotCount - 1));
}

void UITitleMenu::buildDifficulty() {
    options.setTitle("Difficulty", this, this);
    options.addOption(kIntended, "Intended", "The recommended difficulty.");
    OrvathGame& game = OrvathGame::instance();
    // Relaxed and Brutal appear only once some slot is used; before that the choice is Intended,
    // plus OG Mode if the timer is shown.
    if (game.anySlotUsed()) {
        options.addOption(kRelaxed, "Relaxed", "Easier combat and save points.");
        options.addOption(kAskBrutal, "Brutal Mode", "Worse, FR");
    }
    if (game.timerShown()) options.addOption(kOg, "OG Mode", "OG runners only.");
}

void UITitleMenu::buildLoadList() {
    options.setTitle("Other Saves", this, this);
    extraSaves = extraSaveFiles();
    // Ids have to fit a uint8_t above kFirstSave: 255 - 32 leaves room for 223 saves, numbered 33
    // to 255. Further files get no row.
    size_t count = std::min<size_t>(extraSaves.size(), 255 - kFirstSave);
    for (size_t n = 1; n <= count; ++n)
        options.addOption(uint8_t(kFirstSave + n), saveLabel(extraSaves[n - 1]).c_str(), "Load this save.");
    options.addOption(kToMain, "Back");
}

// "saves/my_old-run.v2.dat" is cut to "my_old-run" and then becomes "my old run". Without a dot,
// find gives npos and the length limit alone cuts the name.
std::string UITitleMenu::saveLabel(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    name = name.substr(0, std::min(name.find('.'), kSaveLabelChars));
    std::replace(name.begin(), name.end(), '_', ' ');
    std::replace(name.begin(), name.end(), '-', ' ');
    return name;
}

void UITitleMenu::startNew(uint8_t difficulty) {
    OrvathGame::instance().startNewGame(difficulty, current == kOgMode);
}

void UITitleMenu::optionSelected(uint8_t id) {
    OrvathGame& game = OrvathGame::instance();
    switch (id) {
        case kBeginGame:
            selectSlot(0);
            game.startNewGame(Progress::kIntended, false);
            break;
        case kPlayGame:
        case kBackToPick: showPage(kPickGame); break;
        case kSlotGame:
            // The slot is selected before showPage, which reads saveSlot() for the title: row 1
            // leads to "Game #2".
            selectSlot(uint8_t(options.chosen));
            showPage(kGame);
            break;
        case kSlotNew:
            selectSlot(uint8_t(options.chosen));
            showPage(kDifficulty);
            break;
        case kNewGame: showPage(kReplace); break;
        case kContinue: game.continueGame(); break;
        case kToDifficulty: showPage(kDifficulty); break;
        case kRelaxed: startNew(Progress::kRelaxed); break;
        case kIntended: startNew(Progress::kIntended); break;
        case kBrutal: startNew(Progress::kBrutal); break;
        case kAskBrutal: showPage(kMakeBrutal); break;
        case kOg: showPage(kOgMode); break;
        case kLoadSaves: showPage(kLoadList); break;
        case kSettings: push(settingsMenu); break;
        case kToMain: showPage(kMain); break;
        case kExit: game.quit(); break;
        case kStorePage: game.openStorePage(); break;
        default:
            // Save ids start one above kFirstSave, so 33 loads extraSaves[0]. The size test
            // ignores ids past the end of the list.
            if (id > kFirstSave && size_t(id - kFirstSave) <= extraSaves.size())
                game.loadGame(extraSaves[size_t(id - kFirstSave - 1)].c_str());
            break;
    }
}

// Going back from a sub-page leads straight to the main page, not one step up; on the main page it
// does nothing.
void UITitleMenu::done() {
    if (current != kMain) showPage(kMain);
}
