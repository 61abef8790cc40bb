/*
 * Forks and executes the game with its output sent to a log file, then watches it by polling its
 * process id and looking up its window with xdotool. A positive pid means there is a child still
 * to be reaped; wait resets it once that is done. waitForWindow must have found the window before
 * pressKey can address it.
 */
#include "support/OrvathProcess.h"
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

std::string runCommand(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The test's own process id in the name keeps test programs running side by side out of each
// other's logs.
OrvathProcess::OrvathProcess() : logPath("/tmp/orvath-e2e-" + std::to_string(getpid()) + ".log") {}

OrvathProcess::~OrvathProcess() {
    // A child still running is killed and reaped here, so a failed or timed-out test leaves no
    // process behind.
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::remove(logPath.c_str());
}

bool OrvathProcess::start(const std::vector<std::string>& args) {
    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        std::string exe = program;
        std::vector<char*> argv = {exe.data()};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails. _exit ends the child without running the test program's
        // exit handlers or flushing its copied buffers, and wait then reports 127.
        _exit(127);
    }
    return true;
}

std::string OrvathProcess::waitForWindow(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // Search errors are discarded, so empty output simply means no window yet and the loop
        // tries again.
        std::string id = runCommand("xdotool search --pid " + std::to_string(pid) + " 2>/dev/null | tail -n 1");
        while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
        if (!id.empty()) return window = id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

void OrvathProcess::pressKey(const std::string& key) {
    runCommand("xdotool key --window " + window + " " + key);
}

int OrvathProcess::terminate(double seconds) {
    if (pid <= 0) return -1;
    kill(pid, SIGTERM);
    return wait(seconds);
}

int OrvathProcess::wait(double seconds) {
    if (pid <= 0) return -1;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        // With WNOHANG waitpid returns 0 while the child runs, which lets the loop keep its
        // deadline.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // Once reaped, the number may be given to another process, so it must not be signalled
            // again.
            pid = -1;
            // Death by a signal follows the shell's convention: SIGKILL, number 9, gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // On timeout the pid is kept, so the caller may wait again or terminate.
    return -1;
}

std::string OrvathProcess::log() const {
    std::ifstream f(logPath);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
