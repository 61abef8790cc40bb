#pragma once
#include <string>
#include <vector>

struct MapObject;

// One problem in a map: the file, the object it concerns and what is wrong.
struct Finding {
    std::string file;
    std::string object;  // its name; empty for a nameless object
    int id = -1;         // -1: the map as a whole
    std::string message;
};

using Findings = std::vector<Finding>;

// "file: object "name" (id 3): message", or "file: message" for the map as a whole.
std::string formatFinding(const Finding& f);
void addFinding(Findings& out, const std::string& file, const MapObject& object, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void addMapFinding(Findings& out, const std::string& file, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void addRawFinding(Findings& out, const std::string& file, const char* objectName, int id, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
