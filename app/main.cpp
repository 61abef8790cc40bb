/*
 * Runs the game from command line to exit status: options are parsed, a place for saves is found,
 * then the driver and the game take turns frame by frame until either one ends the loop.
 */
#include "flow/DriverOptions.h"
#include "flow/OrvathGame.h"
#include "flow/SaveFolder.h"
#include "flow/TestDriver.h"
#include <SDL.h>
#include <cstdio>

int main(int argc, char** argv) {
    DriverOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        fprintf(stderr, "orvath: %s\n%s\n", error.c_str(), DriverOptions::kUsage);
        return 2;
    }
    std::string problem;
    if (options.saveDir.empty() && saveFolder(&problem).empty()) {
        fprintf(stderr, "orvath: nowhere to keep settings and saves: %s. Set HOME, or start with --save-dir DIR.\n",
                problem.c_str());
        return 1;
    }
    TestDriver driver(options);
    if (!driver.prepare()) return 2;
    OrvathGame& game = OrvathGame::instance();
    // Stays 1 when init() fails; shutdown() still runs then.
    int status = 1;
    if (game.init() == 0) {
        driver.start(game);
        while (driver.beforeFrame() && game.frame()) driver.afterFrame();
        status = driver.finish();
    }
    game.shutdown();
    return status;
}
