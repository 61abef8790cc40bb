/*
 * Loads a null sink into the sound server with pactl and records its monitor by running parec as a
 * child process that writes to a temporary file. The order is open, start, then stop, since the
 * recorder needs the sink's name and the file path that open sets. The destructor undoes whatever
 * is still in place.
 */
#include "support/SinkRecording.h"
#include "support/AudioFixture.h"
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}
}  // namespace

SinkRecording::~SinkRecording() {
    // The recorder reads from the sink's monitor, so it is ended before the module behind it is
    // unloaded.
    stop();
    if (!module.empty()) runCommand("pactl unload-module " + module + " 2>/dev/null");
}

bool SinkRecording::open(std::string& why) {
    std::string server = runCommand("pactl info 2>&1");
    if (server.find("Server Name") == std::string::npos) {
        why = "no sound server answers pactl: " + trimmed(server);
        return false;
    }
    // The process id keeps sinks of test programs running at the same time apart.
    sinkName = "orvath_test_" + std::to_string(getpid());
    std::string made = trimmed(runCommand("pactl load-module module-null-sink sink_name=" + sinkName + " rate=" +
                                          std::to_string(kRate) + " channels=2 format=s16le 2>&1"));
    // The module's number comes last, after any warnings.
    module = made.substr(made.find_last_of('\n') + 1);
    // pactl prints the new module's number on success; anything but digits is an error message,
    // passed on in `why`.
    if (module.empty() || module.find_first_not_of("0123456789") != std::string::npos) {
        why = "the sound server made no sink: " + made;
        // Cleared so that the destructor does not try to unload a module by that text.
        module.clear();
        return false;
    }
    file = tempPath(sinkName + ".raw");
    return true;
}

bool SinkRecording::start() {
    recorder = fork();
    if (recorder < 0) return false;
    if (recorder == 0) {
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) _exit(127);
        // parec writes its samples to standard output, which now leads to the file; --raw leaves
        // out any header.
        dup2(fd, 1);
        std::string device = "--device=" + sinkName + ".monitor";
        std::string rate = "--rate=" + std::to_string(kRate);
        execlp("parec", "parec", device.c_str(), "--format=s16le", rate.c_str(), "--channels=2", "--raw",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    return true;
}

std::vector<int16_t> SinkRecording::stop() {
    if (recorder <= 0) return {};
    kill(recorder, SIGTERM);
    // Waiting for the recorder to exit makes sure it has finished writing before the file is read.
    waitpid(recorder, nullptr, 0);
    recorder = -1;
    std::vector<int16_t> samples = readSamples(file);
    std::remove(file.c_str());
    return samples;
}
