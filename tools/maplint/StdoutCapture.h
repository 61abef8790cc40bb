#pragma once
#include <cstdio>
#include <string>

// Keeps what the game's code prints to standard output while it lives, so the report
// holds only findings; text() hands over what was printed.
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    // Ends the capture and returns the text.
    std::string text();

private:
    void restore();

    FILE* sink = nullptr;
    int saved = -1;
};
