#pragma once
#include <SDL.h>

void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Development traces: compiled in, printing nothing.
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void criticalError(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool criticalWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The game window parents the boxes.
void setMessageBoxParent(SDL_Window* window);
// Tests turn the boxes off so that an error path only logs.
void setMessageBoxesEnabled(bool enabled);
