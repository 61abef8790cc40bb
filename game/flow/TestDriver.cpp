/*
 * Drives a run of the game from command-line options. prepare checks the options and loads the
 * scripts, start hooks the driver into the game's clock, SDL's events and the presenting of
 * pictures, beforeFrame and afterFrame enclose each frame, and finish writes the files asked for
 * and gives the exit status. Keys from a replay or a walk become SDL events through holdKeys while
 * the event filter drops live input; a recording collects keys through an event watch. frameCount,
 * the number of finished frames, ties replay steps, pictures and the frame limit together.
 */
#include "TestDriver.h"
#include "DriverClock.h"
#include "OrvathGame.h"
#include "Progress.h"
#include "ReportSource.h"
#include "SaveFolder.h"
#include "SaveSlots.h"
#include "Settings.h"
#include "StateReport.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/WindowPicture.h"
#include "world/MapPaths.h"
#include "world/OrvathGameScene.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <typeinfo>

namespace {
bool isDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Keyboard and controller events: in a replay only the driver's own get through.
bool isPlayerInput(uint32_t type) {
    // Relies on the order of SDL's event numbers: keyboard and text events lie just below
    // SDL_MOUSEMOTION, joystick and controller events between SDL_JOYAXISMOTION and
    // SDL_FINGERDOWN. Window, quit, mouse and touch events fall outside both ranges.
    return (type >= SDL_KEYDOWN && type < SDL_MOUSEMOTION) || (type >= SDL_JOYAXISMOTION && type < SDL_FINGERDOWN);
}

std::string className(const Scene& scene) {
    const char* mangled = typeid(scene).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : mangled;
    // The demangled name was allocated with malloc and has been copied by now; after a failure the
    // pointer is null, which free accepts.
    free(name);
    return out;
}
}  // namespace

TestDriver::TestDriver(DriverOptions driverOptions) : options(std::move(driverOptions)) {}

TestDriver::~TestDriver() {
    // The filter, the watch and the present hook hold a pointer to this driver, so they are
    // removed before it goes. The game must still exist here, as its hook is cleared through it.
    if (replaying) SDL_SetEventFilter(nullptr, nullptr);
    if (!options.record.empty()) SDL_DelEventWatch(watchEvent, this);
    if (clock) FrameClock::setProgramClock(nullptr);
    if (game) game->graphics.presentHook = nullptr;
}

// Each refusal prints its reason to stderr before returning false. Nothing here needs the game,
// which is first handed over in start.
bool TestDriver::prepare() {
    if (!options.saveDir.empty()) {
        if (!isDirectory(options.saveDir)) {
            fprintf(stderr, "orvath: --save-dir %s is not a folder\n", options.saveDir.c_str());
            return false;
        }
        // This has to come before settings(), which reads its file from the save folder on first
        // use.
        setSaveFolder(options.saveDir);
        // A fresh folder gets a windowed game rather than a fullscreen one.
        if (!fileExists(joinPath(options.saveDir, "settings.dat"))) {
            settings()[kSettingsWindow] = 1;
            saveSettings();
        }
    }
    if (!options.replay.empty() && !options.walk.empty()) {
        fprintf(stderr, "orvath: --replay and --walk do not go together\n");
        return false;
    }
    std::string text, error;
    if (!options.replay.empty()) {
        if (!readScript("--replay", options.replay, text)) return false;
        if (!replay.parse(text, error)) {
            fprintf(stderr, "orvath: --replay %s: %s\n", options.replay.c_str(), error.c_str());
            return false;
        }
        replaying = true;
    }
    if (!options.walk.empty()) {
        WalkScript script;
        if (!readScript("--walk", options.walk, text)) return false;
        if (!script.parse(text, error)) {
            fprintf(stderr, "orvath: --walk %s: %s\n", options.walk.c_str(), error.c_str());
            return false;
        }
        walker = std::make_unique<WalkRunner>(std::move(script));
        // A walk counts as replaying too: it gets the same clock set-up, and live keys are shut
        // out in the same way.
        replaying = true;
    }
    // Nobody is there to close a box in a run that ends by itself: the error is logged only.
    if (replaying || options.frames) setMessageBoxesEnabled(false);
    if (!options.map.empty() && !fileExists(fullPath(mapPath(options.map.c_str())))) {
        fprintf(stderr, "orvath: --map %s: there is no %s\n", options.map.c_str(), mapPath(options.map.c_str()).c_str());
        return false;
    }
    if (options.resume && !options.map.empty()) {
        fprintf(stderr, "orvath: --continue and --map do not go together\n");
        return false;
    }
    // The option counts slots from 1 and setSaveSlot from 0, so --slot 1 becomes slot 0, the file
    // Save_1.sav.
    setSaveSlot(uint8_t(options.slot - 1));
    if (!options.resume) return true;
    // Only the slot's state matters here; reading into a scratch record leaves the process-wide
    // one untouched.
    Progress scratch;
    const SlotState slot = readSlot(scratch, kCurrentSlot);
    if (slot == SlotState::kEmpty)
        fprintf(stderr, "orvath: --continue: slot %d holds no saved game\n", int(options.slot));
    else if (slot == SlotState::kDamaged)
        fprintf(stderr, "orvath: --continue: slot %d is damaged: %s cannot be read\n", int(options.slot),
                saveSlotPath(kCurrentSlot).c_str());
    return slot == SlotState::kSaved;
}

void TestDriver::start(OrvathGame& orvath) {
    game = &orvath;
    if (replaying || options.fast) {
        auto owned = std::make_unique<DriverClock>(replaying, options.fast);
        // The game takes ownership of the clock; this plain pointer is kept so that afterFrame can
        // advance it.
        clock = owned.get();
        game->setClock(std::move(owned));
        if (replaying) FrameClock::setProgramClock(clock);
    }
    // SDL asks the filter before it calls the watches, so a recording made during a replay holds
    // the driver's keys and not the dropped live ones.
    if (replaying) SDL_SetEventFilter(filterEvent, this);
    if (!options.record.empty()) SDL_AddEventWatch(watchEvent, this);
    game->graphics.presentHook = [this] {
        times.presenting();
        if (!options.shots.empty()) takeShots();
    };
    // prepare has refused --continue together with --map, so the first branch ignores no map. A
    // walk with a map takes the last branch like other runs with one; without a map it begins a
    // new game directly instead of going through startup.
    if (options.resume)
        game->continueGame();
    else if (walker && options.map.empty())
        game->startNewGameAfterIntro(options.difficulty);
    else if (options.map.empty())
        game->startup();
    else
        game->startNewGameOn(mapPath(options.map.c_str()), options.difficulty);
}

bool TestDriver::beforeFrame() {
    // The map at play: a map's title alone on black would flatter the figures.
    const auto* playing = dynamic_cast<const OrvathGameScene*>(game->currentScene);
    times.frameStarted(playing && !playing->isLoading() && !playing->isShowingTitle());
    // A limit of 100 lets frames run while frameCount is 0 to 99 and ends the run on the next
    // call; 0 means no limit.
    if (options.frames && frameCount >= options.frames) return false;
    if (options.watch) reloadChangedMap();
    if (!replaying) return true;
    if (walker) {
        std::vector<uint16_t> keys;
        if (!walker->keysFor(game->currentScene, keys)) return false;
        // holdKeys searches its list by halving, so the walker's keys are sorted and freed of
        // duplicates first. Replay steps already come that way.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        holdKeys(keys);
        return true;
    }
    // frameCount is still the index of the coming frame, counted from 0. Past the last step there
    // are no keys, and the run ends.
    const std::vector<uint16_t>* keys = replay.keysAt(frameCount);
    if (!keys) return false;
    holdKeys(*keys);
    return true;
}

void TestDriver::reloadChangedMap() {
    auto* playing = dynamic_cast<OrvathGameScene*>(game->currentScene);
    if (!playing || playing->isLoading() || playing->arrivalMap().empty()) return;
    const std::string file = fullPath(mapPath(playing->arrivalMap().c_str()));
    // A watcher follows one file, so arriving on a map with another file replaces it.
    if (!mapWatch || mapWatch->path() != file) mapWatch = std::make_unique<FileWatcher>(file);
    if (!mapWatch->changed()) return;
    logMessage("Map file changed: %s\n", file.c_str());
    playing->reloadMap();
}

// Sends only the differences from the previous frame, releases before presses. Going from keys 4
// and 7 to 7 and 9 sends 4 up and 9 down, and nothing for 7. Both lists must be sorted.
void TestDriver::holdKeys(const std::vector<uint16_t>& keys) {
    for (uint16_t key : replayHeld)
        if (!std::binary_search(keys.begin(), keys.end(), key)) pushKey(key, false);
    for (uint16_t key : keys)
        if (!std::binary_search(replayHeld.begin(), replayHeld.end(), key)) pushKey(key, true);
    replayHeld = keys;
}

void TestDriver::afterFrame() {
    ++frameCount;
    if (clock) clock->advance();
    if (options.record.empty()) return;
    // A key pressed and released within one frame is no longer in liveHeld, but liveTapped still
    // has it, so the tap is recorded for one frame. A key just pressed and still down is in both
    // and appears twice in this list.
    std::vector<uint16_t> keys(liveHeld.begin(), liveHeld.end());
    keys.insert(keys.end(), liveTapped.begin(), liveTapped.end());
    recording.addFrame(std::move(keys));
    liveTapped.clear();
}

// One failure does not stop the rest: the recording, the report and the walk's outcome are each
// dealt with, and a failure in one of them makes the status 1.
int TestDriver::finish() {
    int status = 0;
    const std::string timing = times.summary();
    if (!timing.empty()) printf("Frame times: %s\n", timing.c_str());
    if (!options.record.empty() && !writeFile(options.record, recording.text())) status = 1;
    if (!options.report.empty() && !writeFile(options.report, reportText())) status = 1;
    if (walker && walker->failed()) {
        fprintf(stderr, "orvath: --walk %s: %s\n", options.walk.c_str(), walker->failureText().c_str());
        status = 1;
    } else if (walker && !walker->finished()) {
        fprintf(stderr, "orvath: --walk %s: stopped after %llu frames at %s\n", options.walk.c_str(),
                (unsigned long long)frameCount, walker->currentStepText().c_str());
        status = 1;
    }
    // takeShots removes the shots it has handled, so those left were never due. They are reported
    // without changing the status.
    for (const DriverOptions::Shot& shot : options.shots)
        fprintf(stderr, "orvath: no picture for --shot %u:%s: the run ended after %llu frames\n", shot.frame,
                shot.file.c_str(), (unsigned long long)frameCount);
    return status;
}

bool TestDriver::readScript(const std::string& option, const std::string& path, std::string& text) const {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    // The test is on the file, which is in a failed state when it could not be opened. An empty
    // file marks only content as failed, so it passes on as empty text.
    if (!file) {
        fprintf(stderr, "orvath: %s %s: cannot be read\n", option.c_str(), path.c_str());
        return false;
    }
    text = content.str();
    return true;
}

void TestDriver::pushKey(uint16_t scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.windowID = game && game->graphics.window ? SDL_GetWindowID(game->graphics.window) : 0;
    event.key.keysym.scancode = SDL_Scancode(scancode);
    event.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(scancode));
    // SDL_PushEvent runs the filter before it returns, so the flag needs to be up only around this
    // call for filterEvent to let the key through.
    injecting = true;
    SDL_PushEvent(&event);
    injecting = false;
}

int TestDriver::filterEvent(void* self, SDL_Event* event) {
    return !isPlayerInput(event->type) || static_cast<TestDriver*>(self)->injecting;
}

int TestDriver::watchEvent(void* self, SDL_Event* event) {
    auto* driver = static_cast<TestDriver*>(self);
    uint16_t key = uint16_t(event->key.keysym.scancode);
    if (event->type == SDL_KEYDOWN && !event->key.repeat) {
        driver->liveHeld.insert(key);
        driver->liveTapped.insert(key);
    } else if (event->type == SDL_KEYUP) {
        driver->liveHeld.erase(key);
    }
    // SDL ignores what a watch returns; only a filter can drop an event.
    return 0;
}

void TestDriver::takeShots() {
    // Presenting happens before afterFrame raises frameCount, so the first frame is number 1.
    // Testing with <= means that a shot for frame 10 is taken at frame 11 if frame 10 presented
    // nothing.
    uint64_t presenting = frameCount + 1;
    auto due = [presenting](const DriverOptions::Shot& shot) { return shot.frame <= presenting; };
    if (std::none_of(options.shots.begin(), options.shots.end(), due)) return;
    WindowPicture picture = WindowPicture::read(game->graphics);
    for (const DriverOptions::Shot& shot : options.shots)
        if (due(shot) && !picture.savePng(shot.file.c_str()))
            fprintf(stderr, "orvath: couldn't write %s: %s\n", shot.file.c_str(), SDL_GetError());
    // Shots that could not be written go too, so each is tried once.
    options.shots.erase(std::remove_if(options.shots.begin(), options.shots.end(), due), options.shots.end());
}

bool TestDriver::writeFile(const std::string& path, const std::string& text) const {
    FILE* file = fopen(path.c_str(), "wb");
    bool ok = file && fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered bytes may reach the disk only at fclose, so a full disk can first show there.
    if (file && fclose(file) != 0) ok = false;
    if (!ok) fprintf(stderr, "orvath: couldn't write %s\n", path.c_str());
    return ok;
}

std::string TestDriver::reportText() const {
    StateReport report;
    Scene* scene = game ? game->currentScene : nullptr;
    report.set("scene", scene ? className(*scene) : "-");
    // A scene takes part by also deriving from ReportSource. For another scene, or none, the cast
    // gives null and just the general facts are written.
    if (const auto* source = dynamic_cast<const ReportSource*>(scene)) source->reportState(report);
    report.set("playtime", std::to_string(game ? game->playTime() : 0));
    report.set("frames", std::to_string(frameCount));
    return report.text();
}
