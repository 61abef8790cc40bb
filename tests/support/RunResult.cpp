/*
 * Turns script text into a finished game run: the text goes to a temporary file, the game runs on
 * it, and the report and log are gathered into a RunResult. play and walk differ only in the
 * option they pass and the script's extension. The other helpers compose replay text and settings
 * bytes, and measure distances from a report.
 */
#include "RunResult.h"
#include "GameRun.h"
#include "TempFiles.h"
#include <cmath>
#include <cstdio>

namespace {
RunResult runScript(const std::string& name, const std::string& option, const std::string& text,
                    std::vector<std::string> extra, const std::string& dir) {
    RunResult run;
    // Passing an earlier result's dir starts this run on the saves that one left.
    run.dir = dir.empty() ? saveDir(name) : dir;
    run.report = tempPath(name + ".report");
    std::string script = tempPath(name + (option == "--walk" ? ".walk" : ".replay"));
    writeTextFile(script, text);
    std::vector<std::string> args = {option, script, "--fast", "--save-dir", run.dir, "--report", run.report};
    args.insert(args.end(), extra.begin(), extra.end());
    run.status = runGame(args, &run.log);
    // Until here the field held the report's path, which the arguments needed; now it takes the
    // contents, empty if no report was written.
    run.report = readFile(run.report);
    return run;
}
}  // namespace

RunResult play(const std::string& name, const std::string& replay, std::vector<std::string> extra,
               const std::string& dir) {
    return runScript(name, "--replay", replay, std::move(extra), dir);
}

RunResult walk(const std::string& name, const std::string& steps, std::vector<std::string> extra,
               const std::string& dir) {
    return runScript(name, "--walk", steps, std::move(extra), dir);
}

std::string untilTitle(const std::string& then) { return std::to_string(kTitleFrame) + " -\n" + then; }

std::string settingsBytes(uint8_t sound, uint8_t mode, uint8_t clock) {
    // The braces build the string from a list of nine characters, so the zero bytes count towards
    // its length instead of ending it.
    return std::string{2, char(sound), char(mode), 1, char(clock), 0, 0, 1, 0};
}

void writeSettings(const std::string& dir, const std::string& bytes) { writeTextFile(dir + "/settings.dat", bytes); }

float distanceFromTheFire(const std::string& report) {
    float px = 0, py = 0, pz = 0, fx = 0, fy = 0, fz = 0;
    const std::string fire = reportValue(report, "entity PropSaveSwitch fire");
    // A missing line comes back as empty text, from which sscanf reads no numbers, so the check
    // for three fails.
    if (sscanf(reportValue(report, "player").c_str(), "%f %f %f", &px, &py, &pz) != 3 ||
        sscanf(fire.c_str(), "%f %f %f", &fx, &fy, &fz) != 3)
        return -1.0f;
    // Height is left out: a player at (3, 9, 4) and a fire at (0, 0, 0) are 5 apart.
    return std::hypot(px - fx, pz - fz);
}
