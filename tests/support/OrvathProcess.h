#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// The real game binary, started under the test's X display and driven from outside.
class OrvathProcess {
public:
    OrvathProcess();
    ~OrvathProcess();
    // Starts build/bin/orvath with these options and its output captured in a log file.
    bool start(const std::vector<std::string>& args = {});
    // Waits up to `seconds` for the game window; returns its X window id or "".
    std::string waitForWindow(double seconds);
    // Sends keys through xdotool to the game window, e.g. "Return" or "alt+Return".
    void pressKey(const std::string& key);
    // Sends SIGTERM and waits up to `seconds`; the exit status, or -1 on timeout.
    int terminate(double seconds);
    // Waits up to `seconds` for the program to end by itself; the exit status, or -1.
    int wait(double seconds);
    std::string log() const;

    pid_t pid = -1;
    std::string window;
    // The game to start; a test may run a copy with data of its own (GameCopy).
    std::string program = std::string(ORVATH_BIN_DIR) + "/orvath";

private:
    std::string logPath;
};

// Runs a shell command and returns what it printed on standard output.
std::string runCommand(const std::string& command);
