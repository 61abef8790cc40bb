/*
 * Builds findings from printf-style arguments and turns them into report lines. The three add
 * functions differ only in where the object's name and id come from, and each formats its message
 * at once, so a stored finding keeps no pointer to the arguments.
 */
#include "Finding.h"
#include "world/MapObject.h"
#include <cstdarg>
#include <cstdio>

namespace {
std::string formatted(const char* format, va_list args) {
    // vsnprintf cuts a message at 511 characters and ends it with a null, so a long text is
    // shortened.
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}
}  // namespace

std::string formatFinding(const Finding& f) {
    if (f.id < 0) return f.file + ": " + f.message;
    return f.file + ": object \"" + f.object + "\" (id " + std::to_string(f.id) + "): " + f.message;
}

void addFinding(Findings& out, const std::string& file, const MapObject& object, const char* format, ...) {
    va_list args;
    va_start(args, format);
    out.push_back({file, object.name.str(""), object.id, formatted(format, args)});
    va_end(args);
}

void addMapFinding(Findings& out, const std::string& file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    out.push_back({file, "", -1, formatted(format, args)});
    va_end(args);
}

void addRawFinding(Findings& out, const std::string& file, const char* objectName, int id, const char* format, ...) {
    va_list args;
    va_start(args, format);
    out.push_back({file, objectName ? objectName : "", id, formatted(format, args)});
    va_end(args);
}
