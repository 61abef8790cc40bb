/*
 * Prints printf-style messages to standard output and raises message boxes for serious ones. The
 * critical functions format into a fixed buffer, log that text first, and then show a box unless
 * boxes are turned off.
 */
#include "Log.h"
#include <cstdarg>
#include <cstdio>

namespace {
SDL_Window* boxParent = nullptr;
bool boxesEnabled = true;

constexpr int kBoxTextSize = 255;

// Taking the array by reference keeps its size known to sizeof, so longer text is cut to 254
// characters plus the terminator.
void formatBoxText(char (&text)[kBoxTextSize], const char* format, va_list args) {
    vsnprintf(text, sizeof text, format, args);
}
}  // namespace

void setMessageBoxParent(SDL_Window* window) { boxParent = window; }
void setMessageBoxesEnabled(bool enabled) { boxesEnabled = enabled; }

void logMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    fflush(stdout);
}

void trace(const char*, ...) {}

void criticalError(const char* format, ...) {
    char text[kBoxTextSize];
    va_list args;
    va_start(args, format);
    formatBoxText(text, format, args);
    va_end(args);
    logMessage("CRITICAL!: %s", text);
    if (!boxesEnabled) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Critical Error!", text, boxParent) != 0)
        logMessage("Couldn't show the error box: %s\n", SDL_GetError());
}

bool criticalWarning(const char* format, ...) {
    char text[kBoxTextSize];
    va_list args;
    va_start(args, format);
    formatBoxText(text, format, args);
    va_end(args);
    logMessage("WARNING!: %s", text);
    // Without a box nobody can choose to proceed, so the answer is the same as Abort.
    if (!boxesEnabled) return false;
    const SDL_MessageBoxButtonData buttons[] = {{0, 0, "Proceed"}, {0, 1, "Abort"}};
    SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, boxParent, "Critical Warning!", text, 2, buttons,
                           nullptr};
    // Only button id 0, Proceed, yields true; a box closed without a choice leaves -1 and counts
    // as Abort.
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        logMessage("Couldn't show the warning box: %s\n", SDL_GetError());
        return false;
    }
    return chosen == 0;
}
