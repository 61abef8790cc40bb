/*
 * Adds up wall time for a driven run. A frame is closed by the next frameStarted, so the last one
 * presented may count as work but not as whole.
 */
#include "FrameTimes.h"
#include <cstdio>

void FrameTimes::frameStarted(bool counted) {
    const Clock::time_point now = Clock::now();
    // Reads the flag of the frame just ended, so it must come before the reset below.
    if (presented) {
        wholeSeconds += std::chrono::duration<double>(now - start).count();
        ++wholeFrames;
    }
    start = now;
    counting = counted;
    presented = false;
}

// Call once a frame, before the buffer swap, or the swap counts as work.
void FrameTimes::presenting() {
    if (!counting) return;
    workSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++workFrames;
    presented = true;
}

std::string FrameTimes::summary() const {
    if (wholeFrames == 0 || workFrames == 0) return {};
    const double work = workSeconds / double(workFrames), whole = wholeSeconds / double(wholeFrames);
    char text[128];
    snprintf(text, sizeof text, "work %.2f ms, whole %.2f ms a frame (%.1f fps) over %llu frames", work * 1000.0,
             whole * 1000.0, 1.0 / whole, (unsigned long long)wholeFrames);
    return text;
}
