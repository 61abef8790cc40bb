#pragma once
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// A null sink of the test's own on the running sound server, and a recording of its
// monitor: what every program playing into the sink sounded like, as 16-bit stereo at
// 44.1 kHz. A sink of its own keeps other programs on the server out of the recording.
class SinkRecording {
public:
    static constexpr int kRate = 44100;

    SinkRecording() = default;
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;
    ~SinkRecording();

    // Makes the sink; false, with the reason in why, when no sound server answers.
    bool open(std::string& why);
    const std::string& sink() const { return sinkName; }
    bool start();
    // Ends the recording and returns its samples, left and right interleaved.
    std::vector<int16_t> stop();

private:
    std::string sinkName;
    std::string module;
    std::string file;
    pid_t recorder = -1;
};
